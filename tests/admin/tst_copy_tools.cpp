// The copy tools: warehouse items, clearing a warehouse, user rights, moving
// a user to another group and audit depths between sites.
#include "admin/copy/copy_tools.h"
#include "admin/oppwd/op_passwords.h"
#include "admin/rights/rights_store.h"
#include "admin_test_helpers.h"
#include "security/password_hash.h"
#include "session/scopes.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;
using namespace yq::test;

namespace {

void addItem(Db& db, int no, const QString& name, const QVariant& spec, int warehouse, double qty)
{
    db.exec("insert into 材料规格表(编号,类别,类别2,品名,规格,单位,库房编号,数量,单位平均价格,金额) "
            "values (?,'大材','钢材',?,?,'吨',?,?,10,?)",
            {no, name, spec, warehouse, qty, qty * 10});
}

QStringList items(Db& db, int warehouse)
{
    QStringList out;
    for (const QSqlRecord& r : db.rows("select 编号, 品名, 规格, 数量, 单位平均价格 from 材料规格表 where 库房编号 = ? "
                                       "order by 品名, 规格",
                                       {warehouse}))
        out << QString("%1 %2 %3 %4 %5").arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString())
                   .arg(r.value(3).toDouble())
                   .arg(r.value(4).toDouble());
    return out;
}

UserRecord user(const QString& id, const QString& name)
{
    UserRecord u;
    u.personId = id;
    u.personName = name;
    u.password = "pw";
    u.groupId = id.left(2);
    u.gdList = name + "的工地,";
    u.kfList = "1,";
    u.functions[7] = {name + "的功能"};
    u.sites = {name + "的工地"};
    u.warehouses = {1};
    return u;
}

} // namespace

class TstCopyTools : public QObject {
    Q_OBJECT

private slots:
    void warehouseCopyAddsOnlyMissingItems()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        addWarehouse(db, 1, "源库");
        addWarehouse(db, 2, "目的库");
        addItem(db, 11, "钢筋", "Φ12", 1, 5);
        addItem(db, 12, "钢筋", "Φ14", 1, 6);
        addItem(db, 13, "水泥", QVariant(), 1, 7);
        addItem(db, 21, "钢筋", "Φ12", 2, 9);
        const WarehouseScope scope({1, 2});
        const CopyResult first = copyWarehouseItems(db, scope, " 源库 ", "目的库");
        QVERIFY(first.done);
        QCOMPARE(first.messages, QStringList{"复制完成！"});
        const QStringList after = {"13 水泥  0 0", "21 钢筋 Φ12 9 10", "12 钢筋 Φ14 0 0"};
        QCOMPARE(items(db, 2), after);
        QVERIFY(copyWarehouseItems(db, scope, "源库", "目的库").done);
        QCOMPARE(items(db, 2), after); // a second copy adds nothing
        QCOMPARE(items(db, 1).size(), 3);
    }

    void warehouseCopyRefusals_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        QTest::newRow("no source") << " " << "目的库" << "请选择源库房！";
        QTest::newRow("no target") << "源库" << "" << "请选择目的库房房！";
        QTest::newRow("same") << "源库" << "源库" << "源库房不能与复制的目的库房相同！";
        QTest::newRow("unknown target") << "源库" << "无此库" << "此库房没有在库房设置中登记！";
        QTest::newRow("target not his") << "源库" << "别人的库" << "您没有该库房的操作权限！";
    }
    void warehouseCopyRefusals()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, message);
        TestDb t;
        YQ_REQUIRE_DB(t);
        addWarehouse(t.db(), 1, "源库");
        addWarehouse(t.db(), 2, "目的库");
        addWarehouse(t.db(), 3, "别人的库");
        addItem(t.db(), 11, "钢筋", "Φ12", 1, 5);
        const CopyResult r = copyWarehouseItems(t.db(), WarehouseScope({1, 2}), source, target);
        QVERIFY(!r.done);
        QCOMPARE(r.messages, QStringList{message});
        QCOMPARE(count(t.db(), "select count(*) from 材料规格表"), 1);
    }

    void clearingAWarehouse_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("warehouse");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("left");
        QTest::newRow("cleared") << "清空" << "一号库" << QStringList{"操作成功！"} << 1;
        QTest::newRow("wrong password") << "x" << "一号库" << QStringList{"操作密码不正确,请检查！"} << 3;
        QTest::newRow("no warehouse") << "清空" << " " << QStringList{"请选择要删除的库房名称！"} << 3;
        QTest::newRow("unknown warehouse") << "清空" << "无此库"
                                           << QStringList{"数据库中不存在信息，请核实！", "此库房没有在库房设置中登记！"} << 3;
        QTest::newRow("not his") << "清空" << "二号库" << QStringList{"您没有该库房的操作权限！"} << 3;
    }
    void clearingAWarehouse()
    {
        QFETCH(QString, password);
        QFETCH(QString, warehouse);
        QFETCH(QStringList, messages);
        QFETCH(int, left);
        TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QVERIFY(setOpPassword(db, op_type::kClearWarehouse, "清空"));
        addWarehouse(db, 1, "一号库");
        addWarehouse(db, 2, "二号库");
        addItem(db, 11, "钢筋", "Φ12", 1, 5);
        addItem(db, 12, "水泥", "P42.5", 1, 5);
        addItem(db, 21, "钢筋", "Φ12", 2, 5);
        const CopyResult r = clearWarehouse(db, WarehouseScope({1}), warehouse, password);
        QCOMPARE(r.messages, messages);
        QCOMPARE(count(db, "select count(*) from 材料规格表"), left);
        QCOMPARE(count(db, "select count(*) from 库房信息表"), 2);
    }

    void clearingWithoutAPasswordSetIsImpossible()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        addWarehouse(t.db(), 1, "一号库");
        QCOMPARE(clearWarehouse(t.db(), WarehouseScope({1}), "一号库", "").messages,
                 QStringList{"操作密码不正确,请检查！"});
    }

    void rightsCopyAddsToTheTarget()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        addGroup(db, "02", "施工员");
        QCOMPARE(SaveUser(db, user("020001", "甲"), UserSaveMode::Add), SaveResult::Saved);
        QCOMPARE(SaveUser(db, user("020002", "乙"), UserSaveMode::Add), SaveResult::Saved);
        db.exec("update 用户表 set Functionlist = '0101', DjFindbz = 1, DisplayTk = 1 where PersonID = '020001'");
        const QString targetHash = db.firstValue("select PersonPassword from 用户表 where PersonID = '020002'").toString();
        const CopyResult r = copyUserRights(db, "甲", "乙");
        QVERIFY(r.done);
        QCOMPARE(r.messages, QStringList{"复制成功！"});
        QVERIFY(r.titleCaption);
        const Rows target = db.rows("select * from 用户表 where PersonID = '020002'");
        QCOMPARE(target[0].value("Functionlist").toString(), QString("0101"));
        QCOMPARE(target[0].value("GdList").toString(), QString("甲的工地,"));
        QCOMPARE(target[0].value("DjFindbz").toInt(), 1);
        QCOMPARE(target[0].value("DisplayTk").toInt(), 0);
        QCOMPARE(target[0].value("PersonPassword").toString(), targetHash);
        QCOMPARE(count(db, "select count(*) from 用户权限明细表 where 用户编号 = '020002'"), 2);
        QCOMPARE(count(db, "select count(*) from 用户权限分拆表 where UserID = '020002' and UserName = '乙'"), 4);
    }

    void rightsCopyRefusals_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        QTest::newRow("no target") << "甲" << " " << "请选择权限复制源和目的用户！";
        QTest::newRow("same user") << "甲" << "甲" << "权限复制源和目的用户不能相同！";
        QTest::newRow("unknown target") << "甲" << "丙" << "用户不存在，请检查！";
        QTest::newRow("unknown source") << "丙" << "甲" << "用户不存在，请检查！";
    }
    void rightsCopyRefusals()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, message);
        TestDb t;
        YQ_REQUIRE_DB(t);
        QCOMPARE(SaveUser(t.db(), user("020001", "甲"), UserSaveMode::Add), SaveResult::Saved);
        const int before = count(t.db(), "select count(*) from 用户权限明细表");
        const CopyResult r = copyUserRights(t.db(), source, target);
        QCOMPARE(r.messages, QStringList{message});
        QCOMPARE(count(t.db(), "select count(*) from 用户权限明细表"), before);
    }

    void groupMoveLeavesNoOldRows()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        addGroup(db, "02", "施工员");
        addGroup(db, "03", "材料员");
        QCOMPARE(SaveUser(db, user("020001", "甲"), UserSaveMode::Add), SaveResult::Saved);
        QCOMPARE(SaveUser(db, user("030004", "乙"), UserSaveMode::Add), SaveResult::Saved);
        db.exec("update 用户表 set DisplayTk = 1 where PersonID = '020001'");
        const QString hash = db.firstValue("select PersonPassword from 用户表 where PersonID = '020001'").toString();
        QCOMPARE(groupUserEntries(db, "施工员"), QStringList{"020001  甲"});

        const CopyResult r = moveUserToGroup(db, "施工员", "020001  甲", "材料员");
        QVERIFY(r.done);
        QCOMPARE(r.messages, QStringList{"操作成功！"});
        for (const char* sql : {"select count(*) from 用户表 where PersonID = '020001'",
                                "select count(*) from 用户权限明细表 where 用户编号 = '020001'",
                                "select count(*) from 用户权限分拆表 where UserID = '020001'"})
            QCOMPARE(count(db, sql), 0);
        const Rows moved = db.rows("select * from 用户表 where PersonID = '030005'");
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved[0].value("PersonName").toString(), QString("甲"));
        QCOMPARE(moved[0].value("GroupID").toString(), QString("03"));
        QCOMPARE(moved[0].value("PersonPassword").toString(), hash);
        QVERIFY(verifyPassword("pw", hash));
        QCOMPARE(moved[0].value("DisplayTk").toInt(), 0);
        QCOMPARE(count(db, "select count(*) from 用户权限明细表 where 用户编号 = '030005'"), 1);
        QCOMPARE(count(db, "select count(*) from 用户权限分拆表 where UserID = '030005'"), 2);
    }

    void groupMoveRefusals()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        addGroup(db, "02", "施工员");
        addGroup(db, "03", "满员组");
        addUser(db, "020001", "甲");
        addUser(db, "039999", "末位");
        QCOMPARE(moveUserToGroup(db, "施工员", "", "满员组").messages, QStringList{"请把调组的信息选择完整！"});
        QCOMPARE(moveUserToGroup(db, "施工员", "020001  甲", "满员组").messages,
                 QStringList{"目的用户组的用户编号已用完，不能再调入用户！"});
        QVERIFY(db.exists("select 1 from 用户表 where PersonID = '020001'"));
    }

    void depthCopy()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        db.exec("insert into 功能审核级别表(工地名称,功能名称,审核级别) values ('甲','材料入库',2),('甲','借款',1),"
                "('乙','材料入库',5),('乙','收款',3),('丙','收款',4)");
        const SiteScope scope({"甲", "乙"});
        QCOMPARE(copyAuditDepths(db, scope, "甲", "乙").messages, QStringList{"复制成功！"});
        QCOMPARE(count(db, "select count(*) from 功能审核级别表 where 工地名称 = '乙'"), 2);
        QCOMPARE(count(db, "select 审核级别 from 功能审核级别表 where 工地名称 = '乙' and 功能名称 = '材料入库'"), 2);
        QVERIFY(!db.exists("select 1 from 功能审核级别表 where 工地名称 = '乙' and 功能名称 = '收款'"));

        QCOMPARE(copyAuditDepths(db, scope, "甲", " 甲 ").messages, QStringList{"审核级别复制源工地与目的工地不能相同！"});
        QCOMPARE(count(db, "select count(*) from 功能审核级别表 where 工地名称 = '甲'"), 2);
        QCOMPARE(copyAuditDepths(db, scope, "", "乙").messages, QStringList{"审核级别复制源工地或目的工地不能为空！"});
        QCOMPARE(copyAuditDepths(db, scope, "甲", "丙").messages, QStringList{"您没有该工地的操作权限！"});
        QCOMPARE(count(db, "select count(*) from 功能审核级别表 where 工地名称 = '丙'"), 1);
    }
};

QTEST_GUILESS_MAIN(TstCopyTools)
#include "tst_copy_tools.moc"
