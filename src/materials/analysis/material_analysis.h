#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace yq {
class Db;
struct Session;
}

namespace yq::analysis {

// The conditions of the budget-against-actual analysis; the site is required,
// the others take part when not empty. A stage groups by stage as well.
struct AnalysisFilter {
    QString site;
    QString stage;
    QString name;
    QString category;
};

// One material of the analysis with its derived figures. Prices and the
// differences are rounded to two decimals, except 计划超预算数量.
struct AnalysisRow {
    QString category, name, spec, unit;
    double budgetQty = 0, budgetAmount = 0, planQty = 0, planAmount = 0;
    double inQty = 0, inAmount = 0, usedQty = 0, usedAmount = 0;
    double budgetPrice = 0, planPrice = 0, inPrice = 0, usedPrice = 0;
    double planOverBudgetQty = 0, planOverBudgetAmount = 0;
    double inOverBudgetQty = 0, inOverBudgetAmount = 0, inOverPlanQty = 0, inOverPlanAmount = 0;
    double usedOverBudgetQty = 0, usedOverBudgetAmount = 0, usedOverPlanQty = 0, usedOverPlanAmount = 0;
};

struct MaterialAnalysis {
    bool ok = false;
    QList<AnalysisRow> rows;
};

// Sums ClZh_tj1 per material of the site under the filter and derives the
// prices and differences.
MaterialAnalysis materialAnalysis(Db& db, const AnalysisFilter& filter);
// The derived values of a row whose eight sums are set.
void deriveFigures(AnalysisRow& row);

// The 27 grid cells of a row numbered n, and the totals row.
QStringList analysisCells(const AnalysisRow& row, int n);
QStringList analysisTotals(const QList<AnalysisRow>& rows);

// Recreates the user's work table as the analysis table (27 columns) and
// writes the rows under the site.
bool writeAnalysisTable(Db& db, const Session& session, const QString& site, const QList<AnalysisRow>& rows);

} // namespace yq::analysis
