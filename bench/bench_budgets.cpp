// Speed of what the budget reads from years of documents: 10^6 receipt
// lines, 200,000 direct-delivery lines, 500,000 plan lines and 100,000
// budget lines over 100 sites; a material's budget control sums (ClZh_tj),
// the last receipt price and the whole price lookup of a chosen material.
#include "bench_fill.h"
#include "planning/budgets/budget_control.h"
#include "planning/budgets/budget_prices.h"
#include "session/session.h"
#include "support/test_db.h"

#include <benchmark/benchmark.h>

using namespace yq;
using namespace yq::budgets;

namespace {

constexpr int kSites = 100;
constexpr int kNames = 3000;
constexpr int kStockRows = 50000;

QString siteOf(int i)
{
    return QStringLiteral("工地%1").arg(i % kSites);
}
QString specOf(int i)
{
    return QStringLiteral("规格%1").arg(i % 7);
}
// Line i's material: name k with one of seven 规格.
void bindMaterial(QSqlQuery& q, int i)
{
    const int k = (i * 13) % kNames;
    q.addBindValue(bench::nameCategory(k));
    q.addBindValue(bench::materialName(k));
    q.addBindValue(specOf(i));
}
QString dayOf(int i)
{
    return QDate(2018, 1, 1).addDays(i % 1800).toString(QStringLiteral("yyyy-MM-dd"));
}

// Receipts and deliveries carry the plan and contract they were taken
// against, as in real data (thousands of numbers, so no index on those
// columns helps a lookup by material).
void fillLines(Db& db, const QString& sql, int count, int qtyColumns, bool taken = false)
{
    QSqlQuery q(db.connection());
    q.prepare(sql);
    for (int i = 0; i < count; ++i) {
        q.addBindValue(QStringLiteral("D%1").arg(i / 50, 7, 10, QChar('0')));
        q.addBindValue(siteOf(i / 50));
        q.addBindValue(dayOf(i));
        bindMaterial(q, i);
        for (int c = 0; c < qtyColumns; ++c)
            q.addBindValue(10 + i % 5);
        if (taken) {
            q.addBindValue(QStringLiteral("JH%1").arg(i % 20000, 6, 10, QChar('0')));
            q.addBindValue(QStringLiteral("GXHT%1").arg(i % 20000, 6, 10, QChar('0')));
        }
        q.exec();
    }
}

test::TestDb& budgetDb()
{
    static test::TestDb t;
    static bool filled = false;
    if (filled)
        return t;
    filled = true;
    Db& db = t.db();
    bench::fillStock(db, {kStockRows, 20, kNames, false});
    Transaction tx(db);
    fillLines(db, "insert into 材料入库表 (编号, 工地名称, 日期, 类别, 品名, 规格, 总量, 单价, 计划编号, 合同编号)"
                  " values (?,?,?,?,?,?,?,?,?,?)",
              1000000, 2, true);
    fillLines(db, "insert into 大材直进直出表 (编号, 工地名称, 日期, 类别, 品名, 规格, 总量, 计划编号, 合同编号)"
                  " values (?,?,?,?,?,?,?,?,?)",
              200000, 1, true);
    fillLines(db, "insert into 采购计划表 (编号, 工地名称, 日期, 物资类别, 品名, 规格, 数量) values (?,?,?,?,?,?,?)",
              500000, 1);
    fillLines(db, "insert into 材料预算表 (编号, 工地名称, 日期, 类别, 品名, 规格, 预算数量, 控制标志)"
                  " values (?,?,?,?,?,?,?,'是')",
              100000, 1);
    QSqlQuery q(db.connection());
    q.prepare("insert into 采购计划审核表 (计划编号, 状态, 级别) values (?, ?, 1)");
    for (int b = 0; b < 100000 / 50; ++b) {
        q.addBindValue(QStringLiteral("D%1").arg(b, 7, 10, QChar('0')));
        q.addBindValue(b % 3 == 0 ? 0 : 1);
        q.exec();
    }
    tx.commit();
    db.exec("analyze");
    return t;
}

// A material that every table holds at the site.
constexpr int kLine = 123456;

void BM_BudgetControl(benchmark::State& state)
{
    Db& db = budgetDb().db();
    const int k = (kLine * 13) % kNames;
    PlanQty qty;
    for (auto _ : state)
        qty = ReadBudgetControl(db, siteOf(kLine / 50), bench::nameCategory(k), bench::materialName(k), specOf(kLine));
    state.counters["received"] = qty.received;
}
BENCHMARK(BM_BudgetControl)->Unit(benchmark::kMillisecond);

void BM_LastReceiptPrice(benchmark::State& state)
{
    Db& db = budgetDb().db();
    std::optional<double> price;
    for (auto _ : state)
        price = LastReceiptPrice(db, bench::materialName(77), specOf(3), "2020-06-30");
    state.counters["found"] = price ? 1 : 0;
}
BENCHMARK(BM_LastReceiptPrice)->Unit(benchmark::kMillisecond);

// A material without an average price in stock: the price comes from the
// receipts.
void BM_LookupMaterialPrice(benchmark::State& state)
{
    Db& db = budgetDb().db();
    Session s;
    s.warehouses = WarehouseScope({1, 2, 3});
    MaterialPriceFill fill;
    for (auto _ : state)
        fill = LookupMaterialPrice(db, s, bench::materialName(77), specOf(3), "2020-06-30");
    state.counters["found"] = fill.price ? 1 : 0;
}
BENCHMARK(BM_LookupMaterialPrice)->Unit(benchmark::kMillisecond);

} // namespace
