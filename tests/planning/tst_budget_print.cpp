// The budget in the user's print work table: one row per line with the
// header and the audit trail, the same columns for the entry and the audit
// window, and the two report definitions laid out from it.
#include "db/db.h"
#include "planning/budgets/budget_print.h"
#include "report/report_runner.h"
#include "report/show_report.h"
#include "support/app_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace yq;
using namespace yq::budgets;

namespace {

BudgetHeader header()
{
    return {" YS230105001 ", " 一号工地 ", "主体结构", "2023/1/5", "张三", "it's 100%", "基础"};
}

QList<BudgetLine> threeLines()
{
    return {{1, "大材", " 钢材 ", "螺纹钢", "Φ12", "吨", 12.5, 4000, 50000, "是"},
            {2, "零星材料", "", "铁钉", "2寸", "公斤", 3, 8.5, 25.5, "否"},
            {3, "大材", "", "水泥", "P.O42.5", "吨", 100, 380.5, 38050, "是"}};
}

} // namespace

class TstBudgetPrint : public QObject {
    Q_OBJECT

    std::unique_ptr<test::AppFixture> f;
    QTemporaryDir out;
    std::unique_ptr<PdfReportRunner> runner;

    Db& db() { return f->db(); }
    QString table() const { return f->ctx.session().printTable(); }

private slots:
    void initTestCase()
    {
        f = std::make_unique<test::AppFixture>();
        YQ_REQUIRE_DB(f->t);
        const QString reportDir = f->ctx.paths().resourceFile("report");
        QVERIFY(QDir().mkpath(reportDir));
        for (const char* name : {"ys.json", "yssh.json"}) {
            QFile::remove(QDir(reportDir).filePath(name));
            QVERIFY(QFile::copy(QStringLiteral(YQ_RESOURCES "/report/") + name, QDir(reportDir).filePath(name)));
        }
        runner = std::make_unique<PdfReportRunner>(out.path());
        f->ctx.setReportRunner(runner.get());
    }

    // A budget approved at two levels, printed from the audit window of
    // level 2: the panel's state, date and opinion, every auditor and the
    // opinions of levels 2 to 6.
    void auditedBudget()
    {
        BudgetPrintAudit audit;
        audit.state = " 通过 ";
        audit.date = "2023-3-6";
        audit.opinion = "同意采购";
        audit.trail.auditors = {"李四", "王五", "", "", "", ""};
        audit.trail.opinions = {"一级意见", "同意采购", "", "", "", ""};
        QCOMPARE(FillBudgetPrint(db(), f->ctx.session(), header(), threeLines(), audit), PrintFill::Done);

        const Rows rows = db().rows("select * from " + table() + " order by 序号");
        QVERIFY(rows.ok);
        QCOMPARE(rows.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QSqlRecord& r = rows[i];
            QCOMPARE(r.value("序号").toInt(), i + 1);
            QCOMPARE(r.value("编号").toString(), QString("YS230105001"));
            QCOMPARE(r.value("日期").toString(), QString("2023-01-05"));
            QCOMPARE(r.value("工地名称").toString(), QString("一号工地"));
            QCOMPARE(r.value("备注").toString(), QString("it's 100%"));
            QCOMPARE(r.value("进度标志").toString(), QString("基础"));
            QCOMPARE(r.value("审核状态").toString(), QString("通过"));
            QCOMPARE(r.value("审核日期").toString(), QString("2023-03-06"));
            QCOMPARE(r.value("审核意见").toString(), QString("同意采购"));
            QCOMPARE(r.value("审核人").toString(), QString("李四"));
            QCOMPARE(r.value("审核人2").toString(), QString("王五"));
            QCOMPARE(r.value("审核人3").toString(), QString());
            QCOMPARE(r.value("审核意见2").toString(), QString("同意采购"));
        }
        QCOMPARE(rows[0].value("类别2").toString(), QString(" 钢材 "));
        QCOMPARE(rows[1].value("品名").toString(), QString("铁钉"));
        QCOMPARE(rows[1].value("预算单价").toDouble(), 8.5);
        QCOMPARE(rows[1].value("控制标志").toString(), QString("否"));
        QCOMPARE(rows[2].value("预算金额").toDouble(), 38050.0);

        QVERIFY(ShowReport(f->ctx, table(), kAuditedBudgetReport));
        QCOMPARE(runner->shown.size(), 1);
        const QString text = runner->shown.last().text();
        for (const char* expected : {"材料预算单", "YS230105001", "一号工地", "螺纹钢", "水泥", "合计", "88075.50",
                                     "李四", "王五", "2023-03-06", "同意采购"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }

    // A budget without audit levels, printed from the entry window: the
    // audit columns stay empty, the date too.
    void budgetWithoutAudit()
    {
        QCOMPARE(FillBudgetPrint(db(), f->ctx.session(), header(), threeLines().mid(0, 1)), PrintFill::Done);
        const Rows rows = db().rows("select 审核状态, 审核日期, 审核人 from " + table());
        QCOMPARE(rows.size(), 1);
        QVERIFY(rows[0].value("审核日期").toString().isEmpty());
        QVERIFY(rows[0].value("审核状态").toString().isEmpty());
        runner->shown.clear();
        QVERIFY(ShowReport(f->ctx, table(), kBudgetReport));
        QVERIFY(runner->shown.last().text().contains("螺纹钢"));
    }

    void noLines()
    {
        QCOMPARE(FillBudgetPrint(db(), f->ctx.session(), header(), threeLines()), PrintFill::Done);
        QCOMPARE(FillBudgetPrint(db(), f->ctx.session(), header(), {}), PrintFill::NoLines);
        QVERIFY(!db().exists("select 1 from " + table()));
    }

    // The entry window prints level 1 as its audit row holds it.
    void auditRowRead()
    {
        QCOMPARE(db().exec("insert into 采购计划审核表 (计划编号, 状态, 级别, 审核状态, 审核人, 审核日期, 审核意见,"
                           " 审核状态2, 审核人2, 审核意见2) values ('YS230105009', 1, 2, '通过', '李四', '2023-03-05',"
                           " '一级同意', '通过', '王五', '二级同意')"),
                 1);
        const BudgetPrintAudit a = ReadBudgetPrintAudit(db(), " YS230105009 ");
        QCOMPARE(a.state, QString("通过"));
        QCOMPARE(a.date, QString("2023-03-05"));
        QCOMPARE(a.opinion, QString("一级同意"));
        QCOMPARE(a.trail.auditors[1], QString("王五"));
        QCOMPARE(a.trail.opinions[1], QString("二级同意"));
        const BudgetPrintAudit none = ReadBudgetPrintAudit(db(), "YS230105010");
        QVERIFY(none.state.isEmpty() && none.trail.auditors[0].isEmpty());
    }
};

QTEST_MAIN(TstBudgetPrint)
#include "tst_budget_print.moc"
