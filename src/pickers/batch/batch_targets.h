#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;

namespace yq {
class LineSink;
class ListGrid;
}

namespace yq::batch {

// Where a batch picker writes. The window that opens a picker hands it these
// small adapters over its own controls, so the picker never looks for a
// window or a control by name. Each write answers false when the control
// refuses the value; the picker then stops its confirm where it is.

// One text: the edit text of a combo box, the text of a text box.
class TextTarget {
public:
    virtual ~TextTarget() = default;
    virtual bool setText(const QString& text) = 0;
};

// Rows of a grid, counted as the grids count them: row 0 is the header line,
// so rows() of a grid without data rows is 1.
class GridTarget {
public:
    virtual ~GridTarget() = default;
    virtual int rows() const = 0;
    virtual QString text(int row, int col) const = 0;
    virtual bool setText(int row, int col, const QString& text) = 0;
    // Appends one row with its cells from column 0 on; cells not given stay empty.
    virtual bool appendRow(const QStringList& cells) = 0;
};

// A list of values handed back whole (the sites chosen for a query), for the
// caller to bind; never joined into SQL text.
class ListTarget {
public:
    virtual ~ListTarget() = default;
    virtual bool setValues(const QStringList& values) = 0;
};

// What an opener passes. The selection dialog writes its single value into
// `text`; the material picker writes each of its fields into the entry of
// `named` keyed by the opener's control name (its mode table names them).
struct BatchTargets {
    TextTarget* text = nullptr;
    QHash<QString, TextTarget*> named;
    GridTarget* grid = nullptr;
    ListTarget* list = nullptr;
};

// How a confirm ended: `completed` false when a target refused a value (the
// confirm stopped there, silently); `closes` when the dialog closes now.
struct ConfirmOutcome {
    bool completed = true;
    bool closes = false;
};

// Text box.
class LineEditTarget : public TextTarget {
public:
    explicit LineEditTarget(QLineEdit* edit) : m_edit(edit) {}
    bool setText(const QString& text) override;

private:
    QLineEdit* m_edit;
};

// Combo box. An editable box takes any text as its edit text (its items stay
// as they are); a drop-down list can only show one of its items, so a text
// that is no item is refused.
class ComboTarget : public TextTarget {
public:
    explicit ComboTarget(QComboBox* box) : m_box(box) {}
    bool setText(const QString& text) override;

private:
    QComboBox* m_box;
};

// A list grid of the opener. Cells are given from column 0 on; a grid whose
// column 0 numbers its rows gets the given column 0 text all the same.
class ListGridTarget : public GridTarget {
public:
    explicit ListGridTarget(ListGrid* grid) : m_grid(grid) {}
    int rows() const override;
    QString text(int row, int col) const override;
    bool setText(int row, int col, const QString& text) override;
    bool appendRow(const QStringList& cells) override;

private:
    ListGrid* m_grid;
};

// The line grid of a document window (its LineSink), counted as a grid:
// row 0 the header line, data rows from 1.
class LineSinkTarget : public GridTarget {
public:
    explicit LineSinkTarget(LineSink* lines) : m_lines(lines) {}
    int rows() const override;
    QString text(int row, int col) const override;
    bool setText(int row, int col, const QString& text) override;
    bool appendRow(const QStringList& cells) override;

private:
    LineSink* m_lines;
};

// Keeps the values handed back (for callers that only read them afterwards).
class ListHolder : public ListTarget {
public:
    bool setValues(const QStringList& v) override
    {
        values = v;
        written = true;
        return true;
    }
    QStringList values;
    bool written = false;
};

} // namespace yq::batch
