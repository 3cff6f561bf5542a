// Speed of transfers over years of them: 10^6 transfer lines in notes of 20
// lines over 100 sites; the save (1,000 postings) and delete of a 500-line
// note, the audit window's lists, and the transfer query's detail rows.
#include "bench_fill.h"
#include "documents/audit_engine.h"
#include "materials/transfers/transfer_query.h"
#include "materials/transfers/transfer_store.h"
#include "seams/prompt.h"
#include "session/session.h"
#include "support/test_db.h"

#include <benchmark/benchmark.h>

using namespace yq;
using namespace yq::transfers;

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

class SilentPrompt : public Prompt {
public:
    void message(const QString&, const QString&, Icon) override {}
    bool ask(const QString&, const QString&) override { return true; }
};

test::TestDb& transferDb()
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
    q.prepare("insert into 材料调拨表 (编号, 日期, 调出库房名称, 调出工地名称, 调入库房名称, 调入工地名称, 调拨人, 制单人,"
              " 类别, 品名, 规格, 单位, 数量, 单价, 金额, 行号, 状态, 级别, 审核状态, 审核状态2, 审核状态3) values"
              " (?, ?, ?, ?, ?, ?, '王五', '张三', ?, ?, ?, '吨', 2, 10, 20, ?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < kLines; ++i) {
        const int note = i / kLinesPerNote;
        const int k = (i * 7) % kNames;
        const int waiting = note % 50 == 0 ? note / 50 % 3 + 1 : 0;
        q.addBindValue(QStringLiteral("DB%1").arg(note, 9, 10, QChar('0')));
        q.addBindValue(QDate(2018, 1, 1).addDays(note % 1800).toString(QStringLiteral("yyyy-MM-dd")));
        q.addBindValue(bench::warehouseName(note % kWarehouses + 1));
        q.addBindValue(siteOf(note));
        q.addBindValue(bench::warehouseName((note + 1) % kWarehouses + 1));
        q.addBindValue(siteOf(note + 1));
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

// A 500-line transfer from warehouse 1 to warehouse 2 of materials in stock in both.
TransferNote bigNote()
{
    TransferNote n;
    n.header = {{}, "2030-01-01", bench::warehouseName(1), siteOf(3), bench::warehouseName(2), siteOf(4), "张三", "",
                "王五", ""};
    Db& db = transferDb().db();
    db.forEach("select a.类别, a.品名, a.规格 from 材料规格表 a where a.库房编号 = 1 and exists (select 1 from "
               "材料规格表 b where b.库房编号 = 2 and b.类别 = a.类别 and b.品名 = a.品名 and b.规格 = a.规格) "
               "order by a.编号",
               {}, [&](const QSqlQuery& q) {
                   if (n.lines.size() >= 500)
                       return;
                   TransferLine l;
                   l.category = q.value(0).toString();
                   l.name = q.value(1).toString();
                   l.spec = q.value(2).toString();
                   l.unit = QStringLiteral("吨");
                   l.qty = 1;
                   l.price = 10;
                   l.amount = 10;
                   n.lines << l;
               });
    return n;
}

void BM_SaveTransfer500(benchmark::State& state)
{
    Db& db = transferDb().db();
    AuditEngine e(db, keeper());
    const TransferNote n = bigNote();
    SilentPrompt prompt;
    TransferPlan plan;
    prepareTransferSave(db, prompt, keeper(), n, plan);
    int day = 0;
    for (auto _ : state) {
        const TransferChange c = saveTransfer(e, n, true, {}, QDate(2030, 1, 1).addDays(day++), plan);
        state.PauseTiming();
        if (!c.outcome.ok())
            state.SkipWithError("save failed");
        deleteTransfer(e, c.outcome.key, {});
        state.ResumeTiming();
    }
    state.counters["lines"] = double(n.lines.size());
}
BENCHMARK(BM_SaveTransfer500)->Unit(benchmark::kMillisecond);

void BM_TransferAuditLists(benchmark::State& state)
{
    Db& db = transferDb().db();
    AuditEngine e(db, keeper());
    const AuditKind& kind = *transferKind().audit;
    qsizetype n = 0;
    for (auto _ : state) {
        n = e.pending(kind, 2).size();
        n += e.decided(kind, 2).size();
    }
    state.counters["rows"] = double(n);
}
BENCHMARK(BM_TransferAuditLists)->Unit(benchmark::kMillisecond);

// The detail report's rows of one site's month (about 2,000 lines).
void BM_TransferDetailRows(benchmark::State& state)
{
    Db& db = transferDb().db();
    const Session s = keeper();
    TransferConditions c;
    c.boxes[2] = siteOf(3);
    c.from = QStringLiteral("2018-01-01");
    c.to = QStringLiteral("2020-12-31");
    int n = 0;
    for (auto _ : state)
        n = fillTransferDetail(db, s, c);
    state.counters["rows"] = double(n);
}
BENCHMARK(BM_TransferDetailRows)->Unit(benchmark::kMillisecond);

} // namespace
