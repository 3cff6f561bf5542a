#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace yq {
class Db;
struct Session;
}

namespace yq::analysis {

// The boxes of the site material summary; empty texts take no part.
// The second-level category only narrows the name list, never the summary.
struct SummaryFilter {
    QString site;
    QString category;
    QString name;
    QString from; // "yyyy-mm-dd"
    QString to;
};

// One material of a site: received (zl, je), issued (zl1, je1), returned (zl2, je2).
struct SummaryRow {
    QString category, name, spec, unit;
    double zl = 0, je = 0, zl1 = 0, je1 = 0, zl2 = 0, je2 = 0;
};

struct SiteSummary {
    bool ok = false;
    QList<SummaryRow> rows;
};

// Sums gccl_tj per material of the site under the filter.
SiteSummary siteSummary(Db& db, const SummaryFilter& filter);

// UnitPrice: "" for a zero quantity, else amount / quantity as "###.00".
QString unitPriceText(double amount, double qty);
// The 14 grid cells of a row numbered n.
QStringList summaryCells(const SummaryRow& row, int n);
// The totals row: "合计：" and the three amount totals, each the sum of the
// amounts as shown (two decimals), in plain decimals.
QStringList summaryTotals(const QList<SummaryRow>& rows);

// Recreates the user's work table as the summary table and writes the rows
// as the grid shows them, under the queried site.
bool writeSummaryTable(Db& db, const Session& session, const QString& site, const QList<SummaryRow>& rows);

} // namespace yq::analysis
