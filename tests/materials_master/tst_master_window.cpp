// The window 原材料参数设置 driven through its controls: opening, the tree
// filter, the three tabs' keys with their questions and messages, the
// password-guarded warehouse delete, and the import key.
#include "admin/oppwd/op_passwords.h"
#include "support/window_helpers.h"
#include "materials/master/master_windows.h"
#include "pickers/batch/batch_open.h"
#include "support/app_fixture.h"
#include "ui/list_grid.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace yq;
using namespace yq::test;

namespace {

const QString kSaved = "保存成功，是否继续添加下一条记录?";

// Warehouses 甲库 1, 乙库 2, 丙库 3; the user 张三 manages 1 and 2. Stock
// rows in 甲库 (大材/钢材 钢筋 Φ12 and Φ16, 零星材料 铁钉) and one in 乙库.
struct Window {
    AppFixture f;
    std::unique_ptr<MaterialMasterWindow> w;

    explicit Window(const QVariant& kfList = "1,2,", const WindowArgs& args = {}, bool withPickers = false)
    {
        if (!f.ok())
            return;
        Db& db = f.db();
        db.exec("insert into 库房信息表 (编号, 名称) values (1, '甲库'), (2, '乙库'), (3, '丙库')");
        db.exec("insert into 用户表 (PersonID, PersonName, GroupID, KfList) values ('010002', '张三', '01', ?)", {kfList});
        db.exec("insert into 材料规格表 (编号, 类别, 类别2, 品名, 规格, 单位, 库房编号, 数量, 单位平均价格, 金额) values"
                " (1, '大材', '钢材', '钢筋', 'Φ12', '吨', 1, 2, 3, 7),"
                " (2, '大材', '钢材', '钢筋', 'Φ16', '吨', 1, 1, 1, 1),"
                " (3, '零星材料', '', '铁钉', '2寸', 'kg', 1, 5, 1, 5),"
                " (4, '大材', '钢材', '钢筋', 'Φ12', '吨', 2, 1, 1, 1)");
        db.exec("insert into 材料品名表 (编号, 类别, 类别2, 品名) values (1, '大材', '钢材', '钢筋'), (2, '零星材料', '', '铁钉')");
        f.signIn("010002");
        registerMaterialMasterWindows(f.windows);
        if (withPickers)
            batch::registerBatchPickerWindows(f.windows);
        w.reset(static_cast<MaterialMasterWindow*>(f.windows.create("原材料参数设置", f.ctx, args)));
    }

    template <class T>
    T* c(const QString& name) { return child<T>(*w, name); }
    ListGrid* grid(const QString& name) { return c<ListGrid>(name); }
    QLineEdit* txt(const QString& name) { return c<QLineEdit>(name); }
    QComboBox* cmb(const QString& name) { return c<QComboBox>(name); }
    void press(const QString& bar, int n) { test::press(*w, bar, n); }
    int count(const QString& sql, const Args& args = {}) { return f.db().firstValue(sql, args).toInt(); }

    // Chooses a warehouse in the left box and clicks a node of its tree.
    void showNode(const QString& warehouse, const QString& key)
    {
        QComboBox* box = cmb("Cmb");
        box->setCurrentIndex(box->findText(warehouse));
        emit box->activated(box->currentIndex());
        auto* tree = c<QTreeWidget>("Tree");
        QTreeWidgetItem* node = treeNode(*tree, key);
        QVERIFY(node);
        emit tree->itemClicked(node, 0);
    }
    // The stock grid row whose 编号 and 规格 are given (0 when none).
    int stockRow(const QString& no, const QString& spec)
    {
        ListGrid* g = grid("MSFSL");
        for (int r = 1; r <= g->dataRows(); ++r)
            if (g->text(r, 0) == no && g->text(r, 4) == spec)
                return r;
        return 0;
    }
    void chooseRow(const QString& gridName, int row) { grid(gridName)->setCurrentRow(row); }
};

QStringList column(ListGrid* g, int col)
{
    QStringList out;
    for (int r = 1; r <= g->dataRows(); ++r)
        out << g->text(r, col);
    return out;
}

QStringList items(QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

ScriptedModalRunner::Step typePassword(const QString& typed)
{
    return [typed](QDialog& d) {
        if (!typed.isEmpty()) {
            child<QLineEdit>(d, "TxtPassword")->setText(typed);
            click(d, "Cmd2(1)");
            if (d.result() == QDialog::Accepted)
                return int(QDialog::Accepted);
        }
        click(d, "Cmd2(2)");
        return d.result();
    };
}

void enter(QWidget* w)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w, &in);
}

} // namespace

class TstMasterWindow : public QObject {
    Q_OBJECT

private slots:
    void opening()
    {
        Window t;
        YQ_REQUIRE_DB(t.f);
        QCOMPARE(t.c<QTabWidget>("SSTab1")->currentIndex(), 2);
        QCOMPARE(t.c<QTreeWidget>("Tree")->topLevelItemCount(), 0);
        QCOMPARE(t.grid("MSFSL")->dataRows(), 0);
        QCOMPARE(column(t.grid("MSFPM"), 3), (QStringList{"钢筋", "铁钉"}));
        QCOMPARE(column(t.grid("MSFKF"), 1), (QStringList{"甲库", "乙库"}));
        QCOMPARE(items(t.cmb("Cmb")), (QStringList{"甲库", "乙库"}));
        // The grids take their layouts' column widths (twips at the screen's dots per inch).
        const auto pixels = [&](int twips) { return qRound(twips * t.w->logicalDpiX() / 1440.0); };
        QCOMPARE(t.grid("MSFKF")->columnWidth(1), pixels(6000));
        QCOMPARE(t.grid("MSFPM")->columnWidth(0), pixels(900));
        QCOMPARE(t.grid("MSFSL")->columnWidth(9), pixels(1600));
        QCOMPARE(t.grid("MSFSL")->columnWidth(5), pixels(1000));
        // Only the user's warehouses are offered for stock rows.
        QCOMPARE(items(t.cmb("CmbSL(2)")), (QStringList{"甲库", "乙库"}));
        // The dialogs of other areas are not provided here: their buttons are absent.
        QVERIFY(t.c<QWidget>("CmdLoad")->isHidden());
        QVERIFY(t.c<QWidget>("cmdkf")->isHidden());
        QVERIFY(!key(*t.w, "TobarSL", 5)->isVisible());
        QVERIFY(!key(*t.w, "TobarSL", 3)->isEnabled());
        QVERIFY(!key(*t.w, "TobarKF", 4)->isEnabled());
        QCOMPARE(t.w->tabTag(), QString());
    }

    void openingForAUserWithoutWarehouses()
    {
        WindowArgs args;
        args.values.insert("tab", 0);
        Window t(QVariant(), args);
        YQ_REQUIRE_DB(t.f);
        QCOMPARE(t.c<QTabWidget>("SSTab1")->currentIndex(), 0);
        QCOMPARE(t.cmb("Cmb")->count(), 0);
        QCOMPARE(t.grid("MSFKF")->dataRows(), 0);
        QCOMPARE(t.cmb("CmbSL(2)")->count(), 0);
    }

    void treeFilter()
    {
        Window t;
        YQ_REQUIRE_DB(t.f);
        t.c<QTabWidget>("SSTab1")->setCurrentIndex(0);
        t.showNode("甲库", "bh,大材");
        QCOMPARE(t.c<QTabWidget>("SSTab1")->currentIndex(), 2);
        QCOMPARE(column(t.grid("MSFSL"), 4), (QStringList{"Φ12", "Φ16"}));
        QCOMPARE(t.grid("MSFSL")->rowTexts(1), (QStringList{"1", "大材", "钢材", "钢筋", "Φ12", "2", "吨", "甲库", "3", "7"}));
        QVERIFY(treeNode(*t.c<QTreeWidget>("Tree"), "bh,大材,钢材"));
        QVERIFY(!treeNode(*t.c<QTreeWidget>("Tree"), "bh,零星材料,"));
        t.showNode("甲库", "bh,零星材料");
        QCOMPARE(column(t.grid("MSFSL"), 3), QStringList{"铁钉"});
        // The root clears the fields and leaves the list.
        t.txt("TxtSL(1)")->setText("x");
        emit t.c<QTreeWidget>("Tree")->itemClicked(treeNode(*t.c<QTreeWidget>("Tree"), "bh"), 0);
        QCOMPARE(t.txt("TxtSL(1)")->text(), QString());
        QCOMPARE(t.grid("MSFSL")->dataRows(), 1);
    }

    void addWarehouse_data()
    {
        QTest::addColumn<bool>("grant");
        QTest::newRow("managed by the user") << true;
        QTest::newRow("given to nobody") << false;
    }
    void addWarehouse()
    {
        QFETCH(bool, grant);
        Window t;
        YQ_REQUIRE_DB(t.f);
        t.press("TobarKF", 1);
        QCOMPARE(t.txt("TxtKF(0)")->text(), QString("4"));
        QCOMPARE(t.w->opState(MaterialMasterWindow::Warehouses), OpState::Adding);
        t.txt("TxtKF(1)")->setText(" 丁库 ");
        t.f.prompt.answers = {grant, false};
        t.press("TobarKF", 4);
        QCOMPARE(t.f.prompt.texts(), (QStringList{"是否让当前用户管理该库房物资？", kSaved}));
        QCOMPARE(t.f.prompt.shown[0].caption, kAppTitle);
        QCOMPARE(t.count("select count(*) from 库房信息表 where 编号 = 4 and 名称 = '丁库'"), 1);
        QCOMPARE(column(t.grid("MSFKF"), 1).contains("丁库"), grant);
        QCOMPARE(t.f.db().firstValue("select KfList from 用户表 where PersonID = '010002'").toString(),
                 grant ? QString("1,2,4,") : QString("1,2,"));
        QCOMPARE(t.cmb("CmbSL(2)")->findText("丁库") >= 0, grant);
        QCOMPARE(t.cmb("Cmb")->findText("丁库"), -1); // listed at the next opening
    }

    void warehouseChecks()
    {
        Window t;
        YQ_REQUIRE_DB(t.f);
        t.press("TobarKF", 1);
        t.press("TobarKF", 4);
        t.txt("TxtKF(1)")->setText("甲库");
        t.press("TobarKF", 4);
        // A chosen warehouse saved unchanged finds its own name.
        t.chooseRow("MSFKF", 2);
        QCOMPARE(t.txt("TxtKF(1)")->text(), QString("乙库"));
        t.press("TobarKF", 4);
        QCOMPARE(t.f.prompt.texts(), (QStringList{"库房名称不能为空！", "您添加或修改的库房已经存在，请核实",
                                                  "您添加或修改的库房已经存在，请核实"}));
        t.txt("TxtKF(1)")->setText("东库");
        t.f.prompt.answers = {false};
        t.press("TobarKF", 4);
        QCOMPARE(t.f.db().firstValue("select 名称 from 库房信息表 where 编号 = 2").toString(), QString("东库"));
        QCOMPARE(t.count("select count(*) from 材料规格表 where 库房编号 = 2"), 1);
    }

    void deleteWarehouse_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("confirmed, right password") << true << "开门" << true;
        QTest::newRow("confirmed, prompt closed") << true << "" << false;
        QTest::newRow("confirmed, wrong password") << true << "错" << false;
        QTest::newRow("not confirmed") << false << "" << false;
    }
    void deleteWarehouse()
    {
        QFETCH(bool, confirm);
        QFETCH(QString, password);
        QFETCH(bool, deleted);
        Window t;
        YQ_REQUIRE_DB(t.f);
        QVERIFY(setOpPassword(t.f.db(), op_type::kDeleteWarehouse, "开门"));
        t.chooseRow("MSFKF", 2);
        t.f.prompt.answers = {confirm};
        if (confirm)
            t.f.modal.steps << typePassword(password);
        t.press("TobarKF", 3);
        QCOMPARE(t.f.modal.shownNames, confirm ? QStringList{"FrmCzmm"} : QStringList{});
        QCOMPARE(t.f.prompt.shown[0].text,
                 QString("您确认删除该库房吗,确认后将连同该库房材料库信息也一同被删除，请慎重操作？"));
        QCOMPARE(t.f.prompt.shown[0].caption, kPromptCaption);
        QCOMPARE(t.count("select count(*) from 库房信息表 where 编号 = 2"), deleted ? 0 : 1);
        QCOMPARE(t.count("select count(*) from 材料规格表 where 库房编号 = 2"), deleted ? 0 : 1);
        QCOMPARE(t.f.db().firstValue("select KfList from 用户表 where PersonID = '010002'").toString(),
                 deleted ? QString("1,") : QString("1,2,"));
        QCOMPARE(column(t.grid("MSFKF"), 1).contains("乙库"), !deleted);
        // Answered No: nothing reset, still deleting; a confirmed delete resets the window.
        QCOMPARE(t.txt("TxtKF(1)")->text(), confirm ? QString() : QString("乙库"));
        QCOMPARE(t.w->opState(MaterialMasterWindow::Warehouses), OpState::Deleting);
    }

    void namesTab()
    {
        Window t;
        YQ_REQUIRE_DB(t.f);
        t.press("TobarPM", 1);
        QCOMPARE(t.txt("TxtPM(0)")->text(), QString("3"));
        t.press("TobarPM", 4);
        t.cmb("CmbPM(0)")->setEditText("大材");
        t.press("TobarPM", 4);
        t.txt("TxtPM(1)")->setText("钢筋");
        t.press("TobarPM", 4);
        QCOMPARE(t.f.prompt.texts(), (QStringList{"类别名称不能为空！", "品名不能为空！", "您添加或修改的品名已经存在，请核实"}));
        t.f.prompt.shown.clear();
        t.txt("TxtPM(1)")->setText("水泥");
        t.f.prompt.answers = {true};
        t.press("TobarPM", 4);
        QCOMPARE(t.f.prompt.texts(), QStringList{kSaved});
        QCOMPARE(column(t.grid("MSFPM"), 3), (QStringList{"钢筋", "铁钉", "水泥"}));
        // Yes: adding again, with a new number and the category kept.
        QCOMPARE(t.txt("TxtPM(0)")->text(), QString("4"));
        QCOMPARE(t.cmb("CmbPM(0)")->currentText(), QString("大材"));
        QCOMPARE(t.w->opState(MaterialMasterWindow::Names), OpState::Adding);

        // A chosen name is changed in place, and deleted without a question.
        t.chooseRow("MSFPM", 2);
        t.txt("TxtPM(1)")->setText("圆钉");
        t.f.prompt.answers = {false};
        t.press("TobarPM", 4);
        QCOMPARE(t.f.db().firstValue("select 品名 from 材料品名表 where 编号 = 2").toString(), QString("圆钉"));
        t.chooseRow("MSFPM", 2);
        t.press("TobarPM", 3);
        QCOMPARE(t.count("select count(*) from 材料品名表 where 编号 = 2"), 0);
        QCOMPARE(t.w->opState(MaterialMasterWindow::Names), OpState::Idle);
        QCOMPARE(t.count("select count(*) from 材料规格表 where 品名 = '铁钉'"), 1);
    }

    // Choosing a row fills the fields; a changed warehouse moves the row.
    void stockModifyAndDelete()
    {
        Window t;
        YQ_REQUIRE_DB(t.f);
        t.showNode("甲库", "bh,大材");
        t.chooseRow("MSFSL", t.stockRow("1", "Φ12"));
        QCOMPARE(t.cmb("CmbSL(1)")->currentText(), QString("钢筋"));
        QCOMPARE(t.txt("TxtSL(3)")->text(), QString("7")); // the stored amount, not 2 × 3
        QVERIFY(!t.txt("TxtSL(0)")->isEnabled());
        QVERIFY(key(*t.w, "TobarSL", 3)->isEnabled());

        // Into 乙库, which holds 钢筋 Φ12 already: refused.
        t.cmb("CmbSL(2)")->setEditText("乙库");
        t.press("TobarSL", 4);
        QCOMPARE(t.f.prompt.texts(), QStringList{"您修改的材料信息在本材料库房中已经存在，请核实"});
        t.f.prompt.shown.clear();
        t.cmb("CmbSL(2)")->setEditText("丙库");
        t.txt("TxtSL(2)")->setText("2.5");
        t.txt("TxtSL(4)")->setText("4");
        QCOMPARE(t.txt("TxtSL(3)")->text(), QString("10"));
        // 丙库 is not the user's: refused at the save, whatever was typed.
        t.press("TobarSL", 4);
        QCOMPARE(t.f.prompt.texts(), QStringList{"您没有该库房的权限，不能保存到该库房！"});
        QCOMPARE(t.count("select count(*) from 材料规格表 where 编号 = 1 and 库房编号 = 1"), 1);
        t.f.prompt.shown.clear();
        QCOMPARE(t.f.db().exec("update 用户表 set KfList = '1,2,3,' where PersonID = '010002'"), 1);
        t.f.signIn("010002");
        t.f.prompt.answers = {false};
        t.press("TobarSL", 4);
        QCOMPARE(t.f.prompt.texts(), QStringList{kSaved});
        QCOMPARE(t.count("select count(*) from 材料规格表 where 编号 = 1 and 库房编号 = 1"), 0);
        QCOMPARE(t.count("select count(*) from 材料规格表 where 编号 = 1 and 库房编号 = 3 and 数量 = 2.5 and 金额 = 10"), 1);
        // No: the fields but the material are emptied.
        QCOMPARE(t.txt("TxtSL(0)")->text(), QString());
        QCOMPARE(t.cmb("CmbSL(1)")->currentText(), QString("钢筋"));

        // Delete asks nothing and takes the row from the grid.
        t.f.prompt.shown.clear();
        const int row = t.stockRow("2", "Φ16");
        t.chooseRow("MSFSL", row);
        t.press("TobarSL", 3);
        QCOMPARE(t.f.prompt.shown.size(), 0);
        QCOMPARE(t.stockRow("2", "Φ16"), 0);
        QCOMPARE(t.count("select count(*) from 材料规格表 where 编号 = 2"), 0);
    }

    void stockAdd()
    {
        Window t;
        YQ_REQUIRE_DB(t.f);
        t.showNode("甲库", "bh,大材");
        t.chooseRow("MSFSL", t.stockRow("1", "Φ12"));
        t.press("TobarSL", 1);
        QCOMPARE(t.txt("TxtSL(0)")->text(), QString("5"));
        QVERIFY(t.txt("TxtSL(0)")->isEnabled());
        QCOMPARE(t.cmb("CmbSL(2)")->currentText(), QString("甲库")); // kept for the next 规格
        QVERIFY(!key(*t.w, "TobarSL", 1)->isEnabled());
        t.press("TobarSL", 4); // 规格 empty
        t.txt("TxtSL(1)")->setText("Φ12");
        t.press("TobarSL", 4); // 单位 empty
        QCOMPARE(t.txt("TxtSL(2)")->text(), QString("0"));
        t.cmb("CmbSL(4)")->setEditText("吨");
        t.press("TobarSL", 4); // the same in 甲库
        t.txt("TxtSL(1)")->setText("Φ20");
        t.cmb("CmbSL(3)")->setEditText("螺纹钢");
        t.f.prompt.answers = {true};
        t.press("TobarSL", 4);
        QCOMPARE(t.f.prompt.texts(), (QStringList{"请把信息填写完整！", "单位不能为空！",
                                                  "您添加材料信息在本材料库房中已经存在，请核实", kSaved}));
        QCOMPARE(t.count("select count(*) from 材料规格表 where 编号 = 5 and 规格 = 'Φ20' and 数量 = 0"), 1);
        QCOMPARE(t.count("select count(*) from 材料品名表 where 类别2 = '螺纹钢' and 品名 = '钢筋'"), 1);
        // Yes: adding the next one at once.
        QCOMPARE(t.txt("TxtSL(0)")->text(), QString("6"));
        QCOMPARE(t.w->opState(MaterialMasterWindow::Stock), OpState::Adding);

        // An unregistered warehouse name is refused before anything is written.
        t.f.prompt.shown.clear();
        t.txt("TxtSL(1)")->setText("Φ22");
        t.cmb("CmbSL(4)")->setEditText("吨");
        t.cmb("CmbSL(2)")->setEditText("戊库");
        t.press("TobarSL", 4);
        QCOMPARE(t.f.prompt.texts(), (QStringList{"数据库中不存在信息，请核实！", "此库房没有在库房设置中登记！"}));
        QCOMPARE(t.count("select count(*) from 材料规格表 where 规格 = 'Φ22'"), 0);
    }

    // A delete begun and declined on the warehouse tab is not carried out by
    // the stock tab's save, and a save with nothing in progress says nothing.
    void tabsKeepTheirOwnState()
    {
        Window t;
        YQ_REQUIRE_DB(t.f);
        t.showNode("甲库", "bh,大材");
        t.chooseRow("MSFSL", t.stockRow("2", "Φ16"));
        t.chooseRow("MSFKF", 1);
        t.f.prompt.answers = {false};
        t.press("TobarKF", 3);
        t.f.prompt.answers = {false};
        t.press("TobarSL", 4);
        QCOMPARE(t.count("select count(*) from 材料规格表 where 编号 = 2 and 库房编号 = 1"), 1);
        QCOMPARE(t.f.prompt.texts().last(), kSaved);

        Window fresh;
        YQ_REQUIRE_DB(fresh.f);
        for (int i = 0; i < 5; ++i)
            fresh.txt(QString("TxtSL(%1)").arg(i))->setText("1");
        for (int i = 0; i < 5; ++i)
            fresh.cmb(QString("CmbSL(%1)").arg(i))->setEditText("甲库");
        fresh.press("TobarSL", 4);
        QCOMPARE(fresh.f.prompt.shown.size(), 0);
        QCOMPARE(fresh.count("select count(*) from 材料规格表"), 4);
    }

    void comboLists()
    {
        Window t;
        YQ_REQUIRE_DB(t.f);
        enter(t.cmb("CmbSL(3)"));
        QCOMPARE(t.f.prompt.texts(), QStringList{"请选择材料类别！"});
        enter(t.cmb("CmbSL(0)"));
        QCOMPARE(items(t.cmb("CmbSL(0)")).size(), 2);
        t.cmb("CmbSL(0)")->setEditText("大材");
        enter(t.cmb("CmbSL(3)"));
        QCOMPARE(items(t.cmb("CmbSL(3)")), QStringList{"钢材"});
        enter(t.cmb("CmbSL(1)"));
        QCOMPARE(items(t.cmb("CmbSL(1)")), (QStringList{"钢筋", "钢筋"})); // one entry per catalogue row
        t.cmb("CmbPM(0)")->setEditText("大材");
        enter(t.cmb("CmbPM(1)"));
        QCOMPARE(items(t.cmb("CmbPM(1)")), QStringList{"钢材"});
    }

    void importKey_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        // Its last row is for warehouse 9, which the user does not hold (nobody does).
        QTest::newRow("refused outside the user's warehouses")
            << "stock.xlsx" << "材料库表第6行导入失败：您没有该库房的权限。此前已导入0行，再次导入时已导入的行将被跳过。";
        QTest::newRow("wrong sheet") << "other_sheet.xlsx" << "";
    }
    void importKey()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        Window t;
        YQ_REQUIRE_DB(t.f);
        const QString module = t.f.ctx.paths().resourcesDir() + "/Module";
        QDir(module).removeRecursively();
        QVERIFY(QDir().mkpath(module));
        QVERIFY(QFile::copy(QStringLiteral(YQ_FIXTURES "/") + file, module + "/" + file));
        t.f.modal.steps << [](QDialog& d) {
            child<QListWidget>(d, "List1")->setCurrentRow(0);
            click(d, "cmdok");
            return d.result();
        };
        t.press("TobarSL", 2);
        QCOMPARE(t.f.modal.shownNames, QStringList{"数据库恢复"});
        QCOMPARE(t.f.prompt.shown.size(), 1);
        QCOMPARE(t.f.prompt.shown[0].caption, kAppTitle);
        if (!message.isEmpty())
            QCOMPARE(t.f.prompt.shown[0].text, message);
        QCOMPARE(t.count("select count(*) from 材料规格表"), 4); // only 角钢 is new, and refused
        QCOMPARE(t.grid("MSFSL")->dataRows(), 0); // the list is not reloaded

        // Closing the picker imports nothing and says nothing.
        t.f.prompt.shown.clear();
        t.f.modal.steps << [](QDialog&) { return int(QDialog::Rejected); };
        t.press("TobarSL", 2);
        QCOMPARE(t.f.prompt.shown.size(), 0);
    }

    // 复制 opens the copy tools as designed, 清空 on their clearing panel.
    void copyTools()
    {
        Window t;
        YQ_REQUIRE_DB(t.f);
        QList<int> panels;
        t.f.windows.add("复制", [&panels](AppContext&, const WindowArgs& args, QWidget* parent) {
            panels << args.values.value("panel", 0).toInt();
            auto* d = new QDialog(parent);
            d->setObjectName("复制");
            return d;
        });
        t.f.modal.steps << [](QDialog&) { return int(QDialog::Rejected); };
        t.f.modal.steps << [](QDialog&) { return int(QDialog::Rejected); };
        t.press("TobarSL", 6);
        t.press("TobarSL", 8);
        QCOMPARE(panels, (QList<int>{0, 1}));
        QCOMPARE(t.f.modal.shownNames, (QStringList{"复制", "复制"}));
        QCOMPARE(t.w->tabTag(), QString("SL"));
    }

    // The stock tab's name button picks one material: the picker says so.
    void namePickIsASinglePick()
    {
        Window t("1,2,", {}, true);
        YQ_REQUIRE_DB(t.f);
        QVERIFY(!t.c<QWidget>("CmdLoad")->isHidden());
        QString caption;
        t.f.modal.steps << [&](QDialog& d) {
            caption = d.windowTitle();
            return int(QDialog::Rejected);
        };
        click(*t.w, "CmdLoad");
        QCOMPARE(t.f.modal.shownNames, QStringList{"批量选取"});
        QCOMPARE(caption, QString("单一选取"));
    }

    // The material pickers open the window on the stock tab without the name pick.
    void openedByAPicker()
    {
        WindowArgs args;
        args.values.insert("tab", 2);
        args.values.insert("showNamePick", false);
        Window t("1,", args);
        YQ_REQUIRE_DB(t.f);
        QCOMPARE(t.c<QTabWidget>("SSTab1")->currentIndex(), 2);
        QVERIFY(t.c<QWidget>("CmdLoad")->isHidden());
        QCOMPARE(t.f.modal.shownNames, QStringList{});
    }
};

QTEST_MAIN(TstMasterWindow)
#include "tst_master_window.moc"
