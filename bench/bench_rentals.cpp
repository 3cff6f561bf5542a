// Speed of rental notes over years of them: 10^6 rental lines in notes of 20
// lines over 100 sites and 50 lessors; the audit lists, the save of a
// 500-line note with its stock postings, the plan use, and the three rent
// computations with their work tables.
#include "bench_fill.h"
#include "documents/audit_engine.h"
#include "materials/rentals/rent.h"
#include "materials/rentals/rental_plan.h"
#include "materials/rentals/rental_store.h"
#include "session/session.h"
#include "support/test_db.h"

#include <benchmark/benchmark.h>

using namespace yq;
using namespace yq::rentals;

namespace {

constexpr int kLines = 1000000;
constexpr int kLinesPerNote = 20;
constexpr int kSites = 100;
constexpr int kLessors = 50;
constexpr int kWarehouses = 20;
constexpr int kNames = 3000;
constexpr int kStockRows = 60000;

QString siteOf(int note)
{
    return QStringLiteral("工地%1").arg(note % kSites);
}

QString lessorOf(int note)
{
    return QStringLiteral("租赁商%1").arg(note / kSites % kLessors);
}

Session keeper()
{
    Session s;
    s.curUserId = QStringLiteral("010002");
    s.curUserName = QStringLiteral("张三");
    QStringList sites;
    for (int i = 0; i < 10; ++i)
        sites << siteOf(i);
    s.sites = SiteScope(sites);
    QList<int> warehouses;
    for (int w = 1; w <= kWarehouses; ++w)
        warehouses << w;
    s.warehouses = WarehouseScope(warehouses);
    return s;
}

test::TestDb& rentalDb()
{
    static test::TestDb t;
    static bool filled = false;
    if (filled)
        return t;
    filled = true;
    Db& db = t.db();
    bench::fillStock(db, {kStockRows, kWarehouses, kNames, false});
    Transaction tx(db);
    QSqlQuery q(db.connection());
    q.prepare("insert into 租赁明细表 (编号, 日期, 工地名称, 姓名, 业务类型, 品名, 规格, 单位, 数量, 总量, 日租金, 制单人,"
              " 库房名称, 计划编号, 合同编号, 状态, 级别, 审核状态, 审核状态2, 审核状态3) values"
              " (?, ?, ?, ?, ?, ?, '6', '根', 10, 60, 0.01, '张三', ?, ?, '', ?, ?, ?, ?, ?)");
    for (int i = 0; i < kLines; ++i) {
        const int note = i / kLinesPerNote;
        const int waiting = note % 50 == 0 ? note / 50 % 3 + 1 : 0;
        q.addBindValue(QStringLiteral("ZL%1").arg(note, 9, 10, QChar('0')));
        q.addBindValue(QDate(2018, 1, 1).addDays(note % 1800).toString(QStringLiteral("yyyy-MM-dd")));
        q.addBindValue(siteOf(note));
        q.addBindValue(lessorOf(note));
        q.addBindValue(note % 3 == 0 ? QStringLiteral("还") : QStringLiteral("租"));
        q.addBindValue(bench::materialName(i % 40));
        q.addBindValue(bench::warehouseName(i % kWarehouses + 1));
        q.addBindValue(QStringLiteral("JH%1").arg(note % 20000));
        q.addBindValue(waiting ? 0 : 1);
        q.addBindValue(waiting ? 3 : 0);
        for (int level = 1; level <= 3; ++level)
            q.addBindValue(!waiting ? QVariant() : level < waiting ? QStringLiteral("通过") : QStringLiteral("未审核"));
        q.exec();
    }
    tx.commit();
    db.exec("analyze");
    return t;
}

RentalNote bigNote()
{
    RentalNote n;
    n.header = {{}, siteOf(3), lessorOf(3), QStringLiteral("租"), "2030-01-01", "", "张三", "李四", "", ""};
    rentalDb().db().forEach("select 类别2, 品名, 规格 from 材料规格表 where 库房编号 = 1 and 类别 = '租赁材料' order by 编号", {},
                            [&](const QSqlQuery& q) {
                                if (n.lines.size() < 500)
                                    n.lines << RentalLine{q.value(0).toString(), q.value(1).toString(),
                                                          q.value(2).toString(), QStringLiteral("根"), 1, 6, 0.01,
                                                          bench::warehouseName(1)};
                            });
    return n;
}

void BM_RentalAuditLists(benchmark::State& state)
{
    AuditEngine e(rentalDb().db(), keeper());
    const AuditKind& kind = *rentalKind().audit;
    qsizetype n = 0;
    for (auto _ : state) {
        n = e.pending(kind, 2).size();
        n += e.decided(kind, 2).size();
    }
    state.counters["rows"] = double(n);
}
BENCHMARK(BM_RentalAuditLists)->Unit(benchmark::kMillisecond);

void BM_SaveRentalNote500(benchmark::State& state)
{
    Db& db = rentalDb().db();
    AuditEngine e(db, keeper());
    const RentalNote n = bigNote();
    QList<StockLine> prepared; // every stock row exists: nothing to ask
    int day = 0;
    for (auto _ : state) {
        const RentalChange c = SaveRentalNote(e, n, true, {}, QDate(2030, 1, 1).addDays(day++), prepared);
        if (!c.outcome.ok()) {
            state.SkipWithError("save failed");
            break;
        }
        state.PauseTiming();
        DeleteRentalNote(e, c.outcome.key, {});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveRentalNote500)->Unit(benchmark::kMillisecond);

void BM_RentalTakenByPlan(benchmark::State& state)
{
    Db& db = rentalDb().db();
    int plan = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(rentalTakenByPlan(db, QStringLiteral("JH%1").arg(plan++ % 20000)));
}
BENCHMARK(BM_RentalTakenByPlan)->Unit(benchmark::kMillisecond);

void BM_RentDetailOneSiteAndLessor(benchmark::State& state)
{
    Db& db = rentalDb().db();
    const Session s = keeper();
    for (auto _ : state) {
        const RentOutcome out = CalcRentToEnd(db, s, {siteOf(3), {}, lessorOf(3)}, QDate(2023, 1, 1), std::nullopt);
        if (out.status != RentOutcome::Status::Done)
            state.SkipWithError("no rows");
        state.counters["rows"] = double(out.rows.size());
    }
}
BENCHMARK(BM_RentDetailOneSiteAndLessor)->Unit(benchmark::kMillisecond);

void BM_RentStatisticsWholeScope(benchmark::State& state)
{
    Db& db = rentalDb().db();
    const Session s = keeper();
    for (auto _ : state)
        if (CalcRentStat(db, s, {}, QDate(2023, 1, 1), std::nullopt).status != RentOutcome::Status::Done)
            state.SkipWithError("no rows");
}
BENCHMARK(BM_RentStatisticsWholeScope)->Unit(benchmark::kMillisecond);

void BM_RentBalanceWholeScope(benchmark::State& state)
{
    Db& db = rentalDb().db();
    const Session s = keeper();
    for (auto _ : state)
        if (CalcBalanceList(db, s, {}, std::nullopt, QDate(2023, 1, 1)).status != BalanceOutcome::Status::Done)
            state.SkipWithError("failed");
}
BENCHMARK(BM_RentBalanceWholeScope)->Unit(benchmark::kMillisecond);

} // namespace
