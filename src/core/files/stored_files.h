#pragma once

#include "db/db.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {

class AppPaths;
class Prompt;
class Shell;

// Size limits of stored files. Most document windows take 5 MiB; some take
// 10, 20 or 35 MiB (the file library).
inline constexpr qint64 kMiB = 1048576;
inline constexpr qint64 kAttachmentLimit = 5 * kMiB;
inline constexpr qint64 kLibraryFileLimit = 35 * kMiB;

// The file name without folder and extension, and the extension with its
// dot (".txt" when there is none), of a path with "/" or "\" separators.
QString FileBaseName(const QString& path);
QString FileExt(const QString& path);

// How storing, listing or opening a file went.
struct FileResult {
    enum class Status { Ok, TooLarge, Failed };
    Status status = Status::Failed;
    QString message; // TooLarge: the limit message; Failed: the failure's own description
    QString storedId; // the id a library file was stored under

    bool ok() const { return status == Status::Ok; }
    static FileResult success() { return {Status::Ok, {}, {}}; }
    static FileResult failure(const QString& why) { return {Status::Failed, why, {}}; }
};

// Tells the user what went wrong, after any transaction: a file over the
// limit with the limit message; a failure in a box captioned "Error", then
// the window's own message ("保存附件失败！", "找不到附件！") when it has one.
void reportFileResult(Prompt& prompt, const FileResult& result, const QString& windowMessage = {});

// The whole file, refused when it holds more than maxBytes (counted on the
// bytes read, not on what the folder says).
struct FileBytes {
    FileResult result;
    QByteArray bytes;
};
FileBytes readFileLimited(const QString& path, qint64 maxBytes);

// Writes stored bytes to the private temporary folder under the stored
// name and extension (cleaned: the file cannot land elsewhere), replacing a
// file of that name, and hands it to the desktop once.
FileResult openStoredFile(const AppPaths& paths, Shell& shell, const QString& name, const QString& ext,
                          const QByteArray& bytes);

// The condition of a search over a file table: the sites (an empty list
// matches nothing), then fixed column tests with their values bound. A test
// whose value is empty takes no part, except a contains-test that was asked
// for (an empty text then matches every non-null value).
class FileSearch {
public:
    FileSearch(Db& db, const QStringList& sites);
    void equals(const char* column, const QString& value);
    void notBefore(const char* column, const QString& value);
    void notAfter(const char* column, const QString& value);
    void startsWith(const char* column, const QString& prefix); // ignoring case
    void contains(const char* column, const std::optional<QString>& text); // ignoring case

    QString sql; // follows "where"
    Args args;

private:
    void add(const QString& test, const QVariant& value);
    Backend m_backend;
};

// Opens the first row of a query selecting 文件名称, 内容, 文件扩展名 (in
// that order) as openStoredFile does; missingText is the failure when the
// query finds no row.
FileResult openFirstStoredFile(Db& db, const AppPaths& paths, Shell& shell, const QString& sql, const Args& args,
                               const QString& missingText);

// Who may delete a stored file: the window's own rule.
enum class DeleteRule { AnyUser, UploaderOnly };
enum class DeleteOutcome { Deleted, NotUploader, NotFound, Failed };

// Shared by the attachment and library tables (table from the program's
// own code): deletes the rows matching keyWhere, and with UploaderOnly only
// those whose 上传人 is the current user, in the same statement.
DeleteOutcome deleteStoredRows(Db& db, const QString& table, const QString& keyWhere, const Args& keyArgs,
                               const QString& currentUser, DeleteRule rule);

} // namespace yq
