// Speed of the document kit over years of documents: 10^6 receipt lines
// (100,000 notes of ten lines over 100 sites, 1,000 of them waiting at
// level 1) for the audit lists and a decision, and a 500-line budget saved
// and loaded. The backend is the tests' (YQ_TEST_DB=pg for the server).
#include "db/transaction.h"
#include "documents/audit_engine.h"
#include "documents/document_store.h"
#include "planning/budgets/budget_store.h"
#include "support/test_db.h"

#include <QSqlQuery>

#include <benchmark/benchmark.h>

using namespace yq;

namespace {

constexpr int kNotes = 100000;
constexpr int kLinesPerNote = 10;
constexpr int kSites = 100;
constexpr int kWaiting = 1000;

Session userOf(const QString& name)
{
    Session s;
    s.curUserId = QStringLiteral("010002");
    s.curUserName = name;
    QStringList sites;
    for (int i = 0; i < 10; ++i)
        sites << QStringLiteral("工地%1").arg(i);
    s.sites = SiteScope(sites);
    return s;
}

struct Company {
    test::TestDb t;
    Company()
    {
        Db& db = t.db();
        Transaction tx(db);
        QSqlQuery q(db.connection());
        q.prepare(QStringLiteral(
            "insert into 材料入库表 (编号, 工地名称, 日期, 制单人, 品名, 规格, 总量, 单价, 金额, 状态, 级别, 审核状态, "
            "审核人, 审核状态2, 审核状态3, 审核状态4, 审核状态5, 审核状态6) values (?, ?, ?, '张三', '钢管', '48', 10, "
            "2.5, 25, ?, 2, ?, ?, ?, '未审核', '未审核', '未审核', '未审核')"));
        for (int n = 0; n < kNotes; ++n) {
            const bool waiting = n % (kNotes / kWaiting) == 0;
            const QString number = QStringLiteral("RK%1").arg(n, 9, 10, QChar('0'));
            const QString site = QStringLiteral("工地%1").arg(n % kSites);
            const QString day = QDate(2018, 1, 1).addDays(n / 60).toString(QStringLiteral("yyyy-MM-dd"));
            for (int l = 0; l < kLinesPerNote; ++l) {
                q.addBindValue(number);
                q.addBindValue(site);
                q.addBindValue(day);
                q.addBindValue(waiting ? 0 : 1);
                q.addBindValue(waiting ? QStringLiteral("未审核") : QStringLiteral("通过"));
                q.addBindValue(waiting ? QString() : QStringLiteral("李四"));
                q.addBindValue(waiting ? QStringLiteral("未审核") : QStringLiteral("通过"));
                q.exec();
            }
        }
        tx.commit();
        // The audit lists' index (the receipt schema carries it).
        db.execSql(QStringLiteral("create index if not exists ix_bench_材料入库表_状态_工地名称 on 材料入库表 (状态, 工地名称)"));
        db.execSql(QStringLiteral("create index if not exists ix_bench_材料入库表_日期 on 材料入库表 (日期)"));
        db.execSql(QStringLiteral("analyze"));
    }
    static Company& get()
    {
        static Company c;
        return c;
    }
};

const AuditKind& receipts()
{
    return *auditKindByIndex(3);
}

void BM_PendingList(benchmark::State& state)
{
    Company& c = Company::get();
    AuditEngine engine(c.t.db(), userOf(QStringLiteral("王五")));
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.pending(receipts(), 1).size());
    state.counters["rows"] = engine.pending(receipts(), 1).size();
}
BENCHMARK(BM_PendingList)->Unit(benchmark::kMillisecond);

void BM_DecidedList(benchmark::State& state)
{
    Company& c = Company::get();
    AuditEngine engine(c.t.db(), userOf(state.range(0) ? QStringLiteral("kolva") : QStringLiteral("王五")));
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.decided(receipts(), 1).size());
}
BENCHMARK(BM_DecidedList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Decide(benchmark::State& state)
{
    Company& c = Company::get();
    AuditEngine engine(c.t.db(), userOf(QStringLiteral("王五")));
    QList<AuditListRow> waiting = engine.pending(receipts(), 1);
    for (auto _ : state) {
        if (waiting.isEmpty()) {
            state.SkipWithError("no note left waiting");
            break;
        }
        const AuditListRow row = waiting.takeFirst();
        const QByteArray shown = engine.fingerprint(receipts(), row.key);
        if (!engine.decide(receipts(), row.key, {}, 1, QStringLiteral("通过"), {}, QStringLiteral("2023-01-05"), shown)
                 .ok())
            state.SkipWithError("decision failed");
    }
}
BENCHMARK(BM_Decide)->Unit(benchmark::kMillisecond)->Iterations(200);

QList<budgets::BudgetLine> budgetLines(int n)
{
    QList<budgets::BudgetLine> lines;
    for (int i = 0; i < n; ++i)
        lines << budgets::BudgetLine{i + 1, QStringLiteral("大材"), QString(), QStringLiteral("材料%1").arg(i),
                                     QStringLiteral("48"), QStringLiteral("米"), 10, 2.5, 25, QStringLiteral("是")};
    return lines;
}

void BM_BudgetSave500(benchmark::State& state)
{
    Company& c = Company::get();
    AuditEngine engine(c.t.db(), userOf(QStringLiteral("kolva")));
    const QList<budgets::BudgetLine> lines = budgetLines(500);
    const budgets::BudgetHeader header{{}, QStringLiteral("工地1"), QStringLiteral("主体"), QStringLiteral("2023-01-05"),
                                       QStringLiteral("kolva"), QStringLiteral("无"), {}};
    QString key;
    QByteArray fingerprint;
    for (auto _ : state) {
        DocumentSave save;
        save.kind = &budgets::budgetKind();
        save.isNew = key.isEmpty();
        save.key = key;
        save.site = header.site;
        save.today = QDate(2023, 1, 5);
        save.loadedFingerprint = fingerprint;
        save.writeRows = [&](Db& db, const QString& number, const AuditStart& audit) {
            return budgets::WriteBudgetRows(db, number, header, lines, audit);
        };
        const DocumentOutcome o = saveDocument(engine, save);
        if (!o.ok()) {
            state.SkipWithError(qPrintable(o.message));
            break;
        }
        key = o.key;
        fingerprint = o.fingerprint;
    }
}
BENCHMARK(BM_BudgetSave500)->Unit(benchmark::kMillisecond);

void BM_BudgetLoad500(benchmark::State& state)
{
    Company& c = Company::get();
    const QString key = c.t.db().firstValue(QStringLiteral("select max(编号) from 材料预算表")).toString();
    for (auto _ : state)
        benchmark::DoNotOptimize(budgets::LoadBudget(c.t.db(), key)->lines.size());
}
BENCHMARK(BM_BudgetLoad500)->Unit(benchmark::kMillisecond);

} // namespace
