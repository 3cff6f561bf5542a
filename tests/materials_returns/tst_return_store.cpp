// Return notes stored by the document kit: stock put back at save and taken
// out again at edit and delete, the refusals before anything is written, the
// maker's lock and two running copies.
#include "documents/audit_engine.h"
#include "issue_fixture.h"
#include "materials/returns/return_store.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;
using namespace yq::issues;
using namespace yq::returns;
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
    return saveReturnNote(e, n, true, {}, kToday);
}

GridRow row(const QString& qty, const QString& warehouse = "一号库")
{
    return {"1", warehouse, "大材", "", "钢筋", "Φ12", "吨", qty, "50", ""};
}

} // namespace

class TstReturnStore : public QObject {
    Q_OBJECT

private slots:
    // New, edit and delete of one note: what each leaves in stock.
    void lifeOfANote()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::seedIssueStock(f);
        Db& db = f.db();
        const IssueNote n = issueNote({issueLine("一号库", "钢筋", "Φ12", 10, 60), issueLine("二号库", "钢筋", "Φ12", 2, 60)});
        const IssueChange saved = saveNew(f, n);
        QVERIFY2(saved.outcome.ok(), qPrintable(saved.outcome.message));
        QCOMPARE(saved.outcome.key, QString("TK230105001"));
        // Received with its amount; the average price is left as it was.
        QCOMPARE(stockOf(db, 1), (QList<double>{110, 5600, 50}));
        QCOMPARE(stockOf(db, 3), (QList<double>{12, 720, 60}));
        QCOMPARE(count(db, "select count(*) from 材料退库表 where 编号 = 'TK230105001' and 制单人 = '张三' and "
                           "承包商名称 = '木工班' and 数量 is null"),
                 2);
        QCOMPARE(db.firstValue("select 库房名称 from 材料退库表 where 行号 = 2").toString(), QString("二号库"));
        QCOMPARE(count(db, "select count(*) from 大材退库视图 where 品名 = '钢筋' and zl = 10 and je = 600"), 1);
        const auto loaded = loadReturnNote(db, saved.outcome.key);
        QVERIFY(loaded);
        QCOMPARE(loaded->lines.size(), 2);
        QCOMPARE(loaded->lines[1].warehouse, QString("二号库"));
        QCOMPARE(loaded->header.picker, QString("李四"));

        AuditEngine e(db, f.ctx.session());
        IssueNote edited = n;
        edited.header.number = saved.outcome.key;
        edited.lines[0].qty = 4;
        edited.lines[0].amount = 240;
        const IssueChange again = saveReturnNote(e, edited, false, saved.outcome.fingerprint, kToday);
        QVERIFY2(again.outcome.ok(), qPrintable(again.outcome.message));
        QCOMPARE(again.outcome.key, saved.outcome.key);
        // Taking the old line back recomputes the average (5000 / 100).
        QCOMPARE(stockOf(db, 1), (QList<double>{104, 5240, 50}));

        const IssueChange gone = deleteReturnNote(e, saved.outcome.key, again.outcome.fingerprint);
        QVERIFY2(gone.outcome.ok(), qPrintable(gone.outcome.message));
        QCOMPARE(stockOf(db, 1), (QList<double>{100, 5000, 50}));
        QCOMPARE(stockOf(db, 3), (QList<double>{10, 600, 60}));
        QCOMPARE(count(db, "select count(*) from 材料退库表"), 0);
    }

    // The checks before a save: the issue note's and no quantity of 0 or
    // less (a negative return would be an unaudited issue); the line to
    // select comes with the refusal.
    void checks_data()
    {
        QTest::addColumn<QList<GridRow>>("rows");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("row");
        QTest::newRow("fine") << QList<GridRow>{row("3"), row("", "")} << QString() << 0;
        QTest::newRow("zero") << QList<GridRow>{row("3", "二号库"), row("0")} << QString(kQtyNotPositive) << 2;
        QTest::newRow("negative") << QList<GridRow>{row("-5")} << QString(kQtyNotPositive) << 1;
        QTest::newRow("text") << QList<GridRow>{row("abc")} << QString(kQtyNotPositive) << 1;
        QTest::newRow("blank warehouse is empty") << QList<GridRow>{row("3", " ")} << QString(kGapMessage) << 0;
        QTest::newRow("gap") << QList<GridRow>{row("3"), row("", ""), row("2", "二号库")} << QString(kGapMessage) << 0;
        QTest::newRow("repeat") << QList<GridRow>{row("3"), row("2")} << QString("材料‘一号库钢筋Φ12’重复,请检查!") << 0;
    }
    void checks()
    {
        QFETCH(QList<GridRow>, rows);
        QFETCH(QString, message);
        QFETCH(int, row);
        const IssueHeader h{"", "2023-01-05", test::kSite, "木工班", "主体", "李四", "", "张三"};
        const IssueCheck c = validateIssueNote(h, rows, returnCheckRules());
        QCOMPARE(c.message, message);
        QCOMPARE(c.ok, message.isEmpty());
        QCOMPARE(c.row, row);
    }

    // A line without its stock row is refused before anything is written,
    // and by the posting if it got past; a stored line whose row has gone
    // is skipped at delete with a notice.
    void missingStockRows()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::seedIssueStock(f);
        Db& db = f.db();
        QVERIFY(!prepareIssueSave(db, f.prompt, f.ctx.session(), issueNote({issueLine("一号库", "钢筋", "Φ16", 1, 1)})));
        QCOMPARE(f.prompt.texts().first(), QString("材料库中没有钢筋,Φ16该种物资请核实！"));
        f.prompt.shown.clear();
        const IssueChange refused = saveNew(f, issueNote({issueLine("一号库", "钢筋", "Φ16", 1, 1)}));
        QVERIFY(!refused.outcome.ok());
        QVERIFY(!refused.notes.error.isEmpty());
        QCOMPARE(count(db, "select count(*) from 材料退库表"), 0);

        const IssueChange saved =
            saveNew(f, issueNote({issueLine("一号库", "水泥", "P42.5", 5, 400), issueLine("一号库", "钢筋", "Φ12", 30, 50)}));
        QVERIFY(saved.outcome.ok());
        db.exec("delete from 材料规格表 where 编号 = 2");
        AuditEngine e(db, f.ctx.session());
        const IssueChange gone = deleteReturnNote(e, saved.outcome.key, saved.outcome.fingerprint);
        QVERIFY2(gone.outcome.ok(), qPrintable(gone.outcome.message));
        QCOMPARE(gone.notes.warnings, QStringList{"材料库中没有水泥,P42.5该种物资请核实！"});
        QCOMPARE(stockOf(db, 1), (QList<double>{100, 5000, 50}));
    }

    // Who may change a stored note: its maker as stored (blanks around it
    // ignored, letter case not) and kolva, checked inside the transaction.
    void makerLock_data()
    {
        QTest::addColumn<QString>("storedMaker");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("maker") << "张三" << "张三" << true;
        QTest::newRow("other maker") << "王五" << "张三" << false;
        QTest::newRow("kolva") << "王五" << "kolva" << true;
        QTest::newRow("trailing blanks") << "Zhang  " << "Zhang" << true;
        QTest::newRow("case") << "zhang" << "Zhang" << false;
    }
    void makerLock()
    {
        QFETCH(QString, storedMaker);
        QFETCH(QString, user);
        QFETCH(bool, allowed);
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::seedIssueStock(f, user);
        IssueNote n = issueNote({issueLine("一号库", "钢筋", "Φ12", 10, 50)});
        n.header.maker = user;
        const IssueChange saved = saveNew(f, n);
        QVERIFY(saved.outcome.ok());
        Db& db = f.db();
        db.exec("update 材料退库表 set 制单人 = ?", {storedMaker});
        AuditEngine e(db, f.ctx.session());
        const IssueChange gone = deleteReturnNote(e, saved.outcome.key, {});
        QCOMPARE(gone.outcome.ok(), allowed);
        QCOMPARE(count(db, "select count(*) from 材料退库表"), allowed ? 0 : 1);
        QCOMPARE(stockOf(db, 1).first(), allowed ? 100.0 : 110.0);
        if (!allowed)
            QCOMPARE(gone.outcome.message, doc_msg::kNotMaker);
    }

    // Two copies: numbers never repeat; two edits of one loaded note take
    // its stock out once; a note deleted meanwhile is not saved again.
    void twoCopies()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::seedIssueStock(f);
        Db& db = f.db();
        std::unique_ptr<Db> other = f.t.connect();
        QVERIFY(other);
        AuditEngine e1(db, f.ctx.session());
        AuditEngine e2(*other, f.ctx.session());
        const IssueNote n = issueNote({issueLine("一号库", "钢筋", "Φ12", 10, 50)});
        const IssueChange a = saveReturnNote(e1, n, true, {}, kToday);
        const IssueChange b = saveReturnNote(e2, n, true, {}, kToday);
        QVERIFY(a.outcome.ok() && b.outcome.ok());
        QCOMPARE(a.outcome.key, QString("TK230105001"));
        QCOMPARE(b.outcome.key, QString("TK230105002"));
        QCOMPARE(stockOf(db, 1).first(), 120.0);

        IssueNote edit = n;
        edit.header.number = a.outcome.key;
        edit.lines[0].qty = 1;
        QVERIFY(saveReturnNote(e1, edit, false, a.outcome.fingerprint, kToday).outcome.ok());
        const IssueChange second = saveReturnNote(e2, edit, false, a.outcome.fingerprint, kToday);
        QCOMPARE(second.outcome.status, DocumentOutcome::Status::Changed);
        QCOMPARE(stockOf(db, 1).first(), 111.0);

        QVERIFY(deleteReturnNote(e2, b.outcome.key, b.outcome.fingerprint).outcome.ok());
        IssueNote late = n;
        late.header.number = b.outcome.key;
        const IssueChange refused = saveReturnNote(e1, late, false, b.outcome.fingerprint, kToday);
        QCOMPARE(refused.outcome.status, DocumentOutcome::Status::Changed);
        QCOMPARE(count(db, "select count(*) from 材料退库表 where 编号 = ?", {b.outcome.key}), 0);
        QCOMPARE(stockOf(db, 1).first(), 101.0);
    }
};

QTEST_GUILESS_MAIN(TstReturnStore)
#include "tst_return_store.moc"
