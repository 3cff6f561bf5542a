// The direct-delivery reports: the detail work table in date order, the
// summary's weighted price and its dropped zero groups, and the reports as
// the user reads them (heading with this run's dates, messages on bad input).
#include "direct_audit_fixture.h"
#include "materials/reports/direct_delivery_reports.h"
#include "materials/reports/movement_report_window.h"
#include "report/report_runner.h"
#include "support/pdf_text.h"
#include "support/window_helpers.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace yq;
using namespace yq::test;
using namespace yq::reports;

namespace {

// Lines in force at 一号工地 (and one at 二号工地): two suppliers of 螺纹钢,
// one 水泥 line and its return, so that 水泥's 总量 sums to 0.
void seedLines(Db& db)
{
    const char* sql = "insert into 大材直进直出表 (编号, 工地名称, 日期, 姓名, 类别, 品名, 规格, 单位, 数量, 总量, 单价, 金额, "
                      "进度标志, 状态, 付款标志, 现付标志, 退货标志, 制单人) values (?,?,?,?,'钢材',?,'Φ12','吨',1,?,?,?,"
                      "'主体',?,'已付',0,?,'张三')";
    const QList<Args> rows = {
        {"ZJK230110001", kDirectSite, "2023-01-10", "甲建材", "螺纹钢", 10, 10, 100, 1, 0},
        {"ZJK230103001", kDirectSite, "2023-01-03", "甲建材", "螺纹钢", 30, 20, 600, 1, 0},
        {"ZJK230105001", kDirectSite, "2023-01-05", "乙建材", "螺纹钢", 5, 22, 110, 1, 0},
        {"ZJK230106001", kDirectSite, "2023-01-06", "甲建材", "水泥", 4, 50, 200, 1, 0},
        {"ZJK230107001", kDirectSite, "2023-01-07", "甲建材", "水泥", -4, 50, -200, 1, 1},
        {"ZJK230108001", kDirectSite, "2023-01-08", "甲建材", "螺纹钢", 99, 1, 99, 0, 0},   // not in force
        {"ZJK230109001", "二号工地", "2023-01-09", "甲建材", "螺纹钢", 99, 1, 99, 1, 0},  // out of scope
    };
    for (const Args& r : rows)
        QCOMPARE(db.exec(sql, r), 1);
}

void installReports(AppFixture& f)
{
    const QString dir = f.ctx.paths().resourceFile("report");
    QVERIFY(QDir().mkpath(dir));
    for (const char* name : {"Dczjzcmxbz.json", "Dczjzcmx.json", "DczjzcTj.json", "DczjzcTjbz.json"}) {
        const QString target = QDir(dir).filePath(QString::fromUtf8(name));
        QFile::remove(target);
        QVERIFY(QFile::copy(QStringLiteral(YQ_RESOURCES "/report/") + QString::fromUtf8(name), target));
    }
}

SqlClause inForceInScope(AppFixture& f)
{
    const MovementWhere w = buildMovementWhere(f.db(), f.ctx.session(), {});
    return w.where;
}

} // namespace

class TstDirectReports : public QObject {
    Q_OBJECT

private slots:
    void detailInDateOrder()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        useSession(f, "张三");
        seedLines(f.db());
        QCOMPARE(buildDirectDetailTable(f.db(), f.ctx.session(), inForceInScope(f)), 5);
        QStringList dates;
        f.db().forEach("select 日期 from " + f.ctx.session().printTable(), {},
                       [&](const QSqlQuery& q) { dates << q.value(0).toString(); });
        QCOMPARE(dates, QStringList({"2023-01-03", "2023-01-05", "2023-01-06", "2023-01-07", "2023-01-10"}));
    }

    // 单价 is Σ金额 / Σ总量 of the group; a group whose 总量 sums to 0 has no row.
    void summaryGroups_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("per supplier") << int(DirectSummaryMode::BySupplier)
                                      << QStringList{"甲建材|螺纹钢|40|17.5|700", "乙建材|螺纹钢|5|22|110"};
        QTest::newRow("all suppliers") << int(DirectSummaryMode::AllSuppliers)
                                       << QStringList{"钢材|螺纹钢|45|18|810"};
    }
    void summaryGroups()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, rows);
        AppFixture f;
        YQ_REQUIRE_DB(f);
        useSession(f, "张三");
        seedLines(f.db());
        QCOMPARE(buildDirectSummaryTables(f.db(), f.ctx.session(), inForceInScope(f), DirectSummaryMode(mode)), 5);
        const QString first = mode == int(DirectSummaryMode::BySupplier) ? "姓名" : "类别";
        QStringList got;
        f.db().forEach(QString("select %1, 品名, 总量, 单价, 金额 from %2").arg(first, directSummaryTable(f.ctx.session())),
                       {}, [&](const QSqlQuery& q) {
                           got << QStringList{q.value(0).toString(), q.value(1).toString(),
                                              QString::number(q.value(2).toDouble()),
                                              QString::number(q.value(3).toDouble()),
                                              QString::number(q.value(4).toDouble())}
                                      .join('|');
                       });
        got.sort();
        rows.sort();
        QCOMPARE(got, rows);
    }

    // Through the windows: the heading holds this run's dates, the template
    // follows the mode, and the rows reach the PDF.
    void reportsAsRead_data()
    {
        QTest::addColumn<bool>("summary");
        QTest::addColumn<bool>("secondMode");
        QTest::addColumn<QString>("title");
        QTest::newRow("detail by date") << false << false << "材料直进直出明细报表";
        QTest::newRow("detail grouped") << false << true << "供应商：甲建材";
        QTest::newRow("summary per supplier") << true << false << "按供应商分组统计";
        QTest::newRow("summary all") << true << true << "合计所有供应商";
    }
    void reportsAsRead()
    {
        QFETCH(bool, summary);
        QFETCH(bool, secondMode);
        QFETCH(QString, title);
        AppFixture f;
        YQ_REQUIRE_DB(f);
        useSession(f, "张三");
        seedLines(f.db());
        installReports(f);
        QTemporaryDir out;
        PdfReportRunner runner(out.path());
        f.ctx.setReportRunner(&runner);
        MovementReportWindow w(f.ctx, summary ? "大材直进直出统计报表" : "大材直进直出明细报表");
        child<QLineEdit>(w, "Txt(2)")->setText("2023-1-1");
        child<QLineEdit>(w, "Txt(3)")->clear();
        child<QRadioButton>(w, secondMode ? "Optfs(1)" : "Optfs(0)")->setChecked(true);
        QVERIFY(w.run());
        QCOMPARE(f.prompt.texts(), QStringList());
        QCOMPARE(runner.files.size(), 1);
        const QString text = pdfText(runner.files.first());
        QVERIFY2(text.contains(title), qPrintable(text));
        QVERIFY2(text.contains("统计日期：2023-01-01至"), qPrintable(text));
        QVERIFY2(text.contains("螺纹钢"), qPrintable(text));
        QVERIFY2(!text.contains("二号工地"), qPrintable(text));
    }

    // Bad input stops the run with its message; nothing is shown.
    void refusedRuns_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("supplier");
        QTest::addColumn<QString>("message");
        QTest::newRow("no date") << "2023-02-30" << "" << "日期格式输入不正确，正确格式\n应为( ####-##-##)。";
        QTest::newRow("no rows") << "2023-01-01" << "丙建材" << "对不起，没有您要查询的结果！";
    }
    void refusedRuns()
    {
        QFETCH(QString, from);
        QFETCH(QString, supplier);
        QFETCH(QString, message);
        AppFixture f;
        YQ_REQUIRE_DB(f);
        useSession(f, "张三");
        seedLines(f.db());
        QTemporaryDir out;
        PdfReportRunner runner(out.path());
        f.ctx.setReportRunner(&runner);
        MovementReportWindow w(f.ctx, "大材直进直出统计报表");
        child<QLineEdit>(w, "Txt(2)")->setText(from);
        child<QComboBox>(w, "Combo2")->setEditText(supplier);
        QVERIFY(!w.run());
        QCOMPARE(f.prompt.texts(), QStringList{message});
        QCOMPARE(runner.shown.size(), 0);
    }
};

QTEST_MAIN(TstDirectReports)
#include "tst_direct_reports.moc"
