// Rental notes stored by the document kit: rows and audit columns by depth,
// the rental stock moved at save by 总量 and backed out on edit and delete,
// what a delete removes, decisions and withdrawals with their CLZL log, and
// two running copies.
#include "documents/audit_engine.h"
#include "materials/rentals/rental_store.h"
#include "support/app_fixture.h"
#include "support/test_db.h"

#include <QSqlQuery>
#include <QtTest>

using namespace yq;
using namespace yq::rentals;
using namespace yq::test;

namespace {

const QDate kToday(2023, 1, 5);
const QString kSite = QStringLiteral("一号工地");

struct Fixture : AppFixture {
    Fixture()
    {
        db().exec("insert into 库房信息表 (编号, 名称) values (1, '一号库')");
        db().exec("insert into 材料规格表 (编号, 类别, 类别2, 品名, 规格, 单位, 数量, 库房编号, 单位平均价格, 金额) values "
                  "(1, '租赁材料', '', '钢管', '6', '根', 30, 1, 0, 0)");
        Session s = ctx.session();
        s.curUserName = QStringLiteral("张三");
        s.sites = SiteScope({kSite});
        s.warehouses = WarehouseScope({1});
        ctx.setSession(s);
    }
    void setDepth(int depth)
    {
        db().exec("delete from 功能审核级别表 where 功能名称 = '租赁材料'");
        db().exec("insert into 功能审核级别表 (工地名称, 功能名称, 审核级别) values (?, '租赁材料', ?)", {kSite, depth});
    }
    double stock() { return db().firstValue("select 数量 from 材料规格表 where 编号 = 1").toDouble(); }
    int count(const QString& sql, const Args& args = {}) { return db().firstValue(sql, args).toInt(); }
    RentalChange save(const RentalNote& n, bool isNew = true, const QByteArray& fp = {})
    {
        AuditEngine e(db(), ctx.session());
        const auto prepared = prepareRentalSave(db(), prompt, n);
        if (!prepared)
            return {};
        return SaveRentalNote(e, n, isNew, fp, kToday, *prepared);
    }
};

RentalNote note(const QString& type, double total, const QString& number = {})
{
    RentalNote n;
    n.header = {number, kSite, "宏达租赁", type, "2023-01-04", "备注", "张三", "李四", "", ""};
    n.lines = {RentalLine{"", "钢管", "6", "根", total / 6, total, 0.01, "一号库"}};
    return n;
}

} // namespace

class TestRentalStore : public QObject {
    Q_OBJECT
private slots:
    void saveEditDelete_data();
    void saveEditDelete();
    void typeChangeAndMissingStockRow();
    void decisionsAndWithdrawals();
    void twoCopies();
};

void TestRentalStore::saveEditDelete_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QList<double>>("stock"); // after save 10, edit to 6, delete
    QTest::newRow("hire in force") << "租" << 0 << QList<double>{40, 36, 30};
    QTest::newRow("hire waiting") << "租" << 2 << QList<double>{40, 36, 30};
    QTest::newRow("return in force") << "还" << 0 << QList<double>{20, 24, 30};
    QTest::newRow("return waiting") << "还" << 2 << QList<double>{20, 24, 30};
}

void TestRentalStore::saveEditDelete()
{
    QFETCH(QString, type);
    QFETCH(int, depth);
    QFETCH(QList<double>, stock);
    Fixture f;
    QVERIFY2(f.ok(), qPrintable(f.error()));
    f.setDepth(depth);
    RentalNote n = note(type, 10);
    n.lines << RentalLine{"", "扣件", "", "个", 0, 0, 0.002, "一号库"};
    const RentalChange saved = f.save(n);
    QVERIFY2(saved.outcome.ok(), qPrintable(saved.outcome.message + saved.notes.error));
    const QString key = saved.outcome.key;
    QCOMPARE(key, QStringLiteral("ZL230105001"));
    QCOMPARE(saved.outcome.depth, depth);
    QCOMPARE(f.stock(), stock[0]);
    // Lines come back in saved order with the header on each.
    const auto loaded = LoadRentalNote(f.db(), key);
    QVERIFY(loaded);
    QCOMPARE(loaded->lines.size(), 2);
    QCOMPARE(loaded->lines[1].name, QStringLiteral("扣件"));
    QCOMPARE(loaded->header.date, QStringLiteral("2023-01-04"));
    QCOMPARE(loaded->header.plan, QString()); // stored as an empty text
    QCOMPARE(f.count("select count(*) from 租赁明细表 where 编号 = ? and 状态 = ? and 级别 = ? and 计划编号 = ''",
                     {key, depth == 0 ? 1 : 0, depth}),
             2);

    f.db().exec("insert into 审核日志表 (编号, 标识) values (?, 'CLZL'), (?, 'SBZL')", {key, key});
    f.db().exec("insert into 附件表 (ID, 文件名称) values (?, 'a')", {key});
    RentalNote edit = note(type, 6, key);
    const RentalChange edited = f.save(edit, false, saved.outcome.fingerprint);
    QVERIFY(edited.outcome.ok());
    QCOMPARE(edited.outcome.key, key);
    QCOMPARE(f.stock(), stock[1]);
    QCOMPARE(f.count("select count(*) from 租赁明细表 where 编号 = ?", {key}), 1);

    AuditEngine e(f.db(), f.ctx.session());
    const RentalChange deleted = DeleteRentalNote(e, key, edited.outcome.fingerprint);
    QVERIFY(deleted.outcome.ok());
    QCOMPARE(f.stock(), stock[2]);
    QCOMPARE(f.count("select count(*) from 租赁明细表"), 0);
    QCOMPARE(f.count("select count(*) from 附件表"), 0);
    // Only the rental log rows go; the equipment rental of that number keeps its own.
    QCOMPARE(f.count("select count(*) from 审核日志表 where 标识 = 'CLZL'"), 0);
    QCOMPARE(f.count("select count(*) from 审核日志表 where 标识 = 'SBZL'"), 1);
}

void TestRentalStore::typeChangeAndMissingStockRow()
{
    Fixture f;
    QVERIFY2(f.ok(), qPrintable(f.error()));
    const RentalChange hired = f.save(note("租", 10));
    QVERIFY(hired.outcome.ok());
    QCOMPARE(f.stock(), 40.0);
    // A hire of 10 made a return of 6: 10 backed out, 6 issued.
    const RentalChange returned = f.save(note("还", 6, hired.outcome.key), false, hired.outcome.fingerprint);
    QVERIFY(returned.outcome.ok());
    QCOMPARE(f.stock(), 24.0);

    // The stock row has gone: the back-out passes over it and the delete goes through.
    f.db().exec("delete from 材料规格表");
    AuditEngine e(f.db(), f.ctx.session());
    QVERIFY(DeleteRentalNote(e, hired.outcome.key, returned.outcome.fingerprint).outcome.ok());
    QCOMPARE(f.count("select count(*) from 租赁明细表"), 0);
    QVERIFY(f.prompt.texts().isEmpty());
}

void TestRentalStore::decisionsAndWithdrawals()
{
    Fixture f;
    QVERIFY2(f.ok(), qPrintable(f.error()));
    f.setDepth(3);
    const RentalChange saved = f.save(note("租", 10));
    QVERIFY(saved.outcome.ok());
    const QString key = saved.outcome.key;
    const AuditKind& kind = *rentalKind().audit;
    AuditEngine e(f.db(), f.ctx.session());
    QVERIFY(e.decide(kind, key, std::nullopt, 1, "通过", "好", "2023-01-06", e.fingerprint(kind, key)).ok());
    // A rejection at 2 marks levels 1 and 2 "未通过".
    QVERIFY(e.decide(kind, key, std::nullopt, 2, "未通过", "退回", "2023-01-07", e.fingerprint(kind, key)).ok());
    QCOMPARE(f.count("select count(*) from 租赁明细表 where 审核状态 = '未通过' and 审核状态2 = '未通过' and 审核人2 <> '' "
                     "and 审核意见2 = '退回' and 状态 = 0"),
             1);
    QCOMPARE(f.count("select count(*) from 审核日志表 where 编号 = ? and 标识 = 'CLZL'", {key}), 2);
    // A settled note keeps its decisions.
    f.db().exec("update 租赁明细表 set 审核状态 = '通过', 审核状态2 = '未审核', 结算标志 = 1");
    const AuditResult settled = e.withdraw(kind, key, std::nullopt, 1, "");
    QVERIFY(!settled.ok());
    QCOMPARE(settled.message, QStringLiteral("该单据已经结算过，无法删除！"));
    f.db().exec("update 租赁明细表 set 结算标志 = 0, 审核状态2 = '通过'");
    const AuditResult next = e.withdraw(kind, key, std::nullopt, 1, "");
    QCOMPARE(next.message, QStringLiteral("该租赁材料二级审核已经通过，无法反审核一级！"));
    QVERIFY(e.withdraw(kind, key, std::nullopt, 2, "").ok());
    QCOMPARE(f.count("select count(*) from 租赁明细表 where 审核状态 = '未审核' and 审核状态2 = '未审核' and 状态 = 0"), 1);
    QCOMPARE(f.count("select count(*) from 审核日志表 where 编号 = ? and 标识 = 'CLZL' and 审核状态 = '反审核'", {key}), 1);
}

void TestRentalStore::twoCopies()
{
    Fixture f;
    QVERIFY2(f.ok(), qPrintable(f.error()));
    f.setDepth(1);
    std::unique_ptr<Db> other = f.t.connect();
    QVERIFY(other);
    AuditEngine e1(f.db(), f.ctx.session());
    AuditEngine e2(*other, f.ctx.session());
    const RentalChange a = f.save(note("租", 10));
    const RentalChange b = f.save(note("租", 5));
    QVERIFY(a.outcome.ok() && b.outcome.ok());
    QCOMPARE(f.stock(), 45.0);

    // Two deletes of one note: the second finds it gone and backs out nothing.
    QVERIFY(DeleteRentalNote(e1, a.outcome.key, a.outcome.fingerprint).outcome.ok());
    const RentalChange again = DeleteRentalNote(e2, a.outcome.key, a.outcome.fingerprint);
    QVERIFY(!again.outcome.ok());
    QCOMPARE(f.stock(), 35.0);

    // Approved by another copy after the note was loaded: the save is refused.
    const AuditKind& kind = *rentalKind().audit;
    QVERIFY(e2.decide(kind, b.outcome.key, std::nullopt, 1, "通过", "", "2023-01-06", b.outcome.fingerprint).ok());
    const auto prepared = prepareRentalSave(f.db(), f.prompt, note("租", 8, b.outcome.key));
    QVERIFY(prepared);
    const RentalChange late = SaveRentalNote(e1, note("租", 8, b.outcome.key), false, b.outcome.fingerprint, kToday, *prepared);
    QVERIFY(!late.outcome.ok());
    QCOMPARE(f.stock(), 35.0);
    QCOMPARE(f.count("select count(*) from 租赁明细表 where 编号 = ? and 总量 = 5", {b.outcome.key}), 1);

    // Two auditors on one level: one wins.
    f.setDepth(2);
    const RentalChange c = f.save(note("租", 1));
    QVERIFY(c.outcome.ok());
    const QByteArray shown = e1.fingerprint(kind, c.outcome.key);
    QVERIFY(e1.decide(kind, c.outcome.key, std::nullopt, 1, "通过", "", "2023-01-06", shown).ok());
    QVERIFY(!e2.decide(kind, c.outcome.key, std::nullopt, 1, "通过", "", "2023-01-06", shown).ok());
    QCOMPARE(f.count("select count(*) from 审核日志表 where 编号 = ?", {c.outcome.key}), 1);
}

QTEST_MAIN(TestRentalStore)
#include "tst_rental_store.moc"
