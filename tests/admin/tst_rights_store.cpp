// The rights store: numbering of groups and users, saving users with their
// grants, groups, and the protection of the super-user.
#include "admin/rights/rights_store.h"
#include "admin_test_helpers.h"
#include "db/database_setup.h"
#include "security/password_hash.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;
using namespace yq::test;

namespace {

UserRecord sampleUser()
{
    UserRecord u;
    u.personId = "020001";
    u.personName = "张三";
    u.password = "secret";
    u.groupId = "02";
    u.gdList = "一号工地,";
    u.kfList = "3,";
    u.djFindbz = 1;
    u.functions[1] = {"工地参数设置"};
    u.functions[12] = {"材料入库一级审核"};
    u.functions[14] = {"采购计划报表"};
    u.sites = {"一号工地"};
    u.warehouses = {3};
    return u;
}

QStringList grantsOf(Db& db, const QString& id)
{
    QStringList out;
    for (const QSqlRecord& r : db.rows("select QxType, QxName from 用户权限分拆表 where UserID = ? order by QxType, QxName", {id}))
        out << r.value(0).toString() + ":" + r.value(1).toString();
    for (const QSqlRecord& r : db.rows("select 功能类别, 功能名称 from 用户权限明细表 where 用户编号 = ? order by 功能类别", {id}))
        out << "f" + r.value(0).toString() + ":" + r.value(1).toString();
    return out;
}

} // namespace

class TstRightsStore : public QObject {
    Q_OBJECT

private slots:
    void zeroFill_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("four");
        QTest::addColumn<QString>("two");
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("one") << "7" << "0007" << "07";
        QTest::newRow("two") << "12" << "0012" << "12";
        QTest::newRow("three") << "100" << "0100" << "";
        QTest::newRow("four") << "9999" << "9999" << "";
        QTest::newRow("five") << "10000" << "" << "";
    }
    void zeroFill()
    {
        QFETCH(QString, digits);
        QFETCH(QString, four);
        QFETCH(QString, two);
        QCOMPARE(Pad4(digits), four);
        QCOMPARE(Pad2(digits), two);
    }

    void groupIds_data()
    {
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QString>("next");
        QTest::newRow("no group yet") << QStringList{} << "01";
        QTest::newRow("after 07") << QStringList{"01", "07", "03"} << "08";
        QTest::newRow("99 is the last") << QStringList{"01", "99"} << "";
    }
    void groupIds()
    {
        QFETCH(QStringList, groups);
        QFETCH(QString, next);
        TestDb t;
        YQ_REQUIRE_DB(t);
        t.db().exec("delete from 部门表");
        for (const QString& g : groups)
            addGroup(t.db(), g, "组" + g);
        QCOMPARE(NewPersonOrGroupId(t.db(), "ignored", 2), next);
    }

    void personIds_data()
    {
        QTest::addColumn<QStringList>("users");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("next");
        QTest::newRow("first of a group") << QStringList{"010001"} << "03" << "030001";
        QTest::newRow("0009 then 0010") << QStringList{"030009", "030002", "040011"} << "03" << "030010";
        QTest::newRow("9999 is the last") << QStringList{"039999"} << "03" << "";
        QTest::newRow("another group's ids do not count") << QStringList{"130005"} << "03" << "030001";
    }
    void personIds()
    {
        QFETCH(QStringList, users);
        QFETCH(QString, group);
        QFETCH(QString, next);
        TestDb t;
        YQ_REQUIRE_DB(t);
        for (const QString& id : users)
            if (id != kSuperUserId)
                addUser(t.db(), id, "u" + id);
        QCOMPARE(NewPersonOrGroupId(t.db(), group, 1), next);
    }

    void addWritesHashedPasswordAndGrantsInListOrder()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        QCOMPARE(SaveUser(t.db(), sampleUser(), UserSaveMode::Add), SaveResult::Saved);
        const Rows r = t.db().rows("select * from 用户表 where PersonID = '020001'");
        QCOMPARE(r.size(), 1);
        const QString stored = r[0].value("PersonPassword").toString();
        QVERIFY(isPasswordHash(stored));
        QVERIFY(verifyPassword("secret", stored));
        QVERIFY(r[0].value("Functionlist").isNull()); // sign-in reads it as "No"
        QCOMPARE(r[0].value("GdList").toString(), QString("一号工地,"));
        QCOMPARE(r[0].value("DjFindbz").toInt(), 1);
        QCOMPARE(grantsOf(t.db(), "020001"), (QStringList{"1:一号工地", "2:3", "f1:工地参数设置",
                                                          "f12:材料入库一级审核", "f14:采购计划报表"}));
        QCOMPARE(count(t.db(), "select count(*) from 用户权限分拆表 where UserID = '020001' and WJBz = 1"), 2);
    }

    void modifyReplacesGrants_data()
    {
        QTest::addColumn<int>("qxbz");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("grants");
        QTest::addColumn<QString>("validPassword");
        QTest::newRow("new rights, password kept") << 0 << "" << QStringList{"1:二号工地", "f7:材料入库管理"} << "secret";
        QTest::newRow("new password") << 0 << "neu" << QStringList{"1:二号工地", "f7:材料入库管理"} << "neu";
        QTest::newRow("attendance only: no grants at all") << 1 << "" << QStringList{} << "secret";
    }
    void modifyReplacesGrants()
    {
        QFETCH(int, qxbz);
        QFETCH(QString, password);
        QFETCH(QStringList, grants);
        QFETCH(QString, validPassword);
        TestDb t;
        YQ_REQUIRE_DB(t);
        QCOMPARE(SaveUser(t.db(), sampleUser(), UserSaveMode::Add), SaveResult::Saved);
        UserRecord u = sampleUser();
        u.password = password;
        u.qxbz = qxbz;
        u.functions = {};
        u.functions[7] = {"材料入库管理"};
        u.sites = {"二号工地"};
        u.warehouses = {};
        QCOMPARE(SaveUser(t.db(), u, UserSaveMode::Modify), SaveResult::Saved);
        QCOMPARE(grantsOf(t.db(), "020001"), grants);
        const QString stored = t.db().firstValue("select PersonPassword from 用户表 where PersonID = '020001'").toString();
        QVERIFY(verifyPassword(validPassword, stored));
        QCOMPARE(t.db().firstValue("select Qxbz from 用户表 where PersonID = '020001'").toInt(), qxbz);
    }

    void deleteRemovesUserAndGrants()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        QCOMPARE(SaveUser(t.db(), sampleUser(), UserSaveMode::Add), SaveResult::Saved);
        QCOMPARE(SaveUser(t.db(), sampleUser(), UserSaveMode::Delete), SaveResult::Saved);
        QVERIFY(grantsOf(t.db(), "020001").isEmpty());
        QVERIFY(!t.db().exists("select 1 from 用户表 where PersonID = '020001'"));
    }

    void failedSaveKeepsEverything()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        QCOMPARE(SaveUser(t.db(), sampleUser(), UserSaveMode::Add), SaveResult::Saved);
        QVERIFY(refuseInserts(t.db(), "用户权限明细表", "功能名称", "报表坏"));
        UserRecord u = sampleUser();
        u.personName = "李四";
        u.functions[14] = {"报表坏"};
        QCOMPARE(SaveUser(t.db(), u, UserSaveMode::Modify), SaveResult::Failed);
        QCOMPARE(t.db().firstValue("select PersonName from 用户表 where PersonID = '020001'").toString(), QString("张三"));
        QCOMPARE(grantsOf(t.db(), "020001").size(), 5);
    }

    void superUserCannotBeDeletedOrRenamed()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        UserRecord kolva;
        kolva.personId = kSuperUserId;
        kolva.personName = "somebody";
        kolva.groupId = "01";
        QCOMPARE(SaveUser(t.db(), kolva, UserSaveMode::Modify), SaveResult::SuperUserKept);
        QCOMPARE(SaveUser(t.db(), kolva, UserSaveMode::Delete), SaveResult::SuperUserKept);
        QVERIFY(t.db().exists("select 1 from 用户表 where PersonName = 'kolva'"));
        kolva.personName = kSuperUserName;
        kolva.password = "fresh";
        QCOMPARE(SaveUser(t.db(), kolva, UserSaveMode::Modify), SaveResult::Saved);
        QVERIFY(verifyPassword("fresh", t.db().firstValue("select PersonPassword from 用户表 where PersonName = 'kolva'").toString()));
    }

    void groups()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        QVERIFY(SaveGroup(t.db(), "02", "施工员", 1));
        QVERIFY(GroupExists(t.db(), "施工员"));
        QVERIFY(!GroupExists(t.db(), "施工"));
        QVERIFY(SaveGroup(t.db(), "02", "材料员", 2));
        QVERIFY(GroupExists(t.db(), "材料员"));
        QVERIFY(!SaveGroup(t.db(), "02", "x", 3));

        QCOMPARE(SaveUser(t.db(), sampleUser(), UserSaveMode::Add), SaveResult::Saved);
        QCOMPARE(DeleteGroup(t.db(), "02"), SaveResult::Saved);
        QVERIFY(!GroupExists(t.db(), "材料员"));
        QVERIFY(grantsOf(t.db(), "020001").isEmpty());
        QVERIFY(!t.db().exists("select 1 from 用户表 where GroupID = '02'"));
    }

    void groupDeleteKeepsTheSuperUser()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        t.db().exec("update 部门表 set GroupName = '改名' where GroupID = '01'");
        QCOMPARE(DeleteGroup(t.db(), "01"), SaveResult::SuperUserKept);
        QVERIFY(t.db().exists("select 1 from 用户表 where PersonName = 'kolva'"));
        QVERIFY(t.db().exists("select 1 from 用户权限明细表 where 用户编号 = ?", {kSuperUserId}));
    }

    void userNames()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        addUser(t.db(), "020001", "张三");
        QVERIFY(userNameTaken(t.db(), "张三"));
        QVERIFY(!userNameTaken(t.db(), "张三", "020001"));
        QVERIFY(userNameTaken(t.db(), "张三", "020002"));
    }
};

QTEST_GUILESS_MAIN(TstRightsStore)
#include "tst_rights_store.moc"
