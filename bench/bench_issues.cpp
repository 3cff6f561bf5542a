// Speed of issue notes over years of them: 10^6 issue lines in notes of 20
// lines over 100 sites, most in force and some waiting at each level; the
// save (with its stock postings) and the delete of a 500-line note, and the
// audit window's lists and search.
#include "bench_fill.h"
#include "documents/audit_engine.h"
#include "materials/issues/issue_store.h"
#include "session/session.h"
#include "support/test_db.h"

#include <benchmark/benchmark.h>

using namespace yq;
using namespace yq::issues;

namespace {

constexpr int kLines = 1000000;
constexpr int kLinesPerNote = 20;
constexpr int kSites = 100;
constexpr int kWarehouses = 20;
constexpr int kNames = 3000;
constexpr int kStockRows = 60000;

QString siteOf(int note)
{
    return QStringLiteral("工地%1").arg(note % kSites);
}

Session keeper()
{
    Session s;
    s.curUserId = QStringLiteral("010002");
    s.curUserName = QStringLiteral("张三");
    QStringList sites;
    for (int i = 0; i < 10; ++i)
        sites << siteOf(i);
    s.sites = SiteScope(sites);
    QList<int> warehouses;
    for (int w = 1; w <= kWarehouses; ++w)
        warehouses << w;
    s.warehouses = WarehouseScope(warehouses);
    return s;
}

test::TestDb& issueDb()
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
    q.prepare("insert into 材料出库表 (编号, 日期, 工地名称, 承包商名称, 提货人姓名, 制单人, 库房名称, 类别, 品名, 规格,"
              " 单位, 总量, 单价, 金额, 行号, 状态, 级别, 审核状态, 审核状态2, 审核状态3) values"
              " (?, ?, ?, '木工班', '李四', '张三', ?, ?, ?, ?, '吨', 2, 10, 20, ?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < kLines; ++i) {
        const int note = i / kLinesPerNote;
        const int k = (i * 7) % kNames;
        // One note in 50 waits: at level 1, 2 or 3 of a depth of 3.
        const int waiting = note % 50 == 0 ? note / 50 % 3 + 1 : 0;
        q.addBindValue(QStringLiteral("CK%1").arg(note, 9, 10, QChar('0')));
        q.addBindValue(QDate(2018, 1, 1).addDays(note % 1800).toString(QStringLiteral("yyyy-MM-dd")));
        q.addBindValue(siteOf(note));
        q.addBindValue(bench::warehouseName(i % kWarehouses + 1));
        q.addBindValue(bench::nameCategory(k));
        q.addBindValue(bench::materialName(k));
        q.addBindValue(QStringLiteral("规格%1").arg(i % 3));
        q.addBindValue(i % kLinesPerNote + 1);
        q.addBindValue(waiting ? 0 : 1);
        q.addBindValue(waiting ? 3 : 0);
        for (int level = 1; level <= 3; ++level)
            q.addBindValue(!waiting ? QVariant() : level < waiting ? QStringLiteral("通过") : QStringLiteral("未审核"));
        q.exec();
    }
    tx.commit();
    db.exec("analyze");
    return t;
}

// A 500-line note of the materials in stock in warehouse 1.
IssueNote bigNote()
{
    IssueNote n;
    n.header = {{}, "2030-01-01", siteOf(3), "木工班", "主体", "李四", "", "张三"};
    Db& db = issueDb().db();
    db.forEach("select 类别, 类别2, 品名, 规格 from 材料规格表 where 库房编号 = 1 order by 编号", {},
               [&](const QSqlQuery& q) {
                   if (n.lines.size() >= 500)
                       return;
                   IssueLine l;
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
    return n;
}

void BM_SaveIssueNote500(benchmark::State& state)
{
    Db& db = issueDb().db();
    AuditEngine e(db, keeper());
    const IssueNote n = bigNote();
    int day = 0;
    for (auto _ : state) {
        const IssueChange c = saveIssueNote(e, n, true, {}, QDate(2030, 1, 1).addDays(day++));
        state.PauseTiming();
        if (!c.outcome.ok())
            state.SkipWithError("save failed");
        deleteIssueNote(e, c.outcome.key, {});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveIssueNote500)->Unit(benchmark::kMillisecond);

void BM_DeleteIssueNote500(benchmark::State& state)
{
    Db& db = issueDb().db();
    AuditEngine e(db, keeper());
    const IssueNote n = bigNote();
    int day = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const IssueChange c = saveIssueNote(e, n, true, {}, QDate(2031, 1, 1).addDays(day++));
        state.ResumeTiming();
        if (!deleteIssueNote(e, c.outcome.key, {}).outcome.ok())
            state.SkipWithError("delete failed");
    }
}
BENCHMARK(BM_DeleteIssueNote500)->Unit(benchmark::kMillisecond);

void BM_IssueAuditLists(benchmark::State& state)
{
    Db& db = issueDb().db();
    AuditEngine e(db, keeper());
    const AuditKind& kind = *issueKind().audit;
    qsizetype n = 0;
    for (auto _ : state) {
        n = e.pending(kind, 2).size();
        n += e.decided(kind, 2).size();
    }
    state.counters["rows"] = double(n);
}
BENCHMARK(BM_IssueAuditLists)->Unit(benchmark::kMillisecond);

void BM_IssueAuditSearch(benchmark::State& state)
{
    Db& db = issueDb().db();
    AuditEngine e(db, keeper());
    const AuditKind& kind = *issueKind().audit;
    qsizetype n = 0;
    for (auto _ : state)
        n = e.decided(kind, 1, {QStringLiteral("0012"), {}}).size();
    state.counters["rows"] = double(n);
}
BENCHMARK(BM_IssueAuditSearch)->Unit(benchmark::kMillisecond);

} // namespace
