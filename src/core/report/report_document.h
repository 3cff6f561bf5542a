#pragma once

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPageLayout;
class QPagedPaintDevice;
class QPainter;

namespace yq {

// A laid-out report: pages of texts and lines in millimetres from the top
// left corner of the paper. The same pages go to the preview, the printer
// and PDF files, and tests read them directly.
struct ReportText {
    QRectF rect;
    QString text;
    int flags = 0; // Qt::Alignment
    double pointSize = 9;
    bool bold = false;
};

struct ReportPage {
    QList<ReportText> texts;
    QList<QLineF> lines;
};

struct ReportDocument {
    QString title;
    QSizeF paperMm;          // width × height
    bool continuous = false; // 241 mm continuous paper of dot-matrix printers
    QList<ReportPage> pages;

    QString text() const;    // every text of every page, one per line (for tests and searches)
};

// The paper of the document, without margins (the pages carry their own).
QPageLayout reportPageLayout(const ReportDocument& doc);
// Draws one page with a painter on a device whose origin is the paper's
// top left corner.
void paintReportPage(QPainter& painter, const ReportPage& page);
// Draws all pages on a paged device (a printer or a PDF writer) whose page
// layout is already the document's.
void paintReport(const ReportDocument& doc, QPagedPaintDevice& device);
// Writes the pages to a PDF file; false when it could not be written.
bool writeReportPdf(const ReportDocument& doc, const QString& path);

} // namespace yq
