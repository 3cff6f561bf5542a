// Issue notes stored by the document kit: the rows and audit columns of a
// save by depth, the stock they take and give back, deletion with its
// attachments and log rows, missing stock rows, and two running copies.
#include "documents/audit_engine.h"
#include "issue_fixture.h"
#include "materials/issues/issue_store.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;
using namespace yq::issues;
using test::issueLine;
using test::issueNote;
using test::stockOf;

namespace {

int count(Db& db, const QString& sql, const Args& args = {})
{
    return db.firstValue(sql, args).toInt();
}

const QDate kToday(2023, 1, 5);

IssueChange saveNew(test::AppFixture& f, const IssueNote& n)
{
    AuditEngine e(f.db(), f.ctx.session());
    return saveIssueNote(e, n, true, {}, kToday);
}

} // namespace

class TstIssueStore : public QObject {
    Q_OBJECT

private slots:
    void saveByDepth_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("level6");
        // A note in force at once has no levels to wait for.
        QTest::newRow("in force at once") << 0 << 1 << "";
        QTest::newRow("waits for two levels") << 2 << 0 << "未审核";
    }

    // A new note: one row per line in save order, the audit columns of its
    // depth, each line taken out of stock whatever the audit.
    void saveByDepth()
    {
        QFETCH(int, depth);
        QFETCH(int, state);
        QFETCH(QString, level6);
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::seedIssueStock(f);
        test::setIssueDepth(f.db(), depth);
        const IssueChange c = saveNew(f, issueNote({issueLine("一号库", "水泥", "P42.5", 5, 400),
                                                   issueLine("一号库", "钢筋", "Φ12", 30, 50)}));
        QVERIFY2(c.outcome.ok(), qPrintable(c.outcome.message));
        QCOMPARE(c.outcome.key, QString("CK230105001"));
        QCOMPARE(c.outcome.depth, depth);
        Db& db = f.db();
        QCOMPARE(count(db, "select count(*) from 材料出库表 where 编号 = 'CK230105001' and 状态 = ? and 级别 = ? and "
                           "coalesce(审核状态6, '') = ? and 制单人 = '张三' and 承包商名称 = '木工班'",
                       {state, depth, level6}),
                 2);
        QCOMPARE(db.firstValue("select 品名 from 材料出库表 where 行号 = 1").toString(), QString("水泥"));
        QCOMPARE(stockOf(db, 1), (QList<double>{70, 3500, 50}));
        QCOMPARE(stockOf(db, 2), (QList<double>{15, 6000, 400}));
        QVERIFY(c.notes.warnings.isEmpty());
        QCOMPARE(count(db, "select count(*) from 大材出库视图 where 工地名称 = ? and 品名 = '钢筋' and zl = 30 and je = 1500",
                       {test::kSite}),
                 1);
    }

    // An edit with the same lines ends where it began; a delete gives back
    // what the note took and removes its rows, attachments and "CK" log rows
    // but not a bank deposit's rows under the same number.
    void editAndDelete()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::seedIssueStock(f);
        Db& db = f.db();
        const IssueNote n = issueNote({issueLine("一号库", "钢筋", "Φ12", 30, 50), issueLine("二号库", "钢筋", "Φ12", 4, 60)});
        const IssueChange saved = saveNew(f, n);
        QVERIFY(saved.outcome.ok());
        const QList<double> afterSave = stockOf(db, 1);
        QCOMPARE(afterSave, (QList<double>{70, 3500, 50}));
        QCOMPARE(stockOf(db, 3), (QList<double>{6, 360, 60}));

        AuditEngine e(db, f.ctx.session());
        IssueNote edited = n;
        edited.header.number = saved.outcome.key;
        const IssueChange again = saveIssueNote(e, edited, false, saved.outcome.fingerprint, kToday);
        QVERIFY2(again.outcome.ok(), qPrintable(again.outcome.message));
        QCOMPARE(again.outcome.key, saved.outcome.key);
        QCOMPARE(stockOf(db, 1), afterSave);
        QCOMPARE(count(db, "select count(*) from 材料出库表"), 2);

        db.exec("insert into 附件表 (ID, 文件名称, 文件扩展名) values (?, 'a', '.jpg')", {saved.outcome.key});
        db.exec("insert into 审核日志表 (编号, 标识, 审核状态) values (?, 'CK', '通过'), (?, 'CQK', '通过')",
                {saved.outcome.key, saved.outcome.key});
        const IssueChange gone = deleteIssueNote(e, saved.outcome.key, again.outcome.fingerprint);
        QVERIFY2(gone.outcome.ok(), qPrintable(gone.outcome.message));
        QCOMPARE(stockOf(db, 1), (QList<double>{100, 5000, 50}));
        QCOMPARE(stockOf(db, 3), (QList<double>{10, 600, 60}));
        QCOMPARE(count(db, "select count(*) from 材料出库表"), 0);
        QCOMPARE(count(db, "select count(*) from 附件表"), 0);
        QCOMPARE(db.firstValue("select 标识 from 审核日志表").toString(), QString("CQK"));
        QCOMPARE(count(db, "select count(*) from 审核日志表"), 1);
    }

    // A line without its stock row is refused before anything is written; a
    // stored line whose row has gone since is skipped at delete with a notice.
    void missingStockRows()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::seedIssueStock(f);
        Db& db = f.db();
        QVERIFY(!prepareIssueSave(db, f.prompt, f.ctx.session(), issueNote({issueLine("一号库", "钢筋", "Φ16", 1, 1)})));
        QCOMPARE(f.prompt.texts().first(), QString("材料库中没有钢筋,Φ16该种物资请核实！"));
        f.prompt.shown.clear();
        QVERIFY(!prepareIssueSave(db, f.prompt, f.ctx.session(), issueNote({issueLine("三号库", "钢筋", "Φ12", 1, 1)})));
        QCOMPARE(f.prompt.texts(), QStringList{"三号库不存在，请检查！"});
        f.prompt.shown.clear();
        QVERIFY(!prepareIssueSave(db, f.prompt, f.ctx.session(), issueNote({issueLine("他人库", "钢筋", "Φ12", 1, 1)})));
        QCOMPARE(f.prompt.texts(), QStringList{"您没有该库房的操作权限！"});
        f.prompt.shown.clear();
        IssueNote elsewhere = issueNote({issueLine("一号库", "钢筋", "Φ12", 1, 1)});
        elsewhere.header.site = "二号工地";
        QVERIFY(!prepareIssueSave(db, f.prompt, f.ctx.session(), elsewhere));
        QCOMPARE(f.prompt.texts(), QStringList{"您没有该工地的操作权限！"});
        QCOMPARE(count(db, "select count(*) from 材料出库表"), 0);
        f.prompt.answers = {};
        f.prompt.unexpected = 0;

        // Even past the check, the posting refuses a missing row: nothing stays.
        const IssueChange refused = saveNew(f, issueNote({issueLine("一号库", "钢筋", "Φ16", 1, 1)}));
        QVERIFY(!refused.outcome.ok());
        QVERIFY(!refused.notes.error.isEmpty());
        QCOMPARE(count(db, "select count(*) from 材料出库表"), 0);

        const IssueChange saved =
            saveNew(f, issueNote({issueLine("一号库", "水泥", "P42.5", 5, 400), issueLine("一号库", "钢筋", "Φ12", 30, 50)}));
        QVERIFY(saved.outcome.ok());
        db.exec("delete from 材料规格表 where 编号 = 2");
        AuditEngine e(db, f.ctx.session());
        const IssueChange gone = deleteIssueNote(e, saved.outcome.key, saved.outcome.fingerprint);
        QVERIFY2(gone.outcome.ok(), qPrintable(gone.outcome.message));
        QCOMPARE(gone.notes.warnings, QStringList{"材料库中没有水泥,P42.5该种物资请核实！"});
        QCOMPARE(stockOf(db, 1), (QList<double>{100, 5000, 50}));
        QCOMPARE(count(db, "select count(*) from 材料出库表"), 0);
    }

    // Lines come back in save order after the audit has rewritten every row.
    void lineOrderAfterAudit()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::seedIssueStock(f);
        test::setIssueDepth(f.db(), 2);
        QList<IssueLine> lines;
        for (const char* name : {"水泥", "钢筋"})
            lines << issueLine("一号库", name, name == QString("水泥") ? "P42.5" : "Φ12", 1, 1);
        lines << issueLine("二号库", "钢筋", "Φ12", 1, 1);
        const IssueChange saved = saveNew(f, issueNote(lines));
        QVERIFY(saved.outcome.ok());
        AuditEngine e(f.db(), f.ctx.session());
        QVERIFY(e.decide(*issueKind().audit, saved.outcome.key, std::nullopt, 1, "通过", "", "2023-01-06",
                         saved.outcome.fingerprint)
                    .ok());
        const auto loaded = loadIssueNote(f.db(), saved.outcome.key);
        QVERIFY(loaded);
        QCOMPARE(loaded->lines.size(), 3);
        QCOMPARE(loaded->lines[0].name, QString("水泥"));
        QCOMPARE(loaded->lines[2].warehouse, QString("二号库"));
        QCOMPARE(loaded->header.picker, QString("李四"));
    }

    // Two copies: numbers never repeat (nor a deposit's "CK"); an approval
    // between load and save refuses the save; two edits of one note put its
    // stock back once.
    void twoCopies()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::seedIssueStock(f);
        test::setIssueDepth(f.db(), 1);
        Db& db = f.db();
        QVERIFY(test::ensureTable(db, "银行存款表", "编号 TEXT"));
        db.exec("insert into 银行存款表 (编号) values ('CK230105001')");
        std::unique_ptr<Db> other = f.t.connect();
        QVERIFY(other);
        AuditEngine e1(db, f.ctx.session());
        AuditEngine e2(*other, f.ctx.session());
        const IssueNote n = issueNote({issueLine("一号库", "钢筋", "Φ12", 10, 50)});
        const IssueChange a = saveIssueNote(e1, n, true, {}, kToday);
        const IssueChange b = saveIssueNote(e2, n, true, {}, kToday);
        QVERIFY(a.outcome.ok() && b.outcome.ok());
        QCOMPARE(a.outcome.key, QString("CK230105002"));
        QCOMPARE(b.outcome.key, QString("CK230105003"));
        QCOMPARE(stockOf(db, 1).first(), 80.0);

        IssueNote edit = n;
        edit.header.number = a.outcome.key;
        edit.lines[0].qty = 1;
        const IssueChange first = saveIssueNote(e1, edit, false, a.outcome.fingerprint, kToday);
        QVERIFY(first.outcome.ok());
        const IssueChange second = saveIssueNote(e2, edit, false, a.outcome.fingerprint, kToday);
        QCOMPARE(second.outcome.status, DocumentOutcome::Status::Changed);
        QCOMPARE(second.outcome.message, doc_msg::kChanged);
        QCOMPARE(stockOf(db, 1).first(), 89.0);

        QVERIFY(e2.decide(*issueKind().audit, b.outcome.key, std::nullopt, 1, "通过", "", "2023-01-06",
                          b.outcome.fingerprint)
                    .ok());
        IssueNote late = n;
        late.header.number = b.outcome.key;
        const IssueChange refused = saveIssueNote(e1, late, false, b.outcome.fingerprint, kToday);
        QCOMPARE(refused.outcome.status, DocumentOutcome::Status::Locked);
        QCOMPARE(count(db, "select count(*) from 材料出库表 where 编号 = ? and 审核状态 = '通过'", {b.outcome.key}), 1);
        QCOMPARE(stockOf(db, 1).first(), 89.0);
    }
};

QTEST_GUILESS_MAIN(TstIssueStore)
#include "tst_issue_store.moc"
