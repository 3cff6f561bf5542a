// Speed of the stock picker 材料批量选取 on 10^6 stock rows in 200
// warehouses (5,000 each): the category tree of a chosen warehouse, the list
// of a tree node (stock above 0) and a keyword search over the warehouse.
#include "bench_fill.h"
#include "pickers/material/cl_select.h"
#include "session/session.h"
#include "support/test_db.h"

#include <benchmark/benchmark.h>

using namespace yq;
using namespace yq::matpick;

namespace {

constexpr int kWarehouses = 200;
constexpr int kMode = 36;  // the issue note's picker: stock above 0
const QString kWarehouse = bench::warehouseName(7);

test::TestDb& stockDb()
{
    static test::TestDb t;
    static bool filled = false;
    if (!filled) {
        filled = true;
        bench::fillStock(t.db(), {1000000, kWarehouses, 3000, false});
    }
    return t;
}

Session pickerSession()
{
    Session s;
    s.curUserId = QStringLiteral("010001");
    s.curUserName = QStringLiteral("kolva");
    QList<int> all;
    for (int w = 1; w <= kWarehouses; ++w)
        all << w;
    s.warehouses = WarehouseScope(all);
    return s;
}

StockPickRequest request()
{
    StockPickRequest r;
    r.mode = kMode;
    r.categoryClass = CategoryClass::Any;
    return r;
}

int nodeIndex(const QList<TreeNode>& tree, const QString& key)
{
    for (int i = 0; i < tree.size(); ++i)
        if (tree[i].key == key)
            return i;
    return -1;
}

// Choosing the warehouse in the box reads its category pairs from the view
// 材料类别 and builds the tree.
void BM_CategoryTree(benchmark::State& state)
{
    Db& db = stockDb().db();
    const Session session = pickerSession();
    ClSelect picker(db, session, request());
    picker.load();
    for (auto _ : state)
        picker.chooseWarehouse(kWarehouse);
    state.counters["nodes"] = double(picker.tree().size());
}
BENCHMARK(BM_CategoryTree)->Unit(benchmark::kMillisecond);

// A click on a category node (1,667 rows of the warehouse, 1,250 of them in
// stock) or on a second-level node (56 rows, 28 in stock).
void BM_NodeList(benchmark::State& state)
{
    Db& db = stockDb().db();
    const Session session = pickerSession();
    ClSelect picker(db, session, request());
    picker.load();
    picker.chooseWarehouse(kWarehouse);
    const QString key = state.range(0) ? QStringLiteral("bh,大材,大材类4") : QStringLiteral("bh,大材");
    const int node = nodeIndex(picker.tree(), key);
    if (node < 0) {
        state.SkipWithError("no such node");
        return;
    }
    for (auto _ : state)
        if (!picker.nodeClick(node))
            state.SkipWithError("list failed");
    state.counters["rows"] = picker.rows().count();
}
BENCHMARK(BM_NodeList)->Arg(0)->Arg(1)->ArgName("second_level")->Unit(benchmark::kMillisecond);

// The keyword box before any node click: the warehouse's 5,000 rows whose
// 品名, 编号 or 类别2 contain the text.
void BM_KeywordSearch(benchmark::State& state)
{
    Db& db = stockDb().db();
    const Session session = pickerSession();
    ClSelect picker(db, session, request());
    picker.load();
    picker.chooseWarehouse(kWarehouse);
    for (auto _ : state)
        if (picker.search(QStringLiteral("材料12")) != ClSelect::Search::Listed)
            state.SkipWithError("search failed");
    state.counters["rows"] = picker.rows().count();
}
BENCHMARK(BM_KeywordSearch)->Unit(benchmark::kMillisecond);

} // namespace
