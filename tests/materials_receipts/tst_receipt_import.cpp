// The spreadsheet import of receipt lines: the whole sheet read first, a
// figure with a thousands separator refusing it, and the lines placed only
// into free rows of the grid.
#include "documents/line_sink.h"
#include "materials/receipts/receipt_draft.h"
#include "materials/receipts/receipt_import.h"

#include <QtTest>

using namespace yq;
using namespace yq::receipts;

namespace {

// A grid of rows of 13 cells.
struct GridSink : LineSink {
    QList<QStringList> rows;
    int lineRowCount() const override { return int(rows.size()); }
    QString lineCell(int row, int col) const override { return rows.value(row - 1).value(col); }
    void setLineCell(int row, int col, const QString& text) override { rows[row - 1][col] = text; }
    int appendLineRow() override
    {
        rows << QStringList(LineColCount);
        return int(rows.size());
    }
};

QString fixture(const QString& name)
{
    return QStringLiteral(YQ_FIXTURES "/") + name;
}

} // namespace

class TstReceiptImport : public QObject {
    Q_OBJECT

private slots:
    void readsUntilEmptyCategory_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("xls") << "receipts.xls";
        QTest::newRow("xlsx") << "receipts.xlsx";
    }

    void readsUntilEmptyCategory()
    {
        QFETCH(QString, file);
        const ReceiptSheetRead read = ReadReceiptSheet(fixture(file));
        QVERIFY2(read.ok, qPrintable(read.message));
        QCOMPARE(read.lines.size(), 2);
        const QStringList& steel = read.lines[0];
        QCOMPARE(steel[ColQty], QString("12")); // "12吨"
        QCOMPARE(steel[ColAmount], QString("0"));
        QCOMPARE(steel[ColPlate], QString("粤A12345"));
        QCOMPARE(read.lines[1][ColSpec], QString("P.O'42.5"));
        QCOMPARE(read.lines[1][ColPrice], QString("0"));
        QCOMPARE(read.lines[1][ColLoadWeight], QString());
    }

    void refusesWholeSheet_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("part");
        QTest::newRow("thousands separator") << "grouped.xlsx" << "第3行G列";
        QTest::newRow("no such file") << "none.xlsx" << "";
    }

    void refusesWholeSheet()
    {
        QFETCH(QString, file);
        QFETCH(QString, part);
        const ReceiptSheetRead read = ReadReceiptSheet(fixture(file));
        QVERIFY(!read.ok);
        QVERIFY(read.lines.isEmpty());
        QVERIFY(!read.message.isEmpty());
        QVERIFY2(read.message.contains(part), qPrintable(read.message));
    }

    void placesIntoFreeRowsOnly()
    {
        GridSink grid;
        for (int i = 0; i < 4; ++i)
            grid.rows << QStringList(LineColCount);
        grid.rows[0][ColCategory] = "大材";
        grid.rows[2][ColPlate] = "粤B1"; // no 类别, but not free
        QList<QStringList> lines;
        for (const char* name : {"甲", "乙", "丙"}) {
            QStringList l(LineColCount);
            l[ColCategory] = "大材";
            l[ColName] = QString::fromUtf8(name);
            lines << l;
        }
        QCOMPARE(PlaceReceiptLines(grid, lines), 3);
        QCOMPARE(grid.rows.size(), 5);
        QCOMPARE(grid.rows[1][ColName], QString("甲"));
        QCOMPARE(grid.rows[2][ColPlate], QString("粤B1"));
        QCOMPARE(grid.rows[3][ColName], QString("乙"));
        QCOMPARE(grid.rows[4][ColName], QString("丙"));
        QCOMPARE(grid.rows[4][ColNo], QString("5"));
    }
};

QTEST_GUILESS_MAIN(TstReceiptImport)
#include "tst_receipt_import.moc"
