#include "planning/plans/plan_queries.h"

#include "db/db.h"
#include "db/dialect.h"
#include "db/transaction.h"
#include "pickers/line_import/line_copy.h"
#include "planning/plans/plan_formats.h"
#include "planning/plans/plan_store.h"
#include "print/work_table.h"
#include "session/session.h"
#include "util/numbers.h"
#include "util/stored_text.h"

#include <QMap>
#include <QSet>
#include <QSqlQuery>

namespace yq::plans {

namespace {

// Adds each row of a statement yielding (key columns…, quantity, cents).
bool addArrivals(Db& db, const QString& sql, const Args& args, int keyColumns,
                 const std::function<void(const QSqlQuery&, const Arrived&)>& add)
{
    return db.forEach(sql, args, [&](const QSqlQuery& q) {
        add(q, Arrived{q.value(keyColumns).toDouble(), q.value(keyColumns + 1).toLongLong()});
    });
}

QString arrivedText(const Arrived& a)
{
    return a.qty == 0 ? QStringLiteral("0") : hashFixed(a.amount() / a.qty, 2);
}

struct Where {
    QString sql;
    Args args;
    int present = 0;
};

// The filled conditions, then the user's sites.
Where conditionsOf(const Session& session, const PlanConditions& c, bool withReportFields)
{
    Where w;
    auto add = [&w](const QString& sql, const QVariant& v) {
        w.sql += QStringLiteral(" and ") + sql;
        w.args << v;
        ++w.present;
    };
    if (!c.site.trimmed().isEmpty())
        add(QStringLiteral("工地名称 = ?"), c.site.trimmed());
    if (!c.numbersText.trimmed().isEmpty()) {
        const SqlClause in = inList(QStringLiteral("编号"), pickers::planNumbersIn(c.numbersText));
        w.sql += QStringLiteral(" and") + in.sql;
        w.args += in.args;
        ++w.present;
    }
    if (!c.category.trimmed().isEmpty())
        add(QStringLiteral("物资类别 = ?"), c.category);
    if (withReportFields) {
        if (!c.planner.trimmed().isEmpty())
            add(QStringLiteral("计划人 = ?"), c.planner);
        if (!c.from.isEmpty())
            add(QStringLiteral("日期 >= ?"), c.from);
        if (!c.to.isEmpty())
            add(QStringLiteral("日期 <= ?"), c.to);
    }
    const SqlClause scope = session.sites.in(QStringLiteral("工地名称"));
    w.sql += QStringLiteral(" and") + scope.sql;
    w.args += scope.args;
    return w;
}

} // namespace

ArrivalMap planArrivals(Db& db, const QString& number, bool rental)
{
    ArrivalMap out;
    auto add = [&out](const QSqlQuery& q, const Arrived& a) { out[{textOf(q.value(0)), textOf(q.value(1))}] += a; };
    const Args args{number.trimmed()};
    const QString cents = dialect::centsOf(QStringLiteral("金额"));
    if (rental) {
        addArrivals(db,
                    QStringLiteral("select 品名, 规格, sum(数量), sum(%1) from 租赁明细表 where 计划编号 = ? and "
                                   "业务类型 = '租' group by 品名, 规格")
                        .arg(dialect::centsOf(QStringLiteral("总额"))),
                    args, 2, add);
        return out;
    }
    for (const char* table : {"材料入库表", "大材直进直出表"})
        addArrivals(db,
                    QStringLiteral("select 品名, 规格, sum(总量), sum(%1) from %2 where 计划编号 = ? and 状态 = 1 "
                                   "group by 品名, 规格")
                        .arg(cents, QString::fromUtf8(table)),
                    args, 2, add);
    return out;
}

double ExecutionLine::open() const
{
    return round15(line.qty - arrived.qty);
}

std::optional<PlanExecution> planExecution(Db& db, const QString& number)
{
    const std::optional<StoredPlan> plan = loadPlan(db, number, LineOrder::Stored);
    if (!plan)
        return std::nullopt;
    PlanExecution out;
    out.header = plan->header;
    out.level1Passed = db.firstValue(QStringLiteral("select 审核状态 from 采购计划审核表 where 计划编号 = ?"),
                                     {number.trimmed()})
                           .toString() == QStringLiteral("通过");
    const ArrivalMap arrivals = planArrivals(db, number, plan->header.rental);
    for (const PlanLine& l : plan->lines)
        out.lines << ExecutionLine{l, arrivals.value({l.name, l.spec})};
    return out;
}

QStringList executionCells(const ExecutionLine& l, int n, bool rental)
{
    GridRow row = gridRowOf(l.line);
    row[ColNo] = QString::number(n);
    if (rental)
        row[ColCategory] = QStringLiteral("租赁材料");
    row = row.mid(0, ColArrival);
    row << plainNumber(l.arrived.qty) << hashFixed(l.open(), 3);
    return row;
}

QStringList combinedCells(const ExecutionLine& l, int n)
{
    GridRow row = gridRowOf(l.line).mid(0, ColArrival);
    row[ColNo] = QString::number(n);
    row << plainNumber(l.arrived.qty) << arrivedText(l.arrived) << plainNumber(l.arrived.amount())
        << hashFixed(l.open(), 2);
    return row;
}

std::optional<QList<MergedLine>> mergePlans(Db& db, const Session& session, const PlanConditions& c)
{
    const Where w = conditionsOf(session, c, false);
    if (w.present == 0)
        return std::nullopt;

    // Grouped by site too, so that each merged material knows the sites its
    // lines come from: what arrived there is what arrived for it.
    struct Group {
        MergedLine line;
        qint64 amountCents = 0;
        double priceSum = 0;
        int lines = 0;
        QSet<QString> sites;
    };
    QMap<QStringList, Group> groups;
    QSet<QString> allSites;
    const bool ok = db.forEach(
        QStringLiteral("select 物资类别, 类别2, 品名, 规格, 单位, 工地名称, sum(数量), sum(计划单价), count(*), sum(%1) "
                       "from 采购计划表 where 1=1")
                .arg(dialect::centsOf(QStringLiteral("计划金额"))) +
            w.sql + QStringLiteral(" group by 物资类别, 类别2, 品名, 规格, 单位, 工地名称"),
        w.args, [&](const QSqlQuery& q) {
            const QStringList key{textOf(q.value(0)), textOf(q.value(1)), textOf(q.value(2)), textOf(q.value(3)),
                                  q.value(4).isNull() ? QStringLiteral("无") : textOf(q.value(4))};
            Group& g = groups[key];
            g.line.category = key[0];
            g.line.category2 = key[1];
            g.line.name = key[2];
            g.line.spec = key[3];
            g.line.unit = key[4];
            g.line.qty += q.value(6).toDouble();
            g.priceSum += q.value(7).toDouble();
            g.lines += q.value(8).toInt();
            g.amountCents += q.value(9).toLongLong();
            g.sites.insert(textOf(q.value(5)));
            allSites.insert(textOf(q.value(5)));
        });
    if (!ok)
        return std::nullopt;

    // What arrived per site and material, one grouped statement per source.
    QHash<QString, ArrivalMap> bySite;
    if (!allSites.isEmpty()) {
        const SqlClause sites = inList(QStringLiteral("工地名称"), QStringList(allSites.begin(), allSites.end()));
        auto add = [&bySite](const QSqlQuery& q, const Arrived& a) {
            bySite[textOf(q.value(0))][{textOf(q.value(1)), textOf(q.value(2))}] += a;
        };
        if (c.category.trimmed() == QStringLiteral("租赁材料")) {
            addArrivals(db,
                        QStringLiteral("select 工地名称, 品名, 规格, sum(数量), sum(%1) from 租赁明细表 where 业务类型 = '租' "
                                       "and")
                                .arg(dialect::centsOf(QStringLiteral("总额"))) +
                            sites.sql + QStringLiteral(" group by 工地名称, 品名, 规格"),
                        sites.args, 3, add);
        } else {
            for (const char* table : {"材料入库表", "大材直进直出表"})
                addArrivals(db,
                            QStringLiteral("select 工地名称, 品名, 规格, sum(总量), sum(%1) from %2 where")
                                    .arg(dialect::centsOf(QStringLiteral("金额")), QString::fromUtf8(table)) +
                                sites.sql + QStringLiteral(" group by 工地名称, 品名, 规格"),
                            sites.args, 3, add);
        }
    }

    QList<MergedLine> out;
    for (Group& g : groups) {
        g.line.qty = round15(g.line.qty);
        g.line.price = g.lines > 0 ? round15(g.priceSum / g.lines) : 0;
        g.line.amount = double(g.amountCents) / 100.0;
        for (const QString& site : g.sites)
            g.line.arrived += bySite.value(site).value({g.line.name, g.line.spec});
        out << g.line;
    }
    return out;
}

QStringList mergedCells(const MergedLine& l)
{
    return {l.category,
            l.category2,
            l.name,
            l.spec,
            l.unit,
            plainNumber(l.qty),
            hashFixed(l.price, 2),
            hashFixed(l.amount, 2),
            plainNumber(l.arrived.qty),
            arrivedText(l.arrived),
            plainNumber(l.arrived.amount()),
            hashFixed(round15(l.qty - l.arrived.qty), 2)};
}

bool planReport(Db& db, const Session& session, const PlanConditions& c, ReportKind kind)
{
    if (!MakeTempTable(db, session, QStringLiteral("采购计划表")))
        return false;
    const Where w = conditionsOf(session, c, true);
    QString sql;
    if (kind == ReportKind::Detail)
        sql = QStringLiteral("insert into %1 select * from 采购计划表 where 1=1").arg(session.printTable()) + w.sql +
              QStringLiteral(" order by 物资类别, 类别2, 品名, 规格, 单位");
    else
        sql = QStringLiteral("insert into %1 (物资类别, 类别2, 品名, 规格, 单位, 数量, 计划单价, 计划金额) "
                             "select 物资类别, 类别2, 品名, 规格, 单位, sum(数量), avg(计划单价), sum(%2) / 100.0 "
                             "from 采购计划表 where 1=1")
                  .arg(session.printTable(), dialect::centsOf(QStringLiteral("计划金额"))) +
              w.sql + QStringLiteral(" group by 物资类别, 类别2, 品名, 规格, 单位 order by 物资类别, 类别2, 品名, 规格, 单位");
    Transaction tx(db);
    return tx.ok() && db.exec(sql, w.args) >= 0 && tx.commit();
}

} // namespace yq::plans
