#pragma once

// A small world for the work centre: a user with rights and sites, receipt
// notes and budgets at given audit states, and stand-in windows.
#include "db/db.h"
#include "session/session.h"
#include "support/app_fixture.h"
#include "ui/window_registry.h"

#include <QDialog>
#include <QStringList>
#include <QtTest>

namespace yq::test {

inline const QString kUserId = QStringLiteral("U7");
inline const QString kUser = QStringLiteral("张三");
inline const QString kSite = QStringLiteral("一号工地");

// "通过 未审核" → the six level states, the rest "未审核".
inline QStringList levels(const QString& states)
{
    QStringList l = states.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    while (l.size() < 6)
        l << QStringLiteral("未审核");
    return l;
}

inline Session workSession(const QString& functionList = QStringLiteral("No"))
{
    Session s;
    s.curUserId = kUserId;
    s.curUserName = kUser;
    s.functionList = functionList;
    s.sites = SiteScope({kSite});
    return s;
}

inline void grant(Db& db, const QStringList& rights, const QString& userId = kUserId)
{
    for (const QString& r : rights)
        QCOMPARE(db.exec("insert into 用户权限明细表 (用户编号, 用户名, 功能类别, 功能名称) values (?, ?, ?, ?)",
                         {userId, kUser, r.endsWith("级审核") ? 12 : 3, r}),
                 1);
}

struct DocState {
    int depth = 1;
    QString levels = QStringLiteral("未审核");
    QString maker = kUser;
    QString site = kSite;
    int lines = 1;
};

// A receipt note of `lines` lines; in force (状态 1) at depth 0 or all passed.
inline void storeReceipt(Db& db, const QString& number, const DocState& s)
{
    const QStringList l = levels(s.levels);
    const int state = s.depth == 0 || l.mid(0, s.depth).count("通过") == s.depth ? 1 : 0;
    for (int line = 1; line <= s.lines; ++line)
        QCOMPARE(db.exec("insert into 材料入库表 (编号, 工地名称, 日期, 姓名, 品名, 规格, 数量, 单价, 金额, 制单人, 付款标志, "
                         "现付标志, 状态, 级别, 审核状态, 审核状态2, 审核状态3, 审核状态4, 审核状态5, 审核状态6) "
                         "values (?, ?, '2023-01-04', '红星建材', ?, '48', 10, 2, 20, ?, '未付', 1, ?, ?, ?, ?, ?, ?, ?, ?)",
                         {number, s.site, QStringLiteral("钢管%1").arg(line), s.maker, state, s.depth, l[0], l[1], l[2],
                          l[3], l[4], l[5]}),
                 1);
}

// A budget of two lines with its audit row in 采购计划审核表.
inline void storeBudget(Db& db, const QString& number, const DocState& s)
{
    const QStringList l = levels(s.levels);
    for (int line = 1; line <= 2; ++line)
        QCOMPARE(db.exec("insert into 材料预算表 (编号, 日期, 工地名称, 预算名称, 序号, 品名, 规格, 预算数量, 预算人, 进度标志) "
                         "values (?, '2023-01-04', ?, '主体', ?, '钢管', '48', 10, ?, '基础')",
                         {number, s.site, line, s.maker}),
                 1);
    QCOMPARE(db.exec("insert into 采购计划审核表 (计划编号, 状态, 级别, 审核状态, 审核状态2, 审核状态3, 审核状态4, "
                     "审核状态5, 审核状态6) values (?, 0, ?, ?, ?, ?, ?, ?, ?)",
                     {number, s.depth, l[0], l[1], l[2], l[3], l[4], l[5]}),
             1);
}

// A window that records how it was opened and shows nothing.
struct OpenedWindow {
    QString name;
    QString caption;
    int level = 0;
    QVariantMap values;
};

inline void registerStandIn(WindowRegistry& registry, const QString& name, QList<OpenedWindow>* opened,
                            const QString& trait = {})
{
    registry.add(name, [name, opened](AppContext&, const WindowArgs& args, QWidget* parent) -> QDialog* {
        auto* w = new QDialog(parent);
        w->setObjectName(name);
        if (opened)
            opened->append({name, args.caption, args.auditLevel, args.values});
        return w;
    });
    if (!trait.isEmpty())
        registry.addTrait(name, trait);
}

} // namespace yq::test
