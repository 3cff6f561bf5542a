// The two stock picker windows as openers use them: through the window
// registry, with adapters over stand-ins of the openers' controls.
#include "support/window_helpers.h"
#include "all_windows.h"
#include "pickers/material/stock_picker_open.h"
#include "stock_fixture.h"
#include "support/app_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

using namespace yq;
using namespace yq::matpick;

namespace {

QAbstractItemModel* listModel(QDialog& d)
{
    return d.findChild<QTreeView*>("List")->model();
}

int listRowOf(QDialog& d, const QString& code)
{
    QAbstractItemModel* m = listModel(d);
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 0).data().toString().trimmed() == code)
            return r;
    return -1;
}

void tickCode(QDialog& d, const QString& code)
{
    QAbstractItemModel* m = listModel(d);
    m->setData(m->index(listRowOf(d, code), 0), Qt::Checked, Qt::CheckStateRole);
}

void chooseWarehouse(QDialog& d, const QString& name)
{
    auto* box = d.findChild<QComboBox*>("Cmb");
    emit box->activated(box->findText(name));
}

bool clickNode(QDialog& d, const QString& key)
{
    auto* tree = d.findChild<QTreeWidget*>("Tree");
    QTreeWidgetItem* item = test::treeNode(*tree, key);
    if (!item)
        return false;
    emit tree->itemClicked(item, 0);
    return true;
}

QStringList comboItems(QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

struct Fixture : test::AppFixture {
    explicit Fixture(bool canAddCl = false)
    {
        if (ok()) {
            test::seedStock(db());
            ctx.setSession(test::pickerSession(canAddCl));
            registerStockPickerWindows(windows);
        }
    }
};

} // namespace

class TstStockPickerWindows : public QObject {
    Q_OBJECT

private slots:
    void registeredWithTheOtherWindows()
    {
        WindowRegistry all;
        registerAllWindows(all);
        QVERIFY(all.has(kClSelectWindow));
        QVERIFY(all.has(kBatchNewWindow));
    }

    // A mode or class no opener uses opens nothing.
    void unknownModesOpenNothing()
    {
        Fixture f;
        YQ_REQUIRE_DB(f.t);
        StockPickRequest r;
        r.mode = 20;
        QCOMPARE(openClSelect(f.ctx, r), -1);
        r.mode = 46;
        QCOMPARE(openBatchNew(f.ctx, r), -1);
        r.mode = 2;
        r.categoryClass = CategoryClass(5);
        QCOMPARE(openClSelect(f.ctx, r), -1);
        QVERIFY(f.modal.shownNames.isEmpty());
    }

    // A receipt note takes two materials, by a tick and OK and by a
    // double-click; the picker stays open until 退出.
    void receiptLinesFromTheWindow()
    {
        Fixture f;
        YQ_REQUIRE_DB(f.t);
        test::StandInOpener receipt(2);
        f.modal.steps << [](QDialog& d) {
            if (d.objectName() != "FrmClSelect" || d.windowTitle() != "材料批量选取")
                return -2;
            auto* box = d.findChild<QComboBox*>("Cmb");
            // The user's warehouses, none chosen; tree and list empty; the keyword box shown.
            if (comboItems(box) != QStringList{"一号库", "二号库"} || box->currentIndex() != -1
                || d.findChild<QTreeWidget*>("Tree")->topLevelItemCount() != 0 || listModel(d)->rowCount() != 0
                || !d.findChild<QLineEdit*>("TxtPm")->isVisibleTo(&d)
                || d.findChild<QLabel*>("Label2")->text() != "请选择库房")
                return -3;
            chooseWarehouse(d, "一号库");
            if (!clickNode(d, "bh,大材") || listModel(d)->rowCount() != 4)
                return -4;
            tickCode(d, "10");
            test::click(d, "Cmd(0)");
            // A double-click ticks the row and hands it over at once.
            auto* view = d.findChild<QTreeView*>("List");
            emit view->doubleClicked(listModel(d)->index(listRowOf(d, "9"), 0));
            if (listModel(d)->index(listRowOf(d, "9"), 0).data(Qt::CheckStateRole).toInt() != Qt::Unchecked)
                return -5;
            test::click(d, "Cmd(1)");
            return d.result();
        };
        QCOMPARE(openClSelect(f.ctx, receipt.request(2)), int(QDialog::Rejected));
        QCOMPARE(f.modal.unexpected, 0);
        QCOMPARE(receipt.grid->grid.text(1, 3), QString("螺纹钢"));
        QCOMPARE(receipt.grid->grid.text(1, 9), QString("一号库"));
        QCOMPARE(receipt.grid->grid.text(2, 3), QString("圆钢"));
        QCOMPARE(receipt.grid->grid.text(2, 7), QString("0"));
    }

    // The transfer offers its own source warehouse only, even one the user
    // does not keep, and writes the chosen one back.
    void transferOffersItsSourceWarehouse()
    {
        Fixture f;
        YQ_REQUIRE_DB(f.t);
        test::StandInOpener transfer(46);
        StockPickRequest req = transfer.request(46, CategoryClass::Major);
        req.sourceWarehouse = "三号库";
        f.modal.steps << [](QDialog& d) {
            auto* box = d.findChild<QComboBox*>("Cmb");
            if (comboItems(box) != QStringList{"三号库"} || box->currentIndex() != -1)
                return -2;
            chooseWarehouse(d, "三号库");
            clickNode(d, "bh,大材");
            tickCode(d, "14");
            test::click(d, "Cmd(0)");
            return 0;
        };
        QCOMPARE(openClSelect(f.ctx, req), 0);
        QCOMPARE(transfer.grid->line(1), (QStringList{"1", "大材", "钢材", "角钢", "L50", "吨", "5", "4000", ""}));
        QCOMPARE(transfer.fields.text("Txt(2)"), QString("三号库"));
    }

    void keywordNeedsAWarehouse()
    {
        Fixture f;
        YQ_REQUIRE_DB(f.t);
        test::StandInOpener issue(36);
        f.modal.steps << [](QDialog& d) {
            auto* keyword = d.findChild<QLineEdit*>("TxtPm");
            keyword->setText("钢");
            keyword->setText("钢材");
            if (listModel(d)->rowCount() != 0)
                return -2;
            chooseWarehouse(d, "一号库");
            keyword->setText("钢");
            return listModel(d)->rowCount();
        };
        // Issue mode: only items in stock (螺纹钢, 钢管).
        QCOMPARE(openClSelect(f.ctx, issue.request(36)), 2);
        QCOMPARE(f.prompt.texts(), (QStringList{"请选择库房再进行模糊查询！", "请选择库房再进行模糊查询！"}));
        QCOMPARE(f.prompt.shown[0].caption, kPromptCaption);
    }

    void addWithoutTheRight()
    {
        Fixture f(false);
        YQ_REQUIRE_DB(f.t);
        int opened = 0;
        f.windows.add("原材料参数设置", [&opened](AppContext&, const WindowArgs&, QWidget* parent) -> QDialog* {
            ++opened;
            return new QDialog(parent);
        });
        test::StandInOpener plan(1);
        f.modal.steps << [](QDialog& d) {
            if (!d.findChild<QPushButton*>("CmdAdd")->isVisibleTo(&d))
                return -2;
            test::click(d, "CmdAdd");
            return 0;
        };
        QCOMPARE(openClSelect(f.ctx, plan.request(1, CategoryClass::Major)), 0);
        QCOMPARE(opened, 0);
        QCOMPARE(f.prompt.texts(), QStringList{"您没有添加材料信息库的权限！"});
        QCOMPARE(f.prompt.shown[0].caption, kAppTitle);
    }

    // With the right, the master data window opens on its stock tab without
    // its name-pick key; back in the picker the load step has run again.
    void addWithTheRight_data()
    {
        QTest::addColumn<bool>("second");
        QTest::newRow("FrmClSelect") << false;
        QTest::newRow("批量选取New") << true;
    }
    void addWithTheRight()
    {
        QFETCH(bool, second);
        Fixture f(true);
        YQ_REQUIRE_DB(f.t);
        WindowArgs seen;
        f.windows.add("原材料参数设置", [&seen](AppContext&, const WindowArgs& args, QWidget* parent) -> QDialog* {
            seen = args;
            auto* d = new QDialog(parent);
            d->setObjectName("原材料参数设置");
            return d;
        });
        test::StandInOpener budget(40);
        f.modal.steps << [second](QDialog& d) {
            if (second) {
                clickNode(d, "bh,一号库");
            } else {
                chooseWarehouse(d, "一号库");
                clickNode(d, "bh,大材");
            }
            if (listModel(d)->rowCount() == 0)
                return -2;
            test::click(d, "CmdAdd");
            auto* box = d.findChild<QComboBox*>("Cmb");
            if (listModel(d)->rowCount() != 0 || (box && box->currentIndex() != -1))
                return -3;
            return 0;
        };
        f.modal.steps << [](QDialog&) { return 0; }; // the master data window
        const StockPickRequest req = budget.request(40);
        QCOMPARE(second ? openBatchNew(f.ctx, req) : openClSelect(f.ctx, req), 0);
        QCOMPARE(f.modal.shownNames, (QStringList{second ? "批量选取New" : "FrmClSelect", "原材料参数设置"}));
        QCOMPARE(seen.values.value("tab").toInt(), 2);
        QCOMPARE(seen.values.value("showNamePick").toBool(), false);
    }

    // The second window: warehouses in its tree, its keys in its own order,
    // a keyword only after a node click.
    void secondWindow()
    {
        Fixture f;
        YQ_REQUIRE_DB(f.t);
        test::StandInOpener issue(36);
        f.modal.steps << [](QDialog& d) {
            if (d.objectName() != "批量选取New" || d.windowTitle() != "批量选取New" || d.findChild<QComboBox*>("Cmb"))
                return -2;
            auto* tree = d.findChild<QTreeWidget*>("Tree");
            if (tree->topLevelItemCount() != 1 || tree->topLevelItem(0)->text(0) != "所有库房"
                || !tree->topLevelItem(0)->isExpanded())
                return -3;
            auto* keyword = d.findChild<QLineEdit*>("TxtPm");
            keyword->setText("钢");
            clickNode(d, "bh,一号库,大材");
            keyword->setText("螺");
            tickCode(d, "10");
            test::click(d, "Cmd(0)");
            return listModel(d)->rowCount();
        };
        QCOMPARE(openBatchNew(f.ctx, issue.request(36, CategoryClass::Major)), 1);
        QCOMPARE(f.prompt.texts(), QStringList{"请用鼠标点击选择左侧目录树中的库房或材料类别再进行模糊查询！"});
        QCOMPARE(issue.grid->line(1), (QStringList{"1", "一号库", "", "钢材", "螺纹钢", "Φ12", "吨", "12.5", "3800", ""}));
    }
};

QTEST_MAIN(TstStockPickerWindows)
#include "tst_stock_picker_windows.moc"
