#pragma once

#include "pickers/doc_query/query_run.h"
#include "pickers/doc_query/query_filter_def.h"

#include <QDialog>
#include <QStringList>

#include <optional>

class QComboBox;

namespace yq {
class AppContext;
}

namespace yq::docquery {

// What the two query dialogs share: the code's layout applied to the
// controls, the lists a box offers when it gets the focus, the grey of the
// box that has the focus, the pickers, and the query that ends in the
// outcome handed back to the opener.
class QueryDialog : public QDialog {
    Q_OBJECT
public:
    // What the query found, for the opener to show (NotRun when the dialog
    // was closed without a query).
    const QueryOutcome& outcome() const { return m_outcome; }

protected:
    QueryDialog(AppContext& ctx, const QueryCode* code, QWidget* parent);

    // Applies the code's caption, labels, shown, hidden, enabled and disabled
    // controls and fills the lists it gives at load.
    void applyLayout();
    // The grey of the focused box and the box's list on focus.
    void watchBox(QWidget* box);
    // The boxes of the code's conditions that hold a value: a text that is
    // not empty (with `trimmed`, not empty once its blanks are removed), a
    // ticked check box as "1".
    BoxValues filledBoxes(bool trimmed) const;
    // Builds and runs the query. False (and the message `refusal`) when no
    // condition applies; otherwise the outcome is kept, with "对不起，没有您
    // 要查询的结果！" when nothing was found and "查询信息出错！" when it failed.
    bool runQueryFor(const BoxValues& values, const QString& refusal);

    // The batch picker in a site or warehouse mode: the first ticked row into
    // the box; nothing ticked or cancelled leaves the box.
    void pickFirstTicked(int batchMode, const QString& box);
    // The generic picker: its first cell into the box when a row was chosen.
    void pickFirstCell(int pickMode, const QString& caption, const QString& box);
    // The generic picker: its PickR1 into the box, empty when nothing was chosen.
    void pickR1(int pickMode, const QString& caption, const QString& box);

    QWidget* control(const QString& name) const;
    QString textOf(const QString& name) const;
    void setTextOf(const QString& name, const QString& text);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    AppContext& m_ctx;
    const QueryCode* m_code;
    QueryOutcome m_outcome;

private:
    struct PickedRow {
        QStringList cells;
        QString r1;
    };
    // The generic picker's chosen row; nothing when the picker is not there.
    std::optional<PickedRow> pickOne(int pickMode, const QString& caption, bool showAdd);
    void boxFocused(QComboBox* box);
    bool loadList(QComboBox* box, const BoxList& list);
    void focusBox(const QString& name);
};

} // namespace yq::docquery
