// The work list: which documents wait for the user, which of his come back
// rejected, in what order, what is hidden when no window handles it, and
// the two flag-driven builders.
#include "centres/work_centre/flag_work_lists.h"
#include "centres/work_centre/work_items.h"
#include "documents/audit_engine.h"
#include "documents/audit_kinds.h"
#include "work_fixture.h"

using namespace yq;
using namespace yq::test;
using namespace yq::workcentre;

namespace {

const QDate kToday(2023, 1, 5);

QStringList texts(const QList<WorkItem>& items)
{
    QStringList out;
    for (const WorkItem& i : items)
        out << i.key + "|" + i.text + "|" + i.remark;
    return out;
}

// The receipt windows stand in: the audit window and the entry window that reopens.
void registerReceiptWindows(WindowRegistry& r)
{
    registerStandIn(r, "FrmDcRkSh", nullptr);
    registerStandIn(r, "建材入库登记", nullptr, kReopensRejected);
}

} // namespace

class TstWorkList : public QObject {
    Q_OBJECT
private slots:
    // Rights × document states over receipt notes.
    void receiptItems_data()
    {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("levels");
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("site");
        QTest::addColumn<QStringList>("expected");
        const QStringList l1{"材料入库一级审核"}, l2{"材料入库二级审核"}, entry{"材料入库管理"};
        const QString none;
        QTest::newRow("new note at level 1") << l1 << 1 << QString() << kUser << kSite << QStringList{"RK1|材料入库一级审核|"};
        QTest::newRow("level 1 passed, depth 2") << l2 << 2 << QString("通过") << kUser << kSite
                                                 << QStringList{"RK1|材料入库二级审核|"};
        QTest::newRow("level 1 passed, depth 1: in force") << l2 << 1 << QString("通过") << kUser << kSite << QStringList{};
        QTest::newRow("level 1 still open") << l2 << 2 << QString() << kUser << kSite << QStringList{};
        QTest::newRow("level 2 passed too") << l2 << 3 << QString("通过 通过") << kUser << kSite << QStringList{};
        QTest::newRow("depth 0 never waits") << l1 << 0 << QString() << kUser << kSite << QStringList{};
        QTest::newRow("other site") << l1 << 1 << QString() << kUser << QString("二号工地") << QStringList{};
        QTest::newRow("rejected at level 3, mine") << entry << 3 << QString("通过 通过 未通过") << kUser << kSite
                                                   << QStringList{"RK1|材料入库审核未通过|"};
        QTest::newRow("rejected, someone else's") << entry << 3 << QString("未通过") << QString("李四") << kSite << QStringList{};
        QTest::newRow("rejected, other site") << entry << 1 << QString("未通过") << kUser << QString("二号工地") << QStringList{};
        QTest::newRow("rejected, depth 0") << entry << 0 << QString("未通过") << kUser << kSite << QStringList{};
        QTest::newRow("rejected, no entry right") << l1 << 1 << QString("未通过") << kUser << kSite << QStringList{};
        QTest::newRow("rejected is not waiting") << (entry + l1 + l2) << 2 << QString("未通过") << kUser << kSite
                                                 << QStringList{"RK1|材料入库审核未通过|"};
        QTest::newRow("right with a blank") << QStringList{"材料入库一级审核 "} << 1 << QString() << kUser << kSite
                                            << QStringList{};
    }
    void receiptItems()
    {
        QFETCH(QStringList, rights);
        QFETCH(int, depth);
        QFETCH(QString, levels);
        QFETCH(QString, maker);
        QFETCH(QString, site);
        QFETCH(QStringList, expected);
        AppFixture f;
        YQ_REQUIRE_DB(f);
        registerReceiptWindows(f.windows);
        grant(f.db(), rights);
        storeReceipt(f.db(), "RK1", {depth, levels, maker, site, 5});
        QCOMPARE(texts(buildWorkList(f.db(), workSession(), f.windows, kToday)), expected);
    }

    // Rejected documents first, audit items after; the list equals the
    // audit window's own pending lists.
    void orderAndAuditLists()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        registerReceiptWindows(f.windows);
        registerStandIn(f.windows, "材料预算审核管理", nullptr);
        registerStandIn(f.windows, "材料预算管理", nullptr, kReopensRejected);
        grant(f.db(), {"预算一级审核", "材料入库二级审核", "材料入库一级审核", "材料入库管理", "预算管理", "材料入库一级审核"});
        storeReceipt(f.db(), "RK1", {1, "", "李四"});
        storeReceipt(f.db(), "RK2", {2, "通过", "李四", kSite, 3});
        storeReceipt(f.db(), "RK3", {2, "通过 未通过"});
        storeBudget(f.db(), "YS1", {2, "未通过"});
        storeBudget(f.db(), "YS2", {1, "", "李四"});
        storeBudget(f.db(), "YS3", {0, ""});

        const QList<WorkItem> items = buildWorkList(f.db(), workSession(), f.windows, kToday);
        QCOMPARE(texts(items.mid(0, 2)), QStringList({"YS1|材料预算审核未通过|", "RK3|材料入库审核未通过|"}));
        QCOMPARE(texts(items.mid(2)),
                 QStringList({"YS2|预算一级审核|", "RK1|材料入库一级审核|", "RK2|材料入库二级审核|"}));

        AuditEngine engine(f.db(), workSession());
        for (int level : {1, 2}) {
            QStringList fromEngine, fromList;
            for (const AuditListRow& r : engine.pending(*auditKindByIndex(3), level))
                fromEngine << r.key;
            for (const WorkItem& i : items)
                if (i.text == auditKindByIndex(3)->rightName(level))
                    fromList << i.key;
            QCOMPARE(fromList, fromEngine);
        }
    }

    // Work no window can do is neither listed nor counted; registering a
    // window brings it in.
    void hiddenWithoutWindow()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        grant(f.db(), {"材料入库一级审核", "材料入库管理"});
        storeReceipt(f.db(), "RK1", {1, ""});
        storeReceipt(f.db(), "RK2", {1, "未通过"});
        QVERIFY(ensureTable(f.db(), "证件表",
                            "编号 TEXT, 工地名称 TEXT, 证件名称 TEXT, 证件类别 TEXT, 证件来源 TEXT, 持证人姓名 TEXT, "
                            "所属专业 TEXT, 首次发证日期 TEXT, 发证机关 TEXT, 注册单位 TEXT, 有效日期 TEXT, 提醒标志 INT, "
                            "被提醒人 TEXT, 提前提醒天数 INT, 备注 TEXT, 制单人 TEXT, 制单日期 TEXT, 状态 INT"));
        // Due from five days before its date on; one day later it would not be yet.
        QCOMPARE(f.db().exec("insert into 证件表 (编号, 提醒标志, 被提醒人, 有效日期, 提前提醒天数) values "
                             "('ZJ1', 1, ?, '2023-01-10', 5), ('ZJ2', 1, ?, '2023-01-11', 5), ('ZJ3', 0, ?, '2023-01-01', 5)",
                             {kUser, kUser, kUser}),
                 3);
        QVERIFY(buildWorkList(f.db(), workSession(), f.windows, kToday).isEmpty());

        registerStandIn(f.windows, "FrmDcRkSh", nullptr);
        QCOMPARE(texts(buildWorkList(f.db(), workSession(), f.windows, kToday)), QStringList{"RK1|材料入库一级审核|"});
        // An entry window without the reopen trait does not take rejected documents.
        registerStandIn(f.windows, "建材入库登记", nullptr);
        QCOMPARE(buildWorkList(f.db(), workSession(), f.windows, kToday).size(), 1);
        f.windows.addTrait("建材入库登记", kReopensRejected);
        registerStandIn(f.windows, "FrmZjDj", nullptr);
        QCOMPARE(texts(buildWorkList(f.db(), workSession(), f.windows, kToday)),
                 QStringList({"RK2|材料入库审核未通过|", "ZJ1|证件有效期到期提醒|", "RK1|材料入库一级审核|"}));
    }

    // A kind whose table cannot be read loses only its own items.
    void failingKindIsolated()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        registerReceiptWindows(f.windows);
        registerStandIn(f.windows, "工程合同变更审核管理", nullptr);
        QVERIFY(ensureTable(f.db(), "合同变更表", "合同编号 TEXT"));
        grant(f.db(), {"总分包合同变更一级审核", "材料入库一级审核"});
        storeReceipt(f.db(), "RK1", {1, ""});
        QCOMPARE(texts(buildWorkList(f.db(), workSession(), f.windows, kToday)), QStringList{"RK1|材料入库一级审核|"});
    }

    // Reminders: dates against today, the name matched literally.
    void reminders()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        registerStandIn(f.windows, "FrmFkjdsz", nullptr);
        QVERIFY(ensureTable(f.db(), "付款进度表",
                            "编号 TEXT, 报警开关 INT, 工地名称 TEXT, 进度名称 TEXT, 计划进度开始日期 TEXT, "
                            "计划进度结束日期 TEXT, 合同主体 TEXT, 合同编号 TEXT, 应付款总额 REAL, 付款比例 REAL, 付款金额 REAL, "
                            "被提醒人 TEXT, 计划进度填报人 TEXT, 计划进度填报日期 TEXT, 实际进度开始日期 TEXT, "
                            "实际进度完成日期 TEXT, 实际进度填报人 TEXT, 实际进度填报日期 TEXT, 支付状态 INT"));
        auto stage = [&](const char* no, int alarm, int paid, const QVariant& done, const QString& who) {
            QCOMPARE(f.db().exec("insert into 付款进度表 (编号, 报警开关, 合同主体, 进度名称, 被提醒人, 实际进度完成日期, 支付状态) "
                                 "values (?, ?, '甲方', '主体封顶', ?, ?, ?)",
                                 {no, alarm, who, done, paid}),
                     1);
        };
        stage("F1", 1, 0, "2023-01-05", "王五," + kUser);
        stage("F2", 1, 0, "2023-01-06", kUser);
        stage("F3", 0, 0, "2023-01-01", kUser);
        stage("F4", 1, 1, "2023-01-01", kUser);
        stage("F5", 1, 0, QVariant(), kUser);
        stage("F6", 1, 0, "2023-01-01", "张%");
        QCOMPARE(texts(buildWorkList(f.db(), workSession(), f.windows, kToday)), QStringList{"F1|进度款到期提醒|甲方:主体封顶"});
    }

    // The rights-flag builder: positions, "No", one union per run.
    void byFlags_data()
    {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QStringList>("expected");
        const QString off(300, '0');
        auto on = [&](std::initializer_list<int> positions) {
            QString s = off;
            for (int p : positions)
                s[p - 1] = '1';
            return s;
        };
        QTest::newRow("No") << QString("No") << QStringList{};
        QTest::newRow("empty") << QString() << QStringList{};
        QTest::newRow("all of the first 120")
            << QString(120, '1')
            << QStringList({"YS1|材料预算审核未通过|", "RK3|材料入库审核未通过|", "YS2|预算一级审核|", "RK1|材料入库一级审核|"});
        QTest::newRow("receipts level 2") << on({121}) << QStringList{"RK2|材料入库二级审核|"};
        QTest::newRow("direct deliveries, none stored") << on({124, 125}) << QStringList{};
        QTest::newRow("a 2 is not on") << QString(off).replace(119, 1, "2") << QStringList{};
    }
    void byFlags()
    {
        QFETCH(QString, flags);
        QFETCH(QStringList, expected);
        AppFixture f;
        YQ_REQUIRE_DB(f);
        storeReceipt(f.db(), "RK1", {1, "", "李四", kSite, 5});
        storeReceipt(f.db(), "RK2", {2, "通过", "李四"});
        storeReceipt(f.db(), "RK3", {4, "通过 通过 未通过"});
        storeReceipt(f.db(), "RK4", {6, "通过 通过 通过 通过 未通过"}); // rejected at 5: not listed
        storeBudget(f.db(), "YS1", {2, "未通过"});
        storeBudget(f.db(), "YS2", {1, "", "李四"});
        QList<WorkItem> list{{"X", "已有", ""}};
        appendWorkListByFlags(list, f.db(), workSession(flags), kToday);
        QCOMPARE(texts(list.mid(1)), expected);
        // Run twice, every item comes twice and the count counts both.
        appendWorkListByFlags(list, f.db(), workSession(flags), kToday);
        QCOMPARE(list.size(), 1 + 2 * expected.size());
    }

    // The item-by-item builder: first key per audit item, the owner's name
    // as remark, levels 1 or 2 only.
    void perItem()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        storeReceipt(f.db(), "RK1", {2, "通过", "李四"});
        storeReceipt(f.db(), "RK2", {2, "通过", "李四"});
        storeReceipt(f.db(), "RK3", {3, "通过 未通过", kUser, kSite, 4});
        storeReceipt(f.db(), "RK4", {3, "通过 通过 未通过"});
        QString flags(221, '0');
        flags[33 - 1] = '1';
        flags[121 - 1] = '1';
        flags[220 - 1] = '1'; // construction logs: none unarchived
        QList<WorkItem> list;
        appendWorkListPerItem(list, f.db(), workSession(flags), kToday);
        QCOMPARE(list.size(), 2);
        QCOMPARE(texts(list.mid(0, 1)), QStringList{"RK3|材料入库审核未通过|" + kUser});
        QCOMPARE(list[1].text, QString("材料入库二级审核"));
        QVERIFY(list[1].key == "RK1" || list[1].key == "RK2");
        QVERIFY(list[1].remark.isEmpty());

        QList<WorkItem> none;
        appendWorkListPerItem(none, f.db(), workSession("No"), kToday);
        QVERIFY(none.isEmpty());
    }
};

QTEST_MAIN(TstWorkList)
#include "tst_work_list.moc"
