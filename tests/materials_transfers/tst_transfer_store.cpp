// Transfers stored by the document kit: rows and audit columns by depth,
// stock out of the source and into the target at save, given back at edit
// and delete, missing stock rows on either side, and two running copies.
#include "documents/audit_engine.h"
#include "materials/transfers/transfer_store.h"
#include "stock/stock_posting.h"
#include "support/test_db.h"
#include "transfer_fixture.h"

#include <QtTest>

using namespace yq;
using namespace yq::transfers;
using test::stockOf;
using test::transferLine;
using test::transferNote;

namespace {

int count(Db& db, const QString& sql, const Args& args = {})
{
    return db.firstValue(sql, args).toInt();
}

const QDate kToday(2023, 1, 5);

// The user's questions answered before the save, as the window asks them.
TransferChange prepareAndSave(test::AppFixture& f, const TransferNote& n, bool isNew = true,
                              const QByteArray& fingerprint = {}, bool* prepared = nullptr)
{
    TransferPlan plan;
    const bool ok = prepareTransferSave(f.db(), f.prompt, f.ctx.session(), n, plan);
    if (prepared)
        *prepared = ok;
    if (!ok)
        return {};
    AuditEngine e(f.db(), f.ctx.session());
    return saveTransfer(e, n, isNew, fingerprint, kToday, plan);
}

} // namespace

class TstTransferStore : public QObject {
    Q_OBJECT

private slots:
    void saveByDepth_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("state");
        QTest::newRow("in force at once") << 0 << 1;
        QTest::newRow("waits for two levels") << 2 << 0;
    }

    // New, edit and delete: the stock leaves the source and enters the
    // target whatever the audit; the target keeps its average, the source's
    // is derived again; the delete ends at the worked example's figures.
    void saveByDepth()
    {
        QFETCH(int, depth);
        QFETCH(int, state);
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::seedTransferStock(f);
        test::setTransferDepth(f.db(), depth);
        Db& db = f.db();
        const TransferNote n = transferNote({transferLine("钢筋", "Φ12", 4, 10.5), transferLine("水泥", "P42.5", 5, 400)});
        f.prompt.answers = {true};
        const TransferChange c = prepareAndSave(f, n);
        QVERIFY2(c.outcome.ok(), qPrintable(c.outcome.message + c.notes.error));
        QCOMPARE(c.outcome.key, QString("DB230105001"));
        QCOMPARE(count(db, "select count(*) from 材料调拨表 where 编号 = 'DB230105001' and 状态 = ? and 级别 = ? and "
                           "coalesce(审核状态6, '') = ? and 提货人 = '李四' and 调拨人 = '王五' and 调出工地名称 = ?",
                       {state, depth, depth == 0 ? "" : "未审核", test::kFromSite}),
                 2);
        QCOMPARE(db.firstValue("select 品名 from 材料调拨表 where 行号 = 2").toString(), QString("水泥"));
        QCOMPARE(stockOf(db, 1), (QList<double>{10, 100, 10}));
        QCOMPARE(stockOf(db, 3), (QList<double>{4, 42, 10.5}));
        // A created target row holds the line's figures.
        const QVariant created = db.firstValue("select 编号 from 材料规格表 where 品名 = '水泥' and 库房编号 = 2");
        QVERIFY(!created.isNull());
        QCOMPARE(stockOf(db, created.toInt()), (QList<double>{5, 2000, 400}));
        QCOMPARE(f.prompt.texts().size(), 1); // the creation question

        // An edit from 4 to 1: as if the 4 had never moved.
        TransferNote edited = n;
        edited.header.number = c.outcome.key;
        edited.lines[0].qty = 1;
        edited.lines[0].amount = 10.5;
        const TransferChange e = prepareAndSave(f, edited, false, c.outcome.fingerprint);
        QVERIFY2(e.outcome.ok(), qPrintable(e.outcome.message + e.notes.error));
        QCOMPARE(e.outcome.key, c.outcome.key);
        QCOMPARE(stockOf(db, 1), (QList<double>{13, 131.5, 10.115}));
        QCOMPARE(stockOf(db, 3), (QList<double>{1, 10.5, 10.5}));

        db.exec("insert into 附件表 (ID, 文件名称, 文件扩展名) values (?, 'a', '.jpg')", {c.outcome.key});
        db.exec("insert into 审核日志表 (编号, 标识, 审核状态) values (?, 'DB', '通过'), (?, 'CK', '通过')",
                {c.outcome.key, c.outcome.key});
        AuditEngine engine(db, f.ctx.session());
        const TransferChange gone = deleteTransfer(engine, c.outcome.key, e.outcome.fingerprint);
        QVERIFY2(gone.outcome.ok(), qPrintable(gone.outcome.message));
        QCOMPARE(stockOf(db, 1), (QList<double>{14, 142, 10.143}));
        QCOMPARE(stockOf(db, 3), (QList<double>{0, 0, 10.5}));
        QCOMPARE(stockOf(db, 2), (QList<double>{20, 8000, 400}));
        QCOMPARE(count(db, "select count(*) from 材料调拨表"), 0);
        QCOMPARE(count(db, "select count(*) from 附件表"), 0);
        QCOMPARE(db.firstValue("select 标识 from 审核日志表").toString(), QString("CK"));
    }

    void missingRows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("answer");
        QTest::newRow("target missing, declined") << "水泥" << false;
        QTest::newRow("source missing") << "钢管" << false;
    }

    // Nothing is written when the source lacks a material or the user
    // declines to create it at the target: the source would lose what the
    // target never got.
    void missingRows()
    {
        QFETCH(QString, name);
        QFETCH(bool, answer);
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::seedTransferStock(f);
        Db& db = f.db();
        f.prompt.answers = {answer};
        bool prepared = true;
        prepareAndSave(f, transferNote({transferLine(name, "P42.5", 5, 400)}), true, {}, &prepared);
        QVERIFY(!prepared);
        QCOMPARE(f.prompt.texts().last(), kCreateStockRowFailed);
        QCOMPARE(count(db, "select count(*) from 材料调拨表"), 0);
        QCOMPARE(stockOf(db, 2), (QList<double>{20, 8000, 400}));
        QCOMPARE(count(db, "select count(*) from 材料规格表"), 3);
    }

    // A stored line whose stock row, or whose warehouse, has gone since is
    // skipped at delete with a notice; the other side is still given back.
    void vanishedOnReversal()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::seedTransferStock(f);
        Db& db = f.db();
        const TransferChange c = prepareAndSave(f, transferNote({transferLine("钢筋", "Φ12", 4, 10.5)}));
        QVERIFY(c.outcome.ok());
        db.exec("delete from 材料规格表 where 编号 = 3");
        AuditEngine e(db, f.ctx.session());
        TransferChange gone = deleteTransfer(e, c.outcome.key, c.outcome.fingerprint);
        QVERIFY2(gone.outcome.ok(), qPrintable(gone.outcome.message + gone.notes.error));
        QCOMPARE(gone.notes.warnings.size(), 1);
        QCOMPARE(stockOf(db, 1), (QList<double>{14, 142, 10.143}));

        f.prompt.answers = {true};
        const TransferChange again = prepareAndSave(f, transferNote({transferLine("水泥", "P42.5", 5, 400)}));
        QVERIFY(again.outcome.ok());
        db.exec("delete from 库房信息表 where 编号 = 2");
        gone = deleteTransfer(e, again.outcome.key, again.outcome.fingerprint);
        QVERIFY2(gone.outcome.ok(), qPrintable(gone.outcome.message + gone.notes.error));
        QCOMPARE(gone.notes.warnings, QStringList{"库房‘二号库’已不存在，该库房的库存没有调整！"});
        QCOMPARE(stockOf(db, 2), (QList<double>{20, 8000, 400}));
    }

    // A receipt posted over a second connection and a transfer on the same
    // stock row lose nothing; an edit after an approval is refused.
    void twoCopies()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::seedTransferStock(f);
        test::setTransferDepth(f.db(), 1);
        Db& db = f.db();
        std::unique_ptr<Db> other = f.t.connect();
        QVERIFY(other);
        const TransferNote n = transferNote({transferLine("钢筋", "Φ12", 4, 10.5)});
        TransferPlan plan;
        QVERIFY(prepareTransferSave(db, f.prompt, f.ctx.session(), n, plan));
        StockLine receipt;
        receipt.op = StockOp::Receive;
        receipt.category = "大材";
        receipt.name = "钢筋";
        receipt.spec = "Φ12";
        receipt.warehouse = "一号库";
        receipt.quantity = 6;
        receipt.amount = 60;
        StockNotes notes;
        QVERIFY(postStockLines(*other, StockKey::Plain, {receipt}, notes));
        AuditEngine e1(db, f.ctx.session());
        const TransferChange c = saveTransfer(e1, n, true, {}, kToday, plan);
        QVERIFY(c.outcome.ok());
        QVERIFY(postStockLines(*other, StockKey::Plain, {receipt}, notes));
        QCOMPARE(stockOf(db, 1).mid(0, 2), (QList<double>{22, 220}));

        AuditEngine e2(*other, f.ctx.session());
        QVERIFY(e2.decide(*transferKind().audit, c.outcome.key, std::nullopt, 1, "通过", "", "2023-01-06",
                          c.outcome.fingerprint)
                    .ok());
        QCOMPARE(stockOf(db, 1).mid(0, 2), (QList<double>{22, 220}));
        TransferNote late = n;
        late.header.number = c.outcome.key;
        const TransferChange refused = saveTransfer(e1, late, false, c.outcome.fingerprint, kToday, plan);
        QCOMPARE(refused.outcome.status, DocumentOutcome::Status::Locked);
        const TransferChange notDeleted = deleteTransfer(e1, c.outcome.key, c.outcome.fingerprint);
        QVERIFY(!notDeleted.outcome.ok());
        QCOMPARE(stockOf(db, 1).mid(0, 2), (QList<double>{22, 220}));
        QCOMPARE(count(db, "select count(*) from 材料调拨表"), 1);
    }
};

QTEST_GUILESS_MAIN(TstTransferStore)
#include "tst_transfer_store.moc"
