// Filling combo boxes, list boxes and grids from a query: clearing,
// trimming, null and duplicate rules of each member.
#include "support/test_db.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"

#include <QComboBox>
#include <QListWidget>
#include <QtTest>

#include <functional>

using namespace yq;

namespace {

using Filler = std::function<void(Db&, QComboBox*, const QString&)>;

QStringList items(const QComboBox& box)
{
    QStringList out;
    for (int i = 0; i < box.count(); ++i)
        out << box.itemText(i);
    return out;
}

} // namespace

class TstListFill : public QObject {
    Q_OBJECT

    test::TestDb t;

private slots:
    void initTestCase()
    {
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QVERIFY(db.execSql("create table 测试列表 (序 integer, 名称 text, 说明 text, 数量 real)"));
        const QList<QVariantList> rows = {
            {1, " a ", "甲", 12.5}, {2, QVariant(), "乙", 3.0}, {3, "b", QVariant(), QVariant()},
            {4, "a ", "丁", 0.1 + 0.2}, {5, "001", "钢筋", 1200.0}, {6, "002", QVariant(), 7.0}};
        for (const QVariantList& r : rows)
            QVERIFY(db.exec("insert into 测试列表 (序, 名称, 说明, 数量) values (?, ?, ?, ?)", r) == 1);
    }

    void comboFillers_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        const QString firstThree = "序 <= 3";
        QTest::newRow("FillCombo trims, skips nulls, clears")
            << "FillCombo" << firstThree << QStringList{"old"} << QStringList{"a", "b"};
        QTest::newRow("AddCombo keeps what was there")
            << "AddCombo" << firstThree << QStringList{"old"} << QStringList{"old", "a", "b"};
        QTest::newRow("FillComboKeep neither clears nor trims")
            << "FillComboKeep" << firstThree << QStringList{"old"} << QStringList{"old", " a ", "b"};
        QTest::newRow("AddComboDistinct compares the value as read")
            << "AddComboDistinct" << "序 in (3, 4)" << QStringList{"a", "b"} << QStringList{"a", "b", "a"};
        QTest::newRow("AddComboDistinct skips an equal item")
            << "AddComboDistinct" << "序 = 3" << QStringList{"b"} << QStringList{"b"};
        QTest::newRow("FillComboTwoCols joins with two spaces")
            << "FillComboTwoCols" << "序 >= 5" << QStringList{"old"} << QStringList{"001  钢筋", "002  "};
        QTest::newRow("FillComboTwoCols skips a null first column")
            << "FillComboTwoCols" << "序 = 2" << QStringList{"old"} << QStringList{};
        QTest::newRow("FillCombo without rows empties the box")
            << "FillCombo" << "序 > 99" << QStringList{"old"} << QStringList{};
        QTest::newRow("a failing query leaves the box as it was")
            << "FillCombo" << "no_such_column = 1" << QStringList{"old"} << QStringList{"old"};
    }

    void comboFillers()
    {
        QFETCH(QString, member);
        QFETCH(QString, where);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        const QMap<QString, Filler> fillers = {
            {"FillCombo", [](Db& db, QComboBox* b, const QString& s) { FillCombo(db, b, s); }},
            {"AddCombo", [](Db& db, QComboBox* b, const QString& s) { AddCombo(db, b, s); }},
            {"AddComboDistinct", [](Db& db, QComboBox* b, const QString& s) { AddComboDistinct(db, b, s); }},
            {"FillComboKeep", [](Db& db, QComboBox* b, const QString& s) { FillComboKeep(db, b, s); }},
            {"FillComboTwoCols", [](Db& db, QComboBox* b, const QString& s) { FillComboTwoCols(db, b, s); }},
        };
        QComboBox box;
        box.addItems(before);
        box.setCurrentIndex(-1);
        QSignalSpy changed(&box, &QComboBox::currentIndexChanged);
        fillers[member](t.db(), &box, "select 名称, 说明 from 测试列表 where " + where + " order by 序");
        QCOMPARE(items(box), after);
        // Filling picks nothing for the user and fires none of the box's signals.
        QCOMPARE(box.currentIndex(), -1);
        QCOMPARE(changed.count(), 0);
    }

    void editableBoxKeepsItsText()
    {
        QComboBox box;
        box.setEditable(true);
        box.setEditText("手写的");
        AddCombo(t.db(), &box, "select 名称 from 测试列表 where 序 = ?", {3});
        QCOMPARE(items(box), QStringList{"b"});
        QCOMPARE(box.currentText(), QString("手写的"));
    }

    void fillComboFound()
    {
        QComboBox box;
        box.addItem("old");
        QVERIFY(!FillComboFound(t.db(), &box, "select 名称 from 测试列表 where 序 > ?", {99}));
        QCOMPARE(box.count(), 0);
        box.addItem("old");
        // A row was found even though its value adds no item.
        QVERIFY(FillComboFound(t.db(), &box, "select 名称 from 测试列表 where 序 = ?", {2}));
        QCOMPARE(box.count(), 0);
        QVERIFY(FillComboFound(t.db(), &box, "select 名称 from 测试列表 where 序 = ?", {1}));
        QCOMPARE(items(box), QStringList{" a "});
        QVERIFY(!FillComboFound(t.db(), &box, "select nothing_here from 测试列表"));
    }

    void fillList()
    {
        QListWidget list;
        list.addItem("old");
        FillList(t.db(), &list, "select 名称 from 测试列表 where 序 <= ? order by 序", {3});
        QCOMPARE(list.count(), 3);
        QCOMPARE(list.item(1)->text(), QString(" a "));
        QCOMPARE(list.item(2)->text(), QString("b"));
    }

    void fillGrid()
    {
        ListGrid grid("MSF(0)", "^序号|<名称|>数量");
        QCOMPARE(FillGrid(t.db(), grid, "select 名称, 数量 from 测试列表 where 序 in (?, ?, ?) order by 序", {1, 3, 4}), 3);
        QCOMPARE(grid.rowTexts(1), (QStringList{"1", " a ", "12.5"}));
        QCOMPARE(grid.rowTexts(2), (QStringList{"2", "b", ""}));
        QCOMPARE(grid.text(3, 2), QString("0.3"));
        QCOMPARE(FillGrid(t.db(), grid, "select broken from 测试列表"), -1);
        QCOMPARE(grid.dataRows(), 3);
    }
};

QTEST_MAIN(TstListFill)
#include "tst_list_fill.moc"
