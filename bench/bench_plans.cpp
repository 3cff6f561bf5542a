// Speed of the plans over years of documents: 10^6 plan lines (20,000 plans
// of 50 lines) and 10^6 receipt lines; the save of a 500-line plan, the
// audit lists, a 1,000-line plan loaded with its arrivals and the merge of
// 20 plans.
#include "bench_fill.h"
#include "documents/audit_engine.h"
#include "planning/plans/plan_queries.h"
#include "planning/plans/plan_store.h"
#include "session/session.h"
#include "support/app_fixture.h"

#include <QSqlQuery>

#include <benchmark/benchmark.h>

using namespace yq;
using namespace yq::plans;

namespace {

constexpr int kPlans = 20000;
constexpr int kLinesPerPlan = 50;
constexpr int kSites = 100;
const QString kBigPlan = QStringLiteral("JH990101001");

QString planNo(int p)
{
    return QStringLiteral("JH%1%2").arg(180101 + p / 900 % 28).arg(p % 900 + 1, 3, 10, QChar('0'));
}
QString siteOf(int p)
{
    return QStringLiteral("工地%1").arg(p % kSites);
}

test::AppFixture& fixture()
{
    static test::AppFixture f;
    static bool filled = false;
    if (filled)
        return f;
    filled = true;
    registerPlanRules();
    Db& db = f.db();
    Session s = f.ctx.session();
    QStringList sites;
    for (int i = 0; i < kSites; ++i)
        sites << siteOf(i);
    s.sites = SiteScope(sites);
    f.ctx.setSession(s);
    Transaction tx(db);
    QSqlQuery plan(db.connection());
    plan.prepare("insert into 采购计划表 (编号, 日期, 工地名称, 计划名称, 序号, 物资类别, 品名, 规格, 单位, 数量, 计划单价, "
                 "计划金额, 计划人) values (?, '2018-01-01', ?, '计划', ?, '大材', ?, ?, '吨', 10, 2, 20, 'kolva')");
    QSqlQuery audit(db.connection());
    audit.prepare("insert into 采购计划审核表 (计划编号, 审核状态, 审核状态2, 审核状态3, 审核状态4, 审核状态5, 审核状态6, 状态, "
                  "级别) values (?, ?, '未审核', '未审核', '未审核', '未审核', '未审核', 0, 2)");
    QSqlQuery receipt(db.connection());
    receipt.prepare("insert into 材料入库表 (编号, 工地名称, 日期, 计划编号, 类别, 品名, 规格, 总量, 金额, 状态) values "
                    "(?, ?, '2018-01-02', ?, '大材', ?, ?, 5, 10, 1)");
    auto addPlan = [&](const QString& number, const QString& site, int lines, int seed) {
        for (int l = 1; l <= lines; ++l) {
            const QString name = bench::materialName((seed + l) % 3000);
            const QString spec = QStringLiteral("规格%1").arg(l % 7);
            for (const QVariant& v : {QVariant(number), QVariant(site), QVariant(l), QVariant(name), QVariant(spec)})
                plan.addBindValue(v);
            plan.exec();
            for (const QVariant& v : {QVariant(QStringLiteral("RK") + number.mid(2)), QVariant(site), QVariant(number),
                                      QVariant(name), QVariant(spec)})
                receipt.addBindValue(v);
            receipt.exec();
        }
    };
    for (int p = 0; p < kPlans; ++p) {
        addPlan(planNo(p), siteOf(p), kLinesPerPlan, p);
        audit.addBindValue(planNo(p));
        // Most plans were approved long ago; one in fifty still waits.
        audit.addBindValue(p % 50 ? QStringLiteral("通过") : QStringLiteral("未审核"));
        audit.exec();
    }
    addPlan(kBigPlan, siteOf(1), 1000, 7);
    tx.commit();
    db.exec("analyze");
    return f;
}

void BM_SavePlan500Lines(benchmark::State& state)
{
    test::AppFixture& f = fixture();
    AuditEngine e(f.db(), f.ctx.session());
    QList<PlanLine> lines;
    for (int l = 0; l < 500; ++l) {
        PlanLine line;
        line.category = QStringLiteral("大材");
        line.name = bench::materialName(l);
        line.spec = QStringLiteral("规格%1").arg(l % 7);
        line.qty = 10;
        line.price = 2;
        line.amount = 20;
        lines << line;
    }
    PlanSave save;
    save.header.site = siteOf(3);
    save.header.name = QStringLiteral("计划");
    save.header.date = QStringLiteral("2023-01-05");
    save.header.maker = QStringLiteral("kolva");
    save.lines = lines;
    int day = 0;
    for (auto _ : state) {
        save.today = QDate(2030, 1, 1).addDays(day++);
        if (!savePlan(e, save).ok())
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SavePlan500Lines)->Unit(benchmark::kMillisecond);

void BM_PendingList(benchmark::State& state)
{
    test::AppFixture& f = fixture();
    AuditEngine e(f.db(), f.ctx.session());
    qsizetype n = 0;
    for (auto _ : state)
        n = e.pending(*planKind().audit, 1).size();
    state.counters["rows"] = double(n);
}
BENCHMARK(BM_PendingList)->Unit(benchmark::kMillisecond);

void BM_DecidedList(benchmark::State& state)
{
    test::AppFixture& f = fixture();
    AuditEngine e(f.db(), f.ctx.session());
    qsizetype n = 0;
    for (auto _ : state)
        n = e.decided(*planKind().audit, 1).size();
    state.counters["rows"] = double(n);
}
BENCHMARK(BM_DecidedList)->Unit(benchmark::kMillisecond);

void BM_LoadPlanWithArrivals1000Lines(benchmark::State& state)
{
    Db& db = fixture().db();
    qsizetype n = 0;
    for (auto _ : state)
        n = planExecution(db, kBigPlan)->lines.size();
    state.counters["lines"] = double(n);
}
BENCHMARK(BM_LoadPlanWithArrivals1000Lines)->Unit(benchmark::kMillisecond);

void BM_Merge20Plans(benchmark::State& state)
{
    test::AppFixture& f = fixture();
    QStringList numbers;
    for (int p = 0; p < 20; ++p)
        numbers << planNo(p * kSites + 5);
    PlanConditions c;
    c.numbersText = numbers.join(QLatin1Char(','));
    qsizetype n = 0;
    for (auto _ : state)
        n = mergePlans(f.db(), f.ctx.session(), c)->size();
    state.counters["merged"] = double(n);
}
BENCHMARK(BM_Merge20Plans)->Unit(benchmark::kMillisecond);

} // namespace
