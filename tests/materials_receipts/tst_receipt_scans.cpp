// The scanned paper of a receipt note against a loopback FTP server: kept
// here under the note's number whatever the picture's type, sent to the
// server only for the note's maker or the super-user, refused for a note not
// yet saved, never half-written over an older scan, and fetched from the
// server only when this computer has no copy.
#include "materials/receipts/receipt_scans.h"
#include "seams/app_paths.h"
#include "support/app_fixture.h"
#include "support/ftp_server.h"
#include "support/test_files.h"
#include "transfer/curl_file_transfer.h"
#include "transfer/file_transfer.h"
#include "transfer/ftp_transfers.h"

#include <QSignalSpy>
#include <QtTest>

using namespace yq;
using namespace yq::receipts;
using yq::test::readAll;
using yq::test::writeFile;

namespace {

constexpr int kWaitMs = 30000;
const QString kSite = QStringLiteral("一号工地");
const QString kNumber = QStringLiteral("RK230105001");
const QByteArray kPng = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") + QByteArray(5000, 'p');

bool finishedOk(FileTransferJob* job)
{
    if (!job)
        return false;
    QSignalSpy finished(job, &FileTransferJob::finished);
    return finished.wait(kWaitMs) && finished.at(0).at(0).toBool();
}

ScanNote savedNote(const QString& maker = QStringLiteral("张三"))
{
    return {kNumber, kSite, maker, true};
}

} // namespace

class TstReceiptScans : public QObject {
    Q_OBJECT

    test::FtpServer m_server;
    QTemporaryDir m_pictures;

    // A fixture whose scans start from nothing, here and on the server.
    struct World : test::AppFixture {
        test::ScriptedOpenChooser chooser;
        CurlFileTransfer transfer;
        World(const FtpSettings& server, const QString& user)
        {
            ctx.setFileChooser(&chooser);
            ctx.setFileTransfer(&transfer);
            ctx.ftp = server;
            Session s = ctx.session();
            s.curUserName = user;
            ctx.setSession(s);
            QDir(ctx.paths().programFile("SmPic")).removeRecursively();
        }
        QString local() const { return receiptScanPlace(ctx.paths(), kSite, kNumber).localFile; }
    };

    QString picture(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_pictures.filePath(name);
        writeFile(path, bytes);
        return path;
    }

private slots:
    void initTestCase()
    {
        QString error;
        if (!m_server.start(&error))
            QFAIL(qPrintable(error));
    }
    void cleanupTestCase() { m_server.stop(); }
    void init() { QDir(m_server.file(kSite)).removeRecursively(); }

    void placeCleansItsParts()
    {
        const AppPaths paths("/prog", "/prog/res", "/prog/tmp");
        const ScanPlace p = receiptScanPlace(paths, " 一号工地 ", " RK230105001 ");
        QCOMPARE(p.localFile, QString("/prog/SmPic/一号工地/Rk/RK230105001.jpg"));
        QCOMPARE(p.remoteFile, QString("一号工地/Rk/RK230105001.jpg"));
        // A site or number that would leave the folder never becomes a path.
        QVERIFY(receiptScanPlace(paths, "..", "RK1").localFile.isEmpty());
        const QString folded = receiptScanPlace(paths, "a/../..", "RK1").localFile;
        QCOMPARE(QDir::cleanPath(folded), folded);
        QVERIFY(folded.startsWith("/prog/SmPic/"));
        QCOMPARE(folded.count('/'), 5); // one folder for the site, whatever it holds
        QCOMPARE(receiptScanPlace(paths, "", "").localFolder, QString("/prog/SmPic/Rk"));
    }

    void storedAndSentByWho_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("sent");
        QTest::newRow("the note's maker") << "张三" << true;
        QTest::newRow("the super-user") << "kolva" << true;
        QTest::newRow("another user: kept here only, silently") << "李四" << false;
    }
    void storedAndSentByWho()
    {
        QFETCH(QString, user);
        QFETCH(bool, sent);
        World w(m_server.settings(), user);
        YQ_REQUIRE_DB(w);
        w.chooser.paths = {picture("scan.png", kPng)};
        FileTransferJob* job = storeReceiptScan(w.ctx, savedNote());
        // PNG bytes under the ".jpg" name.
        QCOMPARE(readAll(w.local()), kPng);
        QCOMPARE(job != nullptr, sent);
        if (sent) {
            QVERIFY(finishedOk(job));
            QCOMPARE(readAll(m_server.file(kSite + "/Rk/RK230105001.jpg")), kPng);
            QCOMPARE(w.prompt.texts(), QStringList{kUploadDone});
        } else {
            QVERIFY(!QFile::exists(m_server.file(kSite + "/Rk/RK230105001.jpg")));
            QVERIFY(w.prompt.shown.isEmpty());
        }
    }

    void withoutServerKeptHereSilently()
    {
        World w(FtpSettings{}, "kolva");
        YQ_REQUIRE_DB(w);
        w.chooser.paths = {picture("scan.png", kPng)};
        QVERIFY(!storeReceiptScan(w.ctx, savedNote()));
        QCOMPARE(readAll(w.local()), kPng);
        QVERIFY(w.prompt.shown.isEmpty());
    }

    void refusedWithoutSavedNote_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("message");
        QTest::newRow("no note shown") << "" << false << kNoNoteForScan;
        QTest::newRow("a new note's number, not yet saved") << kNumber << false << kUnsavedScan;
    }
    void refusedWithoutSavedNote()
    {
        QFETCH(QString, number);
        QFETCH(bool, stored);
        QFETCH(QString, message);
        World w(m_server.settings(), "kolva");
        YQ_REQUIRE_DB(w);
        w.chooser.paths = {picture("scan.png", kPng)};
        QVERIFY(!storeReceiptScan(w.ctx, {number, kSite, "kolva", stored}));
        QCOMPARE(w.prompt.texts(), QStringList{message});
        QCOMPARE(w.chooser.paths.size(), 1); // no file was asked for
        // The site's folders are made all the same; nothing is in them.
        const QString folder = receiptScanPlace(w.ctx.paths(), kSite, kNumber).localFolder;
        QVERIFY(QDir(folder).exists());
        QVERIFY(QDir(folder).isEmpty());
    }

    void replacingKeepsTheOldScanUnlessItWorked()
    {
        World w(FtpSettings{}, "张三");
        YQ_REQUIRE_DB(w);
        QVERIFY(writeFile(w.local(), "old scan"));
        // No: nothing changes.
        w.chooser.paths = {picture("new.png", kPng)};
        w.prompt.answers = {false};
        storeReceiptScan(w.ctx, savedNote());
        QCOMPARE(readAll(w.local()), QByteArray("old scan"));
        QCOMPARE(w.prompt.texts(), QStringList{kReplaceScan});
        // Yes, but the picture cannot be read: the old scan stays, and the user is told.
        w.chooser.paths = {m_pictures.filePath("gone.png")};
        w.prompt.answers = {true};
        storeReceiptScan(w.ctx, savedNote());
        QCOMPARE(readAll(w.local()), QByteArray("old scan"));
        QCOMPARE(w.prompt.shown.size(), 3);
        QVERIFY(!w.prompt.shown[2].question);
        QCOMPARE(QDir(QFileInfo(w.local()).absolutePath()).entryList(QDir::Files), QStringList{"RK230105001.jpg"});
        // Yes with a readable picture: replaced.
        w.chooser.paths = {picture("new.png", kPng)};
        w.prompt.answers = {true};
        storeReceiptScan(w.ctx, savedNote());
        QCOMPARE(readAll(w.local()), kPng);
    }

    void viewingAsksTheServerOnlyWithoutCopy()
    {
        World w(m_server.settings(), "李四");
        YQ_REQUIRE_DB(w);
        QVERIFY(writeFile(m_server.file(kSite + "/Rk/RK230105001.jpg"), "server copy"));
        // No copy here: fetched, then opened.
        QVERIFY(finishedOk(viewReceiptScan(w.ctx, savedNote())));
        QCOMPARE(readAll(w.local()), QByteArray("server copy"));
        QCOMPARE(w.shell.opened, QStringList{w.local()});
        // A newer picture on the server is not fetched while the copy is here.
        QVERIFY(writeFile(m_server.file(kSite + "/Rk/RK230105001.jpg"), "newer"));
        QVERIFY(!viewReceiptScan(w.ctx, savedNote()));
        QCOMPARE(readAll(w.local()), QByteArray("server copy"));
        QCOMPARE(w.shell.opened.size(), 2);
    }

    void viewingWithoutServerOrCopy()
    {
        World w(FtpSettings{}, "李四");
        YQ_REQUIRE_DB(w);
        QVERIFY(!viewReceiptScan(w.ctx, savedNote()));
        QCOMPARE(w.prompt.texts(), QStringList{kNoFtpForScan});
        QVERIFY(w.shell.opened.isEmpty());
        QVERIFY(!viewReceiptScan(w.ctx, {"", kSite, "", false}));
        QCOMPARE(w.prompt.texts().last(), kNoNoteForScan);
    }
};

QTEST_GUILESS_MAIN(TstReceiptScans)
#include "tst_receipt_scans.moc"
