// Speed of the helpers every window leans on, on a company's years of data:
// the next document number and single-value reads over 10^6 rows.
#include "db/db.h"
#include "db/transaction.h"
#include "numbering/doc_numbers.h"
#include "support/test_db.h"

#include <QSqlQuery>

#include <benchmark/benchmark.h>

using namespace yq;

namespace {

constexpr int kRows = 1000000;

// 10^6 loan vouchers over about three years, 900 a day.
test::TestDb& bigDb()
{
    static test::TestDb t;
    static bool filled = false;
    if (!filled) {
        filled = true;
        Db& db = t.db();
        Transaction tx(db);
        QSqlQuery q(db.connection());
        q.prepare("insert into 借款表 (编号, 工地名称, 借款人, 借款金额, 状态) values (?, ?, ?, ?, 1)");
        const QDate start(2020, 1, 1);
        for (int i = 0; i < kRows; ++i) {
            const QDate day = start.addDays(i / 900);
            q.addBindValue(QString("JK%1%2").arg(day.toString("yyMMdd")).arg(i % 900 + 1, 3, 10, QChar('0')));
            q.addBindValue(QString("工地%1").arg(i % 50));
            q.addBindValue(QString("员工%1").arg(i % 2000));
            q.addBindValue(double(i % 1000) + 0.5);
            q.exec();
        }
        tx.commit();
        db.exec("analyze");
    }
    return t;
}

void BM_NewDocNo(benchmark::State& state)
{
    Db& db = bigDb().db();
    const QDate day = QDate(2020, 1, 1).addDays(kRows / 900 - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(NewDocNo(db, day, "借款表", "JK"));
}
BENCHMARK(BM_NewDocNo)->Unit(benchmark::kMicrosecond);

void BM_FirstValueIndexed(benchmark::State& state)
{
    Db& db = bigDb().db();
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            db.firstValue("select 借款金额 from 借款表 where 编号 = ?", {QString("JK200101%1").arg(++i % 900 + 1, 3, 10, QChar('0'))}));
}
BENCHMARK(BM_FirstValueIndexed)->Unit(benchmark::kMicrosecond);

void BM_SumValueIndexed(benchmark::State& state)
{
    Db& db = bigDb().db();
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(db.sumValue("select sum(借款金额) from 借款表 where 借款人 = ? and 状态 = 1",
                                             {QString("员工%1").arg(++i % 2000)}));
}
BENCHMARK(BM_SumValueIndexed)->Unit(benchmark::kMicrosecond);

} // namespace
