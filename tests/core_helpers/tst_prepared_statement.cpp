// A statement prepared once and run for many lines, and what its failure
// does to the transaction around it.
#include "db/db.h"
#include "db/statement.h"
#include "db/transaction.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;

class TstPreparedStatement : public QObject {
    Q_OBJECT

private slots:
    void runsManyTimes()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        Statement insert(db, "insert into 库房信息表 (编号, 名称) values (?, ?)");
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(insert.exec({i, QString("库%1").arg(i)}), 1);
        Statement find(db, "select 名称 from 库房信息表 where 编号 >= ? order by 编号");
        QStringList names;
        QVERIFY(find.readUntil({2}, [&](const QSqlQuery& q) {
            names << q.value(0).toString();
            return true;
        }));
        QCOMPARE(names, (QStringList{"库2", "库3"}));
        names.clear();
        QVERIFY(find.readUntil({1}, [&](const QSqlQuery& q) {
            names << q.value(0).toString();
            return false; // the first row is enough
        }));
        QCOMPARE(names, QStringList{"库1"});
    }

    void failureSpoilsTheTransaction()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        Statement insert(db, "insert into 库房信息表 (编号, 名称) values (?, ?)");
        {
            Transaction tx(db);
            QCOMPARE(insert.exec({1, "库1"}), 1);
            QCOMPARE(insert.exec({1, "库1"}), -1); // both columns are unique
            QVERIFY(!db.lastError().isEmpty());
            // On the server the transaction is lost; either way it must not report success
            // with half of the work.
            if (db.isPostgres())
                QVERIFY(!tx.commit());
        }
        Statement broken(db, "select nothing from 没有这个表");
        QVERIFY(!broken.readUntil({}, [](const QSqlQuery&) { return true; }));
        QCOMPARE(broken.exec({}), -1);
    }
};

QTEST_GUILESS_MAIN(TstPreparedStatement)
#include "tst_prepared_statement.moc"
