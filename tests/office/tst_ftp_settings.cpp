#include "office/ftp/ftp_server_settings.h"
#include "office/ftp/ftp_settings_window.h"
#include "office_fixture.h"
#include "seams/secret_box.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

Q_DECLARE_METATYPE(yq::office::FtpEntry)

using namespace yq;
using namespace yq::office;
using namespace yq::test;

class TstFtpSettings : public QObject {
    Q_OBJECT

private slots:
    void refusals_data()
    {
        QTest::addColumn<FtpEntry>("entry");
        QTest::addColumn<QString>("message");
        const FtpEntry ok{" ftp.example ", "user", "pw", "21"};
        FtpEntry noHost = ok, noName = ok, noPassword = ok, noPort = ok, letters = ok, zero = ok, high = ok;
        noHost.host = QStringLiteral("   ");
        noName.name.clear();
        noPassword.password.clear();
        noPort.port = QStringLiteral(" ");
        letters.port = QStringLiteral("2l");
        zero.port = QStringLiteral("0");
        high.port = QStringLiteral("65536");
        FtpEntry several = noHost;
        several.password.clear();
        QTest::newRow("host") << noHost << QStringLiteral("FTP主机地址不能为空！");
        QTest::newRow("host first") << several << QStringLiteral("FTP主机地址不能为空！");
        QTest::newRow("name") << noName << QStringLiteral("FTP主机用户名不能为空！");
        QTest::newRow("password") << noPassword << QStringLiteral("FTP主机密码不能为空！");
        QTest::newRow("port") << noPort << QStringLiteral("FTP主机端口号不能为空！");
        QTest::newRow("port letters") << letters << QStringLiteral("FTP主机端口号不正确！");
        QTest::newRow("port 0") << zero << QStringLiteral("FTP主机端口号不正确！");
        QTest::newRow("port 65536") << high << QStringLiteral("FTP主机端口号不正确！");
    }
    void refusals()
    {
        QFETCH(FtpEntry, entry);
        QFETCH(QString, message);
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        QCOMPARE(f.db().exec("insert into Ftp (FtpHost) values ('old')"), 1);
        SecretBox key(f.files.filePath("ftp.key"));
        const FtpSave saved = saveFtpSettings(f.db(), key, entry);
        QVERIFY(!saved.ok);
        QCOMPARE(saved.message, message);
        QCOMPARE(f.db().firstValue("select FtpHost from Ftp").toString(), QStringLiteral("old"));
    }

    void saveKeepsOneRowSealedForEveryComputer()
    {
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        QCOMPARE(f.db().exec("insert into Ftp (FtpHost) values ('a'), ('b')"), 2);
        SecretBox key(f.files.filePath("ftp.key"));
        const FtpSave saved = saveFtpSettings(f.db(), key, {" ftp.example ", " user ", " s3cret ", " 2121 "});
        QVERIFY(saved.ok);
        QCOMPARE(f.count("select count(*) from Ftp"), 1);
        const QString stored = f.db().firstValue("select FtpPassword from Ftp").toString();
        QVERIFY(SecretBox::isSealed(stored));
        QVERIFY(!stored.contains(QStringLiteral("s3cret")));
        // Another computer of the installation has the same key file, not the same user.
        SecretBox elsewhere(f.files.filePath("ftp.key"));
        const auto read = ReadFtpSettings(f.db(), elsewhere);
        QVERIFY(read);
        QCOMPARE(read->host, QStringLiteral("ftp.example"));
        QCOMPARE(read->url, QStringLiteral("Ftp://ftp.example"));
        QCOMPARE(read->name, QStringLiteral("user"));
        QCOMPARE(read->password, QStringLiteral("s3cret"));
        QCOMPARE(read->port, QStringLiteral("2121"));
        // A plain value written before protection is still read.
        QCOMPARE(f.db().exec("update Ftp set FtpPassword = 'plain'"), 1);
        QCOMPARE(ReadFtpSettings(f.db(), elsewhere)->password, QStringLiteral("plain"));
    }

    void windowShowsTheRunsValuesAndUpdatesThem()
    {
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        FtpSettingsWindow w(f.ctx);
        QCOMPARE(w.findChild<QLineEdit*>("Txt(4)")->text(), QStringLiteral("21"));
        QCOMPARE(w.findChild<QLineEdit*>("Txt(3)")->echoMode(), QLineEdit::Password);
        const QStringList typed = {"10.0.0.5", "ftpuser", "pw", "21"};
        for (int i = 1; i <= 4; ++i)
            w.findChild<QLineEdit*>(QStringLiteral("Txt(%1)").arg(i))->setText(typed[i - 1]);
        w.findChild<QPushButton*>("Command1")->click();
        QCOMPARE(f.prompt.texts(), QStringList{"设置成功"});
        QCOMPARE(f.prompt.shown.first().caption, kAppTitle);
        QCOMPARE(f.ctx.ftp.host, QStringLiteral("10.0.0.5"));
        QCOMPARE(f.ctx.ftp.password, QStringLiteral("pw"));
        QCOMPARE(f.ctx.ftp.url, QStringLiteral("Ftp://10.0.0.5"));
        QVERIFY(QFile::exists(ftpKeyFile(f.ctx.paths())));

        w.findChild<QLineEdit*>("Txt(4)")->setText(QStringLiteral("x"));
        w.findChild<QPushButton*>("Command1")->click();
        QCOMPARE(f.prompt.texts().last(), QStringLiteral("FTP主机端口号不正确！"));
        QCOMPARE(f.ctx.ftp.port, QStringLiteral("21"));
    }
};


QTEST_MAIN(TstFtpSettings)
#include "tst_ftp_settings.moc"
