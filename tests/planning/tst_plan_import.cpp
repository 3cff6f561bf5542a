// Plan lines from the sheet "计划表" of an .xls or .xlsx workbook: read whole
// down to the stop row, placed into free grid rows only, and refused whole
// when a number cell is no plain number or the sheet is missing.
#include "documents/line_sink.h"
#include "planning/plans/plan_import.h"

#include <QtTest>

using namespace yq;
using namespace yq::plans;

namespace {

QString fixture(const QString& name)
{
    return QStringLiteral(YQ_FIXTURES "/") + name;
}

class FakeGrid : public LineSink {
public:
    explicit FakeGrid(int rows)
    {
        for (int r = 0; r <= rows; ++r)
            cells << QStringList(PlanColumnCount);
    }
    int lineRowCount() const override { return int(cells.size()) - 1; }
    QString lineCell(int row, int col) const override { return cells.value(row).value(col); }
    void setLineCell(int row, int col, const QString& text) override { cells[row][col] = text; }
    int appendLineRow() override
    {
        cells << QStringList(PlanColumnCount);
        return lineRowCount();
    }
    QList<QStringList> cells;
};

} // namespace

class TstPlanImport : public QObject {
    Q_OBJECT

private slots:
    void sheetRead_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("xls") << "plan.xls";
        QTest::newRow("xlsx") << "plan.xlsx";
    }

    void sheetRead()
    {
        QFETCH(QString, file);
        const planning::LineSheetRead read = readPlanSheet(fixture(file));
        QVERIFY2(read.ok, qPrintable(read.message));
        QCOMPARE(read.lines.size(), 2);
        const QStringList& a = read.lines[0];
        QCOMPARE(a.mid(1), (QStringList{"大材", "钢材", "螺纹钢", "Φ12", "吨", "12.5", "4000", "50000", "2023-02-01", "急"}));
        const QStringList& b = read.lines[1];
        QCOMPARE(b[ColName], QStringLiteral("it's 钉"));
        QCOMPARE(b[ColQty], QStringLiteral("0"));
        QCOMPARE(b[ColPrice], QStringLiteral("0.5"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("unit in quantity")
            << "plan_bad_quantity.xls" << "工作表“计划表”第3行G列（计划数量）的“12吨”不是数字，没有导入任何数据！";
        QTest::newRow("no plan sheet") << "budget.xlsx" << QString();
    }

    void refusals()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        const planning::LineSheetRead read = readPlanSheet(fixture(file));
        QVERIFY(!read.ok);
        QVERIFY(read.lines.isEmpty());
        QVERIFY(!read.message.isEmpty());
        QVERIFY(!read.message.contains("SELECT"));
        if (!message.isEmpty())
            QCOMPARE(read.message, message);
    }

    // Filled rows are kept: the lines go into free rows, then new rows.
    void placedIntoFreeRows()
    {
        FakeGrid grid(3);
        grid.cells[1][ColCategory] = "大材";
        grid.cells[3][ColCategory] = "周转";
        const planning::LineSheetRead read = readPlanSheet(fixture("plan.xls"));
        QCOMPARE(planning::placeLines(grid, read.lines, PlanColumnCount), 2);
        QCOMPARE(grid.cells[1][ColCategory], QStringLiteral("大材"));
        QCOMPARE(grid.cells[2][ColName], QStringLiteral("螺纹钢"));
        QCOMPARE(grid.cells[3][ColCategory], QStringLiteral("周转"));
        QCOMPARE(grid.cells[4][ColName], QStringLiteral("it's 钉"));
        QCOMPARE(grid.cells[4][ColNo], QStringLiteral("4"));
    }
};

QTEST_APPLESS_MAIN(TstPlanImport)
#include "tst_plan_import.moc"
