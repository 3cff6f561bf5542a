// Speed of the work list for a user who holds every right: 10^6 receipt
// lines (100,000 notes of ten lines, 1,000 waiting at some level, 100 of
// his rejected) and 10^5 budget lines, every audit kind's window present.
// The backend is the tests' (YQ_TEST_DB=pg for the server).
#include "centres/work_centre/work_items.h"
#include "db/transaction.h"
#include "documents/audit_kinds.h"
#include "session/session.h"
#include "support/test_db.h"
#include "ui/window_registry.h"

#include <QDialog>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

using namespace yq;

namespace {

constexpr int kNotes = 100000;
constexpr int kLinesPerNote = 10;
constexpr int kSites = 100;
constexpr int kWaiting = 1000;
constexpr int kRejected = 100;
constexpr int kBudgets = 10000;

const QString kUser = QStringLiteral("张三");

Session user()
{
    Session s;
    s.curUserId = QStringLiteral("U7");
    s.curUserName = kUser;
    QStringList sites;
    for (int i = 0; i < 10; ++i)
        sites << QStringLiteral("工地%1").arg(i);
    s.sites = SiteScope(sites);
    return s;
}

// The level states of a note: in force, waiting at level 1 + n % 3, or rejected at level 1.
QStringList statesOf(int n, int& state, int& depth)
{
    QStringList l(6, QStringLiteral("未审核"));
    depth = 3;
    state = 0;
    if (n % (kNotes / kRejected) == 1) {
        l[0] = QStringLiteral("未通过");
    } else if (n % (kNotes / kWaiting) == 0) {
        for (int k = 0; k < n / (kNotes / kWaiting) % 3; ++k)
            l[k] = QStringLiteral("通过");
    } else {
        for (int k = 0; k < 3; ++k)
            l[k] = QStringLiteral("通过");
        state = 1;
    }
    return l;
}

struct Company {
    test::TestDb t;
    WindowRegistry windows;
    Company()
    {
        Db& db = t.db();
        Transaction tx(db);
        QSqlQuery q(db.connection());
        q.prepare(QStringLiteral(
            "insert into 材料入库表 (编号, 工地名称, 日期, 制单人, 品名, 规格, 总量, 单价, 金额, 状态, 级别, 审核状态, "
            "审核状态2, 审核状态3, 审核状态4, 审核状态5, 审核状态6) values (?, ?, '2020-01-01', ?, '钢管', '48', 10, 2.5, "
            "25, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int n = 0; n < kNotes; ++n) {
            int state = 0, depth = 0;
            const QStringList l = statesOf(n, state, depth);
            for (int line = 0; line < kLinesPerNote; ++line) {
                q.addBindValue(QStringLiteral("RK%1").arg(n, 9, 10, QChar('0')));
                q.addBindValue(QStringLiteral("工地%1").arg(n % kSites));
                q.addBindValue(kUser);
                q.addBindValue(state);
                q.addBindValue(depth);
                for (const QString& s : l)
                    q.addBindValue(s);
                q.exec();
            }
        }
        QSqlQuery b(db.connection());
        b.prepare(QStringLiteral("insert into 材料预算表 (编号, 日期, 工地名称, 预算名称, 序号, 品名, 预算人) "
                                 "values (?, '2020-01-01', ?, '主体', ?, '钢管', ?)"));
        QSqlQuery a(db.connection());
        a.prepare(QStringLiteral("insert into 采购计划审核表 (计划编号, 状态, 级别, 审核状态, 审核状态2, 审核状态3, "
                                 "审核状态4, 审核状态5, 审核状态6) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int n = 0; n < kBudgets; ++n) {
            const QString number = QStringLiteral("YS%1").arg(n, 9, 10, QChar('0'));
            for (int line = 0; line < 10; ++line) {
                b.addBindValue(number);
                b.addBindValue(QStringLiteral("工地%1").arg(n % kSites));
                b.addBindValue(line + 1);
                b.addBindValue(kUser);
                b.exec();
            }
            int state = 0, depth = 0;
            const QStringList l = statesOf(n * (kNotes / kBudgets), state, depth);
            a.addBindValue(number);
            a.addBindValue(state);
            a.addBindValue(depth);
            for (const QString& s : l)
                a.addBindValue(s);
            a.exec();
        }
        QSqlQuery r(db.connection());
        r.prepare(QStringLiteral("insert into 用户权限明细表 (用户编号, 用户名, 功能类别, 功能名称) values ('U7', ?, ?, ?)"));
        for (const AuditKind& k : auditKinds()) {
            r.addBindValue(kUser);
            r.addBindValue(3);
            r.addBindValue(k.entryRight);
            r.exec();
            for (int level = 1; level <= 6; ++level) {
                r.addBindValue(kUser);
                r.addBindValue(12);
                r.addBindValue(k.rightName(level));
                r.exec();
            }
            for (const QString& w : {k.window, k.entryWindow})
                if (!w.isEmpty()) {
                    windows.add(w, [](AppContext&, const WindowArgs&, QWidget*) -> QDialog* { return nullptr; });
                    windows.addTrait(w, kReopensRejected);
                }
        }
        tx.commit();
        db.execSql(QStringLiteral("analyze"));
    }
    static Company& get()
    {
        static Company c;
        return c;
    }
};

void BM_WorkListEveryRight(benchmark::State& state)
{
    Company& c = Company::get();
    const Session s = user();
    const QDate today(2023, 1, 5);
    qsizetype items = 0;
    for (auto _ : state) {
        items = workcentre::buildWorkList(c.t.db(), s, c.windows, today).size();
        benchmark::DoNotOptimize(items);
    }
    state.counters["items"] = double(items);
}
BENCHMARK(BM_WorkListEveryRight)->Unit(benchmark::kMillisecond);

} // namespace
