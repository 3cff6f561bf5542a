// Speed of direct deliveries among years of documents: 10^6 direct-delivery
// lines over 100 sites and 10^5 catalogue rows; the save of a 500-line
// document (one catalogue lookup per material, flow 4 budget gate), the load
// of 500 lines and the lines of a 500-line plan with what is open of them.
#include "bench_fill.h"
#include "documents/audit_engine.h"
#include "materials/direct/direct_lines.h"
#include "materials/direct/direct_store.h"
#include "session/session.h"
#include "support/test_db.h"

#include <benchmark/benchmark.h>

using namespace yq;
using namespace yq::direct;

namespace {

constexpr int kSites = 100;
constexpr int kNames = 3000;
constexpr int kStockRows = 100000;
constexpr int kWarehouses = 20;
const QString kSite = QStringLiteral("工地7");

test::TestDb& directDb()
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
    q.prepare("insert into 大材直进直出表 (编号, 工地名称, 日期, 类别, 品名, 规格, 单位, 总量, 单价, 金额, 库房名称, 状态, "
              "级别, 计划编号, 行号) values (?,?,?,?,?,?,'吨',?,10,?,?,1,0,?,?)");
    for (int i = 0; i < 1000000; ++i) {
        const int doc = i / 500;
        const int k = (i * 13) % kNames;
        q.addBindValue(QStringLiteral("ZJK%1").arg(doc, 9, 10, QChar('0')));
        q.addBindValue(QStringLiteral("工地%1").arg(doc % kSites));
        q.addBindValue(QDate(2018, 1, 1).addDays(doc % 1800).toString(QStringLiteral("yyyy-MM-dd")));
        q.addBindValue(bench::nameCategory(k));
        q.addBindValue(bench::materialName(k));
        q.addBindValue(QStringLiteral("规格%1").arg(i % 7));
        q.addBindValue(5);
        q.addBindValue(50);
        q.addBindValue(bench::warehouseName(i % kWarehouses + 1));
        q.addBindValue(QStringLiteral("JH%1").arg(doc % 500));
        q.addBindValue(i % 500 + 1);
        q.exec();
    }
    QSqlQuery plan(db.connection());
    plan.prepare("insert into 采购计划表 (编号, 工地名称, 物资类别, 品名, 规格, 单位, 数量, 计划单价, 计划金额) "
                 "values ('JH7', ?, ?, ?, ?, '吨', 100000, 10, 1000000)");
    for (int i = 0; i < 500; ++i) {
        const int k = (i * 13) % kNames;
        plan.addBindValue(kSite);
        plan.addBindValue(bench::nameCategory(k));
        plan.addBindValue(bench::materialName(k));
        plan.addBindValue(QStringLiteral("规格%1").arg(i % 7));
        plan.exec();
    }
    db.exec("insert into 工地名称 (工地编号, 工地名称, 材料控制流程) values (7, ?, 4)", {kSite});
    db.exec("insert into 功能审核级别表 (工地名称, 功能名称, 审核级别) values (?, '材料直进直出', 0)", {kSite});
    tx.commit();
    db.exec("analyze");
    return t;
}

Session benchSession()
{
    Session s;
    s.curUserName = QStringLiteral("kolva");
    s.sites = SiteScope({kSite});
    return s;
}

DirectSave docOf500()
{
    DirectSave s;
    s.header.site = kSite;
    s.header.date = QStringLiteral("2023-01-05");
    s.header.supplier = QStringLiteral("某某建材");
    s.header.paidFlag = QStringLiteral("已付");
    s.header.payMode = QStringLiteral("现金");
    s.header.buyer = QStringLiteral("李四");
    s.header.maker = QStringLiteral("kolva");
    s.header.department = QStringLiteral("木工班");
    s.header.collector = QStringLiteral("王五");
    s.today = QDate(2023, 1, 5);
    for (int i = 0; i < 500; ++i) {
        const int w = i % kWarehouses;
        const int j = i / kWarehouses;
        const int k = (j + 37 * w) % kNames;
        DirectLine l;
        l.category = bench::nameCategory(k);
        l.category2 = bench::nameSub(k);
        l.name = bench::materialName(k);
        l.spec = QStringLiteral("规格%1").arg(j / kNames);
        l.unit = QStringLiteral("吨");
        l.qty = 2;
        l.price = 10;
        l.amount = 20;
        l.warehouse = bench::warehouseName(w + 1);
        s.lines << l;
        s.ifMissing << MissingStockRow::Skip;
    }
    return s;
}

void BM_SaveDirect500(benchmark::State& state)
{
    Db& db = directDb().db();
    AuditEngine engine(db, benchSession());
    const DirectSave doc = docOf500();
    bool ok = true;
    for (auto _ : state)
        ok = saveDirectDoc(engine, doc).ok() && ok;
    state.counters["ok"] = ok ? 1 : 0;
}
BENCHMARK(BM_SaveDirect500)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadDirect500(benchmark::State& state)
{
    Db& db = directDb().db();
    qsizetype lines = 0;
    for (auto _ : state)
        lines = loadDirectDoc(db, QStringLiteral("ZJK000000777"))->lines.size();
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_LoadDirect500)->Unit(benchmark::kMillisecond);

void BM_LoadPlanLines500(benchmark::State& state)
{
    Db& db = directDb().db();
    const Session session = benchSession();
    qsizetype lines = 0;
    for (auto _ : state)
        lines = loadPlanLines(db, session, kSite, QStringLiteral("JH7")).rows.size();
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_LoadPlanLines500)->Unit(benchmark::kMillisecond);

} // namespace
