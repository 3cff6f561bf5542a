// Speed of the budget execution and the material saving on a busy site:
// 2·10^5 issue, delivery and return lines and 2,000 budget lines at the
// site (among other sites' rows), a slip of 500 lines and 50 shares saved,
// and the saving audit lists over 10^6 slip lines.
#include "db/transaction.h"
#include "documents/audit_engine.h"
#include "planning/budget_audit/budget_execution.h"
#include "planning/saving/slip_store.h"
#include "session/session.h"
#include "support/test_db.h"

#include <QSqlQuery>

#include <benchmark/benchmark.h>

using namespace yq;

namespace {

constexpr int kMaterials = 2000;
const QString kSite = QStringLiteral("工地1");

QString siteOf(int i)
{
    return QStringLiteral("工地%1").arg(i % 10);
}
QString nameOf(int i)
{
    return QStringLiteral("材料%1").arg(i % kMaterials);
}

void fillMovements(Db& db, const QString& table, int count)
{
    QSqlQuery q(db.connection());
    q.prepare(QStringLiteral("insert into %1 (编号, 日期, 工地名称, 类别, 品名, 规格, 单位, 总量, 金额) "
                             "values (?, ?, ?, '大材', ?, '规格', '米', ?, ?)")
                  .arg(table));
    for (int i = 0; i < count; ++i) {
        q.addBindValue(QStringLiteral("N%1").arg(i / 20));
        q.addBindValue(QDate(2020, 1, 1).addDays(i % 900).toString(QStringLiteral("yyyy-MM-dd")));
        q.addBindValue(i % 2 ? kSite : siteOf(i));
        q.addBindValue(nameOf(i * 7));
        q.addBindValue(1 + i % 5);
        q.addBindValue(10 + i % 7);
        q.exec();
    }
}

test::TestDb& savingDb()
{
    static test::TestDb t;
    static bool filled = false;
    if (filled)
        return t;
    filled = true;
    Db& db = t.db();
    Transaction tx(db);
    fillMovements(db, QStringLiteral("材料出库表"), 240000);
    fillMovements(db, QStringLiteral("大材直进直出表"), 80000);
    fillMovements(db, QStringLiteral("材料退库表"), 80000);
    QSqlQuery b(db.connection());
    b.prepare(QStringLiteral("insert into 材料预算表 (编号, 日期, 工地名称, 类别, 品名, 规格, 单位, 预算数量, 预算金额, 控制标志, "
                             "节材确认标志) values (?, '2020-01-01', ?, '大材', ?, '规格', '米', 100, 1000, '是', 0)"));
    for (int i = 0; i < 2 * kMaterials; ++i) {
        b.addBindValue(QStringLiteral("YS%1").arg(i / 100));
        b.addBindValue(i < kMaterials ? kSite : siteOf(i));
        b.addBindValue(nameOf(i));
        b.exec();
    }
    // Years of slips: 10^6 lines of 2,000 slips, waiting at level 1 or passed.
    QSqlQuery s(db.connection());
    s.prepare(QStringLiteral("insert into 节材确认表 (编号, 工地名称, 日期, 经办人, 品名, 审核状态, 审核状态2, 状态, 级别) "
                             "values (?, ?, '2021-01-01', 'kolva', ?, ?, '未审核', 0, 2)"));
    for (int i = 0; i < 1000000; ++i) {
        s.addBindValue(QStringLiteral("JC%1").arg(i / 500, 9, 10, QChar('0')));
        s.addBindValue(siteOf(i / 500));
        s.addBindValue(nameOf(i));
        s.addBindValue((i / 500) % 2 ? QStringLiteral("通过") : QStringLiteral("未审核"));
        s.exec();
    }
    tx.commit();
    db.exec(QStringLiteral("analyze"));
    return t;
}

Session benchSession()
{
    Session s;
    s.curUserName = QStringLiteral("kolva");
    s.curUserId = QStringLiteral("1");
    s.sites = SiteScope({kSite, siteOf(2)});
    return s;
}

void BM_BudgetExecution(benchmark::State& state)
{
    Db& db = savingDb().db();
    const Session s = benchSession();
    budget_audit::ExecutionFilter filter;
    filter.usage.site = kSite;
    int rows = 0;
    for (auto _ : state) {
        const auto result = budget_audit::budgetExecution(db, s, filter);
        rows = result ? int(result->rows.size()) : -1;
        QStringList cells;
        for (int i = 0; result && i < result->rows.size(); ++i)
            cells << budget_audit::executionCells(i + 1, result->rows[i]);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_BudgetExecution)->Unit(benchmark::kMillisecond);

// A slip of 500 lines and 50 shares saved (and deleted again, untimed).
void BM_SaveSlip(benchmark::State& state)
{
    Db& db = savingDb().db();
    AuditEngine engine(db, benchSession());
    saving::SlipSave save;
    save.header = {"", kSite, "", "", "kolva", "2023-01-05"};
    for (int i = 0; i < 500; ++i)
        save.lines << saving::SlipLine{"大材", nameOf(i), "规格", "米", 100, 10, 1000, 90, 10, 900, 10, 10, 100};
    for (int i = 0; i < 50; ++i)
        save.shares << saving::SlipShare{QStringLiteral("E%1").arg(i), QStringLiteral("员工%1").arg(i), 2, 50000, 1000};
    save.total = 50000;
    save.rules = {"", false, true};
    save.today = QDate(2023, 1, 5);
    for (auto _ : state) {
        const DocumentOutcome o = saving::SaveSlip(engine, save);
        state.PauseTiming();
        if (!o.ok())
            state.SkipWithError("save failed");
        saving::DeleteSlip(engine, o.key, {});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveSlip)->Unit(benchmark::kMillisecond);

void BM_SavingAuditLists(benchmark::State& state)
{
    Db& db = savingDb().db();
    AuditEngine engine(db, benchSession());
    const AuditKind& kind = *auditKindByIndex(saving::kSavingKindIndex);
    qsizetype n = 0;
    for (auto _ : state) {
        n = engine.pending(kind, 2).size();
        n += engine.decided(kind, 1).size();
    }
    state.counters["rows"] = double(n);
}
BENCHMARK(BM_SavingAuditLists)->Unit(benchmark::kMillisecond);

} // namespace
