#pragma once

// The people windows as the program opens them: the registry with the
// pickers they use, the report definitions, the user signed in on his two
// sites, and small steps that work the pickers in a test.
#include "db/database_setup.h"
#include "people/people_windows.h"
#include "people_fixture.h"
#include "pickers/batch/batch_open.h"
#include "pickers/batch/person_picker_window.h"
#include "pickers/doc_query/query_opener.h"
#include "pickers/generic/generic_picker.h"
#include "report/report_runner.h"
#include "support/app_fixture.h"
#include "support/window_helpers.h"
#include "ui/list_grid.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace yq::test {

struct PeopleApp : AppFixture {
    QTemporaryDir out;
    PdfReportRunner runner{out.path()};

    PeopleApp()
    {
        if (!ok())
            return;
        people::registerPeopleWindows(windows);
        batch::registerBatchPickerWindows(windows);
        docquery::registerQueryWindows(windows);
        pickers::registerPickerWindows(windows);
        seedPeopleBasics(db());
        signIn(kSuperUserId, {kEast, kWest});
        const QString reportDir = ctx.paths().resourceFile(QStringLiteral("report"));
        QDir().mkpath(reportDir);
        for (const QString& name : QDir(YQ_RESOURCES "/report").entryList(QDir::Files)) {
            QFile::remove(QDir(reportDir).filePath(name));
            QFile::copy(QDir(YQ_RESOURCES "/report").filePath(name), QDir(reportDir).filePath(name));
        }
        ctx.setReportRunner(&runner);
    }

    std::unique_ptr<QDialog> open(const QString& name, const WindowArgs& args = {})
    {
        return std::unique_ptr<QDialog>(windows.create(name, ctx, args));
    }
};

// A step that ticks the rows of 批量选取Person whose last column (the site
// or the name) is one of `names` and confirms.
inline ScriptedModalRunner::Step tickAndConfirm(const QStringList& names, bool tickAll = false)
{
    return [names, tickAll](QDialog& d) {
        auto& w = static_cast<batch::PersonPickerWindow&>(d);
        batch::PickRows& rows = w.picker().rows();
        for (int r = 0; r < rows.count(); ++r) {
            const QString last = rows.text(r, w.picker().headers().size() - 1);
            if (tickAll || names.contains(last))
                rows.setTicked(r, true);
        }
        click(d, QStringLiteral("Cmd(0)"));
        return d.result();
    };
}

// A printed report's text as pdftotext reads it back. Qt maps a CJK glyph
// that a Kangxi radical shares with an ideograph back to the radical; those
// are turned into the ideographs again.
inline QString pdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(60000);
    QString out;
    for (const QChar c : QString::fromUtf8(p.readAllStandardOutput()))
        out += c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF ? QString(c).normalized(QString::NormalizationForm_KC)
                                                             : QString(c);
    return out;
}

// One column of a list grid, data rows top to bottom.
inline QStringList gridColumn(const ListGrid& grid, int col)
{
    QStringList out;
    for (int r = 1; r <= grid.dataRows(); ++r)
        out << grid.text(r, col);
    return out;
}

} // namespace yq::test
