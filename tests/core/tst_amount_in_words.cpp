// Amounts in Chinese capital numerals.
#include "text/amount_in_words.h"

#include <QtTest>

using namespace yq;

class TstAmountInWords : public QObject {
    Q_OBJECT

private slots:
    void words_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("text");
        const QList<QPair<QString, QString>> cases = {
            {"0", "零元整"},
            {"0.05", "伍分"},
            {"0.5", "伍角整"},
            {"0.56", "伍角陆分"},
            {"1", "壹元整"},
            {"10", "壹拾元整"},
            {"12.34", "壹拾贰元叁角肆分"},
            {"101", "壹佰零壹元整"},
            {"1010.1", "壹仟零壹拾元壹角整"},
            {"10000", "壹万元整"},
            {"10001", "壹万零壹元整"},
            {"100100", "壹拾万零壹佰元整"},
            {"105000.05", "壹拾万伍仟元伍分"},
            {"1000001", "壹佰万零壹元整"},
            {"12345678.9", "壹仟贰佰叁拾肆万伍仟陆佰柒拾捌元玖角整"},
            {"100000000", "壹亿元整"},
            {"100000001", "壹亿零壹元整"},
            {"100100000", "壹亿零壹拾万元整"},
            {"2300001234", "贰拾叁亿零壹仟贰佰叁拾肆元整"},
            {"1000000000001", "壹万亿零壹元整"},
            {"12.344", "壹拾贰元叁角肆分"},
            {"1.005", "壹元壹分"},
            {"0.999", "壹元整"},
            {"", "零元整"},
            {"-", "零元整"},
            {"abc", "零元整"},
            {"-12.34", "负壹拾贰元叁角肆分"},
            {"-0.001", "零元整"},
            {" 7 ", "柒元整"},
            {"1e3", "壹仟元整"},
        };
        for (const auto& c : cases)
            QTest::newRow(qPrintable(c.first.isEmpty() ? QString("(empty)") : c.first)) << c.first << c.second;
    }
    void words()
    {
        QFETCH(QString, amount);
        QFETCH(QString, text);
        QCOMPARE(AmountInWords(amount), text);
    }

    void fromNumbers()
    {
        QCOMPARE(AmountInWords(12.34), QString("壹拾贰元叁角肆分"));
        QCOMPARE(AmountInWords(-5.0), QString("负伍元整"));
        QCOMPARE(AmountInWords(std::numeric_limits<double>::quiet_NaN()), QString("零元整"));
    }
};

QTEST_GUILESS_MAIN(TstAmountInWords)
#include "tst_amount_in_words.moc"
