#include "report/report_runner.h"

#include <QDir>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace yq {

void PreviewReportRunner::show(const ReportDocument& doc)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true); // the pages carry their own margins
    printer.setPageLayout(reportPageLayout(doc));
    printer.setDocName(doc.title);
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The documents folder when the desktop made one, else the home folder.
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QDir(folder).exists())
            folder = QDir::homePath();
        printer.setOutputFileName(QDir(folder).filePath((doc.title.isEmpty() ? QStringLiteral("report")
                                                                      : QString(doc.title).replace(u'/', u'_')) +
                                                QStringLiteral(".pdf")));
    }
    QPrintPreviewDialog preview(&printer, m_parent);
    preview.setWindowTitle(doc.title);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&doc](QPrinter* p) { paintReport(doc, *p); });
    preview.setWindowState(Qt::WindowMaximized);
    preview.exec();
}

void PdfReportRunner::show(const ReportDocument& doc)
{
    shown << doc;
    const QString path = QDir(m_folder).filePath(QStringLiteral("report-%1.pdf").arg(++m_written));
    if (writeReportPdf(doc, path))
        files << path;
}

} // namespace yq
