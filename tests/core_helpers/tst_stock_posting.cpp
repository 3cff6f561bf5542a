// Stock posting: the figures of each operation code, the twin that keys rows
// by 类别2, missing rows and warehouses, and two copies posting to one row.
#include "db/db.h"
#include "db/transaction.h"
#include "stock/stock_posting.h"
#include "support/fakes.h"
#include "support/test_db.h"

#include <QtTest>

#include <barrier>
#include <thread>

using namespace yq;

namespace {

const QString kWarehouse = "一号库";

void addWarehouse(Db& db)
{
    QCOMPARE(db.exec("insert into 库房信息表 (编号, 名称) values (3, ?)", {kWarehouse}), 1);
}

void addRow(Db& db, int no, const QVariant& lb2, const QVariant& qty, const QVariant& amount, const QVariant& price)
{
    QCOMPARE(db.exec("insert into 材料规格表 (编号, 类别, 类别2, 品名, 规格, 单位, 库房编号, 数量, 单位平均价格, 金额)"
                     " values (?, '大材', ?, '钢筋', 'Φ12', '吨', 3, ?, ?, ?)",
                     {no, lb2, qty, price, amount}),
             1);
}

StockLine line(StockOp op, double qty, double amount = 0, double prev = 0, bool average = false)
{
    StockLine l;
    l.op = op;
    l.category = "大材";
    l.name = "钢筋";
    l.spec = "Φ12";
    l.unit = "吨";
    l.warehouse = kWarehouse;
    l.quantity = qty;
    l.amount = amount;
    l.previousQty = prev;
    l.recomputeAverage = average;
    return l;
}

// 数量, 金额, 单位平均价格 of the row numbered no.
QVariantList stockFigures(Db& db, int no)
{
    const Rows r = db.rows("select 数量, 金额, 单位平均价格 from 材料规格表 where 编号 = ?", {no});
    if (r.empty())
        return {};
    return {r[0].value(0), r[0].value(1), r[0].value(2)};
}

bool sameFigure(const QVariant& actual, const QVariant& expected)
{
    if (expected.isNull())
        return actual.isNull();
    // Exact: figures are written rounded, so no floating-point noise remains.
    return !actual.isNull() && actual.toDouble() == expected.toDouble();
}

const QVariant kNull = QVariant();

} // namespace

class TstStockPosting : public QObject {
    Q_OBJECT

private slots:
    // One posting to an existing row: what it writes and what it warns about.
    void figures_data()
    {
        QTest::addColumn<bool>("lb2Twin");
        QTest::addColumn<QVariant>("storedLb2");
        QTest::addColumn<QString>("lineLb2");
        QTest::addColumn<QVariantList>("before"); // 数量, 金额, 单位平均价格
        QTest::addColumn<int>("op");
        QTest::addColumn<QVariantList>("args");   // quantity, amount, previous, average flag
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QVariantList>("after");
        QTest::addColumn<QString>("warning");

        // The worked chain, one operation at a time.
        QTest::newRow("1 receive, average") << false << kNull << "" << QVariantList{10, 100, 10.0} << 1
                                            << QVariantList{5, 60, 0, true} << true
                                            << QVariantList{15, 160, 10.667} << "";
        QTest::newRow("3 issue") << false << kNull << "" << QVariantList{15, 160, 10.667} << 3
                                 << QVariantList{3, 30, 0, false} << true << QVariantList{12, 130, 10.833} << "";
        QTest::newRow("6 issue at average") << false << kNull << "" << QVariantList{12, 130, 10.833} << 6
                                            << QVariantList{2, 0, 0, false} << true
                                            << QVariantList{10, 108.334, 10.833} << "";
        QTest::newRow("7 return at average") << false << kNull << "" << QVariantList{10, 108.334, 10.833} << 7
                                             << QVariantList{1, 0, 0, false} << true
                                             << QVariantList{11, 119.167, 10.833} << "";
        QTest::newRow("5 counted") << false << kNull << "" << QVariantList{11, 119.167, 10.833} << 5
                                   << QVariantList{8, 0, 0, false} << true << QVariantList{8, 86.664, 10.833} << "";
        QTest::newRow("4 modify issue") << false << kNull << "" << QVariantList{8, 86.664, 10.833} << 4
                                        << QVariantList{5, 0, 3, false} << true
                                        << QVariantList{6, 64.998, 10.833} << "";
        QTest::newRow("2 modify receipt") << false << kNull << "" << QVariantList{6, 64.998, 10.833} << 2
                                          << QVariantList{7, 0, 5, false} << true
                                          << QVariantList{8, 64.998, 10.833} << "";

        QTest::newRow("receive without average flag") << false << kNull << "" << QVariantList{10, 100, 10.0} << 1
                                                      << QVariantList{5, 60, 0, false} << true
                                                      << QVariantList{15, 160, 10.0} << "";
        QTest::newRow("back to 0 keeps the average") << false << kNull << "" << QVariantList{-5, -50, 10.0} << 1
                                                     << QVariantList{5, 40, 0, true} << true
                                                     << QVariantList{0, -10, 10.0} << "";
        QTest::newRow("sums without float noise") << false << kNull << "" << QVariantList{0.1, 0.1, 1.0} << 7
                                                  << QVariantList{0.2, 0, 0, false} << true
                                                  << QVariantList{0.3, 0.3, 1.0} << "";
        QTest::newRow("issue beyond stock warns, stays")
            << false << kNull << "" << QVariantList{2, 20, 10.0} << 3 << QVariantList{5, 50, 0, false} << true
            << QVariantList{-3, -30, 10.0} << "钢筋 Φ12数量超过库存,请核实;库存将为负数！";
        QTest::newRow("op 0 does nothing") << false << kNull << "" << QVariantList{10, 100, 10.0} << 0
                                           << QVariantList{5, 60, 0, true} << true << QVariantList{10, 100, 10.0}
                                           << "";
        QTest::newRow("op 8 does nothing") << true << kNull << "" << QVariantList{10, 100, 10.0} << 8
                                           << QVariantList{5, 60, 0, true} << true << QVariantList{10, 100, 10.0}
                                           << "";
        QTest::newRow("null quantity and amount count as 0") << false << kNull << "" << QVariantList{kNull, kNull, 10.0}
                                                             << 7 << QVariantList{1, 0, 0, false} << true
                                                             << QVariantList{1, 10, 10.0} << "";
        QTest::newRow("counted 0") << false << kNull << "" << QVariantList{4, 40, 10.0} << 5
                                   << QVariantList{0, 0, 0, false} << true << QVariantList{0, 0, 10.0} << "";
        QTest::newRow("counted 0, twin leaves the amount") << true << kNull << "" << QVariantList{4, 40, 10.0} << 5
                                                           << QVariantList{0, 0, 0, false} << true
                                                           << QVariantList{0, 40, 10.0} << "";
        QTest::newRow("modify issue, twin writes quantity only")
            << true << kNull << "" << QVariantList{8, 86.664, 10.833} << 4 << QVariantList{5, 0, 3, false} << true
            << QVariantList{6, 86.664, 10.833} << "";
        QTest::newRow("null average price fails, nothing written")
            << false << kNull << "" << QVariantList{10, 100, kNull} << 6 << QVariantList{2, 0, 0, false} << false
            << QVariantList{10, 100, kNull} << "";
        QTest::newRow("twin modify issue needs no average price")
            << true << kNull << "" << QVariantList{10, 100, kNull} << 4 << QVariantList{5, 0, 3, false} << true
            << QVariantList{8, 100, kNull} << "";
        QTest::newRow("twin: empty 类别2 finds a null one") << true << kNull << "" << QVariantList{10, 100, 10.0} << 7
                                                          << QVariantList{1, 0, 0, false} << true
                                                          << QVariantList{11, 110, 10.0} << "";
        QTest::newRow("twin: empty 类别2 finds an empty one")
            << true << QVariant(QString("")) << "" << QVariantList{10, 100, 10.0} << 7
            << QVariantList{1, 0, 0, false} << true << QVariantList{11, 110, 10.0} << "";
        QTest::newRow("twin: 类别2 given must match") << true << QVariant(QString("螺纹钢")) << "螺纹钢"
                                                    << QVariantList{10, 100, 10.0} << 7
                                                    << QVariantList{1, 0, 0, false} << true
                                                    << QVariantList{11, 110, 10.0} << "";
        QTest::newRow("plain twin ignores 类别2") << false << QVariant(QString("螺纹钢")) << "圆钢"
                                               << QVariantList{10, 100, 10.0} << 7 << QVariantList{1, 0, 0, false}
                                               << true << QVariantList{11, 110, 10.0} << "";
    }
    void figures()
    {
        QFETCH(bool, lb2Twin);
        QFETCH(QVariant, storedLb2);
        QFETCH(QString, lineLb2);
        QFETCH(QVariantList, before);
        QFETCH(int, op);
        QFETCH(QVariantList, args);
        QFETCH(bool, ok);
        QFETCH(QVariantList, after);
        QFETCH(QString, warning);

        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        addWarehouse(db);
        addRow(db, 7, storedLb2, before[0], before[1], before[2]);

        StockLine l = line(static_cast<StockOp>(op), args[0].toDouble(), args[1].toDouble(), args[2].toDouble(),
                           args[3].toBool());
        l.subCategory = lineLb2;
        StockNotes notes;
        bool posted = false;
        {
            Transaction tx(db);
            posted = lb2Twin ? PostStockLb2(db, l, notes) : PostStock(db, l, notes);
            if (posted)
                QVERIFY(tx.commit());
        }
        QCOMPARE(posted, ok);
        QCOMPARE(notes.warnings.join("|"), warning);
        QCOMPARE(notes.error, ok ? QString() : QString("数据表更新失败！"));
        const QVariantList got = stockFigures(db, 7);
        QCOMPARE(got.size(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY2(sameFigure(got[i], after[i]),
                     qPrintable(QString("column %1: %2, expected %3").arg(i).arg(got[i].toString(), after[i].toString())));
    }

    // The whole chain in one save, through the lines poster.
    void chainInOneTransaction()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        addWarehouse(db);
        addRow(db, 1, kNull, 10, 100, 10.0);
        const QList<StockLine> lines = {line(StockOp::Receive, 5, 60, 0, true), line(StockOp::Issue, 3, 30),
                                        line(StockOp::IssueAtAverage, 2), line(StockOp::ReturnAtAverage, 1),
                                        line(StockOp::SetCounted, 8), line(StockOp::ModifyIssue, 5, 0, 3),
                                        line(StockOp::ModifyReceipt, 7, 0, 5)};
        StockNotes notes;
        Transaction tx(db);
        QVERIFY(postStockLines(db, StockKey::Plain, lines, notes));
        QVERIFY(tx.commit());
        const QVariantList got = stockFigures(db, 1);
        QVERIFY(sameFigure(got[0], 8));
        QVERIFY(sameFigure(got[1], 64.998));
        QVERIFY(sameFigure(got[2], 10.833));
    }

    // A stock row that does not exist: asked before the save, created or not in it.
    void missingRow_data()
    {
        QTest::addColumn<bool>("lb2Twin");
        QTest::addColumn<bool>("allowCreate");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("op");
        QTest::addColumn<bool>("catalogued"); // the material is already in 材料品名表
        QTest::addColumn<bool>("prepared");
        QTest::addColumn<QVariantList>("created"); // 编号, 数量, 金额, 单位平均价格 of the new row; empty: none
        QTest::addColumn<int>("catalogueRows");
        QTest::addColumn<QStringList>("shown");

        const QString plainQ = "材料库(原材料参数设置-》原材料期信息维护)中没有一号库:钢筋,Φ12"
                               "该种物资请核实！,是否让系统自动在物资库中新建该物资目录！";
        const QString lb2Q = "材料库(原材料参数设置-》原材料期信息维护)在一号库中没有:螺纹钢,钢筋,Φ12"
                             "该种物资请核实！,是否让系统自动在物资库中新建该物资目录！";
        const QString created = "在物资库中新建该种物资成功！";
        const QString notThere = "材料库中没有钢筋,Φ12该种物资请核实！";
        const QString failed = "在物资库中新建该种物资失败！，请手工在原材料参数设置中设置后再操作！";

        QTest::newRow("create on yes") << false << true << QList<bool>{true} << "大材" << 1 << false << true
                                       << QVariantList{1, 4, 40, 12.5} << 1 << QStringList{plainQ, created};
        QTest::newRow("catalogue entry not doubled") << false << true << QList<bool>{true} << "大材" << 1 << true
                                                     << true << QVariantList{1, 4, 40, 12.5} << 1
                                                     << QStringList{plainQ, created};
        QTest::newRow("no writes nothing") << false << true << QList<bool>{false} << "大材" << 1 << false << true
                                           << QVariantList{} << 0 << QStringList{plainQ};
        QTest::newRow("issue creates with the line's own figures")
            << true << true << QList<bool>{true} << "大材" << 3 << false << true << QVariantList{1, 4, 40, 12.5} << 1
            << QStringList{lb2Q, created};
        QTest::newRow("rented issue is owed back") << true << true << QList<bool>{true} << "租赁材料" << 3 << false
                                                   << true << QVariantList{1, -4, 40, 12.5} << 1
                                                   << QStringList{lb2Q, created};
        QTest::newRow("not allowed") << false << false << QList<bool>{false} << "大材" << 1 << false << false
                                     << QVariantList{} << 0 << QStringList{notThere, failed};
        QTest::newRow("not allowed, twin fails too") << true << false << QList<bool>{false} << "大材" << 1 << false
                                                     << false << QVariantList{} << 0
                                                     << QStringList{notThere, failed};
    }
    void missingRow()
    {
        QFETCH(bool, lb2Twin);
        QFETCH(bool, allowCreate);
        QFETCH(QList<bool>, answers);
        QFETCH(QString, category);
        QFETCH(int, op);
        QFETCH(bool, catalogued);
        QFETCH(bool, prepared);
        QFETCH(QVariantList, created);
        QFETCH(int, catalogueRows);
        QFETCH(QStringList, shown);

        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        addWarehouse(db);
        if (catalogued)
            QCOMPARE(db.exec("insert into 材料品名表 (编号, 类别, 类别2, 品名) values (5, ?, ?, '钢筋')",
                             {category, lb2Twin ? QVariant(QString("螺纹钢")) : kNull}),
                     1);
        test::ScriptedPrompt prompt;
        prompt.answers = answers;
        const StockKey key = lb2Twin ? StockKey::WithLb2 : StockKey::Plain;
        StockLine l = line(static_cast<StockOp>(op), 4, 40);
        l.category = category;
        l.subCategory = "螺纹钢";
        l.unitPrice = 12.5;
        // Two lines of one missing material: one question.
        QList<StockLine> lines{l, l};

        QCOMPARE(PrepareStockLines(db, prompt, key, lines, allowCreate), prepared);
        if (prepared) {
            StockNotes notes;
            bool committed = false;
            {
                Transaction tx(db);
                QVERIFY(postStockLines(db, key, {lines[0]}, notes));
                committed = tx.commit();
            }
            QVERIFY(committed);
            notes.show(prompt, committed);
        } else {
            // Posting anyway, with the row still missing, must not pretend it worked.
            StockNotes notes;
            Transaction tx(db);
            QVERIFY(!postStockLines(db, key, lines, notes));
            QCOMPARE(notes.error, shown.last());
        }
        QCOMPARE(prompt.texts(), shown);
        QCOMPARE(prompt.unexpected, 0);
        const Rows rows = db.rows("select 编号, 数量, 金额, 单位平均价格, 类别2, 单位 from 材料规格表");
        QCOMPARE(rows.size(), created.isEmpty() ? 0 : 1);
        if (!created.isEmpty()) {
            for (int i = 0; i < 4; ++i)
                QVERIFY2(sameFigure(rows[0].value(i), created[i]), qPrintable(rows[0].value(i).toString()));
            QCOMPARE(rows[0].value(4).toString(), QString("螺纹钢"));
            QCOMPARE(rows[0].value(5).toString(), QString("吨"));
        }
        QCOMPARE(db.firstValue("select count(*) from 材料品名表").toInt(), catalogueRows);
        if (!created.isEmpty() && !catalogued) {
            // The plain twin files its catalogue entry without 类别2.
            const QVariant lb2 = db.firstValue("select coalesce(类别2, 'NULL') from 材料品名表");
            QCOMPARE(lb2.toString(), lb2Twin ? QString("螺纹钢") : QString("NULL"));
        }
    }

    void unknownWarehouse_data()
    {
        QTest::addColumn<bool>("lb2Twin");
        QTest::addColumn<QString>("message");
        QTest::newRow("plain") << false << "二号库系统不存在此库房，请检查！";
        QTest::newRow("twin") << true << "二号库不存在，请检查！";
    }
    void unknownWarehouse()
    {
        QFETCH(bool, lb2Twin);
        QFETCH(QString, message);
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        addWarehouse(db);
        addRow(db, 1, kNull, 10, 100, 10.0);
        const StockKey key = lb2Twin ? StockKey::WithLb2 : StockKey::Plain;
        StockLine l = line(StockOp::Receive, 1, 10);
        QList<StockLine> lines{line(StockOp::Receive, 1, 10), l};
        lines[1].warehouse = " 二号库 ";
        test::ScriptedPrompt prompt;
        QVERIFY(!PrepareStockLines(db, prompt, key, lines, true));
        QCOMPARE(prompt.texts(), QStringList{message});

        // Blanks around a known name do not matter; an unknown one fails the save.
        StockNotes notes;
        {
            Transaction tx(db);
            lines[0].warehouse = "  一号库 ";
            QVERIFY(!postStockLines(db, key, lines, notes));
        }
        QCOMPARE(notes.error, message);
        QVERIFY(sameFigure(stockFigures(db, 1)[0], 10));
    }

    // Two running copies post receipts to one stock row at the same time.
    void concurrentPostingsLoseNothing()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        addWarehouse(t.db());
        addRow(t.db(), 1, kNull, 0, 0, kNull);
        const ConnSpec spec = t.spec();
        constexpr int kPerWriter = 25;
        std::atomic<int> failures{0};
        auto writer = [&] {
            auto opened = openDb(spec);
            if (!opened) {
                failures += kPerWriter;
                return;
            }
            Db& db = *opened;
            for (int i = 0; i < kPerWriter; ++i) {
                StockNotes notes;
                Transaction tx(db);
                if (!PostStockLb2(db, line(StockOp::Receive, 1, 2.5, 0, true), notes) || !tx.commit())
                    ++failures;
            }
        };
        std::thread a(writer), b(writer);
        a.join();
        b.join();
        QCOMPARE(failures.load(), 0);
        const QVariantList got = stockFigures(t.db(), 1);
        QVERIFY(sameFigure(got[0], 2 * kPerWriter));
        QVERIFY(sameFigure(got[1], 2.5 * 2 * kPerWriter));
        QVERIFY(sameFigure(got[2], 2.5));
    }

    // Two copies whose saves each create a stock row and both post to one
    // existing row: one sorts its new row before the shared one, the other
    // after it. Neither may wait for the other for ever (a deadlock on the
    // server), and nothing is lost.
    void racingSavesThatCreateRows()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        addWarehouse(t.db());
        addRow(t.db(), 1, kNull, 0, 0, kNull);
        const ConnSpec spec = t.spec();
        constexpr int kSaves = 12;
        std::atomic<int> failures{0};
        std::barrier start(2);
        auto writer = [&](const QString& newName) {
            auto opened = openDb(spec);
            for (int i = 0; i < kSaves; ++i) {
                start.arrive_and_wait();
                if (!opened) {
                    ++failures;
                    continue;
                }
                Db& db = *opened;
                StockLine created = line(StockOp::Receive, 2, 20);
                created.name = newName + QString::number(i);
                created.unitPrice = 10;
                created.ifMissing = MissingStockRow::Create;
                const QList<StockLine> lines{created, line(StockOp::Receive, 1, 2.5, 0, true)};
                StockNotes notes;
                Transaction tx(db);
                if (!postStockLines(db, StockKey::Plain, lines, notes) || !tx.commit())
                    ++failures;
            }
        };
        // "A…" sorts before "钢筋", "钢筋Z…" after it.
        std::thread a(writer, QStringLiteral("A")), b(writer, QStringLiteral("钢筋Z"));
        a.join();
        b.join();
        QCOMPARE(failures.load(), 0);
        const QVariantList got = stockFigures(t.db(), 1);
        QVERIFY(sameFigure(got[0], 2 * kSaves));
        QVERIFY(sameFigure(got[1], 2.5 * 2 * kSaves));
        QCOMPARE(t.db().firstValue("select count(*) from 材料规格表").toInt(), 1 + 2 * kSaves);
        QCOMPARE(t.db().firstValue("select count(distinct 编号) from 材料规格表").toInt(), 1 + 2 * kSaves);
        QCOMPARE(t.db().firstValue("select count(*) from 材料品名表").toInt(), 2 * kSaves);
    }

    // A copy stopped in the middle of a save keeps its row locked: another
    // copy's save gives up after its lock wait with the usual message and
    // writes nothing, instead of waiting for ever.
    void stalledCopyBlocksNobodyForEver()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        addWarehouse(t.db());
        addRow(t.db(), 1, kNull, 10, 100, 10.0);
        auto stalled = t.connect();
        QVERIFY(stalled);
        auto hold = std::make_unique<Transaction>(*stalled);
        QVERIFY(hold->ok());
        QCOMPARE(stalled->exec("update 材料规格表 set 数量 = 数量 where 编号 = 1"), 1);

        ConnSpec spec = t.spec();
        spec.lockWaitMs = 1000;
        std::atomic<bool> finished{false};
        bool saved = true;
        QString error;
        std::thread other([&] {
            auto db = openDb(spec);
            if (db) {
                StockNotes notes;
                Transaction tx(*db);
                saved = postStockLines(*db, StockKey::Plain, {line(StockOp::Receive, 5, 50)}, notes) && tx.commit();
                error = notes.error;
            }
            finished = true;
        });
        QElapsedTimer waited;
        waited.start();
        while (!finished && waited.elapsed() < 8000)
            QThread::msleep(20);
        const bool gaveUp = finished;
        hold.reset(); // the stalled copy goes away: its transaction is rolled back
        other.join();
        QVERIFY2(gaveUp, "the save waited for the stalled copy");
        QVERIFY(!saved);
        QCOMPARE(error, QString("数据表更新失败！"));
        QVERIFY(sameFigure(stockFigures(t.db(), 1)[0], 10));
    }

    // Warnings are for a save that happened; the error for one that did not.
    void notesShownAfterTheTransaction()
    {
        test::ScriptedPrompt prompt;
        StockNotes notes{{"a", "b"}, {}};
        notes.show(prompt, true);
        QCOMPARE(prompt.texts(), (QStringList{"a", "b"}));
        prompt.shown.clear();
        notes.error = "数据表更新失败！";
        notes.show(prompt, false);
        QCOMPARE(prompt.texts(), QStringList{"数据表更新失败！"});
    }
};

QTEST_GUILESS_MAIN(TstStockPosting)
#include "tst_stock_posting.moc"
