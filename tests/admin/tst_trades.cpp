// The trade list 工种: numbering, unique names, rename and delete.
#include "admin/trades/trades.h"
#include "admin_test_helpers.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;
using namespace yq::test;

class TstTrades : public QObject {
    Q_OBJECT

private slots:
    void numbersAndNames()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        QCOMPARE(nextTradeNo(t.db()), 1);
        for (int n : {1, 2, 5})
            t.db().exec("insert into 工种(编号,名称) values (?,?)", {n, QString("工种%1").arg(n)});
        QCOMPARE(nextTradeNo(t.db()), 6);
        int number = 0;
        QCOMPARE(addTrade(t.db(), "钢筋工", &number), TradeSave::Saved);
        QCOMPARE(number, 6);
        QCOMPARE(addTrade(t.db(), "钢筋工"), TradeSave::NameTaken);
        QCOMPARE(renameTrade(t.db(), 6, "工种1"), TradeSave::NameTaken);
        QCOMPARE(renameTrade(t.db(), 6, "木工"), TradeSave::Saved);
        QVERIFY(tradeNameExists(t.db(), "木工"));
        QVERIFY(deleteTrade(t.db(), 6));
        QCOMPARE(listTrades(t.db()).size(), 3);
        QCOMPARE(listTrades(t.db()).last().name, QString("工种5"));
    }

    void twoCopiesAddingAtOnceGetTwoNumbers()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        auto other = t.connect();
        QVERIFY(other);
        QCOMPARE(nextTradeNo(t.db()), nextTradeNo(*other)); // both propose 1
        QCOMPARE(addTrade(t.db(), "瓦工"), TradeSave::Saved);
        int second = 0;
        QCOMPARE(addTrade(*other, "电工", &second), TradeSave::Saved);
        QCOMPARE(second, 2);
    }
};

QTEST_GUILESS_MAIN(TstTrades)
#include "tst_trades.moc"
