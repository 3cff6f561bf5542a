// Budget lines from the sheet "预算表" of an .xls or .xlsx workbook: read
// whole down to the stop row, placed only into free grid rows, and refused
// whole when a number cell is no number or the sheet is missing.
#include "documents/line_sink.h"
#include "planning/budgets/budget_import.h"

#include <QtTest>

using namespace yq;
using namespace yq::budgets;

namespace {

QString fixture(const QString& name)
{
    return QStringLiteral(YQ_FIXTURES "/") + name;
}

// A line grid of `rows` data rows; the rows given as "类别|品名" are used.
class FakeGrid : public LineSink {
public:
    FakeGrid(int rows, const QMap<int, QString>& used)
    {
        for (int r = 0; r <= rows; ++r)
            cells << QStringList(BudgetColumnCount);
        for (auto it = used.begin(); it != used.end(); ++it) {
            cells[it.key()][ColCategory] = it.value().section('|', 0, 0);
            cells[it.key()][ColName] = it.value().section('|', 1, 1);
        }
    }
    int lineRowCount() const override { return int(cells.size()) - 1; }
    QString lineCell(int row, int col) const override { return cells.value(row).value(col); }
    void setLineCell(int row, int col, const QString& text) override { cells[row][col] = text; }
    int appendLineRow() override
    {
        cells << QStringList(BudgetColumnCount);
        return lineRowCount();
    }

    QList<QStringList> cells; // row 0 is the heading row
};

} // namespace

class TstBudgetImport : public QObject {
    Q_OBJECT

private slots:
    void sheetRead_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("xls") << "budget.xls";
        QTest::newRow("xlsx") << "budget.xlsx";
    }

    // Three lines before the row without 类别; the row after it, whose
    // quantity is no number, is never read.
    void sheetRead()
    {
        QFETCH(QString, file);
        const BudgetSheetRead read = ReadBudgetSheet(fixture(file));
        QVERIFY2(read.ok, qPrintable(read.message));
        QCOMPARE(read.lines.size(), 3);
        const QStringList first{"", "大材", "钢材", "螺纹钢", "Φ12", "吨", "12.5", "4000", "50000", "是"};
        QCOMPARE(read.lines[0], first);
        // Texts as written (blanks and apostrophe kept), numbers as plain
        // decimals, an empty cell as 0 and an empty 规格 empty.
        const QStringList second{"", "零星材料", "五金", " it's 钉", "", "个", "12.5", "0", "0", "是"};
        QCOMPARE(read.lines[1], second);
        QCOMPARE(read.lines[2][ColCategory2], QString());
        QCOMPARE(read.lines[2][ColPrice], QString("380.5"));
    }

    // The template shipped in Module holds the sheet and its headings only.
    void shippedTemplate()
    {
        const BudgetSheetRead read = ReadBudgetSheet(QStringLiteral(YQ_RESOURCES "/Module/材料预算导入模板.xlsx"));
        QVERIFY2(read.ok, qPrintable(read.message));
        QVERIFY(read.lines.isEmpty());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("thousands comma in a quantity")
            << "bad_quantity.xls" << "工作表“预算表”第3行G列（预算数量）的“1,200”不是数字，没有导入任何数据！";
        QTest::newRow("a word for a price")
            << "bad_price.xlsx" << "工作表“预算表”第2行H列（预算单价）的“abc”不是数字，没有导入任何数据！";
        QTest::newRow("no sheet 预算表") << "no_budget_sheet.xlsx" << "工作簿中没有名为“预算表”的工作表！";
        QTest::newRow("not a workbook") << "make_fixtures.py" << "文件“make_fixtures.py”不是Excel工作簿！";
    }

    void refusals()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        const BudgetSheetRead read = ReadBudgetSheet(fixture(file));
        QVERIFY(!read.ok);
        QCOMPARE(read.message, message);
        QVERIFY(read.lines.isEmpty());
    }

    void placement_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QVariantMap>("used"); // row → "类别|品名"
        QTest::addColumn<QList<int>>("placedAt");
        QTest::addColumn<int>("rowsAfter");
        QTest::newRow("below two used lines") << 199 << QVariantMap{{"1", "大材|沙"}, {"2", "大材|石"}}
                                              << QList<int>{3, 4, 5} << 199;
        QTest::newRow("around a used line") << 199 << QVariantMap{{"1", "大材|沙"}, {"3", "大材|石"}}
                                            << QList<int>{2, 4, 5} << 199;
        QTest::newRow("a row with only a 品名 counts as free")
            << 199 << QVariantMap{{"1", "|沙"}} << QList<int>{1, 2, 3} << 199;
        QTest::newRow("every row used: appended") << 2 << QVariantMap{{"1", "大材|沙"}, {"2", "大材|石"}}
                                                  << QList<int>{3, 4, 5} << 5;
        QTest::newRow("the last free row, then appended")
            << 3 << QVariantMap{{"1", "大材|沙"}, {"2", "大材|石"}} << QList<int>{3, 4, 5} << 5;
    }

    void placement()
    {
        QFETCH(int, rows);
        QFETCH(QVariantMap, used);
        QFETCH(QList<int>, placedAt);
        QFETCH(int, rowsAfter);
        QMap<int, QString> usedRows;
        for (auto it = used.begin(); it != used.end(); ++it)
            usedRows.insert(it.key().toInt(), it.value().toString());
        FakeGrid grid(rows, usedRows);
        const BudgetSheetRead read = ReadBudgetSheet(fixture("budget.xlsx"));
        QVERIFY2(read.ok, qPrintable(read.message));

        QCOMPARE(PlaceBudgetLines(grid, read.lines), 3);
        QCOMPARE(grid.lineRowCount(), rowsAfter);
        for (int i = 0; i < placedAt.size(); ++i) {
            const int r = placedAt[i];
            QCOMPARE(grid.lineCell(r, ColNo), QString::number(r));
            QCOMPARE(grid.lineCell(r, ColName), read.lines[i][ColName]);
            QCOMPARE(grid.lineCell(r, ColControl), QString("是"));
        }
        // Used lines keep what they held.
        for (auto it = usedRows.begin(); it != usedRows.end(); ++it)
            if (!it.value().section('|', 0, 0).isEmpty())
                QCOMPARE(grid.lineCell(it.key(), ColName), it.value().section('|', 1, 1));
    }
};

QTEST_GUILESS_MAIN(TstBudgetImport)
#include "tst_budget_import.moc"
