#include "app/main_windows/drawn_icons.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace yq {

QIcon tileIcon(const QString& glyph, const QColor& color, int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size);
    g.setColorAt(0, color.lighter(125));
    g.setColorAt(1, color.darker(110));
    QPainterPath path;
    const qreal m = size * 0.06;
    path.addRoundedRect(QRectF(m, m, size - 2 * m, size - 2 * m), size * 0.22, size * 0.22);
    p.fillPath(path, g);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(glyph.size() > 1 ? int(size * 0.30) : int(size * 0.46));
    p.setFont(f);
    p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, glyph);
    p.end();
    return QIcon(pm);
}

QColor colourFor(const QString& text)
{
    static const QColor palette[] = {QColor(0x2f, 0x80, 0xed), QColor(0x27, 0xae, 0x60), QColor(0xf2, 0x99, 0x4a),
                                     QColor(0x9b, 0x51, 0xe0), QColor(0x16, 0xa0, 0x85), QColor(0xeb, 0x57, 0x57),
                                     QColor(0x2d, 0x9c, 0xdb), QColor(0xd3, 0x54, 0x00), QColor(0x34, 0x49, 0x5e)};
    uint h = qHash(text);
    return palette[h % (sizeof(palette) / sizeof(palette[0]))];
}

} // namespace yq
