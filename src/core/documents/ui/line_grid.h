#pragma once

#include "documents/line_sink.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QDateEdit;
class QLineEdit;

namespace yq {

class ListGrid;
class Prompt;

// The line grid of a document window: a list grid "MSH" whose cells are
// edited through editors laid exactly over the clicked cell, as the line
// grids of every document kind work — drop-down combos ("CmbIn(n)") for the
// descriptive columns, number boxes ("TxtIn(n)") for the figures, Enter
// walking through the figures. A kind names each column's editor (columns
// sharing a name share one editor) and answers the hooks; the grid keeps
// the mechanics. It is the window's LineSink.
class LineGrid : public QWidget, public LineSink {
    Q_OBJECT
public:
    enum class Editor {
        None,
        Combo,  // a drop-down whose text can also be typed
        List,   // a drop-down list only
        Number, // digits and "." (and what numberChars adds)
        Date,   // a calendar date, written "yyyy-mm-dd"
    };
    struct Column {
        Editor editor = Editor::None;
        QString name; // "CmbIn(0)", "TxtIn(1)", or a shared "CmbIn"
    };

    // `format`: the header format string; `rows`: the data rows it starts with.
    LineGrid(Prompt& prompt, const QString& format, QList<Column> columns, int rows, QWidget* parent = nullptr);

    ListGrid* grid() const { return m_grid; }
    QComboBox* combo(const QString& name) const;
    QLineEdit* numberBox(const QString& name) const;

    // --- hooks (all optional) ---
    // Before an editor opens on a click: false opens nothing (the hook says why).
    std::function<bool(int row, int col)> beforeOpen;
    // A combo gets the focus: fill its list; false closes it (the hook said why).
    std::function<bool(int row, int col, QComboBox* editor)> fillList;
    // A value chosen from a combo's list, after it was written into the cell.
    std::function<void(int row, int col, const QString& text)> chosen;
    // A number box gets the focus (an amount box proposes its product …).
    std::function<void(int row, int col, QLineEdit* editor)> numberFocus;
    // The user changed a number box's text (a key stroke, a paste) while it
    // stays open; the cell is written only on leaving.
    std::function<void(int row, int col, const QString& text)> edited;
    // An editor wrote its text back into the cell on leaving.
    std::function<void(int row, int col, const QString& text)> committed;
    // Enter in a number box: the next cell, or nothing to stop and close.
    std::function<std::optional<QPair<int, int>>(int row, int col)> nextCell;
    // Characters a number box accepts besides digits (default ".").
    QString numberChars = QStringLiteral(".");

    // The cell texts; rows from 1, outside the grid "".
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);
    int dataRows() const;
    void setDataRows(int rows); // numbered in column 0
    // Columns 1… of every row emptied; rows and numbers kept.
    void clearLines();
    // The grid back to `rows` blank numbered rows.
    void resetRows(int rows);
    // A blank row below the current one (made current), rows renumbered.
    void insertRowBelowCurrent();
    // The current row removed (the last data row stays), rows renumbered.
    void removeCurrentRow();
    void renumber();
    // Opens the editor of a cell as a click does.
    void openEditor(int row, int col);
    // Makes a cell (rows from 1) current and gives the grid the focus: where
    // a check sends the user back to.
    void focusCell(int row, int col);
    void hideEditors();
    // The row whose editor is open (EditRow).
    int editRow() const { return m_editRow; }
    int editCol() const { return m_editCol; }
    // The rows as text lists (columns 0 … n−1), from row 1.
    QList<QStringList> rowsText() const;

    // LineSink
    int lineRowCount() const override { return dataRows(); }
    QString lineCell(int row, int col) const override { return cell(row, col); }
    void setLineCell(int row, int col, const QString& text) override { setCell(row, col, text); }
    int appendLineRow() override;

private:
    QWidget* editorFor(int col) const;
    void place(QWidget* editor, int row, int col);
    void commit(QWidget* editor);
    bool numberKey(QLineEdit* box, QKeyEvent* key);
    std::optional<QPair<int, int>> defaultNext(int row, int col) const;

    Prompt& m_prompt;
    ListGrid* m_grid;
    QList<Column> m_columns;
    QMap<QString, QWidget*> m_editors;
    int m_editRow = 0;
    int m_editCol = 0;
    bool m_placing = false;
};

} // namespace yq
