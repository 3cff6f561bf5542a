#pragma once

#include "db/db.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

namespace yq {
struct Session;
}

namespace yq::rentals {

// Which movements of 租赁明细表 a rent run reads. A site counts only within
// the user's site scope (a typed site outside it selects nothing); with no
// site, a project stands for its sites; with neither, the whole scope. The
// audit state and the settlement flag play no part.
struct RentSelection {
    QString site;
    QString project;
    QString lessor; // 姓名; empty: every lessor
};

// The part of a discount period that lies before the settlement end, with
// its length in days.
struct DiscountWindow {
    QDate start;
    QDate end;
    int days = 0;
};

// No window without both dates, or when the discount starts on or after the
// earlier of its end and the settlement end.
std::optional<DiscountWindow> discountWindow(const QDate& discountStart, const QDate& discountEnd,
                                             const QDate& settlementEnd);

// Days charged for a movement dated `date` up to the settlement end, less the
// discount days that fall after it inside the window.
int rentDays(const QDate& date, const QDate& settlementEnd, const std::optional<DiscountWindow>& window);

// Hired, returned and still-out quantities (sums of 总量) of one kind.
struct KindTotals {
    double hired = 0;
    double returned = 0;
    double out = 0;
};
enum RentKind { SteelTube, RightAngleCoupler, SleeveCoupler, SwivelCoupler, RentKindCount };
// "钢管", "十字扣件", "对接扣件", "转向扣件".
QString rentKindName(RentKind kind);

// The rows a run computed, as the reports show them.
struct RentRow {
    QString date;
    QString type; // 业务类型
    QString name; // 品名
    QString spec; // 规格 (empty in the grouped statistics rows)
    QVariant qty; // 总量 (zl in the grouped rows)
    QVariant dailyRent;
    QVariant days;   // null when neither "租" nor "还" and none was stored
    QVariant amount; // 天数 × 日租金 × 总量; null when a factor is null
};

struct RentOutcome {
    enum class Status {
        Done,
        NoEnd,         // "日期不能为空！"
        NoProjectSite, // "该工程项目没有工地！"
        NoRows,        // "对不起，没有您要查找的记录！"
        Failed,        // a database error: no message
    };
    Status status = Status::Failed;
    QList<RentRow> rows;
    double amountDue = 0; // jsje: Σ总额 of "租" less Σ总额 of "还"
    std::array<KindTotals, RentKindCount> totals{};
};

// How the rows come out: one per movement (the detail report; in period mode
// with the opening balance as rows dated on the start), or summed by 日期,
// 业务类型, 品名, 日租金 and the stored 天数 and 总额 (the statistics report).
enum class RentRows { PerMovement, Grouped };

// The one rent computation: movements up to `end` (after `start` when given,
// everything up to and including the start day then counting as moved on the
// start day), with their days and amounts, the amount due and the twelve
// tube and coupler totals.
RentOutcome computeRent(Db& db, const Session& session, const RentSelection& selection, const QDate& end,
                        const std::optional<QDate>& start, const std::optional<DiscountWindow>& window,
                        RentRows layout = RentRows::PerMovement);

// The report runs: the computation written into the user's print work table
// in one transaction. Detail: 日期,业务类型,品名,规格,总量,日租金,天数,总额,ID.
RentOutcome CalcRentToEnd(Db& db, const Session& session, const RentSelection& selection, const QDate& end,
                          const std::optional<DiscountWindow>& window);
RentOutcome CalcRentInPeriod(Db& db, const Session& session, const RentSelection& selection, const QDate& start,
                             const QDate& end, const std::optional<DiscountWindow>& window);
// Statistics: 日期,业务类型,品名,zl,日租金,天数,总额.
RentOutcome CalcRentStat(Db& db, const Session& session, const RentSelection& selection, const QDate& end,
                         const std::optional<DiscountWindow>& window);

// One balance row per site, lessor, 品名 and 规格.
struct BalanceRow {
    QString site, lessor, name, spec;
    double returned = 0;  // 归还数量
    double hired = 0;     // 租赁数量: 0 for a group with returns only
    double remaining = 0; // 剩余数量: 租赁数量 − 归还数量, to three decimals
};
struct BalanceOutcome {
    enum class Status { Done, NoProjectSite, Failed };
    Status status = Status::Failed;
    QList<BalanceRow> rows;
};
// The balance list from `start` (none: from the beginning) to `end`, written
// into the user's work table as 工地名称,姓名,品名,规格,归还数量,租赁数量,剩余数量.
BalanceOutcome CalcBalanceList(Db& db, const Session& session, const RentSelection& selection,
                               const std::optional<QDate>& start, const QDate& end);

} // namespace yq::rentals
