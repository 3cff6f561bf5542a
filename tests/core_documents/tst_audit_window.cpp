// The audit window every kind shares, on a kind of the test's own: the
// lists of a level, showing a document, the decision and its refusals,
// a withdrawal and price hiding, through the controls' names.
#include "core/audit_test_kind.h"
#include "documents/ui/audit_window_base.h"
#include "support/app_fixture.h"
#include "support/window_helpers.h"
#include "ui/list_grid.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace yq;

namespace {

const AuditKind& testAuditKind()
{
    static const AuditKind k = [] {
        AuditKind t = test::testKind();
        t.window = QStringLiteral("测试审核");
        t.priceHideFunction = QStringLiteral("材料入库价格隐藏");
        t.withdrawQuestion = QStringLiteral("您确认要删除该条审核吗！");
        t.noDocumentMessage = QStringLiteral("请选择要审核的单据！");
        return t;
    }();
    return k;
}

// Shows the document's total; hides it where prices are hidden.
class TestAuditWindow : public AuditWindowBase {
public:
    TestAuditWindow(AppContext& ctx, const WindowArgs& args)
        : AuditWindowBase(ctx, args, {QStringLiteral("测试审核"), &testAuditKind()})
    {
        auto* layout = new QVBoxLayout(documentPanel());
        m_total = new QLineEdit(documentPanel());
        m_total->setObjectName(QStringLiteral("Txt(12)"));
        layout->addWidget(m_total);
        finishSetup();
    }
    bool pricesHidden = false;

protected:
    bool showDocument(const AuditListRow& row) override
    {
        const QVariant sum = ctx().db().firstValue("select sum(金额) from 测试单据表 where 编号 = ?", {row.key});
        if (isNothing(sum))
            return false;
        m_total->setText(sum.toString());
        return true;
    }
    void clearDocument() override { m_total->clear(); }
    void hidePrices(bool hide) override
    {
        pricesHidden = hide;
        m_total->setVisible(!hide);
    }

private:
    QLineEdit* m_total = nullptr;
};

void asUser(test::AppFixture& f, const QString& name)
{
    Session s = f.ctx.session();
    s.curUserName = name;
    s.sites = SiteScope({"一号工地"});
    f.ctx.setSession(s);
}

int count(Db& db, const QString& sql)
{
    return db.firstValue(sql).toInt();
}

} // namespace

class TstAuditWindow : public QObject {
    Q_OBJECT

private slots:
    void decideAtTheWindowsLevel()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        QVERIFY(test::makeTestTable(f.db()));
        QVERIFY(test::addTestDoc(f.db(), "CS1", 3, 1));
        QVERIFY(test::addTestDoc(f.db(), "CS2", 3, 0));
        asUser(f, "王五");
        WindowArgs args;
        args.auditLevel = 2;
        TestAuditWindow w(f.ctx, args);
        QCOMPARE(w.windowTitle(), QString("测试二级审核"));
        auto* pending = test::child<ListGrid>(w, "MSF(0)");
        QCOMPARE(pending->dataRows(), 1);
        QCOMPARE(pending->text(1, 1), QString("CS1"));
        QVERIFY(!test::key(w, "Toolbar1", 1)->isEnabled()); // nothing shown yet
        QVERIFY(!test::key(w, "Toolbar1", 2)->isEnabled());

        QVERIFY(w.showListRow(0, 1));
        QCOMPARE(test::child<QLineEdit>(w, "Txt(12)")->text(), QString("21"));
        QVERIFY(test::key(w, "Toolbar1", 1)->isEnabled());
        QVERIFY(!test::key(w, "Toolbar1", 2)->isEnabled());
        QCOMPARE(test::child<QComboBox>(w, "CmbSh")->currentText(), QString("通过"));
        QCOMPARE(test::child<QLineEdit>(w, "TxtSh(1)")->text(), QString("王五"));
        QCOMPARE(test::child<QLineEdit>(w, "TxtSh(2)")->text(), QString("2023-01-05"));
        test::child<QPlainTextEdit>(w, "TxtSh(3)")->setPlainText("同意");
        test::child<QLineEdit>(w, "TxtMh(1)")->setText("CS");
        test::press(w, "Toolbar1", 1);
        QCOMPARE(f.prompt.shown.size(), 0);
        QCOMPARE(count(f.db(), "select count(*) from 测试单据表 where 审核状态2 = '通过' and 审核人2 = '王五' and "
                               "审核意见2 = '同意' and 审核日期2 = '2023-01-05' and 状态 = 0"),
                 2);
        QCOMPARE(pending->dataRows(), 0);
        QCOMPARE(test::child<QLineEdit>(w, "TxtMh(1)")->text(), QString());
        QCOMPARE(test::child<ListGrid>(w, "MSF(1)")->dataRows(), 1);
        QVERIFY(!test::key(w, "Toolbar1", 1)->isEnabled());
    }

    // Another auditor decided the level after the document was shown.
    void levelDecidedMeanwhile()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        QVERIFY(test::makeTestTable(f.db()));
        QVERIFY(test::addTestDoc(f.db(), "CS1", 2, 0));
        asUser(f, "王五");
        WindowArgs args;
        args.auditLevel = 1;
        TestAuditWindow w(f.ctx, args);
        QVERIFY(w.showListRow(0, 1));
        auto other = f.t.connect();
        QVERIFY(AuditEngine(*other, test::sessionOf("赵六")).decide(testAuditKind(), "CS1", {}, 1, "未通过", "", "2023-01-05", {})
                    .ok());
        test::press(w, "Toolbar1", 1);
        QCOMPARE(f.prompt.texts(), QStringList{"该单据已经被他人审核完成，不能重复审核！"});
        QCOMPARE(f.prompt.shown.first().caption, kAppTitle);
        QVERIFY(!w.hasDocument());
        QCOMPARE(count(f.db(), "select count(*) from 测试单据表 where 审核人 = '赵六'"), 2);
        QCOMPARE(count(f.db(), "select count(*) from 审核日志表"), 1);
    }

    // The auditor takes his approval back from the decided list.
    void withdrawOwnApproval()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        QVERIFY(test::makeTestTable(f.db()));
        QVERIFY(test::addTestDoc(f.db(), "CS1", 2, 1)); // level 1 passed by 李四
        asUser(f, "王五");
        WindowArgs args;
        args.auditLevel = 1;
        {
            TestAuditWindow w(f.ctx, args);
            QVERIFY(w.showListRow(1, 1));
            QVERIFY(!test::key(w, "Toolbar1", 1)->isEnabled());
            QVERIFY(!test::key(w, "Toolbar1", 2)->isEnabled()); // not his approval
        }
        asUser(f, "李四");
        TestAuditWindow w(f.ctx, args);
        QVERIFY(w.showListRow(1, 1));
        QVERIFY(test::key(w, "Toolbar1", 2)->isEnabled());
        f.prompt.answers = {true};
        test::press(w, "Toolbar1", 2);
        QCOMPARE(f.prompt.shown.first().text, QString("您确认要删除该条审核吗！"));
        QCOMPARE(f.prompt.shown.first().caption, QString("警告"));
        QCOMPARE(count(f.db(), "select count(*) from 测试单据表 where 审核状态 = '未审核' and 审核人 = ''"), 2);
        QCOMPARE(count(f.db(), "select count(*) from 审核日志表 where 审核状态 = '反审核' and 审核人 = '李四'"), 1);
        QCOMPARE(test::child<ListGrid>(w, "MSF(0)")->dataRows(), 1);
    }

    // A site's switch hides prices from the auditors of its level only.
    void priceHidingAtTheSwitchLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("the switch's level") << 2 << true;
        QTest::newRow("another level") << 1 << false;
    }
    void priceHidingAtTheSwitchLevel()
    {
        QFETCH(int, level);
        QFETCH(bool, hidden);
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        QVERIFY(test::makeTestTable(f.db()));
        QVERIFY(test::addTestDoc(f.db(), "CS1", 3, level - 1));
        f.db().exec("insert into 功能审核级别表 (工地名称, 功能名称, 审核级别) values ('一号工地', '材料入库价格隐藏', 2)");
        asUser(f, "王五");
        WindowArgs args;
        args.auditLevel = level;
        TestAuditWindow w(f.ctx, args);
        QVERIFY(w.showListRow(0, 1));
        QCOMPARE(w.pricesHidden, hidden);
    }

    void emptyPanelFieldsAreRefused()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        QVERIFY(test::makeTestTable(f.db()));
        QVERIFY(test::addTestDoc(f.db(), "CS1", 1, 0));
        asUser(f, "王五");
        WindowArgs args;
        args.auditLevel = 1;
        TestAuditWindow w(f.ctx, args);
        QVERIFY(w.showListRow(0, 1));
        test::child<QLineEdit>(w, "TxtSh(2)")->clear();
        test::press(w, "Toolbar1", 1);
        QCOMPARE(f.prompt.texts(), QStringList{"审核日期不能为空！"});
        QCOMPARE(count(f.db(), "select count(*) from 测试单据表 where 审核状态 = '未审核'"), 2);
    }
};

QTEST_MAIN(TstAuditWindow)
#include "tst_audit_window.moc"
