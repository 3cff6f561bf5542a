// Material saving: the slip computation and allocation figures, slips saved,
// edited, deleted and audited with their shares and budget lines, and the
// saving settings of a site.
#include "planning/saving/saving_compute.h"
#include "planning/saving/saving_settings.h"
#include "planning/saving/slip_store.h"
#include "support/app_fixture.h"

#include <QtTest>

using namespace yq;
using namespace yq::saving;

namespace {

void budgetLine(Db& db, const QString& number, const QString& name, double qty, double amount,
                const QString& control = "是")
{
    QCOMPARE(db.exec("insert into 材料预算表 (编号, 日期, 工地名称, 类别, 品名, 规格, 单位, 预算数量, 预算金额, 控制标志, "
                     "节材确认标志) values (?, '2023-01-05', '一号工地', '大材', ?, '48', '米', ?, ?, ?, 0)",
                     {number, name, qty, amount, control}),
             1);
}

void movement(Db& db, const QString& table, const QString& name, double qty, double amount)
{
    QCOMPARE(db.exec(QString("insert into %1 (编号, 日期, 工地名称, 类别, 品名, 规格, 单位, 总量, 金额) "
                             "values ('X1', '2023-01-06', '一号工地', '大材', ?, '48', '米', ?, ?)")
                         .arg(table),
                     {name, qty, amount}),
             1);
}

void setting(Db& db, const QString& no, const QString& name, double ratio)
{
    QCOMPARE(db.exec("insert into 节材设置表 (工地名称, 部门, 员工编号, 姓名, 奖惩比例, 经办人) "
                     "values ('一号工地', '木工', ?, ?, ?, 'kolva')",
                     {no, name, ratio}),
             1);
}

void setDepth(Db& db, int depth)
{
    QCOMPARE(db.exec("insert into 功能审核级别表 (工地名称, 功能名称, 审核级别) values ('一号工地', '节材确认', ?)", {depth}),
             1);
}

int count(Db& db, const QString& sql, const Args& args = {})
{
    return db.firstValue(sql, args).toInt();
}

// The computation and allocation of the site (or one budget) as the window
// hands them to the save.
SlipSave slipFor(Db& db, const QString& budgetNo, bool controlledOnly = false)
{
    const SavingComputation c = computeSaving(db, "一号工地", budgetNo, controlledOnly);
    SlipSave s;
    s.header = {"", "一号工地", budgetNo, "主体", "kolva", "2023-01-05"};
    s.lines = c.lines;
    s.total = c.totalCents / 100.0;
    s.shares = allocate(db, "一号工地", s.total).value_or(QList<SlipShare>());
    s.rules = c.rules;
    s.requiredLines = c.eligibleLines;
    s.today = QDate(2023, 1, 5);
    return s;
}

} // namespace

class TstSaving : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registerSavingRules(); }

    // Actual figures of one budgeted material by the site's movements.
    void computation_data()
    {
        QTest::addColumn<QList<double>>("moves"); // issue qty, amount, delivery qty, amount, return qty, amount
        QTest::addColumn<QStringList>("actual");  // 实际用量, 实际单价, 实际金额
        QTest::newRow("10 for 35") << QList<double>{10, 35, 0, 0, 0, 0} << QStringList{"10.000", "3.50", "35.00"};
        QTest::newRow("3 for 10") << QList<double>{3, 10, 0, 0, 0, 0} << QStringList{"3.000", "3.33", "10.00"};
        QTest::newRow("with delivery") << QList<double>{10, 35, 5, 20, 0, 0} << QStringList{"15.000", "3.67", "55.00"};
        QTest::newRow("returns after deliveries")
            << QList<double>{10, 35, 5, 20, 2, 7} << QStringList{"13.000", "3.69", "48.00"};
        QTest::newRow("never used") << QList<double>{0, 0, 0, 0, 0, 0} << QStringList{"", "", ""};
    }
    void computation()
    {
        QFETCH(QList<double>, moves);
        QFETCH(QStringList, actual);
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        budgetLine(f.db(), "YS1", "钢管", 20, 80);
        const char* tables[] = {"材料出库表", "大材直进直出表", "材料退库表"};
        for (int i = 0; i < 3; ++i)
            if (moves[2 * i] != 0)
                movement(f.db(), tables[i], "钢管", moves[2 * i], moves[2 * i + 1]);
        movement(f.db(), "材料出库表", "未预算", 5, 5); // use without a budget line never reaches the slip
        const SavingComputation c = computeSaving(f.db(), "一号工地", "", false);
        QVERIFY(c.ok);
        QCOMPARE(c.lines.size(), 1);
        const QStringList cells = slipLineCells(1, c.lines[0]);
        QCOMPARE(cells.mid(8, 3), actual);
        const qint64 actualCents = qRound64(QString(actual[2]).toDouble() * 100);
        QCOMPARE(c.totalCents, 8000 - actualCents);
        QCOMPARE(slipTotalCells(c.budgetCents, c.actualCents, c.totalCents)[13],
                 QString::number((8000 - actualCents) / 100.0));
    }

    void nothingEligible()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        budgetLine(f.db(), "YS1", "钢管", 20, 80, "否");
        QCOMPARE(computeSaving(f.db(), "一号工地", "", true).message, kNothingEligible); // uncontrolled only
        QCOMPARE(computeSaving(f.db(), "一号工地", "YS9", false).message, kNothingEligible);
        QCOMPARE(computeSaving(f.db(), "二号工地", "", false).message, kNothingEligible);
        QVERIFY(computeSaving(f.db(), "一号工地", "YS1", false).ok);
    }

    void shareRounding_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("amount");
        QTest::newRow("half away") << 1.25 << 10.0 << ".13";
        QTest::newRow("overspend") << -250.5 << 40.0 << "-100.20";
        QTest::newRow("plain") << 1000.0 << 30.0 << "300.00";
        QTest::newRow("zero") << 0.0 << 50.0 << ".00";
    }
    void shareRounding()
    {
        QFETCH(double, total);
        QFETCH(double, ratio);
        QFETCH(QString, amount);
        const SlipShare s{"E1", "张三", ratio, total, shareAmount(total, ratio)};
        QCOMPARE(shareCells(1, s)[5], amount);
    }

    // Depth 0: in force at once, printable; depth 2: waiting, shares out of
    // force until the last approval, a withdrawal takes them out again.
    void saveAndAudit()
    {
        for (int depth : {0, 2}) {
            test::AppFixture f;
            YQ_REQUIRE_DB(f);
            budgetLine(f.db(), "YS1", "钢管", 20, 80);
            budgetLine(f.db(), "YS1", "扣件", 10, 20);
            movement(f.db(), "材料出库表", "钢管", 10, 35);
            setting(f.db(), "E1", "张三", 60);
            setting(f.db(), "E2", "李四", 40);
            if (depth)
                setDepth(f.db(), depth);
            AuditEngine engine(f.db(), f.ctx.session());
            const DocumentOutcome o = SaveSlip(engine, slipFor(f.db(), "YS1"));
            QVERIFY2(o.ok(), qPrintable(o.message));
            QCOMPARE(o.key, QString("JC230105001"));
            QCOMPARE(o.depth, depth);
            const int inForce = depth == 0 ? 1 : 0;
            QCOMPARE(count(f.db(), "select count(*) from 节材确认表 where 编号 = ? and 状态 = ? and 级别 = ? and "
                                   "coalesce(审核状态6, '') = ? and 节约总金额 = 65",
                           {o.key, inForce, depth, depth == 0 ? "" : "未审核"}),
                     2);
            QCOMPARE(count(f.db(), "select count(*) from 节材分配表 where 编号 = ? and 状态 = ?", {o.key, inForce}), 2);
            QCOMPARE(count(f.db(), "select count(*) from 材料预算表 where 节材确认编号 = ? and 节材确认标志 = 1", {o.key}),
                     2);
            QCOMPARE(f.db().firstValue("select 奖惩金额 from 节材分配表 where 姓名 = '张三'").toDouble(), 39.0);

            if (depth == 2) {
                const AuditKind& kind = *auditKindByIndex(kSavingKindIndex);
                const QByteArray fp = engine.fingerprint(kind, o.key);
                QVERIFY(engine.decide(kind, o.key, {}, 1, "通过", "", "2023-01-05", fp).ok());
                QCOMPARE(count(f.db(), "select count(*) from 节材分配表 where 状态 = 1"), 0);
                // A failing share update rolls the last decision back.
                AuditRules failing;
                failing.onEffective = [](Db&, const DocRef&) { return false; };
                registerAuditRules(kSavingKindIndex, failing);
                QVERIFY(!engine.decide(kind, o.key, {}, 2, "通过", "", "2023-01-05", engine.fingerprint(kind, o.key))
                             .ok());
                registerSavingRules();
                QCOMPARE(count(f.db(), "select count(*) from 节材确认表 where 审核状态2 = '通过'"), 0);
                QVERIFY(engine.decide(kind, o.key, {}, 2, "通过", "", "2023-01-05", engine.fingerprint(kind, o.key))
                            .ok());
                QCOMPARE(count(f.db(), "select count(*) from 节材分配表 where 状态 = 1"), 2);
                QCOMPARE(count(f.db(), "select count(*) from 节材确认表 where 状态 = 1"), 2);
                // Printed with the stored auditors.
                QCOMPARE(FillSlipPrint(f.db(), f.ctx.session(), o.key), SlipPrint::Done);
                QCOMPARE(count(f.db(), "select count(*) from " + f.ctx.session().printTable() +
                                           " where 审核人 = 'kolva' and 审核人2 = 'kolva'"),
                         2);
                QVERIFY(engine.withdraw(kind, o.key, {}, 2, "").ok());
                QCOMPARE(count(f.db(), "select count(*) from 节材分配表 where 状态 = 1"), 0);
                QCOMPARE(count(f.db(), "select count(*) from 审核日志表 where 编号 = ? and 标识 = 'JC'", {o.key}), 3);
            } else {
                QCOMPARE(FillSlipPrint(f.db(), f.ctx.session(), o.key), SlipPrint::Done);
                QCOMPARE(count(f.db(), "select count(*) from " + f.ctx.session().printTable()), 2);
            }
        }
    }

    // A budget's slip and a site-wide slip: each frees only its own lines.
    void slipsKeepTheirLines()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        budgetLine(f.db(), "YS1", "钢管", 20, 80);
        budgetLine(f.db(), "YS2", "扣件", 10, 20);
        AuditEngine engine(f.db(), f.ctx.session());
        const DocumentOutcome a = SaveSlip(engine, slipFor(f.db(), "YS1"));
        QVERIFY(a.ok());
        const DocumentOutcome b = SaveSlip(engine, slipFor(f.db(), ""));
        QVERIFY2(b.ok(), qPrintable(b.message));
        QCOMPARE(count(f.db(), "select count(*) from 节材确认表 where 编号 = ?", {b.key}), 1); // YS2 only
        QCOMPARE(computeSaving(f.db(), "一号工地", "", false).message, kNothingEligible);

        // Saving A again keeps its number and B's line.
        std::optional<StoredSlip> stored = LoadSlip(engine, a.key);
        QVERIFY(stored);
        SlipSave again;
        again.isNew = false;
        again.header = stored->header;
        again.lines = stored->lines;
        again.shares = stored->shares;
        again.total = stored->total;
        again.rules = {stored->header.budgetNo, false, true};
        again.requiredLines = stored->flaggedLines;
        again.loadedFingerprint = stored->fingerprint;
        const DocumentOutcome saved = SaveSlip(engine, again);
        QVERIFY2(saved.ok(), qPrintable(saved.message));
        QCOMPARE(saved.key, a.key);
        QCOMPARE(count(f.db(), "select count(*) from 材料预算表 where 节材确认编号 = ?", {b.key}), 1);

        QVERIFY(DeleteSlip(engine, a.key, saved.fingerprint).ok());
        QCOMPARE(count(f.db(), "select count(*) from 材料预算表 where 节材确认标志 = 0 and 编号 = 'YS1'"), 1);
        QCOMPARE(count(f.db(), "select count(*) from 材料预算表 where 节材确认编号 = ? and 编号 = 'YS2'", {b.key}), 1);
        QVERIFY(computeSaving(f.db(), "一号工地", "", false).ok);
    }

    // Two copies compute the same budget; the second save is refused.
    void concurrentSaves()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        budgetLine(f.db(), "YS1", "钢管", 20, 80);
        auto other = f.t.connect();
        QVERIFY(other);
        const SlipSave first = slipFor(f.db(), "YS1");
        const SlipSave second = slipFor(*other, "YS1");
        AuditEngine one(f.db(), f.ctx.session());
        AuditEngine two(*other, f.ctx.session());
        QVERIFY(SaveSlip(one, first).ok());
        const DocumentOutcome refused = SaveSlip(two, second);
        QVERIFY(!refused.ok());
        QCOMPARE(refused.message, kNothingEligible);
        QCOMPARE(count(f.db(), "select count(distinct 编号) from 节材确认表"), 1);
        // A save without lines is refused before anything.
        QCOMPARE(SaveSlip(one, SlipSave{}).message, kNoSlipLines);
    }

    // An approved level 1 locks the slip inside the save's transaction.
    void lockedAfterLevel1()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        budgetLine(f.db(), "YS1", "钢管", 20, 80);
        setDepth(f.db(), 2);
        AuditEngine engine(f.db(), f.ctx.session());
        const DocumentOutcome o = SaveSlip(engine, slipFor(f.db(), "YS1"));
        QVERIFY(o.ok());
        const std::optional<StoredSlip> stored = LoadSlip(engine, o.key);
        QVERIFY(stored);
        const AuditKind& kind = *auditKindByIndex(kSavingKindIndex);
        QVERIFY(engine.decide(kind, o.key, {}, 1, "通过", "", "2023-01-05", engine.fingerprint(kind, o.key)).ok());
        SlipSave again;
        again.isNew = false;
        again.header = stored->header;
        again.lines = stored->lines;
        again.rules = {"YS1", false, true};
        again.requiredLines = stored->flaggedLines;
        const DocumentOutcome refused = SaveSlip(engine, again);
        QCOMPARE(refused.status, DocumentOutcome::Status::Locked);
        QVERIFY(!DeleteSlip(engine, o.key, {}).ok());
        QCOMPARE(count(f.db(), "select count(*) from 材料预算表 where 节材确认编号 = ?", {o.key}), 1);
    }

    void settings()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        bool saved = false;
        // No mode saves as a new entry.
        SettingsSave add{SettingsMode::None, "一号工地", "kolva", {{"木工", "E1", "张三", 60}, {"瓦工", "E2", "李四", 12.5}}, {}};
        QVERIFY(SaveSettings(f.db(), f.ctx.session(), add, saved).isEmpty());
        QVERIFY(saved);
        // A stored name, or one repeated in the grid, stores nothing.
        add.mode = SettingsMode::Add;
        add.rows = {{"木工", "E3", "王五", 10}, {"木工", "E1", "张三", 5}};
        QCOMPARE(SaveSettings(f.db(), f.ctx.session(), add, saved), kSettingExists);
        add.rows = {{"木工", "E3", "王五", 10}, {"木工", "E3", "王五", 5}};
        QCOMPARE(SaveSettings(f.db(), f.ctx.session(), add, saved), kSettingExists);
        QCOMPARE(count(f.db(), "select count(*) from 节材设置表"), 2);

        // Two copies edit the site: the second save is refused.
        SiteSettings opened1, opened2;
        QVERIFY(LoadSettings(f.db(), "一号工地", opened1));
        auto other = f.t.connect();
        QVERIFY(LoadSettings(*other, "一号工地", opened2));
        SettingsSave edit{SettingsMode::Edit, "一号工地", "kolva", {{"木工", "E1", "张三", 70}}, opened1.fingerprint};
        QVERIFY(SaveSettings(f.db(), f.ctx.session(), edit, saved).isEmpty());
        QVERIFY(saved);
        edit.openedFingerprint = opened2.fingerprint;
        edit.rows = {{"木工", "E2", "李四", 30}};
        QCOMPARE(SaveSettings(*other, f.ctx.session(), edit, saved), QString("该记录已被他人修改或删除，请刷新后再操作！"));
        QCOMPARE(f.db().firstValue("select 奖惩比例 from 节材设置表 where 工地名称 = '一号工地'").toDouble(), 70.0);
        QCOMPARE(count(f.db(), "select count(*) from 节材设置表"), 1);

        // Another handler's rows are not replaced by an ordinary user.
        Session s = f.ctx.session();
        s.curUserName = "张三";
        SiteSettings now;
        QVERIFY(LoadSettings(f.db(), "一号工地", now));
        edit.openedFingerprint = now.fingerprint;
        QCOMPARE(SaveSettings(f.db(), s, edit, saved), QString("该记录已被他人修改或删除，请刷新后再操作！"));
    }
};

QTEST_MAIN(TstSaving)
#include "tst_saving.moc"
