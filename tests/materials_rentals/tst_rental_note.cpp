// The checks before a rental note is saved, the 总量 of lines entered by the
// piece, the proposed daily rent and what a plan has already given out.
#include "materials/rentals/rental_note.h"
#include "materials/rentals/rental_plan.h"
#include "support/app_fixture.h"

#include <QtTest>

using namespace yq;
using namespace yq::rentals;
using namespace yq::test;

namespace {

const RentalHeader kHeader{"", "一号工地", "宏达租赁", "租", "2023-01-05", "", "张三", "", "", ""};

GridRow row(const QString& name, const QString& spec = QStringLiteral("6"))
{
    return {"", name, spec, "根", "10", "60", "0.01", "一号库"};
}

} // namespace

class TestRentalNote : public QObject {
    Q_OBJECT
private slots:
    void validation_data();
    void validation();
    void total_data();
    void total();
    void dailyRentAndPlanUse();
};

void TestRentalNote::validation_data()
{
    QTest::addColumn<RentalHeader>("header");
    QTest::addColumn<QList<GridRow>>("rows");
    QTest::addColumn<QString>("message"); // empty: passes
    QTest::addColumn<int>("focus");

    using F = RentalCheck::Focus;
    const QList<GridRow> one{row("钢管")};
    RentalHeader h = kHeader;
    QTest::newRow("passes") << h << one << "" << int(F::None);
    h.lessor = " ";
    QTest::newRow("no lessor") << h << one << "租赁商不能为空！" << int(F::Lessor);
    h = kHeader;
    h.date = "2023-02-30";
    QTest::newRow("no such date") << h << one << "日期格式输入不正确，正确格式\r\n应为( ####-##-##)。" << int(F::Date);
    h = kHeader;
    h.maker = "";
    QTest::newRow("no maker") << h << one << "经办或制单人不能为空！" << int(F::Maker);
    h = kHeader;
    QTest::newRow("first line empty") << h << QList<GridRow>{row(""), row("钢管")} << kGapMessage << int(F::None);
    QTest::newRow("filled line below a gap") << h << QList<GridRow>{row("钢管"), row(""), row("扣件")} << kGapMessage
                                             << int(F::None);
    QTest::newRow("empty lines at the end") << h << QList<GridRow>{row("钢管"), row(""), row("")} << "" << int(F::None);
    h.remark = QString(100, QLatin1Char('x'));
    QTest::newRow("remark of 100") << h << one << "" << int(F::None);
    h.remark = QString(101, QLatin1Char(' '));
    QTest::newRow("remark of 101 blanks") << h << one << "备注字数超限制，字符不能大于100,中间的每个空格都算一个字符)"
                                          << int(F::Remark);
    h = kHeader;
    QTest::newRow("AB/C and A/BC differ") << h << QList<GridRow>{row("AB", "C"), row("A", "BC")} << "" << int(F::None);
    QTest::newRow("same pair twice, warehouses aside")
        << h << QList<GridRow>{row("钢管", "6"), row("扣件", ""), {"", " 钢管", "6 ", "根", "1", "6", "0", "二号库"}}
        << "材料‘钢管6’重复,请检查!" << int(F::None);
}

void TestRentalNote::validation()
{
    QFETCH(RentalHeader, header);
    QFETCH(QList<GridRow>, rows);
    QFETCH(QString, message);
    QFETCH(int, focus);
    const RentalCheck c = ValidateRentalNote(header, rows);
    QCOMPARE(c.message, message);
    QCOMPARE(c.ok, message.isEmpty());
    QCOMPARE(int(c.focus), focus);
    if (c.ok)
        QCOMPARE(c.date, QStringLiteral("2023-01-05"));
}

void TestRentalNote::total_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("spec");
    QTest::addColumn<QString>("qty");
    QTest::addColumn<QString>("total"); // "none": typed by the user
    QTest::newRow("metres") << "米" << "6" << "10" << "60";
    QTest::newRow("unit trimmed, spec with text") << " 根 " << "4.5米" << "1" << "4.5";
    QTest::newRow("m and M") << "M" << "6" << "12" << "72";
    QTest::newRow("spec without a number") << "根" << "Φ48" << "10" << "0";
    QTest::newRow("no spec") << "m" << "" << "10" << "none";
    QTest::newRow("other unit") << "个" << "6" << "10" << "none";
    QTest::newRow("mixed unit") << "米/根" << "6" << "10" << "none";
}

void TestRentalNote::total()
{
    QFETCH(QString, unit);
    QFETCH(QString, spec);
    QFETCH(QString, qty);
    QFETCH(QString, total);
    QCOMPARE(totalQty(unit, spec, qty).value_or(QStringLiteral("none")), total);
}

void TestRentalNote::dailyRentAndPlanUse()
{
    AppFixture f;
    QVERIFY2(f.ok(), qPrintable(f.error()));
    Db& db = f.db();
    QVERIFY(db.exec("insert into 材料价格表 (品名, 供应商名称, 单位平均价格) values ('钢管', '宏达租赁', 0.012), "
                    "('扣件', '宏达租赁', 0)") == 2);
    QCOMPARE(proposeDailyRent(db, " 宏达租赁 ", "钢管"), QStringLiteral("0.012"));
    QCOMPARE(proposeDailyRent(db, "宏达租赁", "扣件"), QString());
    QCOMPARE(proposeDailyRent(db, "别家", "钢管"), QString());

    // Hires count by 数量; a return does not give the plan back.
    for (const auto& [type, spec, qty] : {std::tuple{"租", "6", 10}, std::tuple{"租", "6", 5}, std::tuple{"还", "6", 7},
                                          std::tuple{"租", "4", 3}})
        QVERIFY(db.exec("insert into 租赁明细表 (编号, 计划编号, 业务类型, 品名, 规格, 数量, 总量) values ('ZL1', 'JH1', ?, '钢管', ?, ?, ?)",
                        {QString::fromUtf8(type), QString::fromUtf8(spec), qty, qty * 6}) == 1);
    const auto taken = rentalTakenByPlan(db, "JH1");
    QVERIFY(taken);
    QMap<QString, double> bySpec;
    for (const TakenLine& t : *taken)
        bySpec[t.spec.toString()] = t.qty;
    QCOMPARE(bySpec, (QMap<QString, double>{{"4", 3}, {"6", 15}}));
    QVERIFY(rentalTakenByPlan(db, "JH2")->isEmpty());
}

QTEST_MAIN(TestRentalNote)
#include "tst_rental_note.moc"
