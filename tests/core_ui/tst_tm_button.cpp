// The drawn rounded button: where picture and caption go, and the states
// the mouse moves it through.
#include "ui/tm_button.h"

#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

using namespace yq;

class TstTmButton : public QObject {
    Q_OBJECT

private slots:
    void layout_data()
    {
        QTest::addColumn<bool>("hasCaption");
        QTest::addColumn<int>("aligement");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QPoint>("pictureAt");
        QTest::addColumn<bool>("caption");
        QTest::addColumn<QPoint>("captionAt");
        // Host 80 × 60, picture 32 × 24, caption 30 × 12.
        QTest::newRow("no caption: centred") << false << 1 << false << true << QPoint(24, 18) << false << QPoint();
        QTest::newRow("no caption, pressed") << false << 1 << true << true << QPoint(25, 19) << false << QPoint();
        QTest::newRow("picture on top") << true << 1 << false << true << QPoint(24, 5) << true << QPoint(25, 38);
        QTest::newRow("picture on top, pressed") << true << 1 << true << true << QPoint(25, 6) << true << QPoint(26, 39);
        QTest::newRow("picture left") << true << 0 << false << true << QPoint(5, 18) << true << QPoint(40, 24);
        QTest::newRow("other layout: neither") << true << 2 << false << false << QPoint(0, 0) << false << QPoint(0, 0);
    }

    void layout()
    {
        QFETCH(bool, hasCaption);
        QFETCH(int, aligement);
        QFETCH(bool, pressed);
        QFETCH(bool, picture);
        QFETCH(QPoint, pictureAt);
        QFETCH(bool, caption);
        QFETCH(QPoint, captionAt);
        const TmButton::Layout l = TmButton::layout(QSize(80, 60), QSize(32, 24), QSize(30, 12), hasCaption, aligement, pressed);
        QCOMPARE(l.picture, picture);
        QCOMPARE(l.caption, caption);
        if (picture)
            QCOMPARE(l.pictureRect, QRect(pictureAt, QSize(32, 24)));
        if (caption)
            QCOMPARE(l.captionAt, captionAt);
    }

    void mouseStates()
    {
        QWidget window;
        auto* one = new QWidget(&window);
        auto* two = new QWidget(&window);
        one->setGeometry(0, 0, 80, 60);
        two->setGeometry(100, 0, 80, 60);
        TmButton buttons;
        buttons.Load(one, 0, "", 0, "入库", 9, Qt::black, 1, 32, 24);
        buttons.Load(two, 1, "", 0, "", 9, Qt::black, 1, 32, 24);
        QCOMPARE(buttons.state(0), int(TmButton::FirstDrawing));
        buttons.MouseDown(one, 0);
        QCOMPARE(buttons.state(0), int(TmButton::Pressed));
        buttons.MouseMove(one, 0, 200, 10); // outside
        QCOMPARE(buttons.state(0), int(TmButton::Normal));
        buttons.MouseMove(one, 0, 80, 60); // the edge counts as inside; still held
        QCOMPARE(buttons.state(0), int(TmButton::Pressed));
        // The pressed flag belongs to the object: another button looks pressed too.
        buttons.MouseMove(two, 1, 10, 10);
        QCOMPARE(buttons.state(1), int(TmButton::Pressed));
        buttons.MouseUp(one, 0);
        QCOMPARE(buttons.state(0), int(TmButton::Hover));
        QVERIFY(!buttons.pressed());
        buttons.MouseMove(two, 1, 10, 10);
        QCOMPARE(buttons.state(1), int(TmButton::Hover));
        // A Load with a lower number drops the buttons above it.
        buttons.Load(one, 0, "", 0, "", 9, Qt::black, 1, 32, 24);
        QCOMPARE(buttons.buttonCount(), 1);
    }

    void drawsPictureAndTint()
    {
        QTemporaryDir dir;
        QImage red(32, 24, QImage::Format_ARGB32);
        red.fill(Qt::red);
        const QString file = dir.filePath("icon.png");
        QVERIFY(red.save(file));
        QWidget window;
        window.setStyleSheet("background: white");
        auto* host = new QWidget(&window);
        host->setGeometry(0, 0, 80, 60);
        window.resize(100, 80);
        TmButton button;
        button.Load(host, 0, file, 0, "", 9, Qt::black, 1, 32, 24);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QImage normal = window.grab().toImage();
        QCOMPARE(QColor(normal.pixel(40, 30)), QColor(Qt::red)); // picture centred
        QCOMPARE(QColor(normal.pixel(20, 50)), QColor(Qt::white)); // no face of its own
        button.MouseMove(host, 0, 10, 10);
        QImage hover = window.grab().toImage();
        QVERIFY(QColor(hover.pixel(20, 50)) != QColor(Qt::white)); // tinted
        QCOMPARE(QColor(hover.pixel(40, 30)), QColor(Qt::red));
        // A missing picture leaves the button without one; it still draws.
        button.Load(host, 0, dir.filePath("none.png"), 0, "", 9, Qt::black, 1, 32, 24);
        QCOMPARE(QColor(window.grab().toImage().pixel(40, 30)), QColor(Qt::white));
    }
};

QTEST_MAIN(TstTmButton)
#include "tst_tm_button.moc"
