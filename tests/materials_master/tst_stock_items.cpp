// Stock rows and material names as the stock and names tabs write them:
// the duplicate rule, moving a row to another warehouse, the name added in
// the same transaction, numbers taken by another copy, the lists read back.
#include "materials/master/material_names.h"
#include "materials/master/stock_items.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;

namespace {

void seedWarehouses(Db& db)
{
    QCOMPARE(db.exec("insert into 库房信息表 (编号, 名称) values (1, '甲库'), (2, '乙库')"), 1 + 1);
}

void addRow(Db& db, int no, const QString& name, const QString& spec, const QVariant& wh)
{
    QCOMPARE(db.exec("insert into 材料规格表 (编号, 类别, 类别2, 品名, 规格, 单位, 库房编号, 数量, 单位平均价格, 金额)"
                     " values (?, '大材', '钢材', ?, ?, '吨', ?, 2, 3, 6)",
                     {no, name, spec, wh}),
             1);
}

StockItem item(int no, const QString& name, const QString& spec, const QString& warehouse)
{
    StockItem it;
    it.number = no;
    it.category = "大材";
    it.subCategory = "钢材";
    it.name = name;
    it.spec = spec;
    it.unit = "吨";
    it.quantity = 2.5;
    it.averagePrice = 4;
    it.amount = 10;
    it.warehouse = warehouse;
    return it;
}

StockWrite write(OpState op, const StockItem& it, int rowWarehouse = 0)
{
    StockWrite w;
    w.op = op;
    w.item = it;
    w.rowWarehouseNo = rowWarehouse;
    return w;
}

int count(Db& db, const QString& sql, const Args& args = {})
{
    return db.firstValue(sql, args).toInt();
}

} // namespace

class TstStockItems : public QObject {
    Q_OBJECT

private slots:
    // 钢筋 Φ12 lies in 甲库 as row 1 (and row 2 is 钢筋 Φ16 in 甲库).
    void duplicateRule_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QString>("warehouse");
        QTest::addColumn<int>("rowWarehouse");
        QTest::addColumn<int>("status");
        const int add = int(OpState::Adding), modify = int(OpState::Editing);
        QTest::newRow("add, same warehouse") << add << 9 << "Φ12" << "甲库" << 0 << int(StockSaveStatus::DuplicateOnAdd);
        QTest::newRow("add, other warehouse") << add << 9 << "Φ12" << "乙库" << 0 << int(StockSaveStatus::Saved);
        QTest::newRow("modify another row to it") << modify << 2 << "Φ12" << "甲库" << 1 << int(StockSaveStatus::DuplicateOnModify);
        QTest::newRow("modify the row itself") << modify << 1 << "Φ12" << "甲库" << 1 << int(StockSaveStatus::Saved);
        QTest::newRow("modify, moved to other warehouse") << modify << 2 << "Φ12" << "乙库" << 1 << int(StockSaveStatus::Saved);
    }
    void duplicateRule()
    {
        QFETCH(int, op);
        QFETCH(int, number);
        QFETCH(QString, spec);
        QFETCH(QString, warehouse);
        QFETCH(int, rowWarehouse);
        QFETCH(int, status);
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        seedWarehouses(t.db());
        addRow(t.db(), 1, "钢筋", "Φ12", 1);
        addRow(t.db(), 2, "钢筋", "Φ16", 1);
        const int before = count(t.db(), "select count(*) from 材料规格表");

        const StockSaved saved = saveStockItem(t.db(), write(OpState(op), item(number, "钢筋", spec, warehouse), rowWarehouse));
        QCOMPARE(int(saved.status), status);
        const bool added = saved.status == StockSaveStatus::Saved && OpState(op) == OpState::Adding;
        QCOMPARE(count(t.db(), "select count(*) from 材料规格表"), before + (added ? 1 : 0));
    }

    // A copied item (编号 1 in both warehouses) moved onto its own copy is a duplicate.
    void moveOntoACopyIsADuplicate()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        seedWarehouses(t.db());
        addRow(t.db(), 1, "钢筋", "Φ12", 1);
        addRow(t.db(), 1, "钢筋", "Φ12", 2);
        QCOMPARE(saveStockItem(t.db(), write(OpState::Editing, item(1, "钢筋", "Φ12", "乙库"), 1)).status,
                 StockSaveStatus::DuplicateOnModify);
        QCOMPARE(count(t.db(), "select count(*) from 材料规格表"), 2);
    }

    // The row leaves the old warehouse and lands, with its 编号 and the
    // figures typed, in the new one; the other warehouse's copy stays.
    void modifyMovesTheRow()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        seedWarehouses(t.db());
        addRow(t.db(), 5, "钢筋", "Φ12", 1);
        addRow(t.db(), 5, "钢筋", "Φ12", QVariant()); // no warehouse: matched as 0
        StockItem it = item(5, "钢筋", "Φ12", "乙库");
        it.quantity = 7;
        it.amount = 99;
        QCOMPARE(saveStockItem(t.db(), write(OpState::Editing, it, 1)).status, StockSaveStatus::Saved);
        QCOMPARE(count(t.db(), "select count(*) from 材料规格表 where 库房编号 = 1"), 0);
        const Rows r = t.db().rows("select 编号, 数量, 金额, 单位平均价格 from 材料规格表 where 库房编号 = 2");
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].value(0).toInt(), 5);
        QCOMPARE(r[0].value(1).toDouble(), 7.0);
        QCOMPARE(r[0].value(2).toDouble(), 99.0);
        QCOMPARE(r[0].value(3).toDouble(), 4.0);

        // The row without a warehouse is chosen as warehouse 0 and deleted.
        QCOMPARE(saveStockItem(t.db(), write(OpState::Deleting, item(5, "钢筋", "Φ12", ""), 0)).status,
                 StockSaveStatus::Saved);
        QCOMPARE(count(t.db(), "select count(*) from 材料规格表 where 库房编号 is null"), 0);
        QCOMPARE(count(t.db(), "select count(*) from 材料规格表"), 1);
    }

    // Deleting removes only the chosen warehouse's row; deleting it again
    // finds nothing, and a vanished row is not brought back by a modify.
    void deleteByNumberAndWarehouse()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        seedWarehouses(t.db());
        addRow(t.db(), 3, "钢筋", "Φ12", 1);
        addRow(t.db(), 3, "钢筋", "Φ12", 2);
        const StockWrite del = write(OpState::Deleting, item(3, "钢筋", "Φ12", "甲库"), 1);
        QCOMPARE(saveStockItem(t.db(), del).status, StockSaveStatus::Saved);
        QCOMPARE(count(t.db(), "select count(*) from 材料规格表 where 库房编号 = 2"), 1);
        QCOMPARE(saveStockItem(t.db(), del).status, StockSaveStatus::NotFound);
        QCOMPARE(saveStockItem(t.db(), write(OpState::Editing, item(3, "钢筋", "Φ12", "甲库"), 1)).status,
                 StockSaveStatus::NotFound);
        QCOMPARE(count(t.db(), "select count(*) from 材料规格表"), 1);
    }

    // Rows are written only into the user's warehouses, whatever the window
    // offered: into another one, or out of one, the save is refused.
    void warehousesOutsideTheScope_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("warehouse");
        QTest::addColumn<int>("rowWarehouse");
        QTest::addColumn<int>("status");
        const int add = int(OpState::Adding), edit = int(OpState::Editing), del = int(OpState::Deleting);
        const int saved = int(StockSaveStatus::Saved), refused = int(StockSaveStatus::OutOfScope);
        QTest::newRow("add to mine") << add << "甲库" << 0 << saved;
        QTest::newRow("add to another") << add << "乙库" << 0 << refused;
        QTest::newRow("add to none") << add << "" << 0 << saved;
        QTest::newRow("move into another") << edit << "乙库" << 1 << refused;
        QTest::newRow("move out of another") << edit << "甲库" << 2 << refused;
        QTest::newRow("delete from another") << del << "乙库" << 2 << refused;
        QTest::newRow("delete from mine") << del << "甲库" << 1 << saved;
    }
    void warehousesOutsideTheScope()
    {
        QFETCH(int, op);
        QFETCH(QString, warehouse);
        QFETCH(int, rowWarehouse);
        QFETCH(int, status);
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        seedWarehouses(t.db());
        addRow(t.db(), 1, "钢筋", "Φ12", 1);
        addRow(t.db(), 1, "钢筋", "Φ12", 2);
        StockWrite w = write(OpState(op), item(op == int(OpState::Adding) ? 7 : 1, "钢筋", "Φ20", warehouse),
                             rowWarehouse);
        w.scope = WarehouseScope({1});
        QCOMPARE(int(saveStockItem(t.db(), w).status), status);
        const int rows = status == int(StockSaveStatus::Saved) ? (op == int(OpState::Adding) ? 3 : 1) : 2;
        QCOMPARE(count(t.db(), "select count(*) from 材料规格表"), rows);
    }

    void nothingToSaveAndUnknownWarehouse()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        seedWarehouses(t.db());
        QCOMPARE(saveStockItem(t.db(), write(OpState::Idle, item(1, "钢筋", "Φ12", "甲库"))).status,
                 StockSaveStatus::NothingToSave);
        QCOMPARE(saveStockItem(t.db(), write(OpState::Adding, item(1, "钢筋", "Φ12", "丙库"))).status,
                 StockSaveStatus::UnknownWarehouse);
        QCOMPARE(count(t.db(), "select count(*) from 材料规格表"), 0);
        QCOMPARE(count(t.db(), "select count(*) from 材料品名表"), 0);
    }

    // A new 类别/类别2/品名 enters the catalogue with the row; a known one not again.
    void addEnsuresTheName()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        seedWarehouses(t.db());
        QCOMPARE(t.db().exec("insert into 材料品名表 (编号, 类别, 类别2, 品名) values (7, '大材', null, '水泥')"), 1);
        StockItem cement = item(1, "水泥", "P.O42.5", "甲库");
        cement.subCategory = QString(); // null 类别2 matches the stored null
        QCOMPARE(saveStockItem(t.db(), write(OpState::Adding, cement)).status, StockSaveStatus::Saved);
        QCOMPARE(count(t.db(), "select count(*) from 材料品名表"), 1);

        QCOMPARE(saveStockItem(t.db(), write(OpState::Adding, item(2, "钢筋", "Φ12", "甲库"))).status,
                 StockSaveStatus::Saved);
        const Rows r = t.db().rows("select 编号, 类别, 类别2 from 材料品名表 where 品名 = '钢筋'");
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].value(0).toInt(), 8);
        QCOMPARE(r[0].value(1).toString(), QString("大材"));
        QCOMPARE(r[0].value(2).toString(), QString("钢材"));
        QCOMPARE(t.db().firstValue("select 单位 from 材料规格表 where 编号 = 2").toString(), QString("吨"));
    }

    // The proposed number, taken by another copy meanwhile, gives way to the
    // next; a number the user typed is kept.
    void proposedNumberTakenMeanwhile()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        seedWarehouses(t.db());
        addRow(t.db(), 1, "钢筋", "Φ12", 1);
        const int proposed = highestNoPlusOne(t.db(), "材料规格表");
        QCOMPARE(proposed, 2);
        addRow(t.db(), 2, "钢筋", "Φ16", 1); // the other copy
        StockWrite w = write(OpState::Adding, item(proposed, "钢筋", "Φ20", "甲库"));
        w.proposedNo = proposed;
        const StockSaved saved = saveStockItem(t.db(), w);
        QCOMPARE(saved.status, StockSaveStatus::Saved);
        QCOMPARE(saved.number, 3);

        w = write(OpState::Adding, item(1, "钢筋", "Φ12", "乙库"));
        w.proposedNo = 4;
        QCOMPARE(saveStockItem(t.db(), w).number, 1);
    }

    void namesTab()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QCOMPARE(highestNoPlusOne(db, "材料品名表"), 1);
        QCOMPARE(addMaterialName(db, {1, "大材", "", "钢筋"}).number, 1);
        QVERIFY(materialNameExists(db, "钢筋"));
        // Another copy stored 2 after it was proposed.
        QCOMPARE(db.exec("insert into 材料品名表 (编号, 类别, 品名) values (2, '大材', '水泥')"), 1);
        const NameSaved saved = addMaterialName(db, {2, "零星材料", "五金", "铁钉"});
        QCOMPARE(saved.outcome, SaveOutcome::Saved);
        QCOMPARE(saved.number, 3);

        QCOMPARE(modifyMaterialName(db, {3, "零星材料", "", " 圆钉"}), SaveOutcome::Saved);
        QCOMPARE(db.firstValue("select 品名 from 材料品名表 where 编号 = 3").toString(), QString(" 圆钉"));
        QCOMPARE(deleteMaterialName(db, 3), SaveOutcome::Saved);
        QCOMPARE(deleteMaterialName(db, 3), SaveOutcome::NotFound);
        QCOMPARE(count(db, "select count(*) from 材料品名表"), 2);
    }

    void listsReadBack()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        seedWarehouses(db);
        addRow(db, 2, "钢筋", "Φ12", 1);
        addRow(db, 1, "钢板", "δ6", 1);
        addRow(db, 3, "钢筋", "Φ16", 2);
        QCOMPARE(db.exec("insert into 材料规格表 (编号, 类别, 类别2, 品名, 规格, 库房编号) values (4, '零星材料', null, '铁钉', '2寸', 1)"), 1);

        const StockList all = listStockItems(db, "甲库", "", "");
        QVERIFY(all.ok);
        QCOMPARE(all.rows.size(), 3);
        QCOMPARE(all.rows[0].cells, (QStringList{"1", "大材", "钢材", "钢板", "δ6", "2", "吨", "甲库", "3", "6"}));
        QCOMPARE(all.rows[2].cells, (QStringList{"4", "零星材料", "", "铁钉", "2寸", "0", "", "甲库", "", "0"}));
        QCOMPARE(all.rows[0].warehouseNo, 1);
        QCOMPARE(listStockItems(db, "甲库", "大材", "").rows.size(), 2);
        QCOMPARE(listStockItems(db, "甲库", "大材", "钢材").rows.size(), 2);
        QCOMPARE(listStockItems(db, "甲库", "大材", "型材").rows.size(), 0);

        const QList<CategoryNode> tree = categoryTree(db, "甲库");
        QCOMPARE(tree.size(), 2);
        QCOMPARE(tree[0].category, QString("大材"));
        QCOMPARE(tree[0].subCategories, QStringList{"钢材"});
        QCOMPARE(tree[1].category, QString("零星材料"));
        QVERIFY(tree[1].subCategories.isEmpty());

        // The catalogue views the pickers and line editors read.
        QCOMPARE(count(db, "select count(*) from 材料信息 where 品名 = '钢筋'"), 2);
        QCOMPARE(count(db, "select count(*) from 材料类别 where 库房编号 = 1"), 2);
        QCOMPARE(db.exec("insert into 材料品名表 (编号, 类别, 类别2, 品名) values (1, '大材', '钢材', '钢筋'), (2, '大材', '', '砂')"), 2);
        QCOMPARE(count(db, "select count(*) from 材料信息 where 品名 = '钢筋'"), 2);
        QCOMPARE(count(db, "select count(*) from 材料信息 where 品名 = '砂' and 规格 is null"), 1);
    }
};

QTEST_GUILESS_MAIN(TstStockItems)
#include "tst_stock_items.moc"
