// Warehouses: the number "添加" proposes, granting a new warehouse to the
// signed-in user, and deleting one with its stock and every right to it.
#include "materials/master/warehouses.h"
#include "support/app_fixture.h"

#include <QtTest>

using namespace yq;
using test::AppFixture;

namespace {

void addWarehouseRow(Db& db, int no, const QString& name)
{
    QCOMPARE(db.exec("insert into 库房信息表 (编号, 名称) values (?, ?)", {no, name}), 1);
}

void addUser(Db& db, const QString& id, const QString& name, const QVariant& kfList)
{
    QCOMPARE(db.exec("insert into 用户表 (PersonID, PersonName, GroupID, KfList) values (?, ?, '01', ?)",
                     {id, name, kfList}),
             1);
}

QString kfListOf(Db& db, const QString& id)
{
    return db.firstValue("select KfList from 用户表 where PersonID = ?", {id}).toString();
}

int count(Db& db, const QString& sql, const Args& args = {})
{
    return db.firstValue(sql, args).toInt();
}

} // namespace

class TstWarehouses : public QObject {
    Q_OBJECT

private slots:
    void proposedNumber_data()
    {
        QTest::addColumn<QList<int>>("inUse");
        QTest::addColumn<int>("expected");
        QTest::newRow("none") << QList<int>{} << 1;
        QTest::newRow("gap above 2") << QList<int>{1, 2, 4} << 3;
        QTest::newRow("nothing below 2") << QList<int>{2, 3} << 4;
        QTest::newRow("no gap") << QList<int>{1, 2, 3} << 4;
    }
    void proposedNumber()
    {
        QFETCH(QList<int>, inUse);
        QFETCH(int, expected);
        AppFixture f;
        YQ_REQUIRE_DB(f);
        for (int no : inUse)
            addWarehouseRow(f.db(), no, QString("库%1").arg(no));
        QCOMPARE(NextFreeWarehouseNo(f.db()), expected);
        QCOMPARE(proposeWarehouseNo(f.db()), expected);
    }

    void kfLists_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("with");
        QTest::addColumn<QString>("without");
        QTest::newRow("empty") << "" << 3 << "3," << "";
        QTest::newRow("appended") << "1,2," << 3 << "1,2,3," << "1,2,";
        QTest::newRow("no final comma") << "1,2" << 3 << "1,2,3," << "1,2";
        QTest::newRow("already there") << "1,3,5," << 3 << "1,3,5," << "1,5,";
        QTest::newRow("13 is not 3") << "13,31," << 3 << "13,31,3," << "13,31,";
        QTest::newRow("only entry") << "3," << 3 << "3," << "";
    }
    void kfLists()
    {
        QFETCH(QString, list);
        QFETCH(int, number);
        QFETCH(QString, with);
        QFETCH(QString, without);
        QCOMPARE(kfListWith(list, number), with);
        QCOMPARE(kfListWithout(list, number), without);
    }

    // Yes: his list, his rights row and his running session; No: nobody's.
    void addGrantsOnlyWhenAsked_data()
    {
        QTest::addColumn<QVariant>("kfList");
        QTest::addColumn<bool>("grant");
        QTest::addColumn<QString>("listAfter");
        QTest::newRow("grant, had 1") << QVariant("1,") << true << "1,2,";
        QTest::newRow("grant, had none") << QVariant() << true << "2,";
        QTest::newRow("no grant") << QVariant("1,") << false << "1,";
    }
    void addGrantsOnlyWhenAsked()
    {
        QFETCH(QVariant, kfList);
        QFETCH(bool, grant);
        QFETCH(QString, listAfter);
        AppFixture f;
        YQ_REQUIRE_DB(f);
        addWarehouseRow(f.db(), 1, "一号库");
        addUser(f.db(), "010002", "张三", kfList);
        f.signIn("010002");

        const WarehouseSaved saved = addWarehouse(f.ctx, 2, "二号库", grant);
        QCOMPARE(saved.outcome, SaveOutcome::Saved);
        QCOMPARE(saved.number, 2);
        QCOMPARE(f.db().firstValue("select 名称 from 库房信息表 where 编号 = 2").toString(), QString("二号库"));
        QCOMPARE(kfListOf(f.db(), "010002"), listAfter);
        QCOMPARE(count(f.db(), "select count(*) from 用户权限分拆表 where UserID = '010002' and UserName = '张三'"
                               " and QxType = 2 and QxName = '2' and WJBz = 1"),
                 grant ? 1 : 0);
        QCOMPARE(f.ctx.session().warehouses.contains(2), grant);
        QCOMPARE(f.prompt.shown.size(), 0);
    }

    // Another copy stored the proposed number meanwhile: the next free one.
    void addTakesAnotherNumberWhenTaken()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        addWarehouseRow(f.db(), 1, "一号库");
        const int proposed = proposeWarehouseNo(f.db());
        addWarehouseRow(f.db(), proposed, "别人的库");
        const WarehouseSaved saved = addWarehouse(f.ctx, proposed, "二号库", true);
        QCOMPARE(saved.outcome, SaveOutcome::Saved);
        QCOMPARE(saved.number, 3);
        QVERIFY(f.ctx.session().warehouses.contains(3));
        QVERIFY(!f.ctx.session().warehouses.contains(2));
    }

    void addRefusesASecondName()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        addWarehouseRow(f.db(), 1, "一号库");
        QVERIFY(warehouseNameExists(f.db(), "一号库"));
        QVERIFY(!warehouseNameExists(f.db(), "一号库 "));
        // The duplicate test comes first in the window; the database refuses
        // what slips past it (another copy), and nothing is granted.
        QCOMPARE(addWarehouse(f.ctx, 2, "一号库", true).outcome, SaveOutcome::Failed);
        QCOMPARE(count(f.db(), "select count(*) from 库房信息表"), 1);
        QCOMPARE(count(f.db(), "select count(*) from 用户权限分拆表 where QxType = 2"), 0);
    }

    void renameKeepsTheNumber()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        addWarehouseRow(f.db(), 4, "四号库");
        QCOMPARE(renameWarehouse(f.db(), 4, "东库"), SaveOutcome::Saved);
        QCOMPARE(f.db().firstValue("select 名称 from 库房信息表 where 编号 = 4").toString(), QString("东库"));
        QCOMPARE(renameWarehouse(f.db(), 9, "西库"), SaveOutcome::NotFound);
    }

    // The warehouse, its stock rows, the rights rows and every KfList entry go
    // together; a later warehouse given the freed number belongs to nobody.
    void deleteRemovesEveryTrace()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        Db& db = f.db();
        addWarehouseRow(db, 1, "一号库");
        addWarehouseRow(db, 2, "二号库");
        addUser(db, "010002", "张三", "1,2,");
        addUser(db, "010003", "李四", "2,12,");
        addUser(db, "010004", "王五", "1,");
        for (const char* user : {"010002", "010003"})
            QCOMPARE(db.exec("insert into 用户权限分拆表 (UserID, UserName, QxType, QxName, WJBz)"
                             " values (?, 'x', 2, '2', 1)",
                             {user}),
                     1);
        QCOMPARE(db.exec("insert into 用户权限分拆表 (UserID, UserName, QxType, QxName, WJBz)"
                         " values ('010002', 'x', 1, '2', 1)"),
                 1); // a site named "2" is not the warehouse
        for (int wh : {1, 2, 2})
            QCOMPARE(db.exec("insert into 材料规格表 (编号, 类别, 品名, 规格, 库房编号, 数量) values (1, '大材', '钢筋', 'Φ12', ?, 5)",
                             {wh}),
                     1);
        f.signIn("010002");
        QVERIFY(f.ctx.session().warehouses.contains(2));

        QCOMPARE(deleteWarehouse(f.ctx, 2), SaveOutcome::Saved);
        QCOMPARE(count(db, "select count(*) from 库房信息表 where 编号 = 2"), 0);
        QCOMPARE(count(db, "select count(*) from 材料规格表 where 库房编号 = 2"), 0);
        QCOMPARE(count(db, "select count(*) from 材料规格表 where 库房编号 = 1"), 1);
        QCOMPARE(count(db, "select count(*) from 用户权限分拆表 where QxType = 2"), 0);
        QCOMPARE(count(db, "select count(*) from 用户权限分拆表 where QxType = 1"), 1);
        QCOMPARE(kfListOf(db, "010002"), QString("1,"));
        QCOMPARE(kfListOf(db, "010003"), QString("12,"));
        QCOMPARE(kfListOf(db, "010004"), QString("1,"));
        QVERIFY(!f.ctx.session().warehouses.contains(2));
        QVERIFY(f.ctx.session().warehouses.contains(1));

        QCOMPARE(proposeWarehouseNo(db), 2);
        QCOMPARE(addWarehouse(f.ctx, 2, "新二号库", false).outcome, SaveOutcome::Saved);
        QCOMPARE(count(db, "select count(*) from 用户表 where KfList like '%2,%' and KfList not like '%12,%'"), 0);
        QVERIFY(!f.ctx.session().warehouses.contains(2));
    }
};

QTEST_GUILESS_MAIN(TstWarehouses)
#include "tst_warehouses.moc"
