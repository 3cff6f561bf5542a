// Speed of supply contracts over years of data: 10^5 contracts with 10^6
// contract lines and 10^6 receipt lines that name them. The save of a
// 500-line contract, the audit lists of level 1, a keystroke of the query
// window's search, and a 200-line contract shown with its deliveries.
#include "db/db.h"
#include "db/transaction.h"
#include "documents/audit_engine.h"
#include "documents/audit_kinds.h"
#include "session/session.h"
#include "suppliers/contracts/contract_query.h"
#include "suppliers/contracts/contract_store.h"
#include "support/test_db.h"

#include <benchmark/benchmark.h>

#include <QSqlQuery>

using namespace yq;
using namespace yq::contracts;

namespace {

constexpr int kContracts = 100000;
constexpr int kLinesPerContract = 10;
constexpr int kSites = 100;
// The shown contract: every contract of this many has 200 lines.
constexpr int kBigEvery = 5000;

QString numberOf(int i)
{
    return QStringLiteral("GXHT%1").arg(i, 9, 10, QChar('0'));
}
QString siteOf(int i)
{
    return QStringLiteral("工地%1").arg(i % kSites);
}
int linesOf(int i)
{
    return i % kBigEvery == 0 ? 200 : kLinesPerContract;
}

test::TestDb& contractDb()
{
    static test::TestDb t;
    static bool filled = false;
    if (filled)
        return t;
    filled = true;
    Db& db = t.db();
    Transaction tx(db);
    QSqlQuery h(db.connection());
    h.prepare("insert into 供销合同表 (编号, 日期, 工地名称, 甲方, 乙方, 合同金额, 制单人, 状态, 级别, 审核状态, 审核状态2, "
              "审核状态3, 审核状态4, 审核状态5, 审核状态6, 合同类型, 结算标志) values (?,?,?,'建工集团',?,1000,'kolva',0,2,?,"
              "'未审核','未审核','未审核','未审核','未审核','材料采购合同',0)");
    QSqlQuery l(db.connection());
    l.prepare("insert into 供销合同明细表 (合同编号, 材料类别, 品名, 规格, 单位, 合同数量, 合同单价, 合同金额) "
              "values (?, '大材', ?, ?, '吨', 10, 10, 100)");
    QSqlQuery r(db.connection());
    r.prepare("insert into 材料入库表 (编号, 工地名称, 日期, 合同编号, 品名, 规格, 总量, 金额) values (?,?,?,?,?,?,5,50)");
    for (int i = 0; i < kContracts; ++i) {
        const QString n = numberOf(i);
        h.addBindValue(n);
        h.addBindValue(QDate(2018, 1, 1).addDays(i % 1800).toString("yyyy-MM-dd"));
        h.addBindValue(siteOf(i));
        h.addBindValue(QStringLiteral("供应商%1").arg(i % 3000));
        h.addBindValue(i % 4 == 0 ? QStringLiteral("未审核") : QStringLiteral("通过"));
        h.exec();
        for (int k = 0; k < linesOf(i); ++k) {
            l.addBindValue(n);
            l.addBindValue(QStringLiteral("材料%1").arg(k));
            l.addBindValue(QStringLiteral("规格%1").arg(k % 7));
            l.exec();
            r.addBindValue(QStringLiteral("RK%1").arg(i));
            r.addBindValue(siteOf(i));
            r.addBindValue("2020-01-01");
            r.addBindValue(n);
            r.addBindValue(QStringLiteral("材料%1").arg(k));
            r.addBindValue(QStringLiteral("规格%1").arg(k % 7));
            r.exec();
        }
    }
    tx.commit();
    db.exec("analyze");
    return t;
}

Session sessionAt(int sites)
{
    Session s;
    s.curUserName = QStringLiteral("kolva");
    QStringList names;
    for (int i = 0; i < sites; ++i)
        names << siteOf(i);
    s.sites = SiteScope(names);
    return s;
}

void BM_SaveContract500Lines(benchmark::State& state)
{
    Db& db = contractDb().db();
    AuditEngine e(db, sessionAt(1));
    ContractSave s;
    s.header.site = siteOf(0);
    s.header.partyA = QStringLiteral("建工集团");
    s.header.supplier = QStringLiteral("供应商1");
    s.header.paymentLimit = QStringLiteral("80");
    s.header.amount = QStringLiteral("50000");
    s.header.remark = QStringLiteral("无");
    s.header.maker = QStringLiteral("kolva");
    for (int k = 0; k < 500; ++k)
        s.lines << ContractLine{"大材", "", QStringLiteral("材料%1").arg(k), "Φ12", "吨", "10", "10", "100"};
    s.today = QDate(2026, 1, 5);
    int i = 0;
    for (auto _ : state) {
        s.header.number = QStringLiteral("BENCH%1").arg(i++);
        s.drawnNumber = s.header.number;
        benchmark::DoNotOptimize(saveContract(e, s));
    }
}
BENCHMARK(BM_SaveContract500Lines)->Unit(benchmark::kMillisecond);

void BM_AuditListsLevel1(benchmark::State& state)
{
    Db& db = contractDb().db();
    AuditEngine e(db, sessionAt(5));
    const AuditKind& kind = *auditKindByIndex(16);
    for (auto _ : state) {
        const QList<AuditListRow> pending = e.pending(kind, 1);
        const QList<AuditListRow> decided = e.decided(kind, 1);
        QStringList numbers;
        for (const AuditListRow& r : pending)
            numbers << r.key;
        for (const AuditListRow& r : decided)
            numbers << r.key;
        benchmark::DoNotOptimize(auditListCells(db, numbers, 1));
    }
}
BENCHMARK(BM_AuditListsLevel1)->Unit(benchmark::kMillisecond);

void BM_QueryKeystroke(benchmark::State& state)
{
    Db& db = contractDb().db();
    const Session s = sessionAt(kSites);
    for (auto _ : state)
        benchmark::DoNotOptimize(searchContracts(db, s, QStringLiteral("供应商12")));
}
BENCHMARK(BM_QueryKeystroke)->Unit(benchmark::kMillisecond);

void BM_ShowContractWithDeliveries(benchmark::State& state)
{
    Db& db = contractDb().db();
    const QString n = numberOf(kBigEvery);
    for (auto _ : state) {
        benchmark::DoNotOptimize(contractSheet(db, n));
        benchmark::DoNotOptimize(contractLinesWithDeliveries(db, n));
    }
}
BENCHMARK(BM_ShowContractWithDeliveries)->Unit(benchmark::kMillisecond);

} // namespace
