#pragma once

#include "planning/plans/plan_lines.h"

#include <QHash>
#include <QMetaType>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace yq {
class Db;
struct Session;
}

namespace yq::plans {

// What arrived of a material: a quantity and an amount in fen.
struct Arrived {
    double qty = 0;
    qint64 cents = 0;
    double amount() const { return double(cents) / 100.0; }
    Arrived& operator+=(const Arrived& o)
    {
        qty += o.qty;
        cents += o.cents;
        return *this;
    }
};
using Material = QPair<QString, QString>; // (品名, 规格)
using ArrivalMap = QHash<Material, Arrived>;

// What arrived against one plan, per 品名 and 规格, in one grouped statement
// per source: receipts and direct deliveries in force, or for a rental plan
// the material taken in under it ("租"; returns are not arrivals).
ArrivalMap planArrivals(Db& db, const QString& number, bool rental);

// One plan line with what arrived against it.
struct ExecutionLine {
    PlanLine line;
    Arrived arrived;
    double open() const; // planned minus arrived
    bool over() const { return line.qty < arrived.qty; }
};
struct PlanExecution {
    PlanHeader header;
    bool level1Passed = false; // "审核通过" / "未审核或未通过审核"
    QList<ExecutionLine> lines;
};
// A stored plan with its arrivals, lines in their stored order.
std::optional<PlanExecution> planExecution(Db& db, const QString& number);

// The cells of the execution window's grid (11 columns: … 已到货数量,
// 未到货数量 "###.000"); a rental plan's lines show "租赁材料" as 类别.
QStringList executionCells(const ExecutionLine& l, int n, bool rental);
// The cells of the combined query's grid (13 columns: … 到货数量,
// 到货平均单价, 到货金额, 未到货数量).
QStringList combinedCells(const ExecutionLine& l, int n);

// The conditions of the plan merge and the plan report, each used only when
// filled; every value bound, the plan numbers one by one.
struct PlanConditions {
    QString site;
    QString numbersText; // "'JH230105001', 'JH230105002'" or bare numbers
    QString category;    // compared with 物资类别
    QString planner;     // report only
    QString from;        // report only, "yyyy-mm-dd"
    QString to;
};

// One merged material of several plans: planned sums, the plain average of
// the planned prices, and what arrived at the sites of its lines.
struct MergedLine {
    QString category, category2, name, spec, unit;
    double qty = 0;
    double price = 0;
    double amount = 0;
    Arrived arrived;
};
// Nothing when no condition is given (nothing is merged) or a statement
// failed; an empty list when no line matched.
std::optional<QList<MergedLine>> mergePlans(Db& db, const Session& session, const PlanConditions& c);
QStringList mergedCells(const MergedLine& l);

// The window the merge dialog writes its result into (the combined query),
// handed to the dialog in WindowArgs::values["MergeSink"].
class MergeSink {
public:
    virtual ~MergeSink() = default;
    virtual void showMerged(const QString& site, const QString& category, const QList<MergedLine>& lines) = 0;
};

// The plan report: fills the user's print work table with the matching
// lines (detail) or their sums per material (summary). False on failure.
enum class ReportKind { Detail, Summary };
bool planReport(Db& db, const Session& session, const PlanConditions& c, ReportKind kind);
inline const QString kDetailReport = QStringLiteral("JhReportMx.rpt");
inline const QString kSummaryReport = QStringLiteral("JhReportHz.rpt");

} // namespace yq::plans

Q_DECLARE_METATYPE(yq::plans::MergeSink*)
