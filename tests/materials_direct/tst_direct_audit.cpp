// Decisions and withdrawals of direct deliveries through the audit engine
// with the deliveries' own rules: what each level writes, the funds-flow row
// of the last approval, the refusals of a withdrawal, and two auditors racing.
#include "direct_audit_fixture.h"

#include <memory>

using namespace yq;
using namespace yq::test;

namespace {

const QString kNumber = QStringLiteral("ZJK230105001");

QString levelValue(Db& db, const char* stem, int level)
{
    return db.firstValue(QStringLiteral("select %1 from 大材直进直出表 where 编号 = ?")
                             .arg(levelColumn(QString::fromUtf8(stem), level)),
                         {kNumber})
        .toString();
}

int flowRows(Db& db)
{
    return countOf(db, "select count(*) from 资金流水表 where 单据编号 = ?", {kNumber});
}

int logRows(Db& db, const QString& state = {})
{
    if (state.isEmpty())
        return countOf(db, "select count(*) from 审核日志表 where 标识 = 'DC' and 编号 = ?", {kNumber});
    return countOf(db, "select count(*) from 审核日志表 where 标识 = 'DC' and 编号 = ? and 审核状态 = ?",
                   {kNumber, state});
}

} // namespace

class TstDirectAudit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { direct::registerDirectDeliveryRules(); }

    // Depth × level × decision: the columns written, 状态, and the funds-flow
    // row only at the last approval of a paid delivery.
    void decisions_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("decision");
        QTest::addColumn<QString>("paid");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("flows");
        QTest::newRow("1 of 3, approved") << 3 << 1 << "通过" << "已付" << 0 << 0;
        QTest::newRow("2 of 3, approved") << 3 << 2 << "通过" << "已付" << 0 << 0;
        QTest::newRow("3 of 3, approved, paid") << 3 << 3 << "通过" << "已付" << 1 << 1;
        QTest::newRow("3 of 3, approved, unpaid") << 3 << 3 << "通过" << "未付" << 1 << 0;
        QTest::newRow("4 of 5, approved") << 5 << 4 << "通过" << "已付" << 0 << 0;
        QTest::newRow("6 of 6, approved") << 6 << 6 << "通过" << "已付" << 1 << 1;
        QTest::newRow("1 of 1, approved") << 1 << 1 << "通过" << "已付" << 1 << 1;
        QTest::newRow("4 of 5, rejected") << 5 << 4 << "未通过" << "已付" << 0 << 0;
        QTest::newRow("3 of 3, rejected") << 3 << 3 << "未通过" << "已付" << 0 << 0;
    }
    void decisions()
    {
        QFETCH(int, depth);
        QFETCH(int, level);
        QFETCH(QString, decision);
        QFETCH(QString, paid);
        QFETCH(int, state);
        QFETCH(int, flows);
        AppFixture f;
        YQ_REQUIRE_DB(f);
        useSession(f, "赵六");
        DirectDoc d;
        d.depth = depth;
        d.passed = level - 1;
        d.paid = paid;
        QVERIFY(insertDirect(f.db(), d));
        AuditEngine e(f.db(), f.ctx.session());
        const QByteArray shown = e.fingerprint(directKind(), kNumber);
        const AuditResult r =
            e.decide(directKind(), kNumber, {}, level, decision, " 意见 ", "2023-01-06", shown);
        QVERIFY2(r.ok(), qPrintable(r.message));

        QCOMPARE(countOf(f.db(), "select count(distinct 状态) from 大材直进直出表"), 1);
        QCOMPARE(countOf(f.db(), "select max(状态) from 大材直进直出表"), state);
        QCOMPARE(levelValue(f.db(), "审核状态", level), decision);
        QCOMPARE(levelValue(f.db(), "审核人", level), QString("赵六"));
        QCOMPARE(levelValue(f.db(), "审核日期", level), QString("2023-01-06"));
        QCOMPARE(levelValue(f.db(), "审核意见", level), QString("意见"));
        for (int k = 1; k < level; ++k) {
            QCOMPARE(levelValue(f.db(), "审核状态", k), decision == "通过" ? QString("通过") : QString("未通过"));
            QCOMPARE(levelValue(f.db(), "审核人", k), QString("王五"));
        }
        for (int k = level + 1; k <= 6; ++k)
            QCOMPARE(levelValue(f.db(), "审核状态", k), QString("未审核"));
        QCOMPARE(flowRows(f.db()), flows);
        QCOMPARE(logRows(f.db(), decision), 1);
        const QString stamp =
            f.db().firstValue("select 审核日期 from 审核日志表 where 编号 = ?", {kNumber}).toString();
        QVERIFY2(QDateTime::fromString(stamp, "yyyy-MM-dd HH:mm:ss").isValid(), qPrintable(stamp));
    }

    // The funds-flow row is built from the stored rows alone: Σ金额 in fen,
    // less the offset; an empty offset counts as 0.
    void flowRowFromStoredRows_data()
    {
        QTest::addColumn<QVariant>("offset");
        QTest::addColumn<double>("credit");
        QTest::addColumn<QString>("memo");
        QTest::newRow("offset") << QVariant(200) << 1000.3 << "一号工地：王五从某建材采购材料(现金1200.3元 其中冲销200元)";
        QTest::newRow("no offset") << QVariant() << 1200.3 << "一号工地：王五从某建材采购材料(现金1200.3元 其中冲销0元)";
    }
    void flowRowFromStoredRows()
    {
        QFETCH(QVariant, offset);
        QFETCH(double, credit);
        QFETCH(QString, memo);
        AppFixture f;
        YQ_REQUIRE_DB(f);
        useSession(f, "赵六");
        DirectDoc d;
        d.depth = 1;
        d.offset = offset;
        QVERIFY(insertDirect(f.db(), d));
        AuditEngine e(f.db(), f.ctx.session());
        QVERIFY(e.decide(directKind(), kNumber, {}, 1, "通过", "", "2023-01-06", {}).ok());
        const Rows rows = f.db().rows("select 日期, 摘要, 贷方金额, 借方金额, 交易方式, 银行帐号, 工地名称 from 资金流水表");
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].value(0).toString(), QString("2023-01-05"));
        QCOMPARE(rows[0].value(1).toString(), memo);
        QCOMPARE(rows[0].value(2).toDouble(), credit);
        QCOMPARE(rows[0].value(3).toDouble(), 0.0);
        QCOMPARE(rows[0].value(4).toString(), QString("现金"));
        QCOMPARE(rows[0].value(5).toString(), QString("6222"));
        QCOMPARE(rows[0].value(6).toString(), kDirectSite);
    }

    // Decisions the engine refuses change nothing and log nothing.
    void refusedDecisions()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        useSession(f, "赵六");
        DirectDoc d;
        d.depth = 2;
        d.passed = 2;
        QVERIFY(insertDirect(f.db(), d));
        AuditEngine e(f.db(), f.ctx.session());
        QVERIFY(!e.decide(directKind(), kNumber, {}, 3, "通过", "", "2023-01-06", {}).ok()); // above the depth
        QVERIFY(!e.decide(directKind(), "ZJK000000000", {}, 1, "通过", "", "2023-01-06", {}).ok()); // gone
        QCOMPARE(levelValue(f.db(), "审核状态", 3), QString("未审核"));
        QCOMPARE(logRows(f.db()), 0);
        QCOMPARE(flowRows(f.db()), 0);
    }

    // Two auditors on two connections decide the same level: one decision,
    // one log row; the second is told someone else was first.
    void twoAuditorsOneDecision()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        useSession(f, "赵六");
        DirectDoc d;
        d.depth = 1;
        QVERIFY(insertDirect(f.db(), d));
        std::unique_ptr<Db> other = f.t.connect();
        QVERIFY(other);
        Session second = f.ctx.session();
        second.curUserName = "钱七";
        AuditEngine first(f.db(), f.ctx.session());
        AuditEngine late(*other, second);
        const QByteArray shownFirst = first.fingerprint(directKind(), kNumber);
        const QByteArray shownLate = late.fingerprint(directKind(), kNumber);
        QVERIFY(first.decide(directKind(), kNumber, {}, 1, "通过", "", "2023-01-06", shownFirst).ok());
        const AuditResult r = late.decide(directKind(), kNumber, {}, 1, "未通过", "", "2023-01-06", shownLate);
        QCOMPARE(int(r.outcome), int(AuditOutcome::AlreadyDecided));
        QCOMPARE(r.message, QString("该单据已经被他人审核完成，不能重复审核！"));
        QCOMPARE(logRows(f.db()), 1);
        QCOMPARE(flowRows(f.db()), 1);
        QCOMPARE(levelValue(f.db(), "审核人", 1), QString("赵六"));
    }

    // Withdrawal at each level while the next level has passed.
    void withdrawalRefusals_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("1") << 1 << "该单据二级审核已经通过，无法反审核一级！";
        QTest::newRow("2") << 2 << "该单据三级审核已经通过，无法反审核二级！";
        QTest::newRow("3") << 3 << "该单据四级已经通过，无法反审核三级！";
        QTest::newRow("4") << 4 << "该单据五级已经通过，无法反审核四级！";
        QTest::newRow("5") << 5 << "该单据六级已经通过，无法反审核五级！";
    }
    void withdrawalRefusals()
    {
        QFETCH(int, level);
        QFETCH(QString, refusal);
        AppFixture f;
        YQ_REQUIRE_DB(f);
        useSession(f, "王五");
        DirectDoc d;
        d.depth = 6;
        d.passed = level + 1;
        QVERIFY(insertDirect(f.db(), d));
        AuditEngine e(f.db(), f.ctx.session());
        const AuditResult r = e.withdraw(directKind(), kNumber, {}, level, "同意");
        QCOMPARE(r.message, refusal);
        QCOMPARE(levelValue(f.db(), "审核状态", 1), QString("通过"));
        QCOMPARE(logRows(f.db()), 0);
    }

    // A withdrawal at level k resets levels 1 … k, takes the delivery out of
    // force, removes its funds-flow rows and logs "反审核" with the level's
    // stored opinion.
    void withdrawalResets_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("level 3 of 5") << 3;
        QTest::newRow("last level 5") << 5;
    }
    void withdrawalResets()
    {
        QFETCH(int, level);
        AppFixture f;
        YQ_REQUIRE_DB(f);
        useSession(f, "kolva");
        DirectDoc d;
        d.depth = 5;
        d.passed = level;
        QVERIFY(insertDirect(f.db(), d));
        QVERIFY(direct::bookDirectDeliveryFlow(f.db(), kNumber));
        QCOMPARE(flowRows(f.db()), 1);
        AuditEngine e(f.db(), f.ctx.session());
        const AuditResult r = e.withdraw(directKind(), kNumber, {}, level, QString("同意%1").arg(level));
        QVERIFY2(r.ok(), qPrintable(r.message));
        for (int k = 1; k <= level; ++k) {
            QCOMPARE(levelValue(f.db(), "审核状态", k), QString("未审核"));
            QCOMPARE(levelValue(f.db(), "审核人", k), QString());
            QCOMPARE(levelValue(f.db(), "审核意见", k), QString());
        }
        QCOMPARE(countOf(f.db(), "select max(状态) from 大材直进直出表"), 0);
        QCOMPARE(flowRows(f.db()), 0);
        const Rows log = f.db().rows("select 审核人, 审核意见, 审核级别, 工地名称 from 审核日志表 where 审核状态 = '反审核'");
        QCOMPARE(log.size(), 1);
        QCOMPARE(log[0].value(0).toString(), QString("kolva"));
        QCOMPARE(log[0].value(1).toString(), QString("同意%1").arg(level));
        QCOMPARE(log[0].value(2).toInt(), level);
        QCOMPARE(log[0].value(3).toString(), kDirectSite);
    }

    // Settled on another connection after the delivery was shown: refused,
    // before the next-level test; another auditor's approval is not his to
    // withdraw.
    void withdrawalGuards()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        useSession(f, "王五");
        DirectDoc d;
        d.depth = 3;
        d.passed = 2;
        QVERIFY(insertDirect(f.db(), d));
        std::unique_ptr<Db> other = f.t.connect();
        QVERIFY(other);
        QCOMPARE(other->exec("update 大材直进直出表 set 结算标志 = 1"), 2);
        AuditEngine e(f.db(), f.ctx.session());
        QCOMPARE(e.withdraw(directKind(), kNumber, {}, 1, "").message, QString("该单据已经结算，无法反审核！"));
        QCOMPARE(other->exec("update 大材直进直出表 set 结算标志 = 0"), 2);
        Session stranger = f.ctx.session();
        stranger.curUserName = "钱七";
        AuditEngine e2(f.db(), stranger);
        QVERIFY(!e2.withdraw(directKind(), kNumber, {}, 2, "").ok());
        QCOMPARE(levelValue(f.db(), "审核状态", 2), QString("通过"));
        QCOMPARE(logRows(f.db()), 0);
    }

    // The lists at a level: depth, rejected documents, the super-user's
    // approved list over every site, and a literal "%" in the search.
    void lists()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        useSession(f, "kolva");
        DirectDoc a; // depth 2, waiting at level 2
        a.number = "ZJK230105001";
        a.depth = 2;
        a.passed = 1;
        DirectDoc b; // depth 3, passed at level 3, another site
        b.number = "ZJK230105002";
        b.site = "二号工地";
        b.passed = 3;
        DirectDoc c; // rejected at level 1
        c.number = "ZJK230105003";
        DirectDoc e100; // a site whose name holds "%"
        e100.number = "ZJK230105004";
        e100.site = "三号%工地";
        e100.passed = 3;
        for (const DirectDoc& d : {a, b, c, e100})
            QVERIFY(insertDirect(f.db(), d));
        f.db().exec("update 大材直进直出表 set 审核状态 = '未通过' where 编号 = 'ZJK230105003'");
        useSession(f, "kolva", {kDirectSite, "三号%工地"});
        AuditEngine e(f.db(), f.ctx.session());
        const auto keys = [](const QList<AuditListRow>& rows) {
            QStringList out;
            for (const AuditListRow& r : rows)
                out << r.key;
            out.sort();
            return out;
        };
        QCOMPARE(keys(e.pending(directKind(), 1)), QStringList());
        QCOMPARE(keys(e.pending(directKind(), 2)), QStringList{"ZJK230105001"});
        QCOMPARE(keys(e.pending(directKind(), 3)), QStringList());
        QCOMPARE(keys(e.decided(directKind(), 3)), QStringList({"ZJK230105002", "ZJK230105004"}));
        QCOMPARE(keys(e.decided(directKind(), 3, {"%", {}})), QStringList{"ZJK230105004"});
        QCOMPARE(keys(e.decided(directKind(), 1, {"0105", {}})),
                 QStringList({"ZJK230105001", "ZJK230105002", "ZJK230105004"}));
        useSession(f, "王五", {kDirectSite});
        AuditEngine mine(f.db(), f.ctx.session());
        QCOMPARE(keys(mine.decided(directKind(), 3)), QStringList());
    }
};

QTEST_MAIN(TstDirectAudit)
#include "tst_direct_audit.moc"
