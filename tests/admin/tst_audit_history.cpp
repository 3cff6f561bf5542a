// The audit history of one document, selected by a typed key.
#include "documents/audit_history.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;
using namespace yq::test;

namespace {

void log(Db& db, const QString& no, const QString& site, const QString& tag, const QVariant& machine,
         const QString& state, const QString& when, int level)
{
    db.exec("insert into 审核日志表(编号,工地名称,标识,机器编号,审核状态,审核人,审核日期,审核意见,审核级别) "
            "values (?,?,?,?,?,'王审',?,?,?)",
            {no, site, tag, machine, state, when, state + "意见", level});
}

QStringList shown(const QList<AuditHistoryRow>& rows)
{
    QStringList out;
    for (const AuditHistoryRow& r : rows)
        out << r.date + " " + r.state + " " + r.level;
    return out;
}

} // namespace

class TstAuditHistory : public QObject {
    Q_OBJECT

private slots:
    void selections_data()
    {
        QTest::addColumn<QVariantMap>("key");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("number and site, oldest first")
            << AuditHistoryKey::ofSiteDocument("RK230105001", "甲").toValues()
            << QStringList{"2023-01-05 08:00:00 通过 1", "2023-01-05 09:00:00 反审核 1", "2023-01-06 00:00:00 通过 1"};
        QTest::newRow("number alone") << AuditHistoryKey::ofNumber("ZZ001").toValues()
                                      << QStringList{"2023-01-07 10:00:00 通过 1"};
        QTest::newRow("contract tag") << AuditHistoryKey::ofContract("HT001", "甲", "HT").toValues()
                                      << QStringList{"2023-01-08 10:00:00 通过 1"};
        QTest::newRow("contract part by machine number")
            << AuditHistoryKey::ofContractPart("HT001", 2, "HB", "甲").toValues()
            << QStringList{"2023-01-09 10:00:00 未通过 2"};
        QTest::newRow("no rows") << AuditHistoryKey::ofSiteDocument("RK230105001", "乙").toValues() << QStringList{};
    }
    void selections()
    {
        QFETCH(QVariantMap, key);
        QFETCH(QStringList, rows);
        TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        log(db, "RK230105001", "甲", "RK", {}, "通过", "2023-01-06", 1);
        log(db, "RK230105001", "甲", "RK", {}, "反审核", "2023-01-05 09:00:00", 1);
        log(db, "RK230105001", "甲", "RK", {}, "通过", "2023-01-05 08:00:00", 1);
        log(db, "RK230105001", "丙", "RK", {}, "通过", "2023-01-05 08:30:00", 1);
        log(db, "ZZ001", "", "ZZ", {}, "通过", "2023-01-07 10:00:00", 1);
        log(db, "HT001", "甲", "HT", {}, "通过", "2023-01-08 10:00:00", 1);
        log(db, "HT001", "甲", "HB", 1, "通过", "2023-01-09 09:00:00", 1);
        log(db, "HT001", "甲", "HB", 2, "未通过", "2023-01-09 10:00:00", 2);
        QCOMPARE(shown(readAuditHistory(db, AuditHistoryKey::fromValues(key))), rows);
    }

    void keyTravelsAsWindowArguments()
    {
        const AuditHistoryKey k = AuditHistoryKey::ofContractPart("HT001", 3, "HF", "甲");
        const AuditHistoryKey back = AuditHistoryKey::fromValues(k.toValues());
        QCOMPARE(back.number, QString("HT001"));
        QCOMPARE(back.machineNo.value_or(0), 3);
        QCOMPARE(back.tag.value_or(""), QString("HF"));
        QCOMPARE(back.site.value_or(""), QString("甲"));
        QVERIFY(!AuditHistoryKey::fromValues(AuditHistoryKey::ofNumber("x").toValues()).site);
    }
};

QTEST_GUILESS_MAIN(TstAuditHistory)
#include "tst_audit_history.moc"
