#include "site/logs/log_export.h"

#include "files/stored_files.h"
#include "seams/app_paths.h"
#include "seams/shell.h"
#include "site/logs/site_logs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace yq::site {

namespace {

const QStringList kBookmarkNames = {
    QStringLiteral("Gcmc"),   QStringLiteral("Year"),   QStringLiteral("Month"),  QStringLiteral("Day"),
    QStringLiteral("Week"),   QStringLiteral("BtTqZk"), QStringLiteral("YjTqZk"), QStringLiteral("BtFl"),
    QStringLiteral("YjFl"),   QStringLiteral("Btzgwd"), QStringLiteral("Btzdwd"), QStringLiteral("Yjzgwd"),
    QStringLiteral("Yjzdwd"), QStringLiteral("BtBz"),   QStringLiteral("YjBz"),   QStringLiteral("ScJl"),
    QStringLiteral("JsZl"),   QStringLiteral("ClJc"),   QStringLiteral("Gcfzr"),  QStringLiteral("Jlr")};

// The program folder's copy of a Word file when there is one, else the shipped one.
QString ownOrShipped(const AppPaths& paths, const QString& relative)
{
    const QString own = paths.programFile(relative);
    if (QFileInfo(own).isFile())
        return own;
    const QString shipped = paths.resourceFile(relative);
    return QFileInfo(shipped).isFile() ? shipped : QString();
}

LogFileOutcome failure(const QString& why)
{
    return {false, why};
}

} // namespace

QList<DocxBookmark> logBookmarks(const LogSheet& sheet)
{
    QStringList texts = {sheet.site, sheet.year, sheet.month, sheet.day, sheet.weekday};
    for (const QString& t : sheet.texts)
        texts << t;
    texts << sheet.recorder;
    QList<DocxBookmark> out;
    for (int i = 0; i < kBookmarkNames.size(); ++i)
        out.append({kBookmarkNames[i], texts[i].trimmed()});
    return out;
}

QString logTemplatePath(const AppPaths& paths)
{
    return ownOrShipped(paths, kLogTemplate);
}

LogFileOutcome ExportLog(const AppPaths& paths, Shell& shell, const LogSheet& sheet)
{
    const QString source = logTemplatePath(paths);
    if (source.isEmpty())
        return failure(kTemplateLost);
    const QString target = paths.programFile(kExportedLog);
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return failure(QStringLiteral("无法创建文件夹：") + QFileInfo(target).absolutePath());
    const DocxFillResult filled = fillDocxBookmarks(source, logBookmarks(sheet), target);
    if (!filled.ok)
        return failure(filled.error);
    if (!shell.open(target))
        return failure(QStringLiteral("文件已生成，但无法打开：") + target);
    return {true, {}};
}

LogFileOutcome openBlankLog(const AppPaths& paths, Shell& shell)
{
    const QString source = ownOrShipped(paths, kBlankLogForm);
    if (source.isEmpty())
        return failure(kTemplateLost);
    QFile form(source);
    if (!form.open(QIODevice::ReadOnly))
        return failure(form.errorString());
    const QFileInfo name(source);
    const FileResult opened = openStoredFile(paths, shell, name.completeBaseName(), QLatin1Char('.') + name.suffix(),
                                             form.readAll());
    return opened.ok() ? LogFileOutcome{true, {}} : failure(opened.message);
}

LogFileOutcome repairLogTemplate(const AppPaths& paths)
{
    QFile backup(paths.resourceFile(kLogTemplateBackup));
    if (!backup.open(QIODevice::ReadOnly))
        return failure(QStringLiteral("施工日志备份模板丢失：") + backup.fileName());
    const QByteArray bytes = backup.readAll();
    const QString target = paths.programFile(kLogTemplate);
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return failure(QStringLiteral("无法创建文件夹：") + QFileInfo(target).absolutePath());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return failure(out.errorString());
    return {true, {}};
}

} // namespace yq::site
