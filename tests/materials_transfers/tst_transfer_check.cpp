// The checks before a transfer is saved: their order, messages and focus.
#include "materials/transfers/transfer_check.h"

#include <QtTest>

using namespace yq;
using namespace yq::transfers;

namespace {

TransferHeader header()
{
    return {"", "2023-01-05", "一号库", "一号工地", "二号库", "二号工地", "张三", "备注", "王五", ""};
}

GridRow row(const QString& cat, const QString& name, const QString& spec, const QString& qty,
            const QString& unit = "吨")
{
    return {"", cat, "", name, spec, unit, qty, "10", ""};
}

} // namespace

Q_DECLARE_METATYPE(TransferHeader)

class TstTransferCheck : public QObject {
    Q_OBJECT

private slots:
    void refusals_data()
    {
        QTest::addColumn<TransferHeader>("h");
        QTest::addColumn<QList<GridRow>>("rows");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        using F = TransferCheck::Focus;
        const QList<GridRow> one{row("大材", "钢筋", "Φ12", "5")};
        auto with = [](auto change) {
            TransferHeader h = header();
            change(h);
            return h;
        };
        QTest::newRow("source site and target warehouse empty")
            << with([](TransferHeader& h) { h.fromSite = " "; h.toWarehouse = ""; }) << one
            << "调出工地名称不能为空！" << int(F::FromSite);
        QTest::newRow("target site") << with([](TransferHeader& h) { h.toSite = ""; }) << one << "调入工地名称不能为空！"
                                     << int(F::ToSite);
        QTest::newRow("source warehouse") << with([](TransferHeader& h) { h.fromWarehouse = ""; }) << one
                                          << "调出库房名称不能为空！" << int(F::FromWarehouse);
        QTest::newRow("target warehouse") << with([](TransferHeader& h) { h.toWarehouse = ""; }) << one
                                          << "调入库房名称不能为空！" << int(F::ToWarehouse);
        const QString dateMsg = "日期格式输入不正确，正确格式\r\n应为( ####-##-##)。";
        QTest::newRow("month 13") << with([](TransferHeader& h) { h.date = "2023-13-01"; }) << one << dateMsg
                                  << int(F::Date);
        QTest::newRow("empty date") << with([](TransferHeader& h) { h.date = " "; }) << one << dateMsg << int(F::Date);
        QTest::newRow("row 1 empty") << header() << QList<GridRow>{row("", "", "", ""), row("大材", "钢筋", "Φ12", "5")}
                                     << "入库明细必须顺序填写不能空行或隔行填写！" << int(F::None);
        QTest::newRow("remark 101") << with([](TransferHeader& h) { h.remark = QString(50, 'a') + " " + QString(50, 'b'); })
                                    << one << "备注字数超限制，字符不能大于100,中间的每个空格都算一个字符)"
                                    << int(F::Remark);
        for (const char* qty : {"0", "0.0", "", ".", "1.2.3", "abc"})
            QTest::newRow(qPrintable(QString("quantity '%1'").arg(qty)))
                << header() << QList<GridRow>{row("大材", "水泥", "P42.5", "1"), row("大材", "钢筋", "Φ12", qty)}
                << "第2行存在(品名,数量)为空的情况，请检查！" << int(F::None);
        QTest::newRow("empty name") << header() << QList<GridRow>{row("大材", "", "Φ12", "1")}
                                    << "第1行存在(品名,数量)为空的情况，请检查！" << int(F::None);
        QTest::newRow("same material, other unit")
            << header() << QList<GridRow>{row("大材", "钢筋", "Φ12", "1"), row(" 大材", "钢筋 ", "Φ12", "2", "根")}
            << "材料‘大材钢筋Φ12’重复,请检查!" << int(F::None);
        // Below the lines, not saved, yet compared.
        QTest::newRow("duplicate below the gap")
            << header()
            << QList<GridRow>{row("大材", "钢筋", "Φ12", "1"), row("", "", "", ""), row("大材", "钢筋", "Φ12", "0")}
            << "材料‘大材钢筋Φ12’重复,请检查!" << int(F::None);
    }

    void refusals()
    {
        QFETCH(TransferHeader, h);
        QFETCH(QList<GridRow>, rows);
        QFETCH(QString, message);
        QFETCH(int, focus);
        const TransferCheck c = validateTransfer(h, rows);
        QVERIFY(!c.ok);
        QCOMPARE(c.message, message);
        QCOMPARE(int(c.focus), focus);
    }

    // Parts that run together into one text are different materials; an
    // empty remark becomes "无" even when a line is refused; 100 characters pass.
    void accepted()
    {
        TransferHeader h = header();
        h.remark = "  ";
        TransferCheck c = validateTransfer(h, {row("大材", "钢筋", "Φ12", "")});
        QVERIFY(!c.ok);
        QCOMPARE(c.remark, QString("无"));

        h.remark = QString(99, 'a') + " ";
        h.date = "2023/1/5";
        const GridRow noPrice{"", "大材", "", "水泥", "P42.5", "吨", "3.5", "", ""};
        c = validateTransfer(h, {row("大材", "钢筋", "Φ12", "1"), row("大材", "钢筋Φ", "12", "2"), noPrice,
                                 row("", "", "", "")});
        QVERIFY2(c.ok, qPrintable(c.message));
        QCOMPARE(c.date, QString("2023-01-05"));
        QCOMPARE(c.remark.size(), 100);
    }
};

QTEST_GUILESS_MAIN(TstTransferCheck)
#include "tst_transfer_check.moc"
