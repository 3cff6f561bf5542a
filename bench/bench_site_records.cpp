// Speed of the construction log lists and the progress plan lists.
// Logs: 10^5 logs over 50 sites (2,000 each, two recorders a day): one
// site's list, and one site's logs of a month.
// Plans: 10^4 plans of three stored files each over 50 sites: the plan query
// of one site and of all the user's sites, and one plan's file list. The
// lists never read 文件内容; to show that the stored files cost them nothing,
// the files are YQ_BENCH_PLAN_FILE_KIB KiB each (default 64; the whole table
// is 30,000 of them, so 1024 takes 30 GB of disk).
#include "bench_sites.h"
#include "db/db.h"
#include "db/transaction.h"
#include "session/session.h"
#include "site/logs/site_logs.h"
#include "site/plans/progress_plans.h"
#include "support/test_db.h"

#include <QDate>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

using namespace yq;

namespace {

constexpr int kSites = 50;
constexpr int kLogs = 100000;
constexpr int kPlans = 10000;

// Log i belongs to site i % 50 + 1, on day i / 100 counted from 2015-01-01,
// by one of two recorders: 2,000 logs a site scattered over the table.
test::TestDb& logDb()
{
    static test::TestDb t;
    static bool filled = false;
    if (!filled) {
        filled = true;
        Transaction tx(t.db());
        QSqlQuery q(t.db().connection());
        q.prepare(QStringLiteral("insert into 施工日志表 (工地名称, 日期, 年, 月, 日, 星期, 白天天气, 生产记录, 记录人, 归档状态)"
                                 " values (?, ?, ?, ?, ?, '一', '晴', ?, ?, '未归档')"));
        const QDate first(2015, 1, 1);
        for (int i = 0; i < kLogs; ++i) {
            const QDate d = first.addDays(i / 100);
            q.addBindValue(bench::siteName(i % kSites + 1));
            q.addBindValue(d.toString(QStringLiteral("yyyy-MM-dd")));
            q.addBindValue(d.toString(QStringLiteral("yyyy")));
            q.addBindValue(d.toString(QStringLiteral("MM")));
            q.addBindValue(d.toString(QStringLiteral("dd")));
            q.addBindValue(QStringLiteral("钢筋绑扎、模板支设、混凝土浇筑，第%1段").arg(i));
            q.addBindValue(i / kSites % 2 ? QStringLiteral("张三") : QStringLiteral("李四"));
            q.exec();
        }
        tx.commit();
    }
    return t;
}

int planFileKiB()
{
    const int kib = qEnvironmentVariableIntValue("YQ_BENCH_PLAN_FILE_KIB");
    return kib > 0 ? kib : 64;
}

// Plan i belongs to site i % 50 + 1 (200 plans a site), dated from
// 2015-01-01 on, with the files .mpp, .xls and .pdf.
test::TestDb& planDb()
{
    static test::TestDb t;
    static bool filled = false;
    if (!filled) {
        filled = true;
        const QByteArray file(planFileKiB() * 1024, 'p');
        Transaction tx(t.db());
        QSqlQuery q(t.db().connection());
        q.prepare(QStringLiteral("insert into 进度表 (编号, 日期, 工地名称, 进度计划名称, 文件名称, 文件扩展名, 文件内容,"
                                 " 上传日期, 编制人, 备注, 归档状态) values (?, ?, ?, ?, '进度计划', ?, ?, ?, ?, '', '未归档')"));
        const QDate first(2015, 1, 1);
        for (int i = 0; i < kPlans; ++i) {
            const QString date = first.addDays(i / 5).toString(QStringLiteral("yyyy-MM-dd"));
            for (const char* ext : {".mpp", ".xls", ".pdf"}) {
                q.addBindValue(QStringLiteral("JD%1").arg(i, 9, 10, QLatin1Char('0')));
                q.addBindValue(date);
                q.addBindValue(bench::siteName(i % kSites + 1));
                q.addBindValue(QStringLiteral("第%1期进度计划").arg(i));
                q.addBindValue(QString::fromLatin1(ext));
                q.addBindValue(file);
                q.addBindValue(date);
                q.addBindValue(i % 2 ? QStringLiteral("张三") : QStringLiteral("李四"));
                q.exec();
            }
        }
        tx.commit();
    }
    return t;
}

// Choosing a site in 工地列表: its 2,000 logs.
void BM_SiteLogList(benchmark::State& state)
{
    Db& db = logDb().db();
    const Session s = bench::sessionOverSites(kSites);
    int rows = 0;
    for (auto _ : state)
        rows = int(site::listSiteLogs(db, s, bench::siteName(7)).rows.size());
    state.counters["rows"] = rows;
}
BENCHMARK(BM_SiteLogList)->Unit(benchmark::kMillisecond);

// 查询 over one month of one site (about 60 logs).
void BM_LogDateQuery(benchmark::State& state)
{
    Db& db = logDb().db();
    const Session s = bench::sessionOverSites(kSites);
    int rows = 0;
    for (auto _ : state)
        rows = int(site::queryLogs(db, s, bench::siteName(7), QStringLiteral("2017-03-01"), QStringLiteral("2017-03-31")).rows.size());
    state.counters["rows"] = rows;
}
BENCHMARK(BM_LogDateQuery)->Unit(benchmark::kMillisecond);

// 查询 of the plan window with a site (200 plans) and without (all 10^4).
void BM_PlanQuery(benchmark::State& state)
{
    Db& db = planDb().db();
    const Session s = bench::sessionOverSites(kSites);
    site::PlanFilter filter;
    if (state.range(0) == 0)
        filter.site = bench::siteName(7);
    int rows = 0;
    for (auto _ : state)
        rows = int(site::queryPlans(db, s, filter).rows.size());
    state.counters["rows"] = rows;
    state.counters["fileKiB"] = planFileKiB();
}
BENCHMARK(BM_PlanQuery)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Showing a plan lists its three files.
void BM_PlanFiles(benchmark::State& state)
{
    Db& db = planDb().db();
    int rows = 0;
    for (auto _ : state)
        rows = int(site::loadPlanFiles(db, QStringLiteral("JD000004321")).files.size());
    state.counters["rows"] = rows;
}
BENCHMARK(BM_PlanFiles)->Unit(benchmark::kMillisecond);

} // namespace
