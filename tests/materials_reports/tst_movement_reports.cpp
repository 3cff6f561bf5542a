// The receipt, issue and return reports: what each window's filters select,
// the statistics' groups, and one report of each family as the user reads it.
#include "db/db.h"
#include "materials/reports/movement_report_kinds.h"
#include "materials/reports/movement_report_window.h"
#include "report/report_runner.h"
#include "session/session.h"
#include "support/app_fixture.h"
#include "support/pdf_text.h"
#include "support/window_helpers.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

using namespace yq;
using namespace yq::test;
using namespace yq::reports;

namespace {

const QString kReceiptDetail = QStringLiteral("建材入库明细报表");
const QString kReceiptStats = QStringLiteral("建材入库统计报表");
const QString kIssueDetail = QStringLiteral("建材出库明细报表");
const QString kIssueStats = QStringLiteral("建材出库统计报表");
const QString kReturnDetail = QStringLiteral("建材退库明细报表");
const QString kReturnStats = QStringLiteral("建材退库统计报表");

void useSession(AppFixture& f, int djFindbz = 0)
{
    Session s = f.ctx.session();
    s.curUserName = QStringLiteral("张三");
    s.djFindbz = djFindbz;
    s.sites = SiteScope({QStringLiteral("甲工地"), QStringLiteral("乙工地")});
    f.ctx.setSession(s);
}

// The same six lines in each movement table. 甲 and 乙 are the user's sites,
// 丙 is not; R3 and R4 cancel out; R6 is not in force where the table has a
// state. Project P holds 甲, 乙 and 丙.
void seed(Db& db)
{
    db.exec("insert into 工程项目表 (工程项目编号, 工程项目名称) values ('P9', '项目P')");
    db.exec("insert into 工地名称 (工地编号, 工地名称, 工程项目编号) values "
            "(901, '甲工地', 'P9'), (902, '乙工地', 'P9'), (903, '丙工地', 'P9')");
    const QList<Args> rows = {
        {"R1", "甲工地", "2023-01-05", "木工班", "钢材", "螺纹钢", "Φ12", "吨", 10, 50, "主体", "张三", 1},
        {"R2", "甲工地", "2023-01-10", "木工班", "钢材", "螺纹钢", "Φ12", "吨", 30, 180, "主体", "李四", 1},
        {"R3", "乙工地", "2023-01-10", "钢筋班", "水泥", "水泥", "P42.5", "袋", 5, 100, "基础", "张三", 1},
        {"R4", "乙工地", "2023-01-12", "钢筋班", "水泥", "水泥", "P42.5", "袋", -5, -100, "基础", "张三", 1},
        {"R5", "丙工地", "2023-01-10", "木工班", "钢材", "螺纹钢", "Φ12", "吨", 7, 70, "主体", "张三", 1},
        {"R6", "甲工地", "2023-01-20", "木工班", "钢材", "螺纹钢", "Φ12", "吨", 9, 90, "主体", "张三", 0},
    };
    for (const Args& r : rows) {
        Args issue = r;
        issue.insert(6, QVariant());
        QCOMPARE(db.exec("insert into 材料出库表 (编号, 工地名称, 日期, 承包商名称, 类别, 品名, 类别2, 规格, 单位, 总量, "
                         "金额, 进度标志, 制单人, 状态, 提货人姓名, 数量) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,'王五',1)",
                         issue),
                 1);
        Args back = issue.mid(0, issue.size() - 1);
        QCOMPARE(db.exec("insert into 材料退库表 (编号, 工地名称, 日期, 承包商名称, 类别, 品名, 类别2, 规格, 单位, 总量, "
                         "金额, 进度标志, 制单人, 提货人姓名, 数量) values (?,?,?,?,?,?,?,?,?,?,?,?,?,'王五',1)",
                         back),
                 1);
        Args receipt = issue;
        receipt[3] = r[3] == QStringLiteral("木工班") ? QStringLiteral("供A") : QStringLiteral("供B");
        QCOMPARE(db.exec("insert into 材料入库表 (编号, 工地名称, 日期, 姓名, 类别, 品名, 类别2, 规格, 单位, 总量, 金额, "
                         "进度标志, 制单人, 状态, 付款标志, 数量) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,1)",
                         receipt << (r[0] == QStringLiteral("R1") ? "已付" : "未付")),
                 1);
    }
}

void installReports(AppFixture& f)
{
    const QString dir = f.ctx.paths().resourceFile("report");
    QVERIFY(QDir().mkpath(dir));
    for (const MovementReportKind& kind : movementReportKinds())
        for (const ReportMode& mode : kind.modes) {
            const QString name = QString(mode.tpl).replace(".rpt", ".json");
            const QString target = QDir(dir).filePath(name);
            QFile::remove(target);
            QVERIFY(QFile::copy(QStringLiteral(YQ_RESOURCES "/report/") + name, target));
        }
}

// Writes "object=text" settings into the window's boxes.
void fill(MovementReportWindow& w, const QStringList& settings)
{
    for (const QString& s : settings) {
        const QString object = s.section('=', 0, 0);
        const QString text = s.section('=', 1);
        if (auto* line = w.findChild<QLineEdit*>(object); line && !qobject_cast<QComboBox*>(line->parent()))
            line->setText(text);
        else if (auto* radio = w.findChild<QRadioButton*>(object))
            radio->setChecked(true);
        else if (auto* box = w.findChild<QComboBox*>(object); box && box->isEditable())
            box->setEditText(text);
        else if (box)
            box->setCurrentIndex(box->findText(text));
        else
            QFAIL(qPrintable("no box " + object));
    }
}

QStringList rowsOf(Db& db, const QString& sql)
{
    QStringList rows;
    db.forEach(sql, {}, [&](const QSqlQuery& q) {
        QStringList cells;
        for (int i = 0; i < q.record().count(); ++i)
            cells << (q.value(i).isNull() ? QStringLiteral("∅") : QString::number(q.value(i).toDouble()));
        rows << cells.join('|');
    });
    rows.sort();
    return rows;
}

} // namespace

class TstMovementReports : public QObject {
    Q_OBJECT

private slots:
    // The window's boxes, turned into its condition, select these lines.
    void filters_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<int>("djFindbz");
        QTest::addColumn<QStringList>("numbers");
        const QStringList noDates = {"Txt(0)=", "Txt(1)="};
        const QStringList noDatesP = {"Txt(2)=", "Txt(3)="};
        const QStringList inForce = {"R1", "R2", "R3", "R4"};
        QTest::newRow("receipts in force, in scope") << kReceiptDetail << noDatesP << 0 << inForce;
        QTest::newRow("issues in force, in scope") << kIssueStats << noDates << 0 << inForce;
        QTest::newRow("returns have no state") << kReturnDetail << noDates << 0 << (inForce + QStringList{"R6"});
        QTest::newRow("site outside the scope") << kReceiptStats << (noDatesP + QStringList{"CmbGd=丙工地"}) << 0
                                                << QStringList{};
        QTest::newRow("site beats project")
            << kIssueDetail << (noDates + QStringList{"Cmbxm=项目P", "Combo1(2)=乙工地"}) << 0 << QStringList{"R3", "R4"};
        QTest::newRow("project within scope") << kReturnStats << (noDates + QStringList{"Cmbxm=项目P"}) << 0
                                              << (inForce + QStringList{"R6"});
        QTest::newRow("blank box ignored") << kReceiptStats << (noDatesP + QStringList{"Combo2=  ", "Cmblb1= "}) << 0
                                           << inForce;
        QTest::newRow("unit and handler") << kReturnStats
                                          << (noDates + QStringList{"Combo1(3)= 钢筋班 ", "Combo1(4)=王五"}) << 0
                                          << QStringList{"R3", "R4"};
        QTest::newRow("stage and spec") << kIssueDetail << (noDates + QStringList{"Combo1(5)=主体", "Combo1(1)=Φ12"})
                                        << 0 << QStringList{"R1", "R2"};
        QTest::newRow("supplier and paid") << kReceiptDetail << (noDatesP + QStringList{"Combo2=供A", "Opt(1)="}) << 0
                                           << QStringList{"R1"};
        QTest::newRow("dates inclusive") << kIssueDetail << QStringList{"Txt(0)=2023-1-10", "Txt(1)=2023-01-10"} << 0
                                         << QStringList{"R2", "R3"};
        QTest::newRow("own documents only") << kReturnDetail << noDates << 1 << QStringList{"R1", "R3", "R4", "R6"};
        QTest::newRow("own receipts only") << kReceiptStats << noDatesP << 1 << QStringList{"R1", "R3", "R4"};
    }
    void filters()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, settings);
        QFETCH(int, djFindbz);
        QFETCH(QStringList, numbers);
        AppFixture f;
        YQ_REQUIRE_DB(f);
        useSession(f, djFindbz);
        seed(f.db());
        MovementReportWindow w(f.ctx, window);
        fill(w, settings);
        const MovementReportKind& kind = movementReportKind(window);
        const MovementWhere where = buildMovementWhere(f.db(), f.ctx.session(), w.filter(), kind.filterColumns());
        QVERIFY(where.ok());
        QStringList got;
        f.db().forEach("select 编号 from " + kind.table + " where " + where.where.sql + " order by 编号", where.where.args,
                       [&](const QSqlQuery& q) { got << q.value(0).toString(); });
        QCOMPARE(got, numbers);
    }

    // Statistics over every line in scope: the weighted price; a receipt
    // group summing to 0 has no row, an issue group keeps its row with the
    // price empty instead of failing the report.
    void statistics_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("receipts per supplier") << kReceiptStats << 0 << "数量, 总量, 单价, 金额"
                                               << QStringList{"2|40|5.75|230"};
        QTest::newRow("receipts all suppliers") << kReceiptStats << 1 << "数量, 总量, 单价, 金额"
                                                << QStringList{"2|40|5.75|230"};
        QTest::newRow("issues") << kIssueStats << 0 << "数量, 单价, 金额" << QStringList{"0|∅|0", "40|5.75|230"};
        QTest::newRow("returns") << kReturnStats << 0 << "数量" << QStringList{"0", "49"};
    }
    void statistics()
    {
        QFETCH(QString, window);
        QFETCH(int, mode);
        QFETCH(QString, columns);
        QFETCH(QStringList, rows);
        AppFixture f;
        YQ_REQUIRE_DB(f);
        useSession(f);
        seed(f.db());
        const MovementReportKind& kind = movementReportKind(window);
        const MovementWhere where = buildMovementWhere(f.db(), f.ctx.session(), {}, kind.filterColumns());
        QVERIFY(buildMovementReport(f.db(), f.ctx.session(), kind, where.where, mode) > 0);
        const QString table = movementReportTable(f.ctx.session(), kind, mode);
        QCOMPARE(table == f.ctx.session().printTable() + "01", kind.lines.size() > 0);
        QCOMPARE(rowsOf(f.db(), "select " + columns + " from " + table), rows);
    }

    // One report of each family through the window: this run's dates in the
    // heading, the rows in the PDF, a refused run with its message.
    void reportsAsRead_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("receipts per supplier")
            << kReceiptStats << QStringList{"Txt(2)=2023-1-1", "Txt(3)=2023-01-31"}
            << QStringList{"材料入库统计报表", "统计日期：2023-01-01至2023-01-31", "供应商：供A", "5.75"};
        QTest::newRow("issue statistics with a zero group")
            << kIssueStats << QStringList{"Txt(0)=2023-01-01", "Txt(1)=2023-01-31"}
            << QStringList{"材料出库统计报表", "统计日期：2023-01-01至2023-01-31", "木工班", "钢筋班", "230.00"};
        QTest::newRow("return detail") << kReturnDetail << QStringList{"Txt(0)=2023-01-10", "Txt(1)="}
                                       << QStringList{"材料退库明细报表", "统计日期：2023-01-10至", "R6", "钢筋班"};
    }
    void reportsAsRead()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, settings);
        QFETCH(QStringList, expected);
        AppFixture f;
        YQ_REQUIRE_DB(f);
        useSession(f);
        seed(f.db());
        installReports(f);
        QTemporaryDir out;
        PdfReportRunner runner(out.path());
        f.ctx.setReportRunner(&runner);
        MovementReportWindow w(f.ctx, window);
        fill(w, settings);
        QVERIFY(w.run());
        QCOMPARE(f.prompt.texts(), QStringList());
        QCOMPARE(runner.files.size(), 1);
        const QString text = pdfText(runner.files.first());
        for (const QString& e : expected)
            QVERIFY2(text.contains(e), qPrintable(e + "\n" + text));
        QVERIFY2(!text.contains("丙工地"), qPrintable(text));
    }

    void refusedRuns_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("message");
        QTest::newRow("bad date") << kIssueDetail << QStringList{"Txt(0)=2023-02-30"}
                                  << "日期格式输入不正确，正确格式\n应为( ####-##-##)。";
        QTest::newRow("issues: nothing") << kIssueDetail << QStringList{"Txt(0)=2024-01-01", "Txt(1)="}
                                         << "对不起，没有您要查找的记录！";
        QTest::newRow("receipts: nothing") << kReceiptStats << QStringList{"Txt(2)=2024-01-01", "Txt(3)="}
                                           << "对不起，没有您要查询的结果！";
    }
    void refusedRuns()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, settings);
        QFETCH(QString, message);
        AppFixture f;
        YQ_REQUIRE_DB(f);
        useSession(f);
        seed(f.db());
        QTemporaryDir out;
        PdfReportRunner runner(out.path());
        f.ctx.setReportRunner(&runner);
        MovementReportWindow w(f.ctx, window);
        fill(w, settings);
        QVERIFY(!w.run());
        QCOMPARE(f.prompt.texts(), QStringList{message});
        QCOMPARE(runner.shown.size(), 0);
    }
};

QTEST_MAIN(TstMovementReports)
#include "tst_movement_reports.moc"
