// The checks before a direct delivery is saved, in their order: header
// fields, the write-off against the total, the remark, gaps between lines,
// line fields, the budget remainder of flow 3 and 4, and the buyer's advance.
#include "direct_fixture.h"

#include <QtTest>

using namespace yq;
using namespace yq::direct;
using namespace yq::test;

namespace {

QStringList row(const QString& warehouse, const QString& category, const QString& name, const QString& qty,
                const QString& price = "10")
{
    QStringList r(LineColCount);
    r[ColWarehouse] = warehouse;
    r[ColCategory] = category;
    r[ColName] = name;
    r[ColSpec] = "细";
    r[ColUnit] = "方";
    r[ColQty] = qty;
    r[ColPrice] = price;
    r[ColAmount] = QString::number(qty.toDouble() * price.toDouble());
    return r;
}

DirectDraft goodDraft()
{
    DirectDraft d;
    d.site = kSite;
    d.supplier = "某某建材";
    d.paidFlag = " 已付 ";
    d.payMode = "现金";
    d.buyer = "李四";
    d.date = "2023-01-05";
    d.department = "木工班";
    d.collector = "王五";
    d.offset = "0";
    d.rows = {row("一号库", "大材", "中砂", "5"), row("一号库", "大材", "中砂", "4"), QStringList(LineColCount)};
    return d;
}

} // namespace

class TstDirectCheck : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDb> t;
    Db& db() { return t->db(); }

private slots:
    void init()
    {
        t = std::make_unique<TestDb>();
        YQ_REQUIRE_DB(*t);
        seedDirectWorld(db());
    }

    void firstFailureWins_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("message");
        const QString gap = "单据明细必须顺序填写不能空行或隔行填写！";
        QTest::newRow("all good") << "" << "";
        QTest::newRow("no site") << "site" << "工地名称不能为空！";
        QTest::newRow("supplier of blanks") << "supplier" << "供应商名称不能为空！";
        QTest::newRow("odd paid flag") << "flag" << "付款标志必须是：“已付”或者“未付”";
        QTest::newRow("cheque without bank") << "cheque" << "非现金支付，请选择或输入银行的银行信息！";
        QTest::newRow("unpaid needs no bank") << "unpaidCheque" << "";
        QTest::newRow("no collector") << "collector" << "填写项目不能为空！";
        QTest::newRow("bad date") << "date" << "日期格式输入不正确，正确格式\n应为( ####-##-##)。";
        QTest::newRow("typed date form") << "typedDate" << "";
        QTest::newRow("write-off above total") << "offset" << "本次冲销金额大于采购金额，请检查！";
        QTest::newRow("negative write-off") << "negOffset" << "本次冲销金额大于采购金额，请检查！";
        QTest::newRow("write-off on a return") << "returnOffset" << "本次冲销金额大于采购金额，请检查！";
        QTest::newRow("remark of 100") << "remark100" << "";
        QTest::newRow("remark of 101") << "remark101" << "备注字数超限制，字符不能大于100,中间的每个空格都算一个字符)";
        QTest::newRow("first row empty") << "firstEmpty" << gap;
        QTest::newRow("one-row gap") << "gap1" << gap;
        QTest::newRow("two-row gap") << "gap2" << gap;
        QTest::newRow("blank warehouse beside cells") << "blankWarehouse" << gap;
        QTest::newRow("zero quantity") << "zero" << "第2行存在(一级类别,品名,数量)为空的情况，请检查！";
        QTest::newRow("text quantity") << "text" << "第2行存在(一级类别,品名,数量)为空的情况，请检查！";
        QTest::newRow("no category") << "noCategory" << "第1行存在(一级类别,品名,数量)为空的情况，请检查！";
        QTest::newRow("advance exceeded") << "advance" << "本次冲销金额大于最大可冲销的金额，请检查！";
    }

    void firstFailureWins()
    {
        QFETCH(QString, edit);
        QFETCH(QString, message);
        DirectDraft d = goodDraft();
        if (edit == "site") d.site = " ";
        if (edit == "supplier") d.supplier = "  ";
        if (edit == "flag") d.paidFlag = "付了";
        if (edit == "cheque") d.payMode = "支票";
        if (edit == "unpaidCheque") { d.paidFlag = "未付"; d.payMode = "支票"; d.offset = "30"; }
        if (edit == "collector") d.collector = " ";
        if (edit == "date") d.date = "2023-13-45";
        if (edit == "typedDate") d.date = "2023/1/5";
        if (edit == "offset") d.offset = "90.01";
        if (edit == "negOffset") d.offset = "-1";
        if (edit == "returnOffset") { d.rows = {row("一号库", "大材", "中砂", "-5")}; d.offset = "1"; }
        if (edit == "remark100") d.remark = QString(100, QChar(' '));
        if (edit == "remark101") d.remark = QString(101, QChar('x'));
        if (edit == "firstEmpty") d.rows.prepend(QStringList(LineColCount));
        if (edit == "gap1") d.rows = {d.rows[0], QStringList(LineColCount), d.rows[1]};
        if (edit == "gap2") d.rows = {d.rows[0], QStringList(LineColCount), QStringList(LineColCount), d.rows[1]};
        if (edit == "blankWarehouse") d.rows[1][ColWarehouse] = "  ";
        if (edit == "zero") d.rows[1][ColQty] = "0";
        if (edit == "text") d.rows[1][ColQty] = "五";
        if (edit == "noCategory") d.rows[0][ColCategory] = " ";
        if (edit == "advance") d.offset = "10";
        if (edit == "advance" || message.isEmpty())
            lend(db(), edit == "advance" ? 5 : 0.01);
        const DirectCheck c = checkDirectDoc(db(), d, 0);
        QCOMPARE(c.message, message);
        QCOMPARE(c.ok, message.isEmpty());
    }

    void unpaidWritesNothingOff()
    {
        DirectDraft d = goodDraft();
        d.paidFlag = "未付";
        d.offsetWanted = true;
        d.offset = "30";
        d.bank = "某银行";
        const DirectHeader h = d.header();
        QVERIFY(!h.offsetWanted);
        QCOMPARE(h.offset, 0.0);
        QCOMPARE(h.payMode, QString());
        QCOMPARE(h.bank, QString());
        QCOMPARE(d.savedLines().size(), 2);
        QCOMPARE(d.totalCents(), 9000);
    }

    // Budget 10 of 中砂, 3 taken by another document: lines of 5 and 4 leave
    // the second over (2 left); the edit of that document counts its own 3 out.
    void budgetRemainder_data()
    {
        QTest::addColumn<int>("flow");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("warnings");
        QTest::newRow("flow 3 warns") << 3 << true << 1;
        QTest::newRow("flow 4 refuses") << 4 << false << 0;
        QTest::newRow("flow 0 ignores") << 0 << true << 0;
    }

    void budgetRemainder()
    {
        QFETCH(int, flow);
        QFETCH(bool, ok);
        QFETCH(int, warnings);
        QCOMPARE(db().exec("insert into 材料预算表 (编号, 工地名称, 类别, 品名, 规格, 单位, 预算数量, 控制标志) values "
                           "('YS1', ?, '大材', '中砂', '细', '方', 10, '是')",
                           {kSite}),
                 1);
        QCOMPARE(db().exec("insert into 采购计划审核表 (计划编号, 状态) values ('YS1', 1)"), 1);
        QCOMPARE(db().exec("insert into 大材直进直出表 (编号, 工地名称, 类别, 品名, 规格, 单位, 总量) values "
                           "('ZJK230101001', ?, '大材', '中砂', '细', '方', 3)",
                           {kSite}),
                 1);
        DirectDraft d = goodDraft();
        d.paidFlag = "未付";
        const DirectCheck c = checkDirectDoc(db(), d, flow);
        QCOMPARE(c.ok, ok);
        QCOMPARE(c.budgetMessages.size(), warnings);
        const QString over = "第2行的品名为：中砂规格为：细的材料超预算余量，余量为：2";
        if (!ok)
            QCOMPARE(c.message, over);
        if (warnings)
            QCOMPARE(c.budgetMessages.first(), over);
        d.number = "ZJK230101001";
        QVERIFY(checkDirectDoc(db(), d, flow).budgetMessages.isEmpty());
        QVERIFY(checkDirectDoc(db(), d, flow).ok);
    }
};

QTEST_GUILESS_MAIN(TstDirectCheck)
#include "tst_direct_check.moc"
