#include "office/files/folder_pairs.h"
#include "office/files/folder_window.h"
#include "office_fixture.h"
#include "ui/list_grid.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

using namespace yq;
using namespace yq::office;
using namespace yq::test;

namespace {

const QStringList kFixed = {"合同", "施工项目前期资料", "施工图纸", "项目施工过程资料"};

void storePair(Db& db, const QString& site, const QString& f1, const QString& f2)
{
    QCOMPARE(db.exec("insert into 文件目录表 (工地名称, 一级目录, 二级目录) values (?, ?, ?)", {site, f1, f2}), 1);
}

} // namespace

class TstFolderPairs : public QObject {
    Q_OBJECT

private slots:
    void firstLevelNamesOfTheUsersSitesThenTheFixedOnes()
    {
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        storePair(f.db(), "一号", "合同", "总包合同");
        storePair(f.db(), "三号", "外人的", "x");
        QCOMPARE(firstLevelChoices(f.db(), f.ctx.session(), {}), kFixed);
        QCOMPARE(firstLevelChoices(f.db(), f.ctx.session(), QStringLiteral(" ")), QStringList{"合同"} + kFixed);
    }

    void secondLevelNames_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("firstName");
        QTest::newRow("contracts, trimmed") << " 合同 " << 7 << "总包合同";
        QTest::newRow("early papers") << "施工项目前期资料" << 5 << "中标通知书";
        QTest::newRow("drawings") << "施工图纸" << 6 << "土建图纸";
        QTest::newRow("process") << "施工项目过程资料" << 11 << "工程勘察报告";
        QTest::newRow("the offered default") << "项目施工过程资料" << 11 << "工程勘察报告";
        QTest::newRow("other") << "别的" << 0 << "";
    }
    void secondLevelNames()
    {
        QFETCH(QString, first);
        QFETCH(int, count);
        QFETCH(QString, firstName);
        const QStringList names = secondLevelChoices(first);
        QCOMPARE(names.size(), count);
        QCOMPARE(names.value(0), firstName);
    }

    void savesRefuseDuplicatesForeignSitesAndLostRows()
    {
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        const Session& s = f.ctx.session();
        QCOMPARE(saveFolderPair(f.db(), s, {}, {" 一号 ", " 合同 ", " 总包合同 "}), FolderWrite::Written);
        QCOMPARE(saveFolderPair(f.db(), s, {}, {"一号", "合同", "总包合同"}), FolderWrite::Duplicate);
        QCOMPARE(saveFolderPair(f.db(), s, {}, {"", "共用", "模板"}), FolderWrite::Written);
        QCOMPARE(saveFolderPair(f.db(), s, {}, {"三号", "合同", "总包合同"}), FolderWrite::NotPermitted);
        QCOMPARE(deleteFolderPair(f.db(), s, {"三号", "合同", "总包合同"}), FolderWrite::NotPermitted);
        storePair(f.db(), "一号", "合同", "分包合同");
        const QString id = f.db().firstValue("select 编号 from 文件目录表 where 二级目录 = '分包合同'").toString();
        QCOMPARE(saveFolderPair(f.db(), s, id, {"一号", "合同", "劳务合同"}), FolderWrite::Written);
        QCOMPARE(f.count("select count(*) from 文件目录表 where 二级目录 = '劳务合同'"), 1);
        QCOMPARE(f.count("select count(*) from 文件目录表 where 二级目录 = '总包合同'"), 1);
        QCOMPARE(saveFolderPair(f.db(), s, QStringLiteral("99999"), {"一号", "合同", "租赁合同"}), FolderWrite::Changed);
        QCOMPARE(folderWriteMessage(FolderWrite::Changed), QStringLiteral("该记录已被他人修改或删除，请刷新后再操作！"));
        // The list shows the user's sites only; a shared pair has no site to show under.
        QCOMPARE(listFolderPairs(f.db(), s).rows.size(), 2);
    }

    void twoCopiesStoreOneTripleOnce()
    {
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        std::unique_ptr<Db> other = f.t.connect();
        QVERIFY(other);
        QCOMPARE(saveFolderPair(f.db(), f.ctx.session(), {}, {"一号", "合同", "总包合同"}), FolderWrite::Written);
        QCOMPARE(saveFolderPair(*other, f.ctx.session(), {}, {"一号", "合同", "总包合同"}), FolderWrite::Duplicate);
        // The index itself refuses a second row, whoever writes it.
        QVERIFY(other->exec("insert into 文件目录表 (工地名称, 一级目录, 二级目录) values ('一号', '合同', '总包合同')") < 0);
        QCOMPARE(f.count("select count(*) from 文件目录表"), 1);
    }

    void windowSelectsAddsAndSaves()
    {
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        storePair(f.db(), "一号", "合同", "总包合同");
        FolderWindow w(f.ctx);
        auto* grid = w.findChild<ListGrid*>("MSF");
        QCOMPARE(grid->dataRows(), 1);
        w.selectRow(1);
        QCOMPARE(w.saveMode(), 2);
        QCOMPARE(w.findChild<QComboBox*>("CmbGD")->currentText(), QStringLiteral("一号"));
        w.save(); // unchanged
        QCOMPARE(f.prompt.texts(), QStringList{"该名称已经存在，请检查！"});
        w.add();
        QCOMPARE(w.saveMode(), 1);
        QVERIFY(!w.findChild<QPushButton*>("Cmd(1)")->isEnabled());
        QCOMPARE(w.findChild<QComboBox*>("CmbGD")->currentText(), QStringLiteral("一号"));
        w.findChild<QComboBox*>("Cmb1")->setEditText(QStringLiteral("施工图纸"));
        w.findChild<QComboBox*>("Cmb2")->setEditText(QStringLiteral("土建图纸"));
        w.save();
        QCOMPARE(grid->dataRows(), 2);
        QCOMPARE(w.saveMode(), 0);
        w.findChild<QComboBox*>("Cmb2")->setEditText(QString());
        w.removePair();
        QCOMPARE(f.prompt.texts().last(), QStringLiteral("您没有选择要删除的记录，不能删除！"));
    }
};

QTEST_MAIN(TstFolderPairs)
#include "tst_folder_pairs.moc"
