// The sign-up window through its controls: the data-centre choice, the
// phone field, the code sent through a stand-in gateway on loopback, and a
// whole sign-up ending in the restart.
#include "data_centre_fixture.h"
#include "office/signup/signup_window.h"
#include "office/signup/sms_gateway.h"
#include "office/signup/sms_request.h"
#include "settings/conn_settings.h"
#include "support/window_helpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

using namespace yq;
using namespace yq::test;

class TstSignUpWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SignUpFixture> s;
    std::unique_ptr<QTcpServer> gateway;
    VerificationCode code;
    SignUpConfig config;
    int ended = 0;
    std::unique_ptr<SignUpWindow> w;

    template <class T = QLineEdit> T* c(const QString& name) const
    {
        T* found = w->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    // A choice from the box's list, as the mouse or the arrow keys make it.
    void choose(const QString& box, const QString& entry)
    {
        auto* combo = c<QComboBox>(box);
        const int i = combo->findText(entry);
        QVERIFY(i >= 0);
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
    QStringList items(const QString& combo) const { return test::comboItems(*c<QComboBox>(combo)); }
    QStringList sites() const
    {
        QStringList out;
        for (const QListWidgetItem* item : c<QListWidget>("ListGd")->findItems("*", Qt::MatchWildcard))
            out << item->text();
        return out;
    }
    int selectedSites() const { return static_cast<int>(c<QListWidget>("ListGd")->selectedItems().size()); }
    // Reads what the gateway received on a connection until it stops growing.
    static QByteArray received(QTcpSocket* s, qsizetype size)
    {
        QByteArray got;
        QElapsedTimer t;
        t.start();
        while (got.size() < size && t.elapsed() < 5000) {
            s->waitForReadyRead(100);
            got += s->readAll();
        }
        return got;
    }
    void open() { w = std::make_unique<SignUpWindow>(s->app.ctx, config, code); }

private slots:
    void init()
    {
        s = std::make_unique<SignUpFixture>();
        YQ_REQUIRE_DB(s->app);
        QVERIFY(s->ok());
        Db& biz = s->centre.db();
        biz.exec("insert into 部门表(GroupID,GroupName) values ('02',' 项目部'),('03',null)");
        biz.exec("insert into 工地名称(工地编号,工地名称,完结标志) values (1,'一号',1),(2,'旧工地',0),(3,'二号',1)");
        gateway = std::make_unique<QTcpServer>();
        QVERIFY(gateway->listen(QHostAddress::LocalHost));
        SignUpCentre unreachable{"广州机房", "127.0.0.1,1", "1433", "no_such_centre", "nobody", "x", "", "54321"};
        config = SignUpConfig();
        config.centres = {s->centre.centre, unreachable};
        config.gateway = {"127.0.0.1", gateway->serverPort(), "C12345678", "0123456789abcdef0123456789abcdef"};
        config.supportPhone = "400-000-0000";
        config.programPath = "/opt/yq/yanqiao";
        config.endRun = [this] { ++ended; };
        code = VerificationCode();
        ended = 0;
        s->app.ctx.install.cloudMode = 1;
    }
    void cleanup()
    {
        w.reset();
        QCOMPARE(s->app.prompt.unexpected, 0);
        QFile::remove(QDir(s->app.ctx.paths().programDir()).filePath("DllorOcx/SV.obj"));
        gateway.reset();
        s.reset();
    }

    void choosingCentre()
    {
        open();
        QCOMPARE(w->objectName(), QString("FrmZc"));
        QCOMPARE(w->windowTitle(), QString("砚桥云自助注册"));
        QCOMPARE(items("cmb(1)"), (QStringList{"上海机房", "广州机房"}));
        QCOMPARE(c<QComboBox>("cmb(1)")->currentText(), QString());
        QCOMPARE(c<QPushButton>("Command5")->text(), QString("获取验证码"));
        QCOMPARE(c<QWidget>("LabMM")->property("text").toString(), QString("技术支持：400-000-0000"));

        // Typing a name chooses nothing.
        for (const QChar ch : QString("上海机房"))
            QTest::sendKeyEvent(QTest::Click, c<QComboBox>("cmb(1)")->lineEdit(), Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
        QCOMPARE(c<QComboBox>("cmb(1)")->currentText(), QString("上海机房"));
        QVERIFY(!w->business());
        QVERIFY(sites().isEmpty());

        choose("cmb(1)", "上海机房");
        QVERIFY(w->business());
        QCOMPARE(items("cmb(2)"), (QStringList{"管理员", " 项目部"}));
        QCOMPARE(sites(), (QStringList{"一号", "二号"}));
        c<QRadioButton>("Opt(0)")->click();
        QCOMPARE(selectedSites(), 2);
        c<QRadioButton>("Opt(1)")->click();
        QCOMPARE(selectedSites(), 0);
        c<QRadioButton>("Opt(0)")->click();
        choose("cmb(1)", "上海机房");
        QCOMPARE(selectedSites(), 0); // a new choice offers the sites afresh
        QVERIFY(c<QRadioButton>("Opt(0)")->isChecked());

        // A data centre that cannot be reached fills nothing and says nothing.
        choose("cmb(1)", "广州机房");
        QVERIFY(!w->business());
        QVERIFY(sites().isEmpty());
        QCOMPARE(items("cmb(2)"), (QStringList{"管理员", " 项目部"}));
        QVERIFY(s->app.prompt.shown.isEmpty());
        c("Txt(0)")->setText("张三");
        c("Txt(1)")->setText("pw");
        c("Txt(2)")->setText("13800000000");
        code.keep(4321, "13800000000");
        c("Txt(3)")->setText("4321");
        c<QPushButton>("VsNetBut2")->click();
        QCOMPARE(s->app.prompt.texts(), QStringList{"请选择管理的工地！"});
    }

    void phoneField()
    {
        open();
        QLineEdit* phone = c("Txt(2)");
        QTest::keyClicks(phone, "13.");
        QTest::keyClick(phone, 'a');
        QCOMPARE(phone->text(), QString("13."));
        QCOMPARE(s->app.prompt.texts(), QStringList{"必须为数字!"});
        // Pasted text cannot bring other characters into the request either.
        phone->insert("5&x=1");
        QCOMPARE(phone->text(), QString("13."));
        phone->insert("56");
        QCOMPARE(phone->text(), QString("13.56"));
        s->app.prompt.shown.clear();
        c<QPushButton>("Command5")->click();
        QCOMPARE(s->app.prompt.shown.size(), 1);
        QCOMPARE(s->app.prompt.shown[0].text, QString("手机号码为11位数字！"));
        QCOMPARE(s->app.prompt.shown[0].caption, kAppTitle);
        QCOMPARE(code.code(), 0);
    }

    void codeThroughGateway()
    {
        open();
        // The window connects when it opens; the request goes as GET on that connection.
        QVERIFY(gateway->waitForNewConnection(5000));
        std::unique_ptr<QTcpSocket> first(gateway->nextPendingConnection());
        QTRY_VERIFY(w->gateway().connected());
        c("Txt(2)")->setText("13800000000");
        auto* button = c<QPushButton>("Command5");
        button->click();
        QVERIFY(s->app.prompt.shown.isEmpty());
        QVERIFY(code.code() >= 1000 && code.code() <= 10898);
        QCOMPARE(code.phone(), QString("13800000000"));
        QCOMPARE(c("Txt(4)")->text(), smsMessageText(code.code()));
        const SmsRequest expected = makeSmsRequest(config.gateway, "13800000000", smsMessageText(code.code()));
        QCOMPARE(received(first.get(), expected.get.size()), expected.get);
        QCOMPARE(button->text(), QString("60"));
        QVERIFY(!button->isEnabled());
        QVERIFY(c<QTimer>("Timer1")->isActive());

        // The first reply is read and the connection closed.
        first->write("\xE6\x88\x90\xE5\x8A\x9F");
        first->flush();
        QTRY_COMPARE(w->gateway().reply(), QString("成功"));
        QTRY_VERIFY(!w->gateway().connected());

        w->countdownStep();
        QCOMPARE(button->text(), QString("59"));
        for (int i = 0; i < 59; ++i)
            w->countdownStep();
        QCOMPARE(button->text(), QString("获取验证码"));
        QVERIFY(button->isEnabled());
        QVERIFY(!c<QTimer>("Timer1")->isActive());

        // With the connection gone the next press opens one and sends the POST form.
        button->click();
        QVERIFY(gateway->waitForNewConnection(5000));
        std::unique_ptr<QTcpSocket> second(gateway->nextPendingConnection());
        const SmsRequest next = makeSmsRequest(config.gateway, "13800000000", smsMessageText(code.code()));
        QCOMPARE(received(second.get(), next.post.size()), next.post);
        QCOMPARE(button->text(), QString("60"));

        // No gateway: the press says so and the button stays as it was.
        for (int i = 0; i < 60; ++i)
            w->countdownStep();
        second->abort();
        QTRY_VERIFY(!w->gateway().connected());
        gateway->close();
        button->click();
        QCOMPARE(s->app.prompt.shown.size(), 1);
        QCOMPARE(s->app.prompt.shown[0].text, QString("连接失败，请关掉重新打开注册界面！"));
        QCOMPARE(s->app.prompt.shown[0].caption, kAppTitle);
        QCOMPARE(button->text(), QString("获取验证码"));
        QVERIFY(button->isEnabled());
    }

    void wholeSignUp()
    {
        open();
        choose("cmb(1)", "上海机房");
        choose("cmb(2)", " 项目部");
        c("Txt(0)")->setText(" 李四 ");
        c("Txt(1)")->setText("秘密1");
        c("Txt(2)")->setText("13900000000");
        code.keep(777, "13900000000");
        c("Txt(3)")->setText("777");
        c<QListWidget>("ListGd")->item(1)->setSelected(true);
        s->app.shell.started.clear();
        c<QPushButton>("VsNetBut2")->click();

        QCOMPARE(s->app.prompt.shown.size(), 1);
        QVERIFY(s->app.prompt.shown[0].text.startsWith("注册成功！\n"));
        QVERIFY(s->app.prompt.shown[0].text.contains("用户名：选择带有【李四】的账号"));
        QVERIFY(!s->app.prompt.shown[0].text.contains("秘密1"));
        QCOMPARE(s->app.prompt.shown[0].caption, kAppTitle);
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QCOMPARE(s->app.shell.started, QStringList{"/opt/yq/yanqiao"});
        QCOMPARE(ended, 1);
        QVERIFY(s->centre.db().exists("select 1 from 用户表 where PersonID = '020001' and PersonName = '李四' "
                                    "and GdList = '二号,'"));
        QVERIFY(s->dir.db().exists("select 1 from qv_usertable where userid = '李四' and phone = '13900000000'"));
        ConnSettings written;
        const SettingsFile file(dbSettingsBase(s->app.ctx.paths().programDir(), 1), nullptr);
        QCOMPARE(file.readLines(written), SettingsFile::ReadResult::Read);
        file.store();
        QCOMPARE(written.catalog, s->centre.centre.catalog);
        QCOMPARE(written.server, s->centre.centre.server);
    }
};

QTEST_MAIN(TstSignUpWindow)
#include "tst_signup_window.moc"
