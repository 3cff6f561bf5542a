// The stock import from the sheet 材料库表: skip rules, empty cells, leading
// numbers, both workbook kinds, a file that cannot be read, and a failing
// row that stops the import with the rows before it kept.
#include "materials/master/stock_import.h"
#include "session/scopes.h"
#include "sheets/sheet_reader.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;

namespace {

QString fixture(const QString& name)
{
    return QStringLiteral(YQ_FIXTURES "/") + name;
}

void seed(Db& db)
{
    QCOMPARE(db.exec("insert into 库房信息表 (编号, 名称) values (1, '甲库'), (2, '乙库')"), 2);
    QCOMPARE(db.exec("insert into 材料规格表 (编号, 类别, 类别2, 品名, 规格, 单位, 库房编号, 数量, 单位平均价格, 金额)"
                     " values (1, '大材', '钢材', '钢筋', 'Φ12', '吨', 1, 5, 2900, 14500)"),
             1);
    QCOMPARE(db.exec("insert into 材料品名表 (编号, 类别, 类别2, 品名) values (4, '大材', '钢材', '钢筋')"), 1);
}

// 编号, 品名, 规格, 库房编号, 数量, 单位平均价格, 金额, 类别2 of every stock row.
QStringList stockRows(Db& db)
{
    QStringList out;
    db.forEach("select 编号, 品名, 规格, 库房编号, 数量, 单位平均价格, 金额, 类别2 from 材料规格表"
               " order by 库房编号, 编号",
               {}, [&](const QSqlQuery& q) {
                   QStringList cells;
                   for (int c = 0; c < 8; ++c)
                       cells << (q.isNull(c) ? "null" : q.value(c).toString());
                   out << cells.join("|");
               });
    return out;
}

QStringList names(Db& db)
{
    QStringList out;
    db.forEach("select 编号, 类别, 类别2, 品名 from 材料品名表 order by 编号", {}, [&](const QSqlQuery& q) {
        out << QString("%1|%2|%3|%4").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                          q.value(3).toString());
    });
    return out;
}

SheetTable sheet(QList<QStringList> dataRows)
{
    dataRows.prepend({"编号", "类别", "类别2", "品名", "规格", "单位", "数量", "库房编号", "单位平均价格", "金额"});
    return SheetTable(dataRows);
}

// Makes the database refuse a name row for 品名 '坏料', as a failing write would.
void refuseBadName(Db& db)
{
    if (db.isPostgres()) {
        QVERIFY(db.execSql("create function refuse_bad() returns trigger as $$ begin"
                           " if new.品名 = '坏料' then raise exception 'refused'; end if; return new; end $$"
                           " language plpgsql"));
        QVERIFY(db.execSql("create trigger refuse_bad before insert on 材料品名表 for each row"
                           " execute function refuse_bad()"));
    } else {
        QVERIFY(db.execSql("create trigger refuse_bad before insert on 材料品名表 when new.品名 = '坏料'"
                           " begin select raise(abort, 'refused'); end"));
    }
}

} // namespace

class TstStockImport : public QObject {
    Q_OBJECT

private slots:
    void workbook_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("xls") << "stock.xls";
        QTest::newRow("xlsx") << "stock.xlsx";
    }
    void workbook()
    {
        QFETCH(QString, file);
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        seed(t.db());

        const StockImportResult r = ImportStockWorkbook(t.db(), fixture(file));
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(r.imported, 3);
        QCOMPARE(r.skipped, 2); // in stock already; a repeat inside the sheet
        QCOMPARE(stockRows(t.db()), (QStringList{
                                        "1|钢筋|Φ12|1|5|2900|14500|钢材",   // kept as it was
                                        "3|铁钉|2寸|1|12.5|4.2|52.5|",
                                        "2|钢筋|Φ12|2|10|3000|30000|钢材", // the same in another warehouse
                                        "0|角钢|L50|9|0|0|0|型材",         // empty cells: 编号 0, figures 0
                                    }));
        QCOMPARE(names(t.db()), (QStringList{"4|大材|钢材|钢筋", "5|零星材料||铁钉", "6|大材|型材|角钢"}));

        // A second run skips every row and adds no name.
        const StockImportResult again = ImportStockWorkbook(t.db(), fixture(file));
        QVERIFY(again.ok);
        QCOMPARE(again.imported, 0);
        QCOMPARE(again.skipped, 5);
        QCOMPARE(names(t.db()).size(), 3);
    }

    void unreadableFileImportsNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << fixture("none.xls");
        QTest::newRow("not a workbook") << fixture("make_fixtures.py");
        QTest::newRow("no sheet 材料库表") << fixture("other_sheet.xlsx");
    }
    void unreadableFileImportsNothing()
    {
        QFETCH(QString, path);
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        const StockImportResult r = ImportStockWorkbook(t.db(), path);
        QVERIFY(!r.ok);
        QVERIFY(!r.message.isEmpty());
        QCOMPARE(r.failedRow, 0);
        QCOMPARE(stockRows(t.db()).size(), 0);
    }

    // The row the database refuses stops the import: the rows before it
    // stay, the refused row leaves nothing behind, and the message names it.
    void failingRowStopsTheImport_data()
    {
        QTest::addColumn<QStringList>("bad");
        QTest::addColumn<QString>("reason");
        QTest::newRow("refused write") << QStringList{"3", "大材", "", "坏料", "x", "吨", "1", "1", "1", "1"}
                                       << "数据库拒绝写入该行";
        QTest::newRow("编号 too big") << QStringList{"1e12", "大材", "", "砂", "x", "吨", "1", "1", "1", "1"}
                                    << "编号超出范围";
        QTest::newRow("库房编号 too big") << QStringList{"3", "大材", "", "砂", "x", "吨", "1", "-9e15", "1", "1"}
                                        << "库房编号超出范围";
        QTest::newRow("another user's warehouse") << QStringList{"3", "大材", "", "砂", "x", "吨", "1", "2", "1", "1"}
                                                  << "您没有该库房的权限";
    }
    void failingRowStopsTheImport()
    {
        QFETCH(QStringList, bad);
        QFETCH(QString, reason);
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        seed(t.db());
        refuseBadName(t.db());
        const SheetTable rows = sheet({
            {"2", "大材", "钢材", "钢筋", "Φ14", "吨", "1", "1", "1", "1"},
            {"3", "大材", "钢材", "钢筋", "Φ16", "吨", "1", "1", "1", "1"},
            bad,
            {"9", "大材", "钢材", "钢筋", "Φ18", "吨", "1", "1", "1", "1"},
        });
        // The user holds warehouse 1 only.
        const WarehouseScope mine({1});
        const StockImportResult r = importStockRows(t.db(), rows, &mine);
        QVERIFY(!r.ok);
        QCOMPARE(r.imported, 2);
        QCOMPARE(r.failedRow, 4);
        QCOMPARE(r.message, QString("材料库表第4行导入失败：%1。此前已导入2行，再次导入时已导入的行将被跳过。").arg(reason));
        QCOMPARE(stockRows(t.db()).size(), 3);
        QVERIFY(!StockItemExists(t.db(), "坏料", "x", 1));
        QVERIFY(StockItemExists(t.db(), "钢筋", "Φ16", 1));
        QVERIFY(!StockItemExists(t.db(), "钢筋", "Φ18", 1));
    }
};

QTEST_GUILESS_MAIN(TstStockImport)
#include "tst_stock_import.moc"
