// How figures are rounded and written as plain text.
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
};

QTEST_GUILESS_MAIN(TstNumbers)
#include "tst_numbers.moc"
