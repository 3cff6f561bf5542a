#pragma once

#include "session/scopes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace yq {

class Db;
struct Session;

// The filters of a material movement report (direct deliveries, receipts,
// issues, returns) as the report window collected them, turned into one
// bound condition. Every movement table names its site, date, maker and
// flags alike; a table without one of the flags leaves its column empty.
struct MovementFilter {
    enum class Payment { All, Paid, Unpaid, OnSpot };

    // Columns the fixed filters test. Names come from the program's code.
    struct Columns {
        QString site = QStringLiteral("工地名称");
        QString date = QStringLiteral("日期");
        QString maker = QStringLiteral("制单人");
        QString status = QStringLiteral("状态");       // empty: every row is in force
        QString payFlag = QStringLiteral("付款标志");  // "已付" / "未付"; empty: no payment filter
        QString payOnSpot = QStringLiteral("现付标志"); // 1: paid on the spot
        QString returnFlag = QStringLiteral("退货标志"); // empty: no return filter
    };

    QString project; // project name; used only when no site is chosen
    QString site;
    // Text boxes, each compared for equality with its column; a box of
    // blanks adds nothing.
    QList<std::pair<QString, QString>> boxes; // column, typed text
    Payment payment = Payment::All;
    bool returnsOnly = false;
    QString startDate; // as typed; empty = no lower bound
    QString endDate;   // as typed; empty = no upper bound
};

struct MovementWhere {
    enum class Outcome { Ok, NoProjectSites, BadStartDate, BadEndDate, Failed };
    Outcome outcome = Outcome::Failed;
    // The condition without "where", values bound.
    SqlClause where;
    // This run's bounds as stored ("yyyy-mm-dd"), empty where a box was empty:
    // the report heading shows them.
    QString startDate;
    QString endDate;

    bool ok() const { return outcome == Outcome::Ok; }
};

inline const QString kNoProjectSites = QStringLiteral("该工程项目没有工地！");
inline const QString kReportDateMessage = QStringLiteral("日期格式输入不正确，正确格式\n应为( ####-##-##)。");
inline const QString kNoReportRows = QStringLiteral("对不起，没有您要查询的结果！");

// The condition of one report run: the site (or the project's sites in the
// user's scope), always within the user's site scope; the boxes; payment;
// returns; the dates; the maker when the user sees only his own documents;
// rows in force.
MovementWhere buildMovementWhere(Db& db, const Session& session, const MovementFilter& filter,
                                 const MovementFilter::Columns& columns = {});

// Recreates the user's print work table with the named columns of the
// movement table and fills it with one INSERT … SELECT under the condition.
// Rows copied, or -1 when a statement failed. Table, columns and order come
// from the program's code.
int fillMovementWorkTable(Db& db, const Session& session, const QString& table, const QStringList& columns,
                          const SqlClause& where, const QString& orderBy = {});

// The heading formula of the movement reports: "统计日期：a至b".
QString movementPeriodText(const MovementWhere& where);

} // namespace yq
