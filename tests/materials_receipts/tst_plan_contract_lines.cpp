// Lines taken from a purchase plan or a supply contract into a document's
// line grid: what is still open of each plan line at its plan price, the
// contract's lines replacing whatever the grid held, and the contract check
// of plan lines under its two flags.
#include "materials/common/source_lines.h"
#include "pickers_import/import_fixture.h"

#include <QtTest>

using namespace yq;
using namespace yq::materials;
using namespace yq::test;

namespace {

// A grid of `count` numbered empty rows of 13 cells.
GridRows blankRows(int count)
{
    GridRows rows;
    for (int r = 1; r <= count; ++r) {
        QStringList cells(13);
        cells[0] = QString::number(r);
        rows << cells;
    }
    return rows;
}

QStringList column(const GridRows& rows, int col, int upTo)
{
    QStringList out;
    for (int r = 0; r < upTo && r < rows.size(); ++r)
        out << rows[r].value(col);
    return out;
}

// Plan JH1: rebar 100 at 40, wire 10 at 50 (fully taken), cement 8 at 480.
void seedPlan(Db& db, const PlanFlags& flags = {})
{
    addPlanLine(db, kSite1, "JH1", 1, kRebar, 100, 40, flags);
    addPlanLine(db, kSite1, "JH1", 2, kWire, 10, 50, flags);
    addPlanLine(db, kSite1, "JH1", 3, kCement, 8, 480, flags);
    approve(db, "JH1");
    addReceipt(db, "RK1", kSite1, "JH1", "", kRebar, 30, 40);
    addDelivery(db, "ZJ1", kSite1, "JH1", "", kRebar, 20);
    addReceipt(db, "RK2", kSite1, "JH1", "", kWire, 10, 50);
}

} // namespace

class TstPlanContractLines : public QObject {
    Q_OBJECT

private slots:
    void planListLeavesOutRentalAndUnapproved()
    {
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        addPlanLine(f.db(), kSite1, "JH1", 1, kRebar, 1, 1);
        addPlanLine(f.db(), kSite1, "JH2", 1, kRebar, 1, 1, {0, 0, 1});
        addPlanLine(f.db(), kSite1, "JH3", 1, kRebar, 1, 1);
        addPlanLine(f.db(), kSite2, "JH4", 1, kRebar, 1, 1);
        approve(f.db(), "JH1");
        approve(f.db(), "JH2");
        approve(f.db(), "JH3", 0);
        approve(f.db(), "JH4");
        QCOMPARE(approvedPlanNumbers(f.db(), f.ctx.session(), kSite1), QStringList{"JH1"});
    }

    void planLinesTakeWhatIsOpenAtPlanPrice()
    {
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        seedPlan(f.db());
        GridRows rows = blankRows(100);
        const PlanLoad load = LoadPlanLines(f.db(), f.ctx.session(), kSite1, " JH1 ", rows);
        QVERIFY(load.ok);
        QCOMPARE(load.placed, 2);
        QCOMPARE(load.storedSite, kSite1);
        QVERIFY(!load.flags.priceLocked);
        // 100 − 30 received − 20 delivered = 50, worth 50 × 40, not the plan's whole 4000;
        // the covered wire takes no row.
        QCOMPARE(rows[0], (QStringList{"1", "大材", "钢材", "螺纹钢", "Φ12", "吨", "50", "40", "2000", "", "", "", ""}));
        QCOMPARE(rows[1].mid(0, 9), (QStringList{"2", "地材", "水泥", "水泥", "P.O42.5", "吨", "8", "480", "3840"}));
        QVERIFY(rows[2][1].isEmpty());
        QCOMPARE(rows.size(), 100);
    }

    void planFlagsAndHiddenPrices()
    {
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        seedPlan(f.db(), {1, 1, 0});
        GridRows rows = blankRows(100);
        const PlanLoad load = LoadPlanLines(f.db(), f.ctx.session(), kSite1, "JH1", rows);
        QVERIFY(load.flags.priceLocked);
        QVERIFY(load.flags.pricesHidden);
        QCOMPARE(column(rows, 6, 2), (QStringList{"50", "8"}));
        QCOMPARE(column(rows, 7, 2), (QStringList{"", ""}));
        QCOMPARE(column(rows, 8, 2), (QStringList{"", ""}));
    }

    void coveredPlanPlacesNothing()
    {
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        addPlanLine(f.db(), kSite1, "JH1", 1, kRebar, 5, 40);
        approve(f.db(), "JH1");
        addReceipt(f.db(), "RK1", kSite1, "JH1", "", kRebar, 5, 40);
        GridRows rows = blankRows(100);
        const PlanLoad load = LoadPlanLines(f.db(), f.ctx.session(), kSite1, "JH1", rows);
        QVERIFY(load.ok);
        QCOMPARE(load.placed, 0);
        QCOMPARE(rows, blankRows(100));
        // A number without rows ends the same way.
        QCOMPARE(LoadPlanLines(f.db(), f.ctx.session(), kSite1, "JH9", rows).placed, 0);
    }

    void manyOpenLinesAppendNumberedRows()
    {
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        for (int i = 1; i <= 130; ++i)
            addPlanLine(f.db(), kSite1, "JH1", i, {"大材", "钢材", "螺纹钢", QString("Φ%1").arg(i), "吨"}, 2, 10);
        approve(f.db(), "JH1");
        GridRows rows = blankRows(100);
        QCOMPARE(LoadPlanLines(f.db(), f.ctx.session(), kSite1, "JH1", rows).placed, 130);
        QCOMPARE(rows.size(), 130);
        QCOMPARE(rows[100][0], QString("101"));
        QCOMPARE(rows[129][0], QString("130"));
        QCOMPARE(rows[129][4], QString("Φ130"));
        QCOMPARE(rows[129].size(), 13);
    }

    void contractLinesReplaceEveryEarlierLine()
    {
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        addContract(f.db(), "HT1", "宏达建材", kSite1, 1, 0);
        addContractLine(f.db(), "HT1", kRebar, 10, 3900);
        addContractLine(f.db(), "HT1", kWire, 2, 4100);
        addContractLine(f.db(), "HT1", kCement, 50, QVariant());
        f.db().exec("update 供销合同明细表 set 合同金额 = 合同数量 * coalesce(合同单价, 0)");
        GridRows rows = blankRows(100);
        for (int r = 0; r < 5; ++r)
            for (int c = 1; c < 13; ++c)
                rows[r][c] = "旧";
        QVERIFY(LoadContractLines(f.db(), "HT1 ", rows));
        QCOMPARE(rows[0], (QStringList{"1", "大材", "钢材", "螺纹钢", "Φ12", "吨", "10", "3900", "39000", "", "", "", ""}));
        QCOMPARE(column(rows, 3, 5), (QStringList{"螺纹钢", "盘圆", "水泥", "", ""}));
        QCOMPARE(rows[2][7], QString("0"));
        QCOMPARE(rows[4], blankRows(5)[4]);

        const ContractFlags flags = readContractFlags(f.db(), " HT1");
        QVERIFY(flags.found && flags.priceLocked);
        QCOMPARE(flags.overBuy, 0);
        QVERIFY(!readContractFlags(f.db(), "HT9").found);
    }

    void contractCheckOfPlanLines_data()
    {
        QTest::addColumn<bool>("planLocked");
        QTest::addColumn<bool>("contractLocked");
        QTest::addColumn<int>("overBuy");
        QTest::addColumn<QStringList>("numbers"); // 序号 left, as they were
        QTest::addColumn<QStringList>("prices");
        QTest::addColumn<QStringList>("amounts");
        QTest::newRow("no lines beyond the contract: B removed, C moves up")
            << false << false << 0 << QStringList{"1", "3"} << QStringList{"3900", "450"} << QStringList{"7800", "1350"};
        QTest::newRow("lines beyond allowed: B keeps its plan price")
            << false << false << 1 << QStringList{"1", "2", "3"} << QStringList{"3900", "5000", "450"}
            << QStringList{"7800", "5000", "1350"};
        QTest::newRow("the plan fixes its price, the contract not")
            << true << false << 1 << QStringList{"1", "2", "3"} << QStringList{"4000", "5000", "480"}
            << QStringList{"8000", "5000", "1440"};
        QTest::newRow("both fix their prices: the contract's wins")
            << true << true << 0 << QStringList{"1", "3"} << QStringList{"3900", "450"} << QStringList{"7800", "1350"};
        QTest::newRow("only the contract fixes its price")
            << false << true << 1 << QStringList{"1", "2", "3"} << QStringList{"3900", "5000", "450"}
            << QStringList{"7800", "5000", "1350"};
    }
    void contractCheckOfPlanLines()
    {
        QFETCH(bool, planLocked);
        QFETCH(bool, contractLocked);
        QFETCH(int, overBuy);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, prices);
        QFETCH(QStringList, amounts);
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        addContract(f.db(), "HT1", "宏达建材", kSite1, contractLocked, overBuy);
        addContractLine(f.db(), "HT1", kRebar, 10, 3900);
        addContractLine(f.db(), "HT1", kRebar, 10, 1); // a second line of A: the first gives the price
        addContractLine(f.db(), "HT1", kCement, 50, 450);
        GridRows rows = blankRows(100);
        const QList<std::pair<Material, QStringList>> plan = {{kRebar, {"2", "4000", "8000"}},
                                                              {kWire, {"1", "5000", "5000"}},
                                                              {kCement, {"3", "480", "1440"}}};
        for (int r = 0; r < plan.size(); ++r) {
            const Material& m = plan[r].first;
            rows[r][1] = m.category;
            rows[r][3] = " " + m.name; // grid texts are compared trimmed
            rows[r][4] = m.spec;
            rows[r][6] = plan[r].second[0];
            rows[r][7] = plan[r].second[1];
            rows[r][8] = plan[r].second[2];
        }
        const ContractFlags flags = readContractFlags(f.db(), "HT1");
        const ContractMatch match = MatchContractToPlan(f.db(), "HT1", planLocked, flags, rows);
        QVERIFY(match.ok);
        QVERIFY(match.anyLeft);
        QCOMPARE(column(rows, 0, numbers.size()), numbers);
        QCOMPARE(column(rows, 7, numbers.size()), prices);
        QCOMPARE(column(rows, 8, numbers.size()), amounts);
        QVERIFY(rows[numbers.size()][3].isEmpty());
        QCOMPARE(rows.size(), 100 - (3 - numbers.size()));
    }

    void contractHoldingNoPlanLineLeavesNothing()
    {
        ImportFixture f;
        YQ_REQUIRE_DB(f.t);
        addContract(f.db(), "HT1", "宏达建材", kSite1, 0, 0);
        addContractLine(f.db(), "HT1", kPipe, 10, 12);
        GridRows rows = blankRows(3);
        rows[0][3] = kRebar.name;
        rows[0][4] = kRebar.spec;
        const ContractMatch match = MatchContractToPlan(f.db(), "HT1", false, readContractFlags(f.db(), "HT1"), rows);
        QVERIFY(match.ok);
        QVERIFY(!match.anyLeft);
        QCOMPARE(rows.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TstPlanContractLines)
#include "tst_plan_contract_lines.moc"
