// OK of the stock pickers, mode by mode, into stand-ins of the windows that
// open them: line grids set up as those windows set them up, and entry fields.
#include "pickers/batch/pick_rows.h"
#include "pickers/material/batch_new.h"
#include "pickers/material/cl_select.h"
#include "pickers/material/hand_over.h"
#include "stock_fixture.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;
using namespace yq::matpick;

namespace {

// Rows 1 … n of a list, every column filled ("料2" the name of row 2).
batch::PickRows materials(int n)
{
    batch::PickRows rows;
    for (int i = 1; i <= n; ++i) {
        const QString k = QString::number(i);
        rows.append({" " + k, "二级" + k, "料" + k, "规" + k, "单" + k, "价" + k, "量" + k, "库" + k, "类" + k});
    }
    rows.fillDone();
    return rows;
}

void tick(batch::PickRows& rows, const QList<int>& which)
{
    for (int r : which)
        rows.setTicked(r, true);
}

const HandOverRule& ruleOf(int mode, bool second = false)
{
    return findMode(second ? batchNewModes() : clSelectModes(), mode)->handOver;
}

// Fills the test column of every line row but the given ones.
void useLines(test::StandInGrid& g, int testColumn, const QList<int>& free = {})
{
    for (int r = 1; r < g.grid.rows(); ++r)
        if (!free.contains(r))
            g.grid.setText(r, testColumn, "已用");
}

class Refusing : public batch::TextTarget {
public:
    bool setText(const QString&) override { return false; }
};

} // namespace

class TstStockHandOver : public QObject {
    Q_OBJECT

private slots:
    // Every mode of both windows, from a listed stock item (螺纹钢 of 一号库:
    // 大材, 钢材, Φ12, 吨, 12.5 in stock at 3800) into a fresh opener.
    void everyMode_data()
    {
        QTest::addColumn<bool>("second");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("written");  // line 1 of the grid, or the fields
        QTest::newRow("1 plan") << false << 1
                                << QStringList{"1", "大材", "钢材", "螺纹钢", "Φ12", "吨", "", "3800", "", "", ""};
        QTest::newRow("2 receipt") << false << 2
                                   << QStringList{"1", "大材", "钢材", "螺纹钢", "Φ12", "吨", "", "3800", "", "一号库",
                                                  "", "", ""};
        QTest::newRow("4 direct delivery")
            << false << 4
            << QStringList{"1", "一号库", "大材", "钢材", "螺纹钢", "Φ12", "吨", "", "3800", "", "", "", ""};
        QTest::newRow("10 lending") << false << 10
                                    << QStringList{"Cmb(0)=螺纹钢", "Cmb(1)=Φ12", "Cmb(6)=吨", "Txt(2)=12.5",
                                                   "Txt(3)=大材", "Cmb(7)=一号库"};
        QTest::newRow("30 stock query") << false << 30
                                        << QStringList{"Cmb(0)=大材", "Cmb(1)=螺纹钢", "Cmb(2)=Φ12", "Cmb(3)=钢材",
                                                       "Cmb(4)=一号库", "Cmb(5)=原值"};
        QTest::newRow("33 site query") << false << 33
                                       << QStringList{"Cmb(0)=原值", "Cmb(1)=大材", "Cmb(2)=钢材", "Cmb(3)=螺纹钢"};
        QTest::newRow("36 issue") << false << 36
                                  << QStringList{"1", "一号库", "大材", "钢材", "螺纹钢", "Φ12", "吨", "12.5", "3800", ""};
        QTest::newRow("39 rental, given back")
            << false << 39 << QStringList{"钢材", "螺纹钢", "Φ12", "吨", "", "12.5", "", "一号库"};
        QTest::newRow("40 budget") << false << 40
                                   << QStringList{"1", "大材", "钢材", "螺纹钢", "Φ12", "吨", "", "", "", "是"};
        QTest::newRow("41 supply contract")
            << false << 41 << QStringList{"1", "大材", "钢材", "螺纹钢", "Φ12", "吨", "", "3800", ""};
        QTest::newRow("43 return") << false << 43
                                   << QStringList{"1", "一号库", "大材", "钢材", "螺纹钢", "Φ12", "吨", "12.5", "3800", ""};
        QTest::newRow("45 usage chart") << false << 45 << QStringList{"1", "螺纹钢"};
        QTest::newRow("46 transfer") << false << 46
                                     << QStringList{"1", "大材", "钢材", "螺纹钢", "Φ12", "吨", "12.5", "3800", ""};
        // 批量选取New: fewer columns, no append.
        QTest::newRow("new 1 plan") << true << 1
                                    << QStringList{"1", "", "钢材", "螺纹钢", "Φ12", "吨", "", "3800", "", "", ""};
        QTest::newRow("new 2 receipt") << true << 2
                                       << QStringList{"1", "", "钢材", "螺纹钢", "Φ12", "吨", "", "3800", "", "", "",
                                                      "", ""};
        QTest::newRow("new 4 direct delivery")
            << true << 4 << QStringList{"1", "", "", "钢材", "螺纹钢", "Φ12", "吨", "", "3800", "", "", "", ""};
        QTest::newRow("new 10 lending") << true << 10
                                        << QStringList{"Cmb(0)=螺纹钢", "Cmb(1)=Φ12", "Cmb(6)=吨", "Txt(2)=12.5",
                                                       "Txt(3)=大材", "Cmb(7)=原值"};
        QTest::newRow("new 30 stock query") << true << 30
                                            << QStringList{"Cmb(0)=大材", "Cmb(1)=螺纹钢", "Cmb(2)=Φ12",
                                                           "Cmb(3)=钢材", "Cmb(4)=一号库", "Cmb(5)=原值"};
        QTest::newRow("new 33 site query")
            << true << 33 << QStringList{"Cmb(0)=原值", "Cmb(1)=大材", "Cmb(2)=钢材", "Cmb(3)=螺纹钢"};
        QTest::newRow("new 36 issue") << true << 36
                                      << QStringList{"1", "一号库", "", "钢材", "螺纹钢", "Φ12", "吨", "12.5", "3800", ""};
        QTest::newRow("new 39 rental") << true << 39
                                       << QStringList{"钢材", "螺纹钢", "Φ12", "吨", "", "12.5", "", ""};
        QTest::newRow("new 40 budget") << true << 40
                                       << QStringList{"1", "大材", "钢材", "螺纹钢", "Φ12", "吨", "", "", "", ""};
        QTest::newRow("new 41 supply contract")
            << true << 41 << QStringList{"1", "大材", "钢材", "螺纹钢", "Φ12", "吨", "", "", ""};
    }
    void everyMode()
    {
        QFETCH(bool, second);
        QFETCH(int, mode);
        QFETCH(QStringList, written);
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QVERIFY(test::seedStock(t.db()));
        const Session session = test::pickerSession();
        test::StandInOpener opener(mode);
        for (const QString& f : test::openerFields(mode))
            opener.fields.set(f, "原值");
        const StockPickRequest req = opener.request(mode);

        std::unique_ptr<StockPicker> owner;
        if (second) {
            auto p = std::make_unique<BatchNew>(t.db(), session, req);
            p->load();
            int node = -1;
            for (int i = 0; i < p->tree().size(); ++i)
                if (p->tree()[i].key == "bh,一号库,大材")
                    node = i;
            QVERIFY(p->nodeClick(node));
            owner = std::move(p);
        } else {
            auto p = std::make_unique<ClSelect>(t.db(), session, req);
            p->load();
            p->chooseWarehouse("一号库");
            QVERIFY(p->nodeClick(1)); // 大材
            owner = std::move(p);
        }
        StockPicker& p = *owner;
        const int r = test::rowOf(p.rows(), "10");
        QVERIFY(r >= 0);
        p.rows().setTicked(r, true);
        const batch::ConfirmOutcome out = p.ok();
        QVERIFY(out.completed && !out.closes);
        QVERIFY(p.rows().tickedRows().isEmpty());
        if (opener.grid) {
            QCOMPARE(opener.grid->line(1), written);
            if (mode == 46) // the source warehouse comes back
                QCOMPARE(opener.fields.text("Txt(2)"), QString("一号库"));
        } else {
            QCOMPARE(opener.fields.texts(test::openerFields(mode)), written);
        }
    }

    // The warehouse box changed after the list was loaded: the lending
    // fields and the receipt's 入库库房 name the warehouse the item was
    // listed from, not the box.
    void warehouseOfTheListedItem_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("lending") << 10;
        QTest::newRow("receipt") << 2;
    }
    void warehouseOfTheListedItem()
    {
        QFETCH(int, mode);
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QVERIFY(test::seedStock(t.db()));
        const Session session = test::pickerSession();
        test::StandInOpener opener(mode);
        ClSelect p(t.db(), session, opener.request(mode));
        p.load();
        p.chooseWarehouse("一号库");
        QVERIFY(p.nodeClick(1));
        p.chooseWarehouse("二号库");
        p.rows().setTicked(test::rowOf(p.rows(), "10"), true);
        QVERIFY(p.ok().completed);
        if (mode == 10) {
            QCOMPARE(opener.fields.text("Cmb(0)"), QString("螺纹钢"));
            QCOMPARE(opener.fields.text("Cmb(7)"), QString("一号库"));
        } else {
            QCOMPARE(opener.grid->grid.text(1, 9), QString("一号库"));
        }
    }

    // Where a ticked row lands: the first line whose test cell is empty ("").
    void blankLine_data()
    {
        QTest::addColumn<bool>("second");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("preset");  // "row:column:text"
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("nameColumn");
        QTest::newRow("blank line in the middle") << false << 1 << QStringList{"1:1:大材", "3:1:大材", "2:10:保留"} << 2 << 3;
        QTest::newRow("a cell of blanks is used") << false << 1 << QStringList{"1:1: "} << 2 << 3;
        QTest::newRow("the only blank line is the last") << false << 4 << QStringList{"*:1"} << 100 << 4;
        QTest::newRow("issue lines test 一级类别") << false << 36 << QStringList{"1:1:一号库", "2:2:大材"} << 1 << 4;
        QTest::newRow("rental lines test 品名") << false << 39 << QStringList{"1:0:钢材", "2:1:钢管"} << 1 << 1;
        QTest::newRow("second window tests 品名") << true << 1 << QStringList{"1:1:大材", "2:3:水泥"} << 1 << 3;
        QTest::newRow("second window, issue lines") << true << 36 << QStringList{"1:2:大材", "2:4:水泥"} << 1 << 4;
    }
    void blankLine()
    {
        QFETCH(bool, second);
        QFETCH(int, mode);
        QFETCH(QStringList, preset);
        QFETCH(int, line);
        QFETCH(int, nameColumn);
        test::StandInOpener opener(mode);
        test::StandInGrid& g = *opener.grid;
        for (const QString& p : preset) {
            const QStringList part = p.split(':');
            if (part[0] == "*") // every line used but the last
                useLines(g, part[1].toInt(), {g.grid.rows() - 1});
            else
                g.grid.setText(part[0].toInt(), part[1].toInt(), part[2]);
        }
        const int before = g.grid.rows();
        batch::PickRows rows = materials(1);
        tick(rows, {0});
        QVERIFY(handOver(ruleOf(mode, second), rows, opener.request(mode), {}).completed);
        QCOMPARE(g.grid.text(line, nameColumn), QString("料1"));
        QCOMPARE(g.grid.rows(), before);
        if (preset.contains("2:10:保留")) // cells the fill does not write keep their text
            QCOMPARE(g.line(2), (QStringList{"2", "类1", "二级1", "料1", "规1", "单1", "", "价1", "", "", "保留"}));
        QVERIFY(rows.tickedRows().isEmpty());
    }

    // With every line used, modes 1, 2, 4 and 40 append rows numbered on.
    void appendNumbering_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QString>("secondNumber");
        QTest::newRow("plan") << 1 << QStringList{"100", "类1", "二级1", "料1", "规1", "单1", "", "价1", "", "", ""}
                              << "101";
        QTest::newRow("receipt") << 2
                                 << QStringList{"101", "类1", "二级1", "料1", "规1", "单1", "", "价1", "", "库1", "",
                                                "", ""}
                                 << "102";
        QTest::newRow("direct delivery")
            << 4 << QStringList{"101", "库1", "类1", "二级1", "料1", "规1", "单1", "", "价1", "", "", "", ""} << "102";
        QTest::newRow("budget") << 40 << QStringList{"200", "类1", "二级1", "料1", "规1", "单1", "", "", "", "是"}
                                << "201";
    }
    void appendNumbering()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, first);
        QFETCH(QString, secondNumber);
        test::StandInOpener opener(mode);
        test::StandInGrid& g = *opener.grid;
        useLines(g, 1);
        const int before = g.grid.rows();
        batch::PickRows rows = materials(2);
        tick(rows, {0, 1});
        QVERIFY(handOver(ruleOf(mode), rows, opener.request(mode), {}).completed);
        QCOMPARE(g.grid.rows(), before + 2);
        QCOMPARE(g.line(before), first);
        QCOMPARE(g.grid.text(before + 1, 0), secondNumber);
        QVERIFY(g.line(before + 1).contains("料2"));
    }

    // Modes without append place what fits and untick the rest, silently.
    void moreTicksThanFreeLines_data()
    {
        QTest::addColumn<bool>("second");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("testColumn");
        QTest::addColumn<int>("nameColumn");
        QTest::newRow("issue") << false << 36 << 2 << 4;
        QTest::newRow("return") << false << 43 << 2 << 4;
        QTest::newRow("rental") << false << 39 << 1 << 1;
        QTest::newRow("supply contract") << false << 41 << 1 << 3;
        QTest::newRow("transfer") << false << 46 << 1 << 3;
        QTest::newRow("second window, plan") << true << 1 << 3 << 3;
        QTest::newRow("second window, budget") << true << 40 << 1 << 3;
    }
    void moreTicksThanFreeLines()
    {
        QFETCH(bool, second);
        QFETCH(int, mode);
        QFETCH(int, testColumn);
        QFETCH(int, nameColumn);
        test::StandInOpener opener(mode);
        test::StandInGrid& g = *opener.grid;
        useLines(g, testColumn, {3, 7});
        const int before = g.grid.rows();
        batch::PickRows rows = materials(3);
        tick(rows, {0, 1, 2});
        QVERIFY(handOver(ruleOf(mode, second), rows, opener.request(mode), {}).completed);
        QCOMPARE(g.grid.rows(), before);
        QCOMPARE(g.grid.text(3, nameColumn), QString("料1"));
        QCOMPARE(g.grid.text(7, nameColumn), QString("料2"));
        QVERIFY(rows.tickedRows().isEmpty());
    }

    void secondOkHandsOverNothing()
    {
        test::StandInOpener opener(2);
        test::StandInGrid& g = *opener.grid;
        batch::PickRows rows = materials(3);
        // Nothing ticked: nothing written.
        QVERIFY(handOver(ruleOf(2), rows, opener.request(2), {}).completed);
        QCOMPARE(g.grid.text(1, 1), QString());
        tick(rows, {0, 2});
        QVERIFY(handOver(ruleOf(2), rows, opener.request(2), {}).completed);
        QCOMPARE(g.grid.text(1, 3), QString("料1"));
        QCOMPARE(g.grid.text(2, 3), QString("料3"));
        QVERIFY(handOver(ruleOf(2), rows, opener.request(2), {}).completed);
        QCOMPARE(g.grid.text(3, 1), QString());
        // The same item ticked again is one more line.
        tick(rows, {0});
        QVERIFY(handOver(ruleOf(2), rows, opener.request(2), {}).completed);
        QCOMPARE(g.grid.text(3, 3), QString("料1"));
    }

    // Modes 10, 30 and 33: one ticked row per OK, top to bottom.
    void firstTickOnly()
    {
        test::StandInOpener opener(30);
        batch::PickRows rows = materials(4);
        rows.setText(2, 1, QString()); // no 二级类别: the box is emptied
        tick(rows, {0, 2, 3});
        const QStringList boxes = test::openerFields(30);
        QVERIFY(handOver(ruleOf(30), rows, opener.request(30), {}).completed);
        QCOMPARE(opener.fields.text("Cmb(1)"), QString("料1"));
        QCOMPARE(opener.fields.text("Cmb(3)"), QString("二级1"));
        QCOMPARE(rows.tickedRows(), (QList<int>{2, 3}));
        QVERIFY(handOver(ruleOf(30), rows, opener.request(30), {}).completed);
        QCOMPARE(opener.fields.texts(boxes),
                 (QStringList{"Cmb(0)=类3", "Cmb(1)=料3", "Cmb(2)=规3", "Cmb(3)=", "Cmb(4)=库3", "Cmb(5)="}));
        QVERIFY(handOver(ruleOf(30), rows, opener.request(30), {}).completed);
        QCOMPARE(opener.fields.text("Cmb(1)"), QString("料4"));
        QVERIFY(handOver(ruleOf(30), rows, opener.request(30), {}).completed);
        QCOMPARE(opener.fields.text("Cmb(1)"), QString("料4"));
    }

    // 总量 of a rental line only while 业务类型 reads exactly "还".
    void rentalGivenBackOnly_data()
    {
        QTest::addColumn<QString>("business");
        QTest::addColumn<QString>("total");
        QTest::newRow("还") << "还" << "量1";
        QTest::newRow("租") << "租" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("blank around") << " 还" << "";
    }
    void rentalGivenBackOnly()
    {
        QFETCH(QString, business);
        QFETCH(QString, total);
        test::StandInOpener opener(39);
        opener.businessType = business;
        batch::PickRows rows = materials(1);
        tick(rows, {0});
        QVERIFY(handOver(ruleOf(39), rows, opener.request(39), {}).completed);
        QCOMPARE(opener.grid->line(1), (QStringList{"二级1", "料1", "规1", "单1", "", total, "", "库1"}));
    }

    void usageChartAppendsEveryTick()
    {
        test::StandInOpener opener(45);
        test::StandInGrid& g = *opener.grid;
        for (const char* name : {"水泥", "砂子", "钢管"})
            g.grid.appendRow({name});
        batch::PickRows rows = materials(2);
        tick(rows, {1});
        QVERIFY(handOver(ruleOf(45), rows, opener.request(45), {}).completed);
        tick(rows, {1});
        QVERIFY(handOver(ruleOf(45), rows, opener.request(45), {}).completed);
        QCOMPARE(g.line(4), (QStringList{"4", "料2"}));
        QCOMPARE(g.line(5), (QStringList{"5", "料2"}));
    }

    void transferWarehouseComesBack()
    {
        test::StandInOpener opener(46);
        opener.fields.set("Txt(2)", "一号库 ");
        batch::PickRows rows = materials(2);
        // Nothing ticked: the chosen warehouse is written all the same.
        QVERIFY(handOver(ruleOf(46), rows, opener.request(46), "一号库").completed);
        QCOMPARE(opener.fields.text("Txt(2)"), QString("一号库"));
        // None chosen yet: the transfer keeps its source warehouse.
        QVERIFY(handOver(ruleOf(46), rows, opener.request(46), "").completed);
        QCOMPARE(opener.fields.text("Txt(2)"), QString("一号库"));
        // Every line used: nothing placed, the ticks go.
        useLines(*opener.grid, 1);
        tick(rows, {0, 1});
        QVERIFY(handOver(ruleOf(46), rows, opener.request(46), "一号库").completed);
        QCOMPARE(opener.grid->grid.rows(), 100);
        QVERIFY(rows.tickedRows().isEmpty());
    }

    // A refused value ends OK silently: what was written stays, the row keeps its tick.
    void refusedValueEndsOk()
    {
        // A field that refuses.
        test::StandInOpener lending(10);
        Refusing refusing;
        StockPickRequest req = lending.request(10);
        req.fields["Txt(2)"] = &refusing;
        batch::PickRows rows = materials(2);
        tick(rows, {0, 1});
        QVERIFY(!handOver(ruleOf(10), rows, req, {}).completed);
        QCOMPARE(lending.fields.text("Cmb(6)"), QString("单1"));
        QCOMPARE(lending.fields.text("Txt(3)"), QString());
        QCOMPARE(rows.tickedRows(), (QList<int>{0, 1}));

        // A grid that takes no new row: the first row is placed on the free
        // line, the second stays ticked.
        struct NoAppend : test::StandInGrid {
            using StandInGrid::StandInGrid;
            int appendLineRow() override { return 0; }
        } plan("^序号|>类别|>二级类别|>品名|>规格|^单位|>计划数量|>单价(元)|>金额(元)|>计划到货日期|<备注", 1);
        StockPickRequest planReq;
        planReq.mode = 1;
        planReq.lines = &plan;
        QVERIFY(!handOver(ruleOf(1), rows, planReq, {}).completed);
        QCOMPARE(plan.grid.text(1, 3), QString("料1"));
        QCOMPARE(rows.tickedRows(), QList<int>{1});

        // No grid at all.
        planReq.lines = nullptr;
        QVERIFY(!handOver(ruleOf(1), rows, planReq, {}).completed);
        QCOMPARE(rows.tickedRows(), QList<int>{1});
    }
};

QTEST_MAIN(TstStockHandOver)
#include "tst_stock_hand_over.moc"
