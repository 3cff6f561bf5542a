// Lookups by name and number, flag tests, the audit and plan readers, the
// sites of a project and the list splitter.
#include "db/db.h"
#include "db/dialect.h"
#include "lookups/audit_readers.h"
#include "lookups/lookups.h"
#include "session/session.h"
#include "support/fakes.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;

class TstLookups : public QObject {
    Q_OBJECT

private slots:
    void noByName()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QCOMPARE(db.exec("insert into 原材料供应商 (编号, 供应商名称, 类别) values (12, '宏达建材', '1000')"), 1);
        QCOMPARE(db.exec("insert into 分包商 (编号, 分包商名称) values ('FBS003', '宏达建材')"), 1);
        QCOMPARE(db.exec("insert into 库房信息表 (编号, 名称) values (7, '一号库')"), 1);
        test::ScriptedPrompt prompt;

        // Supplier names are trimmed; other kinds compare the name as given.
        QCOMPARE(GetNoByName(db, prompt, NoByName::Supplier, "  宏达建材 "), std::optional<QString>("12"));
        QCOMPARE(GetNoByName(db, prompt, NoByName::Warehouse, "一号库"), std::optional<QString>("7"));
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(GetNoByName(db, prompt, NoByName::Party, "  宏达建材 "), std::optional<QString>(""));
        QCOMPARE(prompt.texts(), QStringList{"数据库中不存在信息，请核实！"});
    }

    void nameByNo()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QCOMPARE(db.exec("insert into 库房信息表 (编号, 名称) values (7, '一号库')"), 1);
        QCOMPARE(db.exec("insert into 分包商 (编号, 分包商名称) values ('FBS003', '华建劳务')"), 1);
        test::ScriptedPrompt prompt;
        QCOMPARE(GetNameByNo(db, prompt, NameByNo::Warehouse, "007"), std::optional<QString>("一号库"));
        QCOMPARE(GetNameByNo(db, prompt, NameByNo::Warehouse, "8"), std::optional<QString>(""));
        QCOMPARE(GetNameByNo(db, prompt, NameByNo::Party, "FBS003"), std::optional<QString>("华建劳务"));
        QVERIFY(prompt.shown.isEmpty()); // the warehouse lookup says nothing
        QCOMPARE(GetNameByNo(db, prompt, NameByNo::Party, "FBS004"), std::optional<QString>(""));
        QCOMPARE(prompt.texts(), QStringList{"数据库中不存在此分包商，请核实！"});
        // Not a number: a failure for the caller, not "missing".
        QCOMPARE(GetNameByNo(db, prompt, NameByNo::Warehouse, "七"), std::nullopt);
    }

    void flags()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QCOMPARE(db.exec("insert into 合同表 (编号, 结算标志) values ('FBHT230105001', 1), ('FBHT230105002', 0)"), 2);
        QCOMPARE(db.exec("insert into 供销合同表 (编号, 结算标志) values ('GXHT230105001', 1), ('GXHT230105002', 0)"), 2);
        QCOMPARE(db.exec("insert into 供应商帐目明细 (工资编号, 结算标志) values ('FK230105001', 1)"), 1);
        QCOMPARE(db.exec("insert into 工地名称 (工地编号, 工地名称, 完结标志, 材料入库流程) values"
                         " (1, '一号工地', 0, ' 根据采购计划入库 '), (2, '二号工地', 1, null)"),
                 2);

        QVERIFY(ContractNotSettled(db, "FBHT230105001  "));
        QVERIFY(!ContractNotSettled(db, "FBHT230105002"));
        QVERIFY(!ContractNotSettled(db, "FBHT230105009"));
        QVERIFY(IsSupplyContractSettled(db, " GXHT230105001"));
        QVERIFY(!IsSupplyContractSettled(db, "GXHT230105002"));
        QVERIFY(IsSupplierAcctSettled(db, "FK230105001"));
        QVERIFY(!IsSupplierAcctSettled(db, "FK230105002"));

        QCOMPARE(IsSiteFinished(db, " 一号工地 "), std::optional<bool>(true));
        QCOMPARE(IsSiteFinished(db, "二号工地"), std::optional<bool>(false));
        QCOMPARE(IsSiteFinished(db, "三号工地"), std::optional<bool>(false));

        QCOMPARE(GetRkLc(db, "一号工地"), std::optional<QString>("根据采购计划入库"));
        QCOMPARE(GetRkLc(db, "二号工地"), std::nullopt); // null: the caller keeps its flow
        QCOMPARE(GetRkLc(db, "三号工地"), std::nullopt);
    }

    void auditReaders()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QCOMPARE(db.exec("insert into 借款表 (编号, 审核人, 审核意见, 审核人3, 审核状态, 审核状态2)"
                         " values ('JK230105001', '张三', '同意', '李四', '通过', '未审核')"),
                 1);
        const QString sql = "select * from 借款表 where 编号 = ?";

        AuditTrail trail;
        trail.auditors[5] = "keep";
        QVERIFY(ReadAuditTrail(db, sql, {"JK230105009"}, trail)); // no row: unchanged
        QCOMPARE(trail.auditors[5], QString("keep"));
        QVERIFY(ReadAuditTrail(db, sql, {"JK230105001"}, trail));
        QCOMPARE(trail.auditors, (std::array<QString, 6>{"张三", "", "李四", "", "", ""}));
        QCOMPARE(trail.opinions[0], QString("同意"));
        QVERIFY(!ReadAuditTrail(db, "select 审核人 from 借款表", {}, trail)); // columns missing

        AuditStates states;
        QVERIFY(ReadAuditStates(db, sql, {"JK230105001"}, states));
        QCOMPARE(states[0], QString("通过"));
        QCOMPARE(states[1], QString("未审核"));

        const PlanQty none = ReadPlanQty(db, "select sum(借款金额) as 预算数量, sum(借款金额) as 计划数量,"
                                             " sum(借款金额) as 入库数量 from 借款表 where 编号 = 'x'", {});
        QCOMPARE(none.budget + none.planned + none.received, 0.0);
        const PlanQty some = ReadPlanQty(db, "select 3.5 as 预算数量, 2 as 计划数量, 1 as 入库数量", {});
        QCOMPARE(some.budget, 3.5);
        QCOMPARE(some.planned, 2.0);
        QCOMPARE(some.received, 1.0);
    }

    void sitesOfAProject()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QCOMPARE(db.exec("insert into 工程项目表 (工程项目编号, 工程项目名称) values ('XM001', '城东项目'), ('XM002', '城西项目')"), 2);
        QCOMPARE(db.exec("insert into 工地名称 (工地编号, 工地名称, 工程项目编号) values"
                         " (1, 'A', 'XM001'), (2, 'B''s', 'XM001'), (3, 'C', 'XM001'), (4, 'D', 'XM002')"),
                 4);
        Session s;
        s.sites = SiteScope({"A", "B's", "D0"});
        const ProjectSites east = SiteListOfProject(db, s, " 城东项目 ");
        QVERIFY(east.ok);
        QCOMPARE(east.sites, (QStringList{"A", "B's"}));
        // The list reaches SQL bound, apostrophe and all.
        const SqlClause in = east.in("工地名称");
        QCOMPARE(db.firstValue("select count(*) from 工地名称 where" + in.sql, in.args).toInt(), 2);

        const ProjectSites west = SiteListOfProject(db, s, "城西项目");
        QVERIFY(west.ok);
        QVERIFY(west.sites.isEmpty());
        const SqlClause nothing = west.in("工地名称");
        QCOMPARE(db.firstValue("select count(*) from 工地名称 where" + nothing.sql, nothing.args).toInt(), 0);
    }

    void quoteList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QString>("textAfter");
        QTest::newRow("final comma") << "a,b," << QStringList{"a", "b"} << "a,b";
        QTest::newRow("final comma and blank") << "a,b, " << QStringList{"a", "b"} << "a,b";
        QTest::newRow("one") << "a" << QStringList{"a"} << "a";
        QTest::newRow("empty") << "" << QStringList{} << "";
        QTest::newRow("pieces keep their spaces") << " a, b" << QStringList{" a", " b"} << " a, b";
        QTest::newRow("apostrophe stays a value") << "B's,C" << QStringList{"B's", "C"} << "B's,C";
    }
    void quoteList()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, pieces);
        QFETCH(QString, textAfter);
        QCOMPARE(QuoteList(text), pieces);
        QCOMPARE(text, textAfter);
    }
};

QTEST_GUILESS_MAIN(TstLookups)
#include "tst_lookups.moc"
