// Speed of stock posting: the 500 lines of one document posted inside one
// save transaction, against a stock list of 20,000 rows.
#include "db/db.h"
#include "db/transaction.h"
#include "stock/stock_posting.h"
#include "support/test_db.h"

#include <QSqlQuery>

#include <benchmark/benchmark.h>

using namespace yq;

namespace {

constexpr int kStockRows = 20000;
constexpr int kLines = 500;

test::TestDb& stockDb()
{
    static test::TestDb t;
    static bool filled = false;
    if (!filled) {
        filled = true;
        Db& db = t.db();
        Transaction tx(db);
        for (int w = 1; w <= 10; ++w)
            db.exec("insert into 库房信息表 (编号, 名称) values (?, ?)", {w, QString("库房%1").arg(w)});
        QSqlQuery q(db.connection());
        q.prepare("insert into 材料规格表 (编号, 类别, 类别2, 品名, 规格, 单位, 库房编号, 数量, 单位平均价格, 金额)"
                  " values (?, '大材', ?, ?, ?, '吨', ?, 100, 10, 1000)");
        for (int i = 0; i < kStockRows; ++i) {
            q.addBindValue(i + 1);
            q.addBindValue(QString("类%1").arg(i % 20));
            q.addBindValue(QString("材料%1").arg(i / 10 % 1000));
            q.addBindValue(QString("规格%1").arg(i / 10000));
            q.addBindValue(i % 10 + 1);
            q.exec();
        }
        tx.commit();
        db.exec("analyze");
    }
    return t;
}

// One receipt note: 500 different materials of one warehouse.
QList<StockLine> receiptLines()
{
    QList<StockLine> lines;
    for (int i = 0; i < kLines; ++i) {
        const int row = i * 10; // warehouse 1
        StockLine l;
        l.op = StockOp::Receive;
        l.category = "大材";
        l.subCategory = QString("类%1").arg(row % 20);
        l.name = QString("材料%1").arg(row / 10 % 1000);
        l.spec = QString("规格%1").arg(row / 10000);
        l.warehouse = "库房1";
        l.quantity = 2;
        l.amount = 21;
        l.recomputeAverage = true;
        lines << l;
    }
    return lines;
}

void BM_PostDocumentLines(benchmark::State& state)
{
    Db& db = stockDb().db();
    const QList<StockLine> lines = receiptLines();
    const StockKey key = state.range(0) ? StockKey::WithLb2 : StockKey::Plain;
    for (auto _ : state) {
        StockNotes notes;
        Transaction tx(db);
        if (!postStockLines(db, key, lines, notes) || !tx.commit())
            state.SkipWithError("posting failed");
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_PostDocumentLines)->Arg(0)->Arg(1)->ArgName("lb2")->Unit(benchmark::kMillisecond);

} // namespace
