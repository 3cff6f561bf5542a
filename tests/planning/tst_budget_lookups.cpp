// What the budget reads from other documents: the unit and price of a chosen
// material (stock average price, else the latest receipt on or before the
// budget date) and a material's budget control sums from ClZh_tj.
#include "db/db.h"
#include "planning/budgets/budget_control.h"
#include "planning/budgets/budget_prices.h"
#include "session/session.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;
using namespace yq::budgets;

class TstBudgetLookups : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestDb> t;
    Session session;

    Db& db() { return t->db(); }

    void stock(const QString& name, const QString& spec, const QString& unit, int warehouse, const QVariant& average)
    {
        QCOMPARE(db().exec("insert into 材料规格表 (编号, 类别, 品名, 规格, 单位, 库房编号, 单位平均价格)"
                           " values (1, '大材', ?, ?, ?, ?, ?)",
                           {name, spec, unit, warehouse, average}),
                 1);
    }

    void receipt(const QString& no, const QString& site, const QString& date, const QString& name,
                 const QString& spec, double qty, double price)
    {
        QCOMPARE(db().exec("insert into 材料入库表 (编号, 工地名称, 日期, 类别, 品名, 规格, 单位, 总量, 单价)"
                           " values (?, ?, ?, '大材', ?, ?, '吨', ?, ?)",
                           {no, site, date, name, spec, qty, price}),
                 1);
    }

private slots:
    void initTestCase()
    {
        t = std::make_unique<test::TestDb>();
        YQ_REQUIRE_DB(*t);
        session.curUserId = "0101";
        session.warehouses = WarehouseScope({1, 2});

        stock("螺纹钢", "Φ12", "吨", 1, QVariant());
        stock("螺纹钢", "Φ12", "吨", 9, 4100.5);
        // Held only in a warehouse the user does not keep.
        stock("水泥", "P.O42.5", "袋", 9, QVariant());
        receipt("RK230105001", "一号工地", "2023-01-05", "水泥", "P.O42.5", 10, 380);
        receipt("RK230110001", "一号工地", "2023-01-10", "水泥", "P.O42.5", 10, 395);
        receipt("RK230102002", "一号工地", "2023-01-02", "螺纹钢", "Φ12", 10, 3900);
        // No stock, received only after the budget date.
        receipt("RK230201001", "一号工地", "2023-02-01", "盘圆", "Φ8", 1, 4200);
        // An empty 规格 stored as null.
        QCOMPARE(db().exec("insert into 材料入库表 (编号, 日期, 品名, 单价) values ('RK230102001', '2023-01-02', '砂', 90)"), 1);
    }

    void price_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("price"); // "none": the cell stays as it is
        QTest::newRow("average price of any warehouse, whatever the receipts")
            << " 螺纹钢 " << "Φ12 " << "2023-01-08" << "吨" << "4100.5";
        QTest::newRow("no average: the receipt on or before the date")
            << "水泥" << "P.O42.5" << "2023/1/8" << "" << "380";
        QTest::newRow("the budget date itself counts") << "水泥" << "P.O42.5" << "2023-01-10" << "" << "395";
        QTest::newRow("only later receipts") << "盘圆" << "Φ8" << "2023-01-08" << "" << "none";
        QTest::newRow("no budget date") << "盘圆" << "Φ8" << "" << "" << "none";
        QTest::newRow("empty 规格 matches a stored null") << "砂" << "" << "2023-01-08" << "" << "90";
    }

    void price()
    {
        QFETCH(QString, name);
        QFETCH(QString, spec);
        QFETCH(QString, date);
        QFETCH(QString, unit);
        QFETCH(QString, price);
        const MaterialPriceFill fill = LookupMaterialPrice(db(), session, name, spec, date);
        QCOMPARE(fill.unit, unit);
        QCOMPARE(fill.price.value_or("none"), price);
    }

    void unitFromTheUsersWarehouses()
    {
        Session other = session;
        other.warehouses = WarehouseScope({9});
        QCOMPARE(LookupMaterialPrice(db(), other, "水泥", "P.O42.5", "2023-01-08").unit, QString("袋"));
        other.warehouses = WarehouseScope();
        QCOMPARE(LookupMaterialPrice(db(), other, "螺纹钢", "Φ12", "2023-01-08").unit, QString());
    }

    // Budgets count only in force and only their controlled lines; every
    // stored plan line counts; receipts and direct deliveries both count.
    void controlSums()
    {
        auto budget = [&](const QString& no, int inForce, const QString& control, double qty) {
            QCOMPARE(db().exec("insert into 材料预算表 (编号, 日期, 工地名称, 预算名称, 序号, 类别, 品名, 规格, 单位,"
                               " 预算数量, 控制标志) values (?, '2023-01-05', '二号工地', '主体', 1, '大材', '钢管',"
                               " '48', '米', ?, ?)",
                               {no, qty, control}),
                     1);
            QCOMPARE(db().exec("insert into 采购计划审核表 (计划编号, 状态, 级别) values (?, ?, 1)", {no, inForce}), 1);
        };
        budget("YS230105001", 1, "是", 100);
        budget("YS230105002", 0, "是", 1000);  // waiting for its audit
        budget("YS230105003", 1, "否", 10000); // not controlled
        QCOMPARE(db().exec("insert into 采购计划表 (编号, 工地名称, 物资类别, 品名, 规格, 数量)"
                           " values ('JH230105001', '二号工地', '大材', '钢管', '48', 30),"
                           " ('JH230106001', '二号工地', '大材', '钢管', '48', 20),"
                           " ('JH230106002', '三号工地', '大材', '钢管', '48', 7)"),
                 3);
        QCOMPARE(db().exec("insert into 材料入库表 (编号, 工地名称, 日期, 类别, 品名, 规格, 总量)"
                           " values ('RK230107001', '二号工地', '2023-01-07', '大材', '钢管', '48', 12),"
                           " ('RK230107002', '二号工地', '2023-01-07', '大材', '钢管', '48', -2),"
                           " ('RK230107003', '二号工地', '2023-01-07', '大材', '钢管4', '8', 500)"),
                 3);
        QCOMPARE(db().exec("insert into 大材直进直出表 (编号, 工地名称, 日期, 类别, 品名, 规格, 总量)"
                           " values ('ZJK230108001', '二号工地', '2023-01-08', '大材', '钢管', '48', 5)"),
                 1);

        const PlanQty q = ReadBudgetControl(db(), " 二号工地 ", "大材", "钢管", "48");
        QCOMPARE(q.budget, 100.0);
        QCOMPARE(q.planned, 50.0);
        QCOMPARE(q.received, 15.0);
        const PlanQty none = ReadBudgetControl(db(), "二号工地", "零星材料", "钢管", "48");
        QCOMPARE(none.budget + none.planned + none.received, 0.0);
    }
};

QTEST_GUILESS_MAIN(TstBudgetLookups)
#include "tst_budget_lookups.moc"
