// The saving windows through their controls: a slip computed, corrected,
// saved and deleted; the audit window's lines, decision and print rule;
// the settings window's add-mode save and its duplicate refusal.
#include "documents/ui/list_panel.h"
#include "planning/saving/cell_editor.h"
#include "planning/saving/saving_audit_window.h"
#include "planning/saving/settings_window.h"
#include "planning/saving/slip_window.h"
#include "report/report_runner.h"
#include "db/database_setup.h"
#include "support/app_fixture.h"
#include "support/window_helpers.h"
#include "ui/list_grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace yq;
using namespace yq::saving;

namespace {

void seed(Db& db)
{
    for (const char* name : {"钢管", "扣件"})
        QCOMPARE(db.exec("insert into 材料预算表 (编号, 日期, 工地名称, 类别, 品名, 规格, 单位, 预算数量, 预算金额, 控制标志, "
                         "节材确认标志) values ('YS1', '2023-01-05', '一号工地', '大材', ?, '48', '米', 10, 50, '是', 0)",
                         {name}),
                 1);
    QCOMPARE(db.exec("insert into 材料出库表 (编号, 日期, 工地名称, 类别, 品名, 规格, 单位, 总量, 金额) "
                     "values ('CK1', '2023-01-05', '一号工地', '大材', '钢管', '48', '米', 8, 40)"),
             1);
    QCOMPARE(db.exec("insert into 节材设置表 (工地名称, 部门, 员工编号, 姓名, 奖惩比例, 经办人) "
                     "values ('一号工地', '木工', 'E1', '张三', 50, 'kolva')"),
             1);
}

int count(Db& db, const QString& sql, const Args& args = {})
{
    return db.firstValue(sql, args).toInt();
}

} // namespace

class TstSavingWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registerSavingRules(); }

    void slipWindow()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        f.signIn(kSuperUserId, {"一号工地"});
        seed(f.db());
        SlipWindow w(f.ctx, {});
        QCOMPARE(w.windowTitle(), QString("节材确认单"));
        test::press(w, "Toolbar1", 2);
        QCOMPARE(test::child<QLineEdit>(w, "Txt(0)")->text(), QString("JC230105001"));
        test::child<QComboBox>(w, "Cmb(0)")->setEditText("一号工地");
        w.calculate();
        auto* lines = test::child<ListGrid>(w, "MSF");
        QCOMPARE(lines->dataRows(), 3);
        const int pipe = lines->text(1, 2) == "钢管" ? 1 : 2;
        QCOMPARE(lines->rowTexts(pipe).mid(8), QStringList({"8.000", "5.00", "40.00", "2.000", "20.00%", "10.00"}));
        QCOMPARE(lines->rowTexts(3 - pipe).mid(8), QStringList({"", "", "", "", "", ""})); // never used
        QCOMPARE(lines->text(3, 0), QString("合计："));
        QCOMPARE(lines->text(3, 13), QString("60"));
        auto* shares = test::child<ListGrid>(w, "MSFMX");
        QCOMPARE(shares->rowTexts(1), QStringList({"1", "E1", "张三", "50", "60", "30.00"}));

        // A hand correction of the amount, typed with a second point.
        auto* editor = test::child<CellEditor>(w, "TxtIn");
        editor->edit(1, 5);
        QTest::keyClicks(editor, "a");
        QCOMPARE(f.prompt.texts().value(0), QString("必须为数字!"));
        editor->setText("12.5.3");
        f.prompt.answers = {false};
        test::press(w, "Toolbar1", 3);
        QCOMPARE(f.prompt.texts().last(), QString("是否打印节材确认单"));
        QCOMPARE(f.db().firstValue("select 奖惩金额 from 节材分配表 where 编号 = 'JC230105001'").toDouble(), 12.5);
        QCOMPARE(count(f.db(), "select count(*) from 节材确认表 where 编号 = 'JC230105001' and 状态 = 1"), 2);

        // Found again, then deleted without a question: the lines are free again.
        test::press(w, "Toolbar1", 1);
        test::child<QPushButton>(w, "Button1")->click();
        auto* list = w.findChild<ListPanel*>("Picture2");
        QCOMPARE(list->grid()->dataRows(), 1);
        QVERIFY(w.loadListRow(1));
        QCOMPARE(test::child<ListGrid>(w, "MSFMX")->text(1, 5), QString("12.50"));
        f.prompt.shown.clear();
        test::press(w, "Toolbar1", 4);
        QVERIFY(f.prompt.shown.isEmpty());
        QCOMPARE(count(f.db(), "select count(*) from 节材确认表"), 0);
        QCOMPARE(count(f.db(), "select count(*) from 材料预算表 where 节材确认标志 = 0 and 节材确认编号 is null"), 2);
    }

    void auditWindow()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        f.signIn(kSuperUserId, {"一号工地"});
        seed(f.db());
        QTemporaryDir out;
        PdfReportRunner runner(out.path());
        f.ctx.setReportRunner(&runner);
        QCOMPARE(f.db().exec("insert into 功能审核级别表 (工地名称, 功能名称, 审核级别) values ('一号工地', '节材确认', 2)"), 1);
        SlipWindow slip(f.ctx, {});
        test::press(slip, "Toolbar1", 2);
        test::child<QComboBox>(slip, "Cmb(0)")->setEditText("一号工地");
        slip.calculate();
        test::press(slip, "Toolbar1", 3);
        QCOMPARE(f.prompt.texts().last(), QString("审核通过后方可以打印节材确认单！"));

        for (int level : {1, 2}) {
            SavingAuditWindow w(f.ctx, {"", 0, 0, level, {}});
            QVERIFY(w.showListRow(0, 1));
            QCOMPARE(test::child<QLineEdit>(w, "Txt(1)")->text(), QString("JC230105001"));
            auto* lines = test::child<ListGrid>(w, "MSH");
            QCOMPARE(lines->text(3, 0), QString("合计："));
            QCOMPARE(lines->text(3, 13), QString("10")); // the lines' stored 节约金额
            QCOMPARE(test::child<ListGrid>(w, "MSFMX")->dataRows(), 1);
            w.pressKey(1);
            QCOMPARE(count(f.db(), "select count(*) from 节材分配表 where 状态 = 1"), level == 2 ? 1 : 0);
        }
        for (int level : {1, 2}) {
            SavingAuditWindow w(f.ctx, {"", 0, 0, level, {}});
            QVERIFY(w.showListRow(1, 1));
            f.prompt.shown.clear();
            w.pressKey(3);
            if (level == 1) {
                // Only the last level prints, though the slip is in force.
                QCOMPARE(f.prompt.texts(), QStringList({"此审核流程尚未完成，只能在最后一级实现打印！"}));
                QCOMPARE(runner.shown.size(), 0);
            } else {
                QVERIFY(f.prompt.texts().isEmpty());
                QCOMPARE(runner.shown.size(), 1);
                QCOMPARE(count(f.db(), "select count(*) from " + f.ctx.session().printTable() + " where 审核人2 = 'kolva'"), 1);
            }
        }
    }

    void settingsWindow()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        SettingsWindow w(f.ctx, {});
        w.pressKey(2);
        test::child<QComboBox>(w, "Cmb")->setEditText("一号工地");
        auto* grid = test::child<ListGrid>(w, "MSH");
        grid->appendRow({"木工", " E1", "张三", "12.5"});
        grid->appendRow({"瓦工", "E2", "李四", ""});
        f.prompt.answers = {false};
        QVERIFY(w.save());
        QCOMPARE(f.prompt.texts(), QStringList({"保存成功，是否继续添加下一条记录?"}));
        QCOMPARE(count(f.db(), "select count(*) from 节材设置表 where 工地名称 = '一号工地' and 经办人 = 'kolva'"), 2);
        QCOMPARE(f.db().firstValue("select 员工编号 from 节材设置表 where 姓名 = '张三'").toString(), QString("E1"));
        QCOMPARE(w.mode(), SettingsMode::Edit);

        f.prompt.shown.clear();
        w.pressKey(2);
        test::child<QComboBox>(w, "Cmb")->setEditText("一号工地");
        grid->appendRow({"木工", "E3", "李四", "5"});
        QVERIFY(!w.save());
        QCOMPARE(f.prompt.shown.value(0).text, kSettingExists);
        QCOMPARE(f.prompt.shown.value(0).caption, kAppTitle);

        // The delete key needs a site.
        f.prompt.shown.clear();
        test::child<QComboBox>(w, "Cmb")->setEditText("");
        w.pressKey(4);
        QCOMPARE(f.prompt.texts(), QStringList({"工地名称不能为空！"}));
        QCOMPARE(count(f.db(), "select count(*) from 节材设置表"), 2);
    }
};

QTEST_MAIN(TstSavingWindows)
#include "tst_saving_windows.moc"
