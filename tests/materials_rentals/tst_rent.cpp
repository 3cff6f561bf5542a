// Rent computed at report time: days and amounts per movement, the discount
// window, the opening balance of a period, the amount due, the tube and
// coupler totals, the grouped statistics and the balance list, each as the
// user's work table holds it.
#include "materials/rentals/rent.h"
#include "support/app_fixture.h"

#include <QtTest>

using namespace yq;
using namespace yq::rentals;
using namespace yq::test;

namespace {

const QString kSiteA = QStringLiteral("一号工地");
const QString kSiteOut = QStringLiteral("外地工地");
const QString kLessor = QStringLiteral("宏达租赁");

QDate jan(int day)
{
    return QDate(2023, 1, day);
}

struct Move {
    int day;
    const char* type;
    const char* name;
    const char* spec;
    double qty;
    QVariant rent;
    const char* site = "一号工地";
    const char* lessor = "宏达租赁";
};

void add(Db& db, const QList<Move>& moves)
{
    for (const Move& m : moves)
        QVERIFY(db.exec(QStringLiteral("insert into 租赁明细表 (编号, 日期, 业务类型, 品名, 规格, 总量, 日租金, 工地名称, 姓名, 状态) "
                                       "values ('ZL1', ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                        {jan(m.day).toString(Qt::ISODate), QString::fromUtf8(m.type), QString::fromUtf8(m.name),
                         QString::fromUtf8(m.spec), m.qty, m.rent, QString::fromUtf8(m.site),
                         QString::fromUtf8(m.lessor)}) == 1);
}

struct Fixture : AppFixture {
    Fixture()
    {
        db().exec(QStringLiteral("insert into 工程项目表 (工程项目编号, 工程项目名称) values ('P1', '一期'), ('P2', '二期')"));
        db().exec(QStringLiteral("insert into 工地名称 (工地编号, 工地名称, 工程项目编号) values (1, '一号工地', 'P1'), "
                                 "(2, '外地工地', 'P2')"));
        signIn(QStringLiteral("010001"), {kSiteA});
    }
    // The work table's rows, columns as named, in the order of `order`.
    QList<QStringList> work(const QString& columns, const QString& order)
    {
        QList<QStringList> out;
        db().forEach(QStringLiteral("select %1 from %2 order by %3").arg(columns, ctx.session().printTable(), order), {},
                     [&](const QSqlQuery& q) {
                         QStringList r;
                         for (int i = 0; i < q.record().count(); ++i)
                             r << (q.value(i).isNull() ? QStringLiteral("-") : QString::number(q.value(i).toDouble(), 'g', 12));
                         out << r;
                     });
        return out;
    }
};

// The 100 tubes hired on the 1st, 40 returned on the 11th.
const QList<Move> kTubes = {{1, "租", "钢管", "Φ48", 100, 0.01}, {11, "还", "钢管", "Φ48", 40, 0.01}};

} // namespace

class TestRent : public QObject {
    Q_OBJECT
private slots:
    void window_data();
    void window();
    void toEnd_data();
    void toEnd();
    void periodCountsTheOpeningBalance();
    void selection();
    void statisticsGroupMovements();
    void balanceList();
};

void TestRent::window_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<int>("days"); // -1: no window
    QTest::addColumn<QDate>("windowEnd");
    QTest::newRow("inside the settlement") << jan(10) << jan(15) << 5 << jan(15);
    QTest::newRow("cut at the settlement end") << jan(20) << QDate(2023, 2, 10) << 11 << jan(31);
    QTest::newRow("ending on the settlement end") << jan(20) << jan(31) << 11 << jan(31);
    QTest::newRow("starting on the settlement end") << jan(31) << QDate(2023, 2, 3) << -1 << QDate();
    QTest::newRow("one date only") << jan(10) << QDate() << -1 << QDate();
}

void TestRent::window()
{
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(int, days);
    QFETCH(QDate, windowEnd);
    const auto w = discountWindow(start, end, jan(31));
    QCOMPARE(w.has_value(), days >= 0);
    if (w) {
        QCOMPARE(w->days, days);
        QCOMPARE(w->end, windowEnd);
    }
}

void TestRent::toEnd_data()
{
    QTest::addColumn<QList<Move>>("moves");
    QTest::addColumn<QDate>("discountStart");
    QTest::addColumn<QList<QStringList>>("rows"); // 天数, 总额, ID
    QTest::addColumn<double>("due");

    QTest::newRow("no discount") << kTubes << QDate() << QList<QStringList>{{"30", "30", "1"}, {"20", "8", "2"}} << 22.0;
    // The hire loses all five days, the return the four from the 11th to the 15th.
    QTest::newRow("discount 10th to 15th") << kTubes << jan(10) << QList<QStringList>{{"25", "25", "1"}, {"16", "6.4", "2"}}
                                           << 18.6;
    QTest::newRow("after the window nothing off") << QList<Move>{{20, "租", "钢管", "Φ48", 10, 1.0}} << jan(10)
                                                  << QList<QStringList>{{"11", "110", "1"}} << 110.0;
    QTest::newRow("on the settlement end 0 days") << QList<Move>{{31, "租", "钢管", "Φ48", 10, 1.0}} << QDate()
                                                  << QList<QStringList>{{"0", "0", "1"}} << 0.0;
    QTest::newRow("returns only: negative") << QList<Move>{{21, "还", "扣件", "", 10, 0.5}} << QDate()
                                            << QList<QStringList>{{"10", "50", "1"}} << -50.0;
    QTest::newRow("no daily rent: no amount") << QList<Move>{{21, "租", "扣件", "", 10, QVariant()}} << QDate()
                                              << QList<QStringList>{{"10", "-", "1"}} << 0.0;
}

void TestRent::toEnd()
{
    QFETCH(QList<Move>, moves);
    QFETCH(QDate, discountStart);
    QFETCH(QList<QStringList>, rows);
    QFETCH(double, due);
    Fixture f;
    QVERIFY2(f.ok(), qPrintable(f.error()));
    add(f.db(), moves);
    const auto w = discountWindow(discountStart, jan(15), jan(31));
    const RentOutcome out = CalcRentToEnd(f.db(), f.ctx.session(), {}, jan(31), w);
    QCOMPARE(int(out.status), int(RentOutcome::Status::Done));
    QCOMPARE(f.work(QStringLiteral("天数, 总额, ID"), QStringLiteral("ID")), rows);
    QCOMPARE(QString::number(out.amountDue, 'g', 15), QString::number(due, 'g', 15));
}

void TestRent::periodCountsTheOpeningBalance()
{
    Fixture f;
    QVERIFY2(f.ok(), qPrintable(f.error()));
    // Before and on the start day: one opening row per type, dated on the start.
    add(f.db(), {{1, "租", "钢管", "Φ48", 100, 0.01},
                 {3, "租", "钢管", "Φ48", 50, 0.01},
                 {3, "还", "钢管", "Φ48", 30, 0.01},
                 {4, "租", "钢管", "Φ48", 20, 0.01},
                 {5, "租", "十字扣件", "", 200, 0.002},
                 {6, "还", "十字扣件", "", 50, 0.002},
                 {7, "租", "转向扣件", "", 2.5, 0.1}});
    const RentOutcome out = CalcRentInPeriod(f.db(), f.ctx.session(), {}, jan(3), jan(31), std::nullopt);
    QCOMPARE(int(out.status), int(RentOutcome::Status::Done));
    QCOMPARE(f.work(QStringLiteral("总量, 天数, 总额"), QStringLiteral("日期, 总量")),
             (QList<QStringList>{{"30", "28", "8.4"},
                                 {"150", "28", "42"},
                                 {"20", "27", "5.4"},
                                 {"200", "26", "10.4"},
                                 {"50", "25", "2.5"},
                                 {"2.5", "24", "6"}}));
    // The opening rows follow the period's movements.
    QList<QStringList> opening = f.work(QStringLiteral("总量"), QStringLiteral("ID")).mid(4);
    std::sort(opening.begin(), opening.end());
    QCOMPARE(opening, (QList<QStringList>{{"150"}, {"30"}}));
    const auto& t = out.totals;
    QCOMPARE((QList<double>{t[SteelTube].hired, t[SteelTube].returned, t[SteelTube].out}), (QList<double>{170, 30, 140}));
    QCOMPARE((QList<double>{t[RightAngleCoupler].hired, t[RightAngleCoupler].returned, t[RightAngleCoupler].out}),
             (QList<double>{200, 50, 150}));
    QCOMPARE((QList<double>{t[SleeveCoupler].hired, t[SleeveCoupler].out}), (QList<double>{0, 0}));
    QCOMPARE(t[SwivelCoupler].out, 2.0); // a whole number, halves to even
    QCOMPARE(QString::number(out.amountDue, 'g', 15), QStringLiteral("52.9"));
}

void TestRent::selection()
{
    Fixture f;
    QVERIFY2(f.ok(), qPrintable(f.error()));
    add(f.db(), {{1, "租", "钢管", "Φ48", 100, 0.01},
                 {2, "租", "钢管", "Φ48", 7, 0.01, "外地工地"},
                 {3, "租", "钢管", "Φ48", 5, 0.01, "一号工地", "别家"}});
    const auto count = [&](const RentSelection& s) {
        const RentOutcome out = computeRent(f.db(), f.ctx.session(), s, jan(31), std::nullopt, std::nullopt);
        return out.status == RentOutcome::Status::Done ? int(out.rows.size()) : -int(out.status);
    };
    QCOMPARE(count({}), 2);
    QCOMPARE(count({.lessor = " 宏达租赁 "}), 1);
    QCOMPARE(count({.site = kSiteOut}), -int(RentOutcome::Status::NoRows)); // outside the user's sites
    QCOMPARE(count({.project = QStringLiteral("一期")}), 2);
    QCOMPARE(count({.project = QStringLiteral("二期")}), -int(RentOutcome::Status::NoProjectSite));
    QCOMPARE(count({.site = kSiteA, .project = QStringLiteral("二期")}), 2); // the site alone filters
    QCOMPARE(int(computeRent(f.db(), f.ctx.session(), {}, QDate(), std::nullopt, std::nullopt).status),
             int(RentOutcome::Status::NoEnd));
}

void TestRent::statisticsGroupMovements()
{
    Fixture f;
    QVERIFY2(f.ok(), qPrintable(f.error()));
    add(f.db(), {{1, "租", "钢管", "Φ48", 100, 0.01},
                 {1, "租", "钢管", "Φ60", 50, 0.01},
                 {1, "租", "钢管", "Φ48", 10, 0.02},
                 {11, "还", "钢管", "Φ48", 40, 0.01}});
    const RentOutcome out = CalcRentStat(f.db(), f.ctx.session(), {}, jan(31), std::nullopt);
    QCOMPARE(int(out.status), int(RentOutcome::Status::Done));
    QCOMPARE(f.work(QStringLiteral("zl, 日租金, 天数, 总额"), QStringLiteral("日期, 日租金")),
             (QList<QStringList>{{"150", "0.01", "30", "45"}, {"10", "0.02", "30", "6"}, {"40", "0.01", "20", "8"}}));
    QCOMPARE(QString::number(out.amountDue, 'g', 15), QStringLiteral("43"));
}

void TestRent::balanceList()
{
    Fixture f;
    QVERIFY2(f.ok(), qPrintable(f.error()));
    add(f.db(), {{1, "租", "钢管", "Φ48", 100, 0.01},
                 {11, "还", "钢管", "Φ48", 40.0004, 0.01},
                 {5, "租", "扣件", "", 30, 0.01},
                 {6, "还", "卡子", "", 8, 0.01},
                 {6, "还", "卡子", "", 8, 0.01, "外地工地"}});
    BalanceOutcome out = CalcBalanceList(f.db(), f.ctx.session(), {}, std::nullopt, jan(31));
    QCOMPARE(int(out.status), int(BalanceOutcome::Status::Done));
    const QString cols = QStringLiteral("归还数量, 租赁数量, 剩余数量");
    // 卡子 came back only: nothing hired, minus what came back.
    QCOMPARE(f.work(cols, QStringLiteral("归还数量, 租赁数量")),
             (QList<QStringList>{{"0", "30", "30"}, {"8", "0", "-8"}, {"40.0004", "100", "60"}}));
    // From the 5th on, the tubes hired on the 1st are left out.
    out = CalcBalanceList(f.db(), f.ctx.session(), {}, jan(5), jan(31));
    QCOMPARE(f.work(cols, QStringLiteral("归还数量, 租赁数量")),
             (QList<QStringList>{{"0", "30", "30"}, {"8", "0", "-8"}, {"40.0004", "0", "-40"}}));
}

QTEST_MAIN(TestRent)
#include "tst_rent.moc"
