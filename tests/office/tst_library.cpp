#include "files/library_files.h"
#include "office/files/library.h"
#include "office/files/library_window.h"
#include "office_fixture.h"
#include "ui/list_grid.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

Q_DECLARE_METATYPE(yq::office::LibraryConditionBoxes)

using namespace yq;
using namespace yq::office;
using namespace yq::test;

namespace {

// Three files: 张三's at 一号 today, 李四's at 二号 yesterday, one at 三号 (not the user's).
void storeFiles(OfficeFixture& f)
{
    const QDate today = f.clock.today();
    const std::tuple<const char*, const char*, const char*, int> rows[] = {
        {"一号", "合同", "张三", 0}, {"二号", "施工图纸", "李四", -1}, {"三号", "合同", "李四", 0}};
    for (const auto& [site, folder, uploader, day] : rows) {
        LibraryFileRow r{{}, QString::fromUtf8(site), QString::fromUtf8(folder), {}, "a", ".txt",
                         today.addDays(day), QString::fromUtf8(uploader), {}};
        QVERIFY(SaveFiles(f.db(), today.addDays(day), f.makeFile("a.txt", 4), r).ok());
    }
}

QStringList uploaders(const LibraryFileList& list)
{
    QStringList out;
    for (const LibraryFileRow& r : list.rows)
        out << r.site + QLatin1Char('/') + r.uploader;
    return out;
}

} // namespace

class TstLibrary : public QObject {
    Q_OBJECT

private slots:
    void conditions_data()
    {
        QTest::addColumn<LibraryConditionBoxes>("boxes");
        QTest::addColumn<int>("djFindbz");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<int>("badBox");
        QTest::newRow("all my sites, no dates") << LibraryConditionBoxes{} << 0 << QStringList{"一号/张三", "二号/李四"} << -1;
        QTest::newRow("one site") << LibraryConditionBoxes{" 二号 ", {}, {}, {}, {}, {}} << 0 << QStringList{"二号/李四"} << -1;
        QTest::newRow("folder") << LibraryConditionBoxes{{}, "合同", {}, {}, {}, {}} << 0 << QStringList{"一号/张三"} << -1;
        QTest::newRow("today only, typed loosely")
            << LibraryConditionBoxes{{}, {}, {}, {}, "2023-1-5", "2023/01/05"} << 0 << QStringList{"一号/张三"} << -1;
        QTest::newRow("open start") << LibraryConditionBoxes{{}, {}, {}, {}, {}, "2023-01-04"} << 0
                                    << QStringList{"二号/李四"} << -1;
        QTest::newRow("own documents only") << LibraryConditionBoxes{} << 1 << QStringList{"一号/张三"} << -1;
        QTest::newRow("own only, naming another") << LibraryConditionBoxes{{}, {}, {}, "李四", {}, {}} << 1
                                                  << QStringList{} << -1;
        QTest::newRow("start no date") << LibraryConditionBoxes{{}, {}, {}, {}, "昨天", {}} << 0 << QStringList{} << 4;
        QTest::newRow("end blanks are no limit") << LibraryConditionBoxes{{}, {}, {}, {}, {}, "   "} << 0
                                                 << QStringList{"一号/张三", "二号/李四"} << -1;
        QTest::newRow("end no date") << LibraryConditionBoxes{{}, {}, {}, {}, {}, "2023-02-30"} << 0 << QStringList{}
                                     << 5;
    }
    void conditions()
    {
        QFETCH(LibraryConditionBoxes, boxes);
        QFETCH(int, djFindbz);
        QFETCH(QStringList, found);
        QFETCH(int, badBox);
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        storeFiles(f);
        Session s = f.ctx.session();
        s.djFindbz = djFindbz;
        const LibraryQuery q = libraryQuery(s, boxes);
        QCOMPARE(q.badDateBox, badBox);
        if (badBox > 0)
            return;
        QVERIFY(q.filter);
        QCOMPARE(uploaders(ListFiles(f.db(), *q.filter)), found);
    }

    void deleteIsTheUploadersOrKolvas()
    {
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        storeFiles(f);
        const QString zhangs = f.db().firstValue("select ID from 文件表 where 上传人 = '张三'").toString();
        const QString lis = f.db().firstValue("select ID from 文件表 where 工地名称 = '二号'").toString();
        QCOMPARE(deleteFromLibrary(f.db(), f.ctx.session(), lis), DeleteOutcome::NotUploader);
        QCOMPARE(deleteFromLibrary(f.db(), f.ctx.session(), zhangs), DeleteOutcome::Deleted);
        f.signIn(kSuperUserId, {"二号"});
        QCOMPARE(deleteFromLibrary(f.db(), f.ctx.session(), lis), DeleteOutcome::Deleted);
        QCOMPARE(f.count("select count(*) from 文件表"), 1);
    }

    void windowListsStoredFilesOnly()
    {
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        storeFiles(f);
        LibraryWindow w(f.ctx);
        auto* grid = w.grid();
        w.showFound(ListFiles(f.db(), *libraryQuery(f.ctx.session(), {}).filter));
        QCOMPARE(grid->dataRows(), 2);
        w.findChild<QPushButton*>("Cmd(1)")->click();
        QCOMPARE(f.prompt.texts(), QStringList{"工地名称不能为空！"});
        auto* site = w.findChild<QComboBox*>("CmbFk(0)");
        site->addItem(QStringLiteral("一号"));
        w.findChild<QComboBox*>("CmbFk(1)")->setEditText(QStringLiteral("新目录"));

        f.chooser.paths = {f.makeFile("big.bin", 36700161)};
        w.addFile();
        QCOMPARE(f.prompt.texts().last(),
                 QStringLiteral("上传文件过大超过35M，如果是图片请用编辑图片软件(如:Picture Manager)，将文件缩小或用gif格式！"));
        QCOMPARE(grid->dataRows(), 2);
        w.addFile(); // the chooser cancelled
        QCOMPARE(grid->dataRows(), 2);

        f.chooser.paths = {f.makeFile("plan.pdf", 100)};
        w.addFile();
        QCOMPARE(grid->dataRows(), 3);
        QCOMPARE(grid->text(3, 0), QStringLiteral("3"));
        const QString stored = grid->text(3, 1);
        QCOMPARE(f.db().firstValue("select 一级目录 from 文件表 where ID = ?", {stored}).toString(), QStringLiteral("新目录"));
        QCOMPARE(grid->text(3, 6), QStringLiteral(".pdf"));

        // 李四's file stays; 张三's own goes and the rows renumber.
        grid->setCurrentRow(2);
        w.deleteFile();
        QCOMPARE(grid->dataRows(), 3);
        grid->setCurrentRow(1);
        w.deleteFile();
        QCOMPARE(grid->dataRows(), 2);
        QCOMPARE(grid->text(2, 0), QStringLiteral("2"));
        QCOMPARE(grid->text(2, 1), stored);
    }
};


QTEST_MAIN(TstLibrary)
#include "tst_library.moc"
