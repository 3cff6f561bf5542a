// The spreadsheet-file picker: the Module listing, browsing a folder with
// its counts, and ImportFile only on OK.
#include "seams/file_chooser.h"
#include "support/app_fixture.h"
#include "ui/sheet_file_picker.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace yq;

namespace {

class FolderChooser : public FileChooser {
public:
    QString openFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString folder(QWidget*, const QString&, const QString&) override { return answer; }
    QString answer;
};

void writeFile(const QString& path, int bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray(bytes, 'x'));
}

QStringList listed(const QDialog& d, const QString& root)
{
    QStringList out;
    const auto* list = d.findChild<QListWidget*>("List1");
    for (int i = 0; i < list->count(); ++i)
        out << QDir(root).relativeFilePath(list->item(i)->text());
    return out;
}

} // namespace

class TstSheetFilePicker : public QObject {
    Q_OBJECT

    std::unique_ptr<test::AppFixture> f;
    QString module;
    FolderChooser chooser;

private slots:
    void initTestCase()
    {
        f = std::make_unique<test::AppFixture>();
        f->ctx.setFileChooser(&chooser);
        module = f->ctx.paths().resourceFile("Module");
        QDir(module).removeRecursively();
        writeFile(module + "/计划表.xls", 100);
        writeFile(module + "/b.xlsx", 50);
        writeFile(module + "/说明.txt", 7);
        writeFile(module + "/sub/c.XLS", 10);
        writeFile(module + "/sub/deeper/d.xls", 1);
        // A link back to the folder itself must not make the listing loop.
        QVERIFY(QFile::link(module, module + "/sub/loop"));
    }

    void modulesOwnTemplatesFirst()
    {
        QStringList seen;
        f->modal.steps << [&](QDialog& d) {
            seen = listed(d, module);
            if (d.findChild<QLabel*>("Label1")->text() != kImportExplanation)
                return -1;
            return int(QDialog::Rejected);
        };
        QCOMPARE(ChooseImportFile(f->ctx), QString());
        QCOMPARE(seen, (QStringList{"b.xlsx", "计划表.xls", "sub/c.XLS", "sub/deeper/d.xls"}));
        QCOMPARE(f->modal.shownNames.last(), QString("数据库恢复"));
    }

    void importFileOnlyOnOk()
    {
        // OK without a choice says so and stays open; a click then OK chooses.
        f->modal.steps << [&](QDialog& d) {
            auto* ok = d.findChild<QPushButton*>("cmdok");
            ok->click();
            if (d.result() == QDialog::Accepted)
                return -1;
            d.findChild<QListWidget*>("List1")->setCurrentRow(1);
            ok->click();
            return d.result();
        };
        QCOMPARE(ChooseImportFile(f->ctx), module + "/计划表.xls");
        QCOMPARE(f->prompt.texts(), QStringList{"请在列表中选择数据！"});
        // A click and then the close box: no choice. Each showing starts afresh.
        f->modal.steps << [](QDialog& d) {
            d.findChild<QListWidget*>("List1")->setCurrentRow(0);
            return int(QDialog::Rejected);
        };
        QCOMPARE(ChooseImportFile(f->ctx), QString());
        f->modal.steps << [](QDialog& d) {
            d.findChild<QPushButton*>("cmdok")->click();
            return d.result();
        };
        QCOMPARE(ChooseImportFile(f->ctx), QString());
        QCOMPARE(f->prompt.texts().size(), 2);
    }

    void doubleClickOpensTheTemplate()
    {
        SheetFilePicker picker(f->ctx);
        picker.LoadMoren("Module");
        auto* list = picker.findChild<QListWidget*>("List1");
        emit list->itemDoubleClicked(list->item(0));
        QCOMPARE(f->shell.opened.last(), module + "/b.xlsx");
    }

    void browseListsEverythingWithCounts()
    {
        SheetFilePicker picker(f->ctx);
        chooser.answer = module + "/sub";
        picker.findChild<QPushButton*>("Command1")->click();
        QCOMPARE(listed(picker, module), (QStringList{"sub/c.XLS", "sub/deeper", "sub/loop", "sub/deeper/d.xls"}));
        QCOMPARE(picker.findChild<QPlainTextEdit*>("Text1")->toPlainText(),
                 QString("查找到的文件数：4个  \n查找的目录数：2个  \n文件大小总共为：11字节"));
        chooser.answer = module + "/sub/deeper"; // no sub-folders: the count is 1
        picker.findChild<QPushButton*>("Command1")->click();
        QCOMPARE(picker.findChild<QPlainTextEdit*>("Text1")->toPlainText(),
                 QString("查找到的文件数：1个  \n查找的目录数：1个  \n文件大小总共为：1字节"));
        chooser.answer.clear(); // cancelled: nothing changes
        picker.findChild<QPushButton*>("Command1")->click();
        QCOMPARE(listed(picker, module), QStringList{"sub/deeper/d.xls"});
    }

    void bigTotalsInFull()
    {
        QTemporaryDir dir;
        QFile big(dir.filePath("big.bin"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(qint64(3) << 30)); // sparse: 3 GiB without the disk space
        big.close();
        SheetFilePicker picker(f->ctx);
        chooser.answer = dir.path();
        picker.findChild<QPushButton*>("Command1")->click();
        QVERIFY(picker.findChild<QPlainTextEdit*>("Text1")->toPlainText().endsWith("3,221,225,472字节"));
    }

    void missingModuleListsNothing()
    {
        SheetFilePicker picker(f->ctx);
        picker.LoadMoren("没有这个目录");
        QCOMPARE(picker.findChild<QListWidget*>("List1")->count(), 0);
        QVERIFY(f->prompt.texts().size() <= 2);
    }
};

QTEST_MAIN(TstSheetFilePicker)
#include "tst_sheet_file_picker.moc"
