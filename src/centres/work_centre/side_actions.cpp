#include "centres/work_centre/side_actions.h"

#include "centres/work_centre/reminders.h"
#include "db/db.h"
#include "seams/clock.h"
#include "seams/modal_runner.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/list_grid.h"

#include <QAction>
#include <QDialog>
#include <QToolBar>

#include <functional>
#include <memory>

namespace yq::workcentre {

namespace {

const QString kNothingFound = QStringLiteral("系统没有查询到记录！");

void setVisible(QDialog& w, const QString& name)
{
    if (auto* c = w.findChild<QWidget*>(name))
        c->setVisible(true);
}

// Lists the rows in the window's grid MSF, says so when there are none, and
// shows the window on its list.
Dispatched showList(AppContext& ctx, const QString& window, const WindowArgs& args, const QList<QStringList>& rows,
                    QWidget* parent, const std::function<void(QDialog&)>& prepare = {})
{
    std::unique_ptr<QDialog> w(ctx.windows().create(window, ctx, args, parent));
    if (!w)
        return Dispatched::Kept;
    auto* grid = w->findChild<ListGrid*>(QStringLiteral("MSF"));
    if (!grid)
        return Dispatched::Kept;
    grid->clearRows();
    if (rows.isEmpty())
        ctx.prompt().message(kNothingFound);
    else
        grid->appendRows(rows);
    if (prepare)
        prepare(*w);
    setVisible(*w, QStringLiteral("Picture2"));
    setVisible(*w, QStringLiteral("Toolbar2"));
    ctx.modalRunner().run(*w);
    return Dispatched::Done;
}

} // namespace

Dispatched runSideItem(AppContext& ctx, const SideItem& side, const WorkItem& item, QWidget* parent)
{
    Db& db = ctx.db();
    const QString user = ctx.session().curUserName;
    const QDate today = ctx.clock().now().date();
    switch (side.action) {
    case SideAction::OpenWindow:
        return ctx.windows().openModal(side.window, ctx, {}, parent) < 0 ? Dispatched::Kept : Dispatched::Done;
    case SideAction::DueList: {
        const bool bills = side.table == QStringLiteral("汇票表");
        return showList(ctx, side.window, {}, bills ? dueBills(db, user, today) : dueCertificates(db, user, today),
                        parent);
    }
    case SideAction::PaymentReminders: {
        // The schedule window lets the user switch a stage's alarm he did not plan.
        WindowArgs args;
        args.values.insert(QStringLiteral("fromWorkCentre"), true);
        return showList(ctx, side.window, args, duePaymentStages(db, user, today), parent, [](QDialog& w) {
            if (auto* bar = w.findChild<QToolBar*>(QStringLiteral("Toolbar1")))
                for (int n : {2, 3, 4})
                    if (n <= bar->actions().size())
                        bar->actions()[n - 1]->setEnabled(false);
        });
    }
    case SideAction::ArchiveProject: {
        const int changed = db.exec(QStringLiteral("update 立项表 set 归档状态 = '已归档', 归档人 = ?, 归档日期 = ? "
                                                   "where 编号 = ?"),
                                    {user, today.toString(QStringLiteral("yyyy-MM-dd")), item.key.trimmed()});
        if (changed < 0)
            return Dispatched::Kept;
        // Only an archive that changed a row is reported as done.
        if (changed > 0)
            ctx.prompt().message(QStringLiteral("归档成功！"));
        return Dispatched::Done;
    }
    case SideAction::ShowRemark:
        ctx.prompt().message(item.remark);
        return Dispatched::Done;
    }
    return Dispatched::Done;
}

} // namespace yq::workcentre
