// Operation passwords: stored hashed, checked through the hash, legacy plain
// values accepted once and then hashed; types without a password never pass.
#include "admin/oppwd/op_passwords.h"
#include "admin_test_helpers.h"
#include "db/database_setup.h"
#include "security/password_hash.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;
using namespace yq::test;

namespace {

QString storedOf(Db& db, const QString& type)
{
    return db.firstValue("select 操作密码 from 功能操作密码表 where 操作类型 = ?", {type}).toString();
}

} // namespace

class TstOpPasswords : public QObject {
    Q_OBJECT

private slots:
    void check_data()
    {
        QTest::addColumn<QString>("stored"); // "#hash:x" stores the hash of x; "<null>" stores nothing
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("passes");
        QTest::newRow("hash, right") << "#hash:开门" << "开门" << true;
        QTest::newRow("hash, blanks around") << "#hash:开门" << "  开门 " << true;
        QTest::newRow("hash, wrong") << "#hash:开门" << "关门" << false;
        QTest::newRow("hash typed as the password") << "#hash:开门" << "#stored" << false;
        QTest::newRow("legacy plain, right") << "plain1" << "plain1" << true;
        QTest::newRow("legacy plain, wrong") << "plain1" << "plain2" << false;
        QTest::newRow("no password set") << "<null>" << "" << false;
        QTest::newRow("empty password set") << "" << "" << false;
    }
    void check()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, passes);
        TestDb t;
        YQ_REQUIRE_DB(t);
        QVariant value = stored;
        if (stored == "<null>")
            value = QVariant();
        else if (stored.startsWith("#hash:"))
            value = hashPassword(stored.mid(6));
        t.db().exec("update 功能操作密码表 set 操作密码 = ? where 操作类型 = ?", {value, op_type::kDeleteSite});
        if (typed == "#stored")
            typed = value.toString();
        QCOMPARE(CheckOpPassword(t.db(), op_type::kDeleteSite, typed), passes);
        if (passes) // whatever was stored, a passed check leaves the hash
            QVERIFY(isPasswordHash(storedOf(t.db(), op_type::kDeleteSite)));
    }

    void typeWithoutRowNeverPasses()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        QVERIFY(deleteOpPassword(t.db(), op_type::kDeleteSite));
        QVERIFY(!CheckOpPassword(t.db(), op_type::kDeleteSite, ""));
        QVERIFY(!listOpPasswordTypes(t.db()).contains(op_type::kDeleteSite));
    }

    void addSetAndDelete()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        QCOMPARE(listOpPasswordTypes(t.db()).size(), operationPasswordTypes().size());
        QCOMPARE(addOpPassword(t.db(), op_type::kDeleteSite, "x"), OpPasswordSave::AlreadySet);
        QVERIFY(deleteOpPassword(t.db(), op_type::kDeleteSite));
        QCOMPARE(addOpPassword(t.db(), op_type::kDeleteSite, " 新密码 "), OpPasswordSave::Saved);
        QVERIFY(isPasswordHash(storedOf(t.db(), op_type::kDeleteSite)));
        QVERIFY(CheckOpPassword(t.db(), op_type::kDeleteSite, "新密码"));
        QVERIFY(setOpPassword(t.db(), op_type::kDeleteSite, "再改"));
        QVERIFY(!CheckOpPassword(t.db(), op_type::kDeleteSite, "新密码"));
        QVERIFY(CheckOpPassword(t.db(), op_type::kDeleteSite, "再改"));
    }
};

QTEST_GUILESS_MAIN(TstOpPasswords)
#include "tst_op_passwords.moc"
