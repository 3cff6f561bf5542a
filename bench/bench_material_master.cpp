// Speed of the lists of 原材料参数设置 on 10^5 stock rows in 50 warehouses
// over a catalogue of 3,000 names: the 类别 box of the stock tab (distinct
// 类别 of the view 材料信息), and the category tree and the stock list of one
// warehouse.
#include "bench_fill.h"
#include "materials/master/master_windows.h"
#include "materials/master/stock_items.h"
#include "support/app_fixture.h"
#include "ui/window_registry.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>

#include <benchmark/benchmark.h>

#include <memory>

using namespace yq;

namespace {

const QString kWarehouse = bench::warehouseName(7);

test::AppFixture& fixture()
{
    static test::AppFixture f;
    static bool filled = false;
    if (!filled) {
        filled = true;
        bench::fillStock(f.db(), {100000, 50, 3000, true});
    }
    return f;
}

// The window as the user finds it; the 类别 box fills as he enters it.
void BM_CategoryBox(benchmark::State& state)
{
    test::AppFixture& f = fixture();
    registerMaterialMasterWindows(f.windows);
    std::unique_ptr<QWidget> w(f.windows.create(QStringLiteral("原材料参数设置"), f.ctx, {}));
    auto* box = w ? w->findChild<QComboBox*>(QStringLiteral("CmbSL(0)")) : nullptr;
    if (!box) {
        state.SkipWithError("no window");
        return;
    }
    for (auto _ : state) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(box, &in);
    }
    state.counters["items"] = box->count();
}
BENCHMARK(BM_CategoryBox)->Unit(benchmark::kMillisecond);

void BM_CategoryTree(benchmark::State& state)
{
    Db& db = fixture().db();
    int nodes = 0;
    for (auto _ : state)
        nodes = int(categoryTree(db, kWarehouse).size());
    state.counters["categories"] = nodes;
}
BENCHMARK(BM_CategoryTree)->Unit(benchmark::kMillisecond);

// A click on a category node: about 670 of the warehouse's 2,000 rows.
void BM_StockList(benchmark::State& state)
{
    Db& db = fixture().db();
    StockList list;
    for (auto _ : state)
        if (list = listStockItems(db, kWarehouse, QStringLiteral("大材"), {}); !list.ok)
            state.SkipWithError("list failed");
    state.counters["rows"] = double(list.rows.size());
}
BENCHMARK(BM_StockList)->Unit(benchmark::kMillisecond);

} // namespace
