#include "ui/tm_button.h"

#include <QEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <cmath>

namespace yq {

namespace {

int half(int v)
{
    return int(std::floor(v / 2.0));
}

// The two-tone border: light on the top and left, dark on the bottom and right.
void drawRoundBorder(QPainter& p, int x, int y, int w, int h, int aw, int ah)
{
    QPen light(QColor(255, 255, 255, 112), 2.0);
    QPen dark(QColor(144, 144, 144, 112), 2.0);
    const auto arc = [&](int ax, int ay, int startDeg, const QPen& pen) {
        p.setPen(pen);
        // Qt counts angles anticlockwise in 1/16 degree; the sweep goes clockwise here.
        p.drawArc(QRect(ax, ay, aw, ah), -startDeg * 16, -90 * 16);
    };
    arc(x + w - aw, y + h - ah, 0, dark);
    arc(x, y + h - ah, 90, light);
    arc(x, y, 180, light);
    arc(x + w - aw, y, 270, light);
    const int hw = qRound(aw / 2.0);
    const int hh = qRound(ah / 2.0);
    p.setPen(dark);
    p.drawLine(x + w, y + h - hh, x + w, y + hh);
    p.drawLine(x + hw, y + h, x + w - hw, y + h);
    p.setPen(light);
    p.drawLine(x, y + hh, x, y + h - hh);
    p.drawLine(x + hw, y, x + w - hw, y);
}

} // namespace

TmButton::TmButton(QObject* parent) : QObject(parent) {}

TmButton::Layout TmButton::layout(QSize host, QSize picture, QSize captionSize, bool hasCaption, int aligement,
                                  bool pressed)
{
    Layout l;
    const int shift = pressed ? 1 : 0;
    const int w = host.width();
    const int h = host.height();
    QPoint pic;
    if (!hasCaption) {
        l.picture = true;
        pic = QPoint(half(w - picture.width()), half(h - picture.height()));
    } else if (aligement == 1) {
        l.picture = l.caption = true;
        pic = QPoint(half(w - picture.width()), 5);
        l.captionAt = QPoint(half(w - captionSize.width()), h - captionSize.height() - 10);
    } else if (aligement == 0) {
        l.picture = l.caption = true;
        pic = QPoint(5, half(h - picture.height()));
        l.captionAt = QPoint(w - captionSize.width() - 10, half(h - captionSize.height()));
    }
    l.pictureRect = QRect(pic + QPoint(shift, shift), picture);
    l.captionAt += QPoint(shift, shift);
    return l;
}

void TmButton::Load(QWidget* host, int index, const QString& fileName, int /*mous*/, const QString& caption,
                    int fontSize, const QColor& fontColor, int aligement, int imgW, int imgH)
{
    if (!host || index < 0)
        return;
    for (int i = index + 1; i < m_buttons.size(); ++i)
        if (m_buttons[i].host)
            m_buttons[i].host->removeEventFilter(this);
    m_buttons.resize(index + 1);
    Button& b = m_buttons[index];
    if (b.host && b.host != host)
        b.host->removeEventFilter(this);
    b.host = host;
    b.file = fileName;
    b.caption = caption;
    b.fontSize = fontSize;
    b.fontColor = fontColor;
    b.aligement = aligement;
    b.imageSize = QSize(imgW, imgH);
    // The host shows whatever lies beneath it, inside a rounded outline.
    host->setAutoFillBackground(false);
    host->setMouseTracking(true);
    host->installEventFilter(this);
    draw(index, FirstDrawing);
}

int TmButton::state(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons[index].state : -1;
}

int TmButton::indexOf(const QObject* host) const
{
    for (int i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i].host == host)
            return i;
    return -1;
}

void TmButton::MouseDown(QWidget* host, int index)
{
    if (indexOf(host) != index)
        return;
    draw(index, Pressed);
    m_pressed = true;
}

void TmButton::MouseMove(QWidget* host, int index, double x, double y)
{
    if (indexOf(host) != index)
        return;
    const bool inside = x >= 0 && x <= host->width() && y >= 0 && y <= host->height();
    if (!inside)
        draw(index, Normal);
    else
        draw(index, m_pressed ? Pressed : Hover);
}

void TmButton::MouseUp(QWidget* host, int index)
{
    if (indexOf(host) != index)
        return;
    draw(index, Hover);
    m_pressed = false;
}

void TmButton::draw(int index, State state)
{
    Button& b = m_buttons[index];
    if (state == FirstDrawing) {
        // A missing or unreadable picture leaves the button without one.
        b.image = QImage(b.file);
        const QSize s = b.host->size();
        QPainterPath outline;
        outline.addRoundedRect(QRectF(0, 0, s.width(), s.height()), 3, 3);
        b.host->setMask(QRegion(outline.toFillPolygon().toPolygon()));
    }
    b.state = state;
    b.host->update();
}

void TmButton::paint(const Button& b, QPainter& p) const
{
    const int w = b.host->width();
    const int h = b.host->height();
    p.setRenderHint(QPainter::Antialiasing);
    if (b.state == Pressed) {
        QLinearGradient g(0, 0, w, h);
        g.setColorAt(0, QColor(255, 255, 255, 160));
        g.setColorAt(1, QColor(105, 170, 224, 128));
        g.setSpread(QGradient::ReflectSpread);
        p.fillRect(QRect(0, 0, w, h), g);
    } else if (b.state == Hover) {
        p.fillRect(QRect(0, 0, w, h), QColor(105, 170, 224, 80));
    }
    QFont font = b.host->font();
    font.setPointSize(b.fontSize > 0 ? b.fontSize : font.pointSize());
    const QFontMetrics fm(font);
    const QSize text(fm.horizontalAdvance(b.caption), fm.height());
    const Layout l = layout(QSize(w, h), b.imageSize, text, !b.caption.isEmpty(), b.aligement, b.state == Pressed);
    if (l.picture && !b.image.isNull())
        p.drawImage(l.pictureRect, b.image);
    if (b.state == Pressed || b.state == Hover)
        drawRoundBorder(p, 1, 1, w - 4, h - 4, 8, 8);
    if (l.caption) {
        p.setFont(font);
        p.setPen(b.fontColor);
        p.drawText(QRect(l.captionAt, text), Qt::AlignLeft | Qt::AlignTop, b.caption);
    }
}

bool TmButton::eventFilter(QObject* watched, QEvent* event)
{
    const int index = indexOf(watched);
    if (index < 0)
        return false;
    QWidget* host = m_buttons[index].host;
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter p(host);
        paint(m_buttons[index], p);
        return true;
    }
    case QEvent::MouseButtonPress:
        MouseDown(host, index);
        break;
    case QEvent::MouseMove: {
        const QPointF pos = static_cast<QMouseEvent*>(event)->position();
        MouseMove(host, index, pos.x(), pos.y());
        break;
    }
    case QEvent::MouseButtonRelease:
        MouseUp(host, index);
        break;
    case QEvent::Leave: // the pointer left: the same as a move outside
        MouseMove(host, index, -1, -1);
        break;
    default:
        break;
    }
    return false;
}

} // namespace yq
