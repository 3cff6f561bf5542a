// What the line import dialog lists for each source kind: filters, the
// quantities still open (worked out from receipts, direct deliveries and
// rental lines stored against a plan or contract), the price flags, and the
// user's site scope.
#include "import_fixture.h"
#include "pickers/line_import/line_sources.h"
#include "util/numbers.h"

#include <QtTest>

using namespace yq;
using namespace yq::pickers;
using namespace yq::test;

namespace {

QStringList column(const Listing& l, int col)
{
    QStringList out;
    for (const QStringList& row : l.rows)
        out << row.value(col);
    return out;
}

ListQuery byNumber(const QString& site, const QString& number)
{
    ListQuery q;
    q.site = site;
    q.number = number;
    return q;
}

QStringList firstColumn(Db& db, const SqlClause& query)
{
    QStringList out;
    db.forEach(query.sql, query.args, [&](const QSqlQuery& q) { out << q.value(0).toString(); });
    return out;
}

} // namespace

class TstLineSources : public QObject {
    Q_OBJECT

private slots:
    void budgetLinesByFilters_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("whole budget, in line order") << kSite1 << "YS1" << "" << "" << "" << QStringList{"螺纹钢", "盘圆", "水泥"};
        QTest::newRow("category") << kSite1 << "YS1" << "大材" << "" << "" << QStringList{"螺纹钢", "盘圆"};
        QTest::newRow("category and name") << kSite1 << "YS1" << "大材" << "盘圆" << "" << QStringList{"盘圆"};
        QTest::newRow("category and name of another category") << kSite1 << "YS1" << "地材" << "盘圆" << "" << QStringList{};
        QTest::newRow("keyword in the 规格") << kSite1 << "YS1" << "" << "" << "42.5" << QStringList{"水泥"};
        QTest::newRow("keyword with a wildcard") << kSite1 << "YS1" << "" << "" << "Φ%2" << QStringList{"螺纹钢"};
        QTest::newRow("number with blanks around it") << kSite1 << " YS1 " << "" << "" << "" << QStringList{"螺纹钢", "盘圆", "水泥"};
        QTest::newRow("number of another site") << kSite2 << "YS1" << "" << "" << "" << QStringList{};
        QTest::newRow("site outside the user's scope") << kOtherSite << "YS9" << "" << "" << "" << QStringList{};
    }
    void budgetLinesByFilters()
    {
        QFETCH(QString, site);
        QFETCH(QString, number);
        QFETCH(QString, category);
        QFETCH(QString, name);
        QFETCH(QString, keyword);
        QFETCH(QStringList, names);
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        // In audit or not, controlled or not: a budget lists all its lines as stored.
        addBudgetLine(f.db(), kSite1, "YS1", 2, kWire, 5, 4100);
        addBudgetLine(f.db(), kSite1, "YS1", 1, kRebar, 20, 4200.5);
        addBudgetLine(f.db(), kSite1, "YS1", 3, kCement, 100, 480);
        addBudgetLine(f.db(), kOtherSite, "YS9", 1, kRebar, 1, 1);
        ListQuery q = byNumber(site, number);
        q.category = category;
        q.name = name;
        q.keyword = keyword;
        const Listing l = listBudgetLines(f.db(), f.ctx.session(), q);
        QVERIFY(l.ok);
        QCOMPARE(column(l, 3), names);
        if (!names.isEmpty() && names.first() == "螺纹钢" && category.isEmpty())
            QCOMPARE(l.rows.first(), (QStringList{"1", "大材", "钢材", "螺纹钢", "Φ12", "吨", "20", "4200.5", "84010"}));
    }

    void planRemainderOfReceiptsAndDeliveries_data()
    {
        QTest::addColumn<QList<double>>("received");
        QTest::addColumn<QList<double>>("delivered");
        QTest::addColumn<QString>("open");  // empty: not listed
        QTest::newRow("nothing taken") << QList<double>{} << QList<double>{} << "10";
        QTest::newRow("4 received, 3 delivered") << QList<double>{4} << QList<double>{3} << "3";
        QTest::newRow("taken exactly") << QList<double>{7} << QList<double>{3} << "";
        QTest::newRow("taken beyond the plan") << QList<double>{8} << QList<double>{3} << "";
        QTest::newRow("a return raises what is open") << QList<double>{6, -2} << QList<double>{} << "6";
        QTest::newRow("decimals without noise") << QList<double>{0.1, 0.2} << QList<double>{9.4} << "0.3";
    }
    void planRemainderOfReceiptsAndDeliveries()
    {
        QFETCH(QList<double>, received);
        QFETCH(QList<double>, delivered);
        QFETCH(QString, open);
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        addPlanLine(f.db(), kSite1, "JH1", 1, kRebar, 10, 4000);
        approve(f.db(), "JH1");
        int n = 0;
        // Receipts still in audit, at another site, count as well.
        for (double q : received) {
            ++n;
            addReceipt(f.db(), QString("RK%1").arg(n), n % 2 ? kSite1 : kOtherSite, "JH1", "", kRebar, q, 0, "一号库", 0);
        }
        for (double q : delivered)
            addDelivery(f.db(), QString("ZJK%1").arg(++n), kSite1, "JH1", "", kRebar, q);
        // Other plans and other materials do not count.
        addReceipt(f.db(), "RK90", kSite1, "JH2", "", kRebar, 50);
        addReceipt(f.db(), "RK91", kSite1, "JH1", "", kWire, 50);

        const Listing l = listPlanRemainder(f.db(), f.ctx.session(), byNumber(kSite1, "JH1"));
        QVERIFY(l.ok);
        QCOMPARE(l.sourceNumber, QString("JH1"));
        if (open.isEmpty()) {
            QVERIFY(l.rows.isEmpty());
            return;
        }
        QCOMPARE(l.rows.size(), 1);
        const double price = 4000;
        QCOMPARE(l.rows[0], (QStringList{"1", "大材", "钢材", "螺纹钢", "Φ12", "吨", open, "4000",
                                         plainNumber(round15(open.toDouble() * price)), "10"}));
    }

    void planRemainderMatchesByNameAndSpecOnly()
    {
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        addPlanLine(f.db(), kSite1, "JH1", 1, kRebar, 10, 4000, {1, 0, 0});
        Material sameOtherCategory = kRebar;
        sameOtherCategory.category = "钢筋";
        sameOtherCategory.unit = "千克";
        addPlanLine(f.db(), kSite1, "JH1", 2, sameOtherCategory, 12, 4000, {1, 0, 0});
        addReceipt(f.db(), "RK1", kSite1, "JH1", "", sameOtherCategory, 5);
        const Listing l = listPlanRemainder(f.db(), f.ctx.session(), byNumber(kSite1, "JH1"));
        // Both lines of the same name and 规格 subtract the whole 5.
        QCOMPARE(column(l, 6), (QStringList{"5", "7"}));
        QVERIFY(l.flags);
        QCOMPARE(l.flags->source, PriceFlags::Source::Plan);
        QVERIFY(l.flags->priceLocked);
        QVERIFY(!l.flags->pricesHidden);
        QCOMPARE(l.storedSite, kSite1);
    }

    void hiddenPlanPricesAndKeyword()
    {
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        addPlanLine(f.db(), kSite1, "JH1", 1, kRebar, 10, 4000, {0, 1, 0});
        addPlanLine(f.db(), kSite1, "JH1", 2, kCement, 30, 480, {0, 1, 0});
        ListQuery q = byNumber(kSite1, "JH1");
        q.keyword = " 水泥 ";
        const Listing l = listPlanRemainder(f.db(), f.ctx.session(), q);
        QCOMPARE(l.rows.size(), 1);
        QCOMPARE(l.rows[0].mid(6), (QStringList{"30", "", "", "30"}));
        QVERIFY(l.flags && l.flags->pricesHidden);

        // A plan without lines found leaves the flags alone and hands none.
        const Listing none = listPlanRemainder(f.db(), f.ctx.session(), byNumber(kSite2, "JH1"));
        QVERIFY(none.ok);
        QVERIFY(!none.flags);
        QVERIFY(none.storedSite.isEmpty());
    }

    void rentalRemainderCountsRentalLines()
    {
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        addPlanLine(f.db(), kSite1, "JH5", 1, kPipe, 1000, 0.02, {0, 0, 1});
        addPlanLine(f.db(), kSite1, "JH5", 2, kRebar, 10, QVariant(), {0, 0, 1});
        addRental(f.db(), "JH5", "租", kPipe, 600);
        addRental(f.db(), "JH5", "还", kPipe, 100);  // a return does not give the plan back
        addRental(f.db(), "JH5", "租", kRebar, 10);  // fully rented
        addReceipt(f.db(), "RK1", kSite1, "JH5", "", kPipe, 999);  // receipts are not rentals
        ListQuery q = byNumber(kSite1, "JH5");
        Listing l = listRentalRemainder(f.db(), f.ctx.session(), q);
        QCOMPARE(l.rows.size(), 1);
        QCOMPARE(l.rows[0], (QStringList{"1", "租赁材料", "钢管", "钢管", "Φ48", "米", "400", "0.02", "8", "1000"}));

        // The keyword narrows the same rental remainders.
        q.keyword = "钢";
        l = listRentalRemainder(f.db(), f.ctx.session(), q);
        QCOMPARE(column(l, 3), QStringList{"钢管"});
    }

    void contractRemainder()
    {
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        addContract(f.db(), "GXHT1", "宏达建材", kSite1, 1, 1);
        addContractLine(f.db(), "GXHT1", kRebar, 100, 4100);
        addContractLine(f.db(), "GXHT1", kCement, 50, QVariant());
        addContractLine(f.db(), "GXHT1", kWire, 5, 4000);
        addReceipt(f.db(), "RK1", kSite1, "", "GXHT1", kRebar, 40);
        addReceipt(f.db(), "RK2", kSite2, "", "GXHT1", kRebar, 20);
        addDelivery(f.db(), "ZJK1", kSite1, "", "GXHT1", kRebar, 30);
        addDelivery(f.db(), "ZJK2", kSite1, "", "GXHT1", kWire, 5);
        addReceipt(f.db(), "RK3", kSite1, "", "GXHT2", kRebar, 10);  // another contract
        addReceipt(f.db(), "RK4", kSite1, "", "", kCement, 10);      // no contract

        const Listing l = listContractRemainder(f.db(), f.ctx.session(), byNumber(QString(), " GXHT1"));
        QVERIFY(l.ok);
        QCOMPARE(l.rows.size(), 2);
        QCOMPARE(l.rows[0], (QStringList{"1", "大材", "钢材", "螺纹钢", "Φ12", "吨", "10", "4100", "41000", "100"}));
        QCOMPARE(l.rows[1].mid(6), (QStringList{"50", "0", "0", "50"}));
        QVERIFY(l.flags);
        QCOMPARE(l.flags->source, PriceFlags::Source::Contract);
        QVERIFY(l.flags->priceLocked);
        QCOMPARE(l.flags->overBuy, 1);

        // Lines without a header row: flags read as not set.
        addContractLine(f.db(), "GXHT7", kRebar, 1, 1);
        const Listing orphan = listContractRemainder(f.db(), f.ctx.session(), byNumber(QString(), "GXHT7"));
        QVERIFY(orphan.rows.isEmpty());  // a contract of no site in scope
    }

    void receiptLinesForIssues()
    {
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        addReceipt(f.db(), "RK1", kSite1, "", "", kRebar, 3, 4000, "一号库", 0);
        addReceipt(f.db(), "RK1", kSite1, "", "", kCement, 10, 480, "");
        f.db().exec("insert into 材料入库表(编号,工地名称,类别,品名,规格,行号) values ('RK1',?,'地材','砂','中砂',3)", {kSite1});
        addReceipt(f.db(), "RK2", kSite1, "", "", kWire, 1);
        ListQuery q = byNumber(kSite1, "RK1");
        Listing l = listReceiptLines(f.db(), f.ctx.session(), q);
        QCOMPARE(l.rows.size(), 3);
        QCOMPARE(l.rows[0], (QStringList{"1", "一号库", "大材", "钢材", "螺纹钢", "Φ12", "吨", "3", "4000", "12000"}));
        QCOMPARE(l.rows[2].mid(6), (QStringList{"", "0", "0", "0"}));
        q.category = "地材";
        q.keyword = "P.O";
        l = listReceiptLines(f.db(), f.ctx.session(), q);
        QCOMPARE(column(l, 4), QStringList{"水泥"});
    }

    void contractItemsInLineOrder()
    {
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        f.db().exec("insert into 合同表(编号,合同名称,工程名称) values ('FBHT1','分包合同',?)", {kSite1});
        f.db().exec("insert into 合同表(编号,合同名称,工程名称) values ('FBHT9','分包合同',?)", {kOtherSite});
        f.db().exec("insert into 合同明细表(合同编号,序号,项目名称,工作量,单价,单位) values "
                    "('FBHT1',2,'抹灰',800,25,'平方米'),('FBHT1',1,'砌墙',120.5,310,'立方米'),('FBHT9',1,'x',1,1,'个')");
        const Listing l = listContractItems(f.db(), f.ctx.session(), byNumber(QString(), "FBHT1"));
        QCOMPARE(l.rows, (QList<QStringList>{{"1", "砌墙", "立方米", "310", "120.5"}, {"2", "抹灰", "平方米", "25", "800"}}));
        QVERIFY(listContractItems(f.db(), f.ctx.session(), byNumber(QString(), "FBHT9")).rows.isEmpty());
    }

    void planHeadersBySiteAndDates_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("plans");
        QTest::newRow("every site in scope") << "" << "" << "" << QStringList{"JH1", "JH2", "JH3"};
        QTest::newRow("one site") << kSite1 << "" << "" << QStringList{"JH1", "JH2"};
        QTest::newRow("from, inclusive") << "" << "2023-01-03" << "" << QStringList{"JH2", "JH3"};
        QTest::newRow("to, inclusive") << "" << "" << "2023-01-03" << QStringList{"JH1", "JH2"};
        QTest::newRow("both bounds") << "" << "2023-01-03" << "2023-01-03" << QStringList{"JH2"};
        QTest::newRow("site outside scope") << kOtherSite << "" << "" << QStringList{};
    }
    void planHeadersBySiteAndDates()
    {
        QFETCH(QString, site);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, plans);
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        // In force or not, one row per plan however many lines it has.
        addPlanLine(f.db(), kSite1, "JH1", 1, kRebar, 1, 1, {}, "2023-01-02");
        addPlanLine(f.db(), kSite1, "JH1", 2, kWire, 1, 1, {}, "2023-01-02");
        addPlanLine(f.db(), kSite1, "JH2", 1, kRebar, 1, 1, {}, "2023-01-03");
        addPlanLine(f.db(), kSite2, "JH3", 1, kRebar, 1, 1, {}, "2023-01-04");
        addPlanLine(f.db(), kOtherSite, "JH4", 1, kRebar, 1, 1, {}, "2023-01-03");
        approve(f.db(), "JH2");
        ListQuery q;
        q.site = site;
        q.dateFrom = from;
        q.dateTo = to;
        const Listing l = listPlanHeaders(f.db(), f.ctx.session(), q);
        QVERIFY(l.ok);
        QCOMPARE(column(l, 1), plans);
        if (!plans.isEmpty() && plans.first() == "JH1")
            QCOMPARE(l.rows.first(), (QStringList{"1", "JH1", "2023-01-02", "JH1计划", kSite1, "张三", "无"}));
    }

    void invoiceDocuments()
    {
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        f.db().exec("insert into 分包商(编号,分包商名称) values ('FBS001','城建集团'),('FBS002','宏图劳务')");
        f.db().exec("insert into 合同表(编号,合同名称,工程名称,甲方编号,乙方编号,质保金) values "
                    "('ZBHT1','总包合同',?,'FBS001','FBS000',5000),('FBHT1','分包合同',?,'FBS000','FBS001',0),"
                    "('ZBHT2','总包合同',?,'FBS001','FBS000',0)",
                    {kSite1, kSite1, kSite2});
        ListQuery q;
        q.site = kSite1;
        q.counterparty = "城建集团";
        q.contractKind = "总包合同";
        Listing l = listEngContracts(f.db(), f.ctx.session(), q);
        QCOMPARE(column(l, 1), QStringList{"ZBHT1"});
        QCOMPARE(l.rows[0].value(10), QString("5000"));
        q.contractKind = "分包合同";
        QCOMPARE(column(listEngContracts(f.db(), f.ctx.session(), q), 1), QStringList{"FBHT1"});
        q.counterparty = "无名公司";
        l = listEngContracts(f.db(), f.ctx.session(), q);
        QVERIFY(l.ok);
        QVERIFY(l.rows.isEmpty());

        f.db().exec("insert into 固定资产管理表(编号,日期,供应商名称,资产名称,规格,单位,数量,单价,金额,已提折旧,工地名称) values "
                    "('ZC001','2023-01-02','重工机械','挖掘机','PC200','台',1,300000,300000,1200.5,?),"
                    "('ZC002','2023-01-02','其他供应商','塔吊','QTZ80','台',1,1,1,0,?)",
                    {kSite1, kSite1});
        q.counterparty = "重工机械";
        l = listFixedAssets(f.db(), f.ctx.session(), q);
        QCOMPARE(l.rows, (QList<QStringList>{
                             {"ZC001", "ZC001", "2023-01-02", "挖掘机", "PC200", "台", "1", "300000", "1200.5"}}));
    }

    void numberAndFilterLists()
    {
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        addPlanLine(f.db(), kSite1, "JH1", 1, kRebar, 1, 1);
        addPlanLine(f.db(), kSite1, "JH1", 2, kCement, 1, 1);
        addPlanLine(f.db(), kSite1, "JH2", 1, kPipe, 1, 1, {0, 0, 1});
        addPlanLine(f.db(), kSite1, "JH3", 1, kRebar, 1, 1);  // waiting for audit
        approve(f.db(), "JH1");
        approve(f.db(), "JH2");
        approve(f.db(), "JH3", 0);
        const Session& s = f.ctx.session();
        QCOMPARE(firstColumn(f.db(), numberListQuery(s, NumberList::ApprovedPlans, kSite1 + " ")),
                 (QStringList{"JH1", "JH2"}));
        QCOMPARE(firstColumn(f.db(), numberListQuery(s, NumberList::ApprovedRentalPlans, kSite1)), QStringList{"JH2"});

        addContract(f.db(), "GXHT1", "宏达建材", kSite1, 0, 0);
        addContract(f.db(), "GXHT2", "宏达建材", kSite2, 0, 0, 1, 1);  // settled
        addContract(f.db(), "GXHT3", "宏达建材", kSite1, 0, 0, 0);     // in audit
        addContract(f.db(), "GXHT4", "宏达建材", kOtherSite, 0, 0);    // outside scope
        QCOMPARE(firstColumn(f.db(), numberListQuery(s, NumberList::SupplierContracts, "宏达建材")),
                 (QStringList{"GXHT1", "GXHT2"}));
        QCOMPARE(firstColumn(f.db(), numberListQuery(s, NumberList::SupplierOpenContracts, "宏达建材")),
                 QStringList{"GXHT1"});

        QStringList categories = firstColumn(f.db(), categoryListQuery(SourceKind::PlanRemainder, "JH1"));
        categories.sort();
        QCOMPARE(categories, (QStringList{"地材", "大材"}));
        QCOMPARE(firstColumn(f.db(), nameListQuery(SourceKind::PlanLines, "JH1", "大材")), QStringList{"螺纹钢"});
        QVERIFY(categoryListQuery(SourceKind::ContractRemainder, "GXHT1").sql.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstLineSources)
#include "tst_line_sources.moc"
