// What the users window lists: functions, sites, warehouses and a user's
// grants; the users tree and the organisation tree; ticking named entries.
#include "admin/rights/check_list.h"
#include "admin/rights/rights_lists.h"
#include "admin/rights/tree_nodes.h"
#include "admin/rights/warehouse_codes.h"
#include "admin_test_helpers.h"
#include "session/scopes.h"
#include "support/test_db.h"

#include <QListWidget>
#include <QTreeWidget>
#include <QtTest>

using namespace yq;
using namespace yq::test;

namespace {

QStringList describe(const QList<TreeNode>& nodes)
{
    QStringList out;
    for (const TreeNode& n : nodes)
        out << QString("%1>%2:%3/%4").arg(n.parentKey, n.key, n.text).arg(n.picture);
    return out;
}

} // namespace

class TstRightsLists : public QObject {
    Q_OBJECT

private slots:
    void splitNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("ticked");
        QTest::newRow("two names") << "张三,李四," << QStringList{"张三", "李四"};
        QTest::newRow("last name without comma") << "张三,李四" << QStringList{"张三"};
        QTest::newRow("unknown first name") << "王五,李四," << QStringList{"李四"};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("exact text only") << " 张三,李四 ," << QStringList{};
    }
    void splitNames()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, ticked);
        QListWidget list;
        fillCheckList(list, {"张三", "李四", "赵六"});
        list.item(2)->setCheckState(Qt::Checked);
        SplitList(text, list);
        QCOMPARE(tickedTexts(list), ticked + QStringList{"赵六"});
    }

    void onlyTheFirstEqualItemIsTicked()
    {
        QListWidget list;
        fillCheckList(list, {"a", "a"});
        QVERIFY(tickFirst(list, "a"));
        QCOMPARE(list.item(1)->checkState(), Qt::Unchecked);
        QVERIFY(!tickFirst(list, "b"));
    }

    void warehouseCodes()
    {
        WarehouseCodeTable table;
        QCOMPARE(table.codeOfName("一号库"), 0);
        table.fill({{3, "一号库"}, {5, "二号库"}});
        QCOMPARE(table.codeOfName("二号库"), 5);
        QCOMPARE(table.nameOfCode(3), QString("一号库"));
        QCOMPARE(table.nameOfCode(4), QString());
        table.fill({});
        QCOMPARE(table.codeOfName("二号库"), 5); // an empty read keeps the table

        TestDb t;
        YQ_REQUIRE_DB(t);
        addWarehouse(t.db(), 3, "一号库");
        QCOMPARE(warehouseNo(t.db(), "一号库"), QString("3"));
        QCOMPARE(warehouseNo(t.db(), "无此库"), QString());
        QCOMPARE(warehouseName(t.db(), 3), QString("一号库"));
        QCOMPARE(warehouseName(t.db(), 0), QString());
    }

    void functionsByCategoryAndGrants()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        const auto lists = loadFunctions(t.db());
        QVERIFY(lists[1].contains("用户及权限设置"));
        QVERIFY(lists[4].contains("员工考勤管理"));
        QVERIFY(lists[10].contains("员工考勤管理"));
        QVERIFY(lists[12].contains("材料入库一级审核"));

        addSite(t.db(), 1, "一号工地");
        addSite(t.db(), 2, "完工工地", 0);
        QCOMPARE(loadOpenSites(t.db()), QStringList{"一号工地"});

        t.db().exec("insert into 用户权限分拆表(UserID,UserName,QxType,QxName,WJBz) values "
                    "('020001','张三',1,'一号工地',1),('020001','张三',1,'旧工地',0),('020001','张三',2,'7',1),"
                    "('020001','张三',3,'x',1)");
        t.db().exec("insert into 用户权限明细表(用户编号,用户名,功能类别,功能名称) values "
                    "('020001','张三',7,'材料入库管理'),('020001','张三',15,'别的')");
        const UserGrants g = loadUserGrants(t.db(), "020001");
        QCOMPARE(g.sites, QStringList{"一号工地"});
        QCOMPARE(g.warehouses, QList<int>{7});
        QCOMPARE(g.functions.size(), 1);
        QCOMPARE(g.functions[0].second, QString("材料入库管理"));
    }

    void userFlags()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        t.db().exec("insert into 用户表(PersonID,PersonName,GroupID,DjFindbz,DisplayDp) values ('010002','甲','01',1,null)");
        const UserFlags f = loadUserFlags(t.db(), "010002");
        QVERIFY(f.found);
        QVERIFY(f.djFindbz);
        QVERIFY(!f.displayDp);
        QVERIFY(!loadUserFlags(t.db(), "019999").found);
    }

    void userTree()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        addGroup(t.db(), "02", "空组");
        addUser(t.db(), "010002", "甲");
        addUser(t.db(), "090001", "无组"); // no group row: not in the tree
        QCOMPARE(describe(loadUserTree(t.db())),
                 (QStringList{">Bh:所有用户组/1", "Bh>bh01:管理员/1", "bh01>bh010001:kolva/2", "bh01>bh010002:甲/2",
                              "Bh>bh02:空组/1"}));
        QTreeWidget tree;
        fillTree(tree, loadUserTree(t.db()));
        QCOMPARE(tree.topLevelItemCount(), 1);
        QCOMPARE(tree.topLevelItem(0)->child(0)->childCount(), 2);
        QCOMPARE(tree.topLevelItem(0)->child(0)->data(0, Qt::UserRole).toString(), QString("bh01"));
        QCOMPARE(nodeCode("bh010002"), QString("010002"));
    }

    void siteTree()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        db.exec("insert into 分包商(编号,分包商名称,公司下属标志) values ('FBS001','总公司',1),('FBS002','外单位',0)");
        db.exec("insert into 工程项目表(工程项目编号,工程项目名称,所属公司,完结标志) values "
                "('P2','二期','FBS001',1),('P1','一期','FBS001',1),('P3','独立项目',null,1),('P4','完工项目','',0),"
                "('P5','外单位项目','FBS002',1),('11','撞号项目','',1)");
        addSite(db, 11, "撞号工地", 1, "P1");
        addSite(db, 12, "一期甲", 1, "P1");
        addSite(db, 13, "一期乙(不在范围)", 1, "P1");
        addSite(db, 14, "一期完工", 0, "P1");
        addSite(db, 15, "独立甲", 1, "P3");
        addSite(db, 16, "外单位工地", 1, "P5");
        const SiteScope scope({"撞号工地", "一期甲", "一期完工", "独立甲", "外单位工地"});
        QCOMPARE(describe(loadSiteTree(db, scope)),
                 (QStringList{">Bh:组织结构目录树/1", "Bh>bhFBS001:总公司/1", "bhFBS001>bhP1:一期/2",
                              "bhP1>bh11:撞号工地/2", "bhP1>bh12:一期甲/2", "bhFBS001>bhP2:二期/2",
                              "Bh>bhP3:独立项目/1", "bhP3>bh15:独立甲/2"}));
    }
};

QTEST_MAIN(TstRightsLists)
#include "tst_rights_lists.moc"
