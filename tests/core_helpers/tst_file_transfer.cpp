// File transfer against a real FTP server on 127.0.0.1 (pyftpdlib, started
// and stopped here): uploads into new folders, downloads, and failures that
// must be reported as failures.
#include "db/db.h"
#include "seams/app_paths.h"
#include "seams/secret_box.h"
#include "support/fakes.h"
#include "support/ftp_server.h"
#include "support/test_files.h"
#include "support/test_db.h"
#include "transfer/curl_file_transfer.h"
#include "transfer/ftp_transfers.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace yq;
using yq::test::FtpServer;
using yq::test::readAll;
using yq::test::writeFile;

namespace {

constexpr int kWaitMs = 30000;

} // namespace

class TstFileTransfer : public QObject {
    Q_OBJECT

    FtpServer m_server;
    QTemporaryDir m_local;

private slots:
    void initTestCase()
    {
        QString error;
        if (!m_server.start(&error))
            QFAIL(qPrintable(error));
    }
    void cleanupTestCase() { m_server.stop(); }

    // Up into folders that do not exist yet, then again into the same ones.
    void uploadIntoNewFolders()
    {
        CurlFileTransfer transfer;
        test::ScriptedPrompt prompt;
        const FtpSpot spot{"一号 工地", "Rk", "RK230105001.jpg"};
        QCOMPARE(spot.remotePath(), QString("一号 工地/Rk/RK230105001.jpg"));
        const QByteArray bytes(300000, 'j');
        const QString local = m_local.filePath("scan.jpg");
        QVERIFY(writeFile(local, bytes));

        for (int round = 0; round < 2; ++round) {
            FileTransferJob* job = FtpPut(transfer, prompt, m_server.settings(), local, spot.remotePath());
            QSignalSpy progress(job, &FileTransferJob::progress);
            QSignalSpy finished(job, &FileTransferJob::finished);
            QVERIFY(finished.wait(kWaitMs));
            QCOMPARE(finished.at(0).at(0).toBool(), true);
            QVERIFY(!progress.isEmpty());
            QCOMPARE(progress.last().at(0).toLongLong(), qint64(bytes.size()));
        }
        QCOMPARE(prompt.texts(), (QStringList{kUploadDone, kUploadDone}));
        QCOMPARE(readAll(m_server.file("一号 工地/Rk/RK230105001.jpg")), bytes);
    }

    void downloadOpensOnlyWhatArrived()
    {
        CurlFileTransfer transfer;
        test::ScriptedPrompt prompt;
        test::RecordingShell shell;
        const QByteArray bytes = "合同正文 v2";
        QVERIFY(writeFile(m_server.file("一号工地/Contract/FBHT230105001.doc"), bytes));
        const AppPaths paths(m_local.path(), m_local.path(), m_local.filePath("tmp"));
        const FtpSpot spot{"一号工地", "Contract", "FBHT230105001.doc"};
        const QString local = spot.localPath(paths);
        QCOMPARE(local, m_local.filePath("SmPic/一号工地/Contract/FBHT230105001.doc"));
        QVERIFY(writeFile(local, "older copy"));

        FileTransferJob* job = FtpGet(transfer, prompt, shell, m_server.settings(), spot.remotePath(), local);
        QSignalSpy finished(job, &FileTransferJob::finished);
        QVERIFY(finished.wait(kWaitMs));
        QVERIFY(finished.at(0).at(0).toBool());
        QCOMPARE(readAll(local), bytes);
        QCOMPARE(shell.opened, QStringList{local});
        QVERIFY(prompt.shown.isEmpty());

        // A file the server does not have: the older copy stays and is not opened.
        QVERIFY(writeFile(local, "older copy"));
        job = FtpGet(transfer, prompt, shell, m_server.settings(), "一号工地/Contract/FBHT230105009.doc", local);
        QSignalSpy failed(job, &FileTransferJob::finished);
        QVERIFY(failed.wait(kWaitMs));
        QVERIFY(!failed.at(0).at(0).toBool());
        QCOMPARE(readAll(local), QByteArray("older copy"));
        QCOMPARE(shell.opened.size(), 1);
        QCOMPARE(prompt.shown.size(), 1);
        QVERIFY(prompt.shown[0].text.startsWith("下载失败"));
        // No half-written temporary file is left beside it.
        QCOMPARE(QDir(QFileInfo(local).absolutePath()).entryList(QDir::Files), QStringList{"FBHT230105001.doc"});
    }

    void failuresAreReported_data()
    {
        QTest::addColumn<bool>("upload");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("remote");
        QTest::newRow("refused login, upload") << true << "wrong" << "一号工地/Rk/x.jpg";
        QTest::newRow("refused login, download") << false << "wrong" << "一号工地/Rk/x.jpg";
        QTest::newRow("path leaving the root") << true << "" << "一号工地/../../x.jpg";
        QTest::newRow("absolute path") << false << "" << "/etc/passwd";
    }
    void failuresAreReported()
    {
        QFETCH(bool, upload);
        QFETCH(QString, password);
        QFETCH(QString, remote);
        const QString local = m_local.filePath("failure.bin");
        QVERIFY(writeFile(local, "keep"));
        const FtpSettings server = m_server.settings(password);
        const TransferResult r = upload ? CurlFileTransfer::putFile(server, local, remote)
                                        : CurlFileTransfer::getFile(server, remote, local);
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
        QCOMPARE(readAll(local), QByteArray("keep"));
        QVERIFY(!QFile::exists(m_server.file("x.jpg")));
        QVERIFY(!QFile::exists(m_server.file("一号工地/Rk/x.jpg")));
    }

    void refusedUploadSaysNotDone()
    {
        CurlFileTransfer transfer;
        test::ScriptedPrompt prompt;
        const QString local = m_local.filePath("a.jpg");
        QVERIFY(writeFile(local, "a"));
        FileTransferJob* job = FtpPut(transfer, prompt, m_server.settings("wrong"), local, "一号工地/Rk/a.jpg");
        QSignalSpy finished(job, &FileTransferJob::finished);
        QVERIFY(finished.wait(kWaitMs));
        QVERIFY(!finished.at(0).at(0).toBool());
        QCOMPARE(prompt.shown.size(), 1);
        QVERIFY(prompt.shown[0].text != kUploadDone);
    }

    // No Ftp row: transfers are off and nothing is attempted.
    void noServerNoTransfer()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QTemporaryDir keys;
        SecretBox secrets(keys.filePath("key"));
        QCOMPARE(ReadFtpSettings(t.db(), secrets), std::nullopt);

        CurlFileTransfer transfer;
        test::ScriptedPrompt prompt;
        FileTransferJob* job = FtpPut(transfer, prompt, FtpSettings{}, m_local.filePath("a.jpg"), "a/b.jpg");
        QSignalSpy finished(job, &FileTransferJob::finished);
        QVERIFY(finished.wait(kWaitMs));
        QVERIFY(!finished.at(0).at(0).toBool());
        QCOMPARE(prompt.shown.size(), 1);

        // A row is read with its password opened; a plain legacy password is taken as it is.
        const QString sealed = secrets.seal("秘密");
        QCOMPARE(t.db().exec("insert into Ftp (FtpHost, FtpUrl, FtpName, FtpPassword, FtpPort)"
                             " values ('ftp.example', 'Ftp://ftp.example', 'u', ?, '21')",
                             {sealed}),
                 1);
        const auto s = ReadFtpSettings(t.db(), secrets);
        QVERIFY(s && s->enabled());
        QCOMPARE(s->password, QString("秘密"));
        QCOMPARE(s->port, QString("21"));
        QCOMPARE(t.db().exec("update Ftp set FtpPassword = 'plain'"), 1);
        QCOMPARE(ReadFtpSettings(t.db(), secrets)->password, QString("plain"));
    }
};

QTEST_GUILESS_MAIN(TstFileTransfer)
#include "tst_file_transfer.moc"
