// Audit depths per site and function: what documents read at save, and the
// settings' save that replaces a site's rows as a whole.
#include "admin/audit_depth/audit_depth.h"
#include "admin_test_helpers.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;
using namespace yq::test;

namespace {

AuditDepthValues allAt(int level)
{
    AuditDepthValues v;
    v.fill(level);
    return v;
}

void addDepth(Db& db, const QString& site, const QString& function, const QVariant& level)
{
    db.exec("insert into 功能审核级别表(工地名称,功能名称,审核级别) values (?,?,?)", {site, function, level});
}

} // namespace

class TstAuditDepth : public QObject {
    Q_OBJECT

private slots:
    void theThirtySixNames()
    {
        const auto& f = auditDepthFunctions();
        QCOMPARE(int(f.size()), 36);
        QCOMPARE(QString::fromUtf8(f[24].name), QString("计划修改"));
        QCOMPARE(QString::fromUtf8(f[30].name), QString("银行转账"));
        QCOMPARE(QString::fromUtf8(f[35].name), QString("节材确认"));
        int required = 0;
        for (const auto& fn : f)
            required += fn.required ? 1 : 0;
        QCOMPARE(required, 31);
        QCOMPARE(auditDepthRow("奖惩"), 17);
        QCOMPARE(auditDepthRow("罚款"), -1);
    }

    void depthsDocumentsRead_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("depth");
        QTest::newRow("set") << "一号工地" << "材料入库" << 3;
        QTest::newRow("no row at the site") << "二号工地" << "材料入库" << 0;
        QTest::newRow("function without a row") << "一号工地" << "材料出库" << 0;
        QTest::newRow("empty value") << "一号工地" << "借款" << 0;
        QTest::newRow("name that no row carries") << "一号工地" << "材料入库 " << 0;
        QTest::newRow("bank transfer: any site") << "" << "银行转账" << 2;
        QTest::newRow("bank transfer: site ignored") << "二号工地" << "银行转账" << 2;
    }
    void depthsDocumentsRead()
    {
        QFETCH(QString, site);
        QFETCH(QString, function);
        QFETCH(int, depth);
        TestDb t;
        YQ_REQUIRE_DB(t);
        addDepth(t.db(), "一号工地", "材料入库", 3);
        addDepth(t.db(), "一号工地", "借款", QVariant());
        addDepth(t.db(), "一号工地", "银行转账", 2);
        QCOMPARE(AuditDepth::of(t.db(), site, function), depth);
    }

    void levelSwitches()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        addDepth(t.db(), "一号工地", "材料入库价格隐藏", 2);
        QVERIFY(AuditDepth::switchActs(t.db(), "一号工地", audit_fn::kReceiptPriceHide, 2));
        QVERIFY(!AuditDepth::switchActs(t.db(), "一号工地", audit_fn::kReceiptPriceHide, 1));
        QVERIFY(!AuditDepth::switchActs(t.db(), "一号工地", audit_fn::kPlanEdit, 0));
        QVERIFY(!AuditDepth::switchActs(t.db(), "二号工地", audit_fn::kReceiptPriceHide, 2));
    }

    void requiredRows()
    {
        AuditDepthValues v = allAt(1);
        for (int i : {24, 32, 33, 34, 35})
            v[i].reset();
        QCOMPARE(firstMissingDepth(v), -1);
        v[25].reset();
        v[3].reset();
        QCOMPARE(firstMissingDepth(v), 3);
        QCOMPARE(firstMissingDepth(AuditDepthValues{}), 0);
    }

    void saveReplacesTheSiteRows()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        addDepth(t.db(), "一号工地", "旧名称", 4);
        addDepth(t.db(), "二号工地", "材料入库", 5);
        AuditDepthValues v = allAt(2);
        v[24].reset();
        QVERIFY(saveAuditDepths(t.db(), "一号工地", v));
        QVERIFY(saveAuditDepths(t.db(), "一号工地", v));
        QCOMPARE(count(t.db(), "select count(*) from 功能审核级别表 where 工地名称 = '一号工地'"), 36);
        QCOMPARE(count(t.db(), "select count(distinct 功能名称) from 功能审核级别表 where 工地名称 = '一号工地'"), 36);
        QCOMPARE(AuditDepth::of(t.db(), "一号工地", "计划修改"), 0);
        QCOMPARE(AuditDepth::of(t.db(), "一号工地", "旧名称"), 0);
        QCOMPARE(AuditDepth::of(t.db(), "二号工地", "材料入库"), 5);
        const AuditDepthValues loaded = loadAuditDepths(t.db(), "一号工地");
        QCOMPARE(loaded[0].value_or(-1), 2);
        QCOMPARE(loaded[24].value_or(-1), 0);
        QVERIFY(!loadAuditDepths(t.db(), "三号工地")[0]);
    }

    void refusedSaves()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        QVERIFY(!saveAuditDepths(t.db(), "  ", allAt(1)));
        AuditDepthValues v = allAt(1);
        v[5] = 7;
        QVERIFY(!saveAuditDepths(t.db(), "一号工地", v));
        QCOMPARE(count(t.db(), "select count(*) from 功能审核级别表"), 0);
    }

    void failureMidwayKeepsTheOldRows()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        QVERIFY(saveAuditDepths(t.db(), "一号工地", allAt(1)));
        QVERIFY(refuseInserts(t.db(), "功能审核级别表", "功能名称", "奖惩"));
        QVERIFY(!saveAuditDepths(t.db(), "一号工地", allAt(3)));
        QCOMPARE(count(t.db(), "select count(*) from 功能审核级别表 where 工地名称 = '一号工地' and 审核级别 = 1"), 36);
    }
};

QTEST_GUILESS_MAIN(TstAuditDepth)
#include "tst_audit_depth.moc"
