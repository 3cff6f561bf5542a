// The spreadsheet reader the imports use: sheets by name, cells by
// position, the leading-number rule, and clear refusals of bad files.
#include "util/numbers.h"
#include "sheets/sheet_reader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

using namespace yq;

namespace {

// A workbook of one sheet "计划表" whose parts are given as text; the sheet
// part may be padded with blanks (inside the root element) to inflate it.
bool writeXlsx(const QString& path, const QByteArray& rootTarget, const QByteArray& sheetData, qint64 padding = 0)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    const auto part = [&](const QString& name, const QByteArray& head, qint64 blanks, const QByteArray& tail) {
        QuaZipFile f(&zip);
        if (!f.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, Z_DEFLATED, 1))
            return false;
        f.write(head);
        const QByteArray chunk(1 << 20, ' ');
        for (qint64 left = blanks; left > 0; left -= chunk.size())
            f.write(chunk.constData(), std::min<qint64>(left, chunk.size()));
        f.write(tail);
        f.close();
        return f.getZipError() == UNZ_OK;
    };
    const QByteArray rel = "<Relationships><Relationship Id=\"r1\" Type=\"x/officeDocument\" Target=\"";
    const bool ok =
        part("_rels/.rels", rel + rootTarget + "\"/></Relationships>", 0, {}) &&
        part("xl/workbook.xml", "<workbook><sheets><sheet name=\"计划表\" r:id=\"s1\" "
                                "xmlns:r=\"r\"/></sheets></workbook>", 0, {}) &&
        part("xl/_rels/workbook.xml.rels",
             "<Relationships><Relationship Id=\"s1\" Type=\"x/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
             "</Relationships>", 0, {}) &&
        part("xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + sheetData + "</sheetData>", padding,
             "</worksheet>");
    zip.close();
    return ok && zip.getZipError() == UNZ_OK;
}

QByteArray inlineCell(const QByteArray& ref)
{
    return "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>x</t></is></c>";
}

} // namespace

class TstSheetReader : public QObject {
    Q_OBJECT

    QString fixture(const QString& name) { return QStringLiteral(YQ_FIXTURES "/") + name; }

private slots:
    void cellsByPosition_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        struct Cell {
            const char* what;
            int row, col;
            const char* text;
        };
        const Cell cells[] = {
            {"heading", 0, 9, "计划到货日期"},
            {"text", 1, 3, "螺纹钢"},
            {"symbol in text", 1, 4, "Φ12"},
            {"number", 1, 6, "12.5"},
            {"whole number", 1, 8, "1200"},
            {"row number", 4, 0, "4"},
            {"number in text", 1, 7, "3箱"},
            {"date", 1, 9, "2023-01-05"},
            {"apostrophe", 1, 10, "it's"},
            {"formatted empty cell", 2, 2, ""},
            {"untrimmed text", 2, 3, "  空格 "},
            {"absent cell", 2, 4, ""},
            {"number as text keeps its zeros", 2, 6, "12.50"},
            {"thousands comma as text", 2, 7, "1,200"},
            {"custom date format", 2, 9, "2023-02-01"},
            {"date and time", 2, 10, "2023-01-05 12:00:00"},
            {"empty key column", 3, 1, ""},
            {"code as text", 4, 4, "001"},
            {"negative", 4, 6, "-0.25"},
            {"small", 4, 7, "0.001"},
            {"binary fraction noise", 4, 8, "0.3"},
            {"boolean", 4, 10, "1"},
            {"beyond the last column", 1, 40, ""},
            {"beyond the last row", 9, 1, ""},
        };
        for (const char* file : {"plan.xls", "plan.xlsx"})
            for (const Cell& c : cells)
                QTest::addRow("%s %s", file, c.what) << QString::fromLatin1(file) << c.row << c.col << QString::fromUtf8(c.text);
    }

    void cellsByPosition()
    {
        QFETCH(QString, file);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, text);
        const SheetResult r = readSheet(fixture(file), QStringLiteral("计划表"));
        QVERIFY2(r.ok(), qPrintable(r.message));
        QCOMPARE(r.table.text(row, col), text);
        QCOMPARE(r.table.rowCount(), 5);
        QCOMPARE(r.table.dataRowCount(), 4);
    }

    void sheetChosenByName_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("xls") << "plan.xls";
        QTest::newRow("xlsx") << "plan.xlsx";
    }

    void sheetChosenByName()
    {
        QFETCH(QString, file);
        const SheetResult r = readSheet(fixture(file), QStringLiteral("材料库表"));
        QVERIFY2(r.ok(), qPrintable(r.message));
        QCOMPARE(r.table.rowCount(), 2);
        QCOMPARE(r.table.text(1, 0), QStringLiteral("7"));
        QCOMPARE(r.table.text(1, 1), QStringLiteral("大材"));
        QCOMPARE(r.table.number(1, 0), 7.0);
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("plain");
        QTest::newRow("unit word") << "3箱" << 3.0 << "3";
        QTest::newRow("trailing zero") << "12.50" << 12.5 << "12.5";
        QTest::newRow("thousands comma ends it") << "1,200" << 1.0 << "1";
        QTest::newRow("letters") << "abc" << 0.0 << "0";
        QTest::newRow("chinese first") << "约5吨" << 0.0 << "0";
        QTest::newRow("empty") << "" << 0.0 << "0";
        QTest::newRow("leading blanks, sign, exponent") << "  -4.5e2x" << -450.0 << "-450";
        QTest::newRow("exponent without digits") << "3e" << 3.0 << "3";
        QTest::newRow("no leading digit") << ".5" << 0.5 << "0.5";
        QTest::newRow("sign alone") << "-" << 0.0 << "0";
        QTest::newRow("plus sign") << "+7" << 7.0 << "7";
        QTest::newRow("second point ends it") << "1.2.3" << 1.2 << "1.2";
        QTest::newRow("full-width digits are not digits") << "１２" << 0.0 << "0";
        QTest::newRow("large") << "123456789012" << 123456789012.0 << "123456789012";
    }

    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, number);
        QFETCH(QString, plain);
        QCOMPARE(yq::leadingNumber(text), number);
        QCOMPARE(plainNumber(yq::leadingNumber(text)), plain);
        QCOMPARE(SheetTable({{text}}).numberText(0, 0), plain);
    }

    void badFilesAreRefused_data()
    {
        QTest::addColumn<QString>("make");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("error");
        const int missing = int(SheetError::FileMissing), notWb = int(SheetError::NotWorkbook),
                  damaged = int(SheetError::Damaged), prot = int(SheetError::Protected),
                  noSheet = int(SheetError::SheetMissing);
        QTest::newRow("missing file") << "none" << "计划表" << missing;
        QTest::newRow("text file named .xls") << "text" << "计划表" << notWb;
        QTest::newRow("zip that is no workbook") << "zip" << "计划表" << notWb;
        QTest::newRow("truncated xls") << "cut:plan.xls" << "计划表" << damaged;
        QTest::newRow("truncated xlsx") << "cut:plan.xlsx" << "计划表" << damaged;
        QTest::newRow("password xls") << "copy:protected.xls" << "计划表" << prot;
        QTest::newRow("password xlsx") << "copy:protected.xlsx" << "计划表" << prot;
        QTest::newRow("missing sheet xls") << "copy:plan.xls" << "预算表" << noSheet;
        QTest::newRow("missing sheet xlsx") << "copy:plan.xlsx" << "预算表" << noSheet;
    }

    void badFilesAreRefused()
    {
        QFETCH(QString, make);
        QFETCH(QString, sheet);
        QFETCH(int, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.xls"));
        if (make == QLatin1String("text")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("序号,类别\n1,大材\n");
        } else if (make == QLatin1String("zip")) {
            QuaZip zip(path);
            QVERIFY(zip.open(QuaZip::mdCreate));
            QuaZipFile f(&zip);
            QVERIFY(f.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("readme.txt"))));
            f.write("hello");
            f.close();
            zip.close();
        } else if (make.startsWith(QLatin1String("cut:")) || make.startsWith(QLatin1String("copy:"))) {
            QFile src(fixture(make.section(u':', 1)));
            QVERIFY(src.open(QIODevice::ReadOnly));
            QByteArray bytes = src.readAll();
            if (make.startsWith(QLatin1String("cut:")))
                bytes.truncate(bytes.size() * 2 / 3);
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        const SheetResult r = readSheet(path, sheet);
        QCOMPARE(int(r.error), error);
        QVERIFY(!r.message.isEmpty());
        QCOMPARE(r.table.rowCount(), 0);
    }

    // Damaged or malicious workbooks made to crash the reader or exhaust
    // memory: each is refused as damaged, with nothing read.
    void hostileFilesAreDamaged_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("rootTarget");
        QTest::addColumn<QByteArray>("sheetData");
        QTest::addColumn<qint64>("padding");
        QTest::addColumn<QList<int>>("mutation"); // .xls: offset, new byte value

        const QByteArray workbook = "xl/workbook.xml";
        const QByteArray a1 = "<row r=\"1\">" + inlineCell("A1") + "</row>";
        QTest::newRow("xlsx: part above the package root")
            << "xlsx" << QByteArray("../../xl/workbook.xml") << a1 << qint64(0) << QList<int>{};
        QTest::newRow("xlsx: row 2000000000") << "xlsx" << workbook
                                              << "<row r=\"2000000000\">" + inlineCell("A2000000000") + "</row>"
                                              << qint64(0) << QList<int>{};
        QTest::newRow("xlsx: row 1048577") << "xlsx" << workbook
                                           << "<row r=\"1048577\">" + inlineCell("A1048577") + "</row>"
                                           << qint64(0) << QList<int>{};
        QTest::newRow("xlsx: column ZZZZZZ") << "xlsx" << workbook
                                             << "<row r=\"1\">" + inlineCell("ZZZZZZ1") + "</row>" << qint64(0)
                                             << QList<int>{};
        QTest::newRow("xlsx: column XFE") << "xlsx" << workbook << "<row r=\"1\">" + inlineCell("XFE1") + "</row>"
                                          << qint64(0) << QList<int>{};
        QTest::newRow("xlsx: part inflating past 256 MiB")
            << "xlsx" << workbook << a1 << qint64(257) * 1024 * 1024 << QList<int>{};
        // (The mutations are of the fixture's sheet "材料库表", the third number 1, or of "计划表".)
        QTest::newRow("xls: 4.9 million rows declared") << "xls" << QByteArray() << QByteArray() << qint64(0)
                                                        << QList<int>{1067, 0x4b, 1};
        QTest::newRow("xls: too many columns declared") << "xls" << QByteArray() << QByteArray() << qint64(0)
                                                        << QList<int>{1170, 0x4e};
        QTest::newRow("xls: crashes the library's open") << "xls" << QByteArray() << QByteArray() << qint64(0)
                                                         << QList<int>{1105, 0xfd};
    }
    void hostileFilesAreDamaged()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, rootTarget);
        QFETCH(QByteArray, sheetData);
        QFETCH(qint64, padding);
        QFETCH(QList<int>, mutation);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.") + kind);
        if (kind == QLatin1String("xlsx")) {
            QVERIFY(writeXlsx(path, rootTarget, sheetData, padding));
        } else {
            QFile src(fixture(QStringLiteral("plan.xls")));
            QVERIFY(src.open(QIODevice::ReadOnly));
            QByteArray bytes = src.readAll();
            bytes[mutation[0]] = char(mutation[1]);
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        const SheetResult r =
            readSheet(path, mutation.value(2) == 1 ? QStringLiteral("材料库表") : QStringLiteral("计划表"));
        QCOMPARE(int(r.error), int(SheetError::Damaged));
        QCOMPARE(r.message, QStringLiteral("工作簿“book.%1”已损坏，无法读取！").arg(kind));
        QCOMPARE(r.table.rowCount(), 0);
    }

    // The limits are Excel's own: the last row and column still read.
    void lastRowAndColumnRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.xlsx"));
        QVERIFY(writeXlsx(path, "xl/workbook.xml",
                          "<row r=\"1\">" + inlineCell("A1") + "<c r=\"B1\"/></row><row r=\"1048576\">" +
                              inlineCell("XFD1048576") + "</row>"));
        const SheetResult r = readSheet(path, QStringLiteral("计划表"));
        QVERIFY2(r.ok(), qPrintable(r.message));
        QCOMPARE(r.table.rowCount(), 1048576);
        QCOMPARE(r.table.text(0, 0), QString("x"));
        QCOMPARE(r.table.text(1048575, 16383), QString("x"));
    }
};

QTEST_GUILESS_MAIN(TstSheetReader)
#include "tst_sheet_reader.moc"
