// The lists of the batch pickers: which rows each named list gives within
// the user's scope, and how the keyword narrows them.
#include "batch_fixture.h"
#include "pickers/batch/list_sources.h"
#include "support/test_db.h"
#include "ui/value_text.h"

#include <QSqlQuery>
#include <QtTest>

using namespace yq;
using namespace yq::batch;

namespace {

// The first column of every row the list gives.
QStringList firstColumn(Db& db, const ListSource& source, const std::optional<QString>& keyword = std::nullopt)
{
    QStringList out;
    if (!readList(db, source, keyword, [&](const QSqlQuery& q) { out << valueText(q.value(0)); }))
        out << QStringLiteral("<failed>");
    return out;
}

QStringList column(Db& db, const ListSource& source, const QString& name,
                   const std::optional<QString>& keyword = std::nullopt)
{
    QStringList out;
    if (!readList(db, source, keyword, [&](const QSqlQuery& q) { out << valueText(q.value(name)); }))
        out << QStringLiteral("<failed>");
    return out;
}

} // namespace

class TstBatchLists : public QObject {
    Q_OBJECT

private slots:
    void sitesAndWarehousesStayInScope()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QVERIFY(test::seedSitesAndWarehouses(t.db()));
        const Session s = test::pickerSession();
        QCOMPARE(column(t.db(), siteList(s), "工地名称"), (QStringList{"东区一标", "西区二标", "O'Brien工地"}));
        QCOMPARE(column(t.db(), warehouseList(s), "名称"), (QStringList{"一号库", "二号库"}));

        // A user without warehouses sees none; one without ticked sites the test site only.
        Session none = s;
        none.warehouses = WarehouseScope();
        none.sites = SiteScope();
        QVERIFY(column(t.db(), warehouseList(none), "名称").isEmpty());
        QVERIFY(t.db().exec("insert into 工地名称 (工地编号, 工地名称) values (9, '测试工地')") == 1);
        QCOMPARE(column(t.db(), siteList(none), "工地名称"), QStringList{"测试工地"});
    }

    void keywordIsMatchedAsTyped_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("sites");
        QTest::newRow("part of a name") << "区" << QStringList{"东区一标", "西区二标"};
        QTest::newRow("spaces around") << "  二标 " << QStringList{"西区二标"};
        QTest::newRow("only spaces") << "   " << QStringList{"东区一标", "西区二标", "O'Brien工地"};
        QTest::newRow("quote") << "O'B" << QStringList{"O'Brien工地"};
        QTest::newRow("other case") << "o'brien" << QStringList{"O'Brien工地"};
        QTest::newRow("percent is a character") << "%" << QStringList{};
        QTest::newRow("underscore is a character") << "_" << QStringList{};
    }
    void keywordIsMatchedAsTyped()
    {
        QFETCH(QString, keyword);
        QFETCH(QStringList, sites);
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QVERIFY(test::seedSitesAndWarehouses(t.db()));
        QCOMPARE(column(t.db(), siteList(test::pickerSession()), "工地名称", keyword), sites);
    }

    void employees()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QVERIFY(test::seedEmployees(t.db()));
        Db& db = t.db();
        QCOMPARE(firstColumn(db, employeeList()), (QStringList{"E01", "E02", "E03", "E04"}));
        QCOMPARE(firstColumn(db, employeesOfSite("东区一标")), (QStringList{"E01", "E02", "E04"}));
        QCOMPARE(firstColumn(db, employeesOfSite("东区一标", "木工")), QStringList{"E01"});
        QCOMPARE(firstColumn(db, employeesOfSite("东区一标", "  ")), (QStringList{"E01", "E02", "E04"}));
        // The keyword looks at 姓名 and 工种, within the caller's own conditions.
        QCOMPARE(firstColumn(db, employeeList(), QString("木工")), (QStringList{"E01", "E03"}));
        QCOMPARE(firstColumn(db, employeesOfSite("东区一标"), QString("木")), QStringList{"E01"});
        QCOMPARE(firstColumn(db, employeeList(), QString("%")), QStringList{"E04"});
    }

    void stockLists_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("warehouse");  // 0: the user's warehouses
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("keyword"); // "-": none
        QTest::addColumn<QStringList>("codes");
        const int byName = int(StockFilter::Order::ByName);
        const int byCat2 = int(StockFilter::Order::ByCategory2Name);
        const int none = int(StockFilter::Order::None);
        QTest::newRow("all in the user's warehouses") << "" << 0 << none << "-" << QStringList{"10", "11", "12", "13", "9"};
        QTest::newRow("大材 of warehouse 1 by name") << "大材" << 1 << byName << "-" << QStringList{"9", "10"};
        QTest::newRow("warehouse 1 by 类别2, 品名") << "" << 1 << byCat2 << "-" << QStringList{"13", "9", "10"};
        QTest::newRow("warehouse 3 is chosen outright") << "大材" << 3 << byName << "-" << QStringList{"14"};
        QTest::newRow("keyword on the code") << "大材" << 0 << byName << "11" << QStringList{"11"};
        QTest::newRow("keyword on 类别2, filtered order") << "" << 1 << byName << "钢材" << QStringList{"9", "10"};
        QTest::newRow("percent keeps its meaning") << "大材" << 1 << none << "%" << QStringList{"9", "10"};
        QTest::newRow("underscore keeps its meaning") << "" << 1 << none << "1_" << QStringList{"13", "10"};
        QTest::newRow("quote matches nothing") << "大材" << 0 << none << "'" << QStringList{};
    }
    void stockLists()
    {
        QFETCH(QString, category);
        QFETCH(int, warehouse);
        QFETCH(int, order);
        QFETCH(QString, keyword);
        QFETCH(QStringList, codes);
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QVERIFY(test::seedStock(t.db()));
        StockFilter f;
        f.category = category;
        if (warehouse)
            f.warehouse = warehouse;
        f.order = StockFilter::Order(order);
        const std::optional<QString> k = keyword == "-" ? std::nullopt : std::optional<QString>(keyword);
        // A filtered list is ordered by 类别2, 品名; lists without an order are
        // compared as sets.
        QStringList got = firstColumn(t.db(), stockList(test::pickerSession(), f), k);
        if (f.order == StockFilter::Order::None && !k)
            got.sort();
        QCOMPARE(got, codes);
    }

    void materialNames()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QCOMPARE(t.db().exec("insert into 材料品名表 (编号, 类别, 类别2, 品名) values (2, '大材', '钢材', '螺纹钢'), "
                             "(2, '大材', '钢材', '螺纹钢'), (1, '大材', '砂石', '砂子'), (3, '零星材料', '五金', '铁钉')"),
                 4);
        QCOMPARE(column(t.db(), materialNameList(), "品名"), (QStringList{"砂子", "螺纹钢", "铁钉"}));
        // The keyword forms the where clause of its own.
        QCOMPARE(column(t.db(), materialNameList(), "品名", QString("钢")), QStringList{"螺纹钢"});
        QCOMPARE(column(t.db(), materialNameList(), "品名", QString("3")), QStringList{"铁钉"});
    }
};

QTEST_GUILESS_MAIN(TstBatchLists)
#include "tst_batch_lists.moc"
