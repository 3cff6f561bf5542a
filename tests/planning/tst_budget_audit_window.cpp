// The budget audit window: decisions and withdrawals by level and depth
// through its keys, the print offer of the last approval and the print
// work table it fills.
#include "planning/budget_audit/budget_audit_window.h"
#include "planning/budgets/budget_store.h"
#include "report/report_runner.h"
#include "db/database_setup.h"
#include "support/app_fixture.h"
#include "support/window_helpers.h"
#include "ui/list_grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

using namespace yq;
using namespace yq::budget_audit;

namespace {

// A budget of two lines on 一号工地 with its audit row: depth, and the
// states of levels 1 and 2.
void storeBudget(Db& db, const QString& number, int depth, const QString& level1, const QString& level2 = "未审核")
{
    for (int line = 1; line <= 2; ++line)
        QCOMPARE(db.exec("insert into 材料预算表 (编号, 日期, 工地名称, 预算名称, 序号, 类别, 品名, 规格, 单位, 预算数量, "
                         "预算单价, 预算金额, 备注, 预算人, 进度标志, 控制标志, 节材确认标志) values (?, '2023-01-05', "
                         "'一号工地', '主体', ?, '大材', ?, '48', '', 10, 2.5, 25, '无', '张三', '基础', '是', 0)",
                         {number, line, line == 1 ? "钢管" : "扣件"}),
                 1);
    const bool inForce = (depth == 1 && level1 == "通过") || (depth == 2 && level2 == "通过");
    QCOMPARE(db.exec("insert into 采购计划审核表 (计划编号, 审核状态, 审核人, 审核状态2, 审核人2, 审核状态3, 审核状态4, "
                     "审核状态5, 审核状态6, 状态, 级别) values (?, ?, ?, ?, ?, '未审核', '未审核', '未审核', '未审核', ?, ?)",
                     {number, level1, level1 == "通过" ? "李四" : "", level2, level2 == "通过" ? "王五" : "",
                      inForce ? 1 : 0, depth}),
             1);
}

QString stored(Db& db, const QString& column, const QString& number = "YS001")
{
    return db.firstValue("select " + column + " from 采购计划审核表 where 计划编号 = ?", {number}).toString();
}

} // namespace

class TstBudgetAuditWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { budgets::registerBudgetRules(); }

    void showsBudget()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        f.signIn(kSuperUserId, {"一号工地"});
        storeBudget(f.db(), "YS001", 2, "未审核");
        BudgetAuditWindow w(f.ctx, {"预算一级审核", 0, 0, 1, {}});
        QCOMPARE(w.windowTitle(), QString("预算一级审核"));
        auto* pending = test::child<ListGrid>(w, "MSF(0)");
        QCOMPARE(pending->dataRows(), 1);
        QCOMPARE(pending->text(0, 1), QString("预算编号"));
        QVERIFY(w.showListRow(0, 1));
        QCOMPARE(test::child<QLineEdit>(w, "Txt(1)")->text(), QString("主体"));
        QCOMPARE(test::child<QLineEdit>(w, "Txt(5)")->text(), QString("基础"));
        QCOMPARE(test::child<QComboBox>(w, "Cmb(0)")->currentText(), QString("一号工地"));
        QVERIFY(test::child<QComboBox>(w, "Cmb(1)")->currentText().isEmpty());
        auto* lines = test::child<ListGrid>(w, "MSH");
        QCOMPARE(lines->dataRows(), 2); // no total row
        QCOMPARE(lines->rowTexts(2), QStringList({"2", "大材", "", "扣件", "48", "无", "10", "2.5", "25"}));
    }

    // Each case: depth, stored level 1 and 2, the window's level, the key
    // (1 审核 "通过", 2 反审核 answered Yes), then the message shown, the
    // states of levels 1 and 2 and 状态 afterwards.
    void keys_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("level1");
        QTest::addColumn<QString>("level2");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("approve 1 of 2") << 2 << "未审核" << "未审核" << 1 << 1 << "" << QStringList{"通过", "未审核", "0"};
        QTest::newRow("approve last") << 2 << "通过" << "未审核" << 2 << 1 << "是否打印预算单"
                                      << QStringList{"通过", "通过", "1"};
        QTest::newRow("withdraw 1") << 2 << "通过" << "未审核" << 1 << 2 << "您确认要删除该条计划的审核吗！"
                                    << QStringList{"未审核", "未审核", "0"};
        QTest::newRow("withdraw 1 under 2") << 2 << "通过" << "通过" << 1 << 2 << "该计划二级级审核已经通过，无法反审核一级！"
                                            << QStringList{"通过", "通过", "1"};
        QTest::newRow("withdraw last") << 2 << "通过" << "通过" << 2 << 2 << "您确认要删除该条计划的审核吗！"
                                       << QStringList{"未审核", "未审核", "0"};
    }
    void keys()
    {
        QFETCH(int, depth);
        QFETCH(QString, level1);
        QFETCH(QString, level2);
        QFETCH(int, level);
        QFETCH(int, key);
        QFETCH(QString, message);
        QFETCH(QStringList, after);
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        f.signIn(kSuperUserId, {"一号工地"});
        QTemporaryDir out;
        PdfReportRunner runner(out.path());
        f.ctx.setReportRunner(&runner);
        storeBudget(f.db(), "YS001", depth, level1, level2);
        const QString before = f.db().firstValue("select sum(预算金额) from 材料预算表").toString();
        BudgetAuditWindow w(f.ctx, {"", 0, 0, level, {}});
        const int list = key == 1 ? 0 : 1;
        QVERIFY(w.showListRow(list, 1));
        f.prompt.answers = {true, true};
        w.pressKey(key);
        const QStringList texts = f.prompt.texts();
        if (message.isEmpty())
            QVERIFY(texts.isEmpty());
        else
            QVERIFY2(texts.contains(message), qPrintable(texts.join('|')));
        QCOMPARE(QStringList({stored(f.db(), "审核状态"), stored(f.db(), "审核状态2"), stored(f.db(), "状态")}), after);
        QCOMPARE(f.db().firstValue("select sum(预算金额) from 材料预算表").toString(), before);
        if (message == "是否打印预算单") {
            // Printed with the work table of the budget and its audit trail.
            QCOMPARE(runner.shown.size(), 1);
            const Rows rows = f.db().rows("select 序号, 品名, 审核状态, 审核人, 审核人2, 审核日期 from " +
                                          f.ctx.session().printTable() + " order by 序号");
            QCOMPARE(rows.size(), 2);
            QCOMPARE(rows[1].value(1).toString(), QString("扣件"));
            QCOMPARE(rows[1].value(2).toString(), QString("通过"));
            QCOMPARE(rows[1].value(3).toString(), QString("李四"));
            QCOMPARE(rows[1].value(4).toString(), QString("kolva"));
            QCOMPARE(rows[1].value(5).toString(), QString("2023-01-05"));
            QCOMPARE(f.db().firstValue("select count(*) from 审核日志表 where 编号 = 'YS001' and 标识 = 'YS' and "
                                       "审核级别 = 2 and 审核状态 = '通过'")
                         .toInt(),
                     1);
        }
        if (after[0] == "未审核")
            QCOMPARE(f.db().firstValue("select count(*) from 审核日志表 where 编号 = 'YS001' and 标识 = 'YS' and "
                                       "审核状态 = '反审核'")
                         .toInt(),
                     1);
    }

    // The reset leaves the print key as the last click set it; printing
    // with nothing shown says so and leaves the work table alone.
    void printAfterReset()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        f.signIn(kSuperUserId, {"一号工地"});
        storeBudget(f.db(), "YS001", 1, "通过");
        BudgetAuditWindow w(f.ctx, {"", 0, 0, 1, {}});
        QVERIFY(w.showListRow(1, 1));
        QVERIFY(test::key(w, "Toolbar1", 3)->isEnabled());
        w.pressKey(4);
        QVERIFY(test::key(w, "Toolbar1", 3)->isEnabled());
        w.pressKey(3);
        QCOMPARE(f.prompt.shown.size(), 1);
        QCOMPARE(f.prompt.shown[0].text, QString("请在已审核列表里选择要大于的计划单！"));
        QCOMPARE(f.prompt.shown[0].caption, kAppTitle);
    }
};

QTEST_MAIN(TstBudgetAuditWindow)
#include "tst_budget_audit_window.moc"
