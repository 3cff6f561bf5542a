#include "planning/budget_audit/budget_usage.h"

#include "db/db.h"
#include "db/dialect.h"
#include "util/money.h"
#include "util/numbers.h"

#include <QHash>
#include <QSqlQuery>

namespace yq::budget_audit {

namespace {

// The three usage views in the order their passes run.
enum class Pass { Issues, Deliveries, Returns };
struct View {
    Pass pass;
    const char* name;
};
constexpr View kViews[] = {{Pass::Issues, "大材出库视图"}, {Pass::Deliveries, "大材直进直出视图"},
                           {Pass::Returns, "大材退库视图"}};

// The conditions of the filter shared by budget lines and views.
QString commonWhere(const UsageFilter& f, Args& args)
{
    QString where = QStringLiteral(" where 工地名称 = ?");
    args << f.site;
    const std::pair<const char*, QString> tests[] = {
        {" and 类别 = ?", f.category}, {" and 品名 = ?", f.name}, {" and 日期 >= ?", f.dateFrom}, {" and 日期 <= ?", f.dateTo}};
    for (const auto& [cond, value] : tests)
        if (!value.isEmpty()) {
            where += QString::fromUtf8(cond);
            args << value;
        }
    return where;
}

QString lineWhere(const BudgetLineRules& rules, Args& args)
{
    QString where;
    if (!rules.budgetNo.isEmpty()) {
        where += QStringLiteral(" and 编号 = ?");
        args << rules.budgetNo;
    }
    if (rules.controlledOnly)
        where += QStringLiteral(" and 控制标志 = '是'");
    if (rules.unsavedOnly)
        where += QStringLiteral(" and 节材确认标志 = 0");
    return where;
}

double r2(double v) { return roundDecimals(v, 2); }
double r3(double v) { return roundDecimals(v, 3); }

QString key(const QString& name, const QString& spec)
{
    return name + QChar(0x1f) + spec;
}

struct Group {
    QString site, category, name, spec, unit;
    double zl = 0;
    double je = 0;
    double dj = 0;
};

bool readGroups(Db& db, const char* view, const UsageFilter& filter, QList<Group>& out)
{
    Args args;
    const QString where = commonWhere(filter, args);
    const QString sql = QStringLiteral("select 工地名称, 类别, 品名, 规格, 单位, sum(zl), sum(%1) from %2%3 "
                                       "group by 工地名称, 类别, 品名, 规格, 单位 order by 类别, 品名, 规格, 单位")
                            .arg(dialect::centsOf(QStringLiteral("je")), QString::fromUtf8(view), where);
    return db.forEach(sql, args, [&](const QSqlQuery& q) {
        Group g{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                q.value(4).toString(), round15(q.value(5).toDouble()), round15(q.value(6).toDouble() / 100.0), 0};
        if (g.zl == 0)
            return; // no quantity: no price, the group is left out
        g.dj = g.je / g.zl;
        out << g;
    });
}

// The use of one group set onto a row.
void apply(UsageRow& row, Pass pass, const Group& g)
{
    const double oldQty = row.actualQty.value_or(0);
    const double oldAmount = row.actualAmount.value_or(0);
    switch (pass) {
    case Pass::Issues: {
        // A second issue group of the material (another unit or category)
        // adds to the first; a single group keeps its exact average price.
        const bool first = !row.actualQty.has_value();
        const double qty = r3(oldQty + g.zl);
        const double amount = r2(oldAmount + r2(g.zl * g.dj));
        row.actualQty = qty;
        row.actualPrice = first ? g.dj : (qty == 0 ? row.actualPrice.value_or(g.dj) : amount / qty);
        row.actualAmount = first ? r2(qty * g.dj) : amount;
        return;
    }
    case Pass::Deliveries: {
        const double qty = r3(oldQty + g.zl);
        const double amount = r3(oldAmount + g.je);
        row.actualQty = qty;
        row.actualAmount = amount;
        row.actualPrice = qty == 0 ? 0.0 : r2(amount / qty);
        return;
    }
    case Pass::Returns: {
        const double qty = r3(oldQty - g.zl);
        const double amount = r2(oldAmount - g.je);
        row.actualQty = qty;
        row.actualAmount = amount;
        if (qty != 0)
            row.actualPrice = r2(amount / qty);
        return;
    }
    }
}

UsageRow unbudgetedRow(Pass pass, const Group& g)
{
    UsageRow row{g.site, g.category, g.name, g.spec, g.unit, {}, {}, {}, {}, {}, {}};
    row.actualPrice = g.dj;
    switch (pass) {
    case Pass::Issues:
        row.actualQty = g.zl;
        row.actualAmount = r2(g.zl * g.dj);
        break;
    case Pass::Deliveries:
        row.actualQty = g.zl;
        row.actualAmount = g.je;
        break;
    case Pass::Returns:
        row.actualQty = -g.zl;
        row.actualAmount = r2(-g.zl * g.dj);
        break;
    }
    return row;
}

} // namespace

QStringList totalsRowCells(qint64 budgetCents, qint64 actualCents, qint64 differenceCents)
{
    QStringList cells(14);
    cells[0] = QStringLiteral("合计：");
    cells[7] = plainNumber(centsToYuan(budgetCents));
    cells[10] = plainNumber(centsToYuan(actualCents));
    cells[13] = plainNumber(centsToYuan(differenceCents));
    return cells;
}

int countEligibleLines(Db& db, const QString& site, const BudgetLineRules& lines)
{
    Args args{site};
    const QString sql = QStringLiteral("select count(*) from 材料预算表 where 工地名称 = ?") + lineWhere(lines, args);
    return db.firstValue(sql, args).toInt();
}

std::optional<QList<UsageRow>> compareBudgetWithUse(Db& db, const UsageFilter& filter, const BudgetLineRules& lines,
                                                    UnbudgetedUse unbudgeted)
{
    QList<UsageRow> rows;
    Args args;
    QString where = commonWhere(filter, args);
    where += lineWhere(lines, args);
    const QString budgetSql =
        QStringLiteral("select 工地名称, 类别, 品名, 规格, 单位, sum(预算数量), sum(%1) from 材料预算表%2 "
                       "group by 工地名称, 类别, 品名, 规格, 单位 order by 类别, 品名, 规格, 单位")
            .arg(dialect::centsOf(QStringLiteral("预算金额")), where);
    const bool read = db.forEach(budgetSql, args, [&](const QSqlQuery& q) {
        const double qty = round15(q.value(5).toDouble());
        if (qty == 0)
            return;
        const double amount = round15(q.value(6).toDouble() / 100.0);
        rows << UsageRow{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                         q.value(4).toString(), qty, amount / qty, amount, {}, {}, {}};
    });
    if (!read)
        return std::nullopt;

    // The first row of each material (品名, 规格) receives its use.
    QHash<QString, int> first;
    for (int i = rows.size() - 1; i >= 0; --i)
        first.insert(key(rows[i].name, rows[i].spec), i);

    for (const View& view : kViews) {
        QList<Group> groups;
        if (!readGroups(db, view.name, filter, groups))
            return std::nullopt;
        for (const Group& g : groups) {
            const QString k = key(g.name, g.spec);
            const auto it = first.constFind(k);
            if (it != first.constEnd()) {
                apply(rows[*it], view.pass, g);
            } else if (unbudgeted == UnbudgetedUse::Listed) {
                first.insert(k, int(rows.size()));
                rows << unbudgetedRow(view.pass, g);
            }
        }
    }
    return rows;
}

} // namespace yq::budget_audit
