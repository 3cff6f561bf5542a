#pragma once

#include "report/report_document.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace yq {

// Where a finished report goes. The program shows it in a maximised print
// preview from which the user prints; tests write it to PDF and read it back.
class ReportRunner {
public:
    virtual ~ReportRunner() = default;
    // True when this computer has at least one printer (a virtual one will do).
    virtual bool hasPrinter() const = 0;
    virtual void show(const ReportDocument& doc) = 0;
};

// The program's runner: a maximised QPrintPreviewDialog on the report's
// paper. The preview and its PDF output are the program's own virtual
// printer, so a computer without a print queue still previews every report
// and saves it as PDF (the preview's print button asks where); only printing
// on paper needs a queue.
class PreviewReportRunner : public ReportRunner {
public:
    explicit PreviewReportRunner(QWidget* parent = nullptr) : m_parent(parent) {}
    bool hasPrinter() const override { return true; }
    void show(const ReportDocument& doc) override;

private:
    QWidget* m_parent;
};

// Writes every report shown to a PDF file in a folder (report-1.pdf, …) and
// keeps the laid-out documents; the printer's presence is a setting.
class PdfReportRunner : public ReportRunner {
public:
    explicit PdfReportRunner(QString folder, bool printerPresent = true)
        : m_folder(std::move(folder)), m_printerPresent(printerPresent)
    {
    }
    bool hasPrinter() const override { return m_printerPresent; }
    void setPrinterPresent(bool present) { m_printerPresent = present; }
    void show(const ReportDocument& doc) override;

    QStringList files;              // the PDF files written, in order
    QList<ReportDocument> shown;    // the documents shown, in order

private:
    QString m_folder;
    bool m_printerPresent;
    int m_written = 0;
};

} // namespace yq
