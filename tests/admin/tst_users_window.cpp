// The users window 用户管理 driven through its controls: loading a user,
// adding and saving users and groups, the refusals, the linked attendance
// items and the mobile accounts in the hosted directory.
#include "admin/rights/rights_store.h"
#include "admin/users/users_window.h"
#include "admin_test_helpers.h"
#include "db/database_setup.h"
#include "directory_fixture.h"
#include "security/password_hash.h"
#include "support/app_fixture.h"
#include "support/window_helpers.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

using namespace yq;
using namespace yq::test;

namespace {

const QString kNoDirectory = "无法连接APP服务器不能注册移动端用户！";
const QString kSuperUserRefusal = "该用户为超级用户，拥有完全权限，请不要删除，您可以重新设置密码以确保安全！";

// Two groups besides the administrators, one user in each, two sites and a warehouse.
void seed(Db& db)
{
    addGroup(db, "02", "施工员");
    addGroup(db, "03", "材料员");
    UserRecord u;
    u.personId = "020001";
    u.personName = "乙";
    u.password = "pw";
    u.groupId = "02";
    u.gdList = "一号工地,";
    u.kfList = "5,";
    u.djFindbz = 1;
    u.functions[4] = {"员工考勤管理"};
    u.functions[10] = {"员工考勤管理"};
    u.functions[12] = {"材料入库一级审核"};
    u.sites = {"一号工地"};
    u.warehouses = {5};
    SaveUser(db, u, UserSaveMode::Add);
    addUser(db, "030001", "甲");
    addSite(db, 1, "一号工地");
    addSite(db, 2, "二号工地");
    addWarehouse(db, 5, "中心库");
}

struct Window {
    AppFixture& f;
    UsersWindow w{f.ctx};

    QTreeWidget& tree() { return *child<QTreeWidget>(w, "Tree"); }
    QLineEdit& box(const QString& name) { return *child<QLineEdit>(w, name); }
    QListWidget& list(const QString& name) { return *child<QListWidget>(w, name); }
    QCheckBox& check(const QString& name) { return *child<QCheckBox>(w, name); }
    void clickNode(const QString& key) { w.nodeClick(treeNode(tree(), key)); }
};

} // namespace

class TstUsersWindow : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheTreeAndEmptyLists()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f.db());
        {
            // A directory server that is set but cannot be reached is told once.
            f.ctx.connConfig.mainDb = {"目录库", "u", "pw", "127.0.0.1,1"};
            Window configured{f};
            QCOMPARE(f.prompt.texts(), QStringList{kNoDirectory});
            f.prompt.shown.clear();
            f.ctx.connConfig.mainDb = {};
        }
        // None set: the mobile functions are absent without a word.
        Window win{f};
        QVERIFY(f.prompt.texts().isEmpty());
        QTreeWidgetItem* root = win.tree().topLevelItem(0);
        QCOMPARE(root->text(0), QString("所有用户组"));
        QCOMPARE(root->childCount(), 3);
        QCOMPARE(win.list("List").count(), 0);
        QVERIFY(!key(win.w, "TolbarYH", 3)->isEnabled());
        QVERIFY(key(win.w, "TolbarYH", 5)->isEnabled());
        QCOMPARE(win.w.editMode(), 0);
    }

    void clickingAUserShowsHisRights()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f.db());
        Window win{f};
        win.clickNode("bh020001");
        QCOMPARE(win.box("Txt2(0)").text(), QString("020001"));
        QCOMPARE(win.box("Txt2(1)").text(), QString("乙"));
        QCOMPARE(win.box("Txt1(0)").text(), QString("02"));
        QCOMPARE(win.box("Txt1(1)").text(), QString("施工员"));
        QVERIFY(win.box("Txt2(2)").text().isEmpty());
        QVERIFY(win.check("CKfind").isChecked());
        QCOMPARE(ticked(win.list("ListGd")), QStringList{"一号工地"});
        QCOMPARE(ticked(win.list("ListKf")), QStringList{"中心库"});
        QCOMPARE(ticked(win.list("ListSh")), QStringList{"材料入库一级审核"});
        QCOMPARE(ticked(win.list("ListRy")), QStringList{"员工考勤管理"});
        QVERIFY(win.list("ListSh").isEnabled());
        QCOMPARE(win.w.editMode(), 2);
        QCOMPARE(win.w.mobileAccountState(), 1);
        QCOMPARE(child<QTabWidget>(win.w, "STab")->currentIndex(), 1);

        // A group click shows its first user's flags but none of his rights.
        win.clickNode("bh02");
        QCOMPARE(win.box("Txt2(1)").text(), QString("乙"));
        QVERIFY(win.check("CKfind").isChecked());
        QVERIFY(ticked(win.list("ListSh")).isEmpty());
        QVERIFY(!win.list("ListSh").isEnabled());
    }

    void addingAUser()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f.db());
        Window win{f};
        win.clickNode("bh02");
        press(win.w, "TolbarYH", 1);
        QCOMPARE(win.box("Txt2(0)").text(), QString("020002"));
        QCOMPARE(win.w.editMode(), 1);
        win.box("Txt2(1)").setText(" 丙 ");
        win.box("Txt2(2)").setText("丙的密码");
        tick(win.list("List"), "部门设置");
        tick(win.list("ListGd"), "二号工地");
        tick(win.list("ListKf"), "中心库");
        f.prompt.answers << false; // no further user
        press(win.w, "TolbarYH", 3);
        QCOMPARE(f.prompt.texts().last(), QString("保存成功，是否继续添加下一条记录?"));
        const Rows r = f.db().rows("select * from 用户表 where PersonID = '020002'");
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].value("PersonName").toString(), QString("丙"));
        QCOMPARE(r[0].value("GdList").toString(), QString("二号工地,"));
        QCOMPARE(r[0].value("KfList").toString(), QString("5,"));
        QVERIFY(verifyPassword("丙的密码", r[0].value("PersonPassword").toString()));
        QCOMPARE(count(f.db(), "select count(*) from 用户权限明细表 where 用户编号 = '020002'"), 1);
        QCOMPARE(count(f.db(), "select count(*) from 用户权限分拆表 where UserID = '020002'"), 2);
        QCOMPARE(win.w.editMode(), 0);
        QVERIFY(treeNode(win.tree(), "bh020002"));
    }

    void savingWithoutSitesWarnsAndSaves()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f.db());
        Window win{f};
        win.clickNode("bh020001");
        tick(win.list("ListGd"), "一号工地", false);
        f.prompt.answers << false;
        press(win.w, "TolbarYH", 3);
        QVERIFY(f.prompt.texts().contains("没有给该用户设置工地权限，后续可能无法操作业务！"));
        QCOMPARE(f.db().firstValue("select GdList from 用户表 where PersonID = '020001'").toString(), QString());
        QVERIFY(verifyPassword("pw", f.db().firstValue("select PersonPassword from 用户表 where PersonID = '020001'").toString()));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        QTest::newRow("delete kolva") << "deleteKolva" << kSuperUserRefusal;
        QTest::newRow("delete kolva after editing the name box") << "deleteKolvaRenamedBox" << kSuperUserRefusal;
        QTest::newRow("rename kolva") << "renameKolva" << "超级用户kolva用户名不能修改！";
        QTest::newRow("new user with a taken name") << "takenName" << "该名称已经存在！";
        QTest::newRow("add user without a group") << "addWithoutGroup" << "请先选择所在组!";
        QTest::newRow("save the user a group click shows") << "saveAfterGroupClick" << "请先在用户列表中选择要修改的用户！";
        QTest::newRow("delete the administrators") << "deleteAdmins" << "系统中的管理员组不能删除！";
        QTest::newRow("delete the renamed group of kolva") << "deleteKolvasGroup" << kSuperUserRefusal;
        QTest::newRow("delete the own group") << "deleteOwnGroup" << "当前用户不能删除自己所在组! ";
        QTest::newRow("delete without a group") << "deleteNoGroup" << "组编号为空,不能删除!";
        QTest::newRow("new group with a taken name") << "takenGroupName" << "该名称已经存在！";
    }
    void refusals()
    {
        QFETCH(QString, action);
        QFETCH(QString, message);
        AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f.db());
        f.db().exec("update 部门表 set GroupName = '老板' where GroupID = '01'");
        if (action == "deleteAdmins")
            f.db().exec("update 部门表 set GroupName = '管理员' where GroupID = '01'");
        f.signIn("030001");
        Window win{f};
        const auto snapshot = [&] {
            return QString("%1/%2/%3/%4")
                .arg(count(f.db(), "select count(*) from 用户表"))
                .arg(count(f.db(), "select count(*) from 用户权限明细表"))
                .arg(count(f.db(), "select count(*) from 部门表"))
                .arg(f.db().firstValue("select PersonName from 用户表 where PersonID = ?", {kSuperUserId}).toString());
        };
        const QString before = snapshot();
        if (action.startsWith("deleteKolva") || action == "renameKolva")
            win.clickNode("bh010001");
        if (action == "deleteKolva") {
            press(win.w, "TolbarYH", 2);
        } else if (action == "deleteKolvaRenamedBox") {
            win.box("Txt2(1)").setText("别人");
            press(win.w, "TolbarYH", 2);
        } else if (action == "renameKolva") {
            win.box("Txt2(1)").setText("kolva2");
            press(win.w, "TolbarYH", 3);
        } else if (action == "takenName") {
            win.clickNode("bh02");
            press(win.w, "TolbarYH", 1);
            win.box("Txt2(1)").setText("甲");
            press(win.w, "TolbarYH", 3);
        } else if (action == "addWithoutGroup") {
            press(win.w, "TolbarYH", 1);
        } else if (action == "saveAfterGroupClick") {
            win.clickNode("bh02");
            press(win.w, "TolbarYH", 3);
        } else if (action == "deleteAdmins" || action == "deleteKolvasGroup") {
            win.clickNode("bh01");
            press(win.w, "TolbarYHZ", 2);
        } else if (action == "deleteOwnGroup") {
            win.clickNode("bh03");
            press(win.w, "TolbarYHZ", 2);
        } else if (action == "deleteNoGroup") {
            win.clickNode("Bh"); // the root: keys on, no group
            press(win.w, "TolbarYHZ", 2);
        } else if (action == "takenGroupName") {
            press(win.w, "TolbarYHZ", 1);
            win.box("Txt1(1)").setText("施工员");
            press(win.w, "TolbarYHZ", 3);
        }
        QVERIFY2(f.prompt.texts().contains(message), qPrintable(f.prompt.texts().join(" | ")));
        QCOMPARE(f.prompt.unexpected, 0);
        QCOMPARE(snapshot(), before);
    }

    void kolvaMayGetANewPassword()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        Window win{f};
        win.clickNode("bh010001");
        win.box("Txt2(2)").setText("新的");
        f.prompt.answers << false;
        press(win.w, "TolbarYH", 3);
        QVERIFY(verifyPassword("新的", f.db().firstValue("select PersonPassword from 用户表 where PersonName = 'kolva'").toString()));
    }

    void deletingAUser()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f.db());
        Window win{f};
        win.clickNode("bh020001");
        press(win.w, "TolbarYH", 2);
        QVERIFY(!f.db().exists("select 1 from 用户表 where PersonID = '020001'"));
        QCOMPARE(count(f.db(), "select count(*) from 用户权限明细表 where 用户编号 = '020001'"), 0);
        QVERIFY(!treeNode(win.tree(), "bh020001"));
        QCOMPARE(win.w.editMode(), 0);
    }

    void groups()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f.db());
        Window win{f};
        press(win.w, "TolbarYHZ", 1);
        QCOMPARE(win.box("Txt1(0)").text(), QString("04"));
        win.box("Txt1(1)").setText("财务");
        press(win.w, "TolbarYHZ", 3);
        QVERIFY(treeNode(win.tree(), "bh04"));

        win.clickNode("bh02");
        f.prompt.answers << true;
        press(win.w, "TolbarYHZ", 2);
        QVERIFY(!treeNode(win.tree(), "bh02"));
        QVERIFY(!f.db().exists("select 1 from 用户表 where GroupID = '02'"));
        QCOMPARE(count(f.db(), "select count(*) from 用户权限明细表 where 用户编号 = '020001'"), 0);
        QCOMPARE(win.w.editMode(), 3);
        // The user save key is still on; it must not delete anybody now.
        f.prompt.shown.clear();
        press(win.w, "TolbarYH", 3);
        QVERIFY(f.prompt.shown.isEmpty());
    }

    void linkedAttendanceItemsAndSelectAll()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f.db());
        Window win{f};
        win.clickNode("bh030001");
        tick(win.list("ListRy"), "员工考勤管理");
        QCOMPARE(ticked(win.list("ListBg")), QStringList{"员工考勤管理"});
        tick(win.list("ListBg"), "员工考勤管理", false);
        QVERIFY(ticked(win.list("ListRy")).isEmpty());
        tick(win.list("ListRy"), "班组考核管理");
        QVERIFY(ticked(win.list("ListBg")).isEmpty());

        click(win.w, "Opt(24)"); // 人员管理: all, and with it the shared item of 办公管理
        QCOMPARE(ticked(win.list("ListRy")).size(), win.list("ListRy").count());
        QCOMPARE(ticked(win.list("ListBg")), QStringList{"员工考勤管理"});
        click(win.w, "Opt(25)");
        QVERIFY(ticked(win.list("ListRy")).isEmpty());
        QVERIFY(ticked(win.list("ListBg")).isEmpty());
        click(win.w, "Opt(4)");
        QCOMPARE(ticked(win.list("ListGd")), (QStringList{"一号工地", "二号工地"}));
    }

    void mobileAccounts()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f.db());
        f.ctx.connConfig.db = {"工程库", "sa", "dbpw", "10.0.0.8,1500"};
        DirectoryFixture dir(f.ctx);
        QVERIFY(dir.ok());
        dir.registerCompany("甲公司", "10.0.0.8", "工程库");
        Window win{f};
        QVERIFY(f.prompt.texts().isEmpty());

        // A new user with a mobile account.
        win.clickNode("bh03");
        press(win.w, "TolbarYH", 1);
        win.box("Txt2(1)").setText("丁");
        win.check("CkMobBz").setChecked(true);
        win.check("CkKq").setChecked(true);
        press(win.w, "TolbarYH", 3);
        QCOMPARE(f.prompt.texts().last(), QString("注册手机端需要登录密码，请输入用户密码！"));
        QVERIFY(!f.db().exists("select 1 from 用户表 where PersonName = '丁'"));
        win.box("Txt2(2)").setText("手机");
        f.prompt.answers << false;
        press(win.w, "TolbarYH", 3);
        const Rows acc = dir.db().rows("select * from qv_usertable");
        QCOMPARE(acc.size(), 1);
        QCOMPARE(acc[0].value("id").toString(), QString("20230105001"));
        QCOMPARE(acc[0].value("company").toString(), QString("甲公司"));
        QCOMPARE(acc[0].value("userid").toString(), QString("丁"));
        QCOMPARE(acc[0].value("pssword").toString(), QString("手机"));
        QCOMPARE(acc[0].value("db_port").toString(), QString("1500"));
        QCOMPARE(acc[0].value("jbr").toString(), QString("kolva"));
        QCOMPARE(acc[0].value("qxbz").toInt(), 1);
        QCOMPARE(f.db().firstValue("select Qxbz from 用户表 where PersonName = '丁'").toInt(), 1);
        QCOMPARE(count(f.db(), "select count(*) from 用户权限明细表 where 用户名 = '丁'"), 0);

        // Renamed without a password typed: the account follows, its password stays.
        win.clickNode("bh030002");
        QCOMPARE(win.w.mobileAccountState(), 2);
        QVERIFY(win.check("CkMobBz").isChecked());
        win.box("Txt2(1)").setText("丁二");
        f.prompt.answers << false;
        press(win.w, "TolbarYH", 3);
        QCOMPARE(dir.db().firstValue("select userid from qv_usertable").toString(), QString("丁二"));
        QCOMPARE(dir.db().firstValue("select pssword from qv_usertable").toString(), QString("手机"));

        // Deleting the user deletes his account; another user's account stays.
        dir.db().exec("insert into qv_usertable(id,company,userid,db_ip,db_name,qxbz) "
                      "values ('20230105009','甲公司','甲','10.0.0.8','工程库',0)");
        win.clickNode("bh030002");
        press(win.w, "TolbarYH", 2);
        QCOMPARE(dir.db().firstValue("select count(*) from qv_usertable").toInt(), 1);

        // Unticking the box for a user with an account removes it.
        win.clickNode("bh030001");
        QVERIFY(win.check("CkMobBz").isChecked());
        win.check("CkMobBz").setChecked(false);
        f.prompt.answers << false;
        press(win.w, "TolbarYH", 3);
        QCOMPARE(dir.db().firstValue("select count(*) from qv_usertable").toInt(), 0);
        QCOMPARE(f.prompt.unexpected, 0);
    }
};

QTEST_MAIN(TstUsersWindow)
#include "tst_users_window.moc"
