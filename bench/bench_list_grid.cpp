// Speed of the list grid with 10^5 rows: filling it, scrolling to the
// middle and painting, sorting by a header click, and exporting it.
#include "ui/grid_export.h"
#include "ui/list_grid.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace yq;

namespace {

constexpr int kRows = 100000;
const QString kFormat = "^序号|^单据编号|<工地名称|<品名|<规格|^单位|>数量|>单价|>金额|^日期";

QList<QStringList> rows()
{
    static const QList<QStringList> all = [] {
        QList<QStringList> out;
        out.reserve(kRows);
        for (int i = 0; i < kRows; ++i)
            out << QStringList{QString("RK230105%1").arg(i, 6, 10, QChar('0')), QString("第%1工地").arg(i % 40),
                               QString("材料品名%1").arg(i % 700), "Φ12×6000", "吨", QString::number(i % 50 + 0.5),
                               QString::number(i % 300 * 1.25), QString::number(i % 997 * 3.25),
                               QDate(2023, 1, 1).addDays(i % 365).toString("yyyy-MM-dd")};
        return out;
    }();
    return all;
}

void BM_FillListGrid(benchmark::State& state)
{
    const QList<QStringList> data = rows();
    for (auto _ : state) {
        ListGrid grid("MSF(0)", kFormat);
        grid.appendRows(data);
        grid.stripe();
        benchmark::DoNotOptimize(grid.dataRows());
    }
}
BENCHMARK(BM_FillListGrid)->Unit(benchmark::kMillisecond);

void BM_ScrollAndPaint(benchmark::State& state)
{
    ListGrid grid("MSF(0)", kFormat);
    grid.appendRows(rows());
    grid.stripe();
    grid.resize(1000, 600);
    grid.show();
    int top = 1;
    for (auto _ : state) {
        top = top > kRows - 100 ? 1 : top + 4999;
        grid.setTopRow(top);
        benchmark::DoNotOptimize(grid.grab());
    }
}
BENCHMARK(BM_ScrollAndPaint)->Unit(benchmark::kMillisecond);

void BM_SortByHeader(benchmark::State& state)
{
    ListGrid grid("MSF(0)", kFormat);
    grid.appendRows(rows());
    int col = 0;
    for (auto _ : state)
        grid.sortColumn(1 + (col++ % 2) * 2); // 单据编号 and 品名, texts
}
BENCHMARK(BM_SortByHeader)->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_ExportXlsx(benchmark::State& state)
{
    ListGrid grid("MSF(0)", kFormat);
    grid.appendRows(rows());
    QTemporaryDir dir;
    for (auto _ : state)
        benchmark::DoNotOptimize(GridToExcel(grid, dir.filePath("grid.xlsx")));
}
BENCHMARK(BM_ExportXlsx)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
