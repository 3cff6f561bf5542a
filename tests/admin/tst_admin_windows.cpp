// The smaller admin windows driven through their controls: the operation
// password prompt and its settings window, the audit depth window, the copy
// tools, the trade list and the audit history.
#include "admin/admin_windows.h"
#include "all_windows.h"
#include "ui/list_grid.h"
#include "admin/audit_depth/audit_depth.h"
#include "documents/audit_history.h"
#include "admin/oppwd/op_password_prompt.h"
#include "admin/oppwd/op_passwords.h"
#include "admin_test_helpers.h"
#include "db/database_setup.h"
#include "security/password_hash.h"
#include "support/app_fixture.h"
#include "support/window_helpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <memory>

using namespace yq;
using namespace yq::test;

namespace {

// What the user does in the password prompt: the passwords typed, one try
// each, then 退出 unless a try was right.
ScriptedModalRunner::Step typePasswords(QStringList tries)
{
    return [tries](QDialog& d) {
        for (const QString& pw : tries) {
            child<QLineEdit>(d, "TxtPassword")->setText(pw);
            click(d, "Cmd2(1)");
            if (d.result() == QDialog::Accepted)
                return int(QDialog::Accepted);
        }
        click(d, "Cmd2(2)");
        return d.result();
    };
}

std::unique_ptr<QDialog> open(AppFixture& f, const QString& name, const WindowArgs& args = {})
{
    registerAllWindows(f.windows);
    return std::unique_ptr<QDialog>(f.windows.create(name, f.ctx, args));
}

QStringList gridRows(QTableWidget& grid)
{
    QStringList out;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.columnCount(); ++c)
            cells << (grid.item(r, c) ? grid.item(r, c)->text() : QString());
        out << cells.join("|");
    }
    return out;
}

// A picker standing in for another area's window: accepted with a result property.
} // namespace

class TstAdminWindows : public QObject {
    Q_OBJECT

private slots:
    void passwordPrompt_data()
    {
        QTest::addColumn<QStringList>("tries");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<int>("refusals");
        QTest::newRow("right at once") << QStringList{" 开门 "} << true << 0;
        QTest::newRow("wrong, then right") << QStringList{"x", "开门"} << true << 1;
        QTest::newRow("wrong, then quit") << QStringList{"x"} << false << 1;
        QTest::newRow("quit at once") << QStringList{} << false << 0;
    }
    void passwordPrompt()
    {
        QFETCH(QStringList, tries);
        QFETCH(bool, passed);
        QFETCH(int, refusals);
        AppFixture f;
        YQ_REQUIRE_DB(f);
        QVERIFY(setOpPassword(f.db(), op_type::kDeleteSite, "开门"));
        f.modal.steps << typePasswords(tries);
        QCOMPARE(askOperationPassword(f.ctx, op_type::kDeleteSite), passed);
        QCOMPARE(f.modal.shownNames, QStringList{"FrmCzmm"});
        QCOMPARE(f.prompt.texts(), QStringList(refusals, "操作密码不正确,请检查！"));
    }

    void aTypeWithoutPasswordNeverPasses()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        f.modal.steps << typePasswords({"", " "});
        QVERIFY(!askOperationPassword(f.ctx, op_type::kDeleteSite));
    }

    void passwordSettings()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        auto w = open(f, "重要功能操作密码设置");
        auto* grid = child<QTableWidget>(*w, "MSF");
        QCOMPARE(grid->rowCount(), 9);
        QCOMPARE(grid->item(0, 2)->text(), QString("******"));
        QVERIFY(!key(*w, "TobarYG", 3)->isEnabled());

        // Adding a type that has its row already.
        press(*w, "TobarYG", 1);
        child<QComboBox>(*w, "Cmb")->setCurrentText("删除工地");
        child<QLineEdit>(*w, "Txt")->setText("  ");
        press(*w, "TobarYG", 3);
        child<QLineEdit>(*w, "Txt")->setText("pw");
        press(*w, "TobarYG", 3);
        QCOMPARE(f.prompt.texts(), (QStringList{"操作密码不能为空！", "该操作功能已经设置请检查！"}));

        // Choosing the row and setting its password.
        f.prompt.shown.clear();
        grid->setCurrentCell(3, 1);
        QCOMPARE(child<QComboBox>(*w, "Cmb")->currentText(), grid->item(3, 1)->text());
        QVERIFY(!child<QComboBox>(*w, "Cmb")->isEnabled());
        const QString type = grid->item(3, 1)->text();
        press(*w, "TobarYG", 3);
        QCOMPARE(f.prompt.texts(), QStringList{"操作密码不能为空！"});
        child<QLineEdit>(*w, "Txt")->setText(" 新密码 ");
        f.prompt.answers << false;
        press(*w, "TobarYG", 3);
        QCOMPARE(f.prompt.texts().last(), QString("保存成功，是否继续添加下一条记录?"));
        QVERIFY(CheckOpPassword(f.db(), type, "新密码"));
        QVERIFY(isPasswordHash(f.db().firstValue("select 操作密码 from 功能操作密码表 where 操作类型 = ?", {type}).toString()));

        // Deleting it: the operations of that type are then impossible.
        grid->setCurrentCell(gridRows(*grid).indexOf(QRegularExpression(".*\\|" + type + "\\|.*")), 0);
        press(*w, "TobarYG", 2);
        QCOMPARE(grid->rowCount(), 8);
        QVERIFY(!CheckOpPassword(f.db(), type, "新密码"));
    }

    void auditDepthWindow()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        f.signIn(kSuperUserId, {"一号工地", "二号工地"});
        QVERIFY(setOpPassword(f.db(), op_type::kAuditDepths, "级别"));
        f.db().exec("insert into 功能审核级别表(工地名称,功能名称,审核级别) values ('一号工地','材料入库',3)");
        auto w = open(f, "FrmShJb");
        auto* site = child<QComboBox>(*w, "Cmbgd");

        // The picker closed without a choice: the typed site is loaded.
        const auto closePicker = [](QDialog&) { return int(QDialog::Rejected); };
        site->setCurrentText(" 一号工地 ");
        f.modal.steps << closePicker;
        click(*w, "cmdgd");
        QCOMPARE(child<QLineEdit>(*w, "Txt(13)")->text(), QString("3"));
        QVERIFY(child<QLineEdit>(*w, "Txt(0)")->text().isEmpty());

        click(*w, "Cmd(0)");
        QCOMPARE(f.prompt.texts(), QStringList{"审核级别不能为空，请检查！"});
        emit child<QComboBox>(*w, "CmbPl")->activated(2);
        QCOMPARE(child<QLineEdit>(*w, "Txt(35)")->text(), QString("2"));
        emit child<QComboBox>(*w, "Cmb(30)")->activated(5);
        QCOMPARE(child<QLineEdit>(*w, "Txt(30)")->text(), QString("5"));

        // A wrong password, then the right one.
        f.prompt.shown.clear();
        f.modal.steps << typePasswords({"x"}) << typePasswords({"级别"});
        click(*w, "Cmd(0)");
        QCOMPARE(f.prompt.texts(), (QStringList{"操作密码不正确,请检查！", "操作密码错误！"}));
        QCOMPARE(AuditDepth::of(f.db(), "一号工地", "材料入库"), 3);
        click(*w, "Cmd(0)");
        QCOMPARE(f.prompt.texts().last(), QString("设置成功！"));
        QCOMPARE(count(f.db(), "select count(*) from 功能审核级别表 where 工地名称 = '一号工地'"), 36);
        QCOMPARE(AuditDepth::of(f.db(), "一号工地", "材料入库"), 2);
        QCOMPARE(AuditDepth::of(f.db(), "", "银行转账"), 5);

        // The batch picker lists the user's sites and its choice is loaded.
        f.db().exec("insert into 工地名称 (工地编号, 工地名称) values (1, '一号工地'), (2, '二号工地'), (3, '三号工地')");
        f.modal.steps << [](QDialog& d) {
            auto* m = d.findChild<QTreeView*>("List")->model();
            if (m->rowCount() != 2)
                return -2;
            m->setData(m->index(1, 0), Qt::Checked, Qt::CheckStateRole);
            d.findChild<QPushButton*>("Cmd(0)")->click();
            return d.result();
        };
        click(*w, "cmdgd");
        QCOMPARE(site->currentText(), QString("二号工地"));
        // A typed site outside the user's scope is not saved.
        site->setCurrentText("三号工地");
        f.modal.steps << closePicker;
        click(*w, "cmdgd");
        emit child<QComboBox>(*w, "CmbPl")->activated(0);
        f.prompt.shown.clear();
        click(*w, "Cmd(0)");
        QCOMPARE(f.prompt.texts(), QStringList{"您没有该工地的操作权限！"});
        click(*w, "Cmd(1)");
        QVERIFY(child<QLineEdit>(*w, "Txt(0)")->text().isEmpty());
        QCOMPARE(f.modal.unexpected, 0);
    }

    void copyWindowDepthPanel()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        f.signIn(kSuperUserId, {"甲", "乙"});
        QVERIFY(setOpPassword(f.db(), op_type::kAuditDepths, "级别"));
        f.db().exec("insert into 功能审核级别表(工地名称,功能名称,审核级别) values ('甲','借款',2),('乙','收款',1)");
        WindowArgs args;
        args.caption = "审核流程复制";
        args.values = {{"panel", 4}};
        auto w = open(f, "复制", args);
        QCOMPARE(w->windowTitle(), QString("审核流程复制"));
        QVERIFY(child<QWidget>(*w, "Picture1(4)")->isVisibleTo(w.get()));
        QVERIFY(!child<QWidget>(*w, "Picture1(0)")->isVisibleTo(w.get()));

        f.db().exec("insert into 工地名称 (工地编号, 工地名称) values (1, '甲'), (2, '乙')");
        f.modal.steps << [](QDialog& d) {
            auto* grid = d.findChild<ListGrid*>();
            for (int r = 1; r <= grid->dataRows(); ++r)
                if (grid->text(r, 1) == "甲")
                    grid->setCurrentRow(r);
            d.findChild<QToolButton*>("Cmd1")->click();
            return d.result();
        };
        click(*w, "cmdgd(0)");
        QCOMPARE(child<QComboBox>(*w, "Cmb(8)")->currentText(), QString("甲"));
        child<QComboBox>(*w, "Cmb(9)")->setCurrentText("乙");
        f.modal.steps << typePasswords({"级别"});
        click(*w, "Cmd2(7)");
        QCOMPARE(f.prompt.texts(), QStringList{"复制成功！"});
        QCOMPARE(f.modal.shownNames, (QStringList{"银行帐号查询", "FrmCzmm"}));
        QCOMPARE(AuditDepth::of(f.db(), "乙", "借款"), 2);
        QCOMPARE(AuditDepth::of(f.db(), "乙", "收款"), 0);
    }

    void copyWindowOtherPanels()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        addWarehouse(f.db(), 1, "一号库");
        addWarehouse(f.db(), 2, "二号库");
        f.db().exec("update 用户表 set KfList = '1,2,' where PersonID = ?", {kSuperUserId});
        f.signIn(kSuperUserId);
        f.db().exec("insert into 材料规格表(编号,类别,品名,规格,库房编号,数量) values (1,'大材','钢筋','Φ12',1,5)");

        auto clear = open(f, "复制", WindowArgs{{}, 0, 0, 0, {{"panel", 1}}});
        QCOMPARE(clear->windowTitle(), QString("库房物资复制"));
        QCOMPARE(child<QComboBox>(*clear, "Cmb(3)")->count(), 2);
        child<QComboBox>(*clear, "Cmb(3)")->setCurrentText("一号库");
        f.prompt.answers << false;
        click(*clear, "Cmd2(1)");
        QCOMPARE(count(f.db(), "select count(*) from 材料规格表"), 1);

        auto copy = open(f, "复制");
        child<QComboBox>(*copy, "Cmb(0)")->setCurrentText("一号库");
        child<QComboBox>(*copy, "Cmb(1)")->setCurrentText("二号库");
        click(*copy, "Cmd");
        QCOMPARE(f.prompt.texts().last(), QString("复制完成！"));
        QCOMPARE(count(f.db(), "select count(*) from 材料规格表 where 库房编号 = 2"), 1);

        addGroup(f.db(), "02", "施工员");
        addUser(f.db(), "010002", "甲");
        auto move = open(f, "复制", WindowArgs{"调组操作", 0, 0, 0, {{"panel", 3}}});
        auto* from = child<QComboBox>(*move, "Cmb(5)");
        from->setCurrentIndex(from->findText("管理员"));
        auto* user = child<QComboBox>(*move, "Cmb(6)");
        QCOMPARE(user->count(), 2);
        user->setCurrentIndex(user->findText("010002  甲"));
        auto* to = child<QComboBox>(*move, "Cmb(7)");
        to->setCurrentIndex(to->findText("施工员"));
        click(*move, "Cmd2(5)");
        QCOMPARE(f.prompt.texts().last(), QString("操作成功！"));
        QVERIFY(f.db().exists("select 1 from 用户表 where PersonID = '020001' and PersonName = '甲'"));
    }

    void tradeWindow()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        f.db().exec("insert into 工种(编号,名称) values (1,'木工'),(2,'瓦工'),(5,'电工')");
        auto w = open(f, "职务设置");
        QCOMPARE(w->windowTitle(), QString("部门设置"));
        auto* grid = child<QTableWidget>(*w, "MSF");
        QCOMPARE(gridRows(*grid), (QStringList{"1|木工", "2|瓦工", "5|电工"}));
        click(*w, "Cmd(0)");
        QCOMPARE(child<QLineEdit>(*w, "Txt(0)")->text(), QString("6"));
        QVERIFY(!child<QPushButton>(*w, "Cmd(1)")->isEnabled());
        child<QLineEdit>(*w, "Txt(1)")->setText(" 瓦工 ");
        click(*w, "Cmd(3)");
        QCOMPARE(f.prompt.texts(), QStringList{"该工种名称已经存在，请检查！"});
        child<QLineEdit>(*w, "Txt(1)")->setText(" 钢筋工 ");
        click(*w, "Cmd(3)");
        QCOMPARE(gridRows(*grid).last(), QString("6|钢筋工"));

        grid->setCurrentCell(0, 1);
        click(*w, "Cmd(2)");
        child<QLineEdit>(*w, "Txt(1)")->setText("细木工");
        click(*w, "Cmd(3)");
        QCOMPARE(gridRows(*grid).first(), QString("1|细木工"));
        grid->setCurrentCell(0, 0);
        click(*w, "Cmd(1)");
        QCOMPARE(grid->rowCount(), 3);

        auto empty = open(f, "职务设置");
        f.prompt.shown.clear();
        click(*empty, "Cmd(1)");
        QCOMPARE(f.prompt.texts(), QStringList{"您没有选择要删除的记录，不能删除！"});
    }

    void auditHistoryWindow()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        registerAdminWindows(f.windows);
        f.db().exec("insert into 审核日志表(编号,工地名称,审核状态,审核人,审核日期,审核意见,审核级别) values "
                    "('RK1','甲','通过','王','2023-01-05 10:00:00','好',1),('RK1','甲','反审核','王','2023-01-05',null,1)");
        QStringList rows;
        QString title;
        f.modal.steps << [&](QDialog& d) -> int {
            title = d.windowTitle();
            rows = gridRows(*child<QTableWidget>(d, "MSF"));
            return QDialog::Rejected;
        };
        showAuditHistory(f.ctx, AuditHistoryKey::ofSiteDocument("RK1", "甲"));
        QCOMPARE(title, QString("单据审核历史查询"));
        QCOMPARE(rows, (QStringList{"1|2023-01-05 00:00:00|反审核|王||1", "2|2023-01-05 10:00:00|通过|王|好|1"}));
    }
};

QTEST_MAIN(TstAdminWindows)
#include "tst_admin_windows.moc"
