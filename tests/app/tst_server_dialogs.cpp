// The own-server settings dialog and the data-centre switch.
#include "app/data_centre_dialog.h"
#include "app/server_settings_dialog.h"
#include "seams/secret_box.h"
#include "settings/conn_settings.h"
#include "support/fakes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace yq;

class TstServerDialogs : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    std::unique_ptr<SecretBox> box;
    test::ScriptedPrompt prompt;
    InstallSettings install;
    ConnConfig config;

    ServerSettingsDialog::Env env()
    {
        return {dir.path(), &install, &config, box.get(), &prompt, "单机默认", "pc-7"};
    }
    ConnSettings readBack()
    {
        ConnSettings s;
        SettingsFile f(dbSettingsBase(dir.path(), 0), box.get());
        f.readLines(s);
        f.store();
        return s;
    }

private slots:
    void init()
    {
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        box = std::make_unique<SecretBox>(dir.path() + "/key");
        prompt.shown.clear();
        install = InstallSettings();
        config = ConnConfig();
        config.db = {"工地库", "yq", "pw", "db.example,6543"};
    }

    void hostAndPortSurviveOpenAndSave()
    {
        ServerSettingsDialog d(env());
        QCOMPARE(d.findChild<QComboBox*>("cmb(4)")->currentText(), QString("db.example"));
        QCOMPARE(d.findChild<QLineEdit*>("TxtDKH")->text(), QString("6543"));
        QVERIFY(d.findChild<QCheckBox*>("Check1")->isChecked());
        QVERIFY(d.save());
        QCOMPARE(readBack().server, QString("db.example,6543"));
        QCOMPARE(readBack().password, QString("pw"));
        QCOMPARE(config.db.server, QString("db.example,6543"));
    }

    void serverWithoutPort()
    {
        config.db.server = "db.example";
        ServerSettingsDialog d(env());
        auto* port = d.findChild<QLineEdit*>("TxtDKH");
        QVERIFY(!d.findChild<QCheckBox*>("Check1")->isChecked());
        QVERIFY(!port->isEnabled());
        QVERIFY(port->text().isEmpty());
        QVERIFY(d.save());
        QCOMPARE(readBack().server, QString("db.example"));
    }

    void demandedPortMustBeGiven()
    {
        ServerSettingsDialog d(env());
        d.findChild<QLineEdit*>("TxtDKH")->clear();
        QVERIFY(!d.save());
        QCOMPARE(prompt.texts(), QStringList{"您选择强制端口号，请输入服务器数据库端口号！"});
        QVERIFY(!QFile::exists(dbSettingsBase(dir.path(), 0) + ".obj"));
    }

    void portFieldTakesDigitsOnly()
    {
        ServerSettingsDialog d(env());
        auto* port = d.findChild<QLineEdit*>("TxtDKH");
        port->clear();
        QTest::keyClicks(port, "5a4");
        QCOMPARE(port->text(), QString("54"));
        QCOMPARE(prompt.texts(), QStringList{"必须为数字!"});
    }

    void cancelChangesNothing()
    {
        ServerSettingsDialog d(env());
        d.findChild<QComboBox*>("cmb(1)")->setEditText("other");
        d.findChild<QPushButton*>("Command2")->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(!QFile::exists(dbSettingsBase(dir.path(), 0) + ".obj"));
        QCOMPARE(config.db.catalog, QString("工地库"));
    }

    void singleUserEdition()
    {
        ServerSettingsDialog d(env());
        d.findChild<QRadioButton*>("Opt(0)")->click();
        auto* catalog = d.findChild<QComboBox*>("cmb(1)");
        QCOMPARE(catalog->currentText(), QString("vevivuru"));
        QVERIFY(!catalog->isEnabled());
        QCOMPARE(d.findChild<QComboBox*>("cmb(4)")->currentText(), QString("pc-7"));
        d.findChild<QRadioButton*>("Opt(1)")->click();
        QVERIFY(catalog->isEnabled());
        QCOMPARE(catalog->currentText(), QString("vevivuru")); // values kept, editable again
        d.findChild<QRadioButton*>("Opt(0)")->click();
        QVERIFY(d.save());
        QCOMPARE(InstallSettings::read(dir.path()).editionMode, 1);
        QCOMPARE(readBack().password, QString("单机默认"));
    }

    void dataCentreSwitch()
    {
        HostedConfig hosted;
        hosted.dataCentres = {{"上海机房", "10.1.1.1", "acc", "secret", "【上海机房】", "上海机房"},
                              {"", "10.9.9.9", "", "", "", "上海机房1"}};
        int restarts = 0;
        DataCentreDialog d({dir.path(), &hosted, "10.9.9.9", box.get(), &prompt, [&] { ++restarts; }});
        auto* list = d.findChild<QComboBox*>("Cb");
        QCOMPARE(list->currentText(), QString("上海机房1"));
        QVERIFY(!d.switchCentre()); // a preselected name that is not offered does nothing
        list->setEditText("");
        QVERIFY(!d.switchCentre());
        QCOMPARE(prompt.texts(), QStringList{"请选择需要切换的机房！"});
        list->setEditText("上海机房");
        QVERIFY(d.switchCentre());
        QCOMPARE(restarts, 1);
        ConnSettings s;
        SettingsFile(dbSettingsBase(dir.path(), 1), box.get()).readLines(s);
        QCOMPARE(s.catalog, QString("acc"));
        QCOMPARE(s.user, QString("acc"));
        QCOMPARE(s.password, QString("secret"));
        QCOMPARE(s.server, QString("10.1.1.1"));
    }
};

QTEST_MAIN(TstServerDialogs)
#include "tst_server_dialogs.moc"
