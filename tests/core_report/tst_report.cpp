// The report engine: definitions found by template name, vouchers and
// grouped lists laid out and written to PDF (read back with pdftotext),
// pagination of long lists, the plain list without a definition, and the
// printer check.
#include "print/work_table.h"
#include "report/report_definition.h"
#include "report/report_runner.h"
#include "report/show_report.h"
#include "support/app_fixture.h"

#include <QApplication>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace yq;

namespace {

// The PDF's text as pdftotext reads it. Qt maps a CJK glyph that a Kangxi
// radical shares with an ideograph back to the radical (入 reads as ⼊);
// those are turned back into the ideographs.
QString pdfText(const QString& path)
{
    QProcess p;
    p.start("pdftotext", {"-layout", path, "-"});
    p.waitForFinished(60000);
    QString text = QString::fromUtf8(p.readAllStandardOutput());
    QString out;
    for (const QChar c : text)
        out += c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF ? QString(c).normalized(QString::NormalizationForm_KC) : QString(c);
    return out;
}

QString pdfInfo(const QString& path, const QString& key)
{
    QProcess p;
    p.start("pdfinfo", {path});
    p.waitForFinished(60000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith(key + ':'))
            return line.section(':', 1).trimmed();
    return {};
}

} // namespace

class TstReport : public QObject {
    Q_OBJECT

    std::unique_ptr<test::AppFixture> f;
    QTemporaryDir out;
    std::unique_ptr<PdfReportRunner> runner;

    // The user's work table, made from a source table and filled.
    void fillWorkTable(const QList<QVariantList>& rows)
    {
        QVERIFY(MakeTempTable(f->db(), f->ctx.session(), "测试入库单"));
        for (const QVariantList& r : rows)
            QVERIFY(f->db().exec("insert into " + f->ctx.session().printTable()
                                     + " (编号, 日期, 工地名称, 供应商名称, 品名, 规格, 单位, 数量, 单价, 金额, 制单人, 审核人, 审核人2)"
                                       " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                 r)
                    == 1);
    }

    static QVariantList line(const QString& no, const QString& site, const QString& name, double qty, double price)
    {
        return {no, "2023-01-05", site, "宏达建材", name, "Φ12", "吨", qty, price, qty * price, "张三", "李四", QVariant()};
    }

private slots:
    void initTestCase()
    {
        f = std::make_unique<test::AppFixture>();
        YQ_REQUIRE_DB(f->t);
        QVERIFY(f->db().execSql("create table 测试入库单 (编号 text, 日期 text, 工地名称 text, 供应商名称 text, 品名 text,"
                                " 规格 text, 单位 text, 数量 real, 单价 real, 金额 real, 制单人 text, 审核人 text, 审核人2 text)"));
        const QString reportDir = f->ctx.paths().resourceFile("report");
        QVERIFY(QDir().mkpath(reportDir));
        for (const QString& name : QDir(YQ_FIXTURES "/report").entryList(QDir::Files)) {
            QFile::remove(QDir(reportDir).filePath(name));
            QVERIFY(QFile::copy(QDir(YQ_FIXTURES "/report").filePath(name), QDir(reportDir).filePath(name)));
        }
        runner = std::make_unique<PdfReportRunner>(out.path());
        f->ctx.setReportRunner(runner.get());
    }

    void init()
    {
        runner->setPrinterPresent(true);
        runner->files.clear();
        runner->shown.clear();
        f->prompt.shown.clear();
    }

    void templateNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("continuous");
        QTest::newRow("plain") << "rkdTest.rpt" << "rkdTest.json" << false;
        QTest::newRow("case ignored") << "RKDTEST.RPT" << "rkdTest.json" << false;
        QTest::newRow("continuous variant") << "针式打印机单据模板\\rkdTest(zs).rpt" << "rkdTest.json" << true;
        QTest::newRow("continuous, case ignored") << "针式打印机单据模板\\Clmx(ZS).rpt" << "CLMX.json" << true;
        QTest::newRow("continuous folder without the mark") << "针式打印机单据模板\\rkdTest.rpt" << "rkdTest.json" << true;
        QTest::newRow("no definition") << "qtzcd.rpt" << "" << false;
    }

    void templateNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(bool, continuous);
        const ReportTemplate t = locateReportTemplate(f->ctx.paths().resourceFile("report"), name);
        QCOMPARE(QFileInfo(t.definitionPath).fileName(), file);
        QCOMPARE(t.continuous, continuous);
    }

    void valueFormats_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::newRow("two decimals") << QVariant(1234.5) << "##0.00" << "1234.50";
        QTest::newRow("thousands") << QVariant(1234567.891) << "#,##0.00" << "1,234,567.89";
        QTest::newRow("three decimals") << QVariant(2) << "##0.000" << "2.000";
        QTest::newRow("number stored as text") << QVariant("12.5") << "##0.00" << "12.50";
        QTest::newRow("text stays") << QVariant("见附件") << "##0.00" << "见附件";
        QTest::newRow("null") << QVariant() << "##0.00" << "";
        QTest::newRow("no minus on a rounded zero") << QVariant(-0.001) << "##0.00" << "0.00";
        QTest::newRow("no format") << QVariant(1234.5) << "" << "1234.5";
    }

    void valueFormats()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, format);
        QFETCH(QString, text);
        QCOMPARE(formatReportValue(value, format), text);
    }

    void voucherOnContinuousPaper()
    {
        fillWorkTable({line("RK230105001", "一号工地", "螺纹钢", 2.5, 4000), line("RK230105001", "一号工地", "水泥", 10, 350)});
        QVERIFY(ShowReport(f->ctx, f->ctx.session().printTable(), "针式打印机单据模板\\rkdTest(zs).rpt",
                           {{"Tjrq", "统计日期：2023-01-01至2023-01-31"}}));
        QCOMPARE(runner->files.size(), 1);
        const QString text = pdfText(runner->files[0]);
        for (const char* expected : {"材料入库单", "统计日期：2023-01-01至2023-01-31", "单据编号：RK230105001",
                                     "供应商：宏达建材", "螺纹钢", "10000.00", "13500.00", "12.500",
                                     "合计金额（大写）：壹万叁仟伍佰元整", "制单人：张三", "一级审核：李四"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // 241 mm wide, 140 mm high as the definition asks.
        QCOMPARE(pdfInfo(runner->files[0], "Page size"), QString("683 x 397 pts"));
        QVERIFY(runner->shown[0].text().contains("第 1 页，共 1 页"));
        QVERIFY(f->prompt.shown.isEmpty());
    }

    void groupedListWithSubtotals()
    {
        fillWorkTable({line("RK001", "乙工地", "螺纹钢", 2, 4000), line("RK002", "甲工地", "水泥", 10, 350),
                       line("RK003", "乙工地", "砂子", 1.5, 1000)});
        QVERIFY(ShowReport(f->ctx, f->ctx.session().printTable(), "clmx.rpt", {{"Tjrq", "统计日期：2023-01-01至2023-01-31"}}));
        const ReportDocument& doc = runner->shown.last();
        QCOMPARE(doc.paperMm, QSizeF(297, 210)); // landscape A4
        const QStringList lines = pdfText(runner->files.last()).split('\n');
        const auto lineWith = [&](const QString& s) {
            for (int i = 0; i < lines.size(); ++i)
                if (lines[i].contains(s))
                    return i;
            return -1;
        };
        QVERIFY(lineWith("材料入库明细表") >= 0);
        QVERIFY(lineWith("统计日期：2023-01-01至2023-01-31") >= 0);
        // Groups come in the order of their values (pinyin), each with its subtotal.
        const int a = lineWith("工地：甲工地"), b = lineWith("工地：乙工地");
        QVERIFY(a >= 0 && b > a);
        QVERIFY(lines[lineWith("RK002") + 1].contains("小计"));
        QVERIFY(lines[lineWith("RK002") + 1].contains("3,500.00"));
        const int subtotalB = lineWith("9,500.00");
        QVERIFY(subtotalB > lineWith("RK003") && lines[subtotalB].contains("小计") && lines[subtotalB].contains("3.500"));
        const int total = lineWith("13,000.00");
        QVERIFY(total > subtotalB && lines[total].contains("合计") && lines[total].contains("13.500"));
    }

    void longListPagesEveryRowOnce()
    {
        QList<QVariantList> rows;
        for (int i = 1; i <= 300; ++i)
            rows << line(QString("RK%1").arg(i, 4, 10, QChar('0')), "甲工地", QString("第%1行").arg(i), 1, i);
        fillWorkTable(rows);
        QVERIFY(ShowReport(f->ctx, f->ctx.session().printTable(), "没有定义的报表.rpt"));
        const ReportDocument& doc = runner->shown.last();
        QVERIFY(doc.pages.size() > 5);
        const QString pdf = runner->files.last();
        QCOMPARE(pdfInfo(pdf, "Pages").toInt(), int(doc.pages.size()));
        const QString text = pdfText(pdf);
        // Without a definition every column of the work table is printed,
        // headed by its name, on every page.
        QCOMPARE(text.count("供应商名称"), int(doc.pages.size()));
        QVERIFY(text.contains("审核人2"));
        for (int i : {1, 40, 41, 150, 299, 300})
            QCOMPARE(text.count(QString("第%1行").arg(i) + ' '), 1);
        QVERIFY(doc.text().contains(QString("第 %1 页，共 %1 页").arg(doc.pages.size())));
    }

    // The program's own preview is the virtual printer: on a computer
    // without a print queue a report still reaches the preview, and the
    // preview prints it to a PDF file.
    void previewAndPdfWithoutPrintQueue()
    {
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("this computer has a print queue");
        fillWorkTable({line("RK001", "甲工地", "水泥", 2, 350)});
        PreviewReportRunner preview;
        QVERIFY(preview.hasPrinter());
        f->ctx.setReportRunner(&preview);
        const QString pdf = out.filePath("preview.pdf");
        bool previewed = false;
        bool printsToPdf = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            previewed = true;
            printsToPdf = dialog->printer()->outputFormat() == QPrinter::PdfFormat;
            dialog->printer()->setOutputFileName(pdf);
            if (auto* view = dialog->findChild<QPrintPreviewWidget*>())
                view->print();
            dialog->reject();
        });
        poll.start(20);
        const bool shown = ShowReport(f->ctx, f->ctx.session().printTable(), "rkdTest.rpt");
        poll.stop();
        f->ctx.setReportRunner(runner.get());
        QVERIFY(shown);
        QVERIFY(f->prompt.shown.isEmpty());
        QVERIFY(previewed);
        QVERIFY(printsToPdf);
        QVERIFY(pdfText(pdf).contains("水泥"));
    }

    // A row that mixes digits and Chinese keeps one baseline (pdftotext
    // reads it as one line), and a heading wider than its cell is set to fit
    // instead of being cut at both ends.
    void cellsShareABaselineAndTextsFit()
    {
        ReportDocument doc;
        doc.title = "对齐";
        doc.paperMm = QSizeF(210, 297);
        ReportPage page;
        const int left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter,
                  centre = Qt::AlignCenter;
        page.texts << ReportText{QRectF(20, 30, 12, 6), "17", right, 9}
                   << ReportText{QRectF(34, 30, 30, 6), "钢筋混凝土", left, 9}
                   << ReportText{QRectF(66, 30, 24, 6), "350.00", right, 9}
                   << ReportText{QRectF(92, 30, 20, 6), "吨", left, 9}
                   << ReportText{QRectF(114, 30, 14, 6), "付款限额(%)", centre, 9, true}
                   << ReportText{QRectF(20, 50, 14, 9), "供应商付款限额说明", centre, 9};
        doc.pages << page;
        const QString pdf = out.filePath("mixed.pdf");
        QVERIFY(writeReportPdf(doc, pdf));
        const QString text = pdfText(pdf);
        const QStringList lines = text.split('\n');
        const auto lineOf = [&](const QString& part) {
            for (const QString& l : lines)
                if (l.contains(part))
                    return l;
            return QString();
        };
        const QString row = lineOf("钢筋混凝土");
        QVERIFY2(row.contains("17") && row.contains("350.00") && row.contains("吨"), qPrintable(text));
        QVERIFY2(row.contains("付款限额(%)"), qPrintable(text));
        // Too long even when smaller: it wraps, every character kept.
        QVERIFY2(QString(text).remove(QRegularExpression("\\s")).contains("供应商付款限额说明"), qPrintable(text));
    }

    void nothingShownWithoutPrinterOrTable()
    {
        fillWorkTable({line("RK001", "甲工地", "水泥", 1, 1)});
        runner->setPrinterPresent(false);
        QVERIFY(!HasPrinter(f->ctx));
        QVERIFY(!ShowReport(f->ctx, f->ctx.session().printTable(), "rkdTest.rpt"));
        QCOMPARE(f->prompt.texts(), QStringList({kNoPrinterMessage, kNoPrinterMessage}));
        QVERIFY(runner->shown.isEmpty());

        runner->setPrinterPresent(true);
        f->prompt.shown.clear();
        QVERIFY(HasPrinter(f->ctx));
        QVERIFY(!ShowReport(f->ctx, "没有这张表", "rkdTest.rpt"));
        QVERIFY(!ShowReport(f->ctx, "find010001; drop table 用户表", "rkdTest.rpt"));
        QVERIFY(runner->shown.isEmpty());
        QVERIFY(f->prompt.shown.isEmpty());
        // Any table of the database will do, not only the work table.
        QVERIFY(ShowReport(f->ctx, "部门表", "bmb.rpt"));
        QVERIFY(runner->shown.last().text().contains("管理员"));
    }

    void paperTemplates()
    {
        QCOMPARE(paperTemplate("rkdBig.rpt", 0), QString("rkdBig.rpt"));
        QCOMPARE(paperTemplate("rkdBig.rpt", 1), QString("针式打印机单据模板\\rkdBig(zs).rpt"));
    }
};

QTEST_MAIN(TstReport)
#include "tst_report.moc"
