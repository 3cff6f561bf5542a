// The rental windows driven through their controls: a note entered, saved
// in force and printed; the rental reports' checks and what they print.
#include "documents/ui/line_grid.h"
#include "materials/rentals/rental_report_window.h"
#include "materials/rentals/rental_window.h"
#include "report/report_runner.h"
#include "support/app_fixture.h"
#include "support/window_helpers.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace yq;
using namespace yq::rentals;
using namespace yq::test;

namespace {

const QString kSite = QStringLiteral("一号工地");

void choose(QComboBox* box, const QString& text)
{
    if (box->findText(text) < 0)
        box->addItem(text);
    box->setCurrentText(text);
}

struct Fixture : AppFixture {
    QTemporaryDir out;
    PdfReportRunner runner{out.path()};
    Fixture()
    {
        db().exec("insert into 工地名称 (工地编号, 工地名称) values (1, '一号工地')");
        db().exec("insert into 库房信息表 (编号, 名称) values (1, '一号库')");
        db().exec("insert into 材料规格表 (编号, 类别, 类别2, 品名, 规格, 单位, 数量, 库房编号, 单位平均价格, 金额) values "
                  "(1, '租赁材料', '', '钢管', '6', '根', 30, 1, 0, 0)");
        Session s = ctx.session();
        s.sites = SiteScope({kSite});
        s.warehouses = WarehouseScope({1});
        ctx.setSession(s);
        const QString reportDir = ctx.paths().resourceFile("report");
        QDir().mkpath(reportDir);
        for (const char* name : {"ZlCl.json", "zlclmx.json", "zlcltj.json", "zljyqd.json"}) {
            QFile::remove(QDir(reportDir).filePath(name));
            QFile::copy(QStringLiteral(YQ_RESOURCES "/report/") + name, QDir(reportDir).filePath(name));
        }
        ctx.setReportRunner(&runner);
    }
};

} // namespace

class TestRentalWindows : public QObject {
    Q_OBJECT
private slots:
    void noteSavedAndPrinted();
    void reportChecks_data();
    void reportChecks();
    void reportsPrint();
};

void TestRentalWindows::noteSavedAndPrinted()
{
    Fixture f;
    QVERIFY2(f.ok(), qPrintable(f.error()));
    RentalWindow w(f.ctx, {});
    press(w, "Toolbar1", 2);
    choose(child<QComboBox>(w, "Cmb(0)"), kSite);
    choose(child<QComboBox>(w, "Cmb(1)"), "宏达租赁");
    choose(child<QComboBox>(w, "Cmb(2)"), "租");
    // Tubes by the piece: 10 pieces of 6 m are charged as 60.
    const QStringList cells{"", "钢管", "6", "根", "10", "", "0.01", "一号库"};
    for (int c = 0; c < cells.size(); ++c)
        w.setLineCell(1, c, cells[c]);
    w.lines()->committed(1, 5, "10");
    QCOMPARE(w.lineCell(1, ColTotal), QStringLiteral("60"));
    f.prompt.answers = {true};
    f.modal.steps = {[](QDialog&) { return int(QDialog::Rejected); }}; // paper as before (A4)
    press(w, "Toolbar1", 4);
    QCOMPARE(child<QLineEdit>(w, "Txt(0)")->text(), QStringLiteral("ZL230105001"));
    QCOMPARE(f.db().firstValue("select 数量 from 材料规格表 where 编号 = 1").toDouble(), 90.0);
    QCOMPARE(f.prompt.texts(), QStringList{QStringLiteral("是否打印租赁单")});
    QCOMPARE(f.runner.shown.size(), 1);
    const QString text = f.runner.shown.first().text();
    for (const char* part : {"租赁材料单", "ZL230105001", "宏达租赁", "钢管", "60"})
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);
}

void TestRentalWindows::reportChecks_data()
{
    QTest::addColumn<int>("report");
    QTest::addColumn<QStringList>("dates"); // Txt(0) … Txt(3)
    QTest::addColumn<QString>("message");
    using R = RentalReportWindow::Report;
    QTest::newRow("discount end alone") << int(R::Detail) << QStringList{"", "2023-01-31", "", "2023-01-15"}
                                        << "优惠的开始日期不能为空，请选择或输入优惠的开始日期,格式为：yyyy-mm-dd";
    QTest::newRow("discount start alone") << int(R::Statistics) << QStringList{"", "2023-01-31", "2023-01-10", ""}
                                          << "优惠的结束日期不能为空，请选择或输入优惠的结束日期,格式为：yyyy-mm-dd";
    QTest::newRow("settlement crossed") << int(R::Detail) << QStringList{"2023-02-01", "2023-01-31", "", ""}
                                        << "结算时间段中：开始日期不能大于结束日期，请检查！";
    QTest::newRow("discount crossed") << int(R::Statistics) << QStringList{"", "2023-01-31", "2023-01-15", "2023-01-10"}
                                      << "优惠时间段中：开始日期不能大于结束日期，请检查！";
    QTest::newRow("no settlement end") << int(R::Detail) << QStringList{"", "", "", ""} << "日期不能为空！";
    QTest::newRow("no such date") << int(R::Statistics) << QStringList{"", "2023-02-30", "", ""}
                                  << "日期格式输入不正确，正确格式\r\n应为( ####-##-##)。";
    QTest::newRow("nothing found") << int(R::Detail) << QStringList{"", "2023-01-31", "", ""}
                                   << "对不起，没有您要查找的记录！";
}

void TestRentalWindows::reportChecks()
{
    QFETCH(int, report);
    QFETCH(QStringList, dates);
    QFETCH(QString, message);
    Fixture f;
    QVERIFY2(f.ok(), qPrintable(f.error()));
    RentalReportWindow w(f.ctx, RentalReportWindow::Report(report));
    for (int i = 0; i < 4; ++i)
        child<QLineEdit>(w, QStringLiteral("Txt(%1)").arg(i))->setText(dates[i]);
    QVERIFY(!w.run());
    QCOMPARE(f.prompt.texts(), QStringList{message});
    QVERIFY(f.runner.shown.isEmpty());
}

void TestRentalWindows::reportsPrint()
{
    Fixture f;
    QVERIFY2(f.ok(), qPrintable(f.error()));
    f.db().exec("insert into 租赁明细表 (编号, 日期, 业务类型, 品名, 规格, 总量, 日租金, 工地名称, 姓名) values "
                "('ZL1', '2023-01-01', '租', '钢管', '6', 100, 0.01, '一号工地', '宏达租赁'), "
                "('ZL2', '2023-01-11', '还', '钢管', '6', 40, 0.01, '一号工地', '宏达租赁')");
    using R = RentalReportWindow::Report;
    const QList<std::pair<R, QStringList>> runs{
        {R::Detail, {"租赁材料租金结算明细表", "结算日期段：至2023-01-31", "优惠日期段：2023-01-10至2023-01-15", "18.6"}},
        {R::Statistics, {"租赁材料租金结算统计表", "2023-01-31", "18.6"}},
        {R::Balance, {"租赁材料结余清单", "统计日期：至2023-01-31", "60.000"}}};
    for (const auto& [report, parts] : runs) {
        RentalReportWindow w(f.ctx, report);
        child<QLineEdit>(w, "Txt(1)")->setText("2023-01-31");
        if (report != R::Balance) {
            child<QLineEdit>(w, "Txt(2)")->setText("2023-01-10");
            child<QLineEdit>(w, "Txt(3)")->setText("2023-01-15");
        }
        QVERIFY(w.run());
        const QString text = f.runner.shown.last().text();
        for (const QString& part : parts)
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" in ") + text));
        if (report != R::Balance)
            QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QStringLiteral("5"));
    }
    QVERIFY(f.prompt.texts().isEmpty());
}

QTEST_MAIN(TestRentalWindows)
#include "tst_rental_windows.moc"
