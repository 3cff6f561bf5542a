// The machinery and transport windows driven through their controls: a
// note entered, refused for a missing amount, saved and audited with the
// auditor's payment confirmation; a transport job saved and its report run.
#include "documents/ui/line_grid.h"
#include "machine_fixture.h"
#include "materials/machinery/machine_audit_window.h"
#include "materials/machinery/machine_store.h"
#include "materials/machinery/machine_window.h"
#include "materials/transport/transport_store.h"
#include "materials/transport/transport_window.h"
#include "support/test_db.h"
#include "support/window_helpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using namespace yq;
using test::count;
using test::kSite;

class TstCostWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        machinery::registerMachineRules();
        transport::registerTransportRules();
    }

    void machineNoteEnteredAndAudited()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::signInMaker(f);
        Db& db = f.db();
        test::setDepth(db, "租赁设备", 1);
        machinery::MachineWindow w(f.ctx, {});
        test::press(w, "Toolbar1", 2);
        QCOMPARE(test::child<QLineEdit>(w, "Txt(0)")->text(), QString("SBZL230105001"));
        test::child<QComboBox>(w, "Cmb(0)")->setEditText(kSite);
        test::child<QComboBox>(w, "Cmb(1)")->setEditText("租赁公司");
        test::child<QComboBox>(w, "Cmb(2)")->setCurrentText("已付");
        test::child<QComboBox>(w, "Cmb(3)")->setEditText("李四");
        test::child<QComboBox>(w, "Cmb(4)")->setEditText("现金");
        const QStringList cells{"", "塔吊", "QTZ80", "台", "2", "天", "350", "10", "2023-01-01", "2023-01-10", ""};
        for (int c = 1; c < cells.size(); ++c)
            w.lines()->setCell(1, c, cells[c]);
        test::press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts(), QStringList{"租赁金额不能为空,请检查！"});
        QCOMPARE(machinery::proposeAmount(w.gridRows().first()), QString("7000"));
        w.lines()->setCell(1, 10, "7000");
        f.prompt.shown.clear();
        test::press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts(), QStringList{"保存成功，审核通过后方可打印！"});
        QCOMPARE(count(db, "select count(*) from 设备租赁表 where 金额 = 7000 and 级别 = 1 and 付款方式 = '现金'"), 1);

        machinery::MachineAuditWindow a(f.ctx, {"租赁设备一级审核", 0, 0, 1, {}});
        QVERIFY(a.showListRow(0, 1));
        // The stored mode stands in the auditor's box.
        QCOMPARE(test::child<QComboBox>(a, "CmbFK")->currentText(), QString("现金"));
        QCOMPARE(test::child<QLineEdit>(a, "Txt(11)")->text(), QString("7000"));
        test::child<QComboBox>(a, "CmbSh")->setCurrentText("通过");
        test::child<QLineEdit>(a, "TxtSh(1)")->setText("王五");
        test::child<QLineEdit>(a, "TxtSh(2)")->setText("2023-01-06");
        f.prompt.shown.clear();
        a.pressKey(1);
        QCOMPARE(f.prompt.unexpected, 0);
        QCOMPARE(count(db, "select count(*) from 设备租赁表 where 状态 = 1 and 审核状态 = '通过' and 付款方式 = '现金'"), 1);
        QCOMPARE(count(db, "select count(*) from 资金流水表 where 贷方金额 = 7000 and 交易方式 = '现金'"), 1);
    }

    void transportJobSaved()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::signInMaker(f);
        Db& db = f.db();
        transport::TransportWindow w(f.ctx, {});
        test::press(w, "Toolbar1", 2);
        QCOMPARE(test::child<QLineEdit>(w, "Txt(0)")->text(), QString("YL230105001"));
        test::child<QComboBox>(w, "Cmb(0)")->setEditText("顺达运输");
        test::child<QLineEdit>(w, "Txt(2)")->setText("料场");
        test::child<QLineEdit>(w, "Txt(3)")->setText(" ");
        test::child<QLineEdit>(w, "Txt(4)")->setText("12");
        test::child<QComboBox>(w, "Cmb(1)")->setEditText("货车");
        test::child<QComboBox>(w, "Cmb(2)")->setEditText(kSite);
        test::child<QComboBox>(w, "Cmb(3)")->setEditText("35.5");
        test::child<QComboBox>(w, "Cmb(4)")->setCurrentText("未付");
        test::child<QLineEdit>(w, "Txt(6)")->setText("426");
        test::press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts(), QStringList{"请把信息填完整"});
        test::child<QLineEdit>(w, "Txt(3)")->setText("工地");
        f.prompt.shown.clear();
        f.prompt.answers = {false}; // 是否打印运输单?
        test::press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts(), QStringList{"是否打印运输单?"});
        QCOMPARE(count(db, "select count(*) from 运力明细表 where 编号 = 'YL230105001' and 状态 = 1 and 付款标志 = 0 and "
                           "金额 = 426 and 经办人 = '张三' and 制单人 = '张三'"),
                 1);
    }
};

QTEST_MAIN(TstCostWindows)
#include "tst_cost_windows.moc"
