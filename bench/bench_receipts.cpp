// Speed of receipt notes among years of documents: 10^6 receipt lines over
// 100 sites and 10^5 stock rows; the save (with its stock posting) of a
// 500-line note, its edit (reversal and posting again), the load of a note,
// the budget test of one line, the audit's pending list, and a 500-line
// plan or contract taken into the line grid.
#include "bench_fill.h"
#include "documents/audit_engine.h"
#include "materials/common/source_lines.h"
#include "materials/receipts/receipt_budget.h"
#include "materials/receipts/receipt_store.h"
#include "session/session.h"
#include "support/test_db.h"

#include <benchmark/benchmark.h>

using namespace yq;
using namespace yq::receipts;

namespace {

constexpr int kSites = 100;
constexpr int kNames = 3000;
constexpr int kStockRows = 100000;
constexpr int kWarehouses = 20;
const QString kSite = QStringLiteral("工地7");

test::TestDb& receiptDb()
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
    q.prepare("insert into 材料入库表 (编号, 工地名称, 日期, 类别, 品名, 规格, 单位, 总量, 单价, 金额, 库房名称, 状态, 级别,"
              " 审核状态, 审核状态2, 行号) values (?,?,?,?,?,?,'吨',?,10,?,?,?,2,?,'未审核',?)");
    for (int i = 0; i < 1000000; ++i) {
        const int note = i / 50;
        const int k = (i * 13) % kNames;
        q.addBindValue(QStringLiteral("RK%1").arg(note, 9, 10, QChar('0')));
        q.addBindValue(QStringLiteral("工地%1").arg(note % kSites));
        q.addBindValue(QDate(2018, 1, 1).addDays(note % 1800).toString(QStringLiteral("yyyy-MM-dd")));
        q.addBindValue(bench::nameCategory(k));
        q.addBindValue(bench::materialName(k));
        q.addBindValue(QStringLiteral("规格%1").arg(i % 7));
        q.addBindValue(5);
        q.addBindValue(50);
        q.addBindValue(bench::warehouseName(i % kWarehouses + 1));
        // A thousand notes wait for level 1 at the benchmark's site.
        const bool waiting = note % kSites == 7 && note < 100000;
        q.addBindValue(waiting ? 0 : 1);
        q.addBindValue(waiting ? QStringLiteral("未审核") : QStringLiteral("通过"));
        q.addBindValue(i % 50 + 1);
        q.exec();
    }
    db.exec("insert into 工地名称 (工地编号, 工地名称, 材料控制流程) values (7, ?, 4)", {kSite});
    db.exec("insert into 功能审核级别表 (工地名称, 功能名称, 审核级别) values (?, '材料入库', 0)", {kSite});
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

// 500 lines on stock rows that exist (the first rows of every warehouse).
ReceiptSave noteOf500()
{
    ReceiptSave s;
    s.header.site = kSite;
    s.header.date = QStringLiteral("2023-01-05");
    s.header.supplier = QStringLiteral("某某建材");
    s.header.paidFlag = kPaid;
    s.header.payMode = kCash;
    s.header.buyer = QStringLiteral("李四");
    s.header.maker = QStringLiteral("kolva");
    s.today = QDate(2023, 1, 5);
    for (int i = 0; i < 500; ++i) {
        const int w = i % kWarehouses;
        const int j = i / kWarehouses;
        const int k = (j + 37 * w) % kNames;
        ReceiptLine l;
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
        s.ifMissing << MissingStockRow::Refuse;
    }
    return s;
}

void BM_SaveNote500(benchmark::State& state)
{
    Db& db = receiptDb().db();
    registerReceiptRules();
    AuditEngine engine(db, benchSession());
    const ReceiptSave note = noteOf500();
    bool ok = true;
    for (auto _ : state)
        ok = saveReceipt(engine, note).ok() && ok;
    state.counters["ok"] = ok ? 1 : 0;
}
BENCHMARK(BM_SaveNote500)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EditNote500(benchmark::State& state)
{
    Db& db = receiptDb().db();
    registerReceiptRules();
    AuditEngine engine(db, benchSession());
    ReceiptSave note = noteOf500();
    const ReceiptSaveResult first = saveReceipt(engine, note);
    note.isNew = false;
    note.header.number = first.outcome.key;
    bool ok = first.ok();
    for (auto _ : state) {
        note.loadedFingerprint = engine.fingerprint(receiptKind(), note.header.number);
        ok = saveReceipt(engine, note).ok() && ok;
    }
    state.counters["ok"] = ok ? 1 : 0;
}
BENCHMARK(BM_EditNote500)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadNote(benchmark::State& state)
{
    Db& db = receiptDb().db();
    qsizetype lines = 0;
    for (auto _ : state)
        lines = LoadReceipt(db, QStringLiteral("RK000012345"))->lines.size();
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_LoadNote)->Unit(benchmark::kMillisecond);

void BM_LineBudget(benchmark::State& state)
{
    Db& db = receiptDb().db();
    BudgetCheck check;
    for (auto _ : state)
        check = CheckLineBudget(db, kSite, bench::nameCategory(5), bench::materialName(5), QStringLiteral("规格1"),
                                QStringLiteral("吨"), 3);
    state.counters["controlled"] = check.result == BudgetCheck::Result::NotControlled ? 0 : 1;
}
BENCHMARK(BM_LineBudget)->Unit(benchmark::kMillisecond);

void BM_PendingList(benchmark::State& state)
{
    Db& db = receiptDb().db();
    AuditEngine engine(db, benchSession());
    qsizetype rows = 0;
    for (auto _ : state)
        rows = engine.pending(*receiptKind().audit, 1).size();
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_PendingList)->Unit(benchmark::kMillisecond);

// Plan JH500 and contract HT500 of 500 lines at the benchmark's site, half
// of the plan's lines partly received on earlier notes.
void addPlanAndContract500(Db& db)
{
    static bool added = false;
    if (added)
        return;
    added = true;
    Transaction tx(db);
    for (int i = 0; i < 500; ++i) {
        const int k = (i * 7) % kNames;
        const Args m{bench::nameCategory(k), bench::nameSub(k), bench::materialName(k), QStringLiteral("计划规格%1").arg(i)};
        db.exec("insert into 采购计划表 (编号, 工地名称, 序号, 物资类别, 类别2, 品名, 规格, 单位, 数量, 计划单价, 计划金额,"
                " 价格修改标志, 价格隐藏标志, 租赁标志) values ('JH500', ?, ?, ?, ?, ?, ?, '吨', 10, 4, 40, 0, 0, 0)",
                Args{kSite, i + 1} + m);
        db.exec("insert into 供销合同明细表 (合同编号, 材料类别, 类别2, 品名, 规格, 单位, 合同数量, 合同单价, 合同金额)"
                " values ('HT500', ?, ?, ?, ?, '吨', 10, 3, 30)",
                m);
        if (i % 2 == 0)
            db.exec("insert into 材料入库表 (编号, 工地名称, 计划编号, 类别, 品名, 规格, 单位, 总量, 状态, 级别, 行号)"
                    " values ('RKJH500', ?, 'JH500', ?, ?, ?, '吨', 3, 1, 0, ?)",
                    {kSite, m[0], m[2], m[3], i + 1});
    }
    db.exec("insert into 采购计划审核表 (计划编号, 状态, 级别) values ('JH500', 1, 0)");
    db.exec("insert into 供销合同表 (编号, 工地名称, 乙方, 状态, 级别, 价格修改标志, 超采标志) values"
            " ('HT500', ?, '某某建材', 1, 0, 1, 0)",
            {kSite});
    tx.commit();
    // The fill's statistics saw no plan numbers at all.
    db.exec("analyze");
}

materials::GridRows blankGrid()
{
    materials::GridRows rows;
    for (int r = 1; r <= 100; ++r) {
        QStringList cells(13);
        cells[0] = QString::number(r);
        rows << cells;
    }
    return rows;
}

void BM_LoadPlanLines500(benchmark::State& state)
{
    Db& db = receiptDb().db();
    addPlanAndContract500(db);
    const Session session = benchSession();
    int placed = 0;
    for (auto _ : state) {
        materials::GridRows rows = blankGrid();
        placed = materials::LoadPlanLines(db, session, kSite, QStringLiteral("JH500"), rows).placed;
    }
    state.counters["lines"] = placed;
}
BENCHMARK(BM_LoadPlanLines500)->Unit(benchmark::kMillisecond);

void BM_MatchContractToPlan500(benchmark::State& state)
{
    Db& db = receiptDb().db();
    addPlanAndContract500(db);
    const Session session = benchSession();
    materials::GridRows plan = blankGrid();
    materials::LoadPlanLines(db, session, kSite, QStringLiteral("JH500"), plan);
    const materials::ContractFlags flags = materials::readContractFlags(db, QStringLiteral("HT500"));
    bool left = false;
    for (auto _ : state) {
        materials::GridRows rows = plan;
        left = materials::MatchContractToPlan(db, QStringLiteral("HT500"), false, flags, rows).anyLeft;
    }
    state.counters["left"] = left ? 1 : 0;
}
BENCHMARK(BM_MatchContractToPlan500)->Unit(benchmark::kMillisecond);

} // namespace
