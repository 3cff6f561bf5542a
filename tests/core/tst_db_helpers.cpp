// The single-value helpers, their "nothing" results, and transactions.
#include "db/db.h"
#include "db/dialect.h"
#include "db/transaction.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;

class TstDbHelpers : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestDb> t;

    // A small table of values to read back: (n, v, t) with a null in v.
    void fill(Db& db)
    {
        QVERIFY(db.exec("create table 测试表 (n INTEGER, v REAL, t TEXT)") >= 0);
        const QList<QVariantList> rows = {{1, 5.0, "a"}, {2, QVariant(), QVariant()}, {3, 7.0, "c"}, {4, 9.0, "d"}};
        for (const auto& r : rows)
            QCOMPARE(db.exec("insert into 测试表 values (?, ?, ?)", r), 1);
    }

private slots:
    void init()
    {
        t = std::make_unique<test::TestDb>();
        YQ_REQUIRE_DB(*t);
        fill(t->db());
    }
    void cleanup() { t.reset(); }

    void firstValue_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("zero stays zero") << "select 0" << QVariant(0);
        QTest::newRow("text") << "select t from 测试表 where n = 1" << QVariant("a");
        QTest::newRow("null gives nothing") << "select v from 测试表 where n = 2" << QVariant();
        QTest::newRow("no row gives nothing") << "select v from 测试表 where n = 99" << QVariant();
        QTest::newRow("failing statement") << "select nope from 测试表" << QVariant();
    }
    void firstValue()
    {
        QFETCH(QString, sql);
        QFETCH(QVariant, expected);
        const QVariant v = t->db().firstValue(sql);
        QCOMPARE(isNothing(v), isNothing(expected));
        if (!isNothing(expected))
            QCOMPARE(v.toString(), expected.toString());
    }

    void lastAndSum()
    {
        Db& db = t->db();
        // 'a' then null: the last row decides.
        QVERIFY(isNothing(db.lastValue("select t from 测试表 where n in (1, 2) order by n")));
        QCOMPARE(db.lastValue("select t from 测试表 where n in (1, 2) order by n desc").toString(), QString("a"));
        QVERIFY(isNothing(db.lastValue("select t from 测试表 where n > 10")));

        QCOMPARE(db.sumValue("select v from 测试表 where n <> 2 order by n"), 9.0);
        // A null stops the reading at the row before.
        QCOMPARE(db.sumValue("select v from 测试表 order by n"), 5.0);
        QCOMPARE(db.sumValue("select sum(v) from 测试表 where n > 10"), 0.0);
        QCOMPARE(db.sumValue("select nope from 测试表"), 0.0);
        QCOMPARE(db.sumValue("select sum(v) from 测试表 where n = ?", {3}), 7.0);
    }

    void sumFourCols()
    {
        Db& db = t->db();
        QCOMPARE(db.sumFourCols("select 1, null, 2.5, 3").toDouble(), 6.5);
        QVERIFY(isNothing(db.sumFourCols("select n, v, n, v from 测试表 where n > 10")));
        QVERIFY(isNothing(db.sumFourCols("select nope")));
    }

    void rowTests()
    {
        Db& db = t->db();
        QVERIFY(db.exists("select 1 from 测试表 where t = ?", {"c"}));
        QVERIFY(!db.exists("select 1 from 测试表 where t = ?", {"zz"}));
        QVERIFY(!db.exists("select nope from 测试表"));
        QVERIFY(db.sqlRuns("select * from 测试表 where 1=2"));
        QVERIFY(!db.sqlRuns("select * from 没有这个表"));
    }

    void zqLj()
    {
        Db& db = t->db();
        QCOMPARE(db.zqLj("select v as 支取累计 from 测试表 where n = 3")->toDouble(), 7.0);
        QCOMPARE(db.zqLj("select v as 支取累计 from 测试表 where n = 2")->toInt(), 0);
        QVERIFY(!db.zqLj("select v as 支取累计 from 测试表 where n = 99"));
        QVERIFY(!db.zqLj("select v from 测试表 where n = 3")); // a row, but not the column
    }

    void execSqlReportsFailureAndKeepsTransaction()
    {
        Db& db = t->db();
        Transaction tx(db);
        QVERIFY(tx.ok());
        QVERIFY(db.execSql("insert into 测试表 (n) values (?)", {10}));
        QVERIFY(!db.execSql("insert into 没有这个表 values (1)"));
        // The transaction goes on after the rejected statement.
        QVERIFY(db.execSql("insert into 测试表 (n) values (?)", {11}));
        QVERIFY(tx.commit());
        QCOMPARE(db.firstValue("select count(*) from 测试表 where n >= 10").toInt(), 2);
    }

    void transactionRollsBackUnlessCommitted()
    {
        Db& db = t->db();
        {
            Transaction tx(db);
            QCOMPARE(db.exec("delete from 测试表"), 4);
        }
        QCOMPARE(db.firstValue("select count(*) from 测试表").toInt(), 4);
        QVERIFY(!db.inTransaction());
    }

    void innerTransactionFailureSpoilsOuter()
    {
        Db& db = t->db();
        Transaction outer(db);
        QCOMPARE(db.exec("delete from 测试表 where n = 1"), 1);
        {
            Transaction inner(db);
            QCOMPARE(db.exec("delete from 测试表 where n = 3"), 1);
            // not committed: the whole work must go
        }
        QVERIFY(!outer.commit());
        QCOMPARE(db.firstValue("select count(*) from 测试表").toInt(), 4);
    }

    void failedStatementFailsCommit()
    {
        Db& db = t->db();
        Transaction tx(db);
        QCOMPARE(db.exec("delete from 测试表 where n = 1"), 1);
        QCOMPARE(db.exec("insert into 没有这个表 values (1)"), -1);
        if (db.isPostgres()) {
            // The server refuses the rest of a transaction after an error.
            QVERIFY(!tx.commit());
            QCOMPARE(db.firstValue("select count(*) from 测试表").toInt(), 4);
        } else {
            QVERIFY(tx.commit());
        }
    }

    void boundValuesAreNeverSql()
    {
        Db& db = t->db();
        const QString evil = "x'); delete from 测试表; --";
        QCOMPARE(db.exec("insert into 测试表 (n, t) values (?, ?)", {20, evil}), 1);
        QCOMPARE(db.firstValue("select t from 测试表 where n = ?", {20}).toString(), evil);
        QCOMPARE(db.firstValue("select count(*) from 测试表").toInt(), 5);
    }

    void likePatternsAreLiteral()
    {
        Db& db = t->db();
        QCOMPARE(db.exec("insert into 测试表 (n, t) values (?, ?)", {30, "50%_OK"}), 1);
        QCOMPARE(db.exec("insert into 测试表 (n, t) values (?, ?)", {31, "50xyOK"}), 1);
        const QString sql = "select count(*) from 测试表 where " + dialect::containsCi(db.backend(), "t");
        QCOMPARE(db.firstValue(sql, {dialect::containsPattern("%_o")}).toInt(), 1);
        QCOMPARE(db.firstValue(sql, {dialect::containsPattern("A")}).toInt(), 1); // case ignored
    }
};

QTEST_GUILESS_MAIN(TstDbHelpers)
#include "tst_db_helpers.moc"
