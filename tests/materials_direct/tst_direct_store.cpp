// Direct deliveries in the database: the save with its funds-flow row and
// catalogue rows (never stock), the re-save and delete that replace or take
// them, the checks made again inside the transaction (approval, settlement,
// maker, budget flow 4, the buyer's advance) and the load.
#include "documents/audit_engine.h"
#include "documents/audit_kinds.h"
#include "direct_fixture.h"
#include "support/fakes.h"

#include <QtTest>

using namespace yq;
using namespace yq::direct;
using namespace yq::test;

class TstDirectStore : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDb> t;
    Session session = directSession();

    Db& db() { return t->db(); }
    AuditEngine engine() { return AuditEngine(db(), session); }

    DirectSaveResult save(const DirectSave& s)
    {
        AuditEngine e = engine();
        return saveDirectDoc(e, s);
    }

    QString saveNew(const DirectSave& s)
    {
        const DirectSaveResult r = save(s);
        if (!r.ok())
            qWarning() << r.message;
        return r.outcome.key;
    }

    DirectSave editOf(const QString& number, DirectSave s)
    {
        s.isNew = false;
        s.header.number = number;
        s.loadedFingerprint = engine().fingerprint(directKind(), number);
        return s;
    }

    int rowsOf(const QString& number)
    {
        return countOf(db(), "select count(*) from 大材直进直出表 where 编号 = ?", {number});
    }

    int flowRows(const QString& number)
    {
        return countOf(db(), "select count(*) from 资金流水表 where 单据编号 = ?", {number});
    }

private slots:
    void init()
    {
        t = std::make_unique<TestDb>();
        YQ_REQUIRE_DB(*t);
        seedDirectWorld(db());
    }

    void saveNewDocument_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("paid");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("level6");
        QTest::addColumn<int>("ledgerRows");
        QTest::newRow("depth 0, paid: in force, booked") << 0 << "已付" << 1 << "" << 1;
        QTest::newRow("depth 0, unpaid: in force, no ledger") << 0 << "未付" << 1 << "" << 0;
        QTest::newRow("depth 2, paid: waiting, six levels") << 2 << "已付" << 0 << "未审核" << 0;
        QTest::newRow("depth 2, unpaid") << 2 << "未付" << 0 << "未审核" << 0;
    }

    // Two lines in warehouse A and one in B, 1000 in all, 200 written off in cash.
    void saveNewDocument()
    {
        QFETCH(int, depth);
        QFETCH(QString, paid);
        QFETCH(int, state);
        QFETCH(QString, level6);
        QFETCH(int, ledgerRows);
        setDepth(db(), depth);
        lend(db(), 500);
        DirectSave s = docOf({steel(0.1, 4000), steel(0.05, 4000), sand(10, 40)}, paid, paid == "已付" ? 200 : 0);
        s.header.number = "ZJK230105009"; // shown at "new"; numbered again at save
        const DirectSaveResult r = save(s);
        QVERIFY2(r.ok(), qPrintable(r.message));
        const QString no = r.outcome.key;
        QCOMPARE(no, QString("ZJK230105001"));
        QCOMPARE(r.mayPrint(), depth == 0);

        QCOMPARE(countOf(db(), "select count(*) from 大材直进直出表 where 编号 = ? and 状态 = ? and 级别 = ?",
                         {no, state, depth}),
                 3);
        QCOMPARE(db().firstValue("select coalesce(审核状态6, '') from 大材直进直出表 where 编号 = ? and 行号 = 3", {no})
                     .toString(),
                 level6);
        QCOMPARE(db().firstValue("select 品名 from 大材直进直出表 where 编号 = ? and 行号 = 3", {no}).toString(),
                 QString("中砂"));
        QCOMPARE(db().firstValue("select 施工单位 || '/' || 领料人 from 大材直进直出表 where 编号 = ? and 行号 = 1", {no})
                     .toString(),
                 QString("木工班/王五"));
        // Stock never moves.
        QCOMPARE(db().firstValue("select 数量 from 材料规格表 where 编号 = 1").toDouble(), 10.0);
        QCOMPARE(flowRows(no), ledgerRows);
        if (ledgerRows) {
            QCOMPARE(db().firstValue("select 贷方金额 from 资金流水表 where 单据编号 = ?", {no}).toDouble(), 800.0);
            QCOMPARE(db().firstValue("select 摘要 from 资金流水表 where 单据编号 = ?", {no}).toString(),
                     QString("一号工地：李四从某某建材采购材料(现金1000元 其中冲销200元)"));
            QCOMPARE(db().firstValue("select coalesce(银行帐号, '') from 资金流水表 where 单据编号 = ?", {no}).toString(),
                     QString());
        }
    }

    void loadGivesWhatWasSaved()
    {
        setDepth(db(), 2);
        DirectSave s = docOf({steel(2, 4000), sand(3, 40)}, "未付");
        s.header.remark = "退货 ";
        s.header.returnNote = true;
        s.header.stage = "主体";
        s.lines[1].plate = "粤A1";
        s.lines[1].loadWeight = 12.5;
        const QString no = saveNew(s);
        const auto doc = loadDirectDoc(db(), no);
        QVERIFY(doc.has_value());
        QCOMPARE(doc->header.collector, QString("王五"));
        QCOMPARE(doc->header.stage, QString("主体"));
        QCOMPARE(doc->header.remark, QString("退货 "));
        QVERIFY(doc->header.returnNote);
        QCOMPARE(doc->level, 2);
        QCOMPARE(doc->lines.size(), 2);
        QCOMPARE(doc->lines[1].plate, QString("粤A1"));
        QCOMPARE(doc->lines[1].loadWeight.toDouble(), 12.5);
        QCOMPARE(directListRow(*doc).size(), 21);
        QVERIFY(!loadDirectDoc(db(), "ZJK230105999").has_value());
    }

    void resaveReplacesLinesAndLedger()
    {
        setDepth(db(), 0);
        const QString no = saveNew(docOf({steel(1, 4000), sand(10, 40)}));
        QCOMPARE(flowRows(no), 1);
        // Paid → unpaid: lines replaced, the ledger row gone.
        QVERIFY(save(editOf(no, docOf({sand(5, 40)}, "未付"))).ok());
        QCOMPARE(rowsOf(no), 1);
        QCOMPARE(flowRows(no), 0);
        // At depth 2 a paid re-save waits for its audit: no ledger row either.
        setDepth(db(), 2);
        QVERIFY(save(editOf(no, docOf({sand(5, 40)}))).ok());
        QCOMPARE(flowRows(no), 0);
        QCOMPARE(countOf(db(), "select count(*) from 大材直进直出表 where 编号 = ? and 状态 = 0", {no}), 1);
    }

    void deleteTakesEverything()
    {
        setDepth(db(), 0);
        const QString no = saveNew(docOf({steel(1, 4000), sand(10, 40)}));
        QCOMPARE(db().exec("insert into 审核日志表 (编号, 标识, 审核状态) values (?, 'DC', '通过'), (?, 'RK', '通过')",
                           {no, no}),
                 2);
        QCOMPARE(db().exec("insert into 附件表 (ID, 文件名称) values (?, 'a.txt')", {no}), 1);
        AuditEngine e = engine();
        QVERIFY(deleteDirectDoc(e, no, e.fingerprint(directKind(), no)).ok());
        QCOMPARE(rowsOf(no), 0);
        QCOMPARE(flowRows(no), 0);
        QCOMPARE(countOf(db(), "select count(*) from 审核日志表 where 编号 = ?", {no}), 1); // the "RK" row stays
        QCOMPARE(countOf(db(), "select count(*) from 附件表 where ID = ?", {no}), 0);
    }

    // What changed since the show refuses the save or delete and leaves the document whole.
    void changedSinceShowRefuses_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("user");
        QTest::newRow("approved at level 1 on another connection") << "approve" << "张三";
        QTest::newRow("settled by a supplier settlement") << "settle" << "张三";
        QTest::newRow("another user's document") << "" << "赵六";
        QTest::newRow("kolva may") << "" << "kolva";
    }

    void changedSinceShowRefuses()
    {
        QFETCH(QString, change);
        QFETCH(QString, user);
        setDepth(db(), change == "approve" ? 1 : 0);
        const QString no = saveNew(docOf({steel(1, 4000), sand(10, 40)}));
        QVERIFY(!no.isEmpty());
        const QByteArray shown = engine().fingerprint(directKind(), no);
        if (change == "approve") {
            const auto other = t->connect();
            QVERIFY(other);
            AuditEngine e(*other, session);
            const AuditKind& kind = *auditKindByIndex(4);
            QVERIFY(e.decide(kind, no, std::nullopt, 1, "通过", "好", "2023-01-06", e.fingerprint(kind, no)).ok());
        } else if (change == "settle") {
            QCOMPARE(db().exec("update 大材直进直出表 set 结算标志 = 1 where 编号 = ?", {no}), 2);
        }
        session = directSession(user);
        DirectSave edit = docOf({sand(1, 40)});
        edit.isNew = false;
        edit.header.number = no;
        edit.loadedFingerprint = change == "approve" ? QByteArray() : shown;
        const DirectSaveResult r = save(edit);
        AuditEngine e = engine();
        const DocumentOutcome del = deleteDirectDoc(e, no, {});
        if (user == "kolva") {
            QVERIFY2(r.ok(), qPrintable(r.message));
            QVERIFY(del.ok());
            return;
        }
        QVERIFY(!r.ok());
        QVERIFY(!r.message.isEmpty());
        QVERIFY(r.message != doc_msg::kDbFailed);
        QVERIFY(!del.ok());
        QCOMPARE(rowsOf(no), 2);
    }

    void resaveOfDeletedDocumentRefused()
    {
        setDepth(db(), 0);
        const QString no = saveNew(docOf({steel(1, 4000)}));
        DirectSave edit = editOf(no, docOf({steel(2, 4000)}));
        QCOMPARE(db().exec("delete from 大材直进直出表 where 编号 = ?", {no}), 1);
        const DirectSaveResult r = save(edit);
        QVERIFY(!r.ok());
        QCOMPARE(r.message, doc_msg::kChanged);
        QCOMPARE(rowsOf(no), 0);
    }

    // Flow 4 refuses inside the save what the lines above and other documents left.
    void budgetGateInsideSave()
    {
        setDepth(db(), 0);
        QCOMPARE(db().exec("update 工地名称 set 材料控制流程 = 4"), 1);
        QCOMPARE(db().exec("insert into 材料预算表 (编号, 工地名称, 类别, 品名, 规格, 单位, 预算数量, 控制标志) values "
                           "('YS1', ?, '大材', '中砂', '细', '方', 10, '是')",
                           {kSite}),
                 1);
        QCOMPARE(db().exec("insert into 采购计划审核表 (计划编号, 状态) values ('YS1', 1)"), 1);
        const QString no = saveNew(docOf({sand(4, 40), sand(4, 40)}));
        QVERIFY(!no.isEmpty());
        // A re-save counts its own old lines out: 8 again passes, 11 does not.
        QVERIFY(save(editOf(no, docOf({sand(5, 40), sand(3, 40)}))).ok());
        const DirectSaveResult over = save(editOf(no, docOf({sand(6, 40), sand(5, 40)})));
        QVERIFY(!over.ok());
        QCOMPARE(over.message, QString("第2行的品名为：中砂规格为：细的材料超预算余量，余量为：4"));
        QCOMPARE(countOf(db(), "select sum(总量) from 大材直进直出表 where 编号 = ?", {no}), 8);
        // Another document finds 2 left.
        QVERIFY(!save(docOf({sand(3, 40)})).ok());
        QVERIFY(save(docOf({sand(2, 40)})).ok());
    }

    // One advance of 500: a waiting document holding 300 leaves 200 for the next.
    void oneAdvanceWrittenOffOnce()
    {
        setDepth(db(), 2);
        lend(db(), 500);
        const QString first = saveNew(docOf({steel(0.1, 4000)}, "已付", 300));
        QVERIFY(!first.isEmpty());
        const DirectSaveResult second = save(docOf({steel(0.1, 4000)}, "已付", 300));
        QVERIFY(!second.ok());
        QCOMPARE(second.message, kOffsetTooLarge);
        QVERIFY(save(docOf({steel(0.1, 4000)}, "已付", 200)).ok());
        // Its own re-save keeps its write-off.
        QVERIFY(save(editOf(first, docOf({steel(0.1, 4000)}, "已付", 300))).ok());
        // In force, the view counts the write-off once per document, not per line.
        setDepth(db(), 0);
        db().exec("delete from 大材直进直出表");
        const QString inForce = saveNew(docOf({steel(0.05, 4000), steel(0.05, 4000)}, "已付", 300));
        QVERIFY(!inForce.isEmpty());
        QCOMPARE(db().firstValue("select sum(Hkje) from YgQk where 姓名 = '李四'").toDouble(), 300.0);
        QCOMPARE(purchaseOffsetLeft(inForce), 50000);
    }

    // A missing catalogue row: one question per material, created without quantity on Yes.
    void catalogueRowsOnRequest()
    {
        setDepth(db(), 0);
        DirectSave s = docOf({sand(2, 40), sand(3, 40), sand(1, 40, "一号库"), steel(1, 4000)});
        ScriptedPrompt prompt;
        prompt.answers = {true, false};
        QVERIFY(prepareDirectSave(db(), prompt, s));
        QCOMPARE(prompt.shown.size(), 2);
        QCOMPARE(prompt.unexpected, 0);
        QVERIFY(save(s).ok());
        QCOMPARE(countOf(db(), "select count(*) from 材料规格表 where 品名 = '中砂'"), 1);
        QCOMPARE(db().firstValue("select 单位平均价格 from 材料规格表 where 品名 = '中砂'").toDouble(), 40.0);
        QCOMPARE(db().firstValue("select coalesce(数量, 0) from 材料规格表 where 品名 = '中砂'").toDouble(), 0.0);
        QCOMPARE(countOf(db(), "select count(*) from 材料品名表 where 品名 = '中砂'"), 1);
        QCOMPARE(rowsOf(saveNew(s)), 4);

        DirectSave unknown = docOf({sand(2, 40, "三号库")});
        ScriptedPrompt p2;
        QVERIFY(!prepareDirectSave(db(), p2, unknown));
        QCOMPARE(p2.texts(), QStringList{"三号库：该库房不存在，请检查！"});
    }

    void thousandthNumberRefused()
    {
        setDepth(db(), 0);
        QCOMPARE(db().exec("insert into 大材直进直出表 (编号, 工地名称, 制单人) values ('ZJK230105999', ?, '张三')", {kSite}),
                 1);
        const DirectSaveResult r = save(docOf({steel(1, 4000)}));
        QVERIFY(!r.ok());
        QCOMPARE(r.outcome.status, DocumentOutcome::Status::NoNumber);
        QCOMPARE(countOf(db(), "select count(*) from 大材直进直出表"), 1);
    }

private:
    qint64 purchaseOffsetLeft(const QString& number);
};

#include "debts/staff_debts.h"

qint64 TstDirectStore::purchaseOffsetLeft(const QString& number)
{
    return purchaseOffsetLeftCents(db(), kDirectTable, kSite, "李四", number);
}

QTEST_GUILESS_MAIN(TstDirectStore)
#include "tst_direct_store.moc"
