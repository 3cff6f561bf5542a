// The receipt-note window and its audit window, driven through their
// controls: a note entered, saved, loaded, refused and deleted; a note
// approved at its last level with its ledger row.
#include "documents/ui/line_grid.h"
#include "documents/ui/list_panel.h"
#include "materials/receipts/receipt_audit_window.h"
#include "materials/receipts/receipt_window.h"
#include "pickers_import/import_fixture.h"
#include "receipt_fixture.h"
#include "support/app_fixture.h"
#include "support/window_helpers.h"
#include "ui/list_grid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using namespace yq;
using namespace yq::receipts;

namespace {

QString keyStates(QWidget& w)
{
    QString s;
    for (int n = 1; n <= 5; ++n)
        s += test::key(w, "Toolbar1", n)->isEnabled() ? '1' : '0';
    return s;
}

void fillLine(LineGrid* lines, int row, const QStringList& cells)
{
    for (int c = 1; c < cells.size(); ++c)
        lines->setCell(row, c, cells[c]);
}

void choose(QComboBox* box, const QString& text)
{
    if (box->findText(text) < 0)
        box->addItem(text);
    box->setCurrentIndex(box->findText(text));
    emit box->activated(box->currentIndex());
}

// Whether the number editor opened over the cell.
bool priceOpens(ReceiptWindow& w, int row)
{
    w.lines()->openEditor(row, ColPrice);
    const bool open = !w.lines()->numberBox("TxtIn")->isHidden();
    w.lines()->hideEditors();
    return open;
}

void signInWithScope(test::AppFixture& f)
{
    Session s = f.ctx.session();
    s.sites = SiteScope({test::kSite});
    s.warehouses = WarehouseScope({1, 2});
    s.canAddCl = true;
    f.ctx.setSession(s);
}

} // namespace

class TstReceiptWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registerReceiptRules(); }

    void enterSaveLoadDelete()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        Db& db = f.db();
        test::seedReceiptWorld(db);
        test::setDepth(db, 0);
        Session s = f.ctx.session();
        s.sites = SiteScope({test::kSite});
        s.warehouses = WarehouseScope({1, 2});
        s.canAddCl = true;
        f.ctx.setSession(s);

        ReceiptWindow w(f.ctx, {});
        QCOMPARE(w.windowTitle(), QString("大材入库登记"));
        QCOMPARE(keyStates(w), QString("11000"));
        test::press(w, "Toolbar1", 2);
        QCOMPARE(test::child<QLineEdit>(w, "Txt(0)")->text(), QString("RK230105001"));
        QCOMPARE(test::child<QLineEdit>(w, "Txt(4)")->text(), QString("kolva"));

        w.setSite(test::kSite);
        test::child<QComboBox>(w, "Cmb(1)")->setEditText("某某建材");
        auto* flag = test::child<QComboBox>(w, "Cmb(2)");
        flag->setCurrentText("已付");
        emit flag->activated(flag->currentIndex());
        QVERIFY(test::child<QCheckBox>(w, "CkXfbz")->isChecked());
        auto* mode = test::child<QComboBox>(w, "CmbFkFs");
        mode->setCurrentText("现金");
        emit mode->activated(mode->currentIndex());
        test::child<QCheckBox>(w, "CkXfbz")->setChecked(false);
        fillLine(w.lines(), 1, {"1", "大材", "钢材", "螺纹钢", "Φ12", "吨", "2", "4000", "8000", "一号库"});
        fillLine(w.lines(), 2, {"2", "大材", "", "水泥", "P.O42.5", "袋", "10", "5", "50", "二号库"});
        // A line typed below a gap is refused, not dropped.
        fillLine(w.lines(), 4, {"4", "大材", "", "水泥", "P.O42.5", "袋", "1", "5", "5", "二号库"});
        test::press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts(), QStringList{"入库明细必须顺序填写不能空行或隔行填写！"});
        for (int c = 1; c < LineColCount; ++c)
            w.lines()->setCell(4, c, {});

        f.prompt.shown.clear();
        f.prompt.answers = {false}; // 是否打印入库单
        test::press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts(), QStringList{"是否打印入库单"});
        QCOMPARE(keyStates(w), QString("11000"));
        QCOMPARE(test::countOf(db, "select count(*) from 材料入库表 where 编号 = 'RK230105001' and 状态 = 1"), 2);
        QCOMPARE(db.firstValue("select 贷方金额 from 资金流水表 where 单据编号 = 'RK230105001'").toDouble(), 8050.0);
        QCOMPARE(test::stockQty(db, 1), 12.0);

        // Loaded from the list: header from the rows, lines in order, printable.
        auto* list = w.findChild<ListPanel*>("Picture2");
        list->setRows({receiptListRow(*LoadReceipt(db, "RK230105001"))});
        list->showList();
        QVERIFY(w.loadListRow(1));
        QCOMPARE(keyStates(w), QString("11111"));
        QCOMPARE(test::child<QComboBox>(w, "Cmb(0)")->currentText(), test::kSite);
        QCOMPARE(w.lines()->cell(2, ColName), QString("水泥"));
        QCOMPARE(test::child<QLineEdit>(w, "Txt(2)")->text(), QString("8050"));
        QVERIFY(!test::child<QLineEdit>(w, "Txt(0)")->isEnabled());

        f.prompt.shown.clear();
        f.prompt.answers = {true}; // 您确认要删除该条记录吗！
        test::press(w, "Toolbar1", 3);
        QCOMPARE(test::countOf(db, "select count(*) from 材料入库表"), 0);
        QCOMPARE(test::countOf(db, "select count(*) from 资金流水表"), 0);
        QCOMPARE(test::stockQty(db, 1), 10.0);
        QVERIFY(!test::key(w, "Toolbar1", 5)->isEnabled());
    }

    void auditApprovesAndBooks()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        Db& db = f.db();
        test::seedReceiptWorld(db);
        test::setDepth(db, 1);
        Session s = f.ctx.session();
        s.sites = SiteScope({test::kSite});
        f.ctx.setSession(s);
        AuditEngine e(db, f.ctx.session());
        ReceiptSave note = test::noteOf({test::steel(0.25, 4000), test::cement(50, 4)});
        const ReceiptSaveResult saved = saveReceipt(e, note);
        QVERIFY(saved.ok());
        QCOMPARE(db.exec("insert into 功能审核级别表 (工地名称, 功能名称, 审核级别) values (?, '材料入库价格隐藏', 1)",
                         {test::kSite}),
                 1);

        WindowArgs args;
        args.auditLevel = 1;
        ReceiptAuditWindow w(f.ctx, args);
        QCOMPARE(w.objectName(), QString("FrmDcRkSh"));
        QVERIFY(w.showListRow(0, 1));
        QCOMPARE(test::child<QLineEdit>(w, "Txt(1)")->text(), saved.outcome.key);
        QCOMPARE(test::child<QLineEdit>(w, "Txt(12)")->text(), QString("1200"));
        QVERIFY(test::child<QLineEdit>(w, "Txt(12)")->isHidden()); // prices hidden at level 1
        w.pressKey(1);
        QCOMPARE(test::countOf(db, "select count(*) from 材料入库表 where 状态 = 1 and 审核状态 = '通过'"), 2);
        QCOMPARE(db.firstValue("select 贷方金额 from 资金流水表").toDouble(), 1200.0);
        QCOMPARE(test::countOf(db, "select count(*) from 审核日志表 where 标识 = 'RK'"), 1);
    }

    // A plan-driven note: the plan's open lines, the contract check, and
    // price locks that end with their note.
    void planContractAndPriceLocks()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        Db& db = f.db();
        test::seedReceiptWorld(db);
        signInWithScope(f);
        db.exec("update 工地名称 set 材料入库流程 = '根据采购计划入库' where 工地名称 = ?", {test::kSite});
        test::addPlanLine(db, test::kSite, "JH1", 1, test::kRebar, 10, 4000, {1, 0, 0});
        test::addPlanLine(db, test::kSite, "JH1", 2, test::kWire, 4, 5000, {1, 0, 0});
        test::approve(db, "JH1");
        test::addReceipt(db, "RK9", test::kSite, "JH1", "", test::kRebar, 2, 4000);
        test::addContract(db, "HT1", "宏达建材", test::kSite, 1, 0);
        test::addContractLine(db, "HT1", test::kRebar, 10, 3900);

        ReceiptWindow w(f.ctx, {});
        test::press(w, "Toolbar1", 2);
        w.setSite(test::kSite);
        auto* plan = test::child<QComboBox>(w, "CmbJH");
        QVERIFY(!plan->isHidden());
        w.lines()->setCell(3, ColName, "旧行");
        choose(plan, "JH1");
        QCOMPARE(w.lines()->cell(1, ColQty), QString("8"));
        QCOMPARE(w.lines()->cell(1, ColAmount), QString("32000"));
        QCOMPARE(w.lines()->cell(2, ColName), QString("盘圆"));
        QVERIFY(w.lines()->cell(3, ColName).isEmpty());
        QCOMPARE(test::child<QLineEdit>(w, "Txt(2)")->text(), QString("52000"));
        QVERIFY(!priceOpens(w, 1)); // the plan fixes its price

        // The contract fixes its price too and allows nothing else: the wire goes.
        choose(test::child<QComboBox>(w, "Cmb(4)"), "HT1");
        QCOMPARE(w.lines()->cell(1, ColPrice), QString("3900"));
        QCOMPARE(w.lines()->cell(1, ColAmount), QString("31200"));
        QVERIFY(w.lines()->cell(2, ColName).isEmpty());
        QVERIFY(w.lines()->isEnabled());

        // Emptying the plan box ends the plan's lock, not the contract's.
        plan->setEditText("");
        QVERIFY(!priceOpens(w, 1));
        test::child<QComboBox>(w, "Cmb(4)")->clear();
        QVERIFY(priceOpens(w, 1));

        // A later note starts without any lock.
        choose(plan, "JH1");
        QVERIFY(!priceOpens(w, 1));
        f.prompt.answers = {true, true, true};
        test::press(w, "Toolbar1", 6); // 重置
        test::press(w, "Toolbar1", 2);
        w.lines()->setCell(1, ColCategory, "大材");
        QVERIFY(priceOpens(w, 1));
    }

    void fullyReceivedPlanLeavesEmptyBox()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        Db& db = f.db();
        test::seedReceiptWorld(db);
        signInWithScope(f);
        test::addPlanLine(db, test::kSite, "JH1", 1, test::kRebar, 2, 4000);
        test::approve(db, "JH1");
        test::addReceipt(db, "RK9", test::kSite, "JH1", "", test::kRebar, 2, 4000);
        ReceiptWindow w(f.ctx, {});
        test::press(w, "Toolbar1", 2);
        w.setSite(test::kSite);
        auto* plan = test::child<QComboBox>(w, "CmbJH");
        choose(plan, "JH1");
        QCOMPARE(f.prompt.texts().last(), QString("该采购计划已经入库完毕，请重新选择采购计划！"));
        QVERIFY(plan->currentText().isEmpty());
        QCOMPARE(w.lines()->dataRows(), 100);
    }

    // While a new note's quantity is typed, flow 4 refuses a figure over the
    // budget remainder at the key that makes it so.
    void budgetHeldAtEveryKeyStroke()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        Db& db = f.db();
        test::seedReceiptWorld(db);
        signInWithScope(f);
        db.exec("update 工地名称 set 材料控制流程 = 4 where 工地名称 = ?", {test::kSite});
        db.exec("insert into 材料预算表 (编号, 工地名称, 类别, 品名, 规格, 单位, 预算数量, 控制标志) values "
                "('YS1', ?, '大材', '螺纹钢', 'Φ12', '吨', 15, '是')",
                {test::kSite});
        test::approve(db, "YS1");
        ReceiptWindow w(f.ctx, {});
        test::press(w, "Toolbar1", 2);
        w.setSite(test::kSite);
        fillLine(w.lines(), 1, {"1", "大材", "钢材", "螺纹钢", "Φ12", "吨"});
        w.lines()->openEditor(1, ColQty);
        QLineEdit* box = w.lines()->numberBox("TxtIn");
        QTest::keyClick(box, '1');
        QVERIFY(f.prompt.shown.isEmpty());
        QTest::keyClick(box, '6');
        QCOMPARE(f.prompt.texts(), QStringList{"第1行的品名为：螺纹钢规格为：Φ12的材料超预算余量，余量为：15"});
        QCOMPARE(box->selectedText(), QString("16"));
        QTest::keyClick(box, '9');
        QCOMPARE(box->text(), QString("9"));
        QCOMPARE(f.prompt.shown.size(), 1);
    }

    void headerFiguresTakeMinus()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        ReceiptWindow w(f.ctx, {});
        test::press(w, "Toolbar1", 2);
        for (const char* name : {"Txt(2)", "Txt(6)"}) {
            auto* box = test::child<QLineEdit>(w, name);
            box->setEnabled(true);
            box->clear();
            QTest::keyClicks(box, "-1.5");
            QCOMPARE(box->text(), QString("-1.5"));
            QTest::keyClick(box, 'a');
            QCOMPARE(box->text(), QString("-1.5"));
        }
        QCOMPARE(f.prompt.texts(), (QStringList{"必须为数字!", "必须为数字!"}));
    }
};

QTEST_MAIN(TstReceiptWindows)
#include "tst_receipt_windows.moc"
