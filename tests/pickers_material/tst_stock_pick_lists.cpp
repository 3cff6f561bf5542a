// What the two stock pickers list: the node query of each mode, the column
// families, the trees, the keyword search and the sorting.
#include "pickers/material/batch_new.h"
#include "pickers/material/cl_select.h"
#include "stock_fixture.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;
using namespace yq::matpick;

namespace {

int nodeIndex(const QList<TreeNode>& tree, const QString& key)
{
    for (int i = 0; i < tree.size(); ++i)
        if (tree[i].key == key)
            return i;
    return -1;
}

QStringList keys(const QList<TreeNode>& tree)
{
    QStringList out;
    for (const TreeNode& n : tree)
        out << n.key;
    return out;
}

StockPickRequest request(int mode, CategoryClass cls = CategoryClass::Any)
{
    StockPickRequest r;
    r.mode = mode;
    r.categoryClass = cls;
    return r;
}

// The stock picker of either window, its warehouse chosen (一号库 unless
// given) and the node clicked.
struct Listed {
    test::TestDb t;
    Session session = test::pickerSession();
    std::unique_ptr<ClSelect> cl;
    std::unique_ptr<BatchNew> neu;

    Listed(bool second, int mode, CategoryClass cls = CategoryClass::Any)
    {
        if (!t.ok() || !test::seedStock(t.db()))
            return;
        if (second) {
            neu = std::make_unique<BatchNew>(t.db(), session, request(mode, cls));
            neu->load();
        } else {
            cl = std::make_unique<ClSelect>(t.db(), session, request(mode, cls));
            cl->load();
            cl->chooseWarehouse(QStringLiteral("一号库"));
        }
    }
    StockPicker& picker() { return cl ? static_cast<StockPicker&>(*cl) : *neu; }
    bool click(const QString& key)
    {
        const int i = nodeIndex(picker().tree(), key);
        if (i < 0)
            return false;
        return cl ? cl->nodeClick(i) : neu->nodeClick(i);
    }
};

} // namespace

class TstStockPickLists : public QObject {
    Q_OBJECT

private slots:
    void modeTables()
    {
        // Every column a mode fills comes from a column it selects.
        const QStringList fields = {"", "类别2", "品名", "规格", "单位", "单位平均价格", "数量", "", "类别"};
        for (const QList<PickerMode>* table : {&clSelectModes(), &batchNewModes()})
            for (const PickerMode& m : *table) {
                QVERIFY(m.columns.startsWith("编号"));
                for (int item : m.shown)
                    QVERIFY2(fields[item].isEmpty() || m.columns.contains(fields[item]),
                             qPrintable(QString::number(m.mode)));
                for (const CellWrite& w : m.handOver.writes)
                    QVERIFY2(w.from == CellWrite::From::Text || m.shown.contains(w.item),
                             qPrintable(QString::number(m.mode)));
            }
        QCOMPARE(clSelectModes().size(), 13);
        QCOMPARE(batchNewModes().size(), 10);
        for (int none : {43, 45, 46})
            QVERIFY(!findMode(batchNewModes(), none));
    }

    void nodeQueries_data()
    {
        QTest::addColumn<bool>("second");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("cls");
        QTest::addColumn<QString>("node");
        QTest::addColumn<QStringList>("listed");
        // 大材 of 一号库: 螺纹钢 10 (12.5), 圆钢 9 (null), 角钢 100 (0), 砂子 15 (-2).
        const QStringList allMajor = {"9", "10", "15", "100"};
        for (int mode : {1, 2, 4, 30, 33, 39, 40, 41, 43, 45})
            QTest::addRow("mode %d: any stock", mode) << false << mode << 4 << "bh,大材" << allMajor;
        for (int mode : {10, 36, 46})
            QTest::addRow("mode %d: stock above 0", mode) << false << mode << 4 << "bh,大材" << QStringList{"10"};
        QTest::newRow("second level") << false << 2 << 4 << "bh,大材,钢材" << QStringList{"9", "10", "100"};
        QTest::newRow("second level, stock above 0") << false << 36 << 4 << "bh,大材,钢材" << QStringList{"10"};
        QTest::newRow("empty second level has no node") << false << 2 << 4 << "bh,租赁材料" << QStringList{"16"};
        // The second window: warehouse nodes list the class; mode 36 admits
        // negative stock, mode 10 every quantity.
        QTest::newRow("new 36: stock other than 0") << true << 36 << 1 << "bh,一号库" << QStringList{"10", "15"};
        QTest::newRow("new 10: any stock") << true << 10 << 1 << "bh,一号库" << allMajor;
        QTest::newRow("new: class 零星材料") << true << 2 << 2 << "bh,一号库" << QStringList{"13", "21", "22"};
        QTest::newRow("new: every class") << true << 2 << 4 << "bh,二号库" << QStringList{"11"};
        QTest::newRow("new: category") << true << 39 << 3 << "bh,一号库,租赁材料" << QStringList{"16"};
        QTest::newRow("new: second level") << true << 40 << 4 << "bh,一号库,大材,钢材" << QStringList{"9", "10", "100"};
    }
    void nodeQueries()
    {
        QFETCH(bool, second);
        QFETCH(int, mode);
        QFETCH(int, cls);
        QFETCH(QString, node);
        QFETCH(QStringList, listed);
        Listed l(second, mode, CategoryClass(cls));
        YQ_REQUIRE_DB(l.t);
        QVERIFY(!l.picker().nodeChosen());
        QVERIFY(l.click(node));
        QCOMPARE(test::sortedCodes(l.picker().rows()), listed);
        QVERIFY(l.picker().nodeChosen());
    }

    void columnFamilies_data()
    {
        QTest::addColumn<bool>("second");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("cells");
        // 圆钢 9 has neither 数量 nor price: they show 0; 砂子 15 has no 类别2.
        QTest::newRow("full") << false << 2 << "9" << QStringList{" 9", "钢材", "圆钢", "Φ8", "吨", "0", "0", "一号库", "大材"};
        QTest::newRow("plan") << false << 1 << "10"
                              << QStringList{" 10", "钢材", "螺纹钢", "Φ12", "吨", "3800", "", "", "大材"};
        QTest::newRow("without stock") << false << 30 << "15"
                                       << QStringList{" 15", "", "砂子", "中砂", "方", "95.5", "", "一号库", "大材"};
        QTest::newRow("usage chart") << false << 45 << "9"
                                     << QStringList{" 9", "钢材", "圆钢", "Φ8", "吨", "0", "", "一号库", "大材"};
        QTest::newRow("lending") << false << 10 << "10"
                                 << QStringList{" 10", "", "螺纹钢", "Φ12", "吨", "", "12.5", "一号库", "大材"};
        QTest::newRow("new receipt") << true << 2 << "10"
                                     << QStringList{" 10", "钢材", "螺纹钢", "Φ12", "吨", "3800", "12.5", "", ""};
        QTest::newRow("new issue") << true << 36 << "15"
                                   << QStringList{" 15", "", "砂子", "中砂", "方", "95.5", "-2", "一号库", ""};
        QTest::newRow("new lending") << true << 10 << "9"
                                     << QStringList{" 9", "", "圆钢", "Φ8", "吨", "", "0", "一号库", "大材"};
        QTest::newRow("new rental") << true << 39 << "10"
                                    << QStringList{" 10", "钢材", "螺纹钢", "Φ12", "吨", "3800", "12.5", "", "大材"};
        QTest::newRow("new budget") << true << 40 << "10"
                                    << QStringList{" 10", "钢材", "螺纹钢", "Φ12", "吨", "3800", "", "一号库", "大材"};
    }
    void columnFamilies()
    {
        QFETCH(bool, second);
        QFETCH(int, mode);
        QFETCH(QString, code);
        QFETCH(QStringList, cells);
        Listed l(second, mode);
        YQ_REQUIRE_DB(l.t);
        QVERIFY(l.click(second ? "bh,一号库,大材" : "bh,大材"));
        const int r = test::rowOf(l.picker().rows(), code);
        QVERIFY(r >= 0);
        QCOMPARE(test::cells(l.picker().rows(), r), cells);
        QCOMPARE(StockPicker::headers(),
                 (QStringList{"编号", "二级类别", "品名", "规格", "单位", "单位平均价格", "数量", "库房名称", "类别"}));
    }

    void warehouseTree()
    {
        Listed l(false, 2);
        YQ_REQUIRE_DB(l.t);
        ClSelect& p = *l.cl;
        QCOMPARE(p.warehouseNo(), std::optional<int>(1));
        // Categories in pinyin order; a category whose 类别2 is null or empty has no children.
        QCOMPARE(keys(p.tree()), (QStringList{"bh", "bh,大材", "bh,大材,钢材", "bh,零星材料", "bh,零星材料,五金",
                                               "bh,租赁材料"}));
        QCOMPARE(p.tree()[0].text, QString("一号库"));

        // A click on the root changes nothing; a choice keeps the list until the next click.
        QVERIFY(l.click("bh"));
        QVERIFY(!p.nodeChosen());
        QVERIFY(l.click("bh,大材"));
        p.chooseWarehouse("二号库");
        QCOMPARE(keys(p.tree()), (QStringList{"bh", "bh,大材", "bh,大材,水泥"}));
        QCOMPARE(test::sortedCodes(p.rows()), (QStringList{"9", "10", "15", "100"}));
        QVERIFY(p.nodeChosen());
        // The keyword then still narrows the last node; its rows keep the
        // warehouse they were listed from.
        QCOMPARE(p.search("钢"), ClSelect::Search::Listed);
        QCOMPARE(test::sortedCodes(p.rows()), (QStringList{"9", "10", "100"}));
        QCOMPARE(p.rows().text(0, 7), QString("一号库"));

        // A name no warehouse carries: the root alone, and a search finds nothing.
        p.load();
        p.chooseWarehouse("不存在");
        QCOMPARE(keys(p.tree()), QStringList{"bh"});
        QVERIFY(!p.warehouseNo());
        QCOMPARE(p.search(""), ClSelect::Search::Listed);
        QCOMPARE(p.rows().count(), 0);
    }

    void secondWindowTree_data()
    {
        QTest::addColumn<int>("cls");
        QTest::addColumn<QStringList>("keys");
        // 三号库 is not the user's.
        QTest::newRow("大材") << 1
                              << QStringList{"bh", "bh,一号库", "bh,一号库,大材", "bh,一号库,大材,钢材", "bh,二号库",
                                             "bh,二号库,大材", "bh,二号库,大材,水泥"};
        QTest::newRow("租赁材料") << 3 << QStringList{"bh", "bh,一号库", "bh,一号库,租赁材料", "bh,二号库"};
    }
    void secondWindowTree()
    {
        QFETCH(int, cls);
        QFETCH(QStringList, keys);
        Listed l(true, 2, CategoryClass(cls));
        YQ_REQUIRE_DB(l.t);
        QCOMPARE(::keys(l.neu->tree()), keys);
        QCOMPARE(l.neu->tree()[0].text, QString("所有库房"));
        QVERIFY(l.click("bh"));
        QVERIFY(!l.neu->nodeChosen());
        QCOMPARE(l.neu->search("钢"), BatchNew::Search::NoNode);
    }

    void keywordSearch_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("listed");
        const QStringList whole = {"9", "10", "13", "15", "16", "21", "22", "100"};
        // Before a node click the whole warehouse; "%" and "_" keep their
        // wildcard meaning, "'" is a plain character.
        QTest::newRow("empty keyword") << 2 << "" << "" << whole;
        QTest::newRow("per cent sign") << 2 << "" << "%" << whole;
        QTest::newRow("underscore") << 2 << "" << "_" << whole;
        QTest::newRow("quote") << 2 << "" << "'" << QStringList{"22"};
        QTest::newRow("quote in a word") << 2 << "" << "O'型" << QStringList{"22"};
        QTest::newRow("wildcard in a word") << 2 << "" << "50%" << QStringList{"21"};
        QTest::newRow("code as text") << 2 << "" << "10" << QStringList{"10", "100"};
        QTest::newRow("name or second level") << 2 << "" << "钢" << QStringList{"9", "10", "16", "100"};
        QTest::newRow("trimmed") << 2 << "" << " 五金 " << QStringList{"13", "21", "22"};
        QTest::newRow("issue: stock above 0") << 36 << "" << "钢" << QStringList{"10", "16"};
        QTest::newRow("lending: stock above 0") << 10 << "" << "" << QStringList{"10", "13", "16", "21", "22"};
        // After a node click its rows.
        QTest::newRow("node") << 2 << "bh,大材" << "钢" << QStringList{"9", "10", "100"};
        QTest::newRow("node, per cent sign") << 2 << "bh,大材" << "%" << QStringList{"9", "10", "15", "100"};
        QTest::newRow("node, stock above 0") << 46 << "bh,大材" << "" << QStringList{"10"};
    }
    void keywordSearch()
    {
        QFETCH(int, mode);
        QFETCH(QString, node);
        QFETCH(QString, keyword);
        QFETCH(QStringList, listed);
        Listed l(false, mode);
        YQ_REQUIRE_DB(l.t);
        if (!node.isEmpty())
            QVERIFY(l.click(node));
        QCOMPARE(l.cl->search(keyword), ClSelect::Search::Listed);
        QCOMPARE(test::sortedCodes(l.cl->rows()), listed);
    }

    void keywordNeedsAWarehouse()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QVERIFY(test::seedStock(t.db()));
        const Session s = test::pickerSession();
        ClSelect p(t.db(), s, request(2));
        p.load();
        QCOMPARE(p.search("钢"), ClSelect::Search::NoWarehouse);
        QCOMPARE(p.rows().count(), 0);
    }

    void listOrderAndSorting()
    {
        Listed l(false, 2);
        YQ_REQUIRE_DB(l.t);
        ClSelect& p = *l.cl;
        // By 类别2, then 品名.
        QVERIFY(l.click("bh,零星材料"));
        QCOMPARE(test::codes(p.rows()), (QStringList{"21", "22", "13"}));
        QVERIFY(l.click("bh,大材,钢材"));
        QCOMPARE(test::codes(p.rows()), (QStringList{"9", "10", "100"})); // 圆钢, 螺纹钢, 角钢 by code point
        // 编号 sorts by value, descending at the first click after a load, and
        // then shows plainly.
        p.columnClick(0);
        QCOMPARE(p.rows().text(0, 0), QString("100"));
        QCOMPARE(test::codes(p.rows()), (QStringList{"100", "10", "9"}));
        p.columnClick(0);
        QCOMPARE(test::codes(p.rows()), (QStringList{"9", "10", "100"}));
        // Figures sort by value too (12.5 above 0).
        p.columnClick(6);
        QCOMPARE(test::codes(p.rows()), (QStringList{"10", "9", "100"}));
        // A double-click flips the direction: the next click sorts as the last one did.
        p.doubleClick(0);
        p.columnClick(0);
        QCOMPARE(test::codes(p.rows()), (QStringList{"100", "10", "9"}));
        // A reload sets the direction back: descending again.
        QCOMPARE(p.search(""), ClSelect::Search::Listed);
        QCOMPARE(p.rows().sortFlag(), 0);
        p.columnClick(0);
        QCOMPARE(test::codes(p.rows()), (QStringList{"100", "10", "9"}));
    }
};

QTEST_MAIN(TstStockPickLists)
#include "tst_stock_pick_lists.moc"
