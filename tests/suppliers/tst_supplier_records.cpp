// The supplier, vehicle and price tabs' logic: input checks, kind flags,
// numbers taken at save, refused and failed writes, the rent copied into
// the rental lines.
#include "db/transaction.h"
#include "supplier_test_helpers.h"
#include "support/app_fixture.h"
#include "suppliers/master/old_payments.h"
#include "suppliers/master/price_list.h"
#include "suppliers/master/supplier_register.h"
#include "suppliers/master/vehicle_register.h"

#include <QtTest>

using namespace yq;
using namespace yq::suppliers;
using namespace yq::test;

namespace {

KindSelection kinds(const QString& flags)
{
    return kindsOf(flags);
}

SupplierForm supplierForm(const QString& name, const QString& flags = "1000")
{
    SupplierForm f;
    f.name = name;
    f.kinds = kinds(flags);
    return f;
}

} // namespace

class TstSupplierRecords : public QObject {
    Q_OBJECT

private slots:
    // CheckTabInput of the four tabs, in its order: the first refusal wins.
    void checks_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString incomplete = "请把信息填写完整！";
        // supplier: kinds, name
        QTest::newRow("no kind") << "supplier" << QStringList{"0000", "甲"} << "请选择该供应商所提供材料或服务的类别！" << "";
        QTest::newRow("material with transport")
            << "supplier" << QStringList{"1001", "甲"} << "(材料,机械设备)与(租赁材料,运输)之间不能复选！" << "";
        QTest::newRow("machinery with rental")
            << "supplier" << QStringList{"0110", ""} << "(材料,机械设备)与(租赁材料,运输)之间不能复选！" << "";
        QTest::newRow("rental with transport") << "supplier" << QStringList{"0011", "甲"} << "租赁材料和运输之间不能复选！" << "";
        QTest::newRow("kind before name") << "supplier" << QStringList{"0000", " "} << "请选择该供应商所提供材料或服务的类别！" << "";
        QTest::newRow("blank name") << "supplier" << QStringList{"1100", "  "} << "供应商名称不能为空！" << "Txt(1)";
        QTest::newRow("material and machinery") << "supplier" << QStringList{"1100", "甲"} << "" << "";
        QTest::newRow("transport alone") << "supplier" << QStringList{"0001", "甲"} << "" << "";
        // vehicle: supplier, vehicle, plate, load
        QTest::newRow("no vehicle name") << "vehicle" << QStringList{"甲", " ", "", ""} << incomplete << "TxtGJ(2)";
        QTest::newRow("no plate") << "vehicle" << QStringList{"", "货车", "", "5"} << incomplete << "TxtGJ(3)";
        QTest::newRow("no load") << "vehicle" << QStringList{"", "货车", "沪A1", " "} << incomplete << "TxtGJ(4)";
        QTest::newRow("fields before haulier") << "vehicle" << QStringList{"", "货车", "沪A1", "5"} << "供应商名称不能为空！"
                                               << "CmbGJ(0)";
        QTest::newRow("vehicle complete") << "vehicle" << QStringList{"甲", "货车", "沪A1", "5"} << "" << "";
        // price: supplier, name, spec, price
        QTest::newRow("no supplier") << "price" << QStringList{" ", "钢管", "Φ48", "1"} << incomplete << "CmbJG(1)";
        QTest::newRow("no material") << "price" << QStringList{"甲", "", "Φ48", "1"} << incomplete << "CmbJG(2)";
        QTest::newRow("no spec") << "price" << QStringList{"甲", "钢管", "", ""} << incomplete << "CmbJG(3)";
        QTest::newRow("no price") << "price" << QStringList{"甲", "钢管", "Φ48", ""} << "单位平均价格必须填写！" << "TxtJG(1)";
        QTest::newRow("a blank price passes") << "price" << QStringList{"甲", "钢管", "Φ48", " "} << "" << "";
        // payment: supplier, method, amount, date, remark
        const QString remark150(150, QChar(u'备'));
        QTest::newRow("no payee") << "payment" << QStringList{"", "现金", "1", "2023-01-05", ""} << incomplete << "CmbFK(1)";
        QTest::newRow("no method") << "payment" << QStringList{"甲", " ", "1", "2023-01-05", ""} << incomplete << "CmbFK(2)";
        QTest::newRow("no amount") << "payment" << QStringList{"甲", "现金", "", "2023-01-05", ""} << "支取金额不能为空！"
                                   << "TxtFK(1)";
        QTest::newRow("no date") << "payment" << QStringList{"甲", "现金", "1", "", ""} << "支取日期不能为空！" << "DTPFK";
        QTest::newRow("remark of 150") << "payment" << QStringList{"甲", "现金", "1", "2023-01-05", remark150} << "" << "";
        QTest::newRow("remark of 151") << "payment" << QStringList{"甲", "现金", "1", "2023-01-05", remark150 + "x"}
                                       << "备注字数超限制，字符不能大于150,中间的每个空格都算一个字符)" << "TxtFK(6)";
    }
    void checks()
    {
        QFETCH(QString, tab);
        QFETCH(QStringList, fields);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        CheckResult r;
        if (tab == "supplier") {
            SupplierForm f = supplierForm(fields[1], fields[0]);
            r = SupplierRegister::check(f);
        } else if (tab == "vehicle") {
            r = VehicleRegister::check({fields[0], "", fields[1], fields[2], fields[3], ""});
        } else if (tab == "price") {
            PriceForm f{"", fields[0], fields[1], fields[2], "", "", "", fields[3], ""};
            r = PriceList::check(f);
        } else {
            PaymentForm f;
            f.supplier = fields[0];
            f.method = fields[1];
            f.amount = fields[2];
            f.date = QDate::fromString(fields[3], Qt::ISODate);
            f.remark = fields[4];
            r = OldSupplierPayments::check(f);
        }
        QCOMPARE(r ? r->message : QString(), message);
        QCOMPARE(r ? r->focus : QString(), focus);
    }

    void checkFillsTheDefaults()
    {
        SupplierForm s = supplierForm(" 华东\r\n钢材 ", "1100");
        QVERIFY(!SupplierRegister::check(s));
        QCOMPARE(s.name, QString("华东钢材"));
        QCOMPARE(s.contact, QString("华东钢材"));
        QCOMPARE(s.paymentLimit, QString("100"));
        QCOMPARE(kindFlags(s.kinds), QString("1100"));

        PriceForm p{"", "甲", "钢管", "Φ48", "", "", "", "1", "  "};
        QVERIFY(!PriceList::check(p));
        QCOMPARE(p.remark, QString("无"));

        PaymentForm pay;
        pay.supplier = "甲";
        pay.method = "现金";
        pay.amount = "1";
        pay.date = QDate(2023, 1, 5);
        QVERIFY(!OldSupplierPayments::check(pay));
        QCOMPARE(pay.remark, QString("无"));
    }

    void kindFlagsOfStoredValues_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        QTest::newRow("machinery and transport") << "0101" << "0101";
        QTest::newRow("a single digit") << "1" << "1000";
        QTest::newRow("empty") << "" << "0000";
        QTest::newRow("other characters count as not set") << "2 1x" << "0010";
    }
    void kindFlagsOfStoredValues()
    {
        QFETCH(QString, stored);
        QFETCH(QString, read);
        QCOMPARE(kindFlags(kindsOf(stored)), read);
        QCOMPARE(hasKind(stored, KindTransport), read[3] == '1');
    }

    void suppliersAreNumberedAtSave()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        SupplierRegister reg(f.db());
        QCOMPARE(reg.nextNumber(), 1);
        SupplierForm first = supplierForm("甲");
        QVERIFY(!SupplierRegister::check(first));
        QVERIFY(reg.save(EditState::Adding, first).ok);
        QCOMPARE(first.number, QString("1"));

        // Another copy showed 2 as well and saved first: this save takes 3.
        SupplierForm second = supplierForm("乙\r\n", "0001");
        second.number = QString::number(reg.nextNumber());
        auto other = f.t.connect();
        SupplierForm meanwhile = supplierForm("丙");
        QVERIFY(SupplierRegister(*other).save(EditState::Adding, meanwhile).ok);
        QVERIFY(!SupplierRegister::check(second));
        QVERIFY(reg.save(EditState::Adding, second).ok);
        QCOMPARE(second.number, QString("3"));
        const Rows r = f.db().rows("select 编号, 类别, 供应商名称, 姓名, 付款限额, 核算标志 from 原材料供应商 order by 编号");
        QCOMPARE(r.size(), 3);
        QCOMPARE(r[2].value(1).toString(), QString("0001"));
        QCOMPARE(r[2].value(2).toString(), QString("乙"));
        QCOMPARE(r[2].value(3).toString(), QString("乙"));
        QCOMPARE(r[2].value(4).toDouble(), 100.0);
        QCOMPARE(r[2].value(5).toInt(), 1);
        QVERIFY(reg.nameTaken(" 乙 "));
        QCOMPARE(reg.sideList().last(), (QStringList{"3", "0001", "乙"}));
    }

    void supplierModifyAndDelete()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        addSupplier(f.db(), 4, "甲");
        SupplierRegister reg(f.db());
        SupplierForm form = supplierForm("甲", "0010");
        form.number = "4";
        form.paymentLimit = "80";
        form.costAccounting = false;
        QVERIFY(reg.save(EditState::Modifying, form).ok);
        QCOMPARE(reg.one(4).value(0).value(1), QString("0010"));
        QCOMPARE(reg.one(4).value(0).value(8), QString("80"));
        QCOMPARE(reg.one(4).value(0).value(11), QString("False"));
        QCOMPARE(reg.nameContains("甲").size(), 1);
        QCOMPARE(reg.nameContains("%").size(), 0); // the search text is taken literally

        // A supplier deleted by someone else is neither modified nor deleted again.
        form.number = "5";
        QVERIFY(!reg.save(EditState::Modifying, form).ok);
        QVERIFY(!reg.save(EditState::Deleting, form).ok);
        QVERIFY(!reg.save(EditState::Idle, form).ok);
        form.number = "4";
        QVERIFY(reg.save(EditState::Deleting, form).ok);
        QCOMPARE(count(f.db(), "select count(*) from 原材料供应商"), 0);
        // Two suppliers of one name are impossible even past the window's test.
        addSupplier(f.db(), 1, "乙");
        SupplierForm twin = supplierForm("乙");
        QVERIFY(!reg.save(EditState::Adding, twin).ok);
    }

    // A supplier that vehicles, prices or documents still name is kept:
    // deleting it would leave them naming nobody (a vehicle's plate then
    // refused for ever, since its row drops out of every list).
    void supplierInUseIsNotDeleted_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("message");
        QTest::newRow("vehicle") << "insert into 运输工具表 (编号, 供应商编号, 车牌号) values (1, 4, '沪A1')"
                                 << "该供应商已有运输工具，不能删除！";
        QTest::newRow("price by name") << "insert into 材料价格表 (供应商名称, 品名) values ('甲', '水泥')"
                                       << "该供应商已有材料价格，不能删除！";
        QTest::newRow("price by number") << "insert into 材料价格表 (供应商编号, 品名) values (4, '水泥')"
                                         << "该供应商已有材料价格，不能删除！";
        QTest::newRow("payment") << "insert into 供应商帐目明细 (工资编号, 姓名) values ('FK1', '甲')"
                                 << "该供应商已有付款记录，不能删除！";
        QTest::newRow("contract") << "insert into 供销合同表 (编号, 乙方) values ('GXHT1', '甲')"
                                  << "该供应商已有供销合同，不能删除！";
        QTest::newRow("two kinds") << "insert into 运输工具表 (编号, 供应商编号, 车牌号) values (1, 4, '沪A1');"
                                      "insert into 材料价格表 (供应商名称, 品名) values ('甲', '水泥')"
                                   << "该供应商已有运输工具、材料价格，不能删除！";
        QTest::newRow("another supplier's") << "insert into 运输工具表 (编号, 供应商编号, 车牌号) values (1, 5, '沪A1')"
                                            << "";
    }
    void supplierInUseIsNotDeleted()
    {
        QFETCH(QString, sql);
        QFETCH(QString, message);
        AppFixture f;
        YQ_REQUIRE_DB(f);
        addSupplier(f.db(), 4, "甲");
        addSupplier(f.db(), 5, "乙");
        for (const QString& statement : sql.split(';'))
            QCOMPARE(f.db().exec(statement), 1);
        SupplierRegister reg(f.db());
        SupplierForm form = supplierForm("甲");
        form.number = "4";
        const SaveResult r = reg.save(EditState::Deleting, form);
        QCOMPARE(r.ok, message.isEmpty());
        QCOMPARE(r.message, message);
        QCOMPARE(count(f.db(), "select count(*) from 原材料供应商 where 编号 = 4"), message.isEmpty() ? 0 : 1);
    }

    void vehiclesPerHaulier()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        addSupplier(f.db(), 1, "车队", "0001");
        addSupplier(f.db(), 2, "钢厂", "1000");
        for (int n : {1, 2, 5})
            addVehicle(f.db(), n, 1, QString("沪A%1").arg(n));
        VehicleRegister reg(f.db(), f.prompt);
        QCOMPARE(reg.nextNumber("车队"), 6);
        QCOMPARE(reg.nextNumber(" 钢厂 "), 1);
        QCOMPARE(reg.nextNumber("无此人"), 1);
        QVERIFY(reg.isTransportSupplier("车队"));
        QVERIFY(!reg.isTransportSupplier("钢厂"));
        QVERIFY(!reg.isTransportSupplier("无此人"));
        QVERIFY(reg.plateTaken("沪A2 "));

        // The haulier's next number is taken at save, whatever the field showed.
        VehicleForm v{"钢厂", "9", "翻斗车", "苏B1", "12.5", ""};
        QVERIFY(reg.save(EditState::Adding, v).ok);
        QCOMPARE(v.number, QString("1"));
        QCOMPARE(v.tripPrice, QString("0"));
        QCOMPARE(reg.ofSupplier(2), (GridRows{{"1", "钢厂", "翻斗车", "苏B1", "12.5", "0"}}));
        QCOMPARE(reg.all().size(), 4);

        // Saved under another haulier, the shown vehicle is not his: nothing changes.
        VehicleForm moved{"钢厂", "5", "货车", "沪A5", "10", "3"};
        QVERIFY(!reg.save(EditState::Modifying, moved).ok);
        QVERIFY(!reg.save(EditState::Deleting, moved).ok);
        QCOMPARE(count(f.db(), "select count(*) from 运输工具表 where 供应商编号 = 1"), 3);
        moved.supplier = "车队";
        QVERIFY(reg.save(EditState::Modifying, moved).ok);
        QCOMPARE(count(f.db(), "select 运力平均单价 from 运输工具表 where 编号 = 5 and 供应商编号 = 1"), 3);
        // Another vehicle's plate is refused by the table too.
        moved.plate = "沪A1";
        QVERIFY(!reg.save(EditState::Modifying, moved).ok);
        VehicleForm badLoad{"车队", "", "货车", "沪C1", "1.2.3", "1"};
        QVERIFY(!reg.save(EditState::Adding, badLoad).ok);
        QVERIFY(f.prompt.shown.isEmpty());
    }

    void vehicleOfAnUnknownHaulier()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        VehicleRegister reg(f.db(), f.prompt);
        VehicleForm v{"无此人", "", "货车", "沪A1", "5", ""};
        const SaveResult r = reg.save(EditState::Adding, v);
        QVERIFY(!r.ok);
        QCOMPARE(f.prompt.texts(), QStringList{"数据库中不存在信息，请核实！"});
        QCOMPARE(r.message, QString("你没有登记该供应商信息或该供应商信息已经被删除！"));
        QCOMPARE(count(f.db(), "select count(*) from 运输工具表"), 0);
    }

    void pricesAndTheRentCopy()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        addRental(f.db(), "租赁站", "钢管", "Φ48", 0.01);
        addRental(f.db(), "租赁站", "钢管", "Φ60", 0.02);
        addRental(f.db(), "别家", "钢管", "Φ48", 0.05);
        PriceList prices(f.db());
        PriceForm p{"租赁材料", "租赁站", "钢管", "Φ48", "架料", "", "米", "0.015", "无"};
        QVERIFY(!PriceList::asksRentSync(EditState::Adding, p));
        // Adding a rented-material price rewrites every spec of that lessor's material.
        QVERIFY(prices.save(EditState::Adding, p).ok);
        QCOMPARE(count(f.db(), "select count(*) from 租赁明细表 where 日租金 = 0.015"), 2);
        QCOMPARE(count(f.db(), "select count(*) from 租赁明细表 where 姓名 = '别家' and 日租金 = 0.05"), 1);

        // Categories are no part of a price's name.
        PriceForm same = p;
        same.category = "大材";
        same.category2 = "其它";
        QVERIFY(prices.exists(same));
        same.brand = "宝钢";
        QVERIFY(!prices.exists(same));

        // Modified with No to the question: only the price changes.
        p.price = "0.02";
        QVERIFY(PriceList::asksRentSync(EditState::Modifying, p));
        QVERIFY(prices.save(EditState::Modifying, p, false).ok);
        QCOMPARE(count(f.db(), "select count(*) from 租赁明细表 where 日租金 = 0.015"), 2);
        QCOMPARE(prices.ofSupplier("租赁站").value(0).value(7), QString("0.02"));
        QVERIFY(prices.save(EditState::Modifying, p, true).ok);
        QCOMPARE(count(f.db(), "select count(*) from 租赁明细表 where 日租金 = 0.02"), 2);

        // A price that is not there is neither modified nor deleted.
        same.price = "1";
        QVERIFY(!prices.save(EditState::Modifying, same).ok);
        QVERIFY(!prices.save(EditState::Deleting, same).ok);
        QVERIFY(prices.save(EditState::Deleting, p).ok);
        QCOMPARE(count(f.db(), "select count(*) from 材料价格表"), 0);
        // Deleting a price leaves the rents as they are.
        QCOMPARE(count(f.db(), "select count(*) from 租赁明细表 where 日租金 = 0.02"), 2);
    }

    void priceNumbersAndSearch()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        addSupplier(f.db(), 3, "甲");
        addPrice(f.db(), "甲", "螺纹钢", "Φ12", "", 3500);
        addPrice(f.db(), "甲", "螺纹钢", "Φ14", "", 3600);
        addPrice(f.db(), "乙", "盘螺_新", "Φ8", "", 3400);
        QCOMPARE(f.db().exec("update 材料价格表 set 编号 = 7, 供应商编号 = 3 where 规格 = 'Φ12'"), 1);
        PriceList prices(f.db());
        QCOMPARE(prices.nextNumber("甲"), 8);
        QCOMPARE(prices.nextNumber("乙"), 1);
        QCOMPARE(prices.search("螺", "", true).size(), 3);
        QCOMPARE(prices.search("螺纹", "14", false).size(), 1);
        QCOMPARE(prices.search("", "Φ1", false).size(), 2);
        QCOMPARE(prices.search("_", "", true).size(), 1);
        QCOMPARE(prices.search("", "Φ12", false), (GridRows{{"甲", "大材", "", "", "螺纹钢", "Φ12", "", "3500", ""}}));
        QCOMPARE(prices.all().size(), 3);
    }
};

QTEST_GUILESS_MAIN(TstSupplierRecords)
#include "tst_supplier_records.moc"
