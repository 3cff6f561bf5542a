// Checks of a rental machinery note before its save, and the amount the
// amount editor proposes.
#include "materials/machinery/machine_note.h"
#include "materials/payments/paid_documents.h"

#include <QtTest>

using namespace yq::machinery;

namespace {

MachineHeader header()
{
    MachineHeader h;
    h.number = "SBZL230105001";
    h.date = "2023-1-5";
    h.site = "一号工地";
    h.lessor = "租赁公司";
    h.paidFlag = "已付";
    h.payMode = "现金";
    h.handler = "李四";
    h.maker = "张三";
    return h;
}

GridRow line(const QString& name, const QString& spec, const QString& amount = "100")
{
    return {name, spec, "台", "1", "天", "100", "1", "2023-01-01", "2023-01-02", amount};
}

} // namespace

Q_DECLARE_METATYPE(MachineHeader)
Q_DECLARE_METATYPE(QList<GridRow>)

class TstMachineNote : public QObject {
    Q_OBJECT

private slots:
    void validation_data()
    {
        QTest::addColumn<MachineHeader>("h");
        QTest::addColumn<QList<GridRow>>("rows");
        QTest::addColumn<QString>("message"); // empty: passes
        QTest::addColumn<QString>("focus");
        const QList<GridRow> one{line("塔吊", "QTZ80"), {}};
        MachineHeader h = header();
        QTest::newRow("complete, cash without account") << h << one << "" << "";
        h.site = "  ";
        QTest::newRow("no site: focus on the lessor") << h << one << "工地名称不能为空！" << "Cmb(1)";
        h = header();
        h.site.clear();
        h.lessor.clear();
        QTest::newRow("site and lessor empty: the site only") << h << one << "工地名称不能为空！" << "Cmb(1)";
        h = header();
        h.payMode = " ";
        QTest::newRow("paid with a blank mode") << h << one << "付款方式不能为空！" << "Cmb(4)";
        h.paidFlag = "未付";
        QTest::newRow("unpaid without a mode") << h << one << "" << "";
        h = header();
        h.payMode = "支票";
        QTest::newRow("paid by cheque without account") << h << one << QString(yq::payments::kNoAccount) << "CmdFind";
        h.bank = "工行";
        h.bankAccount = "6222";
        QTest::newRow("paid by cheque with account") << h << one << "" << "";
        h = header();
        h.date = "2023-02-30";
        QTest::newRow("no calendar date") << h << one << QString(kDateFormat) << "Txt(1)";
        h = header();
        h.handler.clear();
        QTest::newRow("no handler") << h << one << "经办或制单人不能为空！" << "Cmb(3)";
        h = header();
        QTest::newRow("first line unnamed") << h << QList<GridRow>{{}, line("塔吊", "")} << QString(kGapMessage) << "";
        QTest::newRow("a named line below a gap")
            << h << QList<GridRow>{line("塔吊", ""), {}, line("吊车", "")} << QString(kGapMessage) << "";
        h.remark = QString(100, QChar(' '));
        QTest::newRow("remark of 100 blanks") << h << one << "" << "";
        h.remark = QString(101, QChar('x'));
        QTest::newRow("remark of 101") << h << one << "备注字数超限制，字符不能大于100,中间的每个空格都算一个字符)"
                                       << "Txt(3)";
        h = header();
        QTest::newRow("named line without amount")
            << h << QList<GridRow>{line("塔吊", "", "")} << "租赁金额不能为空,请检查！" << "";
        QTest::newRow("amount 0 passes") << h << QList<GridRow>{line("塔吊", "", "0")} << "" << "";
        QTest::newRow("AB+C and A+BC differ") << h << QList<GridRow>{line("AB", "C"), line("A", "BC")} << "" << "";
        QTest::newRow("same name and spec")
            << h << QList<GridRow>{line("塔吊", "QTZ80"), line("吊车", ""), line(" 塔吊", "QTZ80 ")}
            << "材料‘塔吊QTZ80’重复,请检查!" << "";
        QTest::newRow("same name, other spec") << h << QList<GridRow>{line("塔吊", "A"), line("塔吊", "B")} << "" << "";
        GridRow badDate = line("塔吊", "");
        badDate[ColEnd] = "明天";
        QTest::newRow("line date no date") << h << QList<GridRow>{badDate} << QString(kDateFormat) << "";
    }

    void validation()
    {
        QFETCH(MachineHeader, h);
        QFETCH(QList<GridRow>, rows);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        const MachineCheck c = ValidateMachineNoteHeader(h, rows);
        QCOMPARE(c.message, message);
        QCOMPARE(c.ok, message.isEmpty());
        QCOMPARE(c.focus, focus);
        if (c.ok)
            QCOMPARE(c.date, QString("2023-01-05"));
    }

    void proposal_data()
    {
        QTest::addColumn<GridRow>("row");
        QTest::addColumn<QString>("amount");
        QTest::newRow("2 at 350 for 10") << GridRow{"吊车", "", "", "2", "天", "350", "10"} << "7000";
        QTest::newRow("1 at 0.1 for 3") << GridRow{"吊车", "", "", "1", "天", "0.1", "3"} << "0.3";
        QTest::newRow("no name") << GridRow{" ", "", "", "2", "天", "350", "10"} << "";
        QTest::newRow("empty factor") << GridRow{"吊车", "", "", "2", "天", "", "10"} << "";
        QTest::newRow("no number") << GridRow{"吊车", "", "", "2台", "天", "350", "10"} << "";
    }

    void proposal()
    {
        QFETCH(GridRow, row);
        QFETCH(QString, amount);
        QCOMPARE(proposeAmount(row), amount);
    }

    // The save takes the lines down to the first unnamed row, figures by
    // their leading number, dates as stored.
    void linesOfGrid()
    {
        const QList<MachineLine> lines = machineLinesOfGrid(
            {{" 塔吊 ", " QTZ ", "台", "2台", "月", "12.5元", "3", "2023/1/2", "2023-1-31", "75"}, {}, line("吊车", "")});
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0].name, QString("塔吊"));
        QCOMPARE(lines[0].spec, QString(" QTZ "));
        QCOMPARE(lines[0].qty, 2.0);
        QCOMPARE(lines[0].price, 12.5);
        QCOMPARE(lines[0].startDate, QString("2023-01-02"));
        QCOMPARE(lines[0].endDate, QString("2023-01-31"));
        QCOMPARE(machineFlowMemo(" 租赁公司 ", "网银"), QString("从租赁公司租赁(网银)"));
    }
};

QTEST_MAIN(TstMachineNote)
#include "tst_machine_note.moc"
