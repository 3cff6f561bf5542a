// The spreadsheet import of transfer lines: the sheet "计划表" read down to
// its first row without a 类别, figures by their leading number, and the
// lines placed only into free rows of the grid.
#include "documents/line_sink.h"
#include "materials/transfers/transfer_import.h"
#include "materials/transfers/transfer_note.h"

#include <QtTest>

using namespace yq;
using namespace yq::transfers;

namespace {

struct GridSink : LineSink {
    QList<QStringList> rows;
    int lineRowCount() const override { return int(rows.size()); }
    QString lineCell(int row, int col) const override { return rows.value(row - 1).value(col); }
    void setLineCell(int row, int col, const QString& text) override { rows[row - 1][col] = text; }
    int appendLineRow() override
    {
        rows << QStringList(TransferColumnCount);
        return int(rows.size());
    }
};

QString fixture(const QString& name)
{
    return QStringLiteral(YQ_FIXTURES "/") + name;
}

} // namespace

class TstTransferImport : public QObject {
    Q_OBJECT

private slots:
    void readsUntilEmptyCategory_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("xls") << "transfers.xls";
        QTest::newRow("xlsx") << "transfers.xlsx";
    }
    void readsUntilEmptyCategory()
    {
        QFETCH(QString, file);
        const TransferSheetRead read = readTransferSheet(fixture(file));
        QVERIFY2(read.ok, qPrintable(read.message));
        QCOMPARE(read.lines.size(), 3);
        QCOMPARE(read.lines[0][ColCategory2], QString("钢材"));
        QCOMPARE(read.lines[0][ColQty], QString("4")); // "4吨"
        QCOMPARE(read.lines[0][ColAmount], QString("42"));
        QCOMPARE(read.lines[1][ColPrice], QString("0")); // "abc"
        QCOMPARE(read.lines[1][ColAmount], QString("0"));
        QCOMPARE(read.lines[2][ColName], QString("砂"));
    }

    void noSheetImportsNothing()
    {
        const TransferSheetRead read = readTransferSheet(fixture("nosheet.xlsx"));
        QVERIFY(!read.ok);
        QVERIFY(!read.message.isEmpty());
        QVERIFY(read.lines.isEmpty());
    }

    // Filled rows stay; the lines go into the gap and then past the end.
    void placesIntoFreeRowsOnly()
    {
        GridSink grid;
        for (int r = 0; r < 3; ++r)
            grid.rows << QStringList(TransferColumnCount);
        grid.rows[0][ColCategory] = "大材";
        grid.rows[0][ColName] = "钢管";
        grid.rows[2][ColQty] = "7"; // a quantity alone still makes the row filled
        const TransferSheetRead read = readTransferSheet(fixture("transfers.xlsx"));
        QCOMPARE(placeTransferLines(grid, read.lines), 3);
        QCOMPARE(grid.rows.size(), 5);
        QCOMPARE(grid.rows[0][ColName], QString("钢管"));
        QCOMPARE(grid.rows[1][ColName], QString("钢筋"));
        QCOMPARE(grid.rows[2][ColQty], QString("7"));
        QCOMPARE(grid.rows[2][ColName], QString());
        QCOMPARE(grid.rows[3][ColName], QString("水泥"));
        QCOMPARE(grid.rows[4][ColName], QString("砂"));
    }
};

QTEST_GUILESS_MAIN(TstTransferImport)
#include "tst_transfer_import.moc"
