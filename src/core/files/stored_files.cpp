#include "files/stored_files.h"

#include "db/dialect.h"
#include "seams/app_paths.h"
#include "seams/prompt.h"
#include "seams/shell.h"
#include "session/scopes.h"
#include "util/file_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace yq {

namespace {

QString lastComponent(const QString& path)
{
    const qsizetype cut = qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(cut + 1);
}

QString tooLargeMessage(qint64 maxBytes)
{
    return QStringLiteral("上传文件过大超过%1M，如果是图片请用编辑图片软件(如:Picture Manager)，将文件缩小或用gif格式！")
        .arg(maxBytes / kMiB);
}

} // namespace

QString FileBaseName(const QString& path)
{
    const QString name = lastComponent(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString FileExt(const QString& path)
{
    const QString name = lastComponent(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QStringLiteral(".txt") : name.mid(dot);
}

void reportFileResult(Prompt& prompt, const FileResult& result, const QString& windowMessage)
{
    switch (result.status) {
    case FileResult::Status::Ok:
        return;
    case FileResult::Status::TooLarge:
        prompt.message(result.message);
        return;
    case FileResult::Status::Failed:
        prompt.message(result.message, QStringLiteral("Error"), Prompt::Icon::Information);
        if (!windowMessage.isEmpty())
            prompt.message(windowMessage);
        return;
    }
}

FileBytes readFileLimited(const QString& path, qint64 maxBytes)
{
    FileBytes out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        out.result = FileResult::failure(f.errorString());
        return out;
    }
    // One byte more than allowed is enough to know the file is too large.
    out.bytes = f.read(maxBytes + 1);
    if (f.error() != QFileDevice::NoError) {
        out.result = FileResult::failure(f.errorString());
        out.bytes.clear();
        return out;
    }
    if (out.bytes.size() > maxBytes) {
        out.result = {FileResult::Status::TooLarge, tooLargeMessage(maxBytes), {}};
        out.bytes.clear();
        return out;
    }
    out.result = FileResult::success();
    return out;
}

FileResult openStoredFile(const AppPaths& paths, Shell& shell, const QString& name, const QString& ext,
                          const QByteArray& bytes)
{
    QString problem;
    const QString dir = paths.tempDir(&problem);
    if (dir.isEmpty())
        return FileResult::failure(problem);
    QString fileName = cleanFileName(name.trimmed() + ext.trimmed());
    if (fileName.isEmpty())
        fileName = QStringLiteral("temp.tmp");
    const QString target = QDir(dir).filePath(fileName);
    if (QFileInfo(target).absolutePath() != QFileInfo(dir).absoluteFilePath())
        return FileResult::failure(QStringLiteral("文件名无效：") + fileName);
    // Written beside the target and renamed over it: an older copy of that
    // name is replaced whole or not at all.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return FileResult::failure(out.errorString());
    shell.open(target);
    return FileResult::success();
}

FileSearch::FileSearch(Db& db, const QStringList& sites) : m_backend(db.backend())
{
    const SqlClause c = inList(QStringLiteral("工地名称"), sites);
    sql = c.sql;
    args = c.args;
}

void FileSearch::add(const QString& test, const QVariant& value)
{
    sql += QStringLiteral(" and ") + test;
    args << value;
}

void FileSearch::equals(const char* column, const QString& value)
{
    if (!value.isEmpty())
        add(QString::fromUtf8(column) + QStringLiteral(" = ?"), value);
}

void FileSearch::notBefore(const char* column, const QString& value)
{
    if (!value.isEmpty())
        add(QString::fromUtf8(column) + QStringLiteral(" >= ?"), value);
}

void FileSearch::notAfter(const char* column, const QString& value)
{
    if (!value.isEmpty())
        add(QString::fromUtf8(column) + QStringLiteral(" <= ?"), value);
}

void FileSearch::startsWith(const char* column, const QString& prefix)
{
    if (!prefix.isEmpty())
        add(dialect::containsCi(m_backend, QString::fromUtf8(column)), dialect::escapeLike(prefix) + QLatin1Char('%'));
}

void FileSearch::contains(const char* column, const std::optional<QString>& text)
{
    if (text)
        add(dialect::containsCi(m_backend, QString::fromUtf8(column)), dialect::containsPattern(*text));
}

FileResult openFirstStoredFile(Db& db, const AppPaths& paths, Shell& shell, const QString& sql, const Args& args,
                               const QString& missingText)
{
    const Rows found = db.rows(sql + dialect::limit(1), args);
    if (!found.ok)
        return FileResult::failure(db.lastError());
    if (found.empty())
        return FileResult::failure(missingText);
    const QSqlRecord& r = found[0];
    return openStoredFile(paths, shell, r.value(0).toString(), r.value(2).toString(), r.value(1).toByteArray());
}

DeleteOutcome deleteStoredRows(Db& db, const QString& table, const QString& keyWhere, const Args& keyArgs,
                               const QString& currentUser, DeleteRule rule)
{
    QString sql = QStringLiteral("delete from ") + table + QStringLiteral(" where ") + keyWhere;
    Args args = keyArgs;
    if (rule == DeleteRule::UploaderOnly) {
        sql += QStringLiteral(" and 上传人 = ?");
        args << currentUser;
    }
    const int removed = db.exec(sql, args);
    if (removed < 0)
        return DeleteOutcome::Failed;
    if (removed > 0)
        return DeleteOutcome::Deleted;
    const bool exists = db.exists(QStringLiteral("select 1 from ") + table + QStringLiteral(" where ") + keyWhere, keyArgs);
    return exists && rule == DeleteRule::UploaderOnly ? DeleteOutcome::NotUploader : DeleteOutcome::NotFound;
}

} // namespace yq
