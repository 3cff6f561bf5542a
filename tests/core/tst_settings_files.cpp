// The connection settings files: the stored/working name rule, the four
// lines, the protected password line and the installation settings.
#include "seams/secret_box.h"
#include "settings/conn_settings.h"
#include "settings/install_settings.h"
#include "support/fakes.h"
#include "text/gbk.h"

#include <QtTest>

using namespace yq;

class TstSettingsFiles : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    std::unique_ptr<SecretBox> box;
    test::ScriptedPrompt prompt;
    int dialogs = 0;

    QString path(const QString& rel) const { return QDir(dir.path()).filePath(rel); }
    void writeRaw(const QString& rel, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path(rel)).absolutePath());
        QFile f(path(rel));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    SettingsEnv env(int cloudMode = 0)
    {
        SettingsEnv e;
        e.programDir = dir.path();
        e.cloudMode = cloudMode;
        e.box = box.get();
        e.prompt = &prompt;
        e.appTitle = "砚桥云";
        e.showModeDialog = [this](ConnConfig&) { ++dialogs; };
        return e;
    }

private slots:
    void init()
    {
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        box = std::make_unique<SecretBox>(path("keys/secret.key"));
        prompt.shown.clear();
        dialogs = 0;
    }

    void readsStoredFileAndStoresItAgain()
    {
        writeRaw("SQLServer.obj", toGbk("工地库") + "\r\nsa\r\npw\r\nhost,6543\r\nignored fifth\r\n");
        ConnConfig c;
        readDbConfig(env(), c);
        QCOMPARE(c.db.catalog, QString("工地库"));
        QCOMPARE(c.db.user, QString("sa"));
        QCOMPARE(c.db.password, QString("pw"));
        QCOMPARE(c.db.server, QString("host,6543"));
        QCOMPARE(c.db.host(), QString("host"));
        QCOMPARE(c.db.port(5432), 6543);
        QCOMPARE(c.dbServerHost, QString("host,6543"));
        QCOMPARE(dialogs, 0);
        QVERIFY(QFile::exists(path("SQLServer.obj")));
        QVERIFY(!QFile::exists(path("SQLServer.txt")));
    }

    void workingNameOnlyIsReadAndStored()
    {
        writeRaw("SQLServer.txt", "db\nu\n\nh\n"); // LF only, empty password
        ConnConfig c;
        readDbConfig(env(), c);
        QVERIFY(c.db.complete());
        QVERIFY(c.db.password.isEmpty());
        QVERIFY(QFile::exists(path("SQLServer.obj")));
        QCOMPARE(dialogs, 0);
    }

    void bothNamesPresentReadsNothing()
    {
        writeRaw("SQLServer.obj", "a\nb\nc\nd\n");
        writeRaw("SQLServer.txt", "a\nb\nc\nd\n");
        ConnConfig c;
        readDbConfig(env(), c);
        QVERIFY(c.db.catalog.isEmpty());
        QCOMPARE(dialogs, 0);
    }

    void incompleteOrMissingShowsDialog_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("present");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("three lines") << QByteArray("db\r\nu\r\npw\r\n") << true;
        QTest::newRow("empty user") << QByteArray("db\r\n\r\npw\r\nh\r\n") << true;
    }
    void incompleteOrMissingShowsDialog()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, present);
        if (present)
            writeRaw("SQLServer.obj", content);
        ConnConfig c;
        readDbConfig(env(), c);
        QCOMPARE(dialogs, 1);
        QVERIFY(!c.db.complete());
    }

    void handWrittenUtf8FileReads()
    {
        writeRaw("SQLServer.obj", QString("工地库\nsa\n\nh\n").toUtf8());
        ConnConfig c;
        readDbConfig(env(), c);
        QCOMPARE(c.db.catalog, QString("工地库"));
    }

    void otherModesFileIsStoredToo()
    {
        writeRaw("DllorOcx/SV.txt", "a\nb\nc\nd\n");
        writeRaw("SQLServer.obj", "a\nb\nc\nd\n");
        ConnConfig c;
        readDbConfig(env(0), c);
        QVERIFY(QFile::exists(path("DllorOcx/SV.obj")));
        QVERIFY(!QFile::exists(path("DllorOcx/SV.txt")));
    }

    void hostedModeReadsItsOwnFile()
    {
        writeRaw("DllorOcx/SV.obj", "cloud\nu\np\n10.0.0.1\n");
        ConnConfig c;
        readDbConfig(env(1), c);
        QCOMPARE(c.db.catalog, QString("cloud"));
    }

    void unreadableFileKeepsValues()
    {
        // A folder under the working name cannot be read as a file.
        QVERIFY(QDir().mkpath(path("SQLServer.txt")));
        ConnConfig c;
        c.db.catalog = "before";
        readDbConfig(env(), c);
        QCOMPARE(c.db.catalog, QString("before"));
        QCOMPARE(dialogs, 0);
    }

    void writtenPasswordIsProtectedAndPrivate()
    {
        const SettingsFile f(dbSettingsBase(dir.path(), 0), box.get());
        QVERIFY(f.write({"工地库", "sa", "机密pw", "host"}));
        QVERIFY(QFile::exists(f.storedPath()));
        QVERIFY(!QFile::exists(f.workingPath()));
        const auto perms = QFile::permissions(f.storedPath());
        QVERIFY(perms.testFlag(QFile::ReadOwner));
        QCOMPARE(int(perms & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)), 0);
        QFile raw(f.storedPath());
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray bytes = raw.readAll();
        QVERIFY(!bytes.contains(toGbk("机密pw")));
        QVERIFY(bytes.contains("enc1:"));
        QVERIFY(bytes.startsWith(toGbk("工地库") + "\r\n"));
        ConnConfig c;
        readDbConfig(env(), c);
        QCOMPARE(c.db.password, QString("机密pw"));
    }

    void malformedProtectedLineGivesNoPassword_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("not base64") << QByteArray("enc1:@@@");
        QTest::newRow("too short") << QByteArray("enc1:AAAA");
        QTest::newRow("tampered") << QByteArray("enc1:") + QByteArray(60, 'A');
    }
    void malformedProtectedLineGivesNoPassword()
    {
        QFETCH(QByteArray, line);
        QVERIFY(!box->seal("x").isEmpty()); // a key exists
        writeRaw("SQLServer.obj", "db\r\nu\r\n" + line + "\r\nh\r\n");
        ConnConfig c;
        readDbConfig(env(), c);
        QVERIFY(c.db.password.isEmpty());
        QCOMPARE(c.db.catalog, QString("db"));
    }

    // A password line from before protection still reads, and the start
    // that read it seals it: the file never keeps it in the clear.
    void plainPasswordLineStillReads()
    {
        writeRaw("SQLServer.obj", "db\r\nu\r\nplain-old\r\nh\r\n");
        writeRaw("DllorOcx/MS.obj", "main\r\nu\r\nplain-main\r\nmh\r\n");
        ConnConfig c;
        readMainServer(env(), c);
        readDbConfig(env(), c);
        QCOMPARE(c.db.password, QString("plain-old"));
        QCOMPARE(c.mainDb.password, QString("plain-main"));
        for (const QString& file : {QString("SQLServer.obj"), QString("DllorOcx/MS.obj")}) {
            QFile f(path(file));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            QVERIFY2(bytes.contains("enc1:") && !bytes.contains("plain-"), bytes.constData());
            QCOMPARE(f.permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
        }
        ConnConfig again;
        readMainServer(env(), again);
        readDbConfig(env(), again);
        QCOMPARE(again.db.password, QString("plain-old"));
        QCOMPARE(again.db.server, QString("h"));
        QCOMPARE(again.mainDb.password, QString("plain-main"));
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(dialogs, 0);
    }

    void directoryServerFile()
    {
        ConnConfig c;
        readMainServer(env(), c);
        QCOMPARE(prompt.texts(), QStringList{kMainServerMissing});
        QCOMPARE(prompt.shown[0].caption, QString("砚桥云"));

        prompt.shown.clear();
        writeRaw("DllorOcx/MS.obj", "dir\r\n\r\np\r\nh\r\n");
        readMainServer(env(), c);
        QCOMPARE(prompt.texts(), QStringList{kMainServerMissing});
        QVERIFY(QFile::exists(path("DllorOcx/MS.txt"))); // incomplete stays under its working name

        prompt.shown.clear();
        writeRaw("DllorOcx/MS.txt", "dir\r\nu\r\np\r\nh\r\n");
        readMainServer(env(), c);
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(c.mainDb.user, QString("u"));
        QVERIFY(QFile::exists(path("DllorOcx/MS.obj")));
    }

    void installationSettings()
    {
        InstallSettings s = InstallSettings::read(dir.path());
        QCOMPARE(s.editionMode, 2);
        QCOMPARE(s.cloudMode, 0);
        s.editionMode = 1;
        QVERIFY(s.write(dir.path()));
        QCOMPARE(InstallSettings::read(dir.path()).editionMode, 1);

        auto spec = connSpecFor({"工地库", "u", "p", "x"}, 1, dir.path());
        QVERIFY(spec && spec->backend == Backend::Sqlite);
        QCOMPARE(spec->path, path("工地库.db"));
        QVERIFY(!connSpecFor({"..", "u", "p", "x"}, 1, dir.path()));
        QCOMPARE(connSpecFor({"../../etc/x", "u", "p", "x"}, 1, dir.path())->path.count('/'),
                 path("a").count('/'));
        spec = connSpecFor({"cat", "u", "p", "srv,6000"}, 2, dir.path());
        QCOMPARE(spec->port, 6000);
        QCOMPARE(spec->database, QString("cat"));
    }
};

QTEST_GUILESS_MAIN(TstSettingsFiles)
#include "tst_settings_files.moc"
