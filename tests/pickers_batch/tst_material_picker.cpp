// The material batch picker's logic: its modes, the two layouts with their
// null rules, the code sort, the keyword and the write rules.
#include "batch_fixture.h"
#include "pickers/batch/material_picker.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;
using namespace yq::batch;

namespace {

ListSource stockOf(int warehouse, StockFilter::Order order = StockFilter::Order::ByName)
{
    StockFilter f;
    f.warehouse = warehouse;
    f.order = order;
    return stockList(test::pickerSession(), f);
}

} // namespace

class TstMaterialPicker : public QObject {
    Q_OBJECT

private slots:
    void modeTable()
    {
        QCOMPARE(materialModes().size(), 15);
        for (const MaterialMode& m : materialModes()) {
            QVERIFY(!m.writes.isEmpty());
            QVERIFY(!m.openers.isEmpty());
            QCOMPARE(m.keywordFilter, m.mode != 33);
            QCOMPARE(m.stocktake, m.mode == 42);
            QCOMPARE(m.layout == MaterialLayout::NameRegister, m.mode == 31);
            for (const MaterialWrite& w : m.writes)
                QVERIFY2(m.shownColumns.contains(w.column), qPrintable(QString::number(m.mode)));
        }
        QCOMPARE(materialMode(33)->openers.size(), 2);
        QVERIFY(materialMode(20) == nullptr);
    }

    void layouts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("cells");
        // 圆钢 has no 数量 and no price; 砂子 no 类别2.
        QTest::newRow("mode 7: nulls show 0") << 7 << " 9"
                                              << QStringList{" 9", "", "圆钢", "Φ8", "吨", "0", "0", "", ""};
        QTest::newRow("mode 7: figures as they are") << 7 << " 10"
                                                     << QStringList{" 10", "", "螺纹钢", "Φ12", "吨", "3800", "12.5", "", ""};
        QTest::newRow("mode 18: no 类别2") << 18 << " 12" << QStringList{" 12", "", "砂子", "中砂", "", "", "", "", ""};
        QTest::newRow("mode 42") << 42 << " 11"
                                 << QStringList{" 11", "", "水泥", "P.O42.5", "吨", "420", "30", "", "大材"};
        QTest::newRow("mode 15: the name only") << 15 << " 11" << QStringList{" 11", "", "水泥", "", "", "", "", "", ""};
    }
    void layouts()
    {
        QFETCH(int, mode);
        QFETCH(QString, code);
        QFETCH(QStringList, cells);
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QVERIFY(test::seedStock(t.db()));
        MaterialPicker p(t.db(), {mode, stockList(test::pickerSession(), {})});
        QVERIFY(p.fill());
        QCOMPARE(p.headers().size(), 9);
        const int r = int(test::pickColumn(p.rows(), 0).indexOf(code));
        QVERIFY(r >= 0);
        QStringList got;
        for (int c = 0; c < 9; ++c)
            got << p.rows().text(r, c);
        QCOMPARE(got, cells);
        QCOMPARE(p.keywordShown(), true);
        QCOMPARE(p.addOffered(), true);
    }

    void nameRegister()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QCOMPARE(t.db().exec("insert into 材料品名表 (编号, 类别, 类别2, 品名) values (1, '大材', NULL, '砂子'), "
                             "(2, '大材', '钢材', '螺纹钢')"),
                 2);
        MaterialPicker p(t.db(), {31, materialNameList()});
        QVERIFY(p.fill());
        QCOMPARE(p.headers(), (QStringList{"编号", "类别", "二级类", "品名"}));
        QVERIFY(!p.addOffered());
        QVERIFY(p.filter("砂"));
        QCOMPARE(p.rows().count(), 1);
        QCOMPARE((QStringList{p.rows().text(0, 0), p.rows().text(0, 1), p.rows().text(0, 2), p.rows().text(0, 3)}),
                 (QStringList{" 1", "大材", "", "砂子"}));

        // The uppermost ticked entry goes to the three boxes; a null 类别2
        // clears the second-level box.
        test::RecordingText cat, cat2, name;
        cat2.text = "earlier";
        MaterialPickRequest req{31, materialNameList()};
        req.targets.named = {{"CmbSL(0)", &cat}, {"CmbSL(3)", &cat2}, {"CmbSL(1)", &name}};
        MaterialPicker q(t.db(), req);
        QVERIFY(q.filter("砂"));
        q.rows().setTicked(0, true);
        QVERIFY(q.confirm().completed);
        QCOMPARE((QStringList{cat.text, cat2.text, name.text}), (QStringList{"大材", "", "砂子"}));
    }

    void noKeywordBoxInMode33()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        MaterialPicker p(t.db(), {33, stockOf(1)});
        QVERIFY(p.fill());
        QVERIFY(!p.keywordShown());
    }

    void codesSortByValue()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QVERIFY(test::seedStock(t.db()));
        MaterialPicker p(t.db(), {9, stockOf(1)});
        QVERIFY(p.fill());
        QCOMPARE(test::pickColumn(p.rows(), 0), (QStringList{" 9", " 10", " 13"}));
        p.columnClick(0); // descending first
        QCOMPARE(test::pickColumn(p.rows(), 0), (QStringList{"13", "10", "9"}));
        p.columnClick(2); // ascending, on any column; names in pinyin order
        QCOMPARE(test::pickColumn(p.rows(), 2), (QStringList{"螺纹钢", "铁钉", "圆钢"}));
        p.columnClick(0);
        QCOMPARE(test::pickColumn(p.rows(), 0), (QStringList{"13", "10", "9"}));
        p.columnClick(0);
        QCOMPARE(test::pickColumn(p.rows(), 0), (QStringList{"9", "10", "13"}));
        // A keyword refill resets the direction; the next click sorts descending.
        QVERIFY(p.filter("钢"));
        QCOMPARE(p.rows().sortFlag(), 0);
        p.columnClick(0);
        QCOMPARE(test::pickColumn(p.rows(), 0), (QStringList{"10", "9"}));
    }

    void keywordRefill()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QVERIFY(test::seedStock(t.db()));
        MaterialPicker p(t.db(), {9, stockOf(1)});
        QVERIFY(p.fill());
        p.rows().setTicked(0, true);
        QVERIFY(p.filter("'"));
        QCOMPARE(p.rows().count(), 0);
        // An empty keyword lists the base rows again, by 类别2, 品名, unticked;
        // a later fill (after "增加") keeps the filtered query.
        QVERIFY(p.filter(""));
        QCOMPARE(test::pickColumn(p.rows(), 0), (QStringList{" 13", " 9", " 10"}));
        QVERIFY(p.rows().tickedRows().isEmpty());
        QVERIFY(p.filter("螺"));
        QVERIFY(t.db().exec("insert into 材料规格表 (编号, 类别, 类别2, 品名, 库房编号) values (20, '大材', '钢材', '螺杆', 1)") == 1);
        QVERIFY(p.fill());
        QCOMPARE(test::pickColumn(p.rows(), 0), (QStringList{" 20", " 10"}));
    }

    void singleChoiceWritesOneRowPerConfirm()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QVERIFY(test::seedStock(t.db()));
        QVERIFY(t.db().exec("insert into 材料规格表 (编号, 类别, 类别2, 品名, 规格, 库房编号) values "
                            "(30, '大材', '钢材', '钢管 ', 'DN50', 1), (31, '大材', '钢材', '钢板', '5mm', 1)")
                == 2);
        test::RecordingText name, spec;
        MaterialPickRequest req{13, stockOf(1, StockFilter::Order::ByCategory2Name)};
        req.targets.named = {{"Combo1(0)", &name}, {"Combo1(1)", &spec}};
        MaterialPicker p(t.db(), req);
        QVERIFY(p.fill());
        QCOMPARE(test::pickColumn(p.rows(), 2), (QStringList{"铁钉", "圆钢", "螺纹钢", "钢板", "钢管 "}));

        // Nothing ticked: nothing written, still open.
        ConfirmOutcome out = p.confirm();
        QVERIFY(out.completed && !out.closes);
        QCOMPARE(name.writes, 0);

        // Rows 2 and 5: the first confirm writes row 2 only, the second row 5
        // (its trailing space kept), a third nothing.
        p.rows().setTicked(1, true);
        p.rows().setTicked(4, true);
        out = p.confirm();
        QVERIFY(out.completed && !out.closes);
        QCOMPARE((QStringList{name.text, spec.text}), (QStringList{"圆钢", "Φ8"}));
        QCOMPARE(p.rows().tickedRows(), QList<int>{4});
        p.confirm();
        QCOMPARE((QStringList{name.text, spec.text}), (QStringList{"钢管 ", "DN50"}));
        p.confirm();
        QCOMPARE(name.writes, 2);

        // A target that refuses ends the confirm: what was written stays, the row keeps its tick.
        spec.refuse = true;
        p.rows().setTicked(0, true);
        out = p.confirm();
        QVERIFY(!out.completed);
        QCOMPARE(name.text, QString("铁钉"));
        QCOMPARE(p.rows().tickedRows(), QList<int>{0});
    }

    void stocktakeFillsTheFreeLines()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QVERIFY(test::seedStock(t.db()));
        // 25 numbered lines; lines 1 to 3 and 5 filled, line 6 holds a space,
        // line 8 a counted quantity but no name.
        test::RecordingGrid sheet(6, 25);
        for (int r = 1; r <= 25; ++r)
            sheet.lines[r][0] = QString::number(r);
        for (int r : {1, 2, 3, 5})
            sheet.lines[r][1] = "已有";
        sheet.lines[6][1] = " ";
        sheet.lines[8][5] = "7";
        MaterialPickRequest req{42, stockOf(1, StockFilter::Order::ByCategory2Name)};
        req.targets.grid = &sheet;
        MaterialPicker p(t.db(), req);
        QVERIFY(p.fill());
        p.rows().tickAll(true); // 铁钉, 圆钢 (no 数量), 螺纹钢
        ConfirmOutcome out = p.confirm();
        QVERIFY(out.completed && !out.closes);
        QCOMPARE(sheet.lines[4], (QStringList{"4", "铁钉", "2寸", "公斤", "40", ""}));
        QCOMPARE(sheet.lines[7], (QStringList{"7", "圆钢", "Φ8", "吨", "0", ""}));
        QCOMPARE(sheet.lines[8], (QStringList{"8", "螺纹钢", "Φ12", "吨", "12.5", "7"}));
        QCOMPARE(sheet.lines[6][1], QString(" "));
        // The same material ticked again gets a line of its own.
        p.rows().setTicked(0, true);
        p.confirm();
        QCOMPARE(sheet.lines[9][1], QString("铁钉"));
    }

    void stocktakeNeverAddsLines()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QString values;
        for (int i = 1; i <= 30; ++i)
            values += QString("%1(%2, '大材', '钢材', '材料%3', '规格', '吨', 1, %2)").arg(i > 1 ? "," : "").arg(100 + i).arg(i, 2, 10, QChar('0'));
        QCOMPARE(t.db().exec("insert into 材料规格表 (编号, 类别, 类别2, 品名, 规格, 单位, 库房编号, 数量) values " + values), 30);
        test::RecordingGrid sheet(6, 25);
        MaterialPickRequest req{42, stockOf(1, StockFilter::Order::ByCategory2Name)};
        req.targets.grid = &sheet;
        MaterialPicker p(t.db(), req);
        QVERIFY(p.fill());
        p.rows().tickAll(true);
        QVERIFY(p.confirm().completed);
        QCOMPARE(sheet.rows(), 26);
        QCOMPARE(sheet.lines[1][1], QString("材料01"));
        QCOMPARE(sheet.lines[25][1], QString("材料25"));
        QVERIFY(p.rows().tickedRows().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstMaterialPicker)
#include "tst_material_picker.moc"
