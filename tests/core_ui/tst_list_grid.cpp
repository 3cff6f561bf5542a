// The list grid: header format strings, rows and cells, colours, sorting
// marks, one row per wheel notch, and export to a workbook.
#include "seams/file_chooser.h"
#include "sheets/sheet_reader.h"
#include "ui/grid_export.h"
#include "ui/grid_format.h"
#include "ui/list_grid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace yq;

class TstListGrid : public QObject {
    Q_OBJECT

    static ListGrid* fourRows(QWidget* parent = nullptr)
    {
        auto* g = new ListGrid("MSF(0)", "^序号|<名称|>金额|^日期", parent);
        g->appendRows({{"钢筋", "9", "2023-01-02"}, {"水泥", "10", "2023-01-01"}, {"Abc", "1.5", "2023-01-04"},
                       {"abd", "-2", "2023-01-03"}});
        return g;
    }

    static QStringList column(const ListGrid& g, int col)
    {
        QStringList out;
        for (int r = 1; r <= g.dataRows(); ++r)
            out << g.text(r, col);
        return out;
    }

private slots:
    void formatStrings_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<int>>("aligns");
        const int l = Qt::AlignLeft, c = Qt::AlignHCenter, r = Qt::AlignRight;
        QTest::newRow("signs") << "^编号|<供应商名称|>金额" << QStringList{"编号", "供应商名称", "金额"} << QList<int>{c, l, r};
        QTest::newRow("no sign is left") << "^序号|备注" << QStringList{"序号", "备注"} << QList<int>{c, l};
        QTest::newRow("sign only") << "^|>" << QStringList{"", ""} << QList<int>{c, r};
        QTest::newRow("empty column between") << "a||>b" << QStringList{"a", "", "b"} << QList<int>{l, l, r};
        QTest::newRow("sign inside a title stays") << "<单价(元)^" << QStringList{"单价(元)^"} << QList<int>{l};
        QTest::newRow("empty format") << "" << QStringList{} << QList<int>{};
    }

    void formatStrings()
    {
        QFETCH(QString, format);
        QFETCH(QStringList, titles);
        QFETCH(QList<int>, aligns);
        const QList<GridColumnFormat> cols = parseGridFormat(format);
        QStringList gotTitles;
        QList<int> gotAligns;
        for (const GridColumnFormat& col : cols) {
            gotTitles << col.title;
            gotAligns << int(col.align);
        }
        QCOMPARE(gotTitles, titles);
        QCOMPARE(gotAligns, aligns);
    }

    void sortMarks_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("order");
        const int asc = Qt::AscendingOrder, desc = Qt::DescendingOrder;
        QTest::newRow("unsorted sorts ascending") << QStringList{"序号", "名称"} << 1 << QStringList{"序号", "↓名称"} << asc;
        QTest::newRow("ascending turns descending") << QStringList{"序号", "↓名称"} << 1 << QStringList{"序号", "↑名称"} << desc;
        QTest::newRow("descending turns ascending") << QStringList{"序号", "↑名称"} << 1 << QStringList{"序号", "↓名称"} << asc;
        QTest::newRow("the mark moves") << QStringList{"序号", "↓名称", "金额"} << 2 << QStringList{"序号", "名称", "↓金额"} << asc;
        QTest::newRow("another column's descending mark goes")
            << QStringList{"↑序号", "名称"} << 1 << QStringList{"序号", "↓名称"} << asc;
        const QStringList wide{"0", "1", "2", "3", "4", "5", "6", "7", "8", "↓9"};
        QStringList wideAfter = wide;
        wideAfter[9] = "9";
        wideAfter[8] = "↓8";
        QTest::newRow("marks beyond the eighth column move too") << wide << 8 << wideAfter << asc;
        QTest::newRow("column outside the header") << QStringList{"序号"} << 3 << QStringList{"序号"} << asc;
    }

    void sortMarks()
    {
        QFETCH(QStringList, before);
        QFETCH(int, column);
        QFETCH(QStringList, after);
        QFETCH(int, order);
        const SortStep step = nextSort(before, column);
        QCOMPARE(step.headers, after);
        QCOMPARE(int(step.order), order);
    }

    void genericOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("sign");
        QTest::newRow("numbers by value") << "9" << "10" << -1;
        QTest::newRow("decimals and negatives") << "-2" << "1.5" << -1;
        QTest::newRow("empty first") << "" << "-5" << -1;
        QTest::newRow("numbers before texts") << "100" << "abc" << -1;
        QTest::newRow("case ignored") << "abc" << "ABC" << 0;
        QTest::newRow("texts") << "Abc" << "abd" << -1;
        QTest::newRow("pinyin") << "甲工地" << "乙工地" << -1;
        QTest::newRow("pinyin, not code points") << "钢筋" << "水泥" << -1;
    }

    void genericOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, sign);
        const int c = compareGeneric(a, b);
        QCOMPARE((c > 0) - (c < 0), sign);
        const int r = compareGeneric(b, a);
        QCOMPARE((r > 0) - (r < 0), -sign);
    }

    void rowsAndCells()
    {
        ListGrid g("MSF(1)", "^序号|<名称|>金额");
        QCOMPARE(g.objectName(), QString("MSF(1)"));
        QCOMPARE(g.rows(), 1);
        QCOMPARE(g.appendRow({"钢筋", "12.5"}), 1);
        QCOMPARE(g.appendRow({"水泥"}), 2);
        QCOMPARE(g.rows(), 3);
        QCOMPARE(g.text(0, 1), QString("名称"));
        QCOMPARE(g.rowTexts(2), (QStringList{"2", "水泥", ""}));
        g.setText(2, 2, "3");
        g.setText(0, 2, "金额(元)");
        QCOMPARE(g.text(2, 2), QString("3"));
        QCOMPARE(g.text(0, 2), QString("金额(元)"));
        QCOMPARE(g.text(9, 1), QString());
        QCOMPARE(g.text(1, 9), QString());
        g.setDataRows(4);
        QCOMPARE(g.rowTexts(4), (QStringList{"4", "", ""}));
        g.removeRow(1);
        QCOMPARE(g.text(1, 1), QString("水泥"));
        g.clearRows();
        QCOMPARE(g.dataRows(), 0);
        QCOMPARE(g.text(0, 1), QString("名称"));

        ListGrid plain("MSF(2)", "^设备名称|^规格");
        plain.setFixedCols(0);
        plain.appendRow({"塔吊", "QTZ63"});
        QCOMPARE(plain.rowTexts(1), (QStringList{"塔吊", "QTZ63"}));
        QVERIFY(!plain.cellColor(1, 0).isValid());
    }

    void currentRowAndSelection()
    {
        std::unique_ptr<ListGrid> g(fourRows());
        QCOMPARE(g->currentRow(), 0);
        QSignalSpy spy(g.get(), &ListGrid::currentRowChanged);
        g->setCurrentRow(3);
        QCOMPARE(g->currentRow(), 3);
        QCOMPARE(spy.last().at(0).toInt(), 3);
        QCOMPARE(g->selectedRows(), QList<int>{3});
        g->setMultiSelect(true);
        g->selectionModel()->select(g->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(g->selectedRows(), (QList<int>{1, 3}));
    }

    void striping()
    {
        std::unique_ptr<ListGrid> g(fourRows());
        const QColor face = g->palette().color(QPalette::Button);
        const QColor white(Qt::white), red(255, 0, 0);
        g->markRowRed(2);
        g->stripe();
        for (int c = 1; c < 4; ++c) {
            QCOMPARE(g->cellColor(1, c), white);
            QCOMPARE(g->cellColor(2, c), face); // striping paints over the red
            QCOMPARE(g->cellColor(3, c), white);
            QCOMPARE(g->cellColor(4, c), face);
        }
        QCOMPARE(g->cellColor(1, 0), face); // the row-number column looks like the header

        std::unique_ptr<ListGrid> e(fourRows());
        e->markRowRed(1);
        e->markRowRed(2);
        e->stripeEven();
        QCOMPARE(e->cellColor(1, 2), red); // odd rows keep their colour
        QCOMPARE(e->cellColor(2, 2), face);
        QVERIFY(!e->cellColor(3, 2).isValid());
        QCOMPARE(e->cellColor(4, 1), face);
        QVERIFY(!e->cellColor(1, 0).isValid() || e->cellColor(1, 0) == face);
    }

    void headerClicksSort()
    {
        QWidget window;
        ListGrid* g = fourRows(&window);
        g->resize(500, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        g->markRowRed(4); // "abd"
        QHeaderView* header = g->horizontalHeader();
        const auto clickHeader = [&](int col) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(col) + 5, header->height() / 2));
        };
        clickHeader(2);
        QCOMPARE(column(*g, 2), (QStringList{"-2", "1.5", "9", "10"})); // as numbers
        QCOMPARE(g->text(0, 2), QString("↓金额"));
        QCOMPARE(g->cellColor(1, 1), QColor(255, 0, 0)); // the red row moved with its cells
        clickHeader(2);
        QCOMPARE(column(*g, 2), (QStringList{"10", "9", "1.5", "-2"}));
        QCOMPARE(g->text(0, 2), QString("↑金额"));
        clickHeader(1);
        QCOMPARE(column(*g, 1), (QStringList{"钢筋", "水泥", "Abc", "abd"}));
        QCOMPARE(g->text(0, 1), QString("↓名称"));
        QCOMPARE(g->text(0, 2), QString("金额"));
        // A click below the header line does not sort.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 3)).center());
        QCOMPARE(column(*g, 1), (QStringList{"钢筋", "水泥", "Abc", "abd"}));
        QCOMPARE(g->text(0, 3), QString("日期"));
    }

    void wheelMovesOneRowPerNotch()
    {
        QWidget window;
        auto* g = new ListGrid("MSF(0)", "^序号|<名称", &window);
        QList<QStringList> rows;
        for (int i = 0; i < 200; ++i)
            rows << QStringList{QString("第%1行").arg(i + 1)};
        g->appendRows(rows);
        g->resize(300, 200);
        auto* other = new QLineEdit(&window);
        other->move(0, 210);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        const auto turn = [&](int delta) {
            const QPointF at(20, 20);
            QWheelEvent e(at, g->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
            QApplication::sendEvent(g->viewport(), &e);
        };
        QCOMPARE(g->topRow(), 1);
        turn(-120); // not focused: no grid scrolls
        QCOMPARE(g->topRow(), 1);
        g->setFocus();
        QTRY_VERIFY(g->hasFocus());
        turn(-120);
        QCOMPARE(g->topRow(), 2);
        turn(-360); // a big turn is still one row
        QCOMPARE(g->topRow(), 3);
        turn(-60);
        QCOMPARE(g->topRow(), 3);
        turn(-60); // fine wheels add up to a notch
        QCOMPARE(g->topRow(), 4);
        turn(120);
        turn(120);
        turn(120);
        QCOMPARE(g->topRow(), 1);
        turn(120); // already at the top
        QCOMPARE(g->topRow(), 1);
    }

    // A name typed without the suffix gets the chosen filter's, so the
    // export is a file the spreadsheet program opens.
    void exportNameGetsTheFilterSuffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        const QString excel = "Excel 工作簿 (*.xlsx)";
        QTest::newRow("no suffix") << "/home/u/台账" << excel << "/home/u/台账.xlsx";
        QTest::newRow("suffix typed") << "/home/u/台账.xlsx" << excel << "/home/u/台账.xlsx";
        QTest::newRow("suffix typed in capitals") << "/home/u/台账.XLSX" << excel << "/home/u/台账.XLSX";
        QTest::newRow("other suffix") << "/home/u/台账.2023" << excel << "/home/u/台账.2023.xlsx";
        QTest::newRow("all files") << "/home/u/台账" << "所有文件 (*.*)" << "/home/u/台账";
        QTest::newRow("two patterns") << "/a/b" << "工作簿 (*.xls *.xlsx)" << "/a/b.xls";
        QTest::newRow("cancelled") << "" << excel << "";
    }
    void exportNameGetsTheFilterSuffix()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QCOMPARE(withFilterSuffix(typed, filter), written);
    }

    void exportToWorkbook()
    {
        ListGrid g("MSF(0)", "^序号|<名称|>数量|^编码");
        g.appendRow({"钢筋", "12.5", "001"});
        g.appendRow({"it's", "", "2023-01-05"});
        QTemporaryDir dir;
        const QString path = dir.filePath("导出.xlsx");
        QVERIFY(GridToExcel(g, path));
        const SheetResult r = readSheet(path, "结果");
        QVERIFY2(r.ok(), qPrintable(r.message));
        QCOMPARE(r.table.rowCount(), 3);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col)
                QCOMPARE(r.table.text(row, col), g.text(row, col));
        QCOMPARE(r.table.text(0, 1), QString("名称"));
        // Writing over an existing file replaces it; an unwritable place fails cleanly.
        g.clearRows();
        QVERIFY(GridToExcel(g, path));
        QCOMPARE(readSheet(path, "结果").table.rowCount(), 1);
        QVERIFY(!GridToExcel(g, dir.filePath("no/such/folder/x.xlsx")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"导出.xlsx"});
    }
};

QTEST_MAIN(TstListGrid)
#include "tst_list_grid.moc"
