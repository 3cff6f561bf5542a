// The save and delete contract every document kind shares: numbers, the
// edit lock and the fingerprint checked inside the transaction, the audit
// started at the site's depth, postings taken back exactly once.
#include "audit_test_kind.h"
#include "documents/audit_engine.h"
#include "db/dialect.h"
#include "documents/document_store.h"
#include "support/test_db.h"

#include <QtTest>

#include <barrier>
#include <thread>

using namespace yq;

namespace {

const QDate kToday(2023, 1, 5);

int count(Db& db, const QString& sql, const Args& args = {})
{
    return db.firstValue(sql, args).toInt();
}

struct Calls {
    int effective = 0;
    QList<bool> withdrawn;
    int posted = 0;
    int unposted = 0;
};

DocumentSave saveOf(const DocumentKind& kind, Calls& calls, const QString& key, bool isNew,
                    const QByteArray& fingerprint = {}, int lines = 3)
{
    DocumentSave s;
    s.kind = &kind;
    s.isNew = isNew;
    s.key = key;
    s.site = "一号工地";
    s.today = kToday;
    s.loadedFingerprint = fingerprint;
    s.writeRows = [&kind, lines](Db& db, const QString& number, const AuditStart& audit) {
        QList<QVariantList> rows;
        for (int i = 0; i < lines; ++i)
            rows << QVariantList{number, "一号工地", "2023-01-05", "张三", 10.0 + i};
        return insertDocumentRows(db, kind, {"编号", "工地名称", "日期", "制单人", "金额"}, rows, audit);
    };
    s.postAtSave = [&calls](Db&, const DocRef&) {
        ++calls.posted;
        return true;
    };
    s.unpostAtSave = [&calls](Db&, const DocRef&) {
        ++calls.unposted;
        return true;
    };
    return s;
}

void registerCalls(Calls& calls)
{
    AuditRules rules;
    rules.onEffective = [&calls](Db&, const DocRef&) {
        ++calls.effective;
        return true;
    };
    rules.onWithdrawn = [&calls](Db&, const DocRef&, bool wasInForce) {
        calls.withdrawn << wasInForce;
        return true;
    };
    registerAuditRules(test::kTestKindIndex, rules);
}

void setDepth(Db& db, int depth)
{
    db.exec("delete from 功能审核级别表");
    db.exec("insert into 功能审核级别表 (工地名称, 功能名称, 审核级别) values ('一号工地', '材料入库', ?)", {depth});
}

} // namespace

class TstDocumentStore : public QObject {
    Q_OBJECT

    AuditKind m_audit = test::testKind();
    DocumentKind m_kind = DocumentKind::of(m_audit, "CS", "行号");

private slots:
    void cleanup() { unregisterAuditRules(test::kTestKindIndex); }

    // Saved at depth 0, saved again after the site's depth became 2.
    void saveRoundTripAndDepthChange()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QVERIFY(test::makeTestTable(db));
        Calls calls;
        registerCalls(calls);
        AuditEngine engine(db, test::sessionOf("张三"));

        const DocumentOutcome first = saveDocument(engine, saveOf(m_kind, calls, "CS230105009", true));
        QVERIFY2(first.ok(), qPrintable(first.message));
        QCOMPARE(first.key, QString("CS230105001")); // numbered again at save
        QCOMPARE(first.depth, 0);
        QCOMPARE(count(db, "select count(*) from 测试单据表 where 编号 = ? and 状态 = 1 and 级别 = 0 and "
                           "审核状态6 is null and 审核人 is null",
                       {first.key}),
                 3);
        QCOMPARE(count(db, "select sum(行号) from 测试单据表"), 6);
        QCOMPARE(calls.effective, 1);
        QCOMPARE(calls.posted, 1);

        setDepth(db, 2);
        const DocumentOutcome second = saveDocument(engine, saveOf(m_kind, calls, first.key, false, first.fingerprint, 2));
        QVERIFY2(second.ok(), qPrintable(second.message));
        QCOMPARE(second.depth, 2);
        QCOMPARE(count(db, "select count(*) from 测试单据表 where 状态 = 0 and 级别 = 2"), 2);
        QCOMPARE(calls.withdrawn, QList<bool>{true});
        QCOMPARE(calls.unposted, 1);
        QCOMPARE(calls.posted, 2);
        QCOMPARE(calls.effective, 1);
        QCOMPARE(second.fingerprint, engine.fingerprint(m_kind, first.key));
    }

    // A kind that books otherwise at save than at an approval: its own
    // postings run in place of onEffective, and only when in force.
    void effectiveAtSaveReplacesTheKinds()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QVERIFY(test::makeTestTable(db));
        Calls calls;
        registerCalls(calls);
        AuditEngine engine(db, test::sessionOf("张三"));
        int own = 0;
        for (int depth : {0, 1}) {
            setDepth(db, depth);
            DocumentSave s = saveOf(m_kind, calls, "", true);
            s.effectiveAtSave = [&own](Db&, const DocRef&) {
                ++own;
                return true;
            };
            QVERIFY(saveDocument(engine, s).ok());
        }
        QCOMPARE(own, 1);
        QCOMPARE(calls.effective, 0);
    }

    // An approval given after the maker loaded the document: his save and
    // delete are refused and the approval stays.
    void approvalBetweenLoadAndChange_data()
    {
        QTest::addColumn<bool>("deleting");
        QTest::newRow("save") << false;
        QTest::newRow("delete") << true;
    }
    void approvalBetweenLoadAndChange()
    {
        QFETCH(bool, deleting);
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QVERIFY(test::makeTestTable(db));
        setDepth(db, 2);
        Calls calls;
        registerCalls(calls);
        AuditEngine maker(db, test::sessionOf("张三"));
        const DocumentOutcome saved = saveDocument(maker, saveOf(m_kind, calls, {}, true));
        QVERIFY(saved.ok());
        const QByteArray loaded = maker.fingerprint(m_kind, saved.key);

        auto other = t.connect();
        AuditEngine auditor(*other, test::sessionOf("李四"));
        QVERIFY(auditor.decide(m_audit, saved.key, {}, 1, "通过", "", "2023-01-06", {}).ok());

        const DocumentOutcome refused = deleting ? deleteDocument(maker, m_kind, saved.key, {}, loaded)
                                             : saveDocument(maker, saveOf(m_kind, calls, saved.key, false, loaded));
        QCOMPARE(refused.status, DocumentOutcome::Status::Locked);
        QCOMPARE(refused.message, QString("该单据已审核通过或已结算，不能修改或删除！"));
        QCOMPARE(count(db, "select count(*) from 测试单据表 where 审核状态 = '通过' and 审核人 = '李四'"), 3);
        QVERIFY(calls.withdrawn.isEmpty());
        QCOMPARE(calls.unposted, 0);
    }

    // Who may change a document, and a change by another copy since the load.
    void locksAndChanges()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QVERIFY(test::makeTestTable(db));
        Calls calls;
        AuditEngine maker(db, test::sessionOf("张三"));
        const DocumentOutcome saved = saveDocument(maker, saveOf(m_kind, calls, {}, true));
        QVERIFY(saved.ok());

        AuditEngine stranger(db, test::sessionOf("王五"));
        QCOMPARE(stranger.editable(m_kind, saved.key), EditState::NotMaker);
        const DocumentOutcome notMaker = deleteDocument(stranger, m_kind, saved.key, {}, saved.fingerprint);
        QCOMPARE(notMaker.message, QString("用户只能修改或删除自己所填写的单据！"));
        AuditEngine super(db, test::sessionOf("kolva"));
        QCOMPARE(super.editable(m_kind, saved.key), EditState::Editable);

        QCOMPARE(db.exec("update 测试单据表 set 金额 = 1 where 行号 = 1"), 1);
        const DocumentOutcome stale = saveDocument(maker, saveOf(m_kind, calls, saved.key, false, saved.fingerprint));
        QCOMPARE(stale.status, DocumentOutcome::Status::Changed);
        QCOMPARE(stale.message, QString("该记录已被他人修改或删除，请刷新后再操作！"));

        QCOMPARE(db.exec("update 测试单据表 set 结算标志 = 1 where 行号 = 2"), 1);
        QCOMPARE(maker.editable(m_kind, saved.key), EditState::Settled);
        QCOMPARE(maker.editable(m_kind, "CS999"), EditState::Missing);
        QCOMPARE(count(db, "select count(*) from 测试单据表"), 3);
    }

    // A delete takes the rows, the attachments and the document's own log
    // rows; another kind's trail under the same number stays.
    void deleteTakesEverything()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QVERIFY(test::makeTestTable(db));
        Calls calls;
        registerCalls(calls);
        AuditEngine engine(db, test::sessionOf("张三"));
        const DocumentOutcome saved = saveDocument(engine, saveOf(m_kind, calls, {}, true));
        QVERIFY(saved.ok());
        db.exec("insert into 附件表 (ID, 文件名称, 文件扩展名) values (?, 'a', '.jpg')", {saved.key});
        db.exec("insert into 审核日志表 (编号, 标识, 审核状态) values (?, 'CS', '通过'), (?, 'XX', '通过')",
                {saved.key, saved.key});
        const DocumentOutcome gone = deleteDocument(engine, m_kind, saved.key, {}, engine.fingerprint(m_kind, saved.key),
                                                [&calls](Db&, const DocRef&) {
                                                    ++calls.unposted;
                                                    return true;
                                                });
        QVERIFY2(gone.ok(), qPrintable(gone.message));
        QCOMPARE(count(db, "select count(*) from 测试单据表"), 0);
        QCOMPARE(count(db, "select count(*) from 附件表"), 0);
        QCOMPARE(count(db, "select count(*) from 审核日志表"), 1);
        QCOMPARE(calls.withdrawn, QList<bool>{true});
        QCOMPARE(calls.unposted, 1);
    }

    // Two copies saving new documents on one day get two numbers.
    void twoCopiesTwoNumbers()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QVERIFY(test::makeTestTable(t.db()));
        const ConnSpec spec = t.spec();
        QStringList numbers[2];
        std::barrier sync(2);
        auto writer = [&](int who) {
            auto db = openDb(spec);
            AuditEngine engine(*db, test::sessionOf("张三"));
            Calls calls;
            for (int i = 0; i < 5; ++i) {
                sync.arrive_and_wait();
                const DocumentOutcome o = saveDocument(engine, saveOf(m_kind, calls, {}, true));
                numbers[who] << (o.ok() ? o.key : o.message);
            }
        };
        std::thread a(writer, 0), b(writer, 1);
        a.join();
        b.join();
        QSet<QString> all;
        for (const QStringList& list : numbers)
            for (const QString& n : list) {
                QVERIFY2(n.startsWith("CS230105"), qPrintable(n));
                all.insert(n);
            }
        QCOMPARE(all.size(), 10);
        QCOMPARE(count(t.db(), "select count(distinct 编号) from 测试单据表"), 10);
    }

    // Letters shared by two tables never give one number twice.
    void sharedLettersCountAcrossTables()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QVERIFY(db.exec("insert into 材料出库表 (编号) values ('CK230105004')") == 1);
        if (dialect::tableExists(db, "银行存款表"))
            QVERIFY(db.exec("insert into 银行存款表 (编号) values ('CK230105007')") == 1);
        const QString next = peekDocNo(db, kToday, {"材料出库表", "CK"});
        QCOMPARE(next, QString(dialect::tableExists(db, "银行存款表") ? "CK230105008" : "CK230105005"));
    }
};

QTEST_GUILESS_MAIN(TstDocumentStore)
#include "tst_document_store.moc"
