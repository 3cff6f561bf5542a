// The application as the program sets it up: Qt's own texts in Chinese and
// window captions exactly as the windows set them.
#include "app/app_setup.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QtTest>

using namespace yq;

class TstAppSetup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void qtButtonsSpeakChinese()
    {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove(u'&'), QString("是(Y)"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove(u'&'), QString("否(N)"));
        QCOMPARE(box.button(QMessageBox::Ok)->text().remove(u'&'), QString("确定"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(u'&'), QString("取消"));
    }

    // Qt appends a display name that was set to every caption ("登陆 — 砚桥云").
    void noNameAppendedToCaptions()
    {
        QCOMPARE(QGuiApplication::applicationDisplayName(), QGuiApplication::applicationName());
    }
};

QTEST_MAIN(TstAppSetup)
#include "tst_app_setup.moc"
