// The three supply contract windows through their controls: entering,
// saving and reopening a contract, the audit at a level, the query sheet
// with its tabs, and the contract text on a loopback FTP server.
#include "documents/ui/line_grid.h"
#include "documents/ui/list_panel.h"
#include "pickers/doc_query/query_opener.h"
#include "suppliers/contracts/contract_audit_window.h"
#include "suppliers/contracts/contract_query_window.h"
#include "suppliers/contracts/contract_store.h"
#include "suppliers/contracts/contract_text.h"
#include "suppliers/contracts/contract_window.h"
#include "support/app_fixture.h"
#include "support/ftp_server.h"
#include "support/window_helpers.h"
#include "transfer/curl_file_transfer.h"
#include "ui/list_grid.h"

#include <QCheckBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

using namespace yq;
using namespace yq::contracts;

namespace {

const QString kSite = QStringLiteral("一号工地");

int count(Db& db, const QString& sql, const Args& args = {})
{
    return db.firstValue(sql, args).toInt();
}

void signInAt(test::AppFixture& f, const QString& user)
{
    Session s = f.ctx.session();
    s.curUserName = user;
    s.sites = SiteScope({kSite});
    f.ctx.setSession(s);
}

void fillHeader(QWidget& w)
{
    test::child<QComboBox>(w, "Cmb(1)")->setEditText(kSite);
    test::child<QComboBox>(w, "Cmb(2)")->setEditText("建工集团");
    test::child<QComboBox>(w, "Cmb(3)")->setEditText("宏达钢材");
    test::child<QLineEdit>(w, "Txt(11)")->setText("80");
    test::child<QLineEdit>(w, "Txt(12)")->setText("160");
    test::child<QComboBox>(w, "Cmb(0)")->setEditText("材料采购合同");
}

void fillLine(LineGrid* lines, int row, const QString& name, const QString& amount)
{
    const QStringList cells{"大材", "", name, "Φ12", "吨", "1", amount, amount};
    for (int c = 1; c <= 8; ++c)
        lines->setCell(row, c, cells[c - 1]);
}

bool showInWindow(ContractWindow& w, Db& db, const QString& number)
{
    auto* list = w.findChild<ListPanel*>("Picture2");
    list->setRows(contractListRows(db, number));
    list->showList();
    return w.loadListRow(1);
}

QString saveNew(test::AppFixture& f, int depth)
{
    if (depth > 0)
        f.db().exec("insert into 功能审核级别表 (工地名称, 功能名称, 审核级别) values (?, '供销(采购)合同', ?)", {kSite, depth});
    ContractWindow w(f.ctx, {});
    test::press(w, "Toolbar1", 2);
    fillHeader(w);
    fillLine(w.lines(), 1, "钢筋", "100");
    fillLine(w.lines(), 2, "钢管", "60");
    test::press(w, "Toolbar1", 4);
    return test::child<QLineEdit>(w, "Txt(0)")->text();
}

} // namespace

class TstContractWindows : public QObject {
    Q_OBJECT

private slots:
    // New, a refused save, a save, and the contract shown again.
    void enterAndShow()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        signInAt(f, "kolva");
        ContractWindow w(f.ctx, {});
        QVERIFY(!test::key(w, "Toolbar1", 3)->isEnabled() && !test::key(w, "Toolbar1", 5)->isEnabled());
        test::press(w, "Toolbar1", 2);
        auto* number = test::child<QLineEdit>(w, "Txt(0)");
        QCOMPARE(number->text(), QString("GXHT230105001"));
        QVERIFY(number->isEnabled());
        QCOMPARE(test::child<QLineEdit>(w, "Txt(14)")->text(), QString("kolva"));
        fillHeader(w);
        fillLine(w.lines(), 1, "钢筋", "100");
        fillLine(w.lines(), 3, "钢管", "60");
        test::press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts(), QStringList{"合同明细必须顺序填写不能空行或隔行填写！"});
        QCOMPARE(count(f.db(), "select count(*) from 供销合同表"), 0);

        // The attachment upload waits for the save.
        f.prompt.shown.clear();
        test::click(w, "Cmd(1)");
        QCOMPARE(f.prompt.texts(), QStringList{"您新增的单据还没有保存，请保存单据后，再上传附件！"});

        f.prompt.shown.clear();
        for (int c = 1; c <= 8; ++c)
            w.lines()->setCell(3, c, {});
        fillLine(w.lines(), 2, "钢管", "60");
        test::press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts(), QStringList{"保存成功！"});
        QCOMPARE(count(f.db(), "select count(*) from 供销合同明细表 where 合同编号 = 'GXHT230105001'"), 2);
        QCOMPARE(f.db().firstValue("select 备注 from 供销合同表").toString(), QString("无"));

        QVERIFY(showInWindow(w, f.db(), "GXHT230105001"));
        QVERIFY(!number->isEnabled());
        QCOMPARE(test::child<QLabel>(w, "LabJS")->text(), QString("未结算"));
        QCOMPARE(w.lines()->cell(2, 3), QString("钢管"));
        QVERIFY(test::key(w, "Toolbar1", 4)->isEnabled());

        // Another user sees it locked.
        signInAt(f, "张三");
        QVERIFY(showInWindow(w, f.db(), "GXHT230105001"));
        QVERIFY(!test::key(w, "Toolbar1", 3)->isEnabled() && !test::key(w, "Toolbar1", 4)->isEnabled());

        // Its maker deletes it, lines and all.
        signInAt(f, "kolva");
        QVERIFY(showInWindow(w, f.db(), "GXHT230105001"));
        f.prompt.shown.clear();
        f.prompt.answers = {true};
        test::press(w, "Toolbar1", 3);
        QCOMPARE(f.prompt.shown.first().caption, QString("警告"));
        QCOMPARE(count(f.db(), "select count(*) from 供销合同表"), 0);
        QCOMPARE(count(f.db(), "select count(*) from 供销合同明细表"), 0);
        QCOMPARE(f.prompt.unexpected, 0);
    }

    // The query key lists the contracts through the query dialog.
    void queryKey()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        signInAt(f, "kolva");
        const QString n = saveNew(f, 0);
        docquery::registerQueryWindows(f.windows);
        f.modal.steps << [](QDialog& d) {
            d.findChild<QPushButton*>("Cmd(0)")->click();
            return int(QDialog::Accepted);
        };
        ContractWindow w(f.ctx, {});
        test::press(w, "Toolbar1", 1);
        auto* list = w.findChild<ListPanel*>("Picture2")->grid();
        QCOMPARE(list->dataRows(), 1);
        QCOMPARE(list->text(1, 1), n);
        QVERIFY(w.loadListRow(1));
        QCOMPARE(f.prompt.unexpected, 0);
    }

    // The work centre reopens a rejected contract by its number; a contract
    // that is gone is said so.
    void reopen()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        signInAt(f, "kolva");
        const QString n = saveNew(f, 0);
        f.prompt.shown.clear();
        WindowArgs args;
        args.values[QStringLiteral("reopenKey")] = n;
        ContractWindow w(f.ctx, args);
        auto* list = w.findChild<ListPanel*>("Picture2")->grid();
        QCOMPARE(list->dataRows(), 1);
        QCOMPARE(list->text(1, 1), n);
        QVERIFY(w.loadListRow(1));
        args.values[QStringLiteral("reopenKey")] = QStringLiteral("GXHT000000000");
        ContractWindow gone(f.ctx, args);
        QCOMPARE(f.prompt.texts(), QStringList{"对不起，没有您要查询的结果！"});
    }

    // Depth 2: waits for level 1; the audit window approves it there and
    // the entry window then keeps it locked; a withdrawal opens it again.
    void auditAtLevel1()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        signInAt(f, "kolva");
        const QString n = saveNew(f, 2);
        QCOMPARE(f.prompt.texts().last(), QString("保存成功,审核通过后方可生效！"));
        WindowArgs args;
        args.auditLevel = 1;
        args.caption = QStringLiteral("供销合同一级审核");
        ContractAuditWindow a(f.ctx, args);
        QCOMPARE(a.windowTitle(), QString("供销合同一级审核"));
        auto* pending = test::child<ListGrid>(a, "MSF(0)");
        QCOMPARE(pending->dataRows(), 1);
        QCOMPARE(pending->text(1, 1), n);
        QCOMPARE(pending->text(1, 10), QString("宏达钢材"));
        QCOMPARE(pending->text(1, 20), QString("未审核"));
        QVERIFY(a.showListRow(0, 1));
        QCOMPARE(test::child<QLineEdit>(a, "Txt(8)")->text(), QString("宏达钢材"));
        QCOMPARE(test::child<ListGrid>(a, "MSH")->text(2, 3), QString("钢管"));
        a.pressKey(1);
        QCOMPARE(count(f.db(), "select count(*) from 供销合同表 where 审核状态 = '通过' and 状态 = 0"), 1);
        QCOMPARE(count(f.db(), "select count(*) from 审核日志表 where 标识 = 'GX' and 审核级别 = 1"), 1);
        QCOMPARE(pending->dataRows(), 0);
        QCOMPARE(test::child<ListGrid>(a, "MSF(1)")->dataRows(), 1);

        ContractWindow w(f.ctx, {});
        QVERIFY(showInWindow(w, f.db(), n));
        QVERIFY(!test::key(w, "Toolbar1", 4)->isEnabled());

        QVERIFY(a.showListRow(1, 1));
        f.prompt.answers = {true};
        a.pressKey(2);
        QCOMPARE(f.prompt.shown.last().text, QString("您确认要删除该条合同审核吗！"));
        QCOMPARE(count(f.db(), "select count(*) from 供销合同表 where 审核状态 = '未审核' and 审核状态2 = '未审核'"), 1);
        QCOMPARE(f.prompt.unexpected, 0);
    }

    // The query window: sheet, lines with deliveries, tabs refilled on
    // every show, a NULL settlement flag as unsettled, a deleted contract.
    void querySheet()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        signInAt(f, "kolva");
        const QString n = saveNew(f, 0);
        Db& db = f.db();
        db.exec("insert into 材料入库表 (编号, 合同编号, 姓名, 品名, 规格, 总量, 金额) values ('RK1', ?, '宏达钢材', '钢筋', 'Φ12', 10, 100)",
                {n});
        db.exec("insert into 供应商帐目明细 (工资编号, 合同编号, 姓名, 支取金额) values ('GHF1', ?, '宏达钢材', 50)", {n});
        db.exec("update 供销合同表 set 结算标志 = null");
        ContractQueryWindow q(f.ctx, {});
        auto* list = test::child<ListGrid>(q, "MSF(0)");
        QCOMPARE(list->dataRows(), 1);
        q.showContract(1);
        QCOMPARE(test::child<QLineEdit>(q, "Txt(8)")->text(), QString("宏达钢材"));
        QVERIFY(test::child<QRadioButton>(q, "OptJSzt(1)")->isChecked());
        auto* lines = test::child<ListGrid>(q, "MSH");
        QCOMPARE(lines->text(1, 9), QString("10"));
        QCOMPARE(lines->text(3, 0), QString("合计："));
        QCOMPARE(test::child<QLineEdit>(q, "Txt(15)")->text(), QString("160"));
        auto* tabs = test::child<QTabWidget>(q, "SSTab1");
        tabs->setCurrentIndex(0);
        QCOMPARE(test::child<ListGrid>(q, "MSF(1)")->dataRows(), 1);
        tabs->setCurrentIndex(1);
        QCOMPARE(test::child<ListGrid>(q, "MSF(2)")->dataRows(), 1);

        db.exec("delete from 供销合同表");
        q.showContract(1);
        QCOMPARE(test::child<QLineEdit>(q, "Txt(0)")->text(), QString());
        QCOMPARE(test::child<ListGrid>(q, "MSF(2)")->dataRows(), 0);
        QCOMPARE(f.prompt.unexpected, 0);
    }

    // Upload and download of the contract text on a real FTP server, and
    // the guards in the order the user meets them.
    void contractText()
    {
        test::FtpServer server;
        QString error;
        if (!server.start(&error))
            QSKIP(qPrintable(error));
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        signInAt(f, "张三");
        QDir().mkpath(f.ctx.paths().resourceFile("Module"));
        QFile::remove(f.ctx.paths().resourceFile("Module/空白合同.docx"));
        QVERIFY(QFile::copy(YQ_RESOURCES "/Module/空白合同.docx", f.ctx.paths().resourceFile("Module/空白合同.docx")));
        CurlFileTransfer transfer;
        f.ctx.setFileTransfer(&transfer);
        f.ctx.install.editionMode = 2;
        const ContractTextPlace place = contractTextPlace(f.ctx.paths(), kSite, "GXHT230105001");
        QFile::remove(place.localFile);

        // Guards: the maker before the file, the file before the server.
        QCOMPARE(uploadRefusal(f.ctx, "李四", place), kNotMaker);
        QCOMPARE(uploadRefusal(f.ctx, "张三", place), kNoLocalFile);
        QVERIFY(makeContractText(f.ctx, place));
        QCOMPARE(f.shell.opened.last(), place.localFile);
        QCOMPARE(uploadRefusal(f.ctx, "张三", place), kNoFtpHost);
        QCOMPARE(uploadRefusal(f.ctx, "张三", contractTextPlace(f.ctx.paths(), kSite, " ")), kNoContract);
        f.ctx.install.editionMode = 1;
        QCOMPARE(uploadRefusal(f.ctx, "李四", place), kSingleUser);
        f.ctx.install.editionMode = 2;
        f.ctx.ftp = server.settings();

        ContractTextTransfer t(f.ctx);
        QSignalSpy done(&t, &ContractTextTransfer::done);
        QVERIFY(t.upload("张三", place));
        QVERIFY(done.wait(30000));
        QCOMPARE(done.last().value(0).toBool(), true);
        QVERIFY(QFile::exists(server.file(kSite + "/CGContract/GXHT230105001.docx")));

        QFile::remove(place.localFile);
        QVERIFY(t.download(place));
        QVERIFY(done.wait(30000));
        QCOMPARE(done.last().value(0).toBool(), true);
        QVERIFY(QFile::exists(place.localFile));

        const ContractTextPlace missing = contractTextPlace(f.ctx.paths(), kSite, "GXHT230105009");
        f.prompt.shown.clear();
        QVERIFY(t.download(missing));
        QVERIFY(done.wait(30000));
        QCOMPARE(done.last().value(0).toBool(), false);
        QCOMPARE(f.prompt.texts(), QStringList{kRemoteMissing});
    }
};

QTEST_MAIN(TstContractWindows)
#include "tst_contract_windows.moc"
