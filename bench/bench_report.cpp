// Speed of the report engine: a 2,000-row grouped list read from the work
// table, laid out and written to PDF.
#include "db/transaction.h"
#include "print/work_table.h"
#include "report/report_data.h"
#include "report/report_layout.h"
#include "support/app_fixture.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace yq;

namespace {

constexpr int kRows = 2000;

test::AppFixture& fixture()
{
    static test::AppFixture f;
    static bool filled = false;
    if (!filled) {
        filled = true;
        Db& db = f.db();
        db.execSql("create table 测试明细 (编号 text, 日期 text, 工地名称 text, 品名 text, 规格 text, 数量 real, 金额 real)");
        MakeTempTable(db, f.ctx.session(), "测试明细");
        Transaction tx(db);
        QSqlQuery q(db.connection());
        q.prepare("insert into " + f.ctx.session().printTable() + " values (?, ?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < kRows; ++i) {
            q.addBindValue(QString("RK230105%1").arg(i, 4, 10, QChar('0')));
            q.addBindValue(QDate(2023, 1, 1).addDays(i % 28).toString("yyyy-MM-dd"));
            q.addBindValue(QString("第%1工地").arg(i % 12));
            q.addBindValue(QString("材料品名%1").arg(i % 300));
            q.addBindValue("Φ12×6000");
            q.addBindValue(double(i % 50) + 0.5);
            q.addBindValue(double(i % 997) * 3.25);
            q.exec();
        }
        tx.commit();
    }
    return f;
}

ReportDefinition listDefinition()
{
    ReportDefinition def;
    def.title = "材料入库明细表";
    def.subtitle << "{Tjrq}";
    def.columns = {{"编号", "单据编号", 32, Qt::AlignLeft, "", false},  {"日期", "日期", 24, Qt::AlignHCenter, "", false},
                   {"品名", "品名", 40, Qt::AlignLeft, "", false},     {"规格", "规格", 26, Qt::AlignLeft, "", false},
                   {"数量", "数量", 24, Qt::AlignRight, "##0.000", true}, {"金额", "金额", 30, Qt::AlignRight, "#,##0.00", true}};
    def.group = ReportGroup{"工地名称", "工地：{value}", "小计"};
    def.totalLabel = "合计";
    return def;
}

void BM_ReadLayoutPdf2000Rows(benchmark::State& state)
{
    test::AppFixture& f = fixture();
    QTemporaryDir dir;
    const ReportDefinition def = listDefinition();
    int pages = 0;
    for (auto _ : state) {
        const auto data = readReportTable(f.db(), f.ctx.session().printTable());
        const ReportDocument doc = layoutReport(def, *data, {{"Tjrq", "统计日期：2023-01-01至2023-01-31"}}, false);
        pages = int(doc.pages.size());
        writeReportPdf(doc, dir.filePath("bench.pdf"));
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ReadLayoutPdf2000Rows)->Unit(benchmark::kMillisecond);

void BM_Layout2000Rows(benchmark::State& state)
{
    test::AppFixture& f = fixture();
    const auto data = readReportTable(f.db(), f.ctx.session().printTable());
    const ReportDefinition def = listDefinition();
    for (auto _ : state)
        benchmark::DoNotOptimize(layoutReport(def, *data, {}, false));
}
BENCHMARK(BM_Layout2000Rows)->Unit(benchmark::kMillisecond);

} // namespace
