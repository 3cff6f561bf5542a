// The line import dialog against a fake caller: every code's column map and
// header field, the free-row search, appended rows, the number the lines
// were listed from, the whole-document codes, the pickers it opens and the
// messages it shows.
#include "import_fixture.h"
#include "pickers/batch/batch_open.h"
#include "pickers/line_import/line_copy.h"
#include "pickers/line_import/line_import.h"
#include "pickers/line_import/line_import_dialog.h"
#include "pickers/line_import/line_import_windows.h"
#include "ui/list_grid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QToolButton>
#include "pickers/generic/generic_picker.h"
#include "ui/list_grid.h"

#include <QtTest>

using namespace yq;
using namespace yq::pickers;
using namespace yq::test;

namespace {

const QString kSupplier = QStringLiteral("宏达建材");

// Source documents of every kind at 一号工地.
void seed(Db& db)
{
    addBudgetLine(db, kSite1, "YS1", 1, kRebar, 20, 4200.5);
    approve(db, "YS1");
    addPlanLine(db, kSite1, "JH1", 1, kRebar, 10, 4000, {1, 0, 0});
    addPlanLine(db, kSite1, "JH1", 2, kCement, 30, 480, {1, 0, 0});
    addPlanLine(db, kSite1, "JH2", 1, kWire, 8, 4100);
    approve(db, "JH1");
    approve(db, "JH2");
    addReceipt(db, "RK1", kSite1, "JH1", "", kRebar, 4, 4000);
    addPlanLine(db, kSite1, "JH5", 1, kPipe, 1000, 0.02, {0, 0, 1});
    addPlanLine(db, kSite1, "JH5", 2, kRebar, 2, 1, {0, 0, 1});
    approve(db, "JH5");
    addRental(db, "JH5", "租", kPipe, 600);
    addRental(db, "JH5", "租", kRebar, 2);
    addContract(db, "GXHT1", kSupplier, kSite1, 1, 0);
    addContractLine(db, "GXHT1", kRebar, 100, 4100);
    addContract(db, "GXHT2", kSupplier, kSite1, 0, 1);
    addContractLine(db, "GXHT2", kWire, 9, 3900);
    addDelivery(db, "ZJK1", kSite1, "", "GXHT1", kRebar, 30);
    db.exec("insert into 合同表(编号,合同名称,工程名称) values ('FBHT1','分包合同',?)", {kSite1});
    db.exec("insert into 合同明细表(合同编号,序号,项目名称,工作量,单价,单位) values ('FBHT1',1,'砌墙',120.5,310,'立方米')");
}

LineImportRequest request(int code)
{
    LineImportRequest r;
    r.code = code;
    r.site = kSite1;
    r.supplier = kSupplier;
    r.contract = "FBHT1";
    return r;
}

QComboBox* cmb(QDialog& d, int i)
{
    return d.findChild<QComboBox*>(QString("Cmb(%1)").arg(i));
}

ListGrid* msf(QDialog& d)
{
    return d.findChild<ListGrid*>("MSF");
}

// Lists `number` and double-clicks list row `row`.
void listAndCopy(LineImportDialog& d, const QString& number, int row = 1)
{
    cmb(d, 1)->setCurrentText(number);
    d.query();
    msf(d)->setCurrentRow(row);
    d.copyCurrent();
}

QStringList blanks(int n)
{
    return QStringList(n);
}

} // namespace

class TstLineImportDialog : public QObject {
    Q_OBJECT

private slots:
    void eachCodeWritesItsColumns_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("row");  // the caller's row 1 afterwards
        QTest::addColumn<QString>("source");   // what its plan or contract box received
        const QStringList rebar{"大材", "钢材", "螺纹钢", "Φ12", "吨"};
        QTest::newRow("1 budget into plan: no amount")
            << 1 << "YS1" << (QStringList{""} + rebar + QStringList{"20", "4200.5", "", "", ""}) << "";
        QTest::newRow("2 budget into supply contract")
            << 2 << "YS1" << (QStringList{""} + rebar + QStringList{"20", "4200.5", "84010"}) << "";
        QTest::newRow("3 plan into supply contract")
            << 3 << "JH1" << (QStringList{""} + rebar + QStringList{"10", "4000", "40000"}) << "";
        QTest::newRow("11 plan remainder into receipt")
            << 11 << "JH1" << (QStringList{""} + rebar + QStringList{"6", "4000", "24000", "", "", "", ""}) << "JH1";
        QTest::newRow("12 plan remainder into direct delivery")
            << 12 << "JH1" << (QStringList{"", ""} + rebar + QStringList{"6", "4000", "24000", "", "", ""}) << "JH1";
        QTest::newRow("13 budget into receipt")
            << 13 << "YS1" << (QStringList{""} + rebar + QStringList{"20", "4200.5", "84010", "", "", "", ""}) << "YS1";
        QTest::newRow("14 budget into direct delivery")
            << 14 << "YS1" << (QStringList{"", ""} + rebar + QStringList{"20", "4200.5", "84010", "", "", ""}) << "YS1";
        QTest::newRow("15 rental plan into rental note")
            << 15 << "JH5" << QStringList{"钢管", "钢管", "Φ48", "米", "400", "", "0.02", ""} << "JH5";
        QTest::newRow("16 contract items into measurement")
            << 16 << "" << QStringList{"", "砌墙", "立方米", "310", "120.5", ""} << "";
        QTest::newRow("18 receipt into issue")
            << 18 << "RK1" << (QStringList{"", "一号库"} + rebar + QStringList{"4", "4000", "16000"}) << "";
        QTest::newRow("19 contract remainder into direct delivery")
            << 19 << "GXHT1" << (QStringList{"", ""} + rebar + QStringList{"70", "4100", "287000", "", "", ""})
            << "GXHT1";
        QTest::newRow("20 contract remainder into receipt")
            << 20 << "GXHT1" << (QStringList{""} + rebar + QStringList{"70", "4100", "287000", "", "", "", ""})
            << "GXHT1";
    }
    void eachCodeWritesItsColumns()
    {
        QFETCH(int, code);
        QFETCH(QString, number);
        QFETCH(QStringList, row);
        QFETCH(QString, source);
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        seed(f.db());
        FakeSink sink(3, int(row.size()));
        LineImportDialog d(f.ctx, request(code), &sink);
        if (code == 16) {  // listed when the dialog opens
            msf(d)->setCurrentRow(1);
            d.copyCurrent();
        } else {
            listAndCopy(d, number);
        }
        QCOMPARE(sink.cells[1], row);
        QCOMPARE(sink.sourceNumbers, source.isEmpty() ? QStringList{} : QStringList{source});
        QCOMPARE(sink.cells[2], blanks(int(row.size())));
        QCOMPARE(f.prompt.shown.size(), 0);
        QVERIFY(d.result() != QDialog::Accepted);  // stays open for more lines
    }

    void freeRowsAndAppendedRows()
    {
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        seed(f.db());
        // Direct delivery: the line goes into columns 2 … 9; the warehouse in
        // column 1 is the user's and does not make a row taken.
        FakeSink sink(5, 13);
        sink.fill(1, 1, 9);
        sink.fill(2, 2, 9);
        sink.setLineCell(3, 1, "二号库");
        sink.fill(4, 2, 2);  // a category alone: the row is in use
        LineImportDialog d(f.ctx, request(12), &sink);
        listAndCopy(d, "JH1");
        QCOMPARE(sink.cells[3].mid(1, 5), (QStringList{"二号库", "大材", "钢材", "螺纹钢", "Φ12"}));
        msf(d)->setCurrentRow(2);
        d.copyCurrent();
        QCOMPARE(sink.cells[5].value(4), QString("水泥"));
        d.copyCurrent();  // no free row left: a new last row, numbered
        QCOMPARE(sink.lineRowCount(), 6);
        QCOMPARE(sink.cells[6].value(0), QString("6"));
        QCOMPARE(sink.cells[6].value(4), QString("水泥"));
        QCOMPARE(sink.cells[4].mid(2, 3), (QStringList{"x", "", ""}));
    }

    void issueRowWithMaterialButNoWarehouseIsKept()
    {
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        seed(f.db());
        FakeSink sink(2, 10);
        sink.fill(1, 2, 9);  // material without a warehouse
        LineImportDialog d(f.ctx, request(18), &sink);
        listAndCopy(d, "RK1");
        QCOMPARE(sink.cells[1].value(4), QString("x"));
        QCOMPARE(sink.cells[2].value(1), QString("一号库"));
    }

    void rentalGridAppendsWithoutNumber()
    {
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        seed(f.db());
        FakeSink sink(1, 8);
        sink.fill(1, 1, 1);
        LineImportDialog d(f.ctx, request(15), &sink);
        listAndCopy(d, "JH5");
        // The rental grid has no row numbers: column 0 is 二级类别.
        QCOMPARE(sink.cells[2], (QStringList{"钢管", "钢管", "Φ48", "米", "400", "", "0.02", ""}));
    }

    void copiedLinesKeepTheListedNumber_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("typedAfter");
        QTest::addColumn<QString>("name");
        QTest::newRow("plan remainder") << 11 << "JH1" << "JH2" << "螺纹钢";
        QTest::newRow("contract remainder") << 20 << " GXHT1 " << "GXHT2" << "螺纹钢";
        QTest::newRow("budget") << 13 << "YS1" << "JH2" << "螺纹钢";
    }
    void copiedLinesKeepTheListedNumber()
    {
        QFETCH(int, code);
        QFETCH(QString, listed);
        QFETCH(QString, typedAfter);
        QFETCH(QString, name);
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        seed(f.db());
        FakeSink sink(2, 13);
        LineImportDialog d(f.ctx, request(code), &sink);
        cmb(d, 1)->setCurrentText(listed);
        d.query();
        cmb(d, 1)->setCurrentText(typedAfter);
        msf(d)->setCurrentRow(1);
        d.copyCurrent();
        QCOMPARE(sink.sourceNumbers, QStringList{listed.trimmed()});
        QCOMPARE(sink.cells[1].value(3), name);
    }

    void priceFlagsComeWithTheListing()
    {
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        seed(f.db());
        FakeSink sink(2, 13);
        LineImportDialog plans(f.ctx, request(11), &sink);
        cmb(plans, 1)->setCurrentText("JH1");
        plans.query();
        QCOMPARE(sink.flags.size(), 1);
        QCOMPARE(sink.flags[0].source, PriceFlags::Source::Plan);
        QVERIFY(sink.flags[0].priceLocked);
        cmb(plans, 1)->setCurrentText("JH9");  // no such plan: the flags stay as they were
        plans.query();
        QCOMPARE(sink.flags.size(), 1);
        QCOMPARE(msf(plans)->dataRows(), 0);

        LineImportDialog contracts(f.ctx, request(19), &sink);
        QCOMPARE(contracts.findChild<QLabel*>("Label1(1)")->text(), QString("供应商名称"));
        QCOMPARE(cmb(contracts, 0)->currentText(), kSupplier);
        QCOMPARE(cmb(contracts, 1)->count(), 2);  // the supplier's contracts in force
        cmb(contracts, 1)->setCurrentText("GXHT2");
        contracts.query();
        QCOMPARE(sink.flags.size(), 2);
        QCOMPARE(sink.flags[1].source, PriceFlags::Source::Contract);
        QVERIFY(!sink.flags[1].priceLocked);
        QCOMPARE(sink.flags[1].overBuy, 1);
    }

    void missingNumberAndReset()
    {
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        seed(f.db());
        FakeSink sink(2, 9);
        LineImportDialog d(f.ctx, request(2), &sink);
        QVERIFY(!d.fillFilterList(2));
        cmb(d, 1)->setCurrentText("YS1");
        d.query();
        QCOMPARE(msf(d)->dataRows(), 1);
        QVERIFY(d.fillFilterList(2));
        QCOMPARE(cmb(d, 2)->count(), 1);
        QVERIFY(d.fillFilterList(3));
        QCOMPARE(cmb(d, 3)->itemText(0), QString("螺纹钢"));

        cmb(d, 1)->setCurrentText("   ");
        d.query();
        QCOMPARE(msf(d)->dataRows(), 1);  // the list stays
        d.reset();
        QVERIFY(cmb(d, 0)->currentText().isEmpty());
        d.query();
        QCOMPARE(f.prompt.texts(), (QStringList{"请选择单据编号！", "请选择导入源单据编号！", "请选择导入源单据编号！"}));
        msf(d)->setCurrentRow(1);
        d.copyCurrent();
        QCOMPARE(sink.cells[1].value(3), QString("螺纹钢"));
    }

    void keywordBoxNarrowsAsTyped()
    {
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        seed(f.db());
        FakeSink sink(2, 8);
        LineImportDialog rental(f.ctx, request(15), &sink);
        auto* box = rental.findChild<QLineEdit*>("TxtMh");
        box->setText("钢");  // no number yet
        QCOMPARE(f.prompt.texts(), QStringList{"请选择导入源单据编号！"});
        cmb(rental, 1)->setCurrentText("JH5");
        box->setText("钢 ");
        // The rental remainder: 螺纹钢 is fully rented though nothing was received.
        QCOMPARE(msf(rental)->dataRows(), 1);
        QCOMPARE(msf(rental)->text(1, 3), QString("钢管"));
        QCOMPARE(msf(rental)->text(1, 1), QString("租赁材料"));

        LineImportDialog plan(f.ctx, request(11), &sink);
        cmb(plan, 1)->setCurrentText("JH1");
        plan.findChild<QLineEdit*>("TxtMh")->setText("P.O");
        QCOMPARE(msf(plan)->dataRows(), 1);
        QCOMPARE(msf(plan)->text(1, 3), QString("水泥"));
    }

    void invoiceCodesPickOneNumberAndClose_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("queryWindow");
        QTest::addColumn<QString>("counterparty");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("number");
        QTest::newRow("main contract") << "总包合同" << false << "城建集团" << 4 << "ZBHT1";
        QTest::newRow("subcontract, query window") << "分包合同 " << true << "城建集团" << 8 << "FBHT2";
        QTest::newRow("fixed asset") << "固定资产" << false << "重工机械" << 6 << "ZC001";
    }
    void invoiceCodesPickOneNumberAndClose()
    {
        QFETCH(QString, type);
        QFETCH(bool, queryWindow);
        QFETCH(QString, counterparty);
        QFETCH(int, code);
        QFETCH(QString, number);
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        registerLineImportWindows(f.windows);
        f.db().exec("insert into 分包商(编号,分包商名称) values ('FBS001','城建集团')");
        f.db().exec("insert into 合同表(编号,合同名称,工程名称,甲方编号,乙方编号) values "
                    "('ZBHT1','总包合同',?,'FBS001','FBS000'),('FBHT2','分包合同',?,'FBS000','FBS001')",
                    {kSite1, kSite1});
        f.db().exec("insert into 固定资产管理表(编号,供应商名称,资产名称,工地名称) values ('ZC001','重工机械','挖掘机',?)", {kSite1});

        QCOMPARE(invoiceImportCode(type, queryWindow), code);
        LineImportRequest r;
        r.code = invoiceImportCode(type, queryWindow);
        r.site = kSite1;
        r.counterparty = counterparty;
        FakeSink sink(0, 0);
        f.modal.steps << [&](QDialog& d) {
            d.findChild<ListGrid*>("MSF")->setCurrentRow(0);
            static_cast<LineImportDialog&>(d).copyCurrent();  // the header row: nothing
            if (!sink.documents.isEmpty())
                return -2;
            d.findChild<ListGrid*>("MSF")->setCurrentRow(1);
            static_cast<LineImportDialog&>(d).copyCurrent();
            return d.result();
        };
        QVERIFY(openLineImport(f.ctx, r, sink));
        QCOMPARE(f.modal.shownNames, QStringList{"导入"});
        QCOMPARE(sink.documents, QStringList{number});
        QCOMPARE(f.modal.unexpected, 0);

        QCOMPARE(invoiceImportCode("材料", false), 0);
        r.code = 0;
        QVERIFY(!openLineImport(f.ctx, r, sink));
    }

    void planHeadersCollectNumbers()
    {
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        seed(f.db());
        FakeSink sink(0, 0);
        LineImportRequest r = request(17);
        r.site.clear();
        // The batch picker lists the user's sites; the one ticked comes back.
        batch::registerBatchPickerWindows(f.windows);
        f.db().exec("insert into 工地名称(工地编号,工地名称) values (1,?),(2,?)", {kSite1, kSite2});
        f.modal.steps << [](QDialog& d) {
            QAbstractItemModel* list = d.findChild<QTreeView*>("List")->model();
            for (int row = 0; row < list->rowCount(); ++row)
                if (list->index(row, 2).data().toString() == kSite2 || list->index(row, 1).data().toString() == kSite2)
                    list->setData(list->index(row, 0), Qt::Checked, Qt::CheckStateRole);
            d.findChild<QPushButton*>("Cmd(0)")->click();
            return d.result();
        };
        LineImportDialog d(f.ctx, r, &sink);
        QVERIFY(d.findChild<QToolButton*>("cmdgd")->isEnabled());
        d.pickSite();
        QCOMPARE(cmb(d, 0)->currentText(), kSite2);
        d.query();
        QCOMPARE(f.prompt.texts(), QStringList{"对不起，没有您要查询的结果！"});
        cmb(d, 0)->setCurrentText(kSite1);
        d.query();
        QCOMPARE(msf(d)->dataRows(), 3);  // JH1, JH2, JH5
        msf(d)->setCurrentRow(2);
        d.copyCurrent();
        d.copyCurrent();
        QCOMPARE(sink.documents, (QStringList{"JH2", "JH2"}));
        QVERIFY(d.result() != QDialog::Accepted);

        // Locked to the caller's site.
        LineImportDialog locked(f.ctx, request(10), &sink);
        QVERIFY(!cmb(locked, 0)->isEnabled());
        QVERIFY(!locked.findChild<QToolButton*>("cmdgd")->isEnabled());
    }

    void numberPickerFillsTheNumberBox()
    {
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        pickers::registerPickerWindows(f.windows);
        addBudgetLine(f.db(), kSite1, "YS7", 1, {"大材", "钢材", "钢筋", "Φ12", "吨"}, 5, 4000);
        approve(f.db(), "YS7");
        addBudgetLine(f.db(), kSite1, "YS8", 1, {"大材", "钢材", "钢筋", "Φ12", "吨"}, 5, 4000);
        approve(f.db(), "YS8", 0);
        QStringList listed;
        f.modal.steps << [&listed](QDialog& d) {
            auto* grid = d.findChild<ListGrid*>();
            for (int r = 1; r <= grid->dataRows(); ++r)
                listed << grid->text(r, 1);
            grid->setCurrentRow(1);
            d.findChild<QToolButton*>("Cmd1")->click();
            return d.result();
        };
        FakeSink sink(1, 9);
        LineImportDialog d(f.ctx, request(13), &sink);
        d.findChild<QToolButton*>("Cmdbh")->click();
        QCOMPARE(f.modal.shownNames, QStringList{"银行帐号查询"});
        QCOMPARE(listed, QStringList{"YS7"}); // approved budgets of the dialog's site only
        QCOMPARE(cmb(d, 1)->currentText(), QString("YS7"));
    }

    void callersChecksBeforeOpening_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("contract");
        QTest::addColumn<QString>("message");
        QTest::newRow("budget import without a site") << 13 << " " << "" << "请选择工地名称！";
        QTest::newRow("contract items without a site") << 16 << "" << "FBHT1" << "请选择工地名称！";
        QTest::newRow("contract items without a contract") << 16 << kSite1 << "" << "请选择合同编号！";
        QTest::newRow("plan merge needs no site") << 10 << "" << "" << "";
    }
    void callersChecksBeforeOpening()
    {
        QFETCH(int, code);
        QFETCH(QString, site);
        QFETCH(QString, contract);
        QFETCH(QString, message);
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        registerLineImportWindows(f.windows);
        LineImportRequest r;
        r.code = code;
        r.site = site;
        r.contract = contract;
        FakeSink sink(1, 9);
        f.modal.steps << [](QDialog& d) { return d.result(); };
        QCOMPARE(openLineImport(f.ctx, r, sink), message.isEmpty());
        QCOMPARE(f.prompt.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(f.modal.shownNames.size(), message.isEmpty() ? 1 : 0);
    }

    void contractItemsListOnceAtOpening()
    {
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        seed(f.db());
        FakeSink sink(1, 6);
        LineImportDialog d(f.ctx, request(16), &sink);
        QCOMPARE(d.windowTitle(), QString("合同明细导入"));
        QCOMPARE(msf(d)->dataRows(), 1);
        f.db().exec("delete from 合同明细表");
        d.query();
        QCOMPARE(msf(d)->dataRows(), 1);
        QVERIFY(f.prompt.shown.isEmpty());
    }

    void planNumberListText()
    {
        QCOMPARE(planNumbersText({"JH1", "JH2"}), QString("'JH1', 'JH2'"));
        QCOMPARE(planNumbersIn(", 'JH1', 'JH2' ,JH3,,"), (QStringList{"JH1", "JH2", "JH3"}));
        QCOMPARE(planNumbersIn("'JH1'); delete from 采购计划表; --"), QStringList{"JH1'); delete from 采购计划表; --"});
    }
};

QTEST_MAIN(TstLineImportDialog)
#include "tst_line_import_dialog.moc"
