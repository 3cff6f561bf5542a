// The per-user print work table.
#include "db/db.h"
#include "db/dialect.h"
#include "print/work_table.h"
#include "session/session.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;

class TstWorkTable : public QObject {
    Q_OBJECT

private:
    static Session user(const QString& id)
    {
        Session s;
        s.curUserId = id;
        return s;
    }
    static QStringList columns(Db& db, const QString& table)
    {
        QStringList out;
        const QSqlRecord r = db.connection().record(table);
        for (int i = 0; i < r.count(); ++i)
            out << r.fieldName(i);
        return out;
    }

private slots:
    void recreatedEmptyWithTheSourceColumns()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        const Session s = user("010002");
        QVERIFY(MakeTempTable(db, s, "借款表"));
        QVERIFY(dialect::tempTableExists(db, s.printTable()));
        QCOMPARE(db.exec("insert into find010002 (编号, 借款金额) values (?, ?)", {"JK230105001", 12.5}), 1);
        QCOMPARE(db.firstValue("select count(*) from find010002").toInt(), 1);

        // The second print starts empty, with the new source's columns.
        QVERIFY(MakeTempTable(db, s, "资金流水表"));
        QCOMPARE(db.firstValue("select count(*) from find010002").toInt(), 0);
        QVERIFY(db.sqlRuns("select 单据编号 from find010002"));
        QVERIFY(!db.sqlRuns("select 借款金额 from find010002"));
        // Nothing permanent was made.
        QVERIFY(!dialect::tableExists(db, "find010002"));

        // Columns beyond the source's come with the table, typed.
        QVERIFY(MakeTempTable(db, s, "借款表",
                              {{"打印说明", WorkColumn::Type::Text}, {"合计", WorkColumn::Type::Number}}));
        QCOMPARE(db.exec("insert into find010002 (编号, 打印说明, 合计) values (?, ?, ?)", {"JK1", "张三", 0.5}), 1);
        QCOMPARE(db.firstValue("select 合计 * 2 from find010002").toDouble(), 1.0);
        QCOMPARE(db.firstValue("select 打印说明 from find010002").toString(), QString("张三"));
        QVERIFY(!MakeTempTable(db, s, "借款表", {{"x; drop table 借款表", WorkColumn::Type::Text}}));
    }

    void eachConnectionHasItsOwn()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        auto other = t.connect();
        QVERIFY(other);
        const Session s = user("010002");
        QVERIFY(MakeTempTable(t.db(), s, "借款表"));
        QVERIFY(MakeTempTable(*other, s, "借款表"));
        QCOMPARE(t.db().exec("insert into find010002 (编号) values ('x')"), 1);
        QCOMPARE(other->firstValue("select count(*) from find010002").toInt(), 0);
    }

    void failuresLeaveNoTableAndNoError()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        const Session s = user("010002");
        DropTempTable(db, s); // none there: nothing happens
        QVERIFY(!MakeTempTable(db, s, "没有这个表"));
        QVERIFY(!dialect::tempTableExists(db, s.printTable()));
        QVERIFY(!MakeTempTable(db, s, "借款表 where 1=1; drop table 借款表"));
        QVERIFY(dialect::tableExists(db, "借款表"));
        // The work view goes with the table at the end of the run.
        QVERIFY(MakeTempTable(db, s, "借款表"));
        QVERIFY(db.execSql("create temp view find010002ST as select 编号 from find010002"));
        DropWorkObjects(db, s);
        QVERIFY(!dialect::tempTableExists(db, s.printTable()));
        QVERIFY(!dialect::tempTableExists(db, s.printView()));
    }
};

QTEST_GUILESS_MAIN(TstWorkTable)
#include "tst_work_table.moc"
