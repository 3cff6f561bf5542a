// The two query dialogs as the user works them: their layouts, the dates
// that apply only once changed, the lists and pickers of their boxes, the
// messages, and what the opener shows afterwards.
#include "pickers/batch/batch_open.h"
#include "pickers/doc_query/query_opener.h"
#include "query_fixture.h"
#include "ui/list_grid.h"
#include "support/window_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QTreeView>
#include <QtTest>

using namespace yq;
using namespace yq::docquery;
using namespace yq::test;

namespace {

// A document window as far as the dialogs' outcome reaches it.
struct Opener {
    QWidget window;
    ListGrid* grid = nullptr;
    QWidget* panel = nullptr;
    QToolBar* toolbar = nullptr;
    QLineEdit* total = nullptr;

    Opener(const QString& gridName, const QString& panelName, int fixedCols = 1)
    {
        panel = new QWidget(&window);
        panel->setObjectName(panelName);
        QStringList titles{QStringLiteral("^序号")};
        for (int c = 1; c < 50; ++c)
            titles << QStringLiteral("^列%1").arg(c);
        grid = new ListGrid(gridName, titles.join(QLatin1Char('|')), panel);
        grid->setFixedCols(fixedCols);
        grid->appendRow({QStringLiteral("旧"), QStringLiteral("行")});
        toolbar = new QToolBar(&window);
        toolbar->setObjectName(QStringLiteral("Toolbar2"));
        total = new QLineEdit(QStringLiteral("123"), &window);
        total->setObjectName(QStringLiteral("Txt(2)"));
        panel->hide();
        toolbar->hide();
    }
    QStringList column(int col) const
    {
        QStringList out;
        for (int r = 1; r <= grid->dataRows(); ++r)
            out << grid->text(r, col);
        return out;
    }
};

QComboBox* combo(QDialog& d, const QString& name)
{
    return d.findChild<QComboBox*>(name);
}

void setBox(QDialog& d, const QString& name, const QString& text)
{
    if (auto* c = combo(d, name))
        c->setEditText(text);
    else if (auto* e = d.findChild<QLineEdit*>(name))
        e->setText(text);
}

void focus(QDialog& d, const QString& name)
{
    QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(d.findChild<QWidget*>(name), &in);
}

QStringList itemsOf(QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// A step that fills boxes and presses keys in turn, then closes with 退出 if
// the dialog is still open.
ScriptedModalRunner::Step press(const QList<std::pair<QString, QString>>& boxes, const QStringList& keys,
                                const QString& quit = {})
{
    return [=](QDialog& d) {
        for (const auto& [name, text] : boxes)
            setBox(d, name, text);
        for (const QString& k : keys)
            click(d, k);
        if (d.result() != QDialog::Accepted && !quit.isEmpty())
            click(d, quit);
        return d.result();
    };
}

const QString kNoResult = QStringLiteral("对不起，没有您要查询的结果！");

} // namespace

class TstQueryDialogs : public QObject {
    Q_OBJECT

    AppFixture fx;

    void reset()
    {
        fx.prompt.shown.clear();
        fx.modal.shownNames.clear();
        fx.modal.steps.clear();
        setOwnDocumentsOnly(fx, false);
    }

private slots:
    void initTestCase()
    {
        YQ_REQUIRE_DB(fx);
        QVERIFY(seedDocuments(fx));
        registerQueryWindows(fx.windows);
        batch::registerBatchPickerWindows(fx.windows);
        Db& db = fx.db();
        QVERIFY(insertRow(db, "库房信息表", {{"编号", 3}, {"名称", "东库"}}));
        QVERIFY(insertRow(db, "材料规格表", {{"编号", 1}, {"类别", "大材"}, {"品名", "钢筋"}, {"规格", "12"}, {"库房编号", 3}}));
        // A warehouse the user does not hold: its stock is never listed.
        QVERIFY(insertRow(db, "库房信息表", {{"编号", 4}, {"名称", "西北库"}}));
        QVERIFY(insertRow(db, "材料规格表", {{"编号", 2}, {"类别", "大材"}, {"品名", "钢筋"}, {"规格", "14"}, {"库房编号", 4}}));
        Session s = fx.ctx.session();
        s.warehouses = WarehouseScope({3});
        fx.ctx.setSession(s);
        QVERIFY(insertRow(db, "分包商",
                          {{"编号", "FBS001"}, {"分包商名称", "甲公司"}, {"法人代表", "王五"}, {"电话", "123"},
                           {"公司下属标志", 1}, {"移动端显示标志", QVariant()}, {"票据类型", "专票"}}));
        QVERIFY(insertRow(db, "分包商", {{"编号", "FBS002"}, {"分包商名称", "乙公司"}, {"法人代表", "王五"}}));
        QVERIFY(insertRow(db, "项目表", {{"编号", "XM001"}, {"项目名称", "挖土"}, {"计量单位", "m3"}, {"成本单价", 12.5}}));
    }

    void init() { reset(); }

    void layoutPerCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("disabled");
        QTest::addColumn<QString>("labels"); // "Lab(n)=caption;…"
        QTest::newRow("2 receipts") << 2 << "原材料单据查询" << QStringList{"Ck", "CmdBh(0)", "CmdBh(1)", "CmdBh(2)", "Cmb(9)"}
                                    << QStringList{"Cmb(8)"} << QStringList{"Cmb(2)"} << "Lab(1)=供应商名称";
        QTest::newRow("12 same caption as 11") << 12 << "采购计划执行情况查询" << QStringList{"Cmb(8)", "Cmb(9)"}
                                               << QStringList{"Ck", "CmdBh(2)"} << QStringList{"Cmb(4)"}
                                               << "Lab(0)=计划编号;Lab(2)=材料类别";
        QTest::newRow("13 stocktakes") << 13 << "原材料单据查询" << QStringList{} << QStringList{"cmdgd"}
                                       << QStringList{"Cmb(3)", "Cmb(4)"} << "Lab(7)=盘点人;Lab(1)=材料类别";
        QTest::newRow("20 budgets") << 20 << "预算查询" << QStringList{"Cmb(9)"} << QStringList{"Lab(2)", "Lab(3)"}
                                    << QStringList{"Cmb(2)", "Cmb(3)", "Cmb(4)"} << "Lab(4)=预算人";
        QTest::newRow("23 returns") << 23 << "原材料单据查询" << QStringList{} << QStringList{"CmdBh(2)"}
                                    << QStringList{"Cmb(2)"} << "Lab(1)=领料部门;Lab(2)=进度标志;Lab(3)=领料人";
    }

    void layoutPerCode()
    {
        QFETCH(int, code);
        QFETCH(QString, caption);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, disabled);
        QFETCH(QString, labels);
        WindowArgs args;
        args.values = {{"QueryMode", code}};
        std::unique_ptr<QDialog> d(fx.windows.create("原材料单据查询", fx.ctx, args));
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), caption);
        for (const QString& n : shown)
            QVERIFY2(!d->findChild<QWidget*>(n)->isHidden(), qPrintable(n));
        for (const QString& n : hidden)
            QVERIFY2(d->findChild<QWidget*>(n)->isHidden(), qPrintable(n));
        for (const QString& n : disabled)
            QVERIFY2(!d->findChild<QWidget*>(n)->isEnabled(), qPrintable(n));
        for (const QString& pair : labels.split(';'))
            QCOMPARE(d->findChild<QLabel*>(pair.section('=', 0, 0))->text(), pair.section('=', 1));
        QVERIFY(d->findChild<QLineEdit*>("Txt(1)")->text().isEmpty());
        QCOMPARE(d->findChild<QDateEdit*>("DTP(1)")->date(), QDate(2023, 1, 5));
    }

    // The opener's list, total box, panel and toolbar after a query.
    void receiptsFillTheOpener()
    {
        Opener o("MSF", "Picture2");
        fx.modal.steps << press({}, {"Cmd(0)"});
        const QueryOutcome out = openDocQuery(fx.ctx, 2, &o.window);
        QCOMPARE(fx.modal.shownNames, QStringList{"原材料单据查询"});
        QCOMPARE(out.status, QueryStatus::Found);
        applyQueryOutcome(o.window, out);
        QCOMPARE(o.column(1), (QStringList{"RK2", "RK1"}));
        QCOMPARE(o.column(0), (QStringList{"1", "2"}));
        QCOMPARE(o.total->text(), QStringLiteral("0"));
        QVERIFY(!o.panel->isHidden());
        QVERIFY(!o.toolbar->isHidden());
        QVERIFY(fx.prompt.shown.isEmpty());
    }

    void noResultStillShowsTheList()
    {
        Opener o("MSF", "Picture2");
        fx.modal.steps << press({{"Cmb(0)", "RK9"}}, {"Cmd(0)"});
        const QueryOutcome out = openDocQuery(fx.ctx, 2, &o.window);
        QCOMPARE(out.status, QueryStatus::Empty);
        QCOMPARE(fx.prompt.texts(), QStringList{kNoResult});
        QCOMPARE(fx.prompt.shown[0].caption, QStringLiteral("砚桥云提示"));
        applyQueryOutcome(o.window, out);
        QCOMPARE(o.grid->dataRows(), 0);
        QCOMPARE(o.total->text(), QStringLiteral("0"));
        QVERIFY(!o.panel->isHidden());
    }

    // The pickers show today, but a date counts only once a picker changed;
    // 重置 empties the condition and leaves the picker's date.
    void datesApplyOnceChanged()
    {
        QueryOutcome out;
        fx.modal.steps << [](QDialog& d) {
            d.findChild<QDateEdit*>("DTP(1)")->setDate(QDate(2023, 1, 3));
            click(d, "Cmd(0)");
            return d.result();
        };
        out = openDocQuery(fx.ctx, 2, nullptr);
        QCOMPARE(out.rows.size(), 1);
        QCOMPARE(out.rows[0][1], QStringLiteral("RK1"));

        fx.modal.steps << [](QDialog& d) {
            auto* dtp = d.findChild<QDateEdit*>("DTP(1)");
            dtp->setDate(QDate(2023, 1, 3));
            click(d, "Cmd(1)");
            if (!d.findChild<QLineEdit*>("Txt(1)")->text().isEmpty() || dtp->date() != QDate(2023, 1, 3))
                return -1;
            click(d, "Cmd(0)");
            return d.result();
        };
        out = openDocQuery(fx.ctx, 2, nullptr);
        QCOMPARE(out.rows.size(), 2);
    }

    void refusedAndFailedQueriesKeepTheDialogOpen()
    {
        AppFixture local;
        YQ_REQUIRE_DB(local);
        QVERIFY(seedDocuments(local));
        registerQueryWindows(local.windows);
        // Renamed rather than dropped: several views read the returns, and they follow the rename.
        QVERIFY(local.db().execSql("alter table 材料退库表 rename to 材料退库表_gone"));

        fx.modal.steps.clear();
        int stillOpen = 0;
        const auto step = [&](const QList<std::pair<QString, QString>>& boxes) {
            return [&stillOpen, boxes](QDialog& d) {
                for (const auto& [name, text] : boxes)
                    setBox(d, name, text);
                click(d, "Cmd(0)");
                if (d.result() != QDialog::Accepted && combo(d, "Cmb(0)")->currentText() == boxes.value(0).second)
                    ++stillOpen; // conditions kept
                click(d, "Cmd(2)");
                return d.result();
            };
        };
        Opener o("MSF", "Picture2");
        local.modal.steps << step({{"Cmb(0)", ""}});
        QueryOutcome out = openDocQuery(local.ctx, 13, &o.window);
        QCOMPARE(local.prompt.texts(), QStringList{"请选择查询条件"});
        QCOMPARE(out.status, QueryStatus::NotRun);

        local.prompt.shown.clear();
        local.modal.steps << step({{"Cmb(0)", "TK1"}});
        out = openDocQuery(local.ctx, 23, &o.window);
        QCOMPARE(local.prompt.texts(), QStringList{"查询信息出错！"});
        QCOMPARE(out.status, QueryStatus::Failed);
        QCOMPARE(stillOpen, 2);
        applyQueryOutcome(o.window, out);
        QCOMPARE(o.column(1), QStringList{"旧"});
        QVERIFY(o.panel->isHidden());
        QCOMPARE(o.total->text(), QStringLiteral("123"));
    }

    // Issues and returns: the unit and picker lists need the site, the
    // picker list the unit too.
    void issueListsNeedSiteAndUnit()
    {
        WindowArgs args;
        args.values = {{"QueryMode", 16}};
        std::unique_ptr<QDialog> d(fx.windows.create("原材料单据查询", fx.ctx, args));
        focus(*d, "Cmb(1)");
        QCOMPARE(fx.prompt.texts(), QStringList{"请选择工地名称！"});
        setBox(*d, "Cmb(2)", kSiteA);
        focus(*d, "Cmb(4)");
        QCOMPARE(fx.prompt.texts(), (QStringList{"请选择工地名称！", "请选择分包商！"}));
        // Lists that need nothing reload on focus and so drop the typed text.
        setBox(*d, "Cmb(5)", "x");
        focus(*d, "Cmb(5)");
        QVERIFY(combo(*d, "Cmb(5)")->currentText().isEmpty());
        QVERIFY(itemsOf(combo(*d, "Cmb(5)")).contains("kolva"));
        focus(*d, "Cmb(0)");
        QCOMPARE(itemsOf(combo(*d, "Cmb(0)")).size(), 2); // CK1, CK2: the user's sites only
    }

    // Of the sites ticked in the site picker the first counts. The supplier
    // picker closed without a choice empties the supplier box.
    void pickers()
    {
        QString pickedHeader;
        fx.modal.steps << [](QDialog& d) {
            click(d, "cmdgd");
            setBox(d, "Cmb(1)", "某供应商");
            click(d, "CmdBh(2)");
            click(d, "Cmd(0)");
            return d.result();
        };
        fx.modal.steps << [](QDialog& picker) {
            QAbstractItemModel* m = picker.findChild<QTreeView*>("List")->model();
            if (m->rowCount() != 2) // the user's sites only
                return -1;
            m->setData(m->index(1, 0), Qt::Checked, Qt::CheckStateRole);
            m->setData(m->index(0, 0), Qt::Checked, Qt::CheckStateRole);
            click(picker, "Cmd(0)");
            return picker.result();
        };
        fx.modal.steps << [&](QDialog& picker) {
            // The supplier list of the generic picker.
            pickedHeader = picker.findChild<ListGrid*>()->text(0, 1);
            return int(QDialog::Rejected);
        };
        const QueryOutcome out = openDocQuery(fx.ctx, 2, nullptr);
        QCOMPARE(fx.modal.shownNames, (QStringList{"原材料单据查询", "批量选取Person", "银行帐号查询"}));
        QCOMPARE(pickedHeader, QString("供应商名称"));
        QCOMPARE(out.rows.size(), 1);
        QCOMPARE(out.rows[0][1], QStringLiteral("RK1"));
    }

    // 工资表查询 opens with today as both dates; 重置 lifts them.
    void registerStartsWithToday()
    {
        Opener o("MSH", "Pic1(1)");
        fx.modal.steps << press({}, {"Cmd1(0)"});
        QueryOutcome out = openCondQuery(fx.ctx, 3, &o.window);
        QCOMPARE(out.status, QueryStatus::Empty);
        QCOMPARE(fx.prompt.texts(), QStringList{kNoResult});
        applyQueryOutcome(o.window, out);
        QCOMPARE(o.grid->dataRows(), 0);
        QVERIFY(!o.panel->isHidden());
        QVERIFY(!o.toolbar->isHidden());
        QCOMPARE(o.total->text(), QStringLiteral("123"));

        fx.modal.steps << [](QDialog& d) {
            if (d.windowTitle() != QStringLiteral("收款查询") ||
                d.findChild<QLabel*>("Label1(3)")->text() != QStringLiteral("收款类别") ||
                d.findChild<QWidget*>("PicFbs")->isVisibleTo(&d))
                return -1;
            click(d, "Cmd1(1)");
            click(d, "Cmd1(0)");
            return d.result();
        };
        out = openCondQuery(fx.ctx, 3, &o.window);
        applyQueryOutcome(o.window, out);
        QCOMPARE(o.column(1), (QStringList{"SK2", "SK1"}));
    }

    // Contract parties and claim items: the first record found fills the
    // opener's boxes; a flag that reads neither way leaves its box.
    void recordFills()
    {
        QWidget party;
        for (int i = 0; i < 16; ++i)
            (new QLineEdit(QStringLiteral("旧"), &party))->setObjectName(QStringLiteral("Txt1(%1)").arg(i));
        for (const char* n : {"Cmb(0)", "Cmb(1)"}) {
            auto* c = new QComboBox(&party);
            c->setEditable(true);
            c->setObjectName(n);
        }
        auto* opt = new QCheckBox(&party);
        opt->setObjectName("opt");
        auto* opt1 = new QCheckBox(&party);
        opt1->setObjectName("opt1");
        opt1->setChecked(true);
        fx.modal.steps << press({{"Cmb(2)", "王五"}}, {"Cmd1(3)"});
        QueryOutcome out = openCondQuery(fx.ctx, 6, &party);
        applyQueryOutcome(party, out);
        QCOMPARE(party.findChild<QLineEdit*>("Txt1(0)")->text(), QStringLiteral("FBS001"));
        QCOMPARE(party.findChild<QLineEdit*>("Txt1(5)")->text(), QStringLiteral("123"));
        QCOMPARE(party.findChild<QLineEdit*>("Txt1(15)")->text(), QString());
        QCOMPARE(party.findChild<QComboBox*>("Cmb(0)")->currentText(), QStringLiteral("专票"));
        QVERIFY(opt->isChecked());
        QVERIFY(opt1->isChecked());

        QWidget item;
        for (int i = 0; i < 3; ++i)
            (new QLineEdit(&item))->setObjectName(QStringLiteral("Txt2(%1)").arg(i));
        auto* unit = new QComboBox(&item);
        unit->setEditable(true);
        unit->setObjectName("Cmb3");
        fx.modal.steps << press({}, {"Cmd1(8)"}, "Cmd1(6)"); // nothing entered: refused
        fx.modal.steps << press({{"Txt(3)", "XM999"}}, {"Cmd1(8)"});
        fx.modal.steps << press({{"Txt(3)", "XM001"}}, {"Cmd1(8)"});
        for (int run = 0; run < 3; ++run)
            applyQueryOutcome(item, openCondQuery(fx.ctx, 7, &item));
        QCOMPARE(fx.prompt.texts(), (QStringList{"请输入或选择查询条件！", kNoResult}));
        QCOMPARE(item.findChild<QLineEdit*>("Txt2(0)")->text(), QStringLiteral("XM001"));
        QCOMPARE(item.findChild<QLineEdit*>("Txt2(2)")->text(), QStringLiteral("12.5"));
        QCOMPARE(unit->currentText(), QStringLiteral("m3"));
    }

    // The stock tab of 原材料参数设置 (its query hook) keeps its list when
    // nothing is found; a warehouse name no warehouse has is told and finds nothing.
    void stockQuery()
    {
        ListGrid grid("MSFSL", "^编号|^类别|^二级类|^品名|^规格|^数量|^单位|^所属库房|^单位平均价格|^金额");
        grid.setFixedCols(0);
        grid.appendRow({"旧"});
        fx.modal.steps << [](QDialog& d) {
            if (d.windowTitle() != QStringLiteral("库存信息查询") || !d.findChild<QWidget*>("PicKf")->isVisibleTo(&d))
                return -1;
            focus(d, "Cmb(6)");
            setBox(d, "Cmb(8)", "西库");
            click(d, "Cmd1(11)");
            return d.result();
        };
        queryStock(fx.ctx, &grid);
        QCOMPARE(fx.prompt.texts(), (QStringList{"请选择类别！", "数据库中不存在信息，请核实！", kNoResult}));
        QCOMPARE(grid.text(1, 0), QStringLiteral("旧"));

        fx.modal.steps << press({{"Cmb(5)", "大材"}, {"Cmb(8)", "东库"}}, {"Cmd1(11)"});
        queryStock(fx.ctx, &grid);
        QCOMPARE(grid.dataRows(), 1);
        QCOMPARE(grid.rowTexts(1), (QStringList{"1", "大材", "", "钢筋", "12", "0", "", "东库", "", "0"}));

        // Without a warehouse named, only the user's warehouses are searched.
        fx.modal.steps << press({{"Cmb(5)", "大材"}}, {"Cmd1(11)"});
        queryStock(fx.ctx, &grid);
        QCOMPARE(grid.dataRows(), 1);
        QCOMPARE(grid.text(1, 7), QStringLiteral("东库"));
    }
};

QTEST_MAIN(TstQueryDialogs)
#include "tst_query_dialogs.moc"
