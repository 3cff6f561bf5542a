#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;
class QWidget;

namespace yq {

// Drawn buttons with rounded corners (TmButton). One object serves any
// number of host widgets of a window, numbered like a control array: each
// shows a picture and an optional caption over the window's own background,
// takes a light tint with a two-tone border while the mouse is over it, and
// looks pressed (a gradient tint, picture and caption one pixel down and
// right) while a mouse button is held. The hosts' mouse events reach the
// object by itself; the public mouse members are those events.
class TmButton : public QObject {
    Q_OBJECT
public:
    enum State { Pressed = 0, Hover = 1, FirstDrawing = 2, Normal = 3 };

    explicit TmButton(QObject* parent = nullptr);

    // Registers host as button `index` and draws it for the first time.
    // aligement: 1 picture on top and caption below, 0 picture left and
    // caption right. The tables end at `index`: buttons above it are dropped.
    // `mous` is accepted and not used.
    void Load(QWidget* host, int index, const QString& fileName, int mous, const QString& caption, int fontSize,
              const QColor& fontColor, int aligement, int imgW, int imgH);
    void MouseDown(QWidget* host, int index);
    void MouseMove(QWidget* host, int index, double x, double y);
    void MouseUp(QWidget* host, int index);

    int buttonCount() const { return int(m_buttons.size()); }
    int state(int index) const;
    // One pressed flag for the whole object, not per button.
    bool pressed() const { return m_pressed; }

    // Where a drawing puts the picture and the caption's top left corner.
    struct Layout {
        bool picture = false;
        QRect pictureRect;
        bool caption = false;
        QPoint captionAt;
    };
    static Layout layout(QSize host, QSize picture, QSize captionSize, bool hasCaption, int aligement, bool pressed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Button {
        QPointer<QWidget> host;
        QString file;
        QImage image;
        QString caption;
        int fontSize = 9;
        QColor fontColor;
        int aligement = 1;
        QSize imageSize;
        int state = FirstDrawing;
    };

    int indexOf(const QObject* host) const;
    void draw(int index, State state);
    void paint(const Button& b, QPainter& p) const;

    QList<Button> m_buttons;
    bool m_pressed = false;
};

} // namespace yq
