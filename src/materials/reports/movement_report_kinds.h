#pragma once

#include "materials/reports/movement_filter.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace yq {
class Db;
struct Session;
}

namespace yq::reports {

// What one filter box of a movement report window asks for; the role decides
// its list and how that list follows the boxes above it.
enum class BoxRole { Supplier, Unit, Handler, Buyer, Category, Category2, Name, Spec, Stage };

struct PanelBox {
    BoxRole role;
    QString object; // the control's name
    QString label;
    QString column; // the movement table's column it compares with
};

// Purchase: direct deliveries and receipts (supplier, payment options,
// returns flag, two display modes). Stock: issues and returns (units and
// handlers of the chosen site, 规格).
enum class Panel { Purchase, Stock };

// A column of a grouped work table: its name and the expression that fills it.
struct GroupColumn {
    QString name;
    QString expr; // empty: the group column itself
};

// One display mode of a report: its template and, for a statistics report,
// the grouping.
struct ReportMode {
    QString caption; // option caption in the display frame; empty when the window has one mode
    QString tpl;
    QStringList keys; // empty: the lines themselves are printed
    QList<GroupColumn> columns;
    QString orderBy;
};

// Everything that sets one movement report window apart from the others.
struct MovementReportKind {
    QString window;
    QString caption;
    QString table;
    bool inForce = true; // only rows with 状态 1
    Panel panel = Panel::Purchase;
    // Columns copied into the print work table first (the detail, or the
    // lines a statistics report groups into the second table); empty: the
    // statistics are grouped straight from the movement table into the print
    // work table.
    QStringList lines;
    QString linesOrder;
    QList<ReportMode> modes;
    QList<PanelBox> boxes; // top to bottom
    QString formula = QStringLiteral("Tjrq");
    QString noRows; // message when nothing matched; empty: an empty report is printed
    int projectMode = 0;
    int supplierMode = 0;
    int siteBatchMode = 0;    // 0: the site is a plain drop-down list
    QString handlerMessage;   // handler box entered without site and unit
    bool summary = false;     // category boxes may be used without the first level

    bool grouped(int mode) const { return !modes.value(mode).keys.isEmpty(); }
    bool twoStep() const { return !lines.isEmpty() && modes.size() > 0 && !modes.first().keys.isEmpty(); }
    MovementFilter::Columns filterColumns() const;
};

// Every movement report window, by its name.
const QList<MovementReportKind>& movementReportKinds();
const MovementReportKind& movementReportKind(const QString& window);

// The table the report of this mode reads: the print work table, or it
// followed by "01" for the second step of a statistics report.
QString movementReportTable(const Session& session, const MovementReportKind& kind, int mode);

// Builds the work table(s) of one run. Rows copied into the first table (the
// lines, or the groups where there is only one step); -1 when a statement
// failed. Quantities are rounded before the zero test so float residue never
// counts: a two-step group whose 总量 sums to 0 has no row, a one-step group
// keeps its row with 单价 empty.
int buildMovementReport(Db& db, const Session& session, const MovementReportKind& kind, const SqlClause& where,
                        int mode);

} // namespace yq::reports
