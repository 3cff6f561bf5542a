// The start-up up to the open connection: folders, settings, the three
// attempts and what happens with bad settings.
#include "app/startup.h"
#include "db/connection.h"
#include "db/database_setup.h"
#include "db/db.h"
#include "seams/app_paths.h"
#include "seams/secret_box.h"
#include "settings/conn_settings.h"
#include "support/fakes.h"

#include <QTcpServer>
#include <QtTest>

using namespace yq;

class TstStartup : public QObject {
    Q_OBJECT

private:
    QTemporaryDir root;
    QString home;
    std::unique_ptr<AppPaths> paths;
    std::unique_ptr<SecretBox> box;
    test::ScriptedPrompt prompt;
    QStringList dialogs;
    int ends = 0;
    // What the fake own-server dialog saves, if anything.
    std::optional<ConnSettings> dialogSaves;
    bool modeDialogSaves = true;

    void writeSettings(const ConnSettings& s)
    {
        QVERIFY(SettingsFile(dbSettingsBase(home, 0), box.get()).write(s));
    }
    void makeDatabase(const QString& catalog)
    {
        auto db = openDb({Backend::Sqlite, home + "/" + catalog + ".db"});
        QString error;
        QVERIFY2(createDatabase(*db, "x", &error), qPrintable(error));
    }
    Startup::Env env(std::function<QSqlDatabase(const ConnConfig&, const InstallSettings&, QString*)> connect = {})
    {
        Startup::Env e;
        e.paths = paths.get();
        e.prompt = &prompt;
        e.box = box.get();
        e.appTitle = "砚桥云";
        auto dialog = [this](const QString& name) {
            return [this, name](ConnConfig& c, InstallSettings&) {
                dialogs << name;
                if (dialogSaves && (name == "own" || modeDialogSaves)) {
                    writeSettings(*dialogSaves);
                    c.db = *dialogSaves;
                }
            };
        };
        e.showModeDialog = dialog("mode");
        e.showOwnServerDialog = dialog("own");
        e.connect = connect ? connect : [this](const ConnConfig& c, const InstallSettings& i, QString* error) {
            return Startup::connectFromSettings(c, i, home, error);
        };
        e.endProgram = [this] { ++ends; };
        return e;
    }

private slots:
    void init()
    {
        QDir(root.path()).removeRecursively();
        home = root.path() + "/prog";
        QDir().mkpath(home);
        paths = std::make_unique<AppPaths>(home, home + "/resources", root.path() + "/private-tmp");
        box = std::make_unique<SecretBox>(root.path() + "/key");
        prompt.shown.clear();
        dialogs.clear();
        ends = 0;
        dialogSaves.reset();
        modeDialogSaves = true;
        InstallSettings single;
        single.editionMode = 1;
        QVERIFY(single.write(home));
    }

    void opensTheSingleUserDatabaseInOrder()
    {
        makeDatabase("vevivuru");
        writeSettings({"vevivuru", "sa", "", "pc1"});
        QFile(home + "/SmPic").open(QIODevice::WriteOnly); // a file in a folder's place is left alone
        Startup s(env());
        auto db = s.run();
        QVERIFY(db);
        QCOMPARE(db->firstValue("select version from MyVersion").toInt(), 20230101);
        QCOMPARE(s.trace(), (QStringList{"folders", "directory settings", "connection settings", "connect"}));
        for (const char* f : {"BackUpDb", "Contract", "CGContract"})
            QVERIFY(QFileInfo(home + "/" + f).isDir());
        QVERIFY(QFileInfo(home + "/SmPic").isFile());
        QCOMPARE(QFile::permissions(root.path() + "/private-tmp") & (QFile::ReadOther | QFile::ReadGroup),
                 QFile::Permissions());
        // No directory server configured: only its message.
        QCOMPARE(prompt.texts(), QStringList{kMainServerMissing});
        QVERIFY(dialogs.isEmpty());
    }

    void emptySettingsAskOnceMore()
    {
        makeDatabase("vevivuru");
        dialogSaves = ConnSettings{"vevivuru", "sa", "", "pc1"};
        Startup s(env());
        // The file is missing: the mode's dialog, then (values still empty in
        // this run's first read) the message and the own-server dialog.
        QVERIFY(s.run());
        QCOMPARE(dialogs.first(), QString("mode"));
        QVERIFY(QFile::exists(home + "/SQLServer.obj"));
        QCOMPARE(ends, 0);
    }

    void incompleteFileGivesTheMessage()
    {
        makeDatabase("vevivuru");
        writeSettings({"vevivuru", "", "", "pc1"});
        dialogSaves = ConnSettings{"vevivuru", "sa", "", "pc1"};
        modeDialogSaves = false; // closed without saving
        Startup s(env());
        QVERIFY(s.run());
        QVERIFY(prompt.texts().contains("服务器地址不能为空！请检查！！"));
        const auto it = std::find_if(prompt.shown.begin(), prompt.shown.end(),
                                     [](const auto& m) { return m.text == "服务器地址不能为空！请检查！！"; });
        QCOMPARE(it->caption, QString("提示"));
        QVERIFY(dialogs.contains("own"));
        QVERIFY(s.trace().contains("empty settings"));
    }

    void threeRefusedConnectionsEndTheRun()
    {
        writeSettings({"nothere", "sa", "", "pc1"}); // no such database file
        Startup s(env());
        QVERIFY(!s.run());
        QCOMPARE(dialogs, (QStringList{"mode", "mode", "mode"}));
        QCOMPARE(ends, 1);
        QVERIFY(prompt.texts().contains("请检查IP地址或域名输入是否准确;服务器是否开启！"));
        QVERIFY(!QFile::exists(home + "/nothere.db")); // nothing made by mistake
    }

    void successInBetweenResetsTheCount()
    {
        makeDatabase("vevivuru");
        writeSettings({"vevivuru", "sa", "", "pc1"});
        int refusals = 2;
        Startup s(env([&](const ConnConfig& c, const InstallSettings& i, QString* error) {
            if (refusals-- > 0)
                return QSqlDatabase();
            return Startup::connectFromSettings(c, i, home, error);
        }));
        QVERIFY(s.run());
        QCOMPARE(dialogs.size(), 2);
        QCOMPARE(s.opener()->tries(), 0);
    }

    void badCatalogsStayInTheProgramFolder_data()
    {
        QTest::addColumn<QString>("catalog");
        QTest::newRow("parent") << "..";
        QTest::newRow("path") << "../../escape";
        QTest::newRow("binary") << QString::fromLatin1("\x01\x02\xff/\\");
    }
    void badCatalogsStayInTheProgramFolder()
    {
        QFETCH(QString, catalog);
        writeSettings({catalog, "sa", "", "pc1"});
        Startup s(env());
        QVERIFY(!s.run());
        QCOMPARE(ends, 1);
        QVERIFY(QDir(root.path()).entryList({"*.db"}, QDir::Files).isEmpty());
        QVERIFY(QDir(home).entryList({"*.db"}, QDir::Files).isEmpty());
    }

    void garbageSettingsFileDoesNotCrash()
    {
        QByteArray junk;
        for (int i = 0; i < 300; ++i)
            junk.append(char((i * 37) % 256));
        QFile f(home + "/SQLServer.obj");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(junk);
        f.close();
        Startup s(env());
        QVERIFY(!s.run());
        QCOMPARE(ends, 1);
    }

    void silentServerIsGivenUp()
    {
        // A server that accepts and never answers: each attempt ends by its time limit.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        ConnSpec spec;
        spec.backend = Backend::Postgres;
        spec.host = "127.0.0.1";
        spec.port = silent.serverPort();
        spec.user = "u";
        spec.database = "d";
        spec.connectTimeoutSec = 1;
        QString error;
        QElapsedTimer t;
        t.start();
        QVERIFY(!openConnection(spec, &error).isValid());
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
