#include "report/report_document.h"

#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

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
        painter.setFont(reportFont(t.pointSize, t.bold));
        painter.drawText(toDevice(t.rect), t.flags | Qt::TextSingleLine, t.text);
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
