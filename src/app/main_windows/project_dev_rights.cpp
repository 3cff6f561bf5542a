#include "app/main_windows/project_dev_rights.h"

#include "db/db.h"

#include <QAction>
#include <QToolBar>
#include <QWidget>

namespace yq {

const QStringList& projectDevFunctions()
{
    static const QStringList names = {"立项管理", "立项归档管理", "开拓项目状态修改", "合作单位管理",
                                      "竞标单位管理", "项目进展管理", "项目资料管理", "投标节点管理",
                                      "开拓项目成本转移", "项目开拓综合查询", "其它支出管理", "收款管理"};
    return names;
}

bool isProjectDevEntryFunction(const QString& name)
{
    return projectDevFunctions().indexOf(name) >= 0 && projectDevFunctions().indexOf(name) < 10;
}

ProjectDevPlan planProjectDevRights(const QStringList& functionNames)
{
    ProjectDevPlan p;
    for (const QString& name : functionNames) {
        if (name == QStringLiteral("立项管理")) {
            p.toolbar2 << 1;
            p.toolbar1 << 1 << 2 << 3;
        } else if (name == QStringLiteral("立项归档管理")) {
            p.toolbar2 << 2;
            p.toolbar1 << 4 << 5;
        } else if (name == QStringLiteral("开拓项目状态修改")) {
            p.toolbar1 << 6;
        } else if (name == QStringLiteral("项目资料管理")) {
            p.cmd << 1 << 2 << 3;
        } else if (name == QStringLiteral("合作单位管理")) {
            p.vsBut << 1 << 2 << 3;
        } else if (name == QStringLiteral("竞标单位管理")) {
            p.vsBut << 4 << 5 << 6;
        } else if (name == QStringLiteral("项目进展管理")) {
            p.vsBut << 7 << 8 << 9;
        } else if (name == QStringLiteral("投标节点管理")) {
            p.vsBut << 0;
        } else if (name == QStringLiteral("开拓项目成本转移")) {
            p.toolbar2 << 7;
        } else if (name == QStringLiteral("其它支出管理")) {
            p.toolbar2 << 3 << 5 << 6;
        } else if (name == QStringLiteral("收款管理")) {
            p.toolbar2 << 4;
        } else if (name == QStringLiteral("项目开拓综合查询")) {
            p.query = true;
        }
    }
    return p;
}

ProjectDevPlan readProjectDevRights(Db& db, const QString& userId)
{
    QString marks;
    Args args{userId};
    for (const QString& name : projectDevFunctions()) {
        marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(",?");
        args << name;
    }
    QStringList names;
    if (!db.forEach(QStringLiteral("select 功能名称 from 用户权限明细表 where 用户编号 = ? and 功能名称 in (%1)").arg(marks),
                    args, [&](const QSqlQuery& q) { names << q.value(0).toString(); }))
        return {};
    return planProjectDevRights(names);
}

namespace {

void switchToolbar(QWidget& window, const char* name, int count, const QSet<int>& on)
{
    auto* bar = window.findChild<QToolBar*>(QString::fromLatin1(name));
    if (!bar)
        return;
    QList<QAction*> buttons;
    for (QAction* a : bar->actions())
        if (!a->isSeparator())
            buttons << a;
    for (int n = 1; n <= count && n <= buttons.size(); ++n)
        buttons[n - 1]->setEnabled(on.contains(n));
}

void showControls(QWidget& window, const char* stem, int from, int to, const QSet<int>& shown)
{
    for (int i = from; i <= to; ++i)
        if (auto* w = window.findChild<QWidget*>(QStringLiteral("%1(%2)").arg(QLatin1String(stem)).arg(i)))
            w->setVisible(shown.contains(i));
}

} // namespace

void applyProjectDevRights(QWidget& window, const ProjectDevPlan& plan)
{
    switchToolbar(window, "VsToolBar2", 7, plan.toolbar2);
    switchToolbar(window, "VsToolBar1", 6, plan.toolbar1);
    showControls(window, "Cmd", 1, 3, plan.cmd);
    showControls(window, "VsBut", 0, 9, plan.vsBut);
    if (auto* w = window.findChild<QWidget*>(QStringLiteral("VsNetBut2")))
        w->setVisible(plan.query);
}

} // namespace yq
