#include "office/files/file_find_window.h"
#include "office/files/staff_directory.h"
#include "office_fixture.h"
#include "ui/list_grid.h"
#include "ui/window_registry.h"

#include <QTreeWidget>
#include <QtTest>

using namespace yq;
using namespace yq::office;
using namespace yq::test;

namespace {

void storeStaff(OfficeFixture& f)
{
    const std::tuple<const char*, const char*, const char*> staff[] = {
        {"王工", "一号", "木工"}, {"李工", "一号", "电工"}, {"赵工", "二号", "钢筋工"}, {"钱工", "二号", "木工"},
        {"孙工", "三号", "木工"}};
    int n = 0;
    for (const auto& [name, site, trade] : staff)
        QCOMPARE(f.db().exec("insert into 员工表 (编号, 姓名, 工地名称, 工种) values (?, ?, ?, ?)",
                             {QStringLiteral("YG%1").arg(++n), QString::fromUtf8(name), QString::fromUtf8(site),
                              QString::fromUtf8(trade)}),
                 1);
}

QStringList keys(QTreeWidget* tree)
{
    QStringList out;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        out << (*it)->text(0) + QLatin1Char('=') + (*it)->data(0, Qt::UserRole).toString();
    return out;
}

} // namespace

class TstStaffDirectory : public QObject {
    Q_OBJECT

private slots:
    void tradeKeysRunOnAcrossSites()
    {
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        storeStaff(f);
        WindowArgs args;
        args.values.insert(QStringLiteral("BatchMode"), 2);
        FileFindWindow w(f.ctx, args);
        QStringList got = keys(w.tree());
        QCOMPARE(got.size(), 6);
        QCOMPARE(got.first(), QStringLiteral("一号=Gd1"));
        QVERIFY(got.contains(QStringLiteral("二号=Gd2")));
        QCOMPARE(got.filter(QStringLiteral("GdBm")).size(), 4);
        QVERIFY(got.last().endsWith(QStringLiteral("=GdBm4")));

        // The site button: that site alone, with its trades from 员工表.
        w.setSite(QStringLiteral("二号"));
        got = keys(w.tree());
        QCOMPARE(got.size(), 3);
        QCOMPARE(got.first(), QStringLiteral("二号=Gd1"));
    }

    void listingsFillTheWorkTableOnlyWhenTheyFindRows()
    {
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        storeStaff(f);
        const Session& s = f.ctx.session();
        const QString table = s.printTable();
        StaffListing l = listStaff(f.db(), s, staffOfTrade(QStringLiteral("一号"), QStringLiteral("木工")));
        QVERIFY(l.ok);
        QCOMPARE(l.rows.size(), 1);
        QCOMPARE(l.rows.first().value(1), QStringLiteral("王工"));
        QCOMPARE(f.count(QStringLiteral("select count(*) from ") + table), 1);
        l = listStaff(f.db(), s, staffSearch(s, QStringLiteral("nobody")));
        QVERIFY(l.ok && l.rows.isEmpty());
        QCOMPARE(f.count(QStringLiteral("select count(*) from ") + table), 1);
        // The search looks at names and sites, within the user's sites; % is a plain character.
        QCOMPARE(listStaff(f.db(), s, staffSearch(s, QStringLiteral("工"))).rows.size(), 4);
        QCOMPARE(listStaff(f.db(), s, staffSearch(s, QStringLiteral("二号"))).rows.size(), 2);
        QCOMPARE(listStaff(f.db(), s, staffSearch(s, QStringLiteral("%"))).rows.size(), 0);
        QCOMPARE(listStaff(f.db(), s, staffOfAllSites(s)).rows.size(), 4);
    }

    void fileSearchNeedsASiteAndListsFolders()
    {
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        QCOMPARE(f.db().exec("insert into 文件目录表 (工地名称, 一级目录, 二级目录) values ('一号', '合同', '总包合同'),"
                             " ('一号', '合同', ''), ('一号', 'a,b', 'c')"),
                 3);
        QCOMPARE(f.db().exec("insert into 文件表 (ID, 工地名称, 一级目录, 二级目录, 文件名称, 文件扩展名, 上传日期)"
                             " values ('Wj1', '一号', 'a,b', 'c', 'x', '.txt', '2023-01-05'),"
                             " ('Wj2', '一号', '合同', '总包合同', 'y', '.txt', '2023-01-05')"),
                 2);
        WindowArgs args;
        args.values.insert(QStringLiteral("BatchMode"), 1);
        FileFindWindow w(f.ctx, args);
        w.searchChanged(QStringLiteral("x"));
        QCOMPARE(f.prompt.texts(), QStringList{"请选择工地名称！"});
        w.setSite(QStringLiteral("一号"));
        QTreeWidgetItem* root = w.tree()->topLevelItem(0);
        QCOMPARE(root->childCount(), 2);
        QTreeWidgetItem* odd = w.tree()->findItems(QStringLiteral("c"), Qt::MatchExactly | Qt::MatchRecursive).value(0);
        QVERIFY(odd);
        w.clickNode(odd);
        QCOMPARE(w.grid()->dataRows(), 1);
        QCOMPARE(w.grid()->text(1, 1), QStringLiteral("Wj1"));
        w.clickNode(root);
        QCOMPARE(w.grid()->dataRows(), 2);
    }
};

QTEST_MAIN(TstStaffDirectory)
#include "tst_staff_directory.moc"
