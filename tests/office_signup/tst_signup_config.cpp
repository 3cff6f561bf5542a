// The sign-up's settings as the installation's yanqiao.ini holds them.
#include "app/hosted_config.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace yq;

class TstSignUpConfig : public QObject {
    Q_OBJECT

private slots:
    void readFromIni()
    {
        QTemporaryDir dir;
        QFile ini(dir.filePath("yanqiao.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Hosted]\n"
                  "SmsGateway=sms.example\nSmsAccount=C12345678\nSmsPassword=gw-secret\nSupportPhone=400-1\n"
                  "DataCentres\\size=3\n"
                  "DataCentres\\1\\Address=10.0.0.1\nDataCentres\\1\\Account=acc1\nDataCentres\\1\\Password=p1\n"
                  "DataCentres\\1\\SignUpName=上海机房\nDataCentres\\1\\Company=甲\nDataCentres\\1\\Key=12345\n"
                  "DataCentres\\2\\Address=10.0.0.2\nDataCentres\\2\\ListName=北京机房\n"
                  "DataCentres\\3\\Address=10.0.0.3,1500\nDataCentres\\3\\Account=acc3\nDataCentres\\3\\Port=1500\n"
                  "DataCentres\\3\\SignUpName=北京机房T2\nDataCentres\\3\\Key=654321\n");
        ini.close();
        const SignUpConfig c = HostedConfig::read(dir.path(), nullptr).signUpConfig();
        QCOMPARE(c.gateway.host, QString("sms.example"));
        QCOMPARE(c.gateway.port, 80);
        QCOMPARE(c.gateway.account, QString("C12345678"));
        QCOMPARE(c.gateway.password, QString("gw-secret"));
        QCOMPARE(c.supportPhone, QString("400-1"));
        // Only the entries with a sign-up name are offered, in their order.
        QCOMPARE(c.centres.size(), 2);
        const SignUpCentre& first = c.centres[0];
        QCOMPARE(QStringList({first.label, first.server, first.port, first.catalog, first.login, first.password,
                              first.company, first.key}),
                 QStringList({"上海机房", "10.0.0.1", "5432", "acc1", "acc1", "p1", "甲", "12345"}));
        QCOMPARE(c.centres[1].label, QString("北京机房T2"));
        QCOMPARE(c.centres[1].port, QString("1500"));
        QVERIFY(c.byLabel("北京机房T2"));
        QVERIFY(!c.byLabel("北京机房"));
    }
};

QTEST_MAIN(TstSignUpConfig)
#include "tst_signup_config.moc"
