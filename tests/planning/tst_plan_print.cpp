// Plans printed from what is stored: the plan sheet with its audit trail
// (empty dates null, never 1900-01-01), the plan queries' sheets, and the
// report definitions laid out to PDF text.
#include "planning/plans/plan_print.h"
#include "planning/plans/plan_query_print.h"
#include "plan_fixture.h"
#include "report/report_runner.h"
#include "report/show_report.h"
#include "support/app_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace yq;
using namespace yq::plans;

class TstPlanPrint : public QObject {
    Q_OBJECT
    std::unique_ptr<test::AppFixture> f;
    QTemporaryDir out;
    std::unique_ptr<PdfReportRunner> runner;
    Db& db() { return f->db(); }
    QString table() const { return f->ctx.session().printTable(); }

private slots:
    void initTestCase()
    {
        registerPlanRules();
        f = std::make_unique<test::AppFixture>();
        YQ_REQUIRE_DB(f->t);
        const QString reportDir = f->ctx.paths().resourceFile("report");
        QVERIFY(QDir().mkpath(reportDir));
        for (const char* name : {"jh.json", "jhsh.json", "jhFind.json", "jhZh.json", "jhhb.json", "JhReportMx.json",
                                 "JhReportHz.json"}) {
            QFile::remove(QDir(reportDir).filePath(name));
            QVERIFY(QFile::copy(QStringLiteral(YQ_RESOURCES "/report/") + name, QDir(reportDir).filePath(name)));
        }
        runner = std::make_unique<PdfReportRunner>(out.path());
        f->ctx.setReportRunner(runner.get());
        test::addSite(db(), "一号工地", 0, 2);
        Session s = f->ctx.session();
        s.sites = SiteScope({"一号工地"});
        f->ctx.setSession(s);
    }

    void auditedPlan()
    {
        AuditEngine e(db(), f->ctx.session());
        const QString number = test::saveNewPlan(e, {test::planLine("螺纹钢", 12.5, 4000), test::planLine("水泥", 100, 380.5)});
        QVERIFY(e.decide(*planKind().audit, number, std::nullopt, 1, "通过", "同意采购", "2023-03-06", {}).ok());
        QCOMPARE(fillPlanPrint(db(), f->ctx.session(), number), PlanPrint::Done);
        const Rows rows = db().rows("select * from " + table() + " order by 序号");
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].value("审核日期").toString(), QString("2023-03-06"));
        QVERIFY(rows[0].value("审核日期2").isNull());
        QVERIFY(rows[0].value("审核人2").isNull());
        QCOMPARE(rows[1].value("计划金额").toDouble(), 38050.0);

        QVERIFY(ShowReport(f->ctx, table(), kAuditedPlanReport));
        const QString text = runner->shown.last().text();
        for (const char* expected : {"采购计划单", "螺纹钢", "水泥", "88050.00", "kolva", "同意采购", "2023-03-06"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(!text.contains("1900"));
        QCOMPARE(fillPlanPrint(db(), f->ctx.session(), "JH000000000"), PlanPrint::NoLines);
    }

    void queries()
    {
        AuditEngine e(db(), f->ctx.session());
        const QString number = test::saveNewPlan(e, {test::planLine("钢管", 10, 2)});
        test::addReceipt(db(), "材料入库表", number, "一号工地", "钢管", 12, 30);
        const auto plan = planExecution(db(), number);
        QVERIFY(plan);
        QVERIFY(fillExecutionPrint(db(), f->ctx.session(), *plan));
        QCOMPARE(db().firstValue("select 未到货数量 from " + table()).toDouble(), -2.0);
        QVERIFY(ShowReport(f->ctx, table(), kExecutionReport));
        QVERIFY(runner->shown.last().text().contains("钢管"));

        QVERIFY(fillCombinedPrint(db(), f->ctx.session(), *plan));
        QCOMPARE(db().firstValue("select 到货平均单价 from " + table()).toDouble(), 2.5);
        QVERIFY(ShowReport(f->ctx, table(), kCombinedReport));

        PlanConditions c;
        c.numbersText = number;
        const auto merged = mergePlans(db(), f->ctx.session(), c);
        QVERIFY(merged && merged->size() == 1);
        QVERIFY(fillMergedPrint(db(), f->ctx.session(), "一号工地", *merged));
        QVERIFY(ShowReport(f->ctx, table(), kMergedReport));
        QVERIFY(runner->shown.last().text().contains("采购计划合并单"));

        QVERIFY(planReport(db(), f->ctx.session(), {}, ReportKind::Summary));
        QVERIFY(ShowReport(f->ctx, table(), kSummaryReport));
        QVERIFY(runner->shown.last().text().contains("采购计划汇总报表"));
    }
};

QTEST_MAIN(TstPlanPrint)
#include "tst_plan_print.moc"
