#include "materials/receipts/receipt_budget.h"

#include "db/db.h"
#include "db/dialect.h"
#include "lookups/audit_readers.h"
#include "util/numbers.h"

#include <QSqlQuery>

namespace yq::receipts {

namespace {

bool controlled(Db& db, const QString& site, const QString& category, const QString& name, const QString& spec)
{
    return db.exists(QStringLiteral("select 品名 from 材料预算表 where 工地名称 = ? and 类别 = ? and 品名 = ? and 规格 = ? "
                                    "and 控制标志 = '是'"),
                     {site.trimmed(), category, name, spec});
}

PlanQty sums(Db& db, const QString& site, const QString& category, const QString& name, const QString& spec,
             const QString* unit)
{
    QString sql = QStringLiteral("select sum(预算数量) as 预算数量, sum(计划数量) as 计划数量, sum(入库数量) as 入库数量 "
                                 "from ClZh_tj where 工地名称 = ? and 类别 = ? and 品名 = ? and 规格 = ?");
    Args args{site.trimmed(), category, name, spec};
    if (unit) {
        sql += QStringLiteral(" and 单位 = ?");
        args << *unit;
    }
    return ReadPlanQty(db, sql, args);
}

} // namespace

BudgetCheck CheckLineBudget(Db& db, const QString& site, const QString& category, const QString& name,
                            const QString& spec, const QString& unit, double qty)
{
    BudgetCheck check;
    if (!controlled(db, site, category, name, spec))
        return check;
    const PlanQty q = sums(db, site, category, name, spec, &unit);
    check.remainder = round15(q.budget - q.received);
    check.result = qty > check.remainder ? BudgetCheck::Result::Over : BudgetCheck::Result::Within;
    return check;
}

QString budgetOverMessage(int row, const QString& name, const QString& spec, double remainder)
{
    return QStringLiteral("第") + QString::number(row) + QStringLiteral("行的品名为：") + name +
           QStringLiteral("规格为：") + spec + QStringLiteral("的材料超预算余量，余量为：") + plainNumber(remainder);
}

BudgetGate gateStoredLines(Db& db, const QString& number, const QString& site, bool matchUnit, const QString& table)
{
    struct Line {
        QString category, name, spec, unit;
        double qty = 0;
    };
    QList<Line> lines;
    BudgetGate gate;
    if (table != QStringLiteral("材料入库表") && table != QStringLiteral("大材直进直出表")) {
        gate.ok = false;
        return gate;
    }
    gate.ok = db.forEach(QStringLiteral("select 类别, 品名, 规格, 单位, 总量 from %1 where 编号 = ? order by 行号").arg(table),
                         {number.trimmed()}, [&](const QSqlQuery& q) {
                             lines << Line{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                           q.value(3).toString(), q.value(4).toDouble()};
                         });
    if (!gate.ok)
        return gate;
    // The controlled materials' sums are locked in one order, so two saves never wait for each other.
    QList<bool> isControlled;
    QStringList keys;
    for (const Line& l : lines) {
        isControlled << controlled(db, site, l.category, l.name, l.spec);
        if (isControlled.last())
            keys << QStringLiteral("ClZh_tj|%1|%2|%3|%4").arg(site.trimmed(), l.category, l.name, l.spec);
    }
    keys.sort();
    keys.removeDuplicates();
    for (const QString& key : keys) {
        if (!dialect::lockForTransaction(db, key)) {
            gate.ok = false;
            return gate;
        }
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        if (!isControlled[i])
            continue;
        const PlanQty q = sums(db, site, l.category, l.name, l.spec, matchUnit ? &l.unit : nullptr);
        // The sums count every line of this note; the lines from this one on were not there yet.
        double later = 0;
        for (qsizetype j = i; j < lines.size(); ++j) {
            const Line& o = lines[j];
            if (o.category == l.category && o.name == l.name && o.spec == l.spec && (!matchUnit || o.unit == l.unit))
                later += o.qty;
        }
        const double remainder = round15(q.budget - (q.received - later));
        if (l.qty > remainder)
            gate.over << budgetOverMessage(static_cast<int>(i + 1), l.name, l.spec, remainder);
    }
    return gate;
}

} // namespace yq::receipts
