// The supplier window 供应商管理 driven through its controls: the tabs the
// user's rights show, the supplier list, the tab toolbars with their
// questions, the lookups of the vehicle and price tabs, the key filters,
// printing, importing and the bulk price delete.
#include "support/window_helpers.h"
#include "all_windows.h"
#include "pickers/batch/batch_open.h"
#include "pickers/batch/material_picker_window.h"
#include "report/report_runner.h"
#include "supplier_test_helpers.h"
#include "support/app_fixture.h"
#include "db/database_setup.h"
#include "suppliers/master/payment_page.h"
#include "suppliers/master/price_page.h"
#include "suppliers/master/supplier_page.h"
#include "suppliers/master/supplier_window.h"
#include "suppliers/master/vehicle_page.h"
#include "ui/list_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace yq;
using namespace yq::suppliers;
using namespace yq::test;

namespace {

const QString kAddNext = "保存成功，是否继续添加下一条记录?";

void allowTabs(AppFixture& f, std::initializer_list<int> granted)
{
    Session s = f.ctx.session();
    s.tabRights = {};
    for (int slot : granted)
        s.tabRights[slot] = slot;
    f.ctx.setSession(s);
}

void seed(Db& db)
{
    addSupplier(db, 1, "钢厂", "1100");
    addSupplier(db, 2, "车队", "0001");
    addVehicle(db, 1, 2, "沪A1");
    addVehicle(db, 1, 1, "沪B1");
    addPrice(db, "钢厂", "螺纹钢", "Φ12", "", 3500);
    addPrice(db, "车队", "砂", "中砂", "", 80);
}

struct Window {
    AppFixture& f;
    SupplierWindow w;

    explicit Window(AppFixture& fixture, int tab = 0, SupplierPickers pickers = {})
        : f(fixture), w(fixture.ctx, WindowArgs{.values = {{"tab", tab}}}, std::move(pickers))
    {
    }
    ListGrid& grid(const QString& name) { return *child<ListGrid>(w, name); }
    QLineEdit& line(const QString& name) { return *child<QLineEdit>(w, name); }
    QComboBox& combo(const QString& name) { return *child<QComboBox>(w, name); }
    QTabWidget& tabs() { return *child<QTabWidget>(w, "SSTab"); }
    void type(const QString& name, const QString& text) { line(name).setText(text); }
    void choose(const QString& name, const QString& text)
    {
        QComboBox& box = combo(name);
        box.setEditText(text);
        emit box.activated(box.currentIndex());
    }
    void enter(QWidget& field)
    {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&field, &in);
    }
    void leave(QWidget& field)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&field, &out);
    }
    QStringList column(const QString& gridName, int col)
    {
        ListGrid& g = grid(gridName);
        QStringList out;
        for (int r = 1; r <= g.dataRows(); ++r)
            out << g.text(r, col);
        return out;
    }
};

} // namespace

class TstSupplierWindow : public QObject {
    Q_OBJECT

private slots:
    void tabsFollowTheTabRights()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        allowTabs(f, {9, 11, 12});
        Window win(f, 1);
        QVERIFY(win.tabs().isTabVisible(0));
        QVERIFY(!win.tabs().isTabVisible(1));
        QVERIFY(win.tabs().isTabVisible(2));
        QVERIFY(win.tabs().isTabVisible(3));
        QVERIFY(!win.tabs().isTabVisible(4));
        // The hidden tab asked for is not shown.
        QCOMPARE(win.tabs().currentIndex(), 0);
        auto& tree = *child<QTreeWidget>(win.w, "Tree");
        win.w.nodeClick(treeNode(tree, "bh003"));
        QCOMPARE(win.tabs().currentIndex(), 2);
        win.w.nodeClick(treeNode(tree, "bh002"));
        win.w.nodeClick(treeNode(tree, "bh01"));
        QCOMPARE(win.tabs().currentIndex(), 2);

        // Opened by name (the generic picker's add button): the window hides the tabs itself.
        WindowRegistry registry;
        registerAllWindows(registry);
        QVERIFY(registry.has("供应商价格删除"));
        std::unique_ptr<QDialog> opened(registry.create("供应商管理", f.ctx));
        auto* tabs = opened->findChild<QTabWidget*>("SSTab");
        QCOMPARE(opened->objectName(), QString("供应商管理"));
        QVERIFY(!tabs->isTabVisible(1));
        QCOMPARE(tabs->currentIndex(), 0);
        // Within the opener's range only.
        std::unique_ptr<QDialog> narrowed(registry.create("供应商管理", f.ctx, WindowArgs{.tabFrom = 10, .tabTo = 11}));
        QVERIFY(!narrowed->findChild<QTabWidget*>("SSTab")->isTabVisible(0));
        QCOMPARE(narrowed->findChild<QTabWidget*>("SSTab")->currentIndex(), 2);
    }

    void supplierListNarrowsTheGrids()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f.db());
        Window win(f);
        QCOMPARE(win.column("MSF", 2), (QStringList{"钢厂", "车队"}));
        QCOMPARE(win.grid("MSFGYSH").dataRows(), 2);
        QCOMPARE(win.grid("MSFGJ").dataRows(), 2);
        QCOMPARE(win.grid("MSFJG").dataRows(), 2);
        QCOMPARE(win.grid("MSFJG").text(2, 0), QString("2")); // the price grid numbers its rows
        win.grid("MSF").setCurrentRow(2);
        QCOMPARE(win.column("MSFGYSH", 2), QStringList{"车队"});
        QCOMPARE(win.column("MSFGJ", 3), QStringList{"沪A1"});
        QCOMPARE(win.column("MSFJG", 5), QStringList{"砂"});
        QVERIFY(f.prompt.shown.isEmpty());
    }

    void addingAndChangingSuppliers()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f.db());
        Window win(f);
        auto& kinds = *child<QListWidget>(win.w, "List1");
        press(win.w, "TobarGYSH", 1);
        QCOMPARE(win.line("Txt(0)").text(), QString("3"));
        QVERIFY(child<QCheckBox>(win.w, "Check")->isChecked());
        QVERIFY(!key(win.w, "TobarGYSH", 3)->isEnabled());
        kinds.item(0)->setSelected(true);
        kinds.item(3)->setSelected(true);
        win.type("Txt(1)", "车队");
        press(win.w, "TobarGYSH", 4);
        QCOMPARE(f.prompt.texts().last(), QString("(材料,机械设备)与(租赁材料,运输)之间不能复选！"));
        kinds.item(3)->setSelected(false);
        press(win.w, "TobarGYSH", 4);
        QCOMPARE(f.prompt.texts().last(), QString("您添加或修改的供应商已经存在，请核实"));
        QCOMPARE(count(f.db(), "select count(*) from 原材料供应商"), 2);

        // The refused check filled the contact with the name typed then.
        QCOMPARE(win.line("Txt(2)").text(), QString("车队"));
        win.type("Txt(1)", "新材料行");
        win.type("Txt(2)", "");
        f.prompt.answers = {false};
        press(win.w, "TobarGYSH", 4);
        QCOMPARE(f.prompt.texts().last(), kAddNext);
        QCOMPARE(f.db().firstValue("select 姓名 from 原材料供应商 where 编号 = 3").toString(), QString("新材料行"));
        QCOMPARE(f.db().firstValue("select 付款限额 from 原材料供应商 where 编号 = 3").toDouble(), 100.0);
        QCOMPARE(win.column("MSF", 2).last(), QString("新材料行"));
        QCOMPARE(win.w.supplierPage().editState(), EditState::Idle);
        QVERIFY(kinds.selectedItems().isEmpty());

        // A row shown is ready to be modified; its name stays as it is.
        ListGrid& grid = win.grid("MSFGYSH");
        const int row = win.column("MSFGYSH", 2).indexOf("车队") + 1;
        grid.setCurrentRow(row);
        QCOMPARE(win.w.supplierPage().editState(), EditState::Modifying);
        QVERIFY(!win.line("Txt(1)").isEnabled());
        QCOMPARE(kinds.selectedItems().size(), 1);
        QVERIFY(kinds.item(3)->isSelected());
        // No to the delete question, then 保存: the shown supplier is saved, not deleted.
        f.prompt.answers = {false};
        press(win.w, "TobarGYSH", 3);
        win.type("Txt(5)", "021-555");
        f.prompt.answers = {true};
        press(win.w, "TobarGYSH", 4);
        QCOMPARE(f.db().firstValue("select 电话 from 原材料供应商 where 编号 = 2").toString(), QString("021-555"));
        // Yes to the add-next question: a new supplier with the next number.
        QCOMPARE(win.w.supplierPage().editState(), EditState::Adding);
        QCOMPARE(win.line("Txt(0)").text(), QString("4"));
        QVERIFY(win.line("Txt(1)").isEnabled());

        grid.setCurrentRow(win.column("MSFGYSH", 2).indexOf("车队") + 1);
        f.prompt.answers = {true};
        press(win.w, "TobarGYSH", 3);
        // Its vehicle and its price still name it: the delete is refused, nothing goes.
        const QStringList said = f.prompt.texts();
        QCOMPARE(said.mid(said.size() - 2),
                 (QStringList{"您确信要删除该供应商？", "该供应商已有运输工具、材料价格，不能删除！"}));
        QVERIFY(win.column("MSF", 2).contains("车队"));
        QCOMPARE(count(f.db(), "select count(*) from 原材料供应商 where 编号 = 2"), 1);
        QCOMPARE(count(f.db(), "select count(*) from 运输工具表 where 供应商编号 = 2"), 1);
        QCOMPARE(f.prompt.unexpected, 0);
    }

    void paymentLimitKeysAndLength()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        Window win(f);
        QLineEdit& limit = win.line("Txt(7)");
        QTest::keyClicks(&limit, "1a0-");
        QCOMPARE(limit.text(), QString("10"));
        QCOMPARE(f.prompt.texts(), (QStringList{"必须为数字", "必须为数字"}));
        limit.setText("100");
        win.leave(limit);
        QCOMPARE(f.prompt.shown.size(), 2);
        limit.setText("100.5");
        win.leave(limit);
        QCOMPARE(f.prompt.texts().last(), QString("数字位数不能大于4位！"));
        QCOMPARE(limit.text(), QString("100.5"));
        // Other fields take any key.
        QTest::keyClicks(&win.line("Txt(3)"), "a-");
        QCOMPARE(win.line("Txt(3)").text(), QString("a-"));
    }

    void vehicleTab()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f.db());
        Window win(f, 1);
        press(win.w, "TobarGJ", 1);
        QComboBox& supplier = win.combo("CmbGJ(0)");
        win.enter(supplier);
        QCOMPARE(supplier.count(), 2);
        win.choose("CmbGJ(0)", "  ");
        QCOMPARE(f.prompt.texts().last(), QString("供应商名称不能为空！"));
        win.choose("CmbGJ(0)", "车队");
        QCOMPARE(win.line("TxtGJ(1)").text(), QString("2"));
        QVERIFY(!win.line("TxtGJ(5)").isHidden());
        win.choose("CmbGJ(0)", "钢厂");
        QVERIFY(win.line("TxtGJ(5)").isHidden());
        QVERIFY(child<QLabel>(win.w, "Lab(0)")->isHidden());
        win.choose("CmbGJ(0)", "车队");
        win.type("TxtGJ(2)", "自卸车");
        win.type("TxtGJ(3)", "沪B1");
        win.type("TxtGJ(4)", "20");
        press(win.w, "TobarGJ", 4);
        QCOMPARE(f.prompt.texts().last(), QString("您添加运输工具已经存在，请核实"));
        win.type("TxtGJ(3)", "沪A9");
        f.prompt.answers = {false};
        press(win.w, "TobarGJ", 4);
        QCOMPARE(f.prompt.texts().last(), kAddNext);
        QCOMPARE(count(f.db(), "select 编号 from 运输工具表 where 车牌号 = '沪A9'"), 2);
        QCOMPARE(win.grid("MSFGJ").dataRows(), 3);
        QCOMPARE(f.prompt.unexpected, 0);
    }

    void priceTabLookups()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f.db());
        QCOMPARE(f.db().exec("insert into 材料品名表 (编号, 类别, 类别2, 品名) values (1, '租赁材料', '架料', '钢管'), "
                             "(2, '大材', '钢材', '螺纹钢')"),
                 2);
        Window win(f, 2);
        QLabel& priceLabel = *child<QLabel>(win.w, "LabJG(1)");
        win.enter(win.combo("CmbJG(4)"));
        QCOMPARE(f.prompt.texts().last(), QString("请选择一级类别！"));
        win.enter(win.combo("CmbJG(3)"));
        QCOMPARE(f.prompt.texts().last(), QString("请选择品名！"));
        win.enter(win.combo("CmbJG(0)"));
        QCOMPARE(win.combo("CmbJG(0)").count(), 2);
        win.choose("CmbJG(0)", "租赁材料");
        QCOMPARE(priceLabel.text(), QString("单位日租金"));
        win.enter(win.combo("CmbJG(2)"));
        QCOMPARE(win.combo("CmbJG(2)").itemText(0), QString("钢管"));
        QCOMPARE(win.combo("CmbJG(2)").count(), 1);
        win.choose("CmbJG(0)", "大材");
        QCOMPARE(priceLabel.text(), QString("单价"));

        // A rented-material price changed in the window: the question comes first.
        addPrice(f.db(), "车队", "钢管", "Φ48", "", 0.01, "租赁材料");
        addRental(f.db(), "车队", "钢管", "Φ48", 0.01);
        press(win.w, "TobarJG", 7);
        ListGrid& grid = win.grid("MSFJG");
        grid.setCurrentRow(win.column("MSFJG", 5).indexOf("钢管") + 1);
        QVERIFY(!win.combo("CmbJG(2)").isEnabled());
        QVERIFY(win.combo("CmbJG(0)").isEnabled());
        win.type("TxtJG(1)", "0.02");
        f.prompt.answers = {true, false};
        press(win.w, "TobarJG", 5);
        QCOMPARE(f.prompt.shown[f.prompt.shown.size() - 2].text,
                 QString("您想同步修改所有以前租赁明细表中该供应商该品名的租赁租金吗？修改后将无法恢复"));
        QCOMPARE(f.db().firstValue("select 日租金 from 租赁明细表").toDouble(), 0.02);
        QCOMPARE(f.prompt.unexpected, 0);

        win.type("Txtmh(0)", "螺纹");
        QCOMPARE(grid.dataRows(), 1);
        win.type("Txtmh(1)", "Φ48");
        QCOMPARE(grid.dataRows(), 0);
    }

    void bulkDeleteFromThePriceTab()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f.db());
        addPrice(f.db(), "钢厂", "螺纹钢", "Φ14", "", 3600);
        Window win(f, 2);
        f.modal.steps << [&](QDialog& d) {
            auto* combo1 = d.findChild<QComboBox*>("Combo1");
            auto* suppliers = d.findChild<QComboBox*>("Combo2");
            if (suppliers->count() != 2)
                return -1;
            click(static_cast<QWidget&>(d), "Command2"); // no filter: nothing
            combo1->setEditText("螺纹钢");
            click(static_cast<QWidget&>(d), "Command2");
            return int(QDialog::Rejected);
        };
        press(win.w, "TobarJG", 4);
        QCOMPARE(f.modal.shownNames, QStringList{"供应商价格删除"});
        QCOMPARE(f.prompt.texts(), QStringList{"删除成功！共删除2条价格记录。"});
        QCOMPARE(win.column("MSFJG", 5), QStringList{"砂"});
    }

    void printsTheSupplierList()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f.db());
        const QString reportDir = f.ctx.paths().resourceFile("report");
        QDir().mkpath(reportDir);
        QFile::remove(reportDir + "/GYSmx.json");
        QVERIFY(QFile::copy(YQ_RESOURCES "/report/GYSmx.json", reportDir + "/GYSmx.json"));
        QTemporaryDir out;
        PdfReportRunner runner(out.path());
        f.ctx.setReportRunner(&runner);
        Window win(f);
        press(win.w, "TobarGYSH", 7);
        QCOMPARE(runner.shown.size(), 1);
        const QString text = runner.shown[0].text();
        QVERIFY(text.contains("供应商明细表"));
        QVERIFY(text.contains("钢厂") && text.contains("车队"));
        runner.setPrinterPresent(false);
        press(win.w, "TobarGYSH", 7);
        QCOMPARE(runner.shown.size(), 1);
        QCOMPARE(f.prompt.shown.size(), 1);
    }

    void importsThroughTheToolbar()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        const QString module = f.ctx.paths().resourceFile("Module");
        QDir().mkpath(module);
        QFile::remove(module + "/供应商.xls");
        QVERIFY(QFile::copy(YQ_FIXTURES "/masters.xls", module + "/供应商.xls"));
        Window win(f);
        const auto chooseFirst = [](QDialog& d) {
            d.findChild<QListWidget*>("List1")->setCurrentRow(0);
            click(static_cast<QWidget&>(d), "cmdok");
            return d.result();
        };
        // Closed without a choice: nothing happens on the supplier tab.
        f.modal.steps << [](QDialog&) { return int(QDialog::Rejected); };
        press(win.w, "TobarGYSH", 8);
        QVERIFY(f.prompt.shown.isEmpty());
        f.modal.steps << chooseFirst;
        press(win.w, "TobarGYSH", 8);
        QCOMPARE(f.prompt.texts(), QStringList{"数据导入成功！"});
        QCOMPARE(f.prompt.shown[0].caption, kAppTitle);
        QCOMPARE(win.grid("MSFGYSH").dataRows(), 2);
        // Imported again: refused as a whole, the row named.
        f.modal.steps << chooseFirst;
        press(win.w, "TobarGYSH", 8);
        QVERIFY(f.prompt.texts().last().contains("第2行"));
        QCOMPARE(count(f.db(), "select count(*) from 原材料供应商"), 2);

        f.modal.steps << chooseFirst;
        press(win.w, "TobarJG", 2);
        QCOMPARE(f.prompt.texts().last(), QString("数据导入成功！"));
        QCOMPARE(win.grid("MSFJG").dataRows(), 3);
        QCOMPARE(f.modal.unexpected, 0);
    }

    // The payment tab's routines as the payment toolbar calls them.
    void paymentTabRoutines()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        f.signIn(kSuperUserId, {"一号工地"});
        Window win(f, 3);
        PaymentPage& page = win.w.paymentPage();
        QVERIFY(!page.paymentDate().isValid()); // the picker shows no date until one is chosen
        QCOMPARE(child<QDateEdit>(win.w, "DTPFK")->text().trimmed(), QString());
        QCOMPARE(win.grid("MSFFK").cols(), 14);
        QVERIFY(!page.key(2)->isEnabled());
        win.choose("CmbFK(1)", "钢厂");
        win.choose("CmbFK(2)", "现金");
        win.type("TxtFK(1)", "1200");
        QVERIFY(!page.CheckTabInput());
        QCOMPARE(f.prompt.texts().last(), QString("支取日期不能为空！"));
        page.setPaymentDate(QDate(2023, 1, 4));
        QCOMPARE(child<QDateEdit>(win.w, "DTPFK")->text(), QString("2023-01-04"));
        win.choose("CmbFK(4)", "一号工地");
        QVERIFY(page.CheckTabInput());
        QCOMPARE(win.line("TxtFK(6)").text(), QString("无"));
        page.setEditState(EditState::Adding);
        QVERIFY(page.SaveTab());
        QCOMPARE(win.line("TxtFK(0)").text(), QString("FK230105001"));
        QCOMPARE(f.db().firstValue("select 日期 from 供应商帐目明细").toString(), QString("2023-01-04"));
        page.LoadTabList();
        QCOMPARE(page.editState(), EditState::Idle);
        QCOMPARE(win.column("MSFFK", 0), QStringList{"FK230105001"});
        QCOMPARE(win.grid("MSFFK").cols(), 13);
        QVERIFY(!page.paymentDate().isValid());
        QVERIFY(win.line("TxtFK(0)").text().isEmpty());
    }

    void pickersFillTheirBoxes()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f.db());
        QCOMPARE(f.db().exec("insert into 材料规格表 (编号, 类别, 类别2, 品名, 规格, 单位, 库房编号) values "
                             "(1, '租赁材料', '架料', '钢管', 'Φ48', '米', 1), (2, '大材', '钢材', '盘螺', 'Φ8', '吨', 2)"),
                 2);
        Session s = f.ctx.session();
        s.warehouses = WarehouseScope({1});
        f.ctx.setSession(s);
        batch::registerBatchPickerWindows(f.windows);
        QList<int> modes;
        SupplierPickers pickers;
        pickers.supplier = [&](AppContext&, int mode, QWidget*) {
            modes << mode;
            return mode == 3 ? QString("车队") : QString();
        };
        Window win(f, 2, pickers);
        click(win.w, "cmdgys(0)");
        QCOMPARE(win.combo("CmbJG(1)").currentText(), QString("车队"));
        QCOMPARE(win.line("TxtJG(0)").text(), QString("1"));
        // The material picker lists the stock of the user's warehouses and fills name, spec and unit.
        int listed = -1;
        f.modal.steps << [&](QDialog& d) {
            auto& picker = static_cast<batch::MaterialPickerWindow&>(d).picker();
            listed = picker.rows().count();
            picker.rows().setTicked(0, true);
            picker.confirm();
            return int(QDialog::Rejected);
        };
        click(win.w, "CmdLoad");
        QCOMPARE(f.modal.shownNames, QStringList{"批量选取"});
        QCOMPARE(listed, 1);
        QCOMPARE(win.combo("CmbJG(2)").currentText(), QString("钢管"));
        QCOMPARE(win.combo("CmbJG(3)").currentText(), QString("Φ48"));
        QCOMPARE(win.combo("CmbDw").currentText(), QString("米"));
        click(win.w, "cmdgys(3)");
        QCOMPARE(win.line("TxtGJ(1)").text(), QString("2"));
        click(win.w, "cmdgys(1)");
        QCOMPARE(win.combo("CmbFK(1)").currentText(), QString("车队"));
        QCOMPARE(modes, (QList<int>{3, 3, 3}));

        // Without the generic picker its buttons are off.
        Window plain(f);
        QVERIFY(!child<QPushButton>(plain.w, "cmdgys(0)")->isEnabled());
    }

    // As the program registers it, the supplier button picks through the generic picker.
    void registeredWindowPicksThroughTheGenericPicker()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f.db());
        registerAllWindows(f.windows);
        QString picked;
        f.modal.steps << [&picked](QDialog& w) {
            child<QPushButton>(w, "cmdgys(0)")->click();
            picked = child<QComboBox>(w, "CmbJG(1)")->currentText();
            return int(QDialog::Accepted);
        };
        f.modal.steps << [](QDialog& d) {
            auto* grid = d.findChild<ListGrid*>();
            for (int r = 1; r <= grid->dataRows(); ++r)
                if (grid->text(r, 1) == "车队")
                    grid->setCurrentRow(r);
            d.findChild<QToolButton*>("Cmd1")->click();
            return d.result();
        };
        WindowArgs args;
        args.values.insert("tab", 2);
        QCOMPARE(f.windows.openModal("供应商管理", f.ctx, args), int(QDialog::Accepted));
        QCOMPARE(f.modal.shownNames, (QStringList{"供应商管理", "银行帐号查询"}));
        QCOMPARE(picked, QString("车队"));
    }
};

QTEST_MAIN(TstSupplierWindow)
#include "tst_supplier_window.moc"
