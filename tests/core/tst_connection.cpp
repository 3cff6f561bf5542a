// Opening the shared connection: three attempts with the settings dialog
// after each failure, and the keep-alive that reopens a dropped connection.
#include "db/connection.h"
#include "db/db.h"
#include "db/transaction.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;

namespace {

// A connector that fails a scripted number of times, then connects to the test database.
struct FakeServer {
    const test::TestDb* target = nullptr;
    int failuresLeft = 0;
    int attempts = 0;
    int dialogs = 0;
    QStringList endMessages;

    ConnectionOpener::Hooks hooks()
    {
        return {[this](QString* error) {
                    ++attempts;
                    if (failuresLeft > 0) {
                        --failuresLeft;
                        *error = "refused";
                        return QSqlDatabase();
                    }
                    return openConnection(target->spec(), error);
                },
                [this] { ++dialogs; }, [this](const QString& m) { endMessages << m; }};
    }
};

} // namespace

class TstConnection : public QObject {
    Q_OBJECT

private slots:
    void threeAttemptRule_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<bool>("ends");
        QTest::newRow("first try") << 0 << 1 << 0 << false;
        QTest::newRow("two failures") << 2 << 3 << 2 << false;
        QTest::newRow("three failures end the run") << 3 << 3 << 3 << true;
    }
    void threeAttemptRule()
    {
        QFETCH(int, failures);
        QFETCH(int, attempts);
        QFETCH(int, dialogs);
        QFETCH(bool, ends);
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        FakeServer server{&t, failures};
        ConnectionOpener opener(server.hooks());
        QSqlDatabase c = opener.open();
        QCOMPARE(server.attempts, attempts);
        QCOMPARE(server.dialogs, dialogs);
        QCOMPARE(c.isValid(), !ends);
        QCOMPARE(server.endMessages,
                 ends ? QStringList{"请检查IP地址或域名输入是否准确;服务器是否开启！"} : QStringList{});
        if (c.isValid()) {
            QCOMPARE(opener.tries(), 0);
            Db db(std::exchange(c, QSqlDatabase()));
        }
    }

    void successResetsTheCount()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        FakeServer server{&t, 2};
        ConnectionOpener opener(server.hooks());
        { Db a(opener.open()); }
        // A later outage gets three attempts again.
        server.failuresLeft = 2;
        server.attempts = 0;
        { Db b(opener.open()); }
        QCOMPARE(server.attempts, 3);
        QVERIFY(server.endMessages.isEmpty());
    }

    void keepAliveReopensDroppedConnection()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        FakeServer server{&t};
        ConnectionOpener opener(server.hooks());
        Db db(opener.open());
        db.setOpener(&opener);
        QVERIFY(db.keepAlive());
        db.connection().close(); // the server dropped us
        QVERIFY(!db.keepAlive());
        QVERIFY(db.keepAlive());
        QCOMPARE(db.firstValue("select version from MyVersion").toInt(), 20230101);
    }

    void keepAliveNeverReconnectsInsideTransaction()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        FakeServer server{&t};
        ConnectionOpener opener(server.hooks());
        Db db(opener.open());
        db.setOpener(&opener);
        const int before = server.attempts;
        Transaction tx(db);
        QVERIFY(tx.ok());
        db.connection().close();
        QVERIFY(!db.keepAlive());
        QCOMPARE(server.attempts, before);
    }

    // Every server connection gives up waiting for another copy's locks and
    // lets the server end a transaction a stalled copy left open.
    void serverWaitsAreBounded()
    {
        if (!test::TestDb::onPostgres())
            QSKIP("server settings");
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QCOMPARE(t.db().firstValue("show lock_timeout").toString(), QString("15s"));
        QCOMPARE(t.db().firstValue("show idle_in_transaction_session_timeout").toString(), QString("1min"));
    }

    void parseDatabaseAddresses()
    {
        auto s = ConnSpec::parse("sqlite:/tmp/a.db");
        QVERIFY(s && s->backend == Backend::Sqlite && s->path == "/tmp/a.db");
        s = ConnSpec::parse("postgresql://yq:secret@db.example:6543/工地库");
        QVERIFY(s && s->backend == Backend::Postgres);
        QCOMPARE(s->host, QString("db.example"));
        QCOMPARE(s->port, 6543);
        QCOMPARE(s->user, QString("yq"));
        QCOMPARE(s->password, QString("secret"));
        QVERIFY(!s->display().contains("secret"));
        QVERIFY(!ConnSpec::parse("mysql://x/y"));
        QVERIFY(!ConnSpec::parse("postgresql://host-only"));
    }
};

QTEST_GUILESS_MAIN(TstConnection)
#include "tst_connection.moc"
