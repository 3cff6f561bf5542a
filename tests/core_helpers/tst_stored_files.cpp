// Attachments and library files: path split, size limit, byte-exact round
// trip, searches, opening into the private temporary folder, deletion rules.
#include "db/db.h"
#include "files/attachments.h"
#include "files/library_files.h"
#include "files/stored_files.h"
#include "numbering/doc_numbers.h"
#include "seams/app_paths.h"
#include "support/fakes.h"
#include "support/test_db.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace yq;

namespace {

const QDate kToday(2023, 1, 5);

QByteArray someBytes(qsizetype n)
{
    QByteArray b(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        b[i] = static_cast<char>((i * 7 + 3) % 256); // zero bytes and high bytes included
    return b;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return path;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

AttachmentRow attachment(const QString& id, const QString& path, const QString& uploader = "张三")
{
    return {" " + id + " ", FileBaseName(path), FileExt(path), kToday, uploader, " 一号工地 "};
}

} // namespace

class TstStoredFiles : public QObject {
    Q_OBJECT

private slots:
    void pathParts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ext");
        QTest::newRow("plain") << "/home/u/合同.doc" << "合同" << ".doc";
        QTest::newRow("backslashes") << "C:\\扫描\\RK230105001.jpg" << "RK230105001" << ".jpg";
        QTest::newRow("no dot") << "/home/u/README" << "README" << ".txt";
        QTest::newRow("dot only in a folder") << "/home/u.v/README" << "README" << ".txt";
        QTest::newRow("several dots") << "a/b.c.tar.gz" << "b.c.tar" << ".gz";
        QTest::newRow("only a leading dot") << "a/.profile" << "" << ".profile";
    }
    void pathParts()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QString, ext);
        QCOMPARE(FileBaseName(path), name);
        QCOMPARE(FileExt(path), ext);
    }

    // Save, list and open give back exactly the bytes stored.
    void attachmentRoundTrip()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QTemporaryDir dir;
        const QByteArray bytes = someBytes(70000);
        const QString path = writeFile(dir, "扫描件.v2.png", bytes);
        QVERIFY(!path.isEmpty());

        QVERIFY(SaveAttachments(db, path, attachment("RK230105001", path)).ok());
        QVERIFY(SaveAttachments(db, path, attachment("RK230105002", path)).ok());
        const AttachmentList list = ListAttachments(db, " RK230105001");
        QVERIFY(list.ok);
        QCOMPARE(list.rows.size(), 1);
        const AttachmentRow& r = list.rows[0];
        QCOMPARE(r.id, QString("RK230105001"));
        QCOMPARE(r.name, QString("扫描件.v2"));
        QCOMPARE(r.ext, QString(".png"));
        QCOMPARE(r.uploaded, kToday);
        QCOMPARE(r.uploader, QString("张三"));
        QCOMPARE(r.site, QString("一号工地"));
        QVERIFY(ListAttachments(db, "RK230105009").rows.isEmpty());

        const AppPaths paths(dir.path(), dir.path(), dir.filePath("private"));
        // An older file of the same name in the folder is replaced.
        QVERIFY(QDir().mkpath(paths.tempDir()));
        QVERIFY(!writeFile(dir, "private/扫描件.v2.png", "old").isEmpty());
        test::RecordingShell shell;
        QVERIFY(OpenAttachment(db, paths, shell, "RK230105001 ", " 扫描件.v2", ".png").ok());
        const QString opened = QDir(paths.tempDir()).filePath("扫描件.v2.png");
        QCOMPARE(shell.opened, QStringList{opened});
        QCOMPARE(readAll(opened), bytes);
        QCOMPARE(QFileInfo(paths.tempDir()).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

        const FileResult missing = OpenAttachment(db, paths, shell, "RK230105001", "别的", ".png");
        QCOMPARE(missing.status, FileResult::Status::Failed);
        QCOMPARE(shell.opened.size(), 1);
        test::ScriptedPrompt prompt;
        reportFileResult(prompt, missing, kAttachmentNotFound);
        QCOMPARE(prompt.shown.size(), 2);
        QCOMPARE(prompt.shown[0].caption, QString("Error"));
        QCOMPARE(prompt.shown[1].text, QString("找不到附件！"));
    }

    void sizeLimitOnTheBytesRead_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("message"); // empty: stored
        QTest::newRow("5 MiB exactly") << kAttachmentLimit << kAttachmentLimit << "";
        QTest::newRow("one byte over 5 MiB")
            << kAttachmentLimit << kAttachmentLimit + 1
            << "上传文件过大超过5M，如果是图片请用编辑图片软件(如:Picture Manager)，将文件缩小或用gif格式！";
        QTest::newRow("one byte over 20 MiB")
            << 20 * kMiB << 20 * kMiB + 1
            << "上传文件过大超过20M，如果是图片请用编辑图片软件(如:Picture Manager)，将文件缩小或用gif格式！";
    }
    void sizeLimitOnTheBytesRead()
    {
        QFETCH(qint64, limit);
        QFETCH(qint64, size);
        QFETCH(QString, message);
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QTemporaryDir dir;
        const QString path = writeFile(dir, "big.bin", QByteArray(size, 'x'));
        const FileResult r = SaveAttachments(t.db(), path, attachment("RK230105001", path), limit);
        QCOMPARE(r.ok(), message.isEmpty());
        QCOMPARE(r.message, message);
        QCOMPARE(t.db().firstValue("select count(*) from 附件表").toInt(), message.isEmpty() ? 1 : 0);
        if (!message.isEmpty()) {
            test::ScriptedPrompt prompt;
            reportFileResult(prompt, r, kSaveAttachmentFailed);
            QCOMPARE(prompt.texts(), QStringList{message});
        }
    }

    void unreadableFileStoresNothing()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        const FileResult r = SaveAttachments(t.db(), "/nonexistent/x.png", attachment("RK1", "/nonexistent/x.png"));
        QCOMPARE(r.status, FileResult::Status::Failed);
        QVERIFY(!r.message.isEmpty());
        QCOMPARE(t.db().firstValue("select count(*) from 附件表").toInt(), 0);
    }

    // Stored names come from other users: they cannot place a file outside the folder.
    void storedNameStaysInTheTempFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ext");
        QTest::newRow("parent folders") << "../../escaped" << ".sh";
        QTest::newRow("absolute") << "/tmp/escaped" << ".txt";
        QTest::newRow("dots only") << ".." << "";
        QTest::newRow("separator in the extension") << "x" << "./../../escaped";
        QTest::newRow("backslashes") << "..\\..\\escaped" << ".bat";
    }
    void storedNameStaysInTheTempFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, ext);
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QTemporaryDir dir;
        QCOMPARE(t.db().exec("insert into 附件表 (ID, 文件名称, 文件扩展名, 内容) values ('RK1', ?, ?, ?)",
                             {name, ext, QByteArray("payload")}),
                 1);
        const AppPaths paths(dir.path(), dir.path(), dir.filePath("a/b/private"));
        test::RecordingShell shell;
        QVERIFY(OpenAttachment(t.db(), paths, shell, "RK1", name, ext).ok());
        QCOMPARE(shell.opened.size(), 1);
        const QFileInfo opened(shell.opened[0]);
        QCOMPARE(opened.absolutePath(), QFileInfo(paths.tempDir()).absoluteFilePath());
        QCOMPARE(readAll(opened.absoluteFilePath()), QByteArray("payload"));
        QVERIFY(!QFile::exists("/tmp/escaped.txt"));
        QVERIFY(!QFile::exists(dir.filePath("a/escaped.sh")));
    }

    // The private folder may stand where other accounts can make names:
    // whatever is there must be this user's own 0700 folder, or nothing is
    // written and the user is told why.
    void plantedTempFolderIsRefused_data()
    {
        QTest::addColumn<QString>("plant");
        QTest::addColumn<bool>("opens");
        QTest::newRow("nothing there: made private") << "" << true;
        QTest::newRow("own private folder") << "folder 0700" << true;
        QTest::newRow("link to a folder") << "link" << false;
        QTest::newRow("folder others can enter") << "folder 0755" << false;
        QTest::newRow("folder others can write") << "folder 0777" << false;
        QTest::newRow("a file") << "file" << false;
        QTest::newRow("another account's folder") << "other owner" << false;
    }
    void plantedTempFolderIsRefused()
    {
        QFETCH(QString, plant);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        const QString priv = dir.filePath("private");
        const QString elsewhere = dir.filePath("elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        const QByteArray p = QFile::encodeName(priv);
        if (plant == "link") {
            QVERIFY(QFile::link(elsewhere, priv));
        } else if (plant.startsWith("folder")) {
            QVERIFY(::mkdir(p.constData(), 0700) == 0);
            QVERIFY(::chmod(p.constData(), plant.mid(7).toUInt(nullptr, 8)) == 0);
        } else if (plant == "file") {
            QVERIFY(!writeFile(dir, "private", "x").isEmpty());
        } else if (plant == "other owner") {
            if (::getuid() != 0)
                QSKIP("needs another account");
            QVERIFY(::mkdir(p.constData(), 0700) == 0);
            QVERIFY(::chown(p.constData(), 65534, 65534) == 0);
        }
        const AppPaths paths(dir.path(), dir.path(), priv);
        test::RecordingShell shell;
        const FileResult r = openStoredFile(paths, shell, "合同", ".pdf", "secret");
        QCOMPARE(r.ok(), opens);
        QVERIFY(QDir(elsewhere).isEmpty());
        if (opens) {
            QCOMPARE(shell.opened, QStringList{QDir(priv).filePath("合同.pdf")});
            QCOMPARE(QFileInfo(priv).permissions() & (QFile::ReadOther | QFile::ReadGroup | QFile::ExeOther |
                                                       QFile::ExeGroup | QFile::WriteOther | QFile::WriteGroup),
                     QFile::Permissions());
        } else {
            QVERIFY(shell.opened.isEmpty());
            QVERIFY2(r.message.contains("不是本用户独用的文件夹"), qPrintable(r.message));
            QVERIFY(paths.tempDir().isEmpty());
        }
    }

    void onlyTheUploaderDeletes()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QTemporaryDir dir;
        const QString path = writeFile(dir, "a.jpg", "x");
        QVERIFY(SaveAttachments(db, path, attachment("RK1", path, "张三")).ok());
        QVERIFY(SaveAttachments(db, path, attachment("RK1", path, "李四")).ok());

        const QString png = writeFile(dir, "a.png", "y");
        QVERIFY(SaveAttachments(db, png, attachment("RK1", png, "张三")).ok());

        QCOMPARE(deleteAttachment(db, "RK1", "a", ".jpg", "王五", DeleteRule::UploaderOnly), DeleteOutcome::NotUploader);
        QCOMPARE(db.firstValue("select count(*) from 附件表").toInt(), 3);
        QCOMPARE(deleteAttachment(db, "RK1", "a", ".jpg", "李四", DeleteRule::UploaderOnly), DeleteOutcome::Deleted);
        QCOMPARE(db.firstValue("select 上传人 from 附件表 where 文件扩展名 = '.jpg'").toString(), QString("张三"));
        QCOMPARE(deleteAttachment(db, "RK1", "b", ".jpg", "张三", DeleteRule::UploaderOnly), DeleteOutcome::NotFound);
        // The extension is part of the key: deleting a.jpg leaves a.png.
        QCOMPARE(deleteAttachment(db, "RK1", "a", ".jpg", "王五", DeleteRule::AnyUser), DeleteOutcome::Deleted);
        QCOMPARE(db.firstValue("select count(*) from 附件表").toInt(), 1);
        QCOMPARE(db.firstValue("select 文件扩展名 from 附件表").toString(), QString(".png"));
    }

    void attachmentSearch()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        for (const auto& [id, name, site] : {std::tuple{"RK230105001", "发票_1", "一号工地"},
                                             std::tuple{"rk230105002", "发票%2", "一号工地"},
                                             std::tuple{"FBHT230105001", "合同", "一号工地"},
                                             std::tuple{"RK230105003", "发票", "二号工地"}})
            QCOMPARE(db.exec("insert into 附件表 (ID, 文件名称, 工地名称) values (?, ?, ?)", {id, name, site}), 1);
        auto ids = [&](const AttachmentFilter& f) {
            QStringList out;
            const AttachmentList l = ListAttachmentsWhere(db, f);
            for (const AttachmentRow& r : l.rows)
                out << r.id;
            out.sort();
            return out;
        };
        QCOMPARE(ids({{"一号工地"}, "RK", std::nullopt}), (QStringList{"RK230105001", "rk230105002"}));
        QCOMPARE(ids({{"一号工地", "二号工地"}, "rk", std::nullopt}),
                 (QStringList{"RK230105001", "RK230105003", "rk230105002"}));
        QCOMPARE(ids({{"一号工地"}, "", QString("%")}), QStringList{"rk230105002"});
        QCOMPARE(ids({{"一号工地"}, "", QString("")}).size(), 3);
        QCOMPARE(ids({{}, "", std::nullopt}), QStringList{}); // no sites, nothing
    }

    void libraryFiles()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QTemporaryDir dir;
        const QByteArray bytes = someBytes(4096);
        const QString path = writeFile(dir, "图纸.dwg", bytes);
        QCOMPARE(db.exec("insert into 文件表 (ID) values ('Wj230104007')"), 1);

        // Both users were shown the same free id; the second is stored under the next.
        const QString peeked = NewFileId(db, kToday, "文件表", "Wj");
        QCOMPARE(peeked, QString("Wj230105001"));
        LibraryFileRow row{peeked, "一号工地", "图纸", "结构", FileBaseName(path), FileExt(path), kToday, "张三", " 二版 "};
        const FileResult first = SaveFiles(db, kToday, path, row);
        const FileResult second = SaveFiles(db, kToday, path, row);
        QVERIFY(first.ok() && second.ok());
        QCOMPARE(first.storedId, QString("Wj230105001"));
        QCOMPARE(second.storedId, QString("Wj230105002"));

        LibraryFilter f;
        f.sites = {"一号工地"};
        f.folder1 = "图纸";
        f.fromDate = "2023-01-05";
        f.toDate = "2023-01-05";
        f.nameContains = QString("图");
        const LibraryFileList list = ListFiles(db, f);
        QVERIFY(list.ok);
        QCOMPARE(list.rows.size(), 2);
        QCOMPARE(list.rows[0].folder2, QString("结构"));
        QCOMPARE(list.rows[0].note, QString("二版"));
        QCOMPARE(list.rows[0].uploaded, kToday);
        f.folder2 = "建筑";
        QVERIFY(ListFiles(db, f).rows.isEmpty());
        f.folder2.clear();
        f.toDate = "2023-01-04";
        QVERIFY(ListFiles(db, f).rows.isEmpty());

        const AppPaths paths(dir.path(), dir.path(), dir.filePath("private"));
        test::RecordingShell shell;
        QVERIFY(OpenLibraryFile(db, paths, shell, " Wj230105002 ").ok());
        QCOMPARE(readAll(shell.opened.value(0)), bytes);
        QCOMPARE(QFileInfo(shell.opened.value(0)).fileName(), QString("图纸.dwg"));
        QVERIFY(!OpenLibraryFile(db, paths, shell, "Wj230105009").ok());

        QCOMPARE(deleteLibraryFile(db, "Wj230105002", "李四", DeleteRule::UploaderOnly), DeleteOutcome::NotUploader);
        QCOMPARE(deleteLibraryFile(db, "Wj230105002", "张三", DeleteRule::UploaderOnly), DeleteOutcome::Deleted);
        QCOMPARE(db.firstValue("select count(*) from 文件表").toInt(), 2);

        // The library takes up to 35 MiB.
        const QString big = writeFile(dir, "big.bin", QByteArray(kLibraryFileLimit + 1, 'x'));
        QCOMPARE(SaveFiles(db, kToday, big, row).status, FileResult::Status::TooLarge);
    }
};

QTEST_GUILESS_MAIN(TstStoredFiles)
#include "tst_stored_files.moc"
