// The issue audit window on the kit: lists by level, decisions that move no
// stock, withdrawal refusals by level, price hiding and the print at the
// last level.
#include "documents/audit_engine.h"
#include "issue_fixture.h"
#include "materials/issues/issue_audit_window.h"
#include "materials/issues/issue_store.h"
#include "support/window_helpers.h"
#include "ui/list_grid.h"

#include <QAction>
#include <QLineEdit>
#include <QtTest>

using namespace yq;
using namespace yq::issues;

namespace {

int count(Db& db, const QString& sql, const Args& args = {})
{
    return db.firstValue(sql, args).toInt();
}

QString saveAtDepth(test::AppFixture& f, int depth)
{
    test::setIssueDepth(f.db(), depth);
    AuditEngine e(f.db(), f.ctx.session());
    const IssueChange c = saveIssueNote(
        e, test::issueNote({test::issueLine("一号库", "钢筋", "Φ12", 30, 50)}), true, {}, QDate(2023, 1, 5));
    return c.outcome.ok() ? c.outcome.key : QString();
}

// Levels 1 … passed of the stored note, by 王五.
void passLevels(Db& db, int passed)
{
    for (int k = 1; k <= passed; ++k)
        db.exec(QStringLiteral("update 材料出库表 set %1 = '通过', %2 = '王五'")
                    .arg(levelColumn("审核状态", k), levelColumn("审核人", k)));
}

std::unique_ptr<IssueAuditWindow> openAt(test::AppFixture& f, int level)
{
    WindowArgs args;
    args.auditLevel = level;
    return std::make_unique<IssueAuditWindow>(f.ctx, args);
}

} // namespace

class TstIssueAudit : public QObject {
    Q_OBJECT

private slots:
    // Level by level: the note moves between the lists, no decision touches
    // the stock, and the last approval puts it in force.
    void decisionsMoveNoStock()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::seedIssueStock(f, "王五");
        const QString key = saveAtDepth(f, 2);
        QVERIFY(!key.isEmpty());
        const QList<double> stock = test::stockOf(f.db(), 1);
        {
            auto w = openAt(f, 2);
            QCOMPARE(w->windowTitle(), QString("材料出库二级审核"));
            QCOMPARE(test::child<ListGrid>(*w, "MSF(0)")->dataRows(), 0);
        }
        auto w1 = openAt(f, 1);
        QCOMPARE(test::child<ListGrid>(*w1, "MSF(0)")->text(1, 1), key);
        QVERIFY(w1->showListRow(0, 1));
        QCOMPARE(test::child<QLineEdit>(*w1, "Txt(6)")->text(), QString("李四"));
        QCOMPARE(w1->lineGrid()->text(1, 3), QString("钢筋"));
        QCOMPARE(w1->lineGrid()->text(1, 9), QString("一号库"));
        test::press(*w1, "Toolbar1", 1);
        QCOMPARE(test::child<ListGrid>(*w1, "MSF(1)")->text(1, 1), key);
        QCOMPARE(test::stockOf(f.db(), 1), stock);

        auto w2 = openAt(f, 2);
        QVERIFY(w2->showListRow(0, 1));
        test::press(*w2, "Toolbar1", 1);
        QCOMPARE(count(f.db(), "select count(*) from 材料出库表 where 状态 = 1 and 审核状态2 = '通过'"), 1);
        QCOMPARE(count(f.db(), "select count(*) from 审核日志表 where 标识 = 'CK' and 编号 = ?", {key}), 2);
        QCOMPARE(test::stockOf(f.db(), 1), stock);
        QVERIFY(f.prompt.texts().isEmpty());
    }

    // A withdrawal while the next level has passed meets its level's text.
    void withdrawalRefusals_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("1") << 1 << "该单据二级审核已经通过，无法反审核一级！";
        QTest::newRow("2") << 2 << "该单据三级审核已经通过，无法反审核二级！";
        QTest::newRow("3") << 3 << "该单据四级已经通过，无法反审核三级！";
        QTest::newRow("4") << 4 << "该单据五级已经通过，无法反审核四级！";
        QTest::newRow("5") << 5 << "该单据六级已经通过，无法反审核五级！";
    }
    void withdrawalRefusals()
    {
        QFETCH(int, level);
        QFETCH(QString, refusal);
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::seedIssueStock(f, "王五");
        QVERIFY(!saveAtDepth(f, 6).isEmpty());
        passLevels(f.db(), level + 1);
        auto w = openAt(f, level);
        QVERIFY(w->showListRow(1, 1));
        f.prompt.answers = {true};
        test::press(*w, "Toolbar1", 2);
        QCOMPARE(f.prompt.shown.first().text, QString("您确认要删除该条审核吗！"));
        QCOMPARE(f.prompt.shown.first().caption, QString("警告"));
        QCOMPARE(f.prompt.texts().last(), refusal);
        QCOMPARE(count(f.db(), "select count(*) from 材料出库表 where 审核状态 = '通过'"), 1);
    }

    void priceHiding_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("below the switch") << 1 << false;
        QTest::newRow("at the switch") << 2 << true;
        QTest::newRow("above the switch") << 3 << false;
    }
    void priceHiding()
    {
        QFETCH(int, level);
        QFETCH(bool, hidden);
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::seedIssueStock(f, "王五");
        QVERIFY(!saveAtDepth(f, 3).isEmpty());
        passLevels(f.db(), level - 1);
        f.db().exec("insert into 功能审核级别表 (工地名称, 功能名称, 审核级别) values (?, '材料出库价格隐藏', 2)",
                    {test::kSite});
        auto w = openAt(f, level);
        QVERIFY(w->showListRow(0, 1));
        QCOMPARE(w->pricesHidden(), hidden);
        QCOMPARE(w->lineGrid()->columnWidth(7) == 0, hidden);
        QCOMPARE(w->lineGrid()->columnWidth(8) == 0, hidden);
        QCOMPARE(w->lineGrid()->text(1, 8), QString("1500")); // the values stay
    }

    // Printing waits for the last level; the print rows carry no remark.
    void printOnlyAtTheLastLevel()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::seedIssueStock(f, "王五");
        QVERIFY(!saveAtDepth(f, 2).isEmpty());
        passLevels(f.db(), 2);
        f.db().exec("update 材料出库表 set 状态 = 1");
        auto w1 = openAt(f, 1);
        QVERIFY(w1->showListRow(1, 1));
        test::press(*w1, "Toolbar1", 3);
        QCOMPARE(f.prompt.texts(), QStringList{"此审核流程尚未完成，只能在最后一级实现打印！"});

        f.prompt.shown.clear();
        f.modal.steps = {[](QDialog&) { return int(QDialog::Rejected); }}; // the paper dialog
        auto w2 = openAt(f, 2);
        QVERIFY(w2->showListRow(1, 1));
        test::press(*w2, "Toolbar1", 3);
        const QString table = f.ctx.session().printTable();
        QCOMPARE(count(f.db(), QString("select count(*) from %1 where 审核人 = '王五' and 审核人2 = '王五' and "
                                       "coalesce(备注, '') = '' and 品名 = '钢筋'")
                                   .arg(table)),
                 1);
    }
};

QTEST_MAIN(TstIssueAudit)
#include "tst_issue_audit.moc"
