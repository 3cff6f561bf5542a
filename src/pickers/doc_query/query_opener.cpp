#include "pickers/doc_query/query_opener.h"

#include "pickers/doc_query/cond_query_dialog.h"
#include "pickers/doc_query/doc_query_dialog.h"
#include "seams/modal_runner.h"
#include "session/app_context.h"
#include "ui/list_grid.h"
#include "ui/window_registry.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <memory>

namespace yq::docquery {

namespace {

const QString kDocQuery = QStringLiteral("原材料单据查询");
const QString kCondQuery = QStringLiteral("工资表查询");

QueryOutcome open(AppContext& ctx, const QString& window, int code, QWidget* opener)
{
    WindowArgs args;
    args.values = {{QStringLiteral("QueryMode"), code}};
    std::unique_ptr<QDialog> dialog(ctx.windows().create(window, ctx, args, opener));
    auto* query = qobject_cast<QueryDialog*>(dialog.get());
    if (!query)
        return {};
    ctx.modalRunner().run(*query);
    return query->outcome();
}

void setText(QWidget* w, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(text);
    } else if (auto* box = qobject_cast<QComboBox*>(w)) {
        if (box->isEditable())
            box->setEditText(text);
        else
            box->setCurrentText(text);
    }
}

} // namespace

QueryOutcome openDocQuery(AppContext& ctx, int code, QWidget* opener)
{
    return open(ctx, kDocQuery, code, opener);
}

QueryOutcome openCondQuery(AppContext& ctx, int code, QWidget* opener)
{
    return open(ctx, kCondQuery, code, opener);
}

void applyQueryOutcome(QWidget& opener, const QueryOutcome& outcome)
{
    if (outcome.status != QueryStatus::Found && outcome.status != QueryStatus::Empty)
        return;
    const OpenerTarget& t = outcome.opener;
    if (outcome.status == QueryStatus::Found) {
        for (const auto& [name, text] : outcome.record.texts)
            setText(opener.findChild<QWidget*>(name), text);
        for (const auto& [name, ticked] : outcome.record.ticks)
            if (auto* box = opener.findChild<QAbstractButton*>(name))
                box->setChecked(ticked);
    }
    if (!t.grid.isEmpty())
        if (auto* grid = opener.findChild<ListGrid*>(t.grid))
            showRowsIn(*grid, outcome);
    if (!t.zeroBox.isEmpty())
        setText(opener.findChild<QWidget*>(t.zeroBox), QStringLiteral("0"));
    if (!t.panel.isEmpty())
        if (auto* panel = opener.findChild<QWidget*>(t.panel)) {
            panel->setVisible(true);
            if (t.enablePanel)
                panel->setEnabled(true);
        }
    if (!t.toolbar.isEmpty())
        if (auto* bar = opener.findChild<QWidget*>(t.toolbar))
            bar->setVisible(true);
}

void showRowsIn(ListGrid& grid, const QueryOutcome& outcome)
{
    const bool found = outcome.status == QueryStatus::Found;
    if (!found && (outcome.status != QueryStatus::Empty || outcome.opener.clearOnlyWhenFound))
        return;
    grid.clearRows();
    if (outcome.numbered && grid.fixedCols() >= 1) {
        // The grid numbers its rows itself, as the running numbers run.
        QList<QStringList> rows;
        rows.reserve(outcome.rows.size());
        for (const QStringList& r : outcome.rows)
            rows << r.mid(1);
        grid.appendRows(rows);
    } else {
        grid.appendRows(outcome.rows);
    }
}

void queryStock(AppContext& ctx, ListGrid* stockGrid)
{
    if (stockGrid)
        showRowsIn(*stockGrid, openCondQuery(ctx, 8, stockGrid->window()));
}

void registerQueryWindows(WindowRegistry& registry)
{
    registry.add(kDocQuery, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new DocQueryDialog(ctx, args.values.value(QStringLiteral("QueryMode")).toInt(), parent);
    });
    registry.add(kCondQuery, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new CondQueryDialog(ctx, args.values.value(QStringLiteral("QueryMode")).toInt(), parent);
    });
}

} // namespace yq::docquery
