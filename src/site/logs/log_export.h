#pragma once

#include "files/docx_fill.h"

#include <QList>
#include <QString>

namespace yq {
class AppPaths;
class Shell;
}

namespace yq::site {

struct LogSheet;

// The Word files of the construction log, relative to the program folder
// (a site's own edited template) or to the shipped resources.
inline const QString kLogTemplate = QStringLiteral("Module/施工日志.docx");
inline const QString kBlankLogForm = QStringLiteral("Module/空施工日志.docx");
inline const QString kLogTemplateBackup = QStringLiteral("BackUpMB/施工日志.docx");
inline const QString kExportedLog = QStringLiteral("Contract/施工日志.docx");

struct LogFileOutcome {
    bool ok = false;
    QString error;
};

// The twenty bookmarks of the log template with the sheet's trimmed texts.
QList<DocxBookmark> logBookmarks(const LogSheet& sheet);

// The template an export fills: the program folder's own when present,
// else the shipped one.
QString logTemplatePath(const AppPaths& paths);

// Fills the template into Contract/施工日志.docx (replacing the last export)
// and opens that copy once.
LogFileOutcome ExportLog(const AppPaths& paths, Shell& shell, const LogSheet& sheet);

// A fresh copy of the blank form in the private temporary folder, opened,
// so that saving it in place never changes the form itself.
LogFileOutcome openBlankLog(const AppPaths& paths, Shell& shell);

// Writes the shipped backup over the program folder's template.
LogFileOutcome repairLogTemplate(const AppPaths& paths);

inline const QString kExportFailed = QStringLiteral("施工日志导出失败：");
inline const QString kTemplateLost = QStringLiteral("施工日志模板丢失，请联系软件开发者！");
inline const QString kBlankLogHint = QStringLiteral("填写完施工日志后，请选择另存为选项以免破坏施工日志模板！");
inline const QString kRepairQuestion = QStringLiteral("这是修复生成的施工日志显示不正常，您确认要修复吗？");
inline const QString kRepaired = QStringLiteral("修复成功！");

} // namespace yq::site
