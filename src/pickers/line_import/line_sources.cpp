#include "pickers/line_import/line_sources.h"

#include "db/db.h"
#include "db/dialect.h"
#include "materials/rentals/rental_plan.h"
#include "session/session.h"
#include "ui/value_text.h"
#include "util/numbers.h"
#include "util/stored_text.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace yq::pickers {

namespace {

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// The conditions of one statement and their bound values.
struct Where {
    QStringList conds;
    Args args;

    Where& eq(const QString& column, const QString& value)
    {
        conds << column + QStringLiteral("=?");
        args << value;
        return *this;
    }
    Where& eqIfGiven(const QString& column, const QString& value)
    {
        return value.isEmpty() ? *this : eq(column, value);
    }
    Where& add(const SqlClause& clause)
    {
        conds << clause.sql.trimmed();
        args << clause.args;
        return *this;
    }
    // Name or 规格 contains the text. The user's "%" and "_" stay
    // wildcards; the escape character itself is taken literally.
    Where& keyword(Db& db, const QString& text)
    {
        if (text.isEmpty())
            return *this;
        QString pattern = text;
        pattern.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        pattern = QLatin1Char('%') + pattern + QLatin1Char('%');
        conds << QStringLiteral("(%1 or %2)")
                     .arg(dialect::containsCi(db.backend(), u("品名")), dialect::containsCi(db.backend(), u("规格")));
        args << pattern << pattern;
        return *this;
    }
    QString sql() const
    {
        return conds.isEmpty() ? QString() : QStringLiteral(" where ") + conds.join(QStringLiteral(" and "));
    }
};

QString figure(double v)
{
    return plainNumber(round15(v));
}

// a − b kept to the 15 significant digits of the larger figure, so that
// 10 − 9.7 is 0.3 and not the binary noise of the subtraction.
double difference(double a, double b)
{
    const double scale = std::max(std::fabs(a), std::fabs(b));
    if (scale == 0)
        return 0;
    const int decimals = 14 - int(std::floor(std::log10(scale)));
    return decimals < 0 ? round15(a - b) : roundDecimals(a - b, std::min(decimals, 15));
}

// Null and empty name or 规格 are the same material.
QString materialKey(const QVariant& name, const QVariant& spec)
{
    return valueText(name) + QChar(0x1f) + valueText(spec);
}

using TakenMap = QHash<QString, double>;

// One grouped statement gives the taken quantity of every material.
bool readTaken(Db& db, const QString& sql, const Args& args, TakenMap& taken)
{
    return db.forEach(sql, args, [&](const QSqlQuery& q) {
        taken[materialKey(q.value(0), q.value(1))] += q.value(2).toDouble();
    });
}

// A rental plan is used up by what rental notes hired against it.
bool readRentalTaken(Db& db, const QString& planNo, TakenMap& taken)
{
    const auto lines = rentals::rentalTakenByPlan(db, planNo);
    if (!lines)
        return false;
    for (const rentals::TakenLine& l : *lines)
        taken[materialKey(l.name, l.spec)] += l.qty;
    return true;
}

// A plain listing: a numbered row per record, the fields as text.
Listing plainListing(Db& db, const QString& sql, const Args& args, const QString& number = {})
{
    Listing out;
    out.sourceNumber = number;
    int n = 0;
    out.ok = db.forEach(sql, args, [&](const QSqlQuery& q) {
        QStringList cells{QString::number(++n)};
        for (int i = 0; i < q.record().count(); ++i)
            cells << valueText(q.value(i));
        out.rows << cells;
    });
    if (!out.ok)
        out.rows.clear();
    return out;
}

// One material line of a plan or contract with what is still open of it.
struct OpenLine {
    QVariant category, category2, name, spec, unit, quantity, price;
};

// Rows of the remainder lists: the line while more than nothing is open;
// price and amount stay empty while the document hides its prices.
void appendOpenLines(Listing& out, const QList<OpenLine>& lines, const TakenMap& taken, bool hidePrices,
                     const QString& fixedCategory, bool quantityNullAsZero)
{
    int n = 0;
    for (const OpenLine& line : lines) {
        // Stored figures carry 15 significant digits; so do their sums here.
        const double took = round15(taken.value(materialKey(line.name, line.spec)));
        const double open = difference(line.quantity.toDouble(), took);
        if (open <= 0)
            continue;
        QStringList cells{QString::number(++n),
                          fixedCategory.isEmpty() ? valueText(line.category) : fixedCategory,
                          valueText(line.category2),
                          valueText(line.name),
                          valueText(line.spec),
                          valueText(line.unit),
                          figure(open)};
        if (hidePrices) {
            cells << QString() << QString();
        } else {
            const double price = line.price.toDouble();
            cells << figure(price) << figure(open * price);
        }
        cells << (isNothing(line.quantity) && !quantityNullAsZero ? QString() : figure(line.quantity.toDouble()));
        out.rows << cells;
    }
}

Listing planRemainder(Db& db, const Session& session, const ListQuery& q, bool rental)
{
    Listing out;
    out.sourceNumber = q.number.trimmed();
    Where w;
    w.eq(u("工地名称"), q.site.trimmed()).eq(u("编号"), out.sourceNumber).keyword(db, q.keyword.trimmed());
    w.add(session.sites.in(u("工地名称")));
    QList<OpenLine> lines;
    QVariant site, locked, hidden;
    const bool ok = db.forEach(
        u("select 工地名称,物资类别,类别2,品名,规格,单位,数量,计划单价,价格修改标志,价格隐藏标志 from 采购计划表") + w.sql() +
            u(" order by 序号"),
        w.args, [&](const QSqlQuery& r) {
            if (lines.isEmpty()) {
                site = r.value(0);
                locked = r.value(8);
                hidden = r.value(9);
            }
            lines << OpenLine{r.value(1), r.value(2), r.value(3), r.value(4), r.value(5), r.value(6), r.value(7)};
        });
    if (!ok)
        return out;
    out.ok = true;
    if (lines.isEmpty())
        return out;

    TakenMap taken;
    const bool takenOk =
        rental ? readRentalTaken(db, out.sourceNumber, taken)
               : readTaken(db,
                           u("select 品名,规格,sum(总量) from (select 品名,规格,总量 from 材料入库表 where 计划编号=? "
                             "union all select 品名,规格,总量 from 大材直进直出表 where 计划编号=?) t group by 品名,规格"),
                           {out.sourceNumber, out.sourceNumber}, taken);
    if (!takenOk) {
        out.ok = false;
        return out;
    }
    PriceFlags flags;
    flags.source = PriceFlags::Source::Plan;
    flags.priceLocked = storedFlag(locked);
    flags.pricesHidden = storedFlag(hidden);
    out.flags = flags;
    out.storedSite = valueText(site);
    appendOpenLines(out, lines, taken, flags.pricesHidden, rental ? u("租赁材料") : QString(), rental);
    return out;
}

// Plan and budget lines as stored, by site and number, narrowed by category,
// name and keyword.
Listing documentLines(Db& db, const Session& session, const ListQuery& q, const QString& select,
                      const QString& categoryColumn, const QString& table)
{
    Where w;
    const QString number = q.number.trimmed();
    w.eq(u("工地名称"), q.site.trimmed()).eq(u("编号"), number);
    w.eqIfGiven(categoryColumn, q.category.trimmed()).eqIfGiven(u("品名"), q.name.trimmed());
    w.keyword(db, q.keyword.trimmed()).add(session.sites.in(u("工地名称")));
    return plainListing(db, select + u(" from ") + table + w.sql() + u(" order by 序号"), w.args, number);
}

} // namespace

Listing listBudgetLines(Db& db, const Session& session, const ListQuery& q)
{
    return documentLines(db, session, q, u("select 类别,类别2,品名,规格,单位,预算数量,预算单价,预算金额"), u("类别"),
                         u("材料预算表"));
}

Listing listPlanLines(Db& db, const Session& session, const ListQuery& q)
{
    return documentLines(db, session, q, u("select 物资类别,类别2,品名,规格,单位,数量,计划单价,计划金额"),
                         u("物资类别"), u("采购计划表"));
}

Listing listPlanRemainder(Db& db, const Session& session, const ListQuery& q)
{
    return planRemainder(db, session, q, false);
}

Listing listRentalRemainder(Db& db, const Session& session, const ListQuery& q)
{
    return planRemainder(db, session, q, true);
}

Listing listContractRemainder(Db& db, const Session& session, const ListQuery& q)
{
    Listing out;
    out.sourceNumber = q.number.trimmed();
    Where w;
    w.eq(u("合同编号"), out.sourceNumber).keyword(db, q.keyword.trimmed());
    const SqlClause scope = session.sites.in(u("h.工地名称"));
    w.add({u("exists (select 1 from 供销合同表 h where h.编号=供销合同明细表.合同编号 and") + scope.sql + u(")"),
           scope.args});
    QList<OpenLine> lines;
    if (!db.forEach(u("select 材料类别,类别2,品名,规格,单位,合同数量,合同单价 from 供销合同明细表") + w.sql(), w.args,
                    [&](const QSqlQuery& r) {
                        lines << OpenLine{r.value(0), r.value(1), r.value(2), r.value(3),
                                          r.value(4), r.value(5), r.value(6)};
                    }))
        return out;
    out.ok = true;
    if (lines.isEmpty())
        return out;

    const Rows header = db.rows(u("select 价格修改标志,超采标志 from 供销合同表 where 编号=?"), {out.sourceNumber});
    TakenMap taken;
    if (!header.ok ||
        !readTaken(db,
                   u("select 品名,规格,sum(总量) from (select 品名,规格,总量 from 材料入库表 where 合同编号=? "
                     "union all select 品名,规格,总量 from 大材直进直出表 where 合同编号=?) t group by 品名,规格"),
                   {out.sourceNumber, out.sourceNumber}, taken)) {
        out.ok = false;
        return out;
    }
    PriceFlags flags;
    flags.source = PriceFlags::Source::Contract;
    if (!header.empty()) {
        flags.priceLocked = storedFlag(header[0].value(0));
        flags.overBuy = int(header[0].value(1).toDouble());
    }
    out.flags = flags;
    appendOpenLines(out, lines, taken, false, QString(), false);
    return out;
}

Listing listReceiptLines(Db& db, const Session& session, const ListQuery& q)
{
    Where w;
    const QString number = q.number.trimmed();
    w.eq(u("工地名称"), q.site.trimmed()).eq(u("编号"), number).eqIfGiven(u("类别"), q.category.trimmed());
    w.keyword(db, q.keyword.trimmed()).add(session.sites.in(u("工地名称")));
    // Lines in the order they were saved.
    Listing out = plainListing(
        db, u("select 库房名称,类别,类别2,品名,规格,单位,总量,单价,金额 from 材料入库表") + w.sql() + u(" order by 行号"),
        w.args, number);
    // A missing quantity, price or amount reads 0.
    for (QStringList& row : out.rows)
        for (int c = 7; c <= 9; ++c)
            if (row[c].isEmpty())
                row[c] = QStringLiteral("0");
    return out;
}

Listing listContractItems(Db& db, const Session& session, const ListQuery& q)
{
    Where w;
    const QString number = q.number.trimmed();
    w.eq(u("合同编号"), number);
    const SqlClause scope = session.sites.in(u("h.工程名称"));
    w.add({u("exists (select 1 from 合同表 h where h.编号=合同明细表.合同编号 and") + scope.sql + u(")"), scope.args});
    return plainListing(db, u("select 项目名称,单位,单价,工作量 from 合同明细表") + w.sql() + u(" order by 序号"), w.args,
                        number);
}

Listing listPlanHeaders(Db& db, const Session& session, const ListQuery& q)
{
    Where w;
    w.eqIfGiven(u("工地名称"), q.site.trimmed());
    if (!q.dateFrom.trimmed().isEmpty()) {
        w.conds << u("日期>=?");
        w.args << q.dateFrom.trimmed();
    }
    if (!q.dateTo.trimmed().isEmpty()) {
        w.conds << u("日期<=?");
        w.args << q.dateTo.trimmed();
    }
    w.add(session.sites.in(u("工地名称")));
    // One row per plan: its header values stand alike on every line.
    return plainListing(db,
                        u("select distinct 编号,日期,计划名称,工地名称,计划人,备注 from 采购计划表") + w.sql() +
                            u(" order by 日期,编号"),
                        w.args);
}

Listing listEngContracts(Db& db, const Session& session, const ListQuery& q)
{
    const QString kind = q.contractKind.trimmed();
    const Rows parties = db.rows(u("select 编号 from 分包商 where 分包商名称=?"), {q.counterparty.trimmed()});
    if (!parties.ok || parties.empty() || isNothing(parties[0].value(0))) {
        // A counterparty that is no contract party has no contracts to offer.
        Listing none;
        none.ok = parties.ok;
        return none;
    }
    const QVariant party = parties[0].value(0);
    Where w;
    // A main contract names the counterparty as party A, a subcontract as party B.
    w.eq(kind == u("分包合同") ? u("乙方编号") : u("甲方编号"), valueText(party).trimmed());
    w.eq(u("工程名称"), q.site.trimmed()).eq(u("合同名称"), kind).add(session.sites.in(u("工程名称")));
    return plainListing(db,
                        u("select 编号,合同名称,工程名称,工程概述,施工地址,开始时间,结束时间,签订日期,备注,质保金,付款限额 "
                          "from 合同表") +
                            w.sql(),
                        w.args);
}

Listing listFixedAssets(Db& db, const Session& session, const ListQuery& q)
{
    Where w;
    w.eq(u("工地名称"), q.site.trimmed()).eq(u("供应商名称"), q.counterparty.trimmed());
    w.add(session.sites.in(u("工地名称")));
    Listing out;
    out.ok = db.forEach(u("select 编号,日期,资产名称,规格,单位,数量,金额,已提折旧 from 固定资产管理表") + w.sql(), w.args,
                        [&](const QSqlQuery& r) {
                            // The purchase number stands in column 0, where a double-click takes it.
                            QStringList cells{valueText(r.value(0)), valueText(r.value(0))};
                            for (int i = 1; i < 8; ++i)
                                cells << valueText(r.value(i));
                            out.rows << cells;
                        });
    if (!out.ok)
        out.rows.clear();
    return out;
}

Listing listSource(Db& db, const Session& session, SourceKind kind, const ListQuery& q)
{
    switch (kind) {
    case SourceKind::BudgetLines: return listBudgetLines(db, session, q);
    case SourceKind::PlanLines: return listPlanLines(db, session, q);
    case SourceKind::PlanRemainder: return listPlanRemainder(db, session, q);
    case SourceKind::RentalRemainder: return listRentalRemainder(db, session, q);
    case SourceKind::ContractRemainder: return listContractRemainder(db, session, q);
    case SourceKind::ReceiptLines: return listReceiptLines(db, session, q);
    case SourceKind::ContractItems: return listContractItems(db, session, q);
    case SourceKind::PlanHeaders: return listPlanHeaders(db, session, q);
    case SourceKind::EngContracts: return listEngContracts(db, session, q);
    case SourceKind::FixedAssets: return listFixedAssets(db, session, q);
    }
    return {};
}

SqlClause numberListQuery(const Session& session, NumberList list, const QString& siteOrSupplier)
{
    const QString value = siteOrSupplier.trimmed();
    SqlClause out;
    SqlClause scope;
    switch (list) {
    case NumberList::None:
        return out;
    case NumberList::ApprovedPlans:
    case NumberList::ApprovedRentalPlans:
        scope = session.sites.in(u("工地名称"));
        out.sql = u("select distinct 编号 from 采购计划表 where 工地名称=? and 编号 in "
                    "(select 计划编号 from 采购计划审核表 where 状态=1)");
        if (list == NumberList::ApprovedRentalPlans)
            out.sql += u(" and 租赁标志=1");
        break;
    case NumberList::SupplierContracts:
    case NumberList::SupplierOpenContracts:
        scope = session.sites.in(u("工地名称"));
        out.sql = u("select distinct 编号 from 供销合同表 where 乙方=? and 状态=1");
        if (list == NumberList::SupplierOpenContracts)
            out.sql += u(" and 结算标志=0");
        break;
    }
    out.sql += u(" and") + scope.sql + u(" order by 编号");
    out.args = Args{value} + scope.args;
    return out;
}

namespace {

// The table and first-level category column of a source that lists material lines.
bool materialSource(SourceKind kind, QString& table, QString& categoryColumn)
{
    switch (kind) {
    case SourceKind::BudgetLines:
        table = u("材料预算表");
        categoryColumn = u("类别");
        return true;
    case SourceKind::PlanLines:
    case SourceKind::PlanRemainder:
    case SourceKind::RentalRemainder:
        table = u("采购计划表");
        categoryColumn = u("物资类别");
        return true;
    case SourceKind::ReceiptLines:
        table = u("材料入库表");
        categoryColumn = u("类别");
        return true;
    default:
        return false;
    }
}

} // namespace

SqlClause categoryListQuery(SourceKind kind, const QString& number)
{
    QString table, column;
    if (!materialSource(kind, table, column))
        return {};
    return {QStringLiteral("select distinct %1 from %2 where 编号=? order by %1").arg(column, table),
            {number.trimmed()}};
}

SqlClause nameListQuery(SourceKind kind, const QString& number, const QString& category)
{
    QString table, column;
    if (!materialSource(kind, table, column))
        return {};
    SqlClause out{QStringLiteral("select distinct 品名 from %1 where 编号=?").arg(table), {number.trimmed()}};
    if (!category.trimmed().isEmpty()) {
        out.sql += QStringLiteral(" and %1=?").arg(column);
        out.args << category.trimmed();
    }
    out.sql += QStringLiteral(" order by 品名");
    return out;
}

} // namespace yq::pickers
