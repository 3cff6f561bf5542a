// Mobile accounts in the hosted directory, reached through the directory
// connection of the directory-server settings.
#include "admin/directory/directory_connection.h"
#include "admin/directory/mobile_accounts.h"
#include "directory_fixture.h"
#include "support/app_fixture.h"

#include <QtTest>

using namespace yq;
using namespace yq::test;

namespace {

const QDate kToday(2023, 1, 5);

OwnDatabase ownDb()
{
    return {"10.0.0.8", "5432", "工程库", "sa", "dbsecret"};
}

} // namespace

class TstMobileAccounts : public QObject {
    Q_OBJECT

private slots:
    void serverSplit_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::newRow("host and port") << "db.example,1500" << "db.example" << "1500";
        QTest::newRow("host alone") << "db.example" << "db.example" << "5432";
        QTest::newRow("empty port") << "db.example," << "db.example" << "5432";
    }
    void serverSplit()
    {
        QFETCH(QString, server);
        QFETCH(QString, host);
        QFETCH(QString, port);
        const OwnDatabase own = ownDatabaseFor({"工程库", "sa", "pw", server});
        QCOMPARE(own.serverHost, host);
        QCOMPARE(own.port, port);
        QCOMPARE(own.catalog, QString("工程库"));
    }

    void noSettingsNoDirectory()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        QVERIFY(!openDirectoryDb(f.ctx));
        f.ctx.install.editionMode = 1;
        f.ctx.connConfig.mainDb = {"no_such_directory", "u", "p", "localhost"};
        QVERIFY(!openDirectoryDb(f.ctx)); // no empty file is made up either
        QVERIFY(!QFile::exists(QDir(f.ctx.paths().programDir()).filePath("no_such_directory.db")));
    }

    void accountsOfThisDatabase()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        DirectoryFixture dir(f.ctx);
        QVERIFY(dir.ok());
        dir.registerCompany("甲公司", "10.0.0.8", "工程库");
        dir.db().exec("insert into qv_key(company,fwqdz,fwqname) values ('无客户公司','10.0.0.8','工程库')");
        MobileDirectory mobile(openDirectoryDb(f.ctx), ownDb());
        QVERIFY(mobile.connected());
        mobile.readCompany();
        QCOMPARE(mobile.company(), QString("甲公司"));

        QCOMPARE(mobile.newId(kToday), QString("20230105001"));
        QVERIFY(mobile.insertAccount("20230105001", " 张三 ", "手机密码", 1, "kolva", kToday));
        // The same name in another customer's database is another account.
        dir.db().exec("insert into qv_usertable(id,company,userid,db_ip,db_name,qxbz) "
                      "values ('20230105002','乙公司','张三','10.0.0.9','别的库',0)");
        const Rows r = dir.db().rows("select * from qv_usertable where id = '20230105001'");
        QCOMPARE(r.size(), 1);
        const QSqlRecord& row = r[0];
        const QStringList expected = {"甲公司", "张三", "手机密码", "10.0.0.8", "工程库", "sa", "dbsecret", "5432",
                                      "kolva", "--", "2023-01-05", "--"};
        QStringList got;
        for (const char* c : {"company", "userid", "pssword", "db_ip", "db_name", "db_user", "db_password", "db_port",
                              "jbr", "bz", "zcrq", "phone"})
            got << row.value(QString::fromLatin1(c)).toString();
        QCOMPARE(got, expected);
        QCOMPARE(row.value("qxbz").toInt(), 1);

        auto found = mobile.find("张三");
        QVERIFY(found);
        QCOMPARE(found->id, QString("20230105001"));
        QCOMPARE(found->qxbz, 1);
        QVERIFY(!mobile.find("李四"));

        QVERIFY(mobile.updateAccount("20230105001", "张三丰", 0, std::nullopt));
        QCOMPARE(dir.db().firstValue("select pssword from qv_usertable where id = '20230105001'").toString(),
                 QString("手机密码"));
        QVERIFY(mobile.updateAccount("20230105001", "张三丰", 0, QString("新密码")));
        QCOMPARE(dir.db().firstValue("select pssword from qv_usertable where id = '20230105001'").toString(),
                 QString("新密码"));
        QCOMPARE(mobile.find("张三丰")->qxbz, 0);
        QCOMPARE(mobile.newId(kToday), QString("20230105003"));
        QVERIFY(mobile.deleteAccount("20230105001"));
        QVERIFY(!mobile.find("张三丰"));
        QCOMPARE(count(dir.db()), 1);
    }

    void accountIds_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("next");
        QTest::newRow("first of the day") << QStringList{} << "20230105001";
        QTest::newRow("after 007") << QStringList{"20230105007", "20230105003"} << "20230105008";
        QTest::newRow("earlier day") << QStringList{"20230104009"} << "20230105001";
        QTest::newRow("date elsewhere in the id") << QStringList{"X20230105009"} << "20230105001";
        QTest::newRow("after 999") << QStringList{"20230105999"} << "";
    }
    void accountIds()
    {
        QFETCH(QStringList, ids);
        QFETCH(QString, next);
        AppFixture f;
        YQ_REQUIRE_DB(f);
        DirectoryFixture dir(f.ctx);
        QVERIFY(dir.ok());
        for (const QString& id : ids)
            dir.db().exec("insert into qv_usertable(id) values (?)", {id});
        MobileDirectory mobile(openDirectoryDb(f.ctx), ownDb());
        QCOMPARE(mobile.newId(kToday), next);
    }

private:
    static int count(Db& db) { return db.firstValue("select count(*) from qv_usertable").toInt(); }
};

QTEST_GUILESS_MAIN(TstMobileAccounts)
#include "tst_mobile_accounts.moc"
