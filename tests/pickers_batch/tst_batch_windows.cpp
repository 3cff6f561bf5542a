// The two batch picker windows as openers use them: through the window
// registry, with adapters over the opener's own controls.
#include "batch_fixture.h"
#include "all_windows.h"
#include "pickers/batch/batch_open.h"
#include "support/app_fixture.h"
#include "ui/list_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

using namespace yq;
using namespace yq::batch;

namespace {

QAbstractItemModel* listModel(QDialog& d)
{
    auto* view = d.findChild<QTreeView*>("List");
    return view ? view->model() : nullptr;
}

void tick(QDialog& d, int row)
{
    QAbstractItemModel* m = listModel(d);
    m->setData(m->index(row, 0), Qt::Checked, Qt::CheckStateRole);
}

void click(QDialog& d, const char* name)
{
    d.findChild<QPushButton*>(name)->click();
}

struct Fixture : test::AppFixture {
    Fixture()
    {
        if (ok()) {
            test::seedSitesAndWarehouses(db());
            test::seedEmployees(db());
            test::seedStock(db());
            ctx.setSession(test::pickerSession());
            registerBatchPickerWindows(windows);
        }
    }
};

} // namespace

class TstBatchWindows : public QObject {
    Q_OBJECT

private slots:
    void selectionWritesTheOpenersBoxAndCloses()
    {
        Fixture f;
        YQ_REQUIRE_DB(f.t);
        QComboBox box; // disabled and editable, as the openers' site boxes are
        box.setEditable(true);
        box.setEnabled(false);
        box.setEditText("earlier");
        ComboTarget target(&box);
        PersonPickRequest req{35};
        req.targets.text = &target;
        f.modal.steps << [](QDialog& d) {
            if (d.windowTitle() != "选择" || d.findChild<QCheckBox*>("Ck")->isVisibleTo(&d)
                || !d.findChild<QPushButton*>("Cmd(0)")->isVisibleTo(&d))
                return -2;
            d.findChild<QLineEdit*>("TxtGjz")->setText("西");
            if (listModel(d)->rowCount() != 1 || listModel(d)->headerData(1, Qt::Horizontal).toString() != "工地名称")
                return -3;
            tick(d, 0);
            click(d, "Cmd(0)");
            return d.result();
        };
        QCOMPARE(openPersonPicker(f.ctx, req), int(QDialog::Accepted));
        QCOMPARE(f.modal.shownNames, QStringList{"批量选取Person"});
        QCOMPARE(box.currentText(), QString("西区二标"));
    }

    void dropDownRefusesANameItDoesNotHold()
    {
        Fixture f;
        YQ_REQUIRE_DB(f.t);
        QComboBox list; // the expense voucher's site list: a drop-down
        list.addItems({"东区一标", "北区"});
        ComboTarget target(&list);
        PersonPickRequest req{73};
        req.targets.text = &target;
        f.modal.steps << [](QDialog& d) {
            tick(d, 1); // 西区二标, not an item
            click(d, "Cmd(0)");
            if (d.result() != 0 || listModel(d)->index(1, 0).data(Qt::CheckStateRole).toInt() != Qt::Checked)
                return -2;
            tick(d, 0);
            listModel(d)->setData(listModel(d)->index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
            click(d, "Cmd(0)");
            return d.result();
        };
        QCOMPARE(openPersonPicker(f.ctx, req), int(QDialog::Accepted));
        QCOMPARE(list.currentText(), QString("东区一标"));
    }

    void staffAreTakenByDoubleClickUntilExit()
    {
        Fixture f;
        YQ_REQUIRE_DB(f.t);
        // The saving staff grid numbers its rows in column 0.
        ListGrid msh("MSH", "^序号|部门|^员工编号|^姓名|^节材奖惩比例(%)");
        ListGridTarget grid(&msh);
        PersonPickRequest req{147};
        req.hideConfirm = true;
        req.targets.grid = &grid;
        f.modal.steps << [&grid](QDialog& d) {
            if (d.findChild<QPushButton*>("Cmd(0)")->isVisibleTo(&d))
                return -2;
            auto* view = d.findChild<QTreeView*>("List");
            emit view->doubleClicked(view->model()->index(2, 1));
            emit view->doubleClicked(view->model()->index(2, 1));
            if (d.result() != 0 || grid.rows() != 3)
                return -3;
            click(d, "Cmd(1)");
            return d.result();
        };
        QCOMPARE(openPersonPicker(f.ctx, req), int(QDialog::Rejected));
        QCOMPARE(msh.rowTexts(2), (QStringList{"2", "木工", " E03", "王五", ""}));
    }

    void tickAllFromTheAttendanceEntry()
    {
        Fixture f;
        YQ_REQUIRE_DB(f.t);
        // The attendance grid has no row-number column.
        ListGrid msh("MSH", "^部门名称|^姓名|^出勤|^事假|^病假|^加班|^签到时间|^签到地址|^签退时间|^签退地址");
        msh.setFixedCols(0);
        ListGridTarget grid(&msh);
        PersonPickRequest req{6, employeesOfSite("东区一标"), true};
        req.targets.grid = &grid;
        f.modal.steps << [](QDialog& d) {
            auto* all = d.findChild<QCheckBox*>("Ck");
            if (!all->isVisibleTo(&d))
                return -2;
            all->click();
            click(d, "Cmd(0)");
            return d.result();
        };
        QCOMPARE(openPersonPicker(f.ctx, req), int(QDialog::Accepted));
        QCOMPARE(msh.rows(), 4);
        QCOMPARE(msh.rowTexts(1), (QStringList{"木工", "张三", "1", "0", "0", "0", "", "", "", ""}));
    }

    void materialPickerStaysOpenUntilExit()
    {
        Fixture f;
        YQ_REQUIRE_DB(f.t);
        QComboBox name, spec;
        name.setEditable(true);
        spec.setEditable(true);
        ComboTarget nameTarget(&name), specTarget(&spec);
        StockFilter filter;
        filter.category = "大材";
        filter.order = StockFilter::Order::ByCategory2Name;
        MaterialPickRequest req{13, stockList(f.ctx.session(), filter), "单一选取"};
        req.targets.named = {{"Combo1(0)", &nameTarget}, {"Combo1(1)", &specTarget}};
        f.modal.steps << [](QDialog& d) {
            if (d.windowTitle() != "单一选取" || !d.findChild<QLineEdit*>("TxtPm")->isVisibleTo(&d)
                || !d.findChild<QLabel*>("LabPm")->isVisibleTo(&d)
                || d.findChild<QPushButton*>("CmdAdd")->isVisibleTo(&d)) // no master data window registered
                return -2;
            d.findChild<QLineEdit*>("TxtPm")->setText("水泥");
            if (listModel(d)->rowCount() != 1)
                return -3;
            tick(d, 0);
            click(d, "Cmd(0)");
            if (d.result() != 0)
                return -4;
            click(d, "Cmd(1)");
            return d.result();
        };
        QCOMPARE(openMaterialPicker(f.ctx, req), int(QDialog::Rejected));
        QCOMPARE((QStringList{name.currentText(), spec.currentText()}), (QStringList{"水泥", "P.O42.5"}));
    }

    void addOpensTheMasterDataWindowForUsersWithTheRight()
    {
        Fixture f;
        YQ_REQUIRE_DB(f.t);
        WindowArgs seen;
        f.windows.add("原材料参数设置", [&seen](AppContext&, const WindowArgs& args, QWidget* parent) {
            seen = args;
            auto* d = new QDialog(parent);
            d->setObjectName("原材料参数设置");
            return d;
        });
        MaterialPickRequest req{9, stockList(f.ctx.session(), {}), "单一选取"};

        // Without the right: the message, and the list as it was.
        f.modal.steps << [](QDialog& d) {
            if (!d.findChild<QPushButton*>("CmdAdd")->isVisibleTo(&d))
                return -2;
            click(d, "CmdAdd");
            return listModel(d)->rowCount();
        };
        QCOMPARE(openMaterialPicker(f.ctx, req), 5);
        QCOMPARE(f.prompt.texts(), QStringList{"您没有添加材料信息库的权限！"});

        // With it: the window opens on its stock-item tab, and what was added
        // there shows in the rebuilt list.
        Session s = f.ctx.session();
        s.canAddCl = true;
        f.ctx.setSession(s);
        f.modal.steps << [](QDialog& d) {
            tick(d, 0);
            click(d, "CmdAdd");
            if (listModel(d)->index(0, 0).data(Qt::CheckStateRole).toInt() != Qt::Unchecked)
                return -2;
            return listModel(d)->rowCount();
        };
        f.modal.steps << [&f](QDialog&) {
            f.db().exec("insert into 材料规格表 (编号, 类别, 品名, 库房编号) values (40, '大材', '新材料', 1)");
            return int(QDialog::Accepted);
        };
        QCOMPARE(openMaterialPicker(f.ctx, req), 6);
        QCOMPARE(f.modal.shownNames, (QStringList{"批量选取", "批量选取", "原材料参数设置"}));
        QCOMPARE(seen.values.value("tab").toInt(), 2);
        QCOMPARE(seen.values.value("showNamePick"), QVariant(false));
    }

    // The master-data window's two pick buttons open the batch pickers.
    void masterDataButtonsOpenThePickers()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f.t);
        registerAllWindows(f.windows);
        f.modal.steps << [](QDialog& d) {
            auto* kf = d.findChild<QAbstractButton*>("cmdkf");
            auto* load = d.findChild<QAbstractButton*>("CmdLoad");
            if (!kf || !load || !kf->isVisibleTo(&d) || !load->isVisibleTo(&d))
                return -2;
            kf->click();
            load->click();
            return int(QDialog::Accepted);
        };
        f.modal.steps << [](QDialog&) { return int(QDialog::Rejected); };
        f.modal.steps << [](QDialog&) { return int(QDialog::Rejected); };
        QCOMPARE(f.windows.openModal("原材料参数设置", f.ctx), int(QDialog::Accepted));
        QCOMPARE(f.modal.shownNames, (QStringList{"原材料参数设置", "批量选取Person", "批量选取"}));
    }

    void pickersAbsentFromTheRegistry()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f.t);
        QCOMPARE(openPersonPicker(f.ctx, {35}), -1);
        QCOMPARE(openMaterialPicker(f.ctx, {9}), -1);
    }
};

QTEST_MAIN(TstBatchWindows)
#include "tst_batch_windows.moc"
