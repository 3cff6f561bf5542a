// Speed of direct deliveries among years of documents: 10^6 lines over 100
// sites. The audit lists and a search, a decision on a 500-line delivery
// (with its funds-flow row), the detail report of 2,000 lines to PDF and the
// summary over one site's 50,000 lines.
#include "db/transaction.h"
#include "documents/audit_engine.h"
#include "documents/audit_kinds.h"
#include "materials/direct_audit/direct_delivery_rules.h"
#include "materials/reports/direct_delivery_reports.h"
#include "materials/reports/movement_filter.h"
#include "report/report_data.h"
#include "report/report_definition.h"
#include "report/report_layout.h"
#include "support/test_db.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace yq;

namespace {

constexpr int kLines = 1000000;
constexpr int kSites = 100;
constexpr int kPerDoc = 10;
const QString kSite = QStringLiteral("工地7");
const QString kBig = QStringLiteral("ZJK999999001"); // 500 lines, waiting at level 1

test::TestDb& directDb()
{
    static test::TestDb t;
    static bool filled = false;
    if (filled)
        return t;
    filled = true;
    Db& db = t.db();
    Transaction tx(db);
    QSqlQuery q(db.connection());
    q.prepare("insert into 大材直进直出表 (编号, 工地名称, 日期, 姓名, 类别, 品名, 规格, 单位, 数量, 总量, 单价, 金额, "
              "付款标志, 付款方式, 采购人, 进度标志, 状态, 级别, 审核状态, 审核状态2, 审核人, 冲销金额) values "
              "(?,?,?,?,'钢材',?,?,'吨',1,5,10,50,'已付','现金','李四','主体',?,2,?,?,?,0)");
    const auto add = [&](const QString& number, const QString& site, const QString& date, int i, bool waiting) {
        q.addBindValue(number);
        q.addBindValue(site);
        q.addBindValue(date);
        q.addBindValue(QStringLiteral("供应商%1").arg(i % 40));
        q.addBindValue(QStringLiteral("材料%1").arg(i % 300));
        q.addBindValue(QStringLiteral("规格%1").arg(i % 7));
        q.addBindValue(waiting ? 0 : 1);
        q.addBindValue(waiting ? QStringLiteral("未审核") : QStringLiteral("通过"));
        q.addBindValue(waiting ? QStringLiteral("未审核") : QStringLiteral("通过"));
        q.addBindValue(waiting ? QString() : QStringLiteral("王五"));
        q.exec();
    };
    for (int i = 0; i < kLines; ++i) {
        const int doc = i / kPerDoc;
        // A thousand deliveries wait for level 1 at the benchmark's site.
        const bool waiting = doc % kSites == 7 && doc < 100000;
        // The benchmark's site holds one in twenty deliveries: 50,000 lines.
        const int site = doc % 20 == 7 ? 7 : doc % kSites;
        add(QStringLiteral("ZJK%1").arg(doc, 9, 10, QChar('0')), QStringLiteral("工地%1").arg(site),
            QDate(2018, 1, 1).addDays(doc % 1800).toString(QStringLiteral("yyyy-MM-dd")), i, waiting);
    }
    for (int i = 0; i < 500; ++i)
        add(kBig, kSite, QStringLiteral("2023-01-05"), i, true);
    tx.commit();
    db.exec("analyze");
    return t;
}

Session benchSession()
{
    Session s;
    s.curUserId = QStringLiteral("1");
    s.curUserName = QStringLiteral("kolva");
    s.sites = SiteScope({kSite});
    return s;
}

const AuditKind& kind()
{
    return *auditKindByIndex(direct::kDirectKindIndex);
}

void BM_PendingList(benchmark::State& state)
{
    AuditEngine engine(directDb().db(), benchSession());
    qsizetype rows = 0;
    for (auto _ : state)
        rows = engine.pending(kind(), 1).size();
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_PendingList)->Unit(benchmark::kMillisecond);

void BM_ApprovedList(benchmark::State& state)
{
    AuditEngine engine(directDb().db(), benchSession());
    qsizetype rows = 0;
    for (auto _ : state)
        rows = engine.decided(kind(), 2).size();
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_ApprovedList)->Unit(benchmark::kMillisecond);

void BM_Search(benchmark::State& state)
{
    AuditEngine engine(directDb().db(), benchSession());
    qsizetype rows = 0;
    for (auto _ : state)
        rows = engine.decided(kind(), 1, {QStringLiteral("0007"), {}}).size();
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond);

// Level 1 of the 500-line delivery, decided and withdrawn again each round.
void BM_Decision500Lines(benchmark::State& state)
{
    Db& db = directDb().db();
    direct::registerDirectDeliveryRules();
    AuditEngine engine(db, benchSession());
    bool ok = true;
    for (auto _ : state) {
        ok = engine.decide(kind(), kBig, {}, 1, QStringLiteral("通过"), {}, QStringLiteral("2023-01-05"), {}).ok() && ok;
        state.PauseTiming();
        ok = engine.withdraw(kind(), kBig, {}, 1, {}).ok() && ok;
        state.ResumeTiming();
    }
    state.counters["ok"] = ok ? 1 : 0;
}
BENCHMARK(BM_Decision500Lines)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_DetailReport2000Lines(benchmark::State& state)
{
    Db& db = directDb().db();
    const Session s = benchSession();
    MovementFilter f;
    f.startDate = QStringLiteral("2018-01-01");
    f.endDate = QStringLiteral("2018-03-14"); // about 2,000 of the site's lines
    const MovementWhere w = buildMovementWhere(db, s, f);
    QFile file(QStringLiteral(YQ_RESOURCES "/report/Dczjzcmxbz.json"));
    file.open(QIODevice::ReadOnly);
    const auto def = parseReportDefinition(file.readAll());
    QTemporaryDir dir;
    int lines = 0;
    for (auto _ : state) {
        lines = reports::buildDirectDetailTable(db, s, w.where);
        const auto data = readReportTable(db, s.printTable());
        const ReportDocument doc = layoutReport(*def, *data, {{"Tjrq", movementPeriodText(w)}}, false);
        writeReportPdf(doc, dir.filePath("bench.pdf"));
    }
    state.counters["lines"] = lines;
}
BENCHMARK(BM_DetailReport2000Lines)->Unit(benchmark::kMillisecond);

void BM_Summary50000Lines(benchmark::State& state)
{
    Db& db = directDb().db();
    const Session s = benchSession();
    const MovementWhere w = buildMovementWhere(db, s, {});
    int lines = 0;
    for (auto _ : state)
        lines = reports::buildDirectSummaryTables(db, s, w.where, reports::DirectSummaryMode::BySupplier);
    state.counters["lines"] = lines;
}
BENCHMARK(BM_Summary50000Lines)->Unit(benchmark::kMillisecond);

} // namespace
