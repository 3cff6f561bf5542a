// The budget window on the document kit, driven through its controls: the
// button states, the audit-trail panel by depth, the edit lock, and a
// save, load and delete round trip.
#include "documents/ui/line_grid.h"
#include "documents/ui/list_panel.h"
#include "pickers/doc_query/document_rows.h"
#include "planning/budgets/budget_store.h"
#include "planning/budgets/budget_window.h"
#include "support/app_fixture.h"
#include "support/window_helpers.h"
#include "ui/list_grid.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QtTest>

using namespace yq;
using namespace yq::budgets;

namespace {

int count(Db& db, const QString& sql, const Args& args = {})
{
    return db.firstValue(sql, args).toInt();
}

// The states of keys 1 to 5 (查询 … 打印) as "11000".
QString keyStates(QWidget& w)
{
    QString s;
    for (int n = 1; n <= 5; ++n)
        s += test::key(w, "Toolbar1", n)->isEnabled() ? '1' : '0';
    return s;
}

void setSession(test::AppFixture& f, const QString& name)
{
    Session s = f.ctx.session();
    s.curUserName = name;
    s.sites = SiteScope({"一号工地"});
    f.ctx.setSession(s);
}

// A stored budget of two lines with its audit row at `depth`, level 1 as given.
void storeBudget(Db& db, const QString& number, int depth, const QString& level1 = "未审核",
                 const QString& maker = "张三", int settled = 0)
{
    for (int line = 1; line <= 2; ++line)
        QCOMPARE(db.exec("insert into 材料预算表 (编号, 日期, 工地名称, 预算名称, 序号, 类别, 品名, 规格, 单位, 预算数量, "
                         "预算单价, 预算金额, 备注, 预算人, 控制标志, 节材确认标志) values (?, '2023-01-05', '一号工地', "
                         "'主体', ?, '大材', ?, '48', '米', 10, 2.5, 25, '无', ?, '是', ?)",
                         {number, line, line == 1 ? "钢管" : "扣件", maker, settled}),
                 1);
    QCOMPARE(db.exec("insert into 采购计划审核表 (计划编号, 审核状态, 审核人, 审核日期, 审核状态2, 审核状态3, 审核状态4, "
                     "审核状态5, 审核状态6, 状态, 级别) values (?, ?, ?, ?, '未审核', '未审核', '未审核', '未审核', "
                     "'未审核', ?, ?)",
                     {number, level1, level1 == "通过" ? "李四" : "", level1 == "通过" ? "2023-01-06" : "",
                      depth == 0 ? 1 : 0, depth}),
             1);
}

bool loadIntoWindow(BudgetWindow& w, Db& db, const QString& number)
{
    auto* list = w.findChild<ListPanel*>("Picture2");
    list->setRows(docquery::documentRows(db, 20, number).value());
    list->showList();
    return w.loadListRow(1);
}

} // namespace

class TstBudgetWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registerBudgetRules(); }

    // A new document typed but not saved: Escape, even from inside a field or
    // the line grid, and the close box ask before the typing is dropped.
    void escapeAsksBeforeDroppingANewDocument()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        BudgetWindow w(f.ctx, {});
        w.show();
        test::press(w, "Toolbar1", 2);
        auto* name = test::child<QLineEdit>(w, "Txt(1)");
        name->setFocus();
        name->insert("主体结构");
        const QString question = "您添加或修改的数据未保存，确认放弃保存吗?";
        f.prompt.answers = {false};
        QTest::keyClick(name, Qt::Key_Escape);
        QCOMPARE(f.prompt.texts(), QStringList{question});
        QVERIFY(w.isVisible());
        QCOMPARE(name->text(), QString("主体结构"));
        w.lines()->grid()->setFocus();
        f.prompt.answers = {false};
        QTest::keyClick(w.lines()->grid(), Qt::Key_Escape);
        QCOMPARE(f.prompt.texts().size(), 2);
        QVERIFY(w.isVisible());
        f.prompt.answers = {true};
        QVERIFY(w.close());
        QCOMPARE(f.prompt.texts().size(), 3);
        QVERIFY(!w.isVisible());
    }

    // New, save, load, delete and reset, with the keys each leaves on.
    void lifeAndKeyStates()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        BudgetWindow w(f.ctx, {});
        QCOMPARE(keyStates(w), QString("11000"));
        QVERIFY(!test::child<QWidget>(w, "Picture1(0)")->isEnabled());
        QVERIFY(!test::key(w, "Toolbar1", 7)->isVisible() && !test::key(w, "Toolbar1", 8)->isVisible());

        test::press(w, "Toolbar1", 2);
        QCOMPARE(keyStates(w), QString("00010"));
        QVERIFY(w.editMode());
        QCOMPARE(test::child<QLineEdit>(w, "Txt(0)")->text(), QString("YS230105001"));
        QCOMPARE(test::child<QLineEdit>(w, "Txt(3)")->text(), QString("kolva"));
        test::child<QLineEdit>(w, "Txt(1)")->setText("主体结构");
        test::child<QComboBox>(w, "Cmb(0)")->setEditText("一号工地");
        LineGrid* lines = w.lines();
        const QStringList line1{"1", "大材", "", "钢管", "48", "米", "10", "2.5", "25", ""};
        const QStringList line2{"2", "大材", "", "扣件", "", "个", "100", "1.2", "120", "是"};
        for (int c = 1; c < 10; ++c) {
            lines->setCell(1, c, line1[c]);
            lines->setCell(2, c, line2[c]);
        }
        f.prompt.answers = {false}; // 是否打印材料预算单
        test::press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts(), QStringList{"是否打印材料预算单"});
        QCOMPARE(keyStates(w), QString("11000"));
        QVERIFY(!w.editMode());
        Db& db = f.db();
        QCOMPARE(count(db, "select count(*) from 材料预算表 where 编号 = 'YS230105001'"), 2);
        QCOMPARE(db.firstValue("select 控制标志 from 材料预算表 where 序号 = 1").toString(), QString("否"));
        QCOMPARE(lines->cell(1, 9), QString("否"));
        QCOMPARE(db.firstValue("select 规格 from 材料预算表 where 序号 = 2").toString(), QString(""));
        QCOMPARE(count(db, "select count(*) from 采购计划审核表 where 计划编号 = 'YS230105001' and 状态 = 1 and 级别 = 0 "
                           "and 审核状态6 = '未审核'"),
                 1);

        // Loaded again: the maker may change it; in force, so it prints.
        QVERIFY(loadIntoWindow(w, db, "YS230105001"));
        QCOMPARE(keyStates(w), QString("11111"));
        QCOMPARE(lines->cell(2, 3), QString("扣件"));
        QCOMPARE(test::child<QTabWidget>(w, "SSTab1")->currentIndex(), 1); // depth 0: the attachments

        // Edited: a line removed, the rest renumbered on save.
        lines->grid()->setCurrentRow(1);
        test::click(w, "CmbDeleteRow");
        QCOMPARE(lines->cell(1, 3), QString("扣件"));
        f.prompt.answers = {false};
        test::press(w, "Toolbar1", 4);
        QCOMPARE(count(db, "select count(*) from 材料预算表 where 编号 = 'YS230105001'"), 1);
        QCOMPARE(count(db, "select 序号 from 材料预算表 where 品名 = '扣件'"), 1);

        // Deleted with its attachments and its own log rows.
        QVERIFY(loadIntoWindow(w, db, "YS230105001"));
        db.exec("insert into 附件表 (ID, 文件名称, 文件扩展名) values ('YS230105001', 'a', '.jpg')");
        db.exec("insert into 审核日志表 (编号, 标识, 审核状态) values ('YS230105001', 'YS', '通过')");
        f.prompt.shown.clear();
        f.prompt.answers = {true};
        test::press(w, "Toolbar1", 3);
        QCOMPARE(f.prompt.shown.first().caption, QString("警告"));
        QCOMPARE(f.prompt.shown.first().text, QString("您确认要删除该条记录吗！"));
        QCOMPARE(keyStates(w), QString("11001"));
        QCOMPARE(count(db, "select count(*) from 材料预算表"), 0);
        QCOMPARE(count(db, "select count(*) from 采购计划审核表"), 0);
        QCOMPARE(count(db, "select count(*) from 附件表"), 0);
        QCOMPARE(count(db, "select count(*) from 审核日志表"), 0);

        test::press(w, "Toolbar1", 6);
        QCOMPARE(keyStates(w), QString("11000"));
        QVERIFY(!test::child<QWidget>(w, "Picture1(0)")->isEnabled());
        QCOMPARE(f.prompt.unexpected, 0);
    }

    // The audit-trail panel shows the levels of the budget's depth.
    void trailPanelByDepth_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("frame");
        QTest::addColumn<int>("visibleLevels");
        QTest::newRow("no audit") << 0 << false << 0;
        QTest::newRow("three levels") << 3 << true << 3;
        QTest::newRow("a depth beyond six") << 7 << true << 6;
    }
    void trailPanelByDepth()
    {
        QFETCH(int, depth);
        QFETCH(bool, frame);
        QFETCH(int, visibleLevels);
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        storeBudget(f.db(), "YS230105001", depth, depth == 0 ? "未审核" : "通过");
        BudgetWindow w(f.ctx, {});
        QVERIFY(loadIntoWindow(w, f.db(), "YS230105001"));
        QCOMPARE(test::child<QWidget>(w, "FrmSh")->isVisibleTo(&w), frame);
        if (!frame) {
            QCOMPARE(test::child<QTabWidget>(w, "SSTab1")->currentIndex(), 1);
            return;
        }
        for (int i = 0; i < 24; ++i)
            QCOMPARE(test::child<QWidget>(w, QString("TxtSh(%1)").arg(i))->isVisibleTo(&w), i / 4 < visibleLevels);
        const QString state = test::child<QLineEdit>(w, "TxtSh(0)")->text();
        QCOMPARE(state, depth <= 6 ? QString("通过") : QString());
        if (depth == 3) {
            QCOMPARE(test::child<QLineEdit>(w, "TxtSh(1)")->text(), QString("李四"));
            QCOMPARE(test::child<QLineEdit>(w, "TxtSh(2)")->text(), QString("2023-01-06"));
            QCOMPARE(test::child<QLineEdit>(w, "TxtSh(4)")->text(), QString("未审核"));
        }
    }

    // Who may change a loaded budget: its maker and kolva while level 1 has
    // not passed and no saving confirmation has counted it.
    void editLock_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("level1");
        QTest::addColumn<int>("settled");
        QTest::addColumn<bool>("open");
        QTest::newRow("maker") << "张三" << "未审核" << 0 << true;
        QTest::newRow("maker after a rejection") << "张三" << "未通过" << 0 << true;
        QTest::newRow("another user") << "李四" << "未审核" << 0 << false;
        QTest::newRow("kolva") << "kolva" << "未审核" << 0 << true;
        QTest::newRow("level 1 passed, even kolva") << "kolva" << "通过" << 0 << false;
        QTest::newRow("counted by a saving confirmation") << "张三" << "未审核" << 1 << false;
    }
    void editLock()
    {
        QFETCH(QString, user);
        QFETCH(QString, level1);
        QFETCH(int, settled);
        QFETCH(bool, open);
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        storeBudget(f.db(), "YS230105001", 2, level1, "张三", settled);
        setSession(f, user);
        BudgetWindow w(f.ctx, {});
        QVERIFY(loadIntoWindow(w, f.db(), "YS230105001"));
        QCOMPARE(test::key(w, "Toolbar1", 3)->isEnabled(), open);
        QCOMPARE(test::key(w, "Toolbar1", 4)->isEnabled(), open);
        QCOMPARE(test::key(w, "Toolbar1", 5)->isEnabled(), false); // waiting: not in force
        for (const char* name : {"CmbDeleteRow", "Cmd(1)", "Cmd(3)"})
            QCOMPARE(test::child<QWidget>(w, name)->isEnabled(), open);
        QVERIFY(test::child<QWidget>(w, "Cmd(2)")->isEnabled());
    }

    // The check's refusals reach the user with their focus; nothing is saved.
    void refusedSaveKeepsTheWindow()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        BudgetWindow w(f.ctx, {});
        test::press(w, "Toolbar1", 2);
        test::child<QComboBox>(w, "Cmb(0)")->setEditText("一号工地");
        test::child<QLineEdit>(w, "Txt(1)")->setText("主体");
        w.lines()->setCell(1, 1, "大材");
        w.lines()->setCell(1, 3, "钢管");
        w.lines()->setCell(1, 6, "10");
        w.lines()->setCell(3, 1, "大材"); // a line after an empty row
        w.lines()->setCell(3, 3, "扣件");
        w.lines()->setCell(3, 6, "5");
        test::press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts(), QStringList{"预算明细必须顺序填写不能空行或隔行填写！"});
        QCOMPARE(count(f.db(), "select count(*) from 材料预算表"), 0);
        QVERIFY(test::key(w, "Toolbar1", 4)->isEnabled());
    }

    // Opened from the work centre with a rejected budget's number.
    void reopenListsTheBudget()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        storeBudget(f.db(), "YS230105001", 2, "未通过");
        WindowArgs args;
        args.values.insert("reopenKey", " YS230105001 ");
        BudgetWindow w(f.ctx, args);
        auto* list = test::child<ListPanel>(w, "Picture2");
        QVERIFY(list->isVisibleTo(&w));
        QCOMPARE(list->grid()->dataRows(), 1);
        QCOMPARE(list->grid()->text(1, 1), QString("YS230105001"));

        WindowArgs gone;
        gone.values.insert("reopenKey", "YS230105009");
        BudgetWindow empty(f.ctx, gone);
        QCOMPARE(f.prompt.texts(), QStringList{"对不起，没有您要查询的结果！"});
        QCOMPARE(test::child<ListPanel>(empty, "Picture2")->grid()->dataRows(), 0);
    }
};

QTEST_MAIN(TstBudgetWindow)
#include "tst_budget_window.moc"
