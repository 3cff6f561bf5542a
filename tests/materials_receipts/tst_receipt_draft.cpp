// The receipt note as the window holds it: the checks before a save in
// their order, the budget test of a line, the loan offset limit and the
// derived cells of a line.
#include "materials/receipts/receipt_budget.h"
#include "materials/receipts/receipt_draft.h"
#include "receipt_fixture.h"

#include <QtTest>

using namespace yq;
using namespace yq::receipts;
using namespace yq::test;

namespace {

QStringList row(const QString& category, const QString& name, const QString& qty, const QString& amount,
                const QString& warehouse = "一号库")
{
    QStringList r(LineColCount);
    r[ColCategory] = category;
    r[ColName] = name;
    r[ColSpec] = "Φ12";
    r[ColUnit] = "吨";
    r[ColQty] = qty;
    r[ColAmount] = amount;
    r[ColWarehouse] = warehouse;
    return r;
}

ReceiptDraft validDraft()
{
    ReceiptDraft d;
    d.number = "RK230105001";
    d.site = kSite;
    d.supplier = "某某建材";
    d.paidFlag = "已付";
    d.payMode = "现金";
    d.buyer = "李四";
    d.date = "2023-01-05";
    d.offset = "0";
    d.rows = {row("大材", "螺纹钢", "2", "600"), row("大材", "螺纹钢", "1", "400"), QStringList(LineColCount),
              QStringList(LineColCount), QStringList(LineColCount)};
    return d;
}

// Sets one field of the draft by a short name ("row4.qty" …).
void apply(ReceiptDraft& d, const QString& field, const QString& value)
{
    static const QHash<QString, QString ReceiptDraft::*> header = {
        {"site", &ReceiptDraft::site},       {"supplier", &ReceiptDraft::supplier},
        {"paidFlag", &ReceiptDraft::paidFlag}, {"payMode", &ReceiptDraft::payMode},
        {"bank", &ReceiptDraft::bank},       {"bankAccount", &ReceiptDraft::bankAccount},
        {"buyer", &ReceiptDraft::buyer},     {"date", &ReceiptDraft::date},
        {"offset", &ReceiptDraft::offset},   {"remark", &ReceiptDraft::remark},
    };
    if (header.contains(field)) {
        d.*header.value(field) = value;
        return;
    }
    if (field == "ret") {
        d.returnNote = true;
        return;
    }
    // "rowN.col": a cell of grid row N (1-based); "rowN": a whole line.
    const QStringList parts = field.mid(3).split('.');
    const int r = parts[0].toInt() - 1;
    if (parts.size() == 1) {
        d.rows[r] = row("大材", "螺纹钢", "1", value);
        return;
    }
    static const QHash<QString, int> cols = {{"cat", ColCategory}, {"name", ColName}, {"qty", ColQty},
                                             {"amount", ColAmount}, {"wh", ColWarehouse}, {"plate", ColPlate}};
    d.rows[r][cols.value(parts[1])] = value;
}

} // namespace

class TstReceiptDraft : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDb> t;
    Db& db() { return t->db(); }

private slots:
    void initTestCase()
    {
        t = std::make_unique<TestDb>();
        YQ_REQUIRE_DB(*t);
        seedReceiptWorld(db());
        // 李四 owes 500 at the site.
        QCOMPARE(db().exec("insert into 借款表 (编号, 借款类别, 借款人, 借款金额, 工地名称, 状态) values "
                           "('JK1', '借出', '李四', 500, ?, 1), ('JK2', '借出', '王五', 100, ?, 1)",
                           {kSite, kSite}),
                 2);
        QCOMPARE(db().exec("insert into 还款表 (编号, 还款类别, 还款人, 还款金额, 工地名称, 状态) values "
                           "('HK1', '收入', '王五', 150, ?, 1)",
                           {kSite}),
                 1);
    }

    void validate_data()
    {
        QTest::addColumn<QStringList>("fields"); // field, value, field, value …
        QTest::addColumn<QString>("message");    // empty: passes
        QTest::addColumn<int>("focus");
        const int none = int(DraftField::None);
        QTest::newRow("valid") << QStringList{} << "" << none;
        QTest::newRow("1 site") << QStringList{"site", " "} << "工地名称不能为空！" << int(DraftField::Site);
        QTest::newRow("2 supplier") << QStringList{"supplier", ""} << "供应商名称不能为空！"
                                    << int(DraftField::Supplier);
        QTest::newRow("3 flag") << QStringList{"paidFlag", ""} << "付款标志不能为空！" << int(DraftField::PaidFlag);
        QTest::newRow("4 flag value") << QStringList{"paidFlag", "付了"} << "付款标志必须是：“已付”或者“未付”" << none;
        QTest::newRow("5 mode") << QStringList{"payMode", ""} << "付款方式不能为空！" << int(DraftField::PayMode);
        QTest::newRow("6 account, unpaid too")
            << QStringList{"paidFlag", "未付", "payMode", "转账", "bank", "工行"} << "非现金支付，请选择或输入账户信息！"
            << none;
        QTest::newRow("6 account given") << QStringList{"payMode", "转账", "bank", "工行", "bankAccount", "1"} << ""
                                         << none;
        QTest::newRow("7 buyer") << QStringList{"buyer", ""} << "采购经办人不能为空！" << int(DraftField::Buyer);
        QTest::newRow("8 date") << QStringList{"date", " "} << "入库日期不能为空！" << int(DraftField::Date);
        QTest::newRow("9 offset above total") << QStringList{"offset", "1000.01"}
                                              << "本次冲销金额大于采购金额，请检查！" << int(DraftField::Offset);
        QTest::newRow("9 total counts saved lines only")
            << QStringList{"offset", "1001", "row5", "5000"} << "本次冲销金额大于采购金额，请检查！"
            << int(DraftField::Offset);
        QTest::newRow("9 skipped on a return note")
            << QStringList{"ret", "", "row1.amount", "-600", "row2.amount", "-400", "offset", "100"} << "" << none;
        QTest::newRow("10 no date") << QStringList{"date", "2023-02-30"}
                                    << "日期格式输入不正确，正确格式\n应为( ####-##-##)。" << int(DraftField::Date);
        QTest::newRow("10 slashes are a date") << QStringList{"date", "2023/1/5"} << "" << none;
        QTest::newRow("10 digits are a date") << QStringList{"date", "20230105"} << "" << none;
        QTest::newRow("11 first row empty") << QStringList{"row1.cat", ""} << "入库明细必须顺序填写不能空行或隔行填写！"
                                            << none;
        QTest::newRow("12 remark 100") << QStringList{"remark", QString(99, 'a') + " "} << "" << none;
        QTest::newRow("12 remark 101") << QStringList{"remark", QString(100, 'a') + " "}
                                       << "备注字数超限制，字符不能大于100,中间的每个空格都算一个字符)"
                                       << int(DraftField::Remark);
        QTest::newRow("13 gap of one row") << QStringList{"row4", "10"} << "入库明细必须顺序填写不能空行或隔行填写！"
                                           << none;
        QTest::newRow("13 gap of two rows") << QStringList{"row5.plate", "粤A"}
                                            << "入库明细必须顺序填写不能空行或隔行填写！" << none;
        QTest::newRow("13 quantity 0") << QStringList{"row2.qty", "0"}
                                       << "第2行存在(品名,数量,库房)为空的情况，请检查！" << none;
        QTest::newRow("13 quantity text") << QStringList{"row2.qty", "12吨"}
                                          << "第2行存在(品名,数量,库房)为空的情况，请检查！" << none;
        QTest::newRow("13 no warehouse") << QStringList{"row1.wh", ""}
                                         << "第1行存在(品名,数量,库房)为空的情况，请检查！" << none;
        QTest::newRow("14 offset equal to loan") << QStringList{"offset", "500"} << "" << none;
        QTest::newRow("14 offset a fen more") << QStringList{"offset", "500.01"}
                                              << "本次冲销金额大于最大可冲销的金额，请检查！" << none;
        QTest::newRow("14 repayments above loans, no offset")
            << QStringList{"buyer", "王五"} << "本次冲销金额大于最大可冲销的金额，请检查！" << none;
        QTest::newRow("14 unpaid note skips it") << QStringList{"buyer", "王五", "paidFlag", "未付", "payMode", ""}
                                                 << "" << none;
    }

    void validate()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, message);
        QFETCH(int, focus);
        ReceiptDraft d = validDraft();
        for (int i = 0; i + 1 < fields.size(); i += 2)
            apply(d, fields[i], fields[i + 1]);
        const DraftValidation v = ValidateInboundSlip(db(), d, true, 0);
        QCOMPARE(v.ok, message.isEmpty());
        QCOMPARE(v.failure.message, message);
        QCOMPARE(int(v.failure.focus), focus);
    }

    void savedLinesStopAtFirstEmptyRow()
    {
        ReceiptDraft d = validDraft();
        d.rows[3] = row("", "", "", "");
        QCOMPARE(d.savedRowCount(), 2);
        QCOMPARE(d.totalCents(), 100000);
        d.returnNote = true;
        d.rows[0][ColQty] = "5";
        d.rows[1][ColQty] = "-5";
        QCOMPARE(d.savedLines()[0].qty, -5.0);
        QCOMPARE(d.savedLines()[1].qty, -5.0);
        QCOMPARE(d.header().date, QString("2023-01-05"));
    }

    void lineBudget()
    {
        QCOMPARE(db().exec("insert into 材料预算表 (编号, 工地名称, 类别, 品名, 规格, 单位, 预算数量, 控制标志) values "
                           "('YS1', ?, '大材', '螺纹钢', 'Φ12', '吨', 10, '是')",
                           {kSite}),
                 1);
        QCOMPARE(db().exec("insert into 采购计划审核表 (计划编号, 状态, 级别) values ('YS1', 1, 0)"), 1);
        QCOMPARE(db().exec("insert into 材料入库表 (编号, 工地名称, 类别, 品名, 规格, 单位, 总量) values "
                           "('RK1', ?, '大材', '螺纹钢', 'Φ12', '吨', 4)",
                           {kSite}),
                 1);
        auto check = [&](const QString& unit, double qty) {
            return CheckLineBudget(db(), kSite, "大材", "螺纹钢", "Φ12", unit, qty);
        };
        QCOMPARE(check("吨", 6).result, BudgetCheck::Result::Within);
        QCOMPARE(check("吨", 6.5).remainder, 6.0);
        QVERIFY(check("吨", 6.5).over());
        QVERIFY(check("公斤", 1).over()); // another unit sums to 0
        QCOMPARE(CheckLineBudget(db(), kSite, "大材", "水泥", "P.O42.5", "袋", 1e9).result,
                 BudgetCheck::Result::NotControlled);

        // Flow 3 reports and passes; flow 4 refuses; a loaded note is not tested before the save.
        ReceiptDraft d = validDraft();
        d.rows[0][ColQty] = "7";
        DraftValidation v = ValidateInboundSlip(db(), d, true, 3);
        QVERIFY(v.ok);
        QCOMPARE(v.budgetMessages, QStringList{"第1行的品名为：螺纹钢规格为：Φ12的材料超预算余量，余量为：6"});
        v = ValidateInboundSlip(db(), d, true, 4);
        QVERIFY(!v.ok);
        QCOMPARE(v.failure.message, QString("第1行的品名为：螺纹钢规格为：Φ12的材料超预算余量，余量为：6"));
        QVERIFY(ValidateInboundSlip(db(), d, false, 4).ok);
        QCOMPARE(db().exec("delete from 材料入库表"), 1);
        QCOMPARE(db().exec("delete from 材料预算表"), 1);
    }

    void lineDerivations()
    {
        QStringList r(LineColCount);
        r[ColPrice] = "2.5";
        editQuantity(r, "3", false);
        QCOMPARE(r[ColAmount], QString("7.5"));
        editQuantity(r, "5", true);
        QCOMPARE(r[ColQty], QString("-5"));
        editQuantity(r, "-5", true);
        QCOMPARE(r[ColQty], QString("-5"));
        QCOMPARE(r[ColAmount], QString("-12.5"));

        r = QStringList(LineColCount);
        QCOMPARE(editAmount(r, "100"), QString("请先输入数量！"));
        r[ColQty] = "0";
        QCOMPARE(editAmount(r, "100"), QString("数量不能为0！"));
        QCOMPARE(r[ColPrice], QString());
        r[ColQty] = "3";
        QCOMPARE(editAmount(r, "100"), QString());
        QCOMPARE(r[ColPrice], QString("33.3333"));

        editPrice(r, "4");
        QCOMPARE(r[ColAmount], QString("12"));
        // A picked 规格 brings its price; the amount follows the quantity.
        setSpecFill(r, "吨", "4100.5");
        QCOMPARE(r[ColUnit], QString("吨"));
        QCOMPARE(r[ColAmount], QString("12301.5"));
    }
};

QTEST_GUILESS_MAIN(TstReceiptDraft)
#include "tst_receipt_draft.moc"
