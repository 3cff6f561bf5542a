// Creating a signed-up account against a data centre's business database
// and the hosted directory: the rows written, the numbers taken, the checks
// before, one unit of work (two sign-ups of one name, a directory that
// fails) and the settings file with the restart.
#include "admin/directory/directory_connection.h"
#include "admin/directory/mobile_accounts.h"
#include "data_centre_fixture.h"
#include "office/signup/account_creation.h"
#include "office/signup/signup_restart.h"
#include "office/signup/verification_code.h"
#include "security/password_hash.h"
#include "settings/conn_settings.h"

#include <QMutex>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace yq;
using namespace yq::test;

namespace {

const QDate kToday(2023, 1, 5);

SignUpForm form(const QString& name = "张三")
{
    SignUpForm f;
    f.userName = name;
    f.password = " pw 1 ";
    f.phone = "13800000000";
    f.typedCode = "4321";
    f.groupName = "管理员";
    f.sites = {"一号", "二号"};
    return f;
}

} // namespace

class TstSignUpAccount : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SignUpFixture> s;

    Db& biz() { return s->centre.db(); }
    SignUpResult create(const SignUpForm& form)
    {
        MobileDirectory d(openDirectoryDb(s->app.ctx), OwnDatabase{});
        return createAccount(biz(), d, s->centre.centre, form, kToday);
    }
    int count(Db& db, const QString& sql, const Args& args = {}) { return db.firstValue(sql, args).toInt(); }
    // What the business database holds of accounts and employees.
    QList<int> businessCounts()
    {
        return {count(biz(), "select count(*) from 用户表"), count(biz(), "select count(*) from 用户权限分拆表"),
                count(biz(), "select count(*) from 用户权限明细表"), count(biz(), "select count(*) from 员工表")};
    }

private slots:
    void init()
    {
        s = std::make_unique<SignUpFixture>();
        YQ_REQUIRE_DB(s->app);
        QVERIFY(s->ok());
        biz().exec("insert into 部门表(GroupID,GroupName) values ('02','项目部 ')");
        biz().exec("insert into 员工表(编号,姓名) values ('ZC009','甲'),('YG999','乙')");
    }
    void cleanup()
    {
        s.reset();
    }

    void accountRows()
    {
        const SignUpResult r = create(form());
        QCOMPARE(r.outcome, SignUpOutcome::Created);
        QCOMPARE(r.personId, QString("010002"));
        QCOMPARE(r.employeeNo, QString("ZC010"));
        QCOMPARE(r.directoryId, QString("20230105001"));

        const Rows u = biz().rows("select * from 用户表 where PersonID = '010002'");
        QCOMPARE(u.size(), 1);
        QCOMPARE(u[0].value("PersonName").toString(), QString("张三"));
        QCOMPARE(u[0].value("GroupID").toString(), QString("01"));
        QCOMPARE(u[0].value("GdList").toString(), QString("一号,二号,"));
        QCOMPARE(u[0].value("KfList").toString(), QString("1,2,3,"));
        QCOMPARE(u[0].value("FindList").toString(), QString(24, '1'));
        QCOMPARE(u[0].value("DjFindbz").toInt(), 0);
        QString functions(222, '1');
        functions[2] = functions[4] = '0';
        QCOMPARE(u[0].value("Functionlist").toString(), functions);
        // Stored as sign-in compares it (trimmed), and only as a hash.
        const QString stored = u[0].value("PersonPassword").toString();
        QVERIFY(isPasswordHash(stored));
        QVERIFY(verifyPassword("pw 1", stored));

        QStringList grants;
        for (const QSqlRecord& g : biz().rows("select UserID,UserName,QxType,QxName,WJBz from 用户权限分拆表 "
                                              "where UserID = '010002'"))
            grants << QStringList{g.value(0).toString(), g.value(1).toString(), g.value(2).toString(),
                                  g.value(3).toString(), g.value(4).toString()}
                          .join('|');
        QCOMPARE(grants, (QStringList{"010002|张三|1|一号|1", "010002|张三|1|二号|1", "010002|张三|2|1|1"}));

        QList<int> perCategory;
        for (const QSqlRecord& c : biz().rows("select 功能类别, count(*) from 用户权限明细表 where 用户编号 = '010002' "
                                              "and 用户名 = '张三' group by 功能类别 order by 功能类别"))
            perCategory << c.value(1).toInt();
        QCOMPARE(perCategory, (QList<int>{17, 9, 8, 4, 3, 3, 15, 5, 24, 13, 17, 192, 40, 36}));
        QCOMPARE(count(biz(), "select count(*) from 用户权限明细表 where 用户编号 = '010002' and 功能名称 = '员工考勤管理'"), 2);
        QCOMPARE(count(biz(), "select count(*) from 用户权限明细表 where 用户编号 = '010002' and 功能名称 = '借款还款查询'"), 2);

        const Rows e = biz().rows("select 姓名,工种,电话,到岗日期,工资类型,基本工资,欠款金额,工地名称 from 员工表 "
                                  "where 编号 = 'ZC010'");
        QCOMPARE(e.size(), 1);
        QCOMPARE(e[0].value(0).toString() + e[0].value(1).toString() + e[0].value(2).toString()
                     + e[0].value(3).toString() + e[0].value(4).toString(),
                 QString("张三项目部138000000002023-01-05年工资"));
        QCOMPARE(e[0].value(5).toDouble() + e[0].value(6).toDouble(), 0.0);

        const Rows d = s->dir.db().rows("select id,company,userid,user_key,pssword,db_ip,db_name,db_user,db_password,"
                                      "db_port,jbr,zcrq,phone from qv_usertable");
        QCOMPARE(d.size(), 1);
        QStringList values;
        for (int i = 0; i < 13; ++i)
            values << d[0].value(i).toString();
        const SignUpCentre& c = s->centre.centre;
        const QString host = c.server.section(',', 0, 0);
        QCOMPARE(values, (QStringList{"20230105001", c.company, "张三", "12345", " pw 1 ", host, c.catalog, c.login,
                                      c.password, "1500", "kolva", "2023-01-05", "13800000000"}));
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("seedSql");
        QTest::addColumn<QString>("directorySeed");
        QTest::addColumn<QString>("personId");
        QTest::addColumn<QString>("directoryId");
        QTest::newRow("first of a group, first of the day") << "项目部 " << "" << "" << "020001" << "20230105001";
        QTest::newRow("next in the group, next of the day")
            << "管理员" << "insert into 用户表(PersonID,PersonName,GroupID) values ('010007','乙','01')"
            << "20230105007" << "010008" << "20230105008";
        QTest::newRow("earlier days do not count") << "管理员" << "" << "20230104999" << "010002" << "20230105001";
    }
    void numbers()
    {
        QFETCH(QString, group);
        QFETCH(QString, seedSql);
        QFETCH(QString, directorySeed);
        if (!seedSql.isEmpty())
            biz().exec(seedSql);
        if (!directorySeed.isEmpty())
            s->dir.db().exec("insert into qv_usertable(id, userid) values (?, 'x')", {directorySeed});
        SignUpForm fm = form();
        fm.groupName = group;
        const SignUpResult r = create(fm);
        QCOMPARE(r.outcome, SignUpOutcome::Created);
        QFETCH(QString, personId);
        QFETCH(QString, directoryId);
        QCOMPARE(r.personId, personId);
        QCOMPARE(r.directoryId, directoryId);
    }

    void rangesUsedUp_data()
    {
        QTest::addColumn<QString>("business");
        QTest::addColumn<QString>("directory");
        QTest::newRow("user 9999 of a group") << "insert into 用户表(PersonID,PersonName,GroupID) values ('019999','乙','01')"
                                              << "";
        QTest::newRow("employee ZC999") << "insert into 员工表(编号,姓名) values ('ZC999','乙')" << "";
        QTest::newRow("directory id 999 of the day") << "" << "20230105999";
    }
    void rangesUsedUp()
    {
        QFETCH(QString, business);
        QFETCH(QString, directory);
        if (!business.isEmpty())
            biz().exec(business);
        if (!directory.isEmpty())
            s->dir.db().exec("insert into qv_usertable(id, userid) values (?, 'x')", {directory});
        const QList<int> before = businessCounts();
        QCOMPARE(create(form()).outcome, SignUpOutcome::NumberingFailed);
        QCOMPARE(businessCounts(), before);
        QCOMPARE(count(s->dir.db(), "select count(*) from qv_usertable where userid = '张三'"), 0);
    }

    void checksBefore()
    {
        VerificationCode code;
        QCOMPARE(checkSignUp(code, &biz(), form()), QString("请先获取验证码！"));
        code.keep(4321, "13800000000");
        SignUpForm fm = form();
        fm.typedCode = "1234";
        QCOMPARE(checkSignUp(code, &biz(), fm), QString("验证码错误！"));
        const auto refusal = [&](const std::function<void(SignUpForm&)>& change) {
            SignUpForm x = form();
            change(x);
            return checkSignUp(code, &biz(), x);
        };
        QCOMPARE(refusal([](SignUpForm&) {}), QString());
        QCOMPARE(refusal([](SignUpForm& x) { x.userName.clear(); }), QString("用户名不能为空！"));
        QCOMPARE(refusal([](SignUpForm& x) { x.password = "  "; }), QString("密码不能为空！"));
        QCOMPARE(refusal([](SignUpForm& x) { x.userName = "kolva"; }), QString("此用户名已经存在请检查！"));
        QCOMPARE(refusal([](SignUpForm& x) { x.sites.clear(); }), QString("请选择管理的工地！"));
        QCOMPARE(refusal([](SignUpForm& x) { x.sites << "三号,"; }), QString("请选择管理的工地！"));
        QCOMPARE(refusal([](SignUpForm& x) { x.groupName = "无此组"; }), QString("请选择用户组！"));
    }

    void oneNameTwice()
    {
        // Two copies sign up one name at the same moment, each on connections of its own.
        QList<SignUpOutcome> outcomes;
        QMutex m;
        const auto signUp = [&] {
            auto business = s->centre.connect();
            MobileDirectory d(openDirectoryDb(s->app.ctx), OwnDatabase{});
            const SignUpOutcome o = createAccount(*business, d, s->centre.centre, form(), kToday).outcome;
            QMutexLocker lock(&m);
            outcomes << o;
        };
        std::unique_ptr<QThread> a(QThread::create(signUp));
        std::unique_ptr<QThread> b(QThread::create(signUp));
        a->start();
        b->start();
        QVERIFY(a->wait(60000) && b->wait(60000));
        std::sort(outcomes.begin(), outcomes.end());
        QCOMPARE(outcomes, (QList<SignUpOutcome>{SignUpOutcome::Created, SignUpOutcome::NameTaken}));
        QCOMPARE(count(biz(), "select count(*) from 用户表 where PersonName = '张三'"), 1);
        QCOMPARE(count(biz(), "select count(*) from 员工表 where 姓名 = '张三'"), 1);
        QCOMPARE(count(s->dir.db(), "select count(*) from qv_usertable where userid = '张三'"), 1);
    }

    void failingDirectoryKeepsNothing()
    {
        const QList<int> before = businessCounts();
        QVERIFY(s->dir.db().exec("alter table qv_usertable drop column phone") >= 0);
        QCOMPARE(create(form()).outcome, SignUpOutcome::SaveFailed);
        QCOMPARE(businessCounts(), before);
        QCOMPARE(count(s->dir.db(), "select count(*) from qv_usertable"), 0);

        // No directory at all: nothing is written either.
        MobileDirectory none(nullptr, OwnDatabase{});
        QCOMPARE(createAccount(biz(), none, s->centre.centre, form(), kToday).outcome, SignUpOutcome::SaveFailed);
        QCOMPARE(businessCounts(), before);
    }

    void settingsAndRestart()
    {
        QTemporaryDir home;
        RecordingShell shell;
        QStringList steps;
        const RestartEnv env{home.path(), 1, nullptr, &shell, "/opt/yq/yanqiao", [&] { steps << "end"; }};
        QFile::remove(home.filePath("DllorOcx/SV.txt"));
        QVERIFY(writeSettingsAndRestart(s->centre.centre, env, [&] {
            steps << "close";
            QVERIFY(shell.started.isEmpty());
        }));
        QCOMPARE(steps, (QStringList{"close", "end"}));
        QCOMPARE(shell.started, QStringList{"/opt/yq/yanqiao"});
        QVERIFY(QFile::exists(home.filePath("DllorOcx/SV.obj")));
        QVERIFY(!QFile::exists(home.filePath("DllorOcx/SV.txt")));
        QFile file(home.filePath("DllorOcx/SV.obj"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const SignUpCentre& c = s->centre.centre;
        QCOMPARE(QString::fromLatin1(file.readAll()).split("\r\n"),
                 (QStringList{c.catalog, c.login, c.password, c.server, ""}));
    }
};

QTEST_MAIN(TstSignUpAccount)
#include "tst_signup_account.moc"
