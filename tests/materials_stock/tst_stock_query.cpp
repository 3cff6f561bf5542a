// The stock query: its conditions in a table, a keyword taken literally,
// the total rounded after each addition, and the list exported and printed
// through the window.
#include "db/db.h"
#include "materials/stock_query/stock_query.h"
#include "materials/stock_query/stock_query_window.h"
#include "seams/file_chooser.h"
#include "session/session.h"
#include "sheets/sheet_reader.h"
#include "support/app_fixture.h"
#include "support/window_helpers.h"
#include "ui/list_grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace yq;
using namespace yq::stockquery;

namespace {

class SaveChooser : public FileChooser {
public:
    QString openFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(QWidget*, const QString&, const QString&, const QString&) override { return path; }
    QString folder(QWidget*, const QString&, const QString&) override { return {}; }
    QString path;
};

void seed(test::AppFixture& f)
{
    Db& db = f.db();
    db.exec("insert into 库房信息表 (编号, 名称) values (1, '一号库'), (2, '二号库'), (3, '他人库')");
    db.exec("insert into 材料规格表 (编号, 类别, 类别2, 品名, 规格, 单位, 数量, 库房编号, 单位平均价格) values "
            "(1, '大材', '钢材', '钢筋', 'Φ12', '吨', 10, 1, 50), "
            "(2, '大材', '', '水泥', 'P42.5', '吨', 0, 1, 400), "
            "(3, '大材', '钢材', '钢筋', 'Φ12', '吨', -2, 2, 60), "
            "(4, '零星材料', '', '铁丝100%', '8_号', '卷', null, 2, null), "
            "(5, '零星材料', '', '铁丝', '8号', '卷', 5, 0, 1), "
            "(6, '大材', '', '钢筋', 'Φ12', '吨', 1, 3, 1), "
            "(7, '零星材料', '', 'O''Neil钉', '1', '盒', 2, 1, 0.0002), "
            "(8, '零星材料', '', '钉', '2', '盒', 2, 1, 0.0002)");
    Session s = f.ctx.session();
    s.warehouses = WarehouseScope({1, 2});
    f.ctx.setSession(s);
}

// The 编号 of the listed rows, sorted (the backends order names each by
// its own collation).
QStringList numbers(const StockList& l)
{
    QStringList out;
    for (const StockRow& r : l.rows)
        out << r.no;
    out.sort();
    return out;
}

} // namespace

Q_DECLARE_METATYPE(yq::stockquery::StockFilter)

class TstStockQuery : public QObject {
    Q_OBJECT

private slots:
    void conditions_data()
    {
        QTest::addColumn<StockFilter>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("total");
        auto f = [](QString category, QString category2, QString name, QString spec, QString warehouse,
                    QString state) {
            StockFilter x{category, category2, name, spec, warehouse, state, std::nullopt};
            return x;
        };
        // Warehouses 0 and 3 lie outside the user's warehouses.
        QTest::newRow("none") << f("", "", "", "", "", "") << QStringList{"1", "2", "3", "4", "7", "8"} << "380";
        QTest::newRow("category and sub-category") << f(" 大材 ", "钢材", "", "", "", "") << QStringList{"1", "3"}
                                                   << "380";
        QTest::newRow("sub-category needs the category") << f("", "钢材", "水泥", "", "", "") << QStringList{"2"} << "0";
        QTest::newRow("name and spec") << f("", "", "钢筋", "Φ12", "", "") << QStringList{"1", "3"} << "380";
        QTest::newRow("warehouse") << f("", "", "钢筋", "", "二号库 ", "") << QStringList{"3"} << "-120";
        QTest::newRow("unknown warehouse adds none") << f("", "", "钢筋", "", "无此库", "") << QStringList{"1", "3"}
                                                     << "380";
        QTest::newRow("other's warehouse stays outside") << f("", "", "钢筋", "", "他人库", "") << QStringList{} << "0";
        QTest::newRow("in stock") << f("大材", "", "", "", "", kInStock) << QStringList{"1"} << "500";
        QTest::newRow("out of stock, null 数量 in neither") << f("", "", "", "", "", kOutOfStock) << QStringList{"2", "3"}
                                                          << "-120";
    }
    void conditions()
    {
        QFETCH(StockFilter, filter);
        QFETCH(QStringList, expected);
        QFETCH(QString, total);
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f);
        const StockList l = queryStock(f.db(), f.ctx.session(), filter);
        QVERIFY(l.ok);
        QCOMPARE(numbers(l), expected);
        QCOMPARE(QString::number(l.total), total);
    }

    // "%", "_" and "'" are literal; the name box is not used; two values of
    // 0.0004 each round away to a total of 0; missing figures show 0.
    void keywordAndTotals()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f);
        Db& db = f.db();
        auto search = [&](const QString& keyword) {
            StockFilter x;
            x.name = "水泥";
            x.keyword = keyword;
            return queryStock(db, f.ctx.session(), x);
        };
        QCOMPARE(numbers(search("%")), QStringList{"4"});
        QCOMPARE(numbers(search("_")), QStringList{"4"});
        QCOMPARE(numbers(search("'")), QStringList{"7"});
        QCOMPARE(numbers(search("铁丝")), QStringList{"4"});
        const StockList nails = search("钉");
        QCOMPARE(numbers(nails), (QStringList{"7", "8"}));
        QCOMPARE(nails.total, 0.0);
        QCOMPARE(stockCells(search("铁丝").rows[0]),
                 (QStringList{"4", "零星材料", "铁丝100%", "8_号", "0", "卷", "二号库", "0", "0"}));
    }

    // The window: a query fills the list and total; the export is read back;
    // an empty list refuses to print; printing writes the work table.
    void window()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f);
        QTemporaryDir dir;
        SaveChooser chooser;
        f.ctx.setFileChooser(&chooser);
        StockQueryWindow w(f.ctx);
        QCOMPARE(w.windowTitle(), QString("原材料查询"));
        w.pressKey(5);
        QCOMPARE(f.prompt.texts(), QStringList{"列表中没有符合的打印数据，请先查询，再打印！"});
        f.prompt.shown.clear();
        test::child<QComboBox>(w, "Cmb(0)")->setEditText("大材");
        w.pressKey(1);
        QCOMPARE(w.grid()->dataRows(), 3);
        QCOMPARE(test::child<QLineEdit>(w, "Txt")->text(), QString("380"));

        chooser.path = dir.filePath("库存.xlsx");
        w.pressKey(3);
        QCOMPARE(f.prompt.texts(), QStringList{"数据导出成功！"});
        const SheetResult sheet = readSheet(chooser.path, "结果");
        QVERIFY(sheet.ok());
        QCOMPARE(sheet.table.rows().size(), 4);
        QCOMPARE(sheet.table.rows()[0].value(3), QString("材料名称"));
        QStringList names;
        for (int r = 1; r < 4; ++r)
            names << sheet.table.rows()[r].value(3);
        QVERIFY(names.contains("水泥"));
        f.prompt.shown.clear();
        chooser.path = dir.filePath("无此目录/库存.xlsx");
        w.pressKey(3);
        QCOMPARE(f.prompt.texts(), QStringList{"由于某种原因，导出数据失败，请梢后在试！"});
        QVERIFY(!QFile::exists(chooser.path));

        test::child<QLineEdit>(w, "Text")->setText("Φ");
        QCOMPARE(w.grid()->dataRows(), 2);
        QVERIFY(fillStockPrint(f.db(), f.ctx.session(), {w.grid()->rowTexts(1), w.grid()->rowTexts(2)}));
        QCOMPARE(f.db().firstValue(QString("select count(*) from %1 where ID = 2 and 品名 = '钢筋' and 金额 = -120")
                                        .arg(f.ctx.session().printTable()))
                     .toInt(),
                 1);
    }
};

QTEST_MAIN(TstStockQuery)
#include "tst_stock_query.moc"
