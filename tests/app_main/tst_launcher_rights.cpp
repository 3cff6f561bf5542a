// The launcher's rights plan: which buttons each panel gets from the user's
// rights rows, what the rows enable besides, and what a reset leaves.
#include "app/launcher/launcher_panels.h"
#include "app/launcher/launcher_rights.h"
#include "app/main_windows/function_targets.h"
#include "rights/function_catalog.h"

#include <QtTest>

using namespace yq;

namespace {

QVector<RightRow> rows(const QList<std::pair<QVariant, QString>>& list)
{
    QVector<RightRow> out;
    for (const auto& [c, n] : list)
        out.append({c, n});
    return out;
}

QSet<int> everyoneGets()
{
    return {7, 8, 9, 12, 13, 15, 16, 17, 18, 22, 24, 26, 27};
}

} // namespace

class TstLauncherRights : public QObject {
    Q_OBJECT

private slots:
    void noRightsLeavesTheCommonPictures()
    {
        const LauncherPlan p = ApplyLauncherRights({});
        for (int c = 1; c <= 14; ++c)
            QVERIFY(p.panel(c).isEmpty());
        QCOMPARE(p.enabledPictures, everyoneGets());
        QVERIFY(!p.attachmentCentre && !p.dataCentre && !p.canAddCl && !p.addressBookNumber);
        for (int s = 1; s <= 31; ++s)
            QCOMPARE(p.tabRights[s], 0);
    }

    void panelsFillUpToTheirLimit_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("rights");
        QTest::addColumn<int>("buttons");
        QTest::newRow("base settings: the 18th gets none") << 1 << 18 << 17;
        QTest::newRow("office: 16 of its 21 buttons") << 10 << 20 << 16;
        QTest::newRow("contracts: 12 of 13") << 3 << 13 << 12;
        QTest::newRow("audit: 192 rights on buttons 0 to 191") << 12 << 192 << 192;
        QTest::newRow("audit: at most 193") << 12 << 196 << 193;
        QTest::newRow("reports") << 14 << 44 << 43;
    }
    void panelsFillUpToTheirLimit()
    {
        QFETCH(int, category);
        QFETCH(int, rights);
        QFETCH(int, buttons);
        QVector<RightRow> list;
        for (int i = 0; i < rights; ++i)
            list.append({category, QStringLiteral("功能%1").arg(i)});
        const LauncherPlan p = ApplyLauncherRights(list);
        QCOMPARE(p.panel(category).size(), buttons);
        QCOMPARE(p.panel(category).first(), QStringLiteral("功能0"));
        QCOMPARE(p.panel(category).last(), QStringLiteral("功能%1").arg(buttons - 1));
    }

    void aRowBeyondTheLimitHasNoFurtherEffect()
    {
        QVector<RightRow> list;
        for (int i = 0; i < 17; ++i)
            list.append({1, QStringLiteral("功能%1").arg(i)});
        list.append({1, QStringLiteral("供应商信息管理")});
        list.append({1, QStringLiteral("原材料参数设置")});
        const LauncherPlan p = ApplyLauncherRights(list);
        QCOMPARE(p.panel(1).size(), 17);
        QVERIFY(p.panel(3).isEmpty());
        QVERIFY(p.panel(7).isEmpty());
        QCOMPARE(p.tabRights[9], 0);
        QVERIFY(!p.canAddCl);
    }

    void sharedBaseRightsStandBeforeThePanelsOwn()
    {
        const LauncherPlan p = ApplyLauncherRights(rows({{1, "供应商信息管理"},
                                                         {1, "员工信息管理"},
                                                         {1, "银行帐户信息管理"},
                                                         {3, "总分包合同登记管理"},
                                                         {4, "班组考核管理"},
                                                         {7, "材料入库管理"},
                                                         {9, "银行日记帐"}}));
        QCOMPARE(p.panel(1), (QStringList{"供应商信息管理", "员工信息管理", "银行帐户信息管理"}));
        QCOMPARE(p.panel(3), (QStringList{"供应商信息管理", "总分包合同登记管理"}));
        QCOMPARE(p.panel(7), (QStringList{"供应商信息管理", "材料入库管理"}));
        QCOMPARE(p.panel(4), (QStringList{"员工信息管理", "班组考核管理"}));
        QCOMPARE(p.panel(9), (QStringList{"银行帐户信息管理", "银行日记帐"}));
        QCOMPARE(p.tabRights[9], 9);
        QCOMPARE(p.tabRights[26], 26);
        QCOMPARE(p.tabRights[28], 28);
        QVERIFY(p.enabledPictures.contains(7));
        QVERIFY(p.addressBookNumber);
    }

    void ignoredCategories_data()
    {
        QTest::addColumn<QVariant>("category");
        QTest::newRow("queries") << QVariant(13);
        QTest::newRow("zero") << QVariant(0);
        QTest::newRow("fifteen") << QVariant(15);
        QTest::newRow("null") << QVariant();
        QTest::newRow("not a number") << QVariant(QStringLiteral("x"));
    }
    void ignoredCategories()
    {
        QFETCH(QVariant, category);
        const LauncherPlan p = ApplyLauncherRights({{category, QStringLiteral("材料入库查询")}});
        for (int c = 1; c <= 14; ++c)
            QVERIFY(p.panel(c).isEmpty());
        // A category written with blanks still reads as its number.
        QCOMPARE(ApplyLauncherRights({{QStringLiteral(" 7 "), QStringLiteral("材料入库管理")}}).panel(7).size(), 1);
    }

    void effectsDependOnTheCategoryAndTheExactName()
    {
        // Stored under category 9 the bank right grants its slot but no second button.
        LauncherPlan p = ApplyLauncherRights(rows({{9, "银行帐户信息管理"}}));
        QCOMPARE(p.tabRights[26], 26);
        QVERIFY(p.panel(1).isEmpty());
        // The stock-item right counts only in category 1.
        QVERIFY(!ApplyLauncherRights(rows({{7, "原材料参数设置"}})).canAddCl);
        QVERIFY(ApplyLauncherRights(rows({{1, "原材料参数设置"}})).canAddCl);
        // A trailing blank keeps the button's caption and loses the effects.
        p = ApplyLauncherRights(rows({{1, "供应商信息管理 "}}));
        QCOMPARE(p.panel(1), QStringList{"供应商信息管理 "});
        QVERIFY(p.panel(3).isEmpty());
        QCOMPARE(p.tabRights[9], 0);
        // Two rows of one name give two buttons.
        QCOMPARE(ApplyLauncherRights(rows({{6, "采购计划管理"}, {6, "采购计划管理"}})).panel(6).size(), 2);
    }

    void picturesAndLabelsByRight()
    {
        const LauncherPlan p = ApplyLauncherRights(rows({{9, "其它支出管理"},
                                                         {10, "文件查询"},
                                                         {10, "信息发布管理"},
                                                         {10, "附件中心"},
                                                         {11, "施工日志管理"},
                                                         {11, "安全检查管理"},
                                                         {14, "工程利润统计报表"},
                                                         {10, "员工月考勤汇总"}}));
        for (int i : {10, 11, 25, 23, 19})
            QVERIFY2(p.enabledPictures.contains(i), qPrintable(QString::number(i)));
        for (int i : {14, 20, 21, 28})
            QVERIFY2(!p.enabledPictures.contains(i), qPrintable(QString::number(i)));
        QVERIFY(p.attachmentCentre);
        QVERIFY(p.dataCentre);
        QCOMPARE(p.tabRights[30], 30);
        // Any assessment right opens the five assessment icons.
        const LauncherPlan a = ApplyLauncherRights(rows({{4, "考核单设置"}}));
        for (int i : {14, 28, 29, 30, 31})
            QVERIFY(a.enabledPictures.contains(i));
    }

    void reLoginStartsFromTheReset()
    {
        // The plan of a second user carries nothing of the first.
        const LauncherPlan first = ApplyLauncherRights(rows({{1, "供应商信息管理"}, {9, "其它支出管理"}}));
        QVERIFY(first.tabRights[9] == 9);
        const LauncherPlan second = ApplyLauncherRights(rows({{6, "采购计划管理"}}));
        QCOMPARE(second.panel(6), QStringList{"采购计划管理"});
        QVERIFY(second.panel(1).isEmpty() && second.panel(3).isEmpty());
        QCOMPARE(second.tabRights[9], 0);
        QCOMPARE(second.enabledPictures, everyoneGets());
    }

    void everyCatalogueFunctionIsHandledByItsPanel()
    {
        // Every function of a category with a panel has an entry there, but
        // the attendance deletion that the office panel does not know and the
        // data centre rights.
        const QStringList unhandled = {"10/员工考勤记录删除管理"};
        for (const FunctionEntry& f : functionCatalog()) {
            if (f.category == 13)
                continue;
            const QString key = QStringLiteral("%1/%2").arg(f.category).arg(f.name);
            if (unhandled.contains(key))
                QVERIFY(!launcherPanelEntry(f.category, f.name));
            else
                QVERIFY2(launcherPanelEntry(f.category, f.name), qPrintable(key));
        }
    }

    void auditEntriesOpenTheirWindowAtTheLevel_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("level");
        QTest::newRow("budget") << "预算五级审核" << "材料预算审核管理" << "材料预算五级审核" << 5;
        QTest::newRow("contract change") << "总分包合同变更六级审核" << "工程合同变更审核管理"
                                         << "总(分)包合同变更六级审核" << 6;
        QTest::newRow("supply payment") << "供销采购合同付款三级审核" << "供销合同付款审核管理"
                                        << "供销合同付款三级审核" << 3;
        QTest::newRow("other expenses") << "其它支出五级审核" << "其它支出审核管理" << "其他支出五级审核" << 5;
        QTest::newRow("rewards and fines") << "奖惩二级审核" << "FrmFkSh1" << "奖惩二级审核" << 2;
    }
    void auditEntriesOpenTheirWindowAtTheLevel()
    {
        QFETCH(QString, caption);
        QFETCH(QString, window);
        QFETCH(QString, title);
        QFETCH(int, level);
        const PanelEntry* e = launcherPanelEntry(12, caption);
        QVERIFY(e);
        QCOMPARE(e->action.window, window);
        QCOMPARE(e->action.caption, title);
        QCOMPARE(e->action.auditLevel, level);
        QVERIFY(!launcherPanelEntry(12, caption + QLatin1Char(' ')));
        QCOMPARE(launcherPanelEntry(12, QStringLiteral("员工考勤三级审核"))->action.message,
                 QStringLiteral("功能尚未开放！"));
    }

    void tabbedTargets()
    {
        const OpenSpec* s = functionTarget(QStringLiteral("供应商运输工具设置"));
        QVERIFY(s && s->tabs);
        QCOMPARE(s->window, QStringLiteral("供应商管理"));
        QCOMPARE(s->tabs->control, QStringLiteral("SSTab"));
        QCOMPARE(s->tabs->firstSlot, 9);
        QCOMPARE(s->tabs->lastSlot, 13);
        QCOMPARE(s->tabs->current, 1);
        QVERIFY(functionTarget(QStringLiteral("固定资产使用统计"))->tabs->forceCurrent);
        QVERIFY(!functionTarget(QStringLiteral("银行日记帐"))->tabs->forceCurrent);
        QCOMPARE(functionTarget(QStringLiteral("收款明细报表"))->values.value("XmLb").toString(), QStringLiteral("入帐"));
        QCOMPARE(functionTarget(QStringLiteral("总分包合同计量明细报表"))->values.value("HtReportMode").toInt(), 6);
    }
};

QTEST_MAIN(TstLauncherRights)
#include "tst_launcher_rights.moc"
