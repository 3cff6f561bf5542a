// Speed of the line import's remainder lists: 20,000 plans and 20,000 supply
// contracts of 50 lines each, and 10^6 receipt lines taken against them;
// the open quantities of one plan and of one contract.
#include "bench_fill.h"
#include "pickers/line_import/line_sources.h"
#include "session/session.h"
#include "support/test_db.h"

#include <benchmark/benchmark.h>

using namespace yq;
using namespace yq::pickers;

namespace {

constexpr int kDocs = 20000;
constexpr int kLines = 50;
constexpr int kReceiptLines = 1000000;
constexpr int kSites = 100;
constexpr int kNames = 3000;

QString planNo(int p)
{
    return QStringLiteral("JH%1").arg(p, 6, 10, QChar('0'));
}
QString contractNo(int c)
{
    return QStringLiteral("GXHT%1").arg(c, 6, 10, QChar('0'));
}
QString siteOf(int doc)
{
    return QStringLiteral("工地%1").arg(doc % kSites);
}
// Line m of plan or contract d.
int nameOf(int d, int m)
{
    return (d * 13 + m) % kNames;
}

// The material of line m of plan and contract d.
void bindMaterial(QSqlQuery& q, int d, int m)
{
    const int k = nameOf(d, m);
    q.addBindValue(bench::nameCategory(k));
    q.addBindValue(bench::nameSub(k));
    q.addBindValue(bench::materialName(k));
    q.addBindValue(QStringLiteral("规格%1").arg(m));
}

test::TestDb& importDb()
{
    static test::TestDb t;
    static bool filled = false;
    if (filled)
        return t;
    filled = true;
    Db& db = t.db();
    Transaction tx(db);
    QSqlQuery q(db.connection());
    q.prepare("insert into 采购计划表 (编号, 工地名称, 序号, 物资类别, 类别2, 品名, 规格, 日期, 单位, 数量, 计划单价, 计划金额)"
              " values (?, ?, ?, ?, ?, ?, ?, '2023-01-03', '吨', 100, 10, 1000)");
    for (int p = 0; p < kDocs; ++p)
        for (int m = 0; m < kLines; ++m) {
            q.addBindValue(planNo(p));
            q.addBindValue(siteOf(p));
            q.addBindValue(m + 1);
            bindMaterial(q, p, m);
            q.exec();
        }
    q.prepare("insert into 供销合同表 (编号, 工地名称, 乙方) values (?, ?, '宏达建材')");
    for (int c = 0; c < kDocs; ++c) {
        q.addBindValue(contractNo(c));
        q.addBindValue(siteOf(c));
        q.exec();
    }
    q.prepare("insert into 供销合同明细表 (合同编号, 材料类别, 类别2, 品名, 规格, 单位, 合同数量, 合同单价, 合同金额)"
              " values (?, ?, ?, ?, ?, '吨', 100, 10, 1000)");
    for (int c = 0; c < kDocs; ++c)
        for (int m = 0; m < kLines; ++m) {
            q.addBindValue(contractNo(c));
            bindMaterial(q, c, m);
            q.exec();
        }
    // Receipt line r takes 40 of line r / kDocs of plan and contract r % kDocs:
    // a document's receipts scattered over the years of the table.
    q.prepare("insert into 材料入库表 (编号, 工地名称, 类别, 类别2, 品名, 规格, 计划编号, 合同编号, 单位, 总量, 单价, 金额,"
              " 库房名称, 状态, 级别) values (?, ?, ?, ?, ?, ?, ?, ?, '吨', 40, 10, 400, '库房1', 1, 0)");
    for (int r = 0; r < kReceiptLines; ++r) {
        const int d = r % kDocs;
        q.addBindValue(QStringLiteral("RK%1").arg(r / 10, 6, 10, QChar('0')));
        q.addBindValue(siteOf(d));
        bindMaterial(q, d, r / kDocs % kLines);
        q.addBindValue(planNo(d));
        q.addBindValue(contractNo(d));
        q.exec();
    }
    tx.commit();
    db.exec("analyze");
    return t;
}

constexpr int kDoc = 12345;

Session importSession()
{
    Session s;
    s.curUserId = QStringLiteral("010001");
    s.curUserName = QStringLiteral("kolva");
    s.sites = SiteScope({siteOf(kDoc), siteOf(kDoc + 1)});
    return s;
}

void runListing(benchmark::State& state, Listing (*list)(Db&, const Session&, const ListQuery&), const ListQuery& q)
{
    Db& db = importDb().db();
    const Session session = importSession();
    Listing l;
    for (auto _ : state)
        if (l = list(db, session, q); !l.ok)
            state.SkipWithError("listing failed");
    state.counters["rows"] = double(l.rows.size());
}

void BM_PlanRemainder(benchmark::State& state)
{
    ListQuery q;
    q.site = siteOf(kDoc);
    q.number = planNo(kDoc);
    runListing(state, listPlanRemainder, q);
}
BENCHMARK(BM_PlanRemainder)->Unit(benchmark::kMillisecond);

void BM_ContractRemainder(benchmark::State& state)
{
    ListQuery q;
    q.number = contractNo(kDoc);
    runListing(state, listContractRemainder, q);
}
BENCHMARK(BM_ContractRemainder)->Unit(benchmark::kMillisecond);

} // namespace
