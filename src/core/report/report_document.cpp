#include "report/report_document.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

namespace yq {

QString ReportDocument::text() const
{
    QStringList out;
    for (const ReportPage& p : pages)
        for (const ReportText& t : p.texts)
            out << t.text;
    return out.join(u'\n');
}

namespace {

QFont reportFont(double pointSize, bool bold)
{
    QFont f(QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")});
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

// A text wider than its cell would be cut at both ends: it is set a little
// smaller, down to three quarters of its size, and wraps when even that
// does not fit on one line.
void fitText(const QPainter& painter, const QRectF& cell, const QString& text, QFont& font, int& flags)
{
    const auto width = [&](const QFont& f) { return QFontMetricsF(f, painter.device()).horizontalAdvance(text); };
    if (text.isEmpty() || width(font) <= cell.width())
        return;
    const double size = font.pointSizeF();
    for (double s = size - 0.5; s >= size * 0.75; s -= 0.5) {
        font.setPointSizeF(s);
        if (width(font) <= cell.width())
            return;
    }
    flags = (flags & ~Qt::TextSingleLine) | Qt::TextWordWrap | Qt::TextWrapAnywhere;
    for (double s = size; s >= 4; s -= 0.5) {
        font.setPointSizeF(s);
        const QRectF need = QFontMetricsF(font, painter.device()).boundingRect(cell, flags, text);
        if (need.height() <= cell.height() && need.width() <= cell.width())
            return;
    }
}

// One line of text on the baseline every cell of its row shares. Left to
// itself Qt centres a line by the fonts it uses, so that a cell of Chinese
// (taller glyphs from the fallback font) sat lower than a cell of digits.
void drawOnRowBaseline(QPainter& painter, const QRectF& cell, const QString& text, const QFont& font, int flags)
{
    QFont tallest(QStringLiteral("Noto Sans CJK SC"));
    tallest.setPointSizeF(font.pointSizeF());
    tallest.setBold(font.bold());
    const QFontMetricsF own(font, painter.device());
    const QFontMetricsF tall(tallest, painter.device());
    const double ascent = std::max(own.ascent(), tall.ascent());
    const double descent = std::max(own.descent(), tall.descent());
    const double width = own.horizontalAdvance(text);
    double x = cell.left();
    if (flags & Qt::AlignRight)
        x = cell.right() - width;
    else if (flags & Qt::AlignHCenter)
        x = cell.center().x() - width / 2;
    double y = cell.center().y() + (ascent - descent) / 2;
    if (flags & Qt::AlignTop)
        y = cell.top() + ascent;
    else if (flags & Qt::AlignBottom)
        y = cell.bottom() - descent;
    painter.save();
    painter.setClipRect(cell, Qt::IntersectClip);
    painter.drawText(QPointF(x, y), text);
    painter.restore();
}

} // namespace

QPageLayout reportPageLayout(const ReportDocument& doc)
{
    // Page sizes are named upright; a wide paper is an upright one turned.
    const QSizeF mm = doc.paperMm;
    const bool wide = mm.width() > mm.height();
    const QSizeF upright = wide ? mm.transposed() : mm;
    return QPageLayout(QPageSize(upright, QPageSize::Millimeter), wide ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(), QPageLayout::Millimeter);
}

void paintReportPage(QPainter& painter, const ReportPage& page)
{
    const double px = painter.device()->logicalDpiX() / 25.4;
    const double py = painter.device()->logicalDpiY() / 25.4;
    const auto toDevice = [&](const QRectF& r) { return QRectF(r.x() * px, r.y() * py, r.width() * px, r.height() * py); };
    QPen pen(Qt::black);
    pen.setWidthF(0.2 * px);
    painter.setPen(pen);
    for (const QLineF& l : page.lines)
        painter.drawLine(QLineF(l.x1() * px, l.y1() * py, l.x2() * px, l.y2() * py));
    for (const ReportText& t : page.texts) {
        const QRectF r = toDevice(t.rect);
        int flags = t.flags | Qt::TextSingleLine;
        QFont font = reportFont(t.pointSize, t.bold);
        fitText(painter, r, t.text, font, flags);
        painter.setFont(font);
        if (flags & Qt::TextSingleLine)
            drawOnRowBaseline(painter, r, t.text, font, flags);
        else
            painter.drawText(r, flags, t.text);
    }
}

void paintReport(const ReportDocument& doc, QPagedPaintDevice& device)
{
    QPainter painter(&device);
    for (int i = 0; i < doc.pages.size(); ++i) {
        if (i > 0)
            device.newPage();
        paintReportPage(painter, doc.pages[i]);
    }
}

bool writeReportPdf(const ReportDocument& doc, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(doc.title);
        writer.setCreator(QStringLiteral("砚桥云"));
        writer.setResolution(300);
        writer.setPageLayout(reportPageLayout(doc));
        paintReport(doc, writer);
    }
    return file.commit();
}

} // namespace yq
