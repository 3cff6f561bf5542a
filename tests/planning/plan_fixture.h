#pragma once

// Rows the plan tests start from: a site with its control mode and audit
// depth, budget lines, stored plans and what arrived against them.
#include "db/db.h"
#include "documents/audit_engine.h"
#include "planning/plans/plan_store.h"

#include <QtTest>

namespace yq::test {

inline void addSite(Db& db, const QString& site, int mode = 0, int depth = 0, int editLevel = 0)
{
    static int next = 100;
    QVERIFY(db.exec("insert into 工地名称 (工地编号, 工地名称, 材料控制流程) values (?, ?, ?)", {++next, site, mode}) == 1);
    if (depth > 0)
        QVERIFY(db.exec("insert into 功能审核级别表 (工地名称, 功能名称, 审核级别) values (?, '采购计划', ?)", {site, depth}) == 1);
    if (editLevel > 0)
        QVERIFY(db.exec("insert into 功能审核级别表 (工地名称, 功能名称, 审核级别) values (?, '计划修改', ?)",
                        {site, editLevel}) == 1);
}

// A budget line in force (its side row 状态 1).
inline void addBudget(Db& db, const QString& site, const QString& name, double qty, const QString& control = "是")
{
    static int next = 0;
    const QString number = QStringLiteral("YS230101%1").arg(++next, 3, 10, QLatin1Char('0'));
    QVERIFY(db.exec("insert into 材料预算表 (编号, 日期, 工地名称, 序号, 类别, 品名, 规格, 单位, 预算数量, 控制标志) "
                    "values (?, '2023-01-01', ?, 1, '大材', ?, '48', '米', ?, ?)",
                    {number, site, name, qty, control}) == 1);
    QVERIFY(db.exec("insert into 采购计划审核表 (计划编号, 审核状态, 审核状态2, 审核状态3, 审核状态4, 审核状态5, 审核状态6, "
                    "状态, 级别) values (?, '未审核', '未审核', '未审核', '未审核', '未审核', '未审核', 1, 0)",
                    {number}) == 1);
}

inline plans::PlanLine planLine(const QString& name, double qty, double price = 2, const QString& spec = "48")
{
    plans::PlanLine l;
    l.category = QStringLiteral("大材");
    l.category2 = QStringLiteral("钢材");
    l.name = name;
    l.spec = spec;
    l.unit = QStringLiteral("米");
    l.qty = qty;
    l.price = price;
    l.amount = qty * price;
    return l;
}

inline plans::PlanHeader planHeader(const QString& site = "一号工地", const QString& maker = "kolva")
{
    plans::PlanHeader h;
    h.number = QStringLiteral("JH230105001");
    h.site = site;
    h.name = QStringLiteral("一月计划");
    h.date = QStringLiteral("2023-01-05");
    h.maker = maker;
    h.remark = QStringLiteral("无");
    return h;
}

// Saves a new plan; its number.
inline QString saveNewPlan(AuditEngine& engine, const QList<plans::PlanLine>& lines,
                           const plans::PlanHeader& header = planHeader())
{
    plans::PlanSave s;
    s.header = header;
    s.lines = lines;
    s.today = QDate(2023, 1, 5);
    const DocumentOutcome o = plans::savePlan(engine, s);
    if (!o.ok())
        qWarning() << o.message;
    return o.ok() ? o.key : QString();
}

// A receipt line (材料入库表) of the plan, in force or not.
inline void addReceipt(Db& db, const QString& table, const QString& plan, const QString& site, const QString& name,
                       double qty, double amount, int inForce = 1)
{
    QVERIFY(db.exec(QStringLiteral("insert into %1 (编号, 日期, 工地名称, 计划编号, 类别, 品名, 规格, 单位, 总量, 金额, 状态) "
                                   "values ('RK230105001', '2023-01-05', ?, ?, '大材', ?, '48', '米', ?, ?, ?)")
                        .arg(table),
                    {site, plan, name, qty, amount, inForce}) == 1);
}

} // namespace yq::test
