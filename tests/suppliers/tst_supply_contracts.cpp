// Supply contracts: the checks before a save, saving and deleting at each
// audit depth with the refusals a shared database needs, the "GX" audit on
// the engine, and the delivered figures of the contract query.
#include "documents/audit_engine.h"
#include "documents/audit_kinds.h"
#include "suppliers/contracts/contract_query.h"
#include "suppliers/contracts/contract_store.h"
#include "support/app_fixture.h"

#include <QtTest>

using namespace yq;
using namespace yq::contracts;

namespace {

const QString kSite = QStringLiteral("一号工地");

int count(Db& db, const QString& sql, const Args& args = {})
{
    return db.firstValue(sql, args).toInt();
}

ContractHeader header(const QString& number = QStringLiteral("GXHT230105001"))
{
    ContractHeader h;
    h.number = number;
    h.date = QStringLiteral("2023-01-05");
    h.site = kSite;
    h.partyA = QStringLiteral("建工集团");
    h.supplier = QStringLiteral("宏达钢材");
    h.paymentLimit = QStringLiteral("80");
    h.amount = QStringLiteral("1500");
    h.remark = QStringLiteral("货到付款");
    h.maker = QStringLiteral("kolva");
    h.type = QStringLiteral("材料采购合同");
    return h;
}

QStringList gridRow(int n, const QString& cat, const QString& name, const QString& spec, const QString& amount = "100")
{
    return {QString::number(n), cat, QString(), name, spec, QStringLiteral("吨"), QStringLiteral("10"),
            QStringLiteral("10"), amount};
}

QList<QStringList> twoLines()
{
    return {gridRow(1, "大材", "钢筋", "Φ12"), gridRow(2, "大材", "钢管", "48"), gridRow(3, {}, {}, {}, {})};
}

void setDepth(Db& db, int depth)
{
    db.exec(QStringLiteral("delete from 功能审核级别表"));
    if (depth > 0)
        QCOMPARE(db.exec(QStringLiteral("insert into 功能审核级别表 (工地名称, 功能名称, 审核级别) values (?, '供销(采购)合同', ?)"),
                         {kSite, depth}),
                 1);
}

DocumentOutcome save(test::AppFixture& f, const ContractHeader& h, const QList<QStringList>& rows = twoLines(),
                     const QString& drawn = QStringLiteral("GXHT230105001"))
{
    ContractSave s;
    s.header = checkContractFields(h, rows).header;
    s.lines = linesOfRows(rows);
    s.isNew = true;
    s.drawnNumber = drawn;
    s.today = QDate(2023, 1, 5);
    AuditEngine e(f.db(), f.ctx.session());
    return saveContract(e, s);
}

const AuditKind& gx()
{
    return *auditKindByIndex(16);
}

} // namespace

class TstSupplyContracts : public QObject {
    Q_OBJECT

private slots:
    void checks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("no site") << "site" << "" << "项目或工地名称不能为空！";
        QTest::newRow("no party A") << "partyA" << " " << "合同甲乙方都不能为空，请检查！";
        QTest::newRow("no supplier") << "supplier" << "" << "合同甲乙方都不能为空，请检查！";
        QTest::newRow("no limit") << "limit" << "" << "合同必填项不能为空，请检查！";
        QTest::newRow("no amount") << "amount" << "" << "合同必填项不能为空，请检查！";
        QTest::newRow("not a date") << "date" << "2023-02-30" << "日期格式输入不正确，正确格式\n应为( ####-##-##)。";
        QTest::newRow("301 characters") << "remark" << QString(301, QChar(u'字'))
                                        << "备注字数超限制，字符不能大于300,中间的每个空格都算一个字符)";
        QTest::newRow("300 characters") << "remark" << QString(300, QChar(u'字')) << "";
        QTest::newRow("slash in number") << "number" << "GXHT/2301" << "合同编号不能包含“/”“\\”“..”等字符，请修改后再保存！";
        QTest::newRow("dots as number") << "number" << ".." << "合同编号不能包含“/”“\\”“..”等字符，请修改后再保存！";
        QTest::newRow("no number") << "number" << " " << "合同编号不能为空！";
        QTest::newRow("all good") << "none" << "" << "";
    }
    void checks()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        ContractHeader h = header();
        if (field == "site")
            h.site = value;
        else if (field == "partyA")
            h.partyA = value;
        else if (field == "supplier")
            h.supplier = value;
        else if (field == "limit")
            h.paymentLimit = value;
        else if (field == "amount")
            h.amount = value;
        else if (field == "date")
            h.date = value;
        else if (field == "remark")
            h.remark = value;
        else if (field == "number")
            h.number = value;
        const ContractCheck c = checkContractFields(h, twoLines());
        QCOMPARE(c.message, message);
        QCOMPARE(c.ok, message.isEmpty());
    }

    // Gaps, an empty first row and materials that repeat as a pair.
    void lineChecks_data()
    {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QString>("message");
        const QStringList empty = gridRow(0, {}, {}, {}, {});
        QTest::newRow("gap") << QList<QStringList>{gridRow(1, "大材", "a", "1"), empty, gridRow(3, "大材", "b", "1")}
                             << "合同明细必须顺序填写不能空行或隔行填写！";
        QTest::newRow("empty first") << QList<QStringList>{empty, gridRow(2, "大材", "a", "1")}
                                     << "合同明细必须顺序填写不能空行或隔行填写！";
        QTest::newRow("same pair") << QList<QStringList>{gridRow(1, "大材", "钢筋", "Φ12"), gridRow(2, "大材", "钢筋", "Φ12")}
                                   << "材料‘钢筋Φ12’重复,请检查!";
        QTest::newRow("joined texts differ as pairs")
            << QList<QStringList>{gridRow(1, "大材", "钢筋Φ", "12"), gridRow(2, "大材", "钢筋", "Φ12")} << "";
        QTest::newRow("empty remark saved as 无") << twoLines() << "";
    }
    void lineChecks()
    {
        QFETCH(QList<QStringList>, rows);
        QFETCH(QString, message);
        ContractHeader h = header();
        h.remark = QStringLiteral("  ");
        const ContractCheck c = checkContractFields(h, rows);
        QCOMPARE(c.message, message);
        if (c.ok)
            QCOMPARE(c.header.remark, QStringLiteral("无"));
    }

    // Depth 0 is in force without audit states; depth d starts all six open.
    void saveAtDepth_data()
    {
        QTest::addColumn<int>("depth");
        QTest::newRow("0") << 0;
        QTest::newRow("2") << 2;
        QTest::newRow("6") << 6;
    }
    void saveAtDepth()
    {
        QFETCH(int, depth);
        test::AppFixture f;
        YQ_REQUIRE_DB(f.t);
        setDepth(f.db(), depth);
        const DocumentOutcome o = save(f, header());
        QVERIFY2(o.ok(), qPrintable(o.message));
        QCOMPARE(o.depth, depth);
        const Rows r = f.db().rows("select 状态, 级别, 审核状态, 审核状态6, 结算标志, 备注, 付款限额 from 供销合同表 where 编号 = ?",
                                   {o.key});
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].value(0).toInt(), depth == 0 ? 1 : 0);
        QCOMPARE(r[0].value(1).toInt(), depth);
        QCOMPARE(r[0].value(2).toString(), depth == 0 ? QString() : QStringLiteral("未审核"));
        QCOMPARE(r[0].value(3).isNull(), depth == 0);
        QCOMPARE(r[0].value(4).toInt(), 0);
        QCOMPARE(r[0].value(6).toDouble(), 80.0);
        // Lines come back in the order saved.
        const std::optional<StoredContract> stored = loadContract(f.db(), o.key);
        QVERIFY(stored);
        QCOMPARE(stored->lines.size(), 2);
        QCOMPARE(stored->lines[0].name, QStringLiteral("钢筋"));
        QCOMPARE(stored->lines[1].name, QStringLiteral("钢管"));
        QCOMPARE(stored->lines[1].amount, QStringLiteral("100"));
    }

    // Numbers: a drawn number another save took becomes the next free one;
    // a typed number already stored is refused.
    void numbers()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f.t);
        QVERIFY(save(f, header()).ok());
        const DocumentOutcome drawnTaken = save(f, header());
        QVERIFY2(drawnTaken.ok(), qPrintable(drawnTaken.message));
        QCOMPARE(drawnTaken.key, QStringLiteral("GXHT230105002"));
        QVERIFY(save(f, header("HT-甲-001")).ok());
        const DocumentOutcome typedTaken = save(f, header("HT-甲-001"));
        QCOMPARE(typedTaken.status, DocumentOutcome::Status::Taken);
        QCOMPARE(typedTaken.message, kNumberTaken);
        QCOMPARE(count(f.db(), "select count(*) from 供销合同表"), 3);
        QCOMPARE(count(f.db(), "select count(*) from 供销合同明细表 where 合同编号 = 'HT-甲-001'"), 2);
    }

    // Another copy settles the contract between show and save: the save and
    // the delete are refused and the settlement stays.
    void settledMeanwhile()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f.t);
        const DocumentOutcome first = save(f, header());
        QVERIFY(first.ok());
        AuditEngine e(f.db(), f.ctx.session());
        const QByteArray shown = e.fingerprint(contractKind(), first.key);
        std::unique_ptr<Db> other = f.t.connect();
        QCOMPARE(other->exec("update 供销合同表 set 结算标志 = 1, 结算日期 = '2023-02-01' where 编号 = ?", {first.key}), 1);
        ContractSave s;
        s.header = checkContractFields(header(), twoLines()).header;
        s.lines = linesOfRows(twoLines());
        s.isNew = false;
        s.storedNumber = first.key;
        s.fingerprint = shown;
        s.today = QDate(2023, 1, 5);
        const DocumentOutcome again = saveContract(e, s);
        QCOMPARE(again.status, DocumentOutcome::Status::Locked);
        QCOMPARE(deleteContract(e, first.key, shown).status, DocumentOutcome::Status::Locked);
        QCOMPARE(count(f.db(), "select 结算标志 from 供销合同表 where 编号 = ?", {first.key}), 1);
        QCOMPARE(count(f.db(), "select count(*) from 供销合同明细表 where 合同编号 = ?", {first.key}), 2);
    }

    // A delete takes lines, log rows and attachments, keeps the schedule,
    // and is refused while a document names the contract.
    void deleting()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f.t);
        const QString n = save(f, header()).key;
        Db& db = f.db();
        db.exec("insert into 审核日志表 (编号, 标识, 审核状态) values (?, 'GX', '通过')", {n});
        db.exec("insert into 附件表 (ID, 文件名称, 文件扩展名) values (?, '扫描', '.pdf')", {n});
        db.exec("insert into 付款进度表 (编号, 合同编号) values ('FKJD230105001', ?)", {n});
        db.exec("insert into 材料入库表 (编号, 合同编号, 品名, 规格) values ('RK230105001', ?, '钢筋', 'Φ12')", {n});
        AuditEngine e(db, f.ctx.session());
        const DocumentOutcome refused = deleteContract(e, n, {});
        QCOMPARE(refused.message, kHasDocuments);
        db.exec("delete from 材料入库表");
        QVERIFY(deleteContract(e, n, {}).ok());
        QCOMPARE(count(db, "select count(*) from 供销合同表"), 0);
        QCOMPARE(count(db, "select count(*) from 供销合同明细表"), 0);
        QCOMPARE(count(db, "select count(*) from 审核日志表 where 编号 = ?", {n}), 0);
        QCOMPARE(count(db, "select count(*) from 附件表 where ID = ?", {n}), 0);
        QCOMPARE(count(db, "select count(*) from 付款进度表 where 合同编号 = ?", {n}), 1);
    }

    // "GX" withdrawals: level 1 clears level 2 too; a passed next level and
    // a settlement block, the super-user included.
    void withdrawals()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f.t);
        setDepth(f.db(), 3);
        const QString n = save(f, header()).key;
        AuditEngine e(f.db(), f.ctx.session());
        QVERIFY(e.decide(gx(), n, {}, 1, "通过", "", "2023-01-06", {}).ok());
        QVERIFY(e.decide(gx(), n, {}, 2, "未通过", "退回", "2023-01-06", {}).ok());
        QCOMPARE(f.db().firstValue("select 审核状态2 from 供销合同表 where 编号 = ?", {n}).toString(), "未通过");
        // Level 1 is "未通过" now: nothing to withdraw there.
        QVERIFY(!e.withdraw(gx(), n, {}, 1, "").ok());
        f.db().exec("update 供销合同表 set 审核状态 = '通过', 审核状态2 = '通过', 审核人2 = 'kolva' where 编号 = ?", {n});
        const AuditResult blocked = e.withdraw(gx(), n, {}, 1, "");
        QCOMPARE(blocked.message, QStringLiteral("该合同二级审核已经通过，该级别无法反审核一级！"));
        f.db().exec("update 供销合同表 set 审核状态2 = '未通过' where 编号 = ?", {n});
        QVERIFY(e.withdraw(gx(), n, {}, 1, "撤回").ok());
        const Rows r = f.db().rows("select 审核状态, 审核状态2, 审核人2, 状态 from 供销合同表 where 编号 = ?", {n});
        QCOMPARE(r[0].value(0).toString(), "未审核");
        QCOMPARE(r[0].value(1).toString(), "未审核");
        QCOMPARE(r[0].value(2).toString(), "");
        QCOMPARE(count(f.db(), "select count(*) from 审核日志表 where 编号 = ? and 标识 = 'GX' and 审核状态 = '反审核'", {n}), 1);

        QVERIFY(e.decide(gx(), n, {}, 1, "通过", "", "2023-01-06", {}).ok());
        f.db().exec("update 供销合同表 set 结算标志 = 1 where 编号 = ?", {n});
        QCOMPARE(e.withdraw(gx(), n, {}, 1, "").message, QStringLiteral("该合同已经结算无法进行反审核！"));
        // A decision on a contract that is gone logs nothing.
        const int logs = count(f.db(), "select count(*) from 审核日志表");
        QVERIFY(!e.decide(gx(), "GXHT000000999", {}, 1, "通过", "", "2023-01-06", {}).ok());
        QVERIFY(!e.decide(gx(), n, {}, 4, "通过", "", "2023-01-06", {}).ok());
        QCOMPARE(count(f.db(), "select count(*) from 审核日志表"), logs);
    }

    // Delivered figures: receipts and direct deliveries of a 大材 line, the
    // small-material tables of a 零星材料 line, nothing for other categories.
    void deliveries()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f.t);
        Db& db = f.db();
        const QList<QStringList> rows = {gridRow(1, "大材", "钢筋", "Φ12", "1000"), gridRow(2, "零星材料", "铁钉", "5cm", "50"),
                                         gridRow(3, "租赁材料", "钢管", "48", "30")};
        const QString n = save(f, header(), rows).key;
        db.exec("insert into 材料入库表 (编号, 合同编号, 品名, 规格, 总量, 金额, 状态) values ('RK1', ?, '钢筋', 'Φ12', 10, 100, 0)",
                {n});
        db.exec("insert into 大材直进直出表 (编号, 合同编号, 品名, 规格, 总量, 金额) values ('ZJ1', ?, '钢筋', 'Φ12', 5, 60)", {n});
        db.exec("insert into 大材直进直出表 (编号, 合同编号, 品名, 规格, 总量, 金额) values ('ZJ2', ?, '钢筋', 'Φ14', 7, 70)", {n});
        db.exec("insert into 零星材料入库表 (编号, 合同编号, 品名, 规格, 数量, 金额) values ('LX1', ?, '铁钉', '5cm', 3, 9)", {n});
        db.exec("insert into 租赁明细表 (编号, 合同编号, 品名, 规格, 总量) values ('ZL1', ?, '钢管', '48', 4)", {n});
        const ContractLinesView v = contractLinesWithDeliveries(db, n);
        QVERIFY(v.ok);
        QCOMPARE(v.lines.size(), 3);
        QCOMPARE(v.lines[0].mid(8), (QStringList{"15", "10.67", "160"}));
        QCOMPARE(v.lines[1].mid(8), (QStringList{"3", "3.00", "9"}));
        QCOMPARE(v.lines[2].mid(8), (QStringList{"0", "", "0"}));
        QCOMPARE(v.totals.value(7), QStringLiteral("1080"));
        QCOMPARE(v.totals.value(10), QStringLiteral("169"));
        QCOMPARE(v.amountTotal, QStringLiteral("1080"));

        const std::optional<DeliveryView> d = contractDeliveries(db, n, QStringLiteral("材料采购合同"));
        QVERIFY(d);
        QCOMPARE(d->rows.size(), 4);
        QVERIFY(!contractDeliveries(db, n, QStringLiteral("其它合同")));
        QVERIFY(contractPayments(db, QString()).isEmpty());

        AuditEngine e(db, f.ctx.session());
        db.exec("delete from 材料入库表");
        db.exec("delete from 大材直进直出表");
        db.exec("delete from 零星材料入库表");
        db.exec("delete from 租赁明细表");
        QVERIFY(deleteContract(e, n, {}).ok());
        QVERIFY(!contractSheet(db, n));
    }

    // The query list matches typed text literally.
    void searchIsLiteral()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f.t);
        Session s = f.ctx.session();
        s.sites = SiteScope({kSite});
        f.ctx.setSession(s);
        ContractHeader h = header();
        h.supplier = QStringLiteral("100%钢材");
        QVERIFY(save(f, h).ok());
        h.supplier = QStringLiteral("宏达'钢_材");
        QVERIFY(save(f, h).ok());
        QCOMPARE(searchContracts(f.db(), f.ctx.session(), QStringLiteral("%")).size(), 1);
        QCOMPARE(searchContracts(f.db(), f.ctx.session(), QStringLiteral("'钢_")).size(), 1);
        QCOMPARE(searchContracts(f.db(), f.ctx.session(), QStringLiteral(" ")).size(), 2);
    }
};

QTEST_MAIN(TstSupplyContracts)
#include "tst_supply_contracts.moc"
