#include "materials/analysis/material_analysis.h"

#include "db/db.h"
#include "materials/analysis/filled_terms.h"
#include "print/work_table.h"
#include "util/money.h"
#include "util/numbers.h"

#include <QSqlQuery>

namespace yq::analysis {

namespace {

double r2(double v)
{
    return roundDecimals(v, 2);
}

double priceOf(double amount, double qty)
{
    return qty == 0 ? 0 : r2(amount / qty);
}

const QStringList kTableColumns = {
    QStringLiteral("工地名称"),       QStringLiteral("类别"),           QStringLiteral("品名"),
    QStringLiteral("规格"),           QStringLiteral("单位"),           QStringLiteral("预算数量"),
    QStringLiteral("预算单价"),       QStringLiteral("预算金额"),       QStringLiteral("计划数量"),
    QStringLiteral("计划单价"),       QStringLiteral("计划金额"),       QStringLiteral("计划超预算数量"),
    QStringLiteral("计划超预算金额"), QStringLiteral("入库数量"),       QStringLiteral("入库单价"),
    QStringLiteral("入库金额"),       QStringLiteral("入库超预算数量"), QStringLiteral("入库超预算金额"),
    QStringLiteral("入库超计划数量"), QStringLiteral("入库超计划金额"), QStringLiteral("实际数量"),
    QStringLiteral("实际单价"),       QStringLiteral("实际金额"),       QStringLiteral("实际超预算数量"),
    QStringLiteral("实际超预算金额"), QStringLiteral("实际超计划数量"), QStringLiteral("实际超计划金额")};

// The 22 figures of a row in the order of grid columns 5 … 26.
QList<double> figures(const AnalysisRow& r)
{
    return {r.budgetQty,         r.budgetPrice,       r.budgetAmount,         r.planQty,
            r.planPrice,         r.planAmount,        r.planOverBudgetQty,    r.planOverBudgetAmount,
            r.inQty,             r.inPrice,           r.inAmount,             r.inOverBudgetQty,
            r.inOverBudgetAmount, r.inOverPlanQty,    r.inOverPlanAmount,     r.usedQty,
            r.usedPrice,         r.usedAmount,        r.usedOverBudgetQty,    r.usedOverBudgetAmount,
            r.usedOverPlanQty,   r.usedOverPlanAmount};
}

// Grid columns that show a summed quantity or amount ("###.00").
bool isSum(int col)
{
    return col == 5 || col == 7 || col == 8 || col == 10 || col == 13 || col == 15 || col == 20 || col == 22;
}

} // namespace

void deriveFigures(AnalysisRow& r)
{
    r.budgetPrice = priceOf(r.budgetAmount, r.budgetQty);
    r.planPrice = priceOf(r.planAmount, r.planQty);
    r.inPrice = priceOf(r.inAmount, r.inQty);
    r.usedPrice = priceOf(r.usedAmount, r.usedQty);
    r.planOverBudgetQty = round15(r.planQty - r.budgetQty);
    r.planOverBudgetAmount = r2(r.planAmount - r.budgetAmount);
    r.inOverBudgetQty = r2(r.inQty - r.budgetQty);
    r.inOverBudgetAmount = r2(r.inAmount - r.budgetAmount);
    r.inOverPlanQty = r2(r.inQty - r.planQty);
    r.inOverPlanAmount = r2(r.inAmount - r.planAmount);
    r.usedOverBudgetQty = r2(r.usedQty - r.budgetQty);
    r.usedOverBudgetAmount = r2(r.usedAmount - r.budgetAmount);
    r.usedOverPlanQty = r2(r.usedQty - r.planQty);
    r.usedOverPlanAmount = r2(r.usedAmount - r.planAmount);
}

MaterialAnalysis materialAnalysis(Db& db, const AnalysisFilter& f)
{
    const SqlClause where = filledTerms({{QStringLiteral("工地名称 = ?"), f.site},
                                         {QStringLiteral("进度标志 = ?"), f.stage},
                                         {QStringLiteral("品名 = ?"), f.name},
                                         {QStringLiteral("类别 = ?"), f.category}});
    QString sql = QStringLiteral("select 类别, 品名, 规格, 单位, sum(预算数量), sum(预算金额), sum(计划数量), sum(计划金额),"
                                 " sum(入库数量), sum(入库金额), sum(实际数量), sum(实际金额) from ClZh_tj1") +
                  where.sql;
    sql += f.stage.trimmed().isEmpty() ? QStringLiteral(" group by 工地名称, 类别, 品名, 规格, 单位")
                                       : QStringLiteral(" group by 工地名称, 进度标志, 类别, 品名, 规格, 单位");
    sql += QStringLiteral(" order by 类别, 品名, 规格");
    MaterialAnalysis out;
    db.keepAlive();
    out.ok = db.forEach(sql, where.args, [&](const QSqlQuery& q) {
        AnalysisRow r;
        r.category = q.value(0).toString();
        r.name = q.value(1).toString();
        r.spec = q.value(2).toString();
        r.unit = q.value(3).toString();
        // Sums as read (without float noise): 计划超预算数量 keeps every decimal.
        r.budgetQty = round15(q.value(4).toDouble());
        r.budgetAmount = round15(q.value(5).toDouble());
        r.planQty = round15(q.value(6).toDouble());
        r.planAmount = round15(q.value(7).toDouble());
        r.inQty = round15(q.value(8).toDouble());
        r.inAmount = round15(q.value(9).toDouble());
        r.usedQty = round15(q.value(10).toDouble());
        r.usedAmount = round15(q.value(11).toDouble());
        deriveFigures(r);
        out.rows << r;
    });
    if (!out.ok)
        out.rows.clear();
    return out;
}

QStringList analysisCells(const AnalysisRow& r, int n)
{
    QStringList cells = {QString::number(n), r.category, r.name, r.spec, r.unit};
    const QList<double> v = figures(r);
    for (int i = 0; i < v.size(); ++i)
        cells << (isSum(i + 5) ? patternText(v[i], 2) : plainNumber(v[i]));
    return cells;
}

QStringList analysisTotals(const QList<AnalysisRow>& rows)
{
    // Column → running total in fen.
    QMap<int, qint64> total;
    for (const AnalysisRow& r : rows) {
        const QList<double> v = figures(r);
        for (int col : {7, 10, 12, 15, 17, 19, 22, 24, 26})
            total[col] += toCents(v[col - 5]);
    }
    QStringList cells(27);
    cells[0] = QStringLiteral("合计：");
    for (auto it = total.cbegin(); it != total.cend(); ++it) {
        const double yuan = centsToYuan(it.value());
        cells[it.key()] = isSum(it.key()) ? patternText(yuan, 2) : plainNumber(yuan);
    }
    if (rows.isEmpty())
        for (int col : {7, 10, 12, 15, 17, 19, 22, 24, 26})
            cells[col] = isSum(col) ? patternText(0, 2) : plainNumber(0);
    return cells;
}

bool writeAnalysisTable(Db& db, const Session& session, const QString& site, const QList<AnalysisRow>& rows)
{
    QList<WorkColumn> cols;
    for (int i = 0; i < kTableColumns.size(); ++i)
        cols << WorkColumn{kTableColumns[i], i < 5 ? WorkColumn::Type::Text : WorkColumn::Type::Number};
    if (!MakeWorkTable(db, session, cols))
        return false;
    QList<QVariantList> values;
    for (const AnalysisRow& r : rows) {
        QVariantList row = {site.trimmed(), r.category, r.name, r.spec, r.unit};
        const QList<double> v = figures(r);
        for (int i = 0; i < v.size(); ++i)
            row << (isSum(i + 5) ? r2(v[i]) : v[i]);
        values << row;
    }
    return InsertWorkRows(db, session, kTableColumns, values);
}

} // namespace yq::analysis
