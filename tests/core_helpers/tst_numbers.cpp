// How figures are rounded and written as plain text.
#include "db/dialect.h"
#include "support/test_db.h"
#include "util/money.h"
#include "util/numbers.h"

#include <QtTest>

using namespace yq;

class TstNumbers : public QObject {
    Q_OBJECT

private slots:
    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("expected");
        QTest::newRow("thirds") << 160.0 / 15 << 3 << 10.667;
        QTest::newRow("half goes up although its binary value lies below") << 10.8335 << 3 << 10.834;
        QTest::newRow("negative half goes away from zero") << -0.0125 << 3 << -0.013;
        QTest::newRow("already short") << 2.5 << 3 << 2.5;
        QTest::newRow("two decimals") << 1514.995 << 2 << 1515.0;
    }
    void rounding()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, expected);
        QCOMPARE(roundDecimals(value, decimals), expected);
    }

    void plainText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("noise removed") << 0.1 + 0.2 << "0.3";
        QTest::newRow("whole") << 80.0 << "80";
        QTest::newRow("fraction") << 12345.5 << "12345.5";
        QTest::newRow("negative") << -0.25 << "-0.25";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("small, no exponent") << 1e-7 << "0.0000001";
        QTest::newRow("large, no exponent") << 1e16 << "10000000000000000";
    }
    void plainText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(plainNumber(value), text);
        QCOMPARE(round15(0.1 + 0.2), 0.3);
    }

    // The display patterns: no leading zero, halves away from zero.
    void patterns_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("half quantity") << 0.5 << 3 << ".500";
        QTest::newRow("zero quantity") << 0.0 << 3 << ".000";
        QTest::newRow("zero amount") << 0.0 << 2 << ".00";
        QTest::newRow("negative") << -2.5 << 3 << "-2.500";
        QTest::newRow("negative under 1") << -0.25 << 2 << "-.25";
        QTest::newRow("tiny negative is zero") << -0.001 << 2 << ".00";
        QTest::newRow("half up") << 0.125 << 2 << ".13";
        QTest::newRow("half away below zero") << -100.205 << 2 << "-100.21";
        QTest::newRow("no grouping") << 1234567.891 << 2 << "1234567.89";
    }
    void patterns()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(patternText(value, decimals), text);
    }
    void percent()
    {
        QCOMPARE(percentText(0.125), QString("12.50%"));
        QCOMPARE(percentText(0.0), QString(".00%"));
        QCOMPARE(percentText(0.00001), QString(".00%"));
        QCOMPARE(percentText(0.001), QString(".10%"));
        QCOMPARE(percentText(-0.25), QString("-25.00%"));
    }

    // Money in whole fen: half away from zero on the decimal text.
    void cents_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("shown");
        QTest::newRow("2.675 rounds up") << "2.675" << qint64(268) << "2.68";
        QTest::newRow("negative half") << "-0.005" << qint64(-1) << "-0.01";
        QTest::newRow("below half") << "10.004" << qint64(1000) << "10.00";
        QTest::newRow("leading number") << "12.5元" << qint64(1250) << "12.50";
        QTest::newRow("no number") << "abc" << qint64(0) << "0.00";
        QTest::newRow("large") << "123456789012.34" << qint64(12345678901234) << "123456789012.34";
    }
    void cents()
    {
        QFETCH(QString, text);
        QFETCH(qint64, cents);
        QFETCH(QString, shown);
        QCOMPARE(toCents(text), cents);
        QCOMPARE(centsText(cents), shown);
        if (text.toDouble() != 0)
            QCOMPARE(toCents(text.toDouble()), cents);
    }

    // Sums of money in SQL are sums of whole fen, the same on both backends.
    void centsInSql()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        for (int i = 0; i < 10; ++i)
            QCOMPARE(db.exec("insert into 资金流水表 (单据编号, 贷方金额) values ('X', 0.1)"), 1);
        QCOMPARE(db.exec("insert into 资金流水表 (单据编号, 贷方金额) values ('X', -2.35)"), 1);
        const QVariant sum = db.firstValue("select sum(" + dialect::centsOf("贷方金额") + ") from 资金流水表");
        QCOMPARE(sum.toLongLong(), qint64(100 - 235));
        QCOMPARE(fenRounded(0.1 + 0.2), 0.3);
    }
};

QTEST_GUILESS_MAIN(TstNumbers)
#include "tst_numbers.moc"
