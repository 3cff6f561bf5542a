// The checks before a rental note is saved, the 总量 of lines entered by the
// piece, the proposed daily rent and what a plan has already given out.
#include "materials/rentals/rental_note.h"
#include "materials/rentals/rental_import.h"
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
    void planAndContractImport();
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

void TestRentalNote::planAndContractImport()
{
    AppFixture f;
    QVERIFY2(f.ok(), qPrintable(f.error()));
    Db& db = f.db();
    // JH1: 60 open lines (line 0 fully hired, a return does not count); JH2 hides its prices.
    for (int i = 0; i <= 60; ++i)
        QVERIFY(db.exec("insert into 采购计划表 (编号, 工地名称, 类别2, 品名, 规格, 单位, 数量, 计划单价, 价格修改标志, 价格隐藏标志, 序号) "
                        "values ('JH1', '一号工地', '管', ?, '6', '根', 10, 0.02, 1, 0, ?)",
                        {QStringLiteral("钢管%1").arg(i), i + 1}) == 1);
    QVERIFY(db.exec("insert into 采购计划表 (编号, 工地名称, 品名, 规格, 单位, 数量, 计划单价, 价格隐藏标志, 序号) values "
                    "('JH2', '一号工地', '扣件', '', '个', 5, 0.5, 1, 1)") == 1);
    QVERIFY(db.exec("insert into 租赁明细表 (编号, 计划编号, 业务类型, 品名, 规格, 数量) values "
                    "('ZL1', 'JH1', '租', '钢管0', '6', 10), ('ZL1', 'JH1', '租', '钢管1', '6', 4), "
                    "('ZL2', 'JH1', '还', '钢管2', '6', 9), ('ZL3', 'JH2', '租', '扣件', '', 5)") == 4);
    const auto plan = importRentalPlan(db, " JH1 ");
    QVERIFY(plan);
    QCOMPARE(plan->lines.size(), 60);
    QCOMPARE(plan->lines[0], (GridRow{"管", "钢管1", "6", "根", "6", "", "0.02", ""}));
    QCOMPARE(plan->lines[1].value(ColQty), QStringLiteral("10"));
    QVERIFY(plan->flags.priceLocked && !plan->flags.pricesHidden);
    QCOMPARE(plan->site, QStringLiteral("一号工地"));
    QVERIFY(plan->message.isEmpty());
    const auto done = importRentalPlan(db, "JH2");
    QVERIFY(done && done->lines.isEmpty() && done->flags.pricesHidden);
    QCOMPARE(done->message, QStringLiteral("该采购计划已经入库完毕，请重新选择采购计划！"));

    QVERIFY(db.exec("insert into 供销合同表 (编号, 乙方, 价格修改标志, 超采标志, 合同类型, 状态) values "
                    "('HT1', '宏达租赁', 0, 0, '材料租赁合同', 1), ('HT2', '宏达租赁', 1, 1, '材料租赁合同', 1)") == 2);
    QVERIFY(db.exec("insert into 供销合同明细表 (合同编号, 类别2, 品名, 规格, 单位, 合同数量, 合同单价) values "
                    "('HT1', '管', '钢管1', '6', '根', 100, 0.015), ('HT2', '管', '钢管3', '6', '根', NULL, 0.01)") == 2);
    const auto imported = importRentalContract(db, "HT2");
    QVERIFY(imported);
    QCOMPARE(imported->value(0), (GridRow{"管", "钢管3", "6", "根", "", "0", "0.01", ""}));

    const QList<GridRow> lines = plan->lines.mid(0, 3); // 钢管1, 钢管2, 钢管3
    // HT1: no buying beyond it, its price does not prevail over the locked plan price.
    auto check = checkAgainstContract(db, "HT1", lines, plan->flags, *rentalContractFlags(db, "HT1"));
    QVERIFY(check);
    QCOMPARE(check->lines.size(), 1);
    QCOMPARE(check->lines[0].value(ColDailyRent), QStringLiteral("0.02"));
    // HT2: buying beyond it allowed, its price prevails.
    check = checkAgainstContract(db, "HT2", lines, plan->flags, *rentalContractFlags(db, "HT2"));
    QCOMPARE(check->lines.size(), 3);
    QCOMPARE(check->lines[2].value(ColDailyRent), QStringLiteral("0.01"));
    QCOMPARE(check->lines[0].value(ColDailyRent), QStringLiteral("0.02"));
    // A contract covering none of the lines.
    check = checkAgainstContract(db, "HT1", plan->lines.mid(5, 2), plan->flags, *rentalContractFlags(db, "HT1"));
    QVERIFY(check->lines.isEmpty());
    QCOMPARE(check->message, QStringLiteral("该供应商的该供销合同中的材料不在该采购计划中，请检查！"));
}

QTEST_MAIN(TestRentalNote)
#include "tst_rental_note.moc"
