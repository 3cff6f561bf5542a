// The plan windows driven through their controls: a plan entered, saved,
// reopened and refused deletion in 采购计划管理; the auditor's price edit
// written back by his decision in 采购计划审核管理; the combined query's
// figures and a merge.
#include "documents/ui/line_grid.h"
#include "documents/ui/list_panel.h"
#include "planning/plans/plan_audit_window.h"
#include "planning/plans/plan_combined_window.h"
#include "planning/plans/plan_store.h"
#include "planning/plans/plan_window.h"
#include "planning/plans/plan_windows.h"
#include "plan_fixture.h"
#include "support/app_fixture.h"
#include "support/window_helpers.h"
#include "ui/list_grid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using namespace yq;
using namespace yq::plans;

namespace {

int count(Db& db, const QString& sql, const Args& args = {})
{
    return db.firstValue(sql, args).toInt();
}

QString keyStates(QWidget& w)
{
    QString s;
    for (int n = 1; n <= 5; ++n)
        s += test::key(w, "Toolbar1", n)->isEnabled() ? '1' : '0';
    return s;
}

bool loadIntoWindow(PlanWindow& w, Db& db, const QString& number)
{
    auto* list = w.findChild<ListPanel*>("Picture2");
    list->setRows(planListRows(db, number));
    list->showList();
    return w.loadListRow(1);
}

void fillLine(LineGrid* lines, int row, const QStringList& cells)
{
    for (int c = 1; c < cells.size(); ++c)
        lines->setCell(row, c, cells[c]);
}

} // namespace

class TstPlanWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registerPlanRules(); }

    void enterSaveReopenDelete()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::addSite(f.db(), "一号工地", 0, 0);
        PlanWindow w(f.ctx, {});
        QCOMPARE(keyStates(w), QString("11000"));
        test::press(w, "Toolbar1", 2);
        QCOMPARE(keyStates(w), QString("00010"));
        QCOMPARE(test::child<QLineEdit>(w, "Txt(0)")->text(), QString("JH230105001"));
        QVERIFY(test::child<QLineEdit>(w, "Txt(0)")->isReadOnly());
        test::child<QLineEdit>(w, "Txt(1)")->setText("一月计划");
        w.setSite("一号工地");
        test::child<QCheckBox>(w, "CK")->click();
        test::child<QCheckBox>(w, "Ckjg")->click();
        QVERIFY(!test::child<QCheckBox>(w, "CK")->isChecked());
        fillLine(w.lines(), 1, {"1", "大材", "钢材", "钢管", "48", "米", "10", "2.5", "25", "2023-2-1", "急"});
        fillLine(w.lines(), 2, {"2", "大材", "", "扣件", "", "个", "100", "1.2", "120", "", ""});

        // A bad arrival date is refused with nothing stored.
        w.lines()->setCell(2, ColArrival, "下周");
        test::press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts().last(), QString("第2行计划到货日期格式不正确！"));
        QCOMPARE(count(f.db(), "select count(*) from 采购计划表"), 0);
        w.lines()->setCell(2, ColArrival, "");

        f.prompt.answers = {false}; // 是否打印计划单
        test::press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts().last(), QString("是否打印计划单"));
        QCOMPARE(keyStates(w), QString("11000"));
        QCOMPARE(count(f.db(), "select count(*) from 采购计划表 where 编号 = 'JH230105001' and 价格隐藏标志 = 1 and "
                               "备注 = '无'"),
                 2);
        QCOMPARE(f.db().firstValue("select 计划到货日期 from 采购计划表 where 品名 = '钢管'").toString(),
                 QString("2023-02-01"));

        QVERIFY(loadIntoWindow(w, f.db(), "JH230105001"));
        QCOMPARE(keyStates(w), QString("11111"));
        QCOMPARE(w.lines()->cell(1, ColName), QString("扣件")); // by 品名, then 规格
        QVERIFY(test::child<QCheckBox>(w, "Ckjg")->isChecked());

        // Material received against the plan: the delete is refused.
        test::addReceipt(f.db(), "材料入库表", "JH230105001", "一号工地", "钢管", 1, 2);
        f.prompt.answers = {true};
        test::press(w, "Toolbar1", 3);
        QCOMPARE(f.prompt.texts().last(), kPlanReceivedRefusal);
        QCOMPARE(count(f.db(), "select count(*) from 采购计划表"), 2);

        // Nor may the received line be dropped by a save.
        w.lines()->grid()->setCurrentRow(2);
        test::click(w, "CmbDeleteRow");
        test::press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts().last(), kLineReceivedRefusal);
        QCOMPARE(count(f.db(), "select count(*) from 采购计划表"), 2);
        QCOMPARE(f.prompt.unexpected, 0);
    }

    // At the plan-change level the auditor's price goes back into the plan
    // with his approval.
    void auditorEditsPrices()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::addSite(f.db(), "一号工地", 0, 1, 1);
        Session s = f.ctx.session();
        s.sites = SiteScope({"一号工地"});
        f.ctx.setSession(s);
        AuditEngine e(f.db(), f.ctx.session());
        const QString number = test::saveNewPlan(e, {test::planLine("钢管", 4, 10)});
        WindowArgs args;
        args.auditLevel = 1;
        PlanAuditWindow w(f.ctx, args);
        w.show();
        QVERIFY(w.showListRow(0, 1));
        QCOMPARE(w.planEditLevel(), 1);
        QCOMPARE(w.lines()->cell(2, ColNo), QString("合计"));
        w.lines()->openEditor(1, ColPrice);
        auto* box = w.lines()->numberBox("TxtIn");
        QVERIFY(box && box->isVisible());
        box->setText("12.5");
        QTest::keyClick(box, Qt::Key_Return);
        w.lines()->hideEditors();
        QCOMPARE(w.lines()->cell(1, ColAmount), QString("50"));
        QCOMPARE(w.lines()->cell(2, ColAmount), QString("50.00"));
        f.prompt.answers = {false}; // 是否打印计划单
        w.pressKey(1);
        QCOMPARE(f.db().firstValue("select 计划单价 from 采购计划表 where 编号 = ?", {number}).toDouble(), 12.5);
        QCOMPARE(f.db().firstValue("select 计划金额 from 采购计划表 where 编号 = ?", {number}).toDouble(), 50.0);
        QCOMPARE(f.db().firstValue("select 审核状态 from 采购计划审核表 where 计划编号 = ?", {number}).toString(),
                 QString("通过"));
        QCOMPARE(f.prompt.unexpected, 0);
    }

    void combinedQueryAndMerge()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        registerPlanWindows(f.windows);
        test::addSite(f.db(), "一号工地");
        Session s = f.ctx.session();
        s.sites = SiteScope({"一号工地"});
        f.ctx.setSession(s);
        AuditEngine e(f.db(), f.ctx.session());
        const QString a = test::saveNewPlan(e, {test::planLine("钢管", 10, 2)});
        const QString b = test::saveNewPlan(e, {test::planLine("钢管", 30, 4)});
        test::addReceipt(f.db(), "材料入库表", a, "一号工地", "钢管", 12, 30);

        PlanCombinedWindow w(f.ctx);
        auto* list = w.findChild<ListPanel*>("Picture2");
        list->setRows({{a, "一号工地", "一月计划", "2023-01-05", "kolva", "无", "False", ""}});
        QVERIFY(w.loadListRow(1));
        QCOMPARE(w.lines()->rowTexts(1).mid(6),
                 (QStringList{"10", "2", "20", "12", "2.50", "30", "-2.00"}));
        QCOMPARE(test::child<QLabel>(w, "Labsh")->text(), QString("未审核或未通过审核"));

        f.modal.steps << [&](QDialog& d) {
            d.findChild<QPlainTextEdit*>("Txt")->setPlainText(a + "," + b);
            test::click(d, "Cmd");
            return int(QDialog::Accepted);
        };
        f.prompt.answers = {false}; // 是否打印合并单据？
        w.pressKey(3);
        QVERIFY(w.merged());
        QCOMPARE(w.lines()->rowTexts(1).mid(1),
                 (QStringList{"大材", "钢材", "钢管", "48", "米", "40", "3.00", "140.00", "12", "2.50", "30", "28.00"}));
        QVERIFY(!test::child<QLineEdit>(w, "Txt(0)")->isVisibleTo(&w));
        // Loading a plan again leaves the merged view.
        list->setRows({{b, "一号工地", "一月计划", "2023-01-05", "kolva", "无", "False", ""}});
        QVERIFY(w.loadListRow(1));
        QVERIFY(!w.merged());
        QCOMPARE(f.prompt.unexpected, 0);
        QCOMPARE(f.modal.unexpected, 0);
    }
};

QTEST_MAIN(TstPlanWindows)
#include "tst_plan_windows.moc"
