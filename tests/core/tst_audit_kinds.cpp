// The audited document types: names, keys, captions and rights.
#include "documents/audit_kinds.h"
#include "rights/function_catalog.h"

#include <QSet>
#include <QtTest>

using namespace yq;

class TstAuditKinds : public QObject {
    Q_OBJECT

private slots:
    void everyEntryMapsToOneKindAndLevel()
    {
        QSet<QString> catalogue;
        for (const FunctionEntry& f : functionCatalog())
            catalogue.insert(f.name);
        QSet<QString> keys;
        int entries = 0;
        for (const AuditKind& k : auditKinds())
            for (int level = 1; level <= 6; ++level) {
                ++entries;
                QVERIFY2(!keys.contains(k.entryKey(level)), qPrintable(k.entryKey(level)));
                keys.insert(k.entryKey(level));
                QVERIFY2(catalogue.contains(k.rightName(level)), qPrintable(k.rightName(level)));
                int found = 0;
                QCOMPARE(auditKindByKey(k.entryKey(level), &found), &k);
                QCOMPARE(found, level);
            }
        QCOMPARE(entries, 192);
    }

    void irregularNames()
    {
        const AuditKind* other = auditKindByKey("qtzc5");
        QCOMPARE(other->entryText(5), QString("其他支出五级审核"));
        QCOMPARE(other->rightName(5), QString("其它支出五级审核"));
        QCOMPARE(auditKindByKey("fk1")->caption(1), QString("罚款一级审核"));
        QCOMPARE(auditKindByKey("fbht1")->caption(1), QString("总(分)包合同一级审核"));
        QCOMPARE(auditKindByWindow("FrmDcRkSh")->caption(6), QString("材料入库六级审核"));
        const AuditKind* attendance = auditKindByKey("ygkq1");
        QVERIFY(attendance->window.isEmpty());
        QVERIFY(!attendance->resetsIdle(1));
        QVERIFY(auditKindByKey("jh1")->resetsIdle(1));
        QVERIFY(!auditKindByKey("jh2")->resetsIdle(2));
        QVERIFY(auditKindByKey("rk6")->resetsIdle(6));
    }
};

QTEST_GUILESS_MAIN(TstAuditKinds)
#include "tst_audit_kinds.moc"
