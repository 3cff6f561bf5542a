// Workbook imports of suppliers and prices (.xls and .xlsx), all or
// nothing, and the bulk price delete.
#include "supplier_test_helpers.h"
#include "support/test_db.h"
#include "suppliers/master/master_imports.h"
#include "suppliers/master/price_bulk_delete.h"

#include <QtTest>

using namespace yq;
using namespace yq::suppliers;
using namespace yq::test;

namespace {

QString fixture(const QString& name)
{
    return QStringLiteral(YQ_FIXTURES "/") + name;
}

} // namespace

class TstSupplierImports : public QObject {
    Q_OBJECT

private slots:
    void workbooks_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::newRow("xls") << "xls";
        QTest::newRow("xlsx") << "xlsx";
    }

    void workbooks()
    {
        QFETCH(QString, ext);
        TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        const ImportResult s = importSuppliers(db, fixture("masters." + ext));
        QVERIFY2(s.ok, qPrintable(s.message));
        QCOMPARE(s.message, QString("数据导入成功！"));
        // The row without a number ends the list; the row after it is not read.
        QCOMPARE(s.rows, 2);
        const Rows r = db.rows("select 编号, 类别, 供应商名称, 姓名, 付款限额, 核算标志, 票据类型, 税率 from 原材料供应商 order by 编号");
        QCOMPARE(r.size(), 2);
        QCOMPARE(r[0].value(1).toString(), QString("1100"));
        QCOMPARE(r[0].value(4).toDouble(), 30.0); // "30元以内"
        QCOMPARE(r[0].value(5).toInt(), 1);
        QCOMPARE(r[0].value(7).toString(), QString("13%"));
        QCOMPARE(r[1].value(2).toString(), QString("老王's运输队"));
        QCOMPARE(r[1].value(3).toString(), QString());
        QCOMPARE(r[1].value(4).toDouble(), 0.0); // "abc"
        QCOMPARE(r[1].value(5).toInt(), 0);

        const ImportResult p = importPrices(db, fixture("masters." + ext));
        QVERIFY2(p.ok, qPrintable(p.message));
        QCOMPARE(p.rows, 3);
        const Rows first = db.rows("select 供应商名称, 品牌, 品名, 规格, 单位平均价格, 厂家, 省份, 城市, 区县, 电话, 备注, 编号 "
                                   "from 材料价格表 where 规格 = 'Φ12'");
        QCOMPARE(first[0].value(0).toString(), QString("华东钢材公司"));
        QCOMPARE(first[0].value(4).toDouble(), 3500.5);
        QCOMPARE(first[0].value(9).toString(), QString("0512-1"));
        QCOMPARE(first[0].value(10).toString(), QString("含税"));
        QVERIFY(first[0].value(11).isNull());
        QCOMPARE(db.firstValue("select 单位平均价格 from 材料价格表 where 规格 = 'Φ48'").toDouble(), 0.012);
        // Imported again, every price is there twice.
        QVERIFY(importPrices(db, fixture("masters." + ext)).ok);
        QCOMPARE(count(db, "select count(*) from 材料价格表"), 6);
        // The same suppliers again: the first is named, nothing goes in.
        const ImportResult again = importSuppliers(db, fixture("masters." + ext));
        QVERIFY(!again.ok);
        QVERIFY2(again.message.contains("第2行") && again.message.contains("11"), qPrintable(again.message));
        QCOMPARE(count(db, "select count(*) from 原材料供应商"), 2);
    }

    void aBadRowImportsNothing_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::newRow("xls") << "xls";
        QTest::newRow("xlsx") << "xlsx";
    }
    void aBadRowImportsNothing()
    {
        QFETCH(QString, ext);
        TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        // A lessor who also hauls, on the second data row.
        const ImportResult s = importSuppliers(db, fixture("masters_bad." + ext));
        QVERIFY(!s.ok);
        QVERIFY2(s.message.contains("第3行") && s.message.contains("租赁材料和运输之间不能复选！"), qPrintable(s.message));
        QCOMPARE(count(db, "select count(*) from 原材料供应商"), 0);
        // No price on the fifth data row: the four before it are not kept either.
        const ImportResult p = importPrices(db, fixture("masters_bad." + ext));
        QVERIFY(!p.ok);
        QVERIFY2(p.message.contains("第6行"), qPrintable(p.message));
        QCOMPARE(count(db, "select count(*) from 材料价格表"), 0);
    }

    void unreadableWorkbook()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        const ImportResult r = importPrices(t.db(), fixture("none.xls"));
        QVERIFY(!r.ok);
        QVERIFY(!r.message.isEmpty());
    }

    void bulkPriceDelete()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        addPrice(db, "甲", "螺纹钢", "Φ12", "沙钢", 1);
        addPrice(db, "甲", "螺纹钢", "Φ14", "", 1);
        addPrice(db, "乙", "螺纹钢", "Φ12", "", 1);
        addPrice(db, "乙", "盘螺", "Φ8", "", 1, "零星材料");
        PriceDeleteFilters none;
        none.supplier = "  ";
        QVERIFY(!none.any());
        QCOMPARE(deletePrices(db, none), std::optional<int>(0));
        QCOMPARE(count(db, "select count(*) from 材料价格表"), 4);

        PriceDeleteFilters partial;
        partial.name = "螺纹"; // exact match only
        QCOMPARE(deletePrices(db, partial), std::optional<int>(0));
        PriceDeleteFilters bySpec;
        bySpec.spec = " Φ12 "; // typed by hand with no name chosen still filters
        bySpec.supplier = "乙";
        QCOMPARE(deletePrices(db, bySpec), std::optional<int>(1));
        PriceDeleteFilters byName;
        byName.name = "螺纹钢";
        QCOMPARE(deletePrices(db, byName), std::optional<int>(2));
        QCOMPARE(deletedMessage(2), QString("删除成功！共删除2条价格记录。"));
        QCOMPARE(count(db, "select count(*) from 材料价格表"), 1);
    }
};

QTEST_GUILESS_MAIN(TstSupplierImports)
#include "tst_supplier_imports.moc"
