#include "materials/rentals/rent.h"

#include "db/statement.h"
#include "db/transaction.h"
#include "lookups/lookups.h"
#include "print/work_table.h"
#include "session/session.h"

#include <cmath>

namespace yq::rentals {

namespace {

const QString kHire = QStringLiteral("租");
const QString kReturn = QStringLiteral("还");
const QString kIsoDate = QStringLiteral("yyyy-MM-dd");

struct Where {
    QString sql;
    Args args;
};

// The site, project and lessor conditions; nullopt with the status to end on.
std::optional<Where> selectionWhere(Db& db, const Session& session, const RentSelection& s, RentOutcome::Status& stop)
{
    const SqlClause scope = session.sites.in(QStringLiteral("工地名称"));
    Where w{QStringLiteral(" where") + scope.sql, scope.args};
    const QString site = s.site.trimmed();
    if (!site.isEmpty()) {
        w.sql += QStringLiteral(" and 工地名称 = ?");
        w.args << site;
    } else if (!s.project.trimmed().isEmpty()) {
        const ProjectSites sites = SiteListOfProject(db, session, s.project);
        if (!sites.ok || sites.sites.isEmpty()) {
            stop = sites.ok ? RentOutcome::Status::NoProjectSite : RentOutcome::Status::Failed;
            return std::nullopt;
        }
        const SqlClause in = sites.in(QStringLiteral("工地名称"));
        w.sql += QStringLiteral(" and") + in.sql;
        w.args << in.args;
    }
    if (!s.lessor.trimmed().isEmpty()) {
        w.sql += QStringLiteral(" and 姓名 = ?");
        w.args << s.lessor.trimmed();
    }
    return w;
}

QVariant product(const QVariant& a, const QVariant& b, const QVariant& c)
{
    if (isNothing(a) || isNothing(b) || isNothing(c))
        return {};
    return a.toDouble() * b.toDouble() * c.toDouble();
}

// Days and amount of every row, the amount due and the totals.
bool charge(RentOutcome& out, const QDate& end, const std::optional<DiscountWindow>& window)
{
    double hires = 0;
    double returns = 0;
    for (RentRow& r : out.rows) {
        const QString type = r.type.trimmed();
        if (type == kHire || type == kReturn) {
            const QDate date = QDate::fromString(r.date.left(10), kIsoDate);
            if (!date.isValid())
                return false;
            r.days = rentDays(date, end, window);
        }
        r.amount = product(r.days, r.dailyRent, r.qty);
        if (type == kHire)
            hires += r.amount.toDouble();
        else if (type == kReturn)
            returns += r.amount.toDouble();
        for (int k = 0; k < RentKindCount; ++k) {
            if (r.name.trimmed() != rentKindName(RentKind(k)))
                continue;
            if (type == kHire)
                out.totals[k].hired += r.qty.toDouble();
            else if (type == kReturn)
                out.totals[k].returned += r.qty.toDouble();
        }
    }
    out.amountDue = hires - returns;
    for (KindTotals& t : out.totals)
        t.out = t.hired - t.returned;
    out.totals[SwivelCoupler].out = std::nearbyint(out.totals[SwivelCoupler].out);
    return true;
}

QString isoText(const QDate& d)
{
    return d.toString(kIsoDate);
}

} // namespace

std::optional<DiscountWindow> discountWindow(const QDate& discountStart, const QDate& discountEnd,
                                             const QDate& settlementEnd)
{
    if (!discountStart.isValid() || !discountEnd.isValid() || !settlementEnd.isValid())
        return std::nullopt;
    const QDate end = std::min(discountEnd, settlementEnd);
    if (discountStart >= end)
        return std::nullopt;
    return DiscountWindow{discountStart, end, int(discountStart.daysTo(end))};
}

int rentDays(const QDate& date, const QDate& settlementEnd, const std::optional<DiscountWindow>& window)
{
    const int base = int(date.daysTo(settlementEnd));
    if (!window)
        return base;
    const int discount = std::min<qint64>(window->days, date.daysTo(window->end));
    return discount > 0 ? base - discount : base;
}

QString rentKindName(RentKind kind)
{
    switch (kind) {
    case SteelTube: return QStringLiteral("钢管");
    case RightAngleCoupler: return QStringLiteral("十字扣件");
    case SleeveCoupler: return QStringLiteral("对接扣件");
    case SwivelCoupler: return QStringLiteral("转向扣件");
    case RentKindCount: break;
    }
    return {};
}

RentOutcome computeRent(Db& db, const Session& session, const RentSelection& selection, const QDate& end,
                        const std::optional<QDate>& start, const std::optional<DiscountWindow>& window,
                        RentRows layout)
{
    RentOutcome out;
    if (!end.isValid()) {
        out.status = RentOutcome::Status::NoEnd;
        return out;
    }
    db.keepAlive();
    RentOutcome::Status stop = RentOutcome::Status::Failed;
    const auto where = selectionWhere(db, session, selection, stop);
    if (!where) {
        out.status = stop;
        return out;
    }
    const bool grouped = layout == RentRows::Grouped;
    QString sql = grouped ? QStringLiteral("select 日期, 业务类型, 品名, '', sum(总量), 日租金, 天数, 总额 from 租赁明细表")
                          : QStringLiteral("select 日期, 业务类型, 品名, 规格, 总量, 日租金, 天数, 总额 from 租赁明细表");
    sql += where->sql + QStringLiteral(" and 日期 <= ?");
    Args args = where->args;
    args << isoText(end);
    if (start) {
        sql += QStringLiteral(" and 日期 > ?");
        args << isoText(*start);
    }
    sql += grouped ? QStringLiteral(" group by 日期, 业务类型, 品名, 日租金, 天数, 总额 order by 日期, 业务类型, 品名")
                   : QStringLiteral(" order by 日期, ID");
    const auto read = [&out](const QSqlQuery& q) {
        out.rows << RentRow{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                            q.value(4), q.value(5), q.value(6), q.value(7)};
    };
    if (!db.forEach(sql, args, read))
        return out;
    if (start && !grouped) {
        // What moved up to and including the start day counts as moved on it.
        Args openArgs = where->args;
        openArgs << isoText(*start);
        const QString startText = isoText(*start);
        const bool ok = db.forEach(
            QStringLiteral("select 业务类型, 品名, 规格, 日租金, sum(总量) from 租赁明细表") + where->sql +
                QStringLiteral(" and 日期 <= ? group by 业务类型, 品名, 规格, 日租金 order by 品名, 规格, 业务类型"),
            openArgs, [&](const QSqlQuery& q) {
                out.rows << RentRow{startText, q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                    q.value(4), q.value(3), QVariant(), QVariant()};
            });
        if (!ok)
            return out;
    }
    if (out.rows.isEmpty()) {
        out.status = RentOutcome::Status::NoRows;
        return out;
    }
    out.status = charge(out, end, window) ? RentOutcome::Status::Done : RentOutcome::Status::Failed;
    return out;
}

namespace {

// Recreates the user's work table and writes the rows with one prepared
// statement, all in one transaction.
bool writeWorkTable(Db& db, const Session& session, const QStringList& sourceColumns,
                    const QList<WorkColumn>& extra, const QString& insert, int rowCount,
                    const std::function<Args(int)>& cells)
{
    Transaction tx(db);
    if (!tx.ok() || !MakeTempTableOf(db, session, QStringLiteral("租赁明细表"), sourceColumns, extra))
        return false;
    Statement st(db, QStringLiteral("insert into %1 %2").arg(session.printTable(), insert));
    for (int i = 0; i < rowCount; ++i)
        if (st.exec(cells(i)) != 1)
            return false;
    return tx.commit();
}

RentOutcome writeDetail(Db& db, const Session& session, RentOutcome out)
{
    if (out.status != RentOutcome::Status::Done && out.status != RentOutcome::Status::NoRows)
        return out;
    const QStringList cols{QStringLiteral("日期"), QStringLiteral("业务类型"), QStringLiteral("品名"), QStringLiteral("规格"),
                           QStringLiteral("总量"), QStringLiteral("日租金"), QStringLiteral("天数"), QStringLiteral("总额")};
    const bool ok = writeWorkTable(
        db, session, cols, {{QStringLiteral("ID"), WorkColumn::Type::Integer}},
        QStringLiteral("(日期, 业务类型, 品名, 规格, 总量, 日租金, 天数, 总额, ID) values (?,?,?,?,?,?,?,?,?)"),
        int(out.rows.size()), [&](int i) {
            const RentRow& r = out.rows[i];
            return Args{r.date, r.type, r.name, r.spec, r.qty, r.dailyRent, r.days, r.amount, i + 1};
        });
    if (!ok)
        out.status = RentOutcome::Status::Failed;
    return out;
}

} // namespace

RentOutcome CalcRentToEnd(Db& db, const Session& session, const RentSelection& selection, const QDate& end,
                          const std::optional<DiscountWindow>& window)
{
    return writeDetail(db, session, computeRent(db, session, selection, end, std::nullopt, window));
}

RentOutcome CalcRentInPeriod(Db& db, const Session& session, const RentSelection& selection, const QDate& start,
                             const QDate& end, const std::optional<DiscountWindow>& window)
{
    return writeDetail(db, session, computeRent(db, session, selection, end, start, window));
}

RentOutcome CalcRentStat(Db& db, const Session& session, const RentSelection& selection, const QDate& end,
                         const std::optional<DiscountWindow>& window)
{
    RentOutcome out = computeRent(db, session, selection, end, std::nullopt, window, RentRows::Grouped);
    if (out.status != RentOutcome::Status::Done && out.status != RentOutcome::Status::NoRows)
        return out;
    const bool ok = writeWorkTable(
        db, session, {QStringLiteral("日期"), QStringLiteral("业务类型"), QStringLiteral("品名")},
        {{QStringLiteral("zl"), WorkColumn::Type::Number},
         {QStringLiteral("日租金"), WorkColumn::Type::Number},
         {QStringLiteral("天数"), WorkColumn::Type::Number},
         {QStringLiteral("总额"), WorkColumn::Type::Number}},
        QStringLiteral("(日期, 业务类型, 品名, zl, 日租金, 天数, 总额) values (?,?,?,?,?,?,?)"), int(out.rows.size()),
        [&](int i) {
            const RentRow& r = out.rows[i];
            return Args{r.date, r.type, r.name, r.qty, r.dailyRent, r.days, r.amount};
        });
    if (!ok)
        out.status = RentOutcome::Status::Failed;
    return out;
}

BalanceOutcome CalcBalanceList(Db& db, const Session& session, const RentSelection& selection,
                               const std::optional<QDate>& start, const QDate& end)
{
    BalanceOutcome out;
    db.keepAlive();
    RentOutcome::Status stop = RentOutcome::Status::Failed;
    const auto where = selectionWhere(db, session, selection, stop);
    if (!where) {
        out.status = stop == RentOutcome::Status::NoProjectSite ? BalanceOutcome::Status::NoProjectSite
                                                                : BalanceOutcome::Status::Failed;
        return out;
    }
    QString sql = QStringLiteral(
                      "select 工地名称, 姓名, 品名, 规格, sum(case when 业务类型 = '还' then 总量 else 0 end), "
                      "sum(case when 业务类型 = '租' then 总量 else 0 end), "
                      "sum(case when 业务类型 = '还' then 1 else 0 end) from 租赁明细表") +
                  where->sql + QStringLiteral(" and 业务类型 in ('租', '还') and 日期 <= ?");
    Args args = where->args;
    args << isoText(end);
    if (start) {
        sql += QStringLiteral(" and 日期 >= ?");
        args << isoText(*start);
    }
    sql += QStringLiteral(" group by 工地名称, 姓名, 品名, 规格 order by 工地名称, 姓名, 品名, 规格");
    const bool read = db.forEach(sql, args, [&](const QSqlQuery& q) {
        BalanceRow r{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                     q.value(4).toDouble(), q.value(5).toDouble(), 0};
        r.remaining = r.hired - r.returned;
        if (q.value(6).toInt() > 0)
            r.remaining = std::round(r.remaining * 1000.0) / 1000.0;
        out.rows << r;
    });
    if (!read)
        return out;
    const bool ok = writeWorkTable(
        db, session, {QStringLiteral("工地名称"), QStringLiteral("姓名"), QStringLiteral("品名"), QStringLiteral("规格")},
        {{QStringLiteral("归还数量"), WorkColumn::Type::Number},
         {QStringLiteral("租赁数量"), WorkColumn::Type::Number},
         {QStringLiteral("剩余数量"), WorkColumn::Type::Number}},
        QStringLiteral("(工地名称, 姓名, 品名, 规格, 归还数量, 租赁数量, 剩余数量) values (?,?,?,?,?,?,?)"),
        int(out.rows.size()), [&](int i) {
            const BalanceRow& r = out.rows[i];
            return Args{r.site, r.lessor, r.name, r.spec, r.returned, r.hired, r.remaining};
        });
    out.status = ok ? BalanceOutcome::Status::Done : BalanceOutcome::Status::Failed;
    return out;
}

} // namespace yq::rentals
