// The application as the program sets it up: Qt's own texts in Chinese and
// window captions exactly as the windows set them.
#include "app/app_setup.h"

#include <QAbstractButton>
#include <QDateEdit>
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

    // A date picker without a format of its own showed "18 Dec 2026".
    void datePickersSpeakChinese()
    {
        QDateEdit edit(QDate(2026, 12, 18));
        QVERIFY2(!edit.text().contains(QStringLiteral("Dec")), qPrintable(edit.text()));
        QVERIFY2(edit.text().contains(QStringLiteral("2026")), qPrintable(edit.text()));
    }

    // Qt appends a display name that was set to every caption ("登陆 — 砚桥云").
    void noNameAppendedToCaptions()
    {
        QCOMPARE(QGuiApplication::applicationDisplayName(), QGuiApplication::applicationName());
    }
};

QTEST_MAIN(TstAppSetup)
#include "tst_app_setup.moc"
