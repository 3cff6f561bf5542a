// The public-data FTP client: its parsing and naming rules, and the window
// against a loopback FTP server.
#include "office/ftp/ftp_transfer.h"
#include "office/ftp/public_ftp.h"
#include "office/ftp/public_ftp_window.h"
#include "office_fixture.h"
#include "seams/secret_box.h"
#include "support/ftp_server.h"

#include <QInputDialog>
#include <QListWidget>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

using namespace yq;
using namespace yq::office;
using namespace yq::test;

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList texts(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Answers the folder and save choosers with the next scripted path.
class FolderChooser : public ScriptedOpenChooser {
public:
    QString saveFile(QWidget*, const QString&, const QString&, const QString&) override { return next(); }
    QString folder(QWidget*, const QString&, const QString&) override { return next(); }
    QString next() { return paths.isEmpty() ? QString() : paths.takeFirst(); }
};

} // namespace

class TstPublicFtp : public QObject {
    Q_OBJECT

    test::FtpServer m_server;
    QTemporaryDir m_local;

    std::unique_ptr<QSettings> store()
    {
        auto s = std::make_unique<QSettings>(m_local.filePath("store.ini"), QSettings::IniFormat);
        s->beginGroup("FTPLIBRARY");
        s->setValue("ServerName", "127.0.0.1");
        s->setValue("Port", QString::number(m_server.port));
        s->setValue("Username", m_server.user);
        s->setValue("Password", m_server.password);
        s->endGroup();
        return s;
    }

    bool waitIdle(PublicFtpWindow& w)
    {
        return QTest::qWaitFor([&] { return !w.busy(); }, 30000);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QString error;
        if (!m_server.start(&error))
            QFAIL(qPrintable(error));
    }

    void listingsKeepKindAndRefuseHostileNames()
    {
        const QByteArray mlsd = "type=cdir;size=0; .\r\ntype=pdir; ..\r\ntype=dir;size=0; a<b\r\n"
                                "type=file;size=12; 报告.pdf\r\ntype=file;size=1; ../../etc\r\ntype=file;size=1; a\\b\r\n"
                                "type=OS.unix=symlink;size=1; link\r\ntype=file;size=3; bad\x01name\r\n";
        const QList<RemoteItem> m = parseMlsd(mlsd);
        QCOMPARE(m.size(), 2);
        QVERIFY(m[0].folder);
        QCOMPARE(m[0].name, QStringLiteral("a<b"));
        QCOMPARE(m[1].size, 12);
        const QByteArray list = "drwxr-xr-x   2 u g  4096 Jan  1 00:00 my folder\r\n"
                                "-rw-r--r--   1 u g    42 Jan  1 00:00 a  b.txt\r\n"
                                "lrwxrwxrwx   1 u g     4 Jan  1 00:00 x -> y\r\n"
                                "drwxr-xr-x   2 u g  4096 Jan  1 00:00 ..\r\n";
        const QList<RemoteItem> u = parseUnixList(list);
        QCOMPARE(u.size(), 2);
        QCOMPARE(u[0].name, QStringLiteral("my folder"));
        QCOMPARE(u[1].name, QStringLiteral("a  b.txt"));
        QCOMPARE(u[1].size, 42);
    }

    void pathsHostsAndStore()
    {
        QCOMPARE(normalisePath("\\a//b\\\\c/"), QStringLiteral("/a/b/c/"));
        QCOMPARE(parentFolder("/a/b/"), QStringLiteral("/a/"));
        QCOMPARE(parentFolder("/a/"), QStringLiteral("/"));
        QCOMPARE(parentFolder("/"), QStringLiteral("/"));
        for (const auto& [server, host] : {std::pair{"db.example,1433", "db.example"}, std::pair{"db.example,15432", "db.example"},
                                           std::pair{"db.example", "db.example"}, std::pair{"", ""}})
            QCOMPARE(directoryHost(QString::fromLatin1(server)), QString::fromLatin1(host));

        QSettings s(m_local.filePath("fresh.ini"), QSettings::IniFormat);
        SecretBox box(m_local.filePath("key"));
        PublicFtpStore read = PublicFtpStore::read(s, box);
        QCOMPARE(read.server, QStringLiteral("127.0.0.1"));
        QCOMPARE(read.port, QStringLiteral("21"));
        QVERIFY(read.passive);
        s.setValue("FTPLIBRARY/Port", "x21");
        QCOMPARE(PublicFtpStore::read(s, box).port, QStringLiteral("21"));
        read.password = "pw";
        read.write(s, box);
        QVERIFY(SecretBox::isSealed(s.value("FTPLIBRARY/Password").toString()));
        QCOMPARE(PublicFtpStore::read(s, box).password, QStringLiteral("pw"));
    }

    void browsesUploadsDownloadsAndRefuses()
    {
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        FolderChooser chooser;
        f.ctx.setFileChooser(&chooser);
        QVERIFY(writeFile(m_server.file("sub/inner.txt"), "inner"));
        QVERIFY(writeFile(m_server.file("B.txt"), "bee"));
        QVERIFY(writeFile(m_server.file("a.txt"), "a"));
        PublicFtpWindow w(f.ctx, {"public", "pw"}, store());
        QVERIFY2(w.connected(), qPrintable(f.prompt.texts().join('|')));
        QCOMPARE(texts(w.list()).first(), QStringLiteral("a.txt   <1 B>"));
        QCOMPARE(texts(w.list()).size(), 3);
        const int sub = texts(w.list()).indexOf("sub");
        QVERIFY(sub >= 0);
        w.activate(sub);
        QCOMPARE(w.currentDir(), QStringLiteral("/sub/"));
        QCOMPARE(texts(w.list()), (QStringList{"......", "inner.txt   <5 B>"}));

        // Up a file into /sub/, then a folder.
        const QString local = m_local.filePath("up.txt");
        QVERIFY(writeFile(local, "uploaded"));
        chooser.paths = {local};
        w.upload(false);
        QVERIFY(waitIdle(w));
        QCOMPARE(f.prompt.texts().last(), QStringLiteral("完成!"));
        QCOMPARE(readAll(m_server.file("sub/up.txt")), QByteArray("uploaded"));
        QVERIFY(writeFile(m_local.filePath("tree/deep/x.bin"), "x"));
        chooser.paths = {m_local.filePath("tree")};
        w.upload(true);
        QVERIFY(waitIdle(w));
        QCOMPARE(f.prompt.texts().last(), QStringLiteral("完成!"));
        QCOMPARE(readAll(m_server.file("sub/tree/deep/x.bin")), QByteArray("x"));
        QVERIFY(!QFile::exists(m_server.file("tree")));
        // Deleting in a folder deletes there, nowhere else.
        QVERIFY(writeFile(m_server.file("up.txt"), "root copy"));
        w.list()->setCurrentRow(texts(w.list()).indexOf(QRegularExpression("up\\.txt .*")));
        w.deleteFile();
        QVERIFY(!QFile::exists(m_server.file("sub/up.txt")));
        QVERIFY(QFile::exists(m_server.file("up.txt")));

        // Back up and down again.
        w.activate(0);
        QCOMPARE(w.currentDir(), QStringLiteral("/"));
        w.list()->setCurrentRow(texts(w.list()).indexOf("sub"));
        chooser.paths = {m_local.filePath("got")};
        QDir().mkpath(m_local.filePath("got"));
        w.download();
        QVERIFY(waitIdle(w));
        QCOMPARE(readAll(m_local.filePath("got/sub/tree/deep/x.bin")), QByteArray("x"));

        // Refusals and a rename to the same name.
        f.prompt.shown.clear();
        w.list()->setCurrentRow(texts(w.list()).indexOf("sub"));
        w.deleteFile();
        w.list()->setCurrentRow(0);
        w.removeFolder();
        QCOMPARE(f.prompt.texts(), (QStringList{"请点击[删除目录]按钮删除文件夹", "删除文件请点击'删除文件'按钮!"}));
        f.modal.steps = {[](QDialog& d) {
            static_cast<QInputDialog&>(d).setTextValue("a.txt");
            return int(QDialog::Accepted);
        }};
        w.renameEntry();
        QCOMPARE(f.prompt.texts().size(), 2);
        f.modal.steps = {[](QDialog& d) {
            static_cast<QInputDialog&>(d).setTextValue("../x");
            return int(QDialog::Accepted);
        }};
        w.renameEntry();
        QCOMPARE(f.prompt.texts().last(), QStringLiteral("名称无效：../x"));
        QVERIFY(QFile::exists(m_server.file("a.txt")));
    }

    void cancelledTransferWritesNothing()
    {
        FtpBrowser ftp({"127.0.0.1", m_server.port, m_server.user, m_server.password, true});
        TransferPlan plan;
        plan.upload = false;
        plan.remoteFolder = "/";
        plan.remoteName = "B.txt";
        plan.localPath = m_local.filePath("never.txt");
        TransferProgress progress;
        progress.cancelled = true;
        QVERIFY(writeFile(m_server.file("B.txt"), "bee"));
        const FtpReply r = runTransfer(ftp, plan, progress, {});
        QVERIFY(!r.ok);
        QVERIFY(!QFile::exists(plan.localPath));
        // "2:续传" continues a partial download.
        QVERIFY(writeFile(plan.localPath, "b"));
        TransferProgress resume;
        plan.mode = IfExists::Resume;
        QVERIFY(runTransfer(ftp, plan, resume, {}).ok);
        QCOMPARE(readAll(plan.localPath), QByteArray("bee"));
    }
};

QTEST_MAIN(TstPublicFtp)
#include "tst_public_ftp.moc"
