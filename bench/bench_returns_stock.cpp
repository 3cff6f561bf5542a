// Speed of returns and of the stock lists: the save (with its stock
// postings) of a 500-line return note, the stock query and its keyword
// search over 10^5 stock rows, and the movement listing of one material
// over 10^6 rows in each movement table.
#include "bench_fill.h"
#include "documents/audit_engine.h"
#include "materials/returns/return_store.h"
#include "materials/stock_query/movement_detail.h"
#include "materials/stock_query/stock_query.h"
#include "session/session.h"
#include "support/test_db.h"

#include <benchmark/benchmark.h>

using namespace yq;

namespace {

constexpr int kStockRows = 100000;
constexpr int kWarehouses = 20;
constexpr int kNames = 3000;
constexpr int kMovementRows = 1000000;
constexpr int kMaterials = 10000; // one material every 10^4 rows of each table

Session keeper()
{
    Session s;
    s.curUserId = QStringLiteral("010002");
    s.curUserName = QStringLiteral("张三");
    s.sites = SiteScope({QStringLiteral("工地1"), QStringLiteral("工地2")});
    QList<int> warehouses;
    for (int w = 1; w <= kWarehouses; ++w)
        warehouses << w;
    s.warehouses = WarehouseScope(warehouses);
    return s;
}

test::TestDb& stockDb()
{
    static test::TestDb t;
    static bool filled = false;
    if (!filled) {
        filled = true;
        bench::fillStock(t.db(), {kStockRows, kWarehouses, kNames, true});
    }
    return t;
}

// Every movement table with 10^6 rows over 10^4 materials, 20 warehouses and
// 5 sites.
test::TestDb& movementDb()
{
    static test::TestDb t;
    static bool filled = false;
    if (filled)
        return t;
    filled = true;
    Db& db = t.db();
    const QStringList inserts = {
        "insert into 材料入库表 (编号, 品名, 规格, 库房名称, 工地名称, 总量, 数量) values (?, ?, ?, ?, ?, ?, ?)",
        "insert into 大材直进直出表 (编号, 品名, 规格, 库房名称, 工地名称, 总量, 数量) values (?, ?, ?, ?, ?, ?, ?)",
        "insert into 材料出库表 (编号, 品名, 规格, 库房名称, 工地名称, 总量, 数量) values (?, ?, ?, ?, ?, ?, ?)",
        "insert into 材料退库表 (编号, 品名, 规格, 库房名称, 工地名称, 总量, 数量) values (?, ?, ?, ?, ?, ?, ?)",
        "insert into 材料报损表 (编号, 品名, 规格, 库房名称, 工地名称, 数量, 单价) values (?, ?, ?, ?, ?, ?, ?)",
        "insert into 盘点表 (编号, 品名, 规格, 库房名称, 备注, 现数量, 原数量) values (?, ?, ?, ?, ?, ?, ?)",
        "insert into 材料调拨表 (编号, 品名, 规格, 调出库房名称, 调出工地名称, 数量, 单价) values (?, ?, ?, ?, ?, ?, ?)",
        "insert into 借用表 (编号, 品名, 规格, 库房名称, 工地名称, 数量, 已还数量) values (?, ?, ?, ?, ?, ?, ?)",
        "insert into 租赁明细表 (编号, 品名, 规格, 库房名称, 工地名称, 总量, 数量) values (?, ?, ?, ?, ?, ?, ?)"};
    Transaction tx(db);
    QSqlQuery q(db.connection());
    for (int t = 0; t < inserts.size(); ++t) {
        q.prepare(inserts[t]);
        for (int i = 0; i < kMovementRows; ++i) {
            const int m = i % kMaterials;
            q.addBindValue(QStringLiteral("N%1-%2").arg(t).arg(i));
            q.addBindValue(bench::materialName(m));
            q.addBindValue(QStringLiteral("规格%1").arg(m % 7));
            q.addBindValue(bench::warehouseName(i / kMaterials % kWarehouses + 1));
            q.addBindValue(QStringLiteral("工地%1").arg(i / kMaterials % 5));
            q.addBindValue(2);
            q.addBindValue(1);
            q.exec();
        }
    }
    tx.commit();
    db.exec("analyze");
    return t;
}

void BM_MovementDetailByWarehouse(benchmark::State& state)
{
    Db& db = movementDb().db();
    const Session s = keeper();
    const movement::MovementKey key{QStringLiteral("大材"), bench::materialName(42), QStringLiteral("规格0"),
                                    bench::warehouseName(3), std::nullopt};
    qsizetype n = 0;
    for (auto _ : state)
        n = movement::detailGridRows(key.name, movement::movementDetail(db, s, key)).size();
    state.counters["rows"] = double(n);
}
BENCHMARK(BM_MovementDetailByWarehouse)->Unit(benchmark::kMillisecond);

void BM_MovementDetailBySite(benchmark::State& state)
{
    Db& db = movementDb().db();
    const Session s = keeper();
    const movement::MovementKey key{QStringLiteral("大材"), bench::materialName(42), QStringLiteral("规格0"),
                                    std::nullopt, QStringLiteral("工地1")};
    qsizetype n = 0;
    for (auto _ : state)
        n = movement::detailGridRows(key.name, movement::movementDetail(db, s, key)).size();
    state.counters["rows"] = double(n);
}
BENCHMARK(BM_MovementDetailBySite)->Unit(benchmark::kMillisecond);

// state.range(0): 0 by category and name, 1 keyword, 2 everything.
void BM_StockQuery(benchmark::State& state)
{
    Db& db = stockDb().db();
    const Session s = keeper();
    stockquery::StockFilter f;
    if (state.range(0) == 0) {
        f.category = bench::nameCategory(7);
        f.name = bench::materialName(7);
    } else if (state.range(0) == 1) {
        f.keyword = QStringLiteral("料12");
    }
    qsizetype n = 0;
    for (auto _ : state)
        n = stockquery::queryStock(db, s, f).rows.size();
    state.counters["rows"] = double(n);
}
BENCHMARK(BM_StockQuery)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_SaveReturnNote500(benchmark::State& state)
{
    Db& db = stockDb().db();
    AuditEngine e(db, keeper());
    issues::IssueNote n;
    n.header = {{}, "2030-01-01", QStringLiteral("工地1"), "木工班", "主体", "李四", "", "张三"};
    db.forEach("select 类别, 类别2, 品名, 规格 from 材料规格表 where 库房编号 = 1 order by 编号 limit 500", {},
               [&](const QSqlQuery& q) {
                   issues::IssueLine l;
                   l.warehouse = bench::warehouseName(1);
                   l.category = q.value(0).toString();
                   l.category2 = q.value(1).toString();
                   l.name = q.value(2).toString();
                   l.spec = q.value(3).toString();
                   l.unit = QStringLiteral("吨");
                   l.qty = 1;
                   l.price = 10;
                   l.amount = 10;
                   n.lines << l;
               });
    int day = 0;
    for (auto _ : state) {
        const issues::IssueChange c = returns::saveReturnNote(e, n, true, {}, QDate(2030, 1, 1).addDays(day++));
        state.PauseTiming();
        if (!c.outcome.ok())
            state.SkipWithError("save failed");
        returns::deleteReturnNote(e, c.outcome.key, {});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveReturnNote500)->Unit(benchmark::kMillisecond);

} // namespace
