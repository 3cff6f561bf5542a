// Receipt notes in the database: the save with its stock and funds-flow
// postings, the edit and delete that take them back, the load, the budget
// gate and loan offset inside the save, and the audit's ledger hooks.
#include "documents/audit_engine.h"
#include "db/connection.h"
#include "documents/audit_kinds.h"
#include "materials/receipts/receipt_print.h"
#include "receipt_fixture.h"

#include <QtTest>

#include <atomic>
#include <barrier>
#include <thread>

using namespace yq;
using namespace yq::receipts;
using namespace yq::test;

class TstReceiptStore : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDb> t;
    Session session = receiptSession();

    Db& db() { return t->db(); }
    AuditEngine engine() { return AuditEngine(db(), session); }

    ReceiptSaveResult save(const ReceiptSave& s)
    {
        AuditEngine e = engine();
        return saveReceipt(e, s);
    }

    QString saveNew(const ReceiptSave& s)
    {
        const ReceiptSaveResult r = save(s);
        if (!r.ok())
            qWarning() << r.message;
        return r.outcome.key;
    }

    ReceiptSave editOf(const QString& number, ReceiptSave s)
    {
        s.isNew = false;
        s.header.number = number;
        s.loadedFingerprint = engine().fingerprint(receiptKind(), number);
        return s;
    }

    const AuditKind& kind() { return *auditKindByIndex(3); }

    AuditResult approve(const QString& number, int level, const QString& state = "通过")
    {
        AuditEngine e = engine();
        return e.decide(kind(), number, std::nullopt, level, state, "好", "2023-01-06",
                        e.fingerprint(kind(), number));
    }

    int flowRows(const QString& number)
    {
        return countOf(db(), "select count(*) from 资金流水表 where 单据编号 = ?", {number});
    }

private slots:
    void initTestCase() { registerReceiptRules(); }

    void init()
    {
        t = std::make_unique<TestDb>();
        YQ_REQUIRE_DB(*t);
        seedReceiptWorld(db());
    }

    // The entry window's paper carries vehicles and audit dates; the audit
    // window's fills only auditors and opinions beside the goods.
    void printFills_data()
    {
        QTest::addColumn<bool>("audit");
        QTest::newRow("entry window") << false;
        QTest::newRow("audit window") << true;
    }
    void printFills()
    {
        QFETCH(bool, audit);
        setDepth(db(), 1);
        ReceiptLine line = steel(2, 4000);
        line.plate = "京A12345";
        line.loads = 1;
        const QString key = saveNew(noteOf({line, cement(10, 5)}));
        const auto note = LoadReceipt(db(), key);
        QVERIFY(note);
        AuditTrailView trail;
        trail.levels[0] = {"通过", "王五", "2023-01-06", "同意"};
        QVERIFY(FillReceiptPrint(db(), session, *note, trail,
                                 audit ? ReceiptPrintFill::Audit : ReceiptPrintFill::Entry));
        const Rows rows = db().rows("select 品名, 金额, 审核人, 审核意见, 车牌号, 审核日期 from " + session.printTable() +
                                    " order by 金额 desc");
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].value(0).toString(), QString("螺纹钢"));
        QCOMPARE(rows[0].value(1).toDouble(), 8000.0);
        QCOMPARE(rows[0].value(2).toString(), QString("王五"));
        QCOMPARE(rows[0].value(3).toString(), QString("同意"));
        QCOMPARE(rows[0].value(4).toString(), audit ? QString() : QString("京A12345"));
        QCOMPARE(rows[0].value(5).isNull() || rows[0].value(5).toString().isEmpty(), audit);
    }

    void saveNewNote_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("paid");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("level1");
        QTest::addColumn<int>("ledgerRows");
        QTest::newRow("depth 0, paid: in force, booked") << 0 << "已付" << 1 << "" << 1;
        QTest::newRow("depth 0, unpaid: in force, no ledger") << 0 << "未付" << 1 << "" << 0;
        QTest::newRow("depth 2, paid: waiting, no ledger") << 2 << "已付" << 0 << "未审核" << 0;
        QTest::newRow("depth 2, unpaid") << 2 << "未付" << 0 << "未审核" << 0;
    }

    void saveNewNote()
    {
        QFETCH(int, depth);
        QFETCH(QString, paid);
        QFETCH(int, state);
        QFETCH(QString, level1);
        QFETCH(int, ledgerRows);
        setDepth(db(), depth);
        ReceiptSave s = noteOf({steel(2, 4100), cement(100, 4.5)}, paid, 0);
        s.header.number = "RK230105009"; // shown at "new"; numbered again at save
        const QString no = saveNew(s);
        QCOMPARE(no, QString("RK230105001"));

        QCOMPARE(countOf(db(), "select count(*) from 材料入库表 where 编号 = ? and 状态 = ? and 级别 = ?",
                         {no, state, depth}),
                 2);
        QCOMPARE(db().firstValue("select coalesce(审核状态, '') from 材料入库表 where 编号 = ? and 行号 = 2", {no})
                     .toString(),
                 level1);
        QCOMPARE(db().firstValue("select 品名 from 材料入库表 where 编号 = ? and 行号 = 2", {no}).toString(),
                 QString("水泥"));
        // Stock moves at every save, whatever the audit.
        QCOMPARE(stockQty(db(), 1), 12.0);
        QCOMPARE(stockAmount(db(), 1), 48200.0);
        QCOMPARE(db().firstValue("select 单位平均价格 from 材料规格表 where 编号 = 1").toDouble(), 4016.667);
        QCOMPARE(stockQty(db(), 2), 100.0);
        QCOMPARE(flowRows(no), ledgerRows);
    }

    void ledgerOfPaidNote()
    {
        setDepth(db(), 0);
        // Two lines of 600 and 400 with 200 written off against a loan of 500.
        QCOMPARE(db().exec("insert into 借款表 (编号, 借款类别, 借款人, 借款金额, 工地名称, 状态) values "
                           "('JK1', '借出', '李四', 500, ?, 1)",
                           {kSite}),
                 1);
        const QString no = saveNew(noteOf({steel(0.15, 4000), cement(100, 4)}, "已付", 200));
        QVERIFY(!no.isEmpty());
        QCOMPARE(db().firstValue("select 贷方金额 from 资金流水表 where 单据编号 = ?", {no}).toDouble(), 800.0);
        QCOMPARE(db().firstValue("select 摘要 from 资金流水表 where 单据编号 = ?", {no}).toString(),
                 QString("一号工地:李四 从某某建材采购材料(现金1000元 其中冲销200)"));
        QCOMPARE(db().firstValue("select 冲销金额 from 材料入库表 where 编号 = ? and 行号 = 2", {no}).toDouble(), 200.0);

        // An edit books again with the full-width colon; paid → unpaid removes it.
        ReceiptSave edit = editOf(no, noteOf({steel(0.15, 4000), cement(100, 4)}, "已付", 200));
        QVERIFY(save(edit).ok());
        QCOMPARE(flowRows(no), 1);
        QVERIFY(db().firstValue("select 摘要 from 资金流水表 where 单据编号 = ?", {no}).toString().startsWith(
            "一号工地：李四 从"));
        QVERIFY(save(editOf(no, noteOf({steel(0.15, 4000)}, "未付"))).ok());
        QCOMPARE(flowRows(no), 0);
    }

    void editReversesAndReposts()
    {
        setDepth(db(), 0);
        const QString no = saveNew(noteOf({steel(2, 4100), steel(1, 4200)}));
        QCOMPARE(stockQty(db(), 1), 13.0);
        QVERIFY(save(editOf(no, noteOf({steel(5, 4000)}))).ok());
        QCOMPARE(stockQty(db(), 1), 15.0);
        QCOMPARE(stockAmount(db(), 1), 60000.0);
        QCOMPARE(countOf(db(), "select count(*) from 材料入库表 where 编号 = ?", {no}), 1);

        // The site's depth rose: the edited paid note waits and loses its ledger row.
        QCOMPARE(flowRows(no), 1);
        setDepth(db(), 1);
        QVERIFY(save(editOf(no, noteOf({steel(5, 4000)}))).ok());
        QCOMPARE(flowRows(no), 0);
        QCOMPARE(countOf(db(), "select count(*) from 材料入库表 where 编号 = ? and 状态 = 0 and 审核状态 = '未审核'", {no}),
                 1);
        QCOMPARE(stockQty(db(), 1), 15.0);
    }

    void approvedNoteRefusesEdit()
    {
        setDepth(db(), 1);
        const QString no = saveNew(noteOf({steel(2, 4100)}));
        const ReceiptSave edit = editOf(no, noteOf({steel(9, 4100)}));
        QVERIFY(approve(no, 1).ok());
        const ReceiptSaveResult r = save(edit);
        QVERIFY(!r.ok());
        QVERIFY(!r.message.isEmpty());
        QCOMPARE(stockQty(db(), 1), 12.0);
        QCOMPARE(countOf(db(), "select count(*) from 材料入库表 where 编号 = ? and 状态 = 1", {no}), 1);
    }

    void budgetGateInsideSave()
    {
        setDepth(db(), 0);
        QCOMPARE(db().exec("update 工地名称 set 材料控制流程 = 4"), 1);
        QCOMPARE(db().exec("insert into 材料预算表 (编号, 工地名称, 类别, 品名, 规格, 单位, 预算数量, 控制标志) values "
                           "('YS1', ?, '大材', '螺纹钢', 'Φ12', '吨', 10, '是')",
                           {kSite}),
                 1);
        QCOMPARE(db().exec("insert into 采购计划审核表 (计划编号, 状态, 级别) values ('YS1', 1, 0)"), 1);

        // Two lines that each fit but together pass the remainder: the second is refused.
        ReceiptSaveResult r = save(noteOf({steel(6, 4000), steel(6, 4000)}));
        QVERIFY(!r.ok());
        QCOMPARE(r.message, QString("第2行的品名为：螺纹钢规格为：Φ12的材料超预算余量，余量为：4"));
        QCOMPARE(stockQty(db(), 1), 10.0);
        QCOMPARE(countOf(db(), "select count(*) from 材料入库表"), 0);

        // Equal to the remainder passes; a second note cannot take it again.
        const QString no = saveNew(noteOf({steel(10, 4000)}));
        QVERIFY(!no.isEmpty());
        QVERIFY(!save(noteOf({steel(1, 4000)})).ok());

        // An edit at flow 4 over the remainder leaves the note, stock and ledger untouched.
        QVERIFY(!save(editOf(no, noteOf({steel(11, 4000)}))).ok());
        QCOMPARE(stockQty(db(), 1), 20.0);
        QCOMPARE(flowRows(no), 1);

        // Flow 3: the edit is saved, its messages come after the commit.
        QCOMPARE(db().exec("update 工地名称 set 材料控制流程 = 3"), 1);
        r = save(editOf(no, noteOf({steel(11, 4000)})));
        QVERIFY(r.ok());
        QCOMPARE(r.budgetMessages, QStringList{"第1行的品名为：螺纹钢规格为：Φ12的材料超预算余量，余量为：10"});
        QCOMPARE(stockQty(db(), 1), 21.0);
    }

    // Two copies saving notes of one material at once: every posting lands
    // on the one stock row, and together they never pass the remainder.
    void twoCopiesShareStockAndBudget()
    {
        setDepth(db(), 0);
        QCOMPARE(db().exec("update 工地名称 set 材料控制流程 = 4"), 1);
        QCOMPARE(db().exec("insert into 材料预算表 (编号, 工地名称, 类别, 品名, 规格, 单位, 预算数量, 控制标志) values "
                           "('YS1', ?, '大材', '螺纹钢', 'Φ12', '吨', 6, '是')",
                           {kSite}),
                 1);
        QCOMPARE(db().exec("insert into 采购计划审核表 (计划编号, 状态, 级别) values ('YS1', 1, 0)"), 1);
        const ConnSpec spec = t->spec();
        std::atomic<int> saved = 0;
        std::barrier sync(2);
        auto writer = [&](int) {
            auto conn = openDb(spec);
            AuditEngine e(*conn, session);
            for (int i = 0; i < 5; ++i) {
                sync.arrive_and_wait();
                if (saveReceipt(e, noteOf({steel(1, 4000)}, "未付")).ok())
                    ++saved;
            }
        };
        std::thread a(writer, 0), b(writer, 1);
        a.join();
        b.join();
        QCOMPARE(saved.load(), 6);
        QCOMPARE(countOf(db(), "select count(distinct 编号) from 材料入库表"), 6);
        QCOMPARE(stockQty(db(), 1), 16.0);
        QCOMPARE(stockAmount(db(), 1), 64000.0);
    }

    void offsetCannotWriteLoanOffTwice()
    {
        setDepth(db(), 1);
        QCOMPARE(db().exec("insert into 借款表 (编号, 借款类别, 借款人, 借款金额, 工地名称, 状态) values "
                           "('JK1', '借出', '李四', 300, ?, 1)",
                           {kSite}),
                 1);
        const QString first = saveNew(noteOf({steel(1, 4000)}, "已付", 300));
        QVERIFY(!first.isEmpty());
        QCOMPARE(largestOffsetCents(db(), kSite, "李四", ""), 0);
        // The waiting note holds the loan; its own edit may keep its write-off.
        QCOMPARE(largestOffsetCents(db(), kSite, "李四", first), 30000);
        QCOMPARE(save(noteOf({steel(1, 4000)}, "已付", 0.01)).message, kOffsetTooLarge);
        QVERIFY(save(editOf(first, noteOf({steel(1, 4000)}, "已付", 300))).ok());

        // In force the write-off counts once as a repayment, not once per line.
        setDepth(db(), 0);
        const QString second = saveNew(noteOf({steel(1, 4000)}));
        QVERIFY(approve(first, 1).ok());
        QCOMPARE(largestOffsetCents(db(), kSite, "李四", second), 0);
        QCOMPARE(largestOffsetCents(db(), kSite, "李四", first), 30000);
    }

    void deleteTakesEverything()
    {
        setDepth(db(), 0);
        const QString no = saveNew(noteOf({steel(2, 4100), cement(10, 5)}));
        QCOMPARE(db().exec("insert into 审核日志表 (编号, 标识, 审核状态) values (?, 'RK', '通过'), (?, 'CK', '通过')",
                           {no, no}),
                 2);
        QCOMPARE(db().exec("insert into 附件表 (ID, 文件名称) values (?, 'a.txt')", {no}), 1);
        // The cement row vanished since the save: noted, the delete goes on.
        QCOMPARE(db().exec("delete from 材料规格表 where 编号 = 2"), 1);
        AuditEngine e = engine();
        const ReceiptDeleteResult r = deleteReceipt(e, no, e.fingerprint(receiptKind(), no));
        QVERIFY(r.ok());
        QCOMPARE(r.stock.warnings, QStringList{"材料库中没有水泥,P.O42.5该种物资请核实！"});
        QCOMPARE(stockQty(db(), 1), 10.0);
        QCOMPARE(stockAmount(db(), 1), 40000.0);
        QCOMPARE(countOf(db(), "select count(*) from 材料入库表"), 0);
        QCOMPARE(flowRows(no), 0);
        QCOMPARE(countOf(db(), "select count(*) from 审核日志表 where 编号 = ?", {no}), 1); // the "CK" row stays
        QCOMPARE(countOf(db(), "select count(*) from 附件表 where ID = ?", {no}), 0);
    }

    void deleteFailsWhole()
    {
        setDepth(db(), 0);
        const QString no = saveNew(noteOf({steel(2, 4100), cement(10, 5)}));
        // A warehouse gone refuses the reversal: nothing changes.
        QCOMPARE(db().exec("delete from 库房信息表 where 编号 = 2"), 1);
        AuditEngine e = engine();
        QVERIFY(!deleteReceipt(e, no, {}).ok());
        QCOMPARE(stockQty(db(), 1), 12.0);
        QCOMPARE(countOf(db(), "select count(*) from 材料入库表 where 编号 = ?", {no}), 2);
        QCOMPARE(flowRows(no), 1);
    }

    void loadKeepsLineOrder()
    {
        setDepth(db(), 2);
        ReceiptSave s = noteOf({cement(1, 5), steel(1, 4000), cement(2, 5)}, "未付");
        s.header.returnNote = true;
        const QString no = saveNew(s);
        QVERIFY(approve(no, 1).ok()); // an update that may reorder the rows on the server
        const auto note = LoadReceipt(db(), no);
        QVERIFY(note);
        QCOMPARE(note->lines.size(), 3);
        QCOMPARE(note->lines[0].qty, 1.0);
        QCOMPARE(note->lines[1].name, QString("螺纹钢"));
        QCOMPARE(note->lines[2].qty, 2.0);
        QCOMPARE(note->level, 2);
        QVERIFY(note->header.returnNote);
        QVERIFY(!note->isSettled());
        QVERIFY(!LoadReceipt(db(), "RK230105999"));
    }

    void auditBooksAtLastLevel_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("paid");
        QTest::newRow("depth 1 paid") << 1 << "已付";
        QTest::newRow("depth 3 paid") << 3 << "已付";
        QTest::newRow("depth 2 unpaid") << 2 << "未付";
    }

    void auditBooksAtLastLevel()
    {
        QFETCH(int, depth);
        QFETCH(QString, paid);
        setDepth(db(), depth);
        QCOMPARE(db().exec("insert into 借款表 (编号, 借款类别, 借款人, 借款金额, 工地名称, 状态) values "
                           "('JK1', '借出', '李四', 500, ?, 1)",
                           {kSite}),
                 1);
        const QString no = saveNew(noteOf({steel(0.25, 4000), cement(50, 4)}, paid, paid == "已付" ? 200 : 0));
        QVERIFY(!no.isEmpty());
        for (int k = 1; k <= depth; ++k) {
            QCOMPARE(flowRows(no), 0);
            QVERIFY(approve(no, k).ok());
        }
        QCOMPARE(countOf(db(), "select count(*) from 材料入库表 where 编号 = ? and 状态 = 1", {no}), 2);
        if (paid == "未付") {
            QCOMPARE(flowRows(no), 0);
            return;
        }
        QCOMPARE(flowRows(no), 1);
        QCOMPARE(db().firstValue("select 贷方金额 from 资金流水表 where 单据编号 = ?", {no}).toDouble(), 1000.0);
        QCOMPARE(db().firstValue("select 摘要 from 资金流水表 where 单据编号 = ?", {no}).toString(),
                 QString("一号工地：李四从某某建材采购材料(现金1200元 其中冲销200元)"));
        QCOMPARE(db().firstValue("select 日期 from 资金流水表 where 单据编号 = ?", {no}).toString(),
                 QString("2023-01-05"));

        // Withdrawing the last level takes the ledger row out again.
        AuditEngine e = engine();
        QVERIFY(e.withdraw(kind(), no, std::nullopt, depth, "撤回").ok());
        QCOMPARE(flowRows(no), 0);
        QCOMPARE(countOf(db(), "select count(*) from 材料入库表 where 编号 = ? and 状态 = 0", {no}), 2);
    }

    void rejectionMarksLowerLevels()
    {
        setDepth(db(), 4);
        const QString no = saveNew(noteOf({steel(1, 4000)}));
        QVERIFY(approve(no, 1).ok());
        QVERIFY(approve(no, 2).ok());
        QVERIFY(approve(no, 3, "未通过").ok());
        QCOMPARE(db().firstValue("select 审核状态 || 审核状态2 || 审核状态3 || 审核状态4 || 审核人2 from 材料入库表 "
                                 "where 编号 = ?",
                                 {no})
                     .toString(),
                 QString("未通过未通过未通过未审核张三"));
        QCOMPARE(flowRows(no), 0);
    }

    void settledNoteStaysApproved()
    {
        setDepth(db(), 1);
        const QString no = saveNew(noteOf({steel(1, 4000)}));
        QVERIFY(approve(no, 1).ok());
        QCOMPARE(db().exec("update 材料入库表 set 结算标志 = 1 where 编号 = ?", {no}), 1);
        AuditEngine e = engine();
        const AuditResult r = e.withdraw(kind(), no, std::nullopt, 1, "");
        QVERIFY(!r.ok());
        QCOMPARE(r.message, QString("该单据已经结算过，无法删除！"));
        QVERIFY(!deleteReceipt(e, no, {}).ok());
    }
};

QTEST_GUILESS_MAIN(TstReceiptStore)
#include "tst_receipt_store.moc"
