// The movement listing of one material on one fixture with rows in every
// movement table: both layouts, by warehouse and by site, the numbering of
// the grid rows and the totals, and the window opened by its arguments.
#include "db/db.h"
#include "materials/stock_query/detail_window.h"
#include "materials/stock_query/movement_detail.h"
#include "session/session.h"
#include "support/app_fixture.h"
#include "ui/list_grid.h"

#include <QtTest>

using namespace yq;
using namespace yq::movement;

namespace {

void seed(test::AppFixture& f)
{
    Db& db = f.db();
    QStringList sql{
        "insert into 材料入库表 (编号, 姓名, 日期, 品名, 规格, 数量, 总量, 库房名称, 工地名称) values "
        "('RK1', '甲', '2023-01-01', '钢筋', 'Φ12', 3, 3, '一号库', '一号工地'), "
        "('RK2', '甲', '2023-01-02', '钢筋', 'Φ12', 4, 4, '一号库', '一号工地'), "
        "('RK3', '乙', '2023-01-03', '钢筋', 'Φ12', 5, 5, '一号库', '二号工地'), "
        "('RK4', '乙', '2023-01-03', '钢筋', 'Φ16', 5, 5, '一号库', '一号工地')",
        "insert into 大材直进直出表 (编号, 姓名, 品名, 规格, 总量, 库房名称, 工地名称, 领料人, 备注) values "
        "('ZJ1', '甲', '钢筋', 'Φ12', 0, '一号库', '一号工地', '丙', '末列')",
        "insert into 材料出库表 (编号, 品名, 规格, 总量, 库房名称, 工地名称) values ('CK1', '钢筋', 'Φ12', 5, '一号库', '一号工地')",
        "insert into 材料退库表 (编号, 品名, 规格, 总量, 库房名称, 工地名称) values ('TK1', '钢筋', 'Φ12', 2, '一号库', '一号工地')",
        "insert into 材料报损表 (编号, 品名, 规格, 数量, 库房名称, 工地名称) values ('BS1', '钢筋', 'Φ12', 1, '一号库', '一号工地')",
        "insert into 盘点表 (编号, 品名, 规格, 现数量, 库房名称) values ('PD1', '钢筋', 'Φ12', 9, '一号库')",
        "insert into 材料调拨表 (编号, 类别, 品名, 规格, 数量, 调出库房名称, 调入库房名称, 调出工地名称, 调入工地名称) values "
        "('DB1', '大材', '钢筋', 'Φ12', 6, '一号库', '一号库', '一号工地', '一号工地'), "
        "('DB2', '零星材料', '钢筋', 'Φ12', 1, '一号库', '二号库', '一号工地', '二号工地')",
        "insert into 借用表 (编号, 品名, 规格, 数量, 已还数量, 库房名称, 工地名称) values "
        "('JY1', '钢筋', 'Φ12', 2, null, '一号库', '一号工地')",
        "insert into 租赁明细表 (编号, 业务类型, 品名, 规格, 数量, 总量, 库房名称, 工地名称) values "
        "('ZL1', '租', '钢筋', 'Φ12', 10, 10, '一号库', '一号工地'), ('ZL2', '还', '钢筋', 'Φ12', 4, 4, '一号库', '一号工地')"};
    for (const QString& s : sql)
        QVERIFY2(db.exec(s) > 0, qPrintable(s));
    Session s = f.ctx.session();
    s.sites = SiteScope({"一号工地"});
    f.ctx.setSession(s);
}

MovementKey key(const QString& category, std::optional<QString> warehouse, std::optional<QString> site = {})
{
    return {category, "钢筋", "Φ12", std::move(warehouse), std::move(site)};
}

// "numeral title:row count:total" of every section.
QStringList outline(const MovementDetail& d)
{
    QStringList out;
    for (const MovementSection& s : d.sections)
        out << QStringLiteral("%1%2:%3:%4").arg(s.numeral, s.title).arg(s.rows.size()).arg(s.total);
    return out;
}

} // namespace

class TstMovementDetail : public QObject {
    Q_OBJECT

private slots:
    void sections_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("bySite");
        QTest::addColumn<QStringList>("expected");
        // Warehouse: receipts of other sites left out, stocktakes and
        // transfers whatever their site; a transfer within the warehouse
        // both out and in; a null given-back quantity counts 0.
        QTest::newRow("ordinary by warehouse")
            << "大材" << false
            << QStringList{"一入库明细:2:7", "二直进直出明细:1:0", "三出库明细:1:5", "四退库明细:1:2", "五报损明细:1:1",
                           "六盘点明细:1:9", "七调拨出库:2:7",     "八调拨入库:1:6", "九借用明细:1:2", "十归还明细:1:0"};
        // Site: every site's own rows, transfers of 大材 only.
        QTest::newRow("ordinary by site")
            << "租赁材料 " << true
            << QStringList{"一入库明细:2:7", "二直进直出明细:1:0", "三出库明细:1:5", "四退库明细:1:2", "五报损明细:1:1",
                           "六调拨出库:1:6", "七调拨入库:1:6"};
        QTest::newRow("rented by warehouse")
            << "租赁材料" << false
            << QStringList{"一租进明细:1:10", "二已还明细:1:4", "三报损明细:1:1", "四盘点明细:1:9", "五调拨出库:2:7",
                           "六调拨入库:1:6"};
        QTest::newRow("rented by site") << "租赁材料" << true
                                        << QStringList{"一租进明细:1:10", "二已还明细:1:4", "三报损明细:1:1"};
    }
    void sections()
    {
        QFETCH(QString, category);
        QFETCH(bool, bySite);
        QFETCH(QStringList, expected);
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f);
        const MovementKey k = bySite ? key(category, std::nullopt, QString("一号工地")) : key(category, QString("一号库"));
        const MovementDetail d = movementDetail(f.db(), f.ctx.session(), k);
        QVERIFY(d.ok);
        QCOMPARE(outline(d), expected);
    }

    // The grid rows: numbers run on across sections, zero totals are left
    // out, a direct delivery fills all 14 columns, site transfers show the
    // site columns; the window fills itself from its arguments.
    void gridRows()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f);
        const QList<DetailGridRow> rows =
            detailGridRows("钢筋", movementDetail(f.db(), f.ctx.session(), key("大材", QString("一号库"))));
        QCOMPARE(rows[0].cells, (QStringList{"一", "钢筋入库明细"}));
        QVERIFY(rows[0].title);
        QCOMPARE(rows[1].cells.mid(0, 2), (QStringList{"2", "RK1"}));
        QCOMPARE(rows[2].cells.mid(0, 2), (QStringList{"3", "RK2"}));
        QCOMPARE(rows[3].cells, (QStringList{"", "合计：", "", "", "", "", "", "", "7"}));
        QCOMPARE(rows[4].cells, (QStringList{"二", "钢筋直进直出明细"}));
        QCOMPARE(rows[5].cells.first(), QString("序号"));
        QCOMPARE(rows[6].cells.size(), 14);
        QCOMPARE(rows[6].cells.first(), QString("7"));
        QCOMPARE(rows[6].cells.mid(12), (QStringList{"丙", "末列"}));
        QCOMPARE(rows[7].cells, (QStringList{"三", "钢筋出库明细"}));
        // 十 has no totals row (its null quantities count 0): its data row ends the list.
        QCOMPARE(rows.size(), 39);
        QCOMPARE(rows.last().cells.mid(0, 2), (QStringList{"39", "JY1"}));

        const MovementDetail bySite = movementDetail(f.db(), f.ctx.session(), key("大材", {}, QString("一号工地")));
        QCOMPARE(bySite.sections[5].columnTitles.mid(3, 2), (QStringList{"调入工地名称", "调出工地名称"}));

        // Nothing found: the first title row alone.
        const QList<DetailGridRow> none =
            detailGridRows("铁丝", movementDetail(f.db(), f.ctx.session(), {"大材", "铁丝", "", QString("一号库"), {}}));
        QCOMPARE(none.size(), 1);

        WindowArgs args;
        args.values = {{"类别", "租赁材料"}, {"品名", "钢筋"}, {"规格", "Φ12"}, {"工地名称", "一号工地"}};
        DetailWindow w(f.ctx, args);
        QCOMPARE(w.objectName(), QString("原材料库存明细"));
        QCOMPARE(w.grid()->text(0, 4), QString("租赁商"));
        QCOMPARE(w.grid()->text(1, 1), QString("钢筋租进明细"));
        QVERIFY(w.grid()->cellColor(1, 0).isValid());
        QVERIFY(!w.grid()->cellColor(2, 0).isValid());
        QCOMPARE(w.grid()->text(2, 1), QString("ZL1"));
        args.values.insert("库房名称", "一号库");
        QVERIFY(!keyOfArgs(args));
    }
};

QTEST_MAIN(TstMovementDetail)
#include "tst_movement_detail.moc"
