#include "materials/analysis/site_summary.h"

#include "db/db.h"
#include "materials/analysis/filled_terms.h"
#include "print/work_table.h"
#include "util/money.h"
#include "util/numbers.h"

#include <QSqlQuery>

namespace yq::analysis {

namespace {

double shown(double v, int decimals)
{
    return roundDecimals(v, decimals);
}

double priceShown(double amount, double qty)
{
    return qty == 0 ? 0 : roundDecimals(amount / qty, 2);
}

} // namespace

SiteSummary siteSummary(Db& db, const SummaryFilter& f)
{
    const SqlClause where = filledTerms({{QStringLiteral("工地名称 = ?"), f.site},
                                         {QStringLiteral("类别 = ?"), f.category},
                                         {QStringLiteral("品名 = ?"), f.name},
                                         {QStringLiteral("日期 >= ?"), f.from},
                                         {QStringLiteral("日期 <= ?"), f.to}});
    QString sql = QStringLiteral("select 类别, 品名, 规格, 单位, sum(zl), sum(je), sum(zl1), sum(je1), sum(zl2), sum(je2)"
                                 " from gccl_tj") +
                  where.sql;
    sql += QStringLiteral(" group by 工地名称, 类别, 品名, 规格, 单位 order by 类别, 品名, 规格");
    SiteSummary out;
    db.keepAlive();
    out.ok = db.forEach(sql, where.args, [&](const QSqlQuery& q) {
        SummaryRow r;
        r.category = q.value(0).toString();
        r.name = q.value(1).toString();
        r.spec = q.value(2).toString();
        r.unit = q.value(3).toString();
        r.zl = q.value(4).toDouble();
        r.je = q.value(5).toDouble();
        r.zl1 = q.value(6).toDouble();
        r.je1 = q.value(7).toDouble();
        r.zl2 = q.value(8).toDouble();
        r.je2 = q.value(9).toDouble();
        out.rows << r;
    });
    if (!out.ok)
        out.rows.clear();
    return out;
}

QString unitPriceText(double amount, double qty)
{
    return qty == 0 ? QString() : patternText(amount / qty, 2);
}

QStringList summaryCells(const SummaryRow& r, int n)
{
    return {QString::number(n),          r.category,           r.name,
            r.spec,                      r.unit,               patternText(r.zl, 3),
            unitPriceText(r.je, r.zl),   patternText(r.je, 2), patternText(r.zl1, 3),
            unitPriceText(r.je1, r.zl1), patternText(r.je1, 2), patternText(r.zl2, 3),
            unitPriceText(r.je2, r.zl2), patternText(r.je2, 2)};
}

QStringList summaryTotals(const QList<SummaryRow>& rows)
{
    qint64 in = 0, out = 0, back = 0;
    for (const SummaryRow& r : rows) {
        in += toCents(r.je);
        out += toCents(r.je1);
        back += toCents(r.je2);
    }
    QStringList cells(14);
    cells[0] = QStringLiteral("合计：");
    cells[7] = plainNumber(centsToYuan(in));
    cells[10] = plainNumber(centsToYuan(out));
    cells[13] = plainNumber(centsToYuan(back));
    return cells;
}

bool writeSummaryTable(Db& db, const Session& session, const QString& site, const QList<SummaryRow>& rows)
{
    using T = WorkColumn::Type;
    const QList<WorkColumn> cols = {
        {QStringLiteral("工地名称")}, {QStringLiteral("类别")},   {QStringLiteral("品名")},
        {QStringLiteral("规格")},     {QStringLiteral("单位")},   {QStringLiteral("入库单价"), T::Number},
        {QStringLiteral("入库总量"), T::Number}, {QStringLiteral("入库金额"), T::Number},
        {QStringLiteral("出库总量"), T::Number}, {QStringLiteral("出库单价"), T::Number},
        {QStringLiteral("出库金额"), T::Number}, {QStringLiteral("退库总量"), T::Number},
        {QStringLiteral("退库单价"), T::Number}, {QStringLiteral("退库金额"), T::Number},
        {QStringLiteral("类别2")}};
    if (!MakeWorkTable(db, session, cols))
        return false;
    QStringList names;
    for (int i = 0; i < 14; ++i)
        names << cols[i].name;
    QList<QVariantList> values;
    for (const SummaryRow& r : rows)
        values << QVariantList{site.trimmed(),         r.category,          r.name.trimmed(),      r.spec,
                               r.unit,                 priceShown(r.je, r.zl), shown(r.zl, 3),      shown(r.je, 2),
                               shown(r.zl1, 3),        priceShown(r.je1, r.zl1), shown(r.je1, 2),   shown(r.zl2, 3),
                               priceShown(r.je2, r.zl2), shown(r.je2, 2)};
    return InsertWorkRows(db, session, names, values);
}

} // namespace yq::analysis
