// The sign-in context: values from the user's row and the site and
// warehouse scopes as bound clauses.
#include "db/db.h"
#include "session/app_context.h"
#include "session/session.h"
#include "support/fakes.h"
#include "support/app_fixture.h"
#include "support/test_db.h"

#include <QSqlField>
#include <QtTest>

using namespace yq;

namespace {

QSqlRecord userRow(const QVariantMap& values)
{
    QSqlRecord r;
    for (const char* name : {"PersonID", "PersonName", "GroupID", "Functionlist", "KfList", "DjFindbz", "DisplayTk",
                             "DisplayDp"}) {
        QSqlField f(QString::fromLatin1(name));
        f.setValue(values.value(QString::fromLatin1(name)));
        r.append(f);
    }
    return r;
}

} // namespace

class TstSession : public QObject {
    Q_OBJECT

private slots:
    void valuesFromUserRow()
    {
        const Session s = Session::fromUserRow(userRow({{"PersonID", "010002"},
                                                        {"PersonName", "张三"},
                                                        {"GroupID", "01"},
                                                        {"DjFindbz", 1},
                                                        {"DisplayTk", QVariant()},
                                                        {"KfList", "3,5,"}}),
                                               {"一号工地"});
        QCOMPARE(s.curUserId, QString("010002"));
        QCOMPARE(s.curUserName, QString("张三"));
        QCOMPARE(s.djFindbz, 1);
        QCOMPARE(s.displayTk, 0);
        QCOMPARE(s.functionList, QString("No"));
        QCOMPARE(s.printTable(), QString("find010002"));
        QCOMPARE(s.printView(), QString("find010002ST"));
        QCOMPARE(s.warehouses.numbers(), (QList<int>{3, 5}));
        QVERIFY(!s.isSuperUser());
    }

    void flagsThatHoldNoNumber()
    {
        const Session s = Session::fromUserRow(userRow({{"DjFindbz", "abc"}, {"Functionlist", "1010"}}), {});
        QCOMPARE(s.djFindbz, 0);
        QCOMPARE(s.functionList, QString("1010"));
    }

    void siteClauses_data()
    {
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("bound");
        QTest::newRow("none: the test site") << QStringList{} << " 工地名称 in (?)" << QStringList{"测试工地"};
        QTest::newRow("one") << QStringList{"A"} << " 工地名称 in (?)" << QStringList{"A"};
        QTest::newRow("two, one with a comma") << QStringList{"A,B", "C"} << " 工地名称 in (?,?)"
                                               << QStringList{"A,B", "C"};
    }
    void siteClauses()
    {
        QFETCH(QStringList, ticked);
        QFETCH(QString, sql);
        QFETCH(QStringList, bound);
        const SqlClause c = SiteScope(ticked).in("工地名称");
        QCOMPARE(c.sql, sql);
        QStringList got;
        for (const QVariant& v : c.args)
            got << v.toString();
        QCOMPARE(got, bound);
    }

    void warehouseClauses_data()
    {
        QTest::addColumn<QString>("kfList");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("count");
        QTest::newRow("null") << QString() << " 1=0" << 0;
        QTest::newRow("trailing comma") << "1,2," << " 库房编号 in (?,?)" << 2;
        QTest::newRow("no trailing comma") << "1,2" << " 库房编号 in (?,?)" << 2;
        QTest::newRow("junk is left out") << "1,x;drop,3" << " 库房编号 in (?,?)" << 2;
    }
    void warehouseClauses()
    {
        QFETCH(QString, kfList);
        QFETCH(QString, sql);
        QFETCH(int, count);
        const SqlClause c = WarehouseScope::fromKfList(kfList).in("库房编号");
        QCOMPARE(c.sql, sql);
        QCOMPARE(c.args.size(), count);
    }

    // A site name with an apostrophe reaches the database as a value and matches.
    void clausesRunOnTheDatabase()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        int no = 0;
        for (const char* site : {"O'Brien工地", "二号工地", "三号工地"})
            QCOMPARE(db.exec("insert into 工地名称 (工地编号, 工地名称, 完结标志) values (?, ?, 1)",
                             {++no, QString::fromUtf8(site)}),
                     1);
        const SqlClause c = SiteScope({"O'Brien工地", "三号工地"}).in("工地名称");
        QCOMPARE(db.firstValue("select count(*) from 工地名称 where" + c.sql, c.args).toInt(), 2);
        const SqlClause none = WarehouseScope().in("编号");
        QCOMPARE(db.exec("insert into 库房信息表 (编号, 名称) values (1, '总库')"), 1);
        QCOMPARE(db.firstValue("select count(*) from 库房信息表 where" + none.sql, none.args).toInt(), 0);
    }

    void extendingDuringTheRun()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        AppContext& ctx = f.ctx;
        ctx.setSession(Session::fromUserRow(userRow({{"PersonID", "010002"}}), {"A"}));
        ctx.addManagedSite("新工地");
        ctx.addManagedSite("新工地");
        QCOMPARE(ctx.session().sites.sites(), (QStringList{"A", "新工地"}));
        ctx.addManagedWarehouse(7);
        QCOMPARE(ctx.session().warehouses.in("编号").sql, QString(" 编号 in (?)"));
        // A re-login replaces everything.
        ctx.setSession(Session::fromUserRow(userRow({{"PersonID", "020001"}}), {}));
        QCOMPARE(ctx.session().sites.sites(), QStringList{"测试工地"});
        QVERIFY(ctx.session().warehouses.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstSession)
#include "tst_session.moc"
