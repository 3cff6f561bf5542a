// The classic window's rights plan: which menu items, toolbar keys,
// drop-down entries, tree nodes and tab slots the user's rights give.
#include "app/classic/classic_menus.h"
#include "app/classic/classic_rights.h"
#include "documents/audit_kinds.h"
#include "rights/function_catalog.h"

#include <QtTest>

using namespace yq;

namespace {

const Availability everything = [](const OpenSpec&) { return true; };

QSet<QString> set(const QStringList& l)
{
    return QSet<QString>(l.begin(), l.end());
}

} // namespace

class TstClassicRights : public QObject {
    Q_OBJECT

private slots:
    void oneRightShowsItsItemAndItsMenu_data()
    {
        QTest::addColumn<QString>("right");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QList<int>>("extraKeys");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("loan") << "借款管理" << QStringList{"mnu_jk"} << QStringList{"fileru"} << QList<int>{}
                              << QStringList{};
        QTest::newRow("attachments") << "附件中心" << QStringList{"mnu_fjzx"} << QStringList{"mnu_zjgl"}
                                     << QList<int>{} << QStringList{};
        QTest::newRow("saving settings") << "节材设置" << QStringList{"mnu_YgJcSz"} << QStringList{"fileru"}
                                         << QList<int>{} << QStringList{};
        QTest::newRow("plan report") << "采购计划报表" << QStringList{"mnu_JhReport"} << QStringList{"bb"}
                                     << QList<int>{} << QStringList{};
        QTest::newRow("chart key only") << "原材料使用直观图" << QStringList{} << QStringList{} << QList<int>{5}
                                        << QStringList{};
        QTest::newRow("progress") << "进度管理" << QStringList{} << QStringList{} << QList<int>{16, 18}
                                  << QStringList{"jdjh"};
        QTest::newRow("safety records") << "安全检查管理" << QStringList{} << QStringList{} << QList<int>{18}
                                        << QStringList{"AqGl"};
        QTest::newRow("file query") << "文件查询" << QStringList{"mnu_WjCx"} << QStringList{"mnu_zjgl"}
                                    << QList<int>{15} << QStringList{"fileFind"};
        QTest::newRow("company parties: two items") << "公司及合同主体信息设置" << QStringList{"mnu_HtZt", "mnu_gssz"}
                                                     << QStringList{"mnu_HTmanage", "file"} << QList<int>{}
                                                     << QStringList{};
        QTest::newRow("profit report") << "工程利润统计报表" << QStringList{"hgfhf"} << QStringList{"bb"}
                                       << QList<int>{14} << QStringList{"GdcbFind"};
        QTest::newRow("an audit right") << "其它支出二级审核" << QStringList{} << QStringList{} << QList<int>{}
                                        << QStringList{"qtzc2"};
        QTest::newRow("a sub-menu item") << "原材料报损查询" << QStringList{"mnu_clbsFind"} << QStringList{"ycl"}
                                         << QList<int>{} << QStringList{};
    }
    void oneRightShowsItsItemAndItsMenu()
    {
        QFETCH(QString, right);
        QFETCH(QStringList, items);
        QFETCH(QStringList, menus);
        QFETCH(QList<int>, extraKeys);
        QFETCH(QStringList, entries);
        const ClassicPlan p = ApplyClassicRights({right}, 0, everything);
        QCOMPARE(p.items, set(items));
        QCOMPARE(p.menus, set(menus));
        QSet<int> keys = {1, 2, 3, 17, 19, 20};
        for (int k : extraKeys)
            keys.insert(k);
        QCOMPARE(p.keys, keys);
        QCOMPARE(p.entries, set(entries));
    }

    void noRightsLeaveTheFixedKeys()
    {
        const ClassicPlan p = ApplyClassicRights({}, 0, everything);
        QVERIFY(p.items.isEmpty());
        QVERIFY(p.menus.isEmpty());
        QCOMPARE(p.keys, (QSet<int>{1, 2, 3, 17, 19, 20}));
        QCOMPARE(p.tree.size(), 4);
        QVERIFY(!p.canAddCl);
        // A project-development right shows the file menu's entry.
        const ClassicPlan dev = ApplyClassicRights({"投标节点管理"}, 0, everything);
        QCOMPARE(dev.items, QSet<QString>{"mnu_xmkt"});
        QCOMPARE(dev.menus, QSet<QString>{"file"});
        // … the funds rights alone do not.
        QVERIFY(ApplyClassicRights({"收款管理"}, 0, everything).items == QSet<QString>{"fileru_cz"});
        // The dashboard flag shows its item and key 13.
        const ClassicPlan dp = ApplyClassicRights({}, 1, everything);
        QCOMPARE(dp.items, QSet<QString>{"mnu_DpZs"});
        QVERIFY(dp.keys.contains(13));
    }

    void namesCountTrimmedAndOtherwiseExactly()
    {
        QCOMPARE(ApplyClassicRights({"  借款管理 "}, 0, everything).items, QSet<QString>{"mnu_jk"});
        QVERIFY(ApplyClassicRights({"总(分)包合同登记管理"}, 0, everything).items.isEmpty());
        QVERIFY(ApplyClassicRights({"借款管理x"}, 0, everything).items.isEmpty());
    }

    void tabSlotsAndStockItems()
    {
        const ClassicPlan p = ApplyClassicRights({"银行日记帐", "员工月考勤汇总", "借款还款查询", "原材料参数设置",
                                                  "供应商运输工具设置"},
                                                 0, everything);
        for (int s = 1; s <= 31; ++s) {
            const bool granted = s == 28 || s == 30 || s == 23 || s == 10;
            QCOMPARE(p.tabRights[s], granted ? s : 0);
        }
        QVERIFY(p.canAddCl);
        QVERIFY(p.keys.contains(6));
        // The loan query adds no tree node; the file query adds one under "其它查询".
        QCOMPARE(p.tree.size(), 4);
        const ClassicPlan q = ApplyClassicRights({"材料入库查询", "文件查询", "材料入库查询"}, 0, everything);
        QCOMPARE(q.tree.size(), 7);
        QCOMPARE(q.tree[4].key, QStringLiteral("Cl1"));
        QCOMPARE(q.tree[6].key, QStringLiteral("Cl3"));
    }

    void all192AuditEntries()
    {
        int position = 0;
        QSet<QString> captions;
        for (const ClassicEntry& e : classicEntries()) {
            if (e.toolKey != 19)
                continue;
            ++position;
            const AuditKind& kind = auditKinds()[(position - 1) / 6];
            const int level = (position - 1) % 6 + 1;
            QCOMPARE(e.key, kind.entryKey(level));
            QCOMPARE(e.text, kind.entryText(level));
            QCOMPARE(e.action.window, kind.window);
            QCOMPARE(e.action.auditLevel, kind.window.isEmpty() ? 0 : level);
            QCOMPARE(e.action.caption, kind.caption(level));
            if (!kind.window.isEmpty())
                captions.insert(e.action.caption);
            // Its right shows exactly it.
            QCOMPARE(ApplyClassicRights({kind.rightName(level)}, 0, everything).entries, QSet<QString>{e.key});
        }
        QCOMPARE(position, 192);
        QCOMPARE(captions.size(), 186);
        const ClassicEntry* other = classicEntry("qtzc1");
        QCOMPARE(other->text, QStringLiteral("其他支出一级审核"));
        QCOMPARE(classicEntry("fk1")->action.caption, QStringLiteral("罚款一级审核"));
        QCOMPARE(classicEntry("fbht1")->action.caption, QStringLiteral("总(分)包合同一级审核"));
        QCOMPARE(classicEntry("jcqr6")->action.window, QStringLiteral("FrmJcQrSh"));
        QVERIFY(classicEntry("jh2")->flags & KeepsIdle);
        QVERIFY(!(classicEntry("jh1")->flags & KeepsIdle));
        QCOMPARE(classicEntry("ygkq3")->action.kind, OpenSpec::Kind::Nothing);
    }

    void whatCannotOpenDoesNotAppear()
    {
        // Only the bank window exists.
        const Availability bankOnly = [](const OpenSpec& s) {
            return s.kind != OpenSpec::Kind::Window || s.window == QStringLiteral("银行帐管理");
        };
        const ClassicPlan p = ApplyClassicRights({"银行日记帐", "借款管理", "文件查询", "材料入库管理"}, 0, bankOnly);
        QCOMPARE(p.items, QSet<QString>{"mnu_bankCK"});
        QCOMPARE(p.menus, QSet<QString>{"fileru"});
        QVERIFY(!p.keys.contains(15));
        QVERIFY(!p.keys.contains(9));
        QVERIFY(p.entries.isEmpty());
        // The audit and leader drop-downs and the work list have no window behind them.
        QCOMPARE(p.keys, (QSet<int>{1, 2, 3, 17}));
        QVERIFY(!p.workList);
        QVERIFY(ApplyClassicRights({}, 0, everything).workList);
        // One registered leader query brings its key back.
        const Availability oneQuery = [](const OpenSpec& s) {
            return s.kind != OpenSpec::Kind::Window || s.window == QStringLiteral("收支平衡查询");
        };
        QCOMPARE(ApplyClassicRights({}, 0, oneQuery).keys, (QSet<int>{1, 2, 3, 17, 20}));
        // A key whose window is missing goes; its rights still grant the tab slots.
        QCOMPARE(p.tabRights[28], 28);
    }

    void everyCatalogueFunctionHasARule()
    {
        // Every grantable function shows something in the classic window,
        // save the mobile-only setting and two queries whose catalogue names
        // differ from the tree's ("总包合同奖励查询", "材料预算综合查询").
        const QStringList silent = {"总分包合同奖励查询", "材料预算综合分析", "考勤范围和时间设置"};
        for (const FunctionEntry& f : functionCatalog()) {
            const ClassicPlan p = ApplyClassicRights({f.name}, 0, everything);
            const bool shows = !p.items.isEmpty() || p.keys.size() > 6 || !p.entries.isEmpty() || p.tree.size() > 4;
            if (!silent.contains(f.name))
                QVERIFY2(shows, qPrintable(f.name));
        }
    }
};

QTEST_MAIN(TstClassicRights)
#include "tst_classic_rights.moc"
