// Signing in: the user entry, the sites of the run, the password check and
// the session it leaves.
#include "app/sign_in_dialog.h"
#include "db/database_setup.h"
#include "security/password_hash.h"
#include "support/app_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace yq;

class TstSignIn : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::AppFixture> f;

    void addUser(const QString& id, const QString& name, const QString& storedPassword)
    {
        QCOMPARE(f->db().exec("insert into 用户表 (PersonID, PersonName, PersonPassword, GroupID, KfList, DjFindbz)"
                              " values (?, ?, ?, '01', '2,', 1)",
                              {id, name, storedPassword}),
                 1);
    }
    void grant(const QString& id, const QString& name, int type, const QString& what, int flag = 1)
    {
        QCOMPARE(f->db().exec("insert into 用户权限分拆表 (UserID, UserName, QxType, QxName, WJBz) values (?, ?, ?, ?, ?)",
                              {id, name, type, what, flag}),
                 1);
    }
    QStringList siteList(SignInDialog& d)
    {
        QStringList out;
        auto* list = d.findChild<QListWidget*>("ListGd");
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    void type(SignInDialog& d, const QString& user, const QString& password)
    {
        d.findChild<QComboBox*>("Cmb")->setEditText(user);
        d.findChild<QLineEdit*>("Text2")->setText(password);
    }

private slots:
    void init()
    {
        f = std::make_unique<test::AppFixture>();
        YQ_REQUIRE_DB(*f);
        f->ctx.setSession(Session());
        f->windows.addMain("FrmMain", [](AppContext&, const WindowArgs&) { return nullptr; });
        addUser("010002", "张三", "plain-old");
        grant("010002", "张三", 1, "二号工地");
        grant("010002", "张三", 1, "一号工地");
        grant("010002", "张三", 2, "2");
        grant("010002", "张三", 1, "停用工地", 0);
        grant("010002", "李四", 1, "别人的工地");
    }
    void cleanup() { f.reset(); }

    void siteListOfTheChosenUser()
    {
        SignInDialog d(f->ctx, SignInDialog::Mode::Startup, {});
        QCOMPARE(d.findChild<QComboBox*>("Cmb")->count(), 2);
        type(d, "010002  张三", "");
        QCOMPARE(siteList(d), (QStringList{"一号工地", "二号工地"}));
        type(d, "0100", "");
        QVERIFY(siteList(d).isEmpty());
    }

    void signIn_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("tickAll");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("sites");
        QTest::newRow("wrong password") << "010002  张三" << "nope" << false << false << QStringList{};
        QTest::newRow("no site ticked") << "010002  张三" << "plain-old" << false << true << QStringList{"测试工地"};
        QTest::newRow("sites in list order") << "010002" << "plain-old" << true << true
                                             << QStringList{"一号工地", "二号工地"};
        QTest::newRow("first six characters") << "010002whatever" << "plain-old" << false << true
                                              << QStringList{"测试工地"};
        QTest::newRow("password trimmed") << "010002" << "  plain-old " << false << true << QStringList{"测试工地"};
        QTest::newRow("superuser hashed password") << "010001  kolva" << test::TestDb::superUserPassword() << false
                                                   << true << QStringList{"测试工地"};
        QTest::newRow("a stored hash typed as password")
            << "010001" << "<stored hash>" << false << false << QStringList{};
    }
    void signIn()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, tickAll);
        QFETCH(bool, ok);
        QFETCH(QStringList, sites);
        if (password == "<stored hash>")
            password = f->db().firstValue("select PersonPassword from 用户表 where PersonID = ?", {user}).toString();
        SignInDialog d(f->ctx, SignInDialog::Mode::Startup, {});
        type(d, user, password);
        if (tickAll)
            d.findChild<QAbstractButton*>("Opt(0)")->click();
        QCOMPARE(d.signIn(), ok);
        QCOMPARE(d.result() == QDialog::Accepted, ok);
        if (!ok) {
            QCOMPARE(f->prompt.texts(), QStringList{"用户名或密码不正确，请重新输入！"});
            QVERIFY(!f->ctx.session().isSignedIn());
            return;
        }
        QVERIFY(f->prompt.shown.isEmpty());
        QCOMPARE(f->ctx.session().sites.sites(), sites);
        QCOMPARE(f->ctx.session().curUserId, user.left(6));
    }

    void legacyPasswordIsRehashed()
    {
        SignInDialog d(f->ctx, SignInDialog::Mode::Startup, {});
        type(d, "010002", "plain-old");
        QVERIFY(d.signIn());
        const QString stored = f->db().firstValue("select PersonPassword from 用户表 where PersonID='010002'").toString();
        QVERIFY(isPasswordHash(stored));
        QVERIFY(verifyPassword("plain-old", stored));
        const Session& s = f->ctx.session();
        QCOMPARE(s.curUserName, QString("张三"));
        QCOMPARE(s.djFindbz, 1);
        QCOMPARE(s.warehouses.numbers(), QList<int>{2});
        QCOMPARE(s.functionList, QString("No"));
        QCOMPARE(s.printTable(), QString("find010002"));
    }

    void superuserGetsHisRights()
    {
        SignInDialog d(f->ctx, SignInDialog::Mode::Startup, {});
        type(d, "010001", test::TestDb::superUserPassword());
        QVERIFY(d.signIn());
        QVERIFY(f->ctx.session().hasRight("材料入库一级审核"));
        QCOMPARE(f->ctx.session().rights.size(), 384);
    }

    void missingMainWindowKeepsTheDialog()
    {
        SignInDialog d(f->ctx, SignInDialog::Mode::Startup, {});
        d.findChild<QCheckBox*>("CkFg2")->click();
        QCOMPARE(d.style(), int(SignInDialog::Classic));
        QVERIFY(!d.findChild<QCheckBox*>("CkFg1")->isChecked());
        type(d, "010002", "plain-old");
        QVERIFY(!d.signIn());
        QCOMPARE(f->prompt.shown.size(), 1);
        QVERIFY(f->prompt.shown[0].text.contains("vevivuru"));
        QVERIFY(!f->ctx.session().isSignedIn());
    }

    void repeatedFailuresRestTheButton()
    {
        SignInDialog d(f->ctx, SignInDialog::Mode::Startup, {});
        type(d, "010002", "bad");
        auto* enter = d.findChild<QPushButton*>("Command1");
        for (int i = 0; i < 2; ++i) {
            QVERIFY(!d.signIn());
            QVERIFY(enter->isEnabled());
        }
        QVERIFY(!d.signIn());
        QVERIFY(!enter->isEnabled());
    }

    void reLoginAndUnlock()
    {
        SignInDialog re(f->ctx, SignInDialog::Mode::ReLogin, {});
        QVERIFY(!re.findChild<QCheckBox*>("CkFg2")->isEnabled());
        QVERIFY(re.findChild<QPushButton*>("Command2")->isHidden());
        SignInDialog unlock(f->ctx, SignInDialog::Mode::Unlock, {});
        QCOMPARE(unlock.windowTitle(), QString("解琐"));
        unlock.presetUser("010002  张三");
        QCOMPARE(siteList(unlock).size(), 2);
    }

    void groupFilter()
    {
        f->db().exec("insert into 部门表 (GroupID, GroupName) values ('02', '材料部')");
        addUser("020001", "王五", "x");
        f->db().exec("update 用户表 set GroupID = '02' where PersonID = '020001'");
        SignInDialog d(f->ctx, SignInDialog::Mode::Startup, {});
        auto* group = d.findChild<QComboBox*>("Cmbz");
        group->setCurrentIndex(group->findText("材料部"));
        emit group->activated(group->currentIndex());
        auto* users = d.findChild<QComboBox*>("Cmb");
        QCOMPARE(users->count(), 1);
        QCOMPARE(users->itemText(0), QString("020001  王五"));
    }
};

QTEST_MAIN(TstSignIn)
#include "tst_sign_in.moc"
