// Changing one's own password.
#include "app/password_change_dialog.h"
#include "security/password_hash.h"
#include "support/app_fixture.h"

#include <QLineEdit>
#include <QtTest>

using namespace yq;

class TstPasswordChange : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::AppFixture> f;

    bool change(const QString& name, const QString& old, const QString& fresh, const QString& again)
    {
        PasswordChangeDialog d(f->db(), f->prompt);
        d.findChild<QLineEdit*>("Text4")->setText(name);
        d.findChild<QLineEdit*>("Text1")->setText(old);
        d.findChild<QLineEdit*>("Text2")->setText(fresh);
        d.findChild<QLineEdit*>("Text3")->setText(again);
        return d.apply();
    }
    QString stored(const QString& id)
    {
        return f->db().firstValue("select PersonPassword from 用户表 where PersonID = ?", {id}).toString();
    }

private slots:
    void init()
    {
        f = std::make_unique<test::AppFixture>();
        YQ_REQUIRE_DB(*f);
        // Two users of one name, one with a legacy plain password.
        f->db().exec("insert into 用户表 (PersonID, PersonName, PersonPassword, GroupID) values"
                     " ('010002', '张三', 'aaa', '01'), ('010003', '张三', ?, '01')",
                     {hashPassword("bbb")});
    }
    void cleanup() { f.reset(); }

    void refusals_data()
    {
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("again");
        QTest::addColumn<QString>("message");
        QTest::newRow("mismatch comes first") << "wrong" << "x1" << "x2" << "更改密码两次输入不一至";
        QTest::newRow("wrong present password") << "wrong" << "x1" << "x1" << "此密码不存在，请重新输入！";
        QTest::newRow("blank new password") << "aaa" << "  " << "  " << "新密码不能为空！";
    }
    void refusals()
    {
        QFETCH(QString, old);
        QFETCH(QString, fresh);
        QFETCH(QString, again);
        QFETCH(QString, message);
        QVERIFY(!change(" 张三 ", old, fresh, again));
        QCOMPARE(f->prompt.texts(), QStringList{message});
        QCOMPARE(stored("010002"), QString("aaa"));
    }

    void changesOnlyTheProvenUser()
    {
        QVERIFY(change(" 张三 ", "bbb", "新密码9", "新密码9"));
        QCOMPARE(f->prompt.texts(), QStringList{"密码修改成功！"});
        QVERIFY(verifyPassword("新密码9", stored("010003")));
        QVERIFY(isPasswordHash(stored("010003")));
        QCOMPARE(stored("010002"), QString("aaa"));
        // The legacy one proves itself too.
        QVERIFY(change("张三", "aaa", "c", "c"));
        QVERIFY(verifyPassword("c", stored("010002")));
    }
};

QTEST_MAIN(TstPasswordChange)
#include "tst_password_change.moc"
