#pragma once

#include "files/stored_files.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {

class AppPaths;
class Db;
class Shell;

// One file of the per-site library (文件表), as listed in its grid
// ("^序号|^编号|工地名称|一级目录|二级目录|^文件名称|^后缀名|^上传日期|^上传人|^备注").
struct LibraryFileRow {
    QString id;       // ID: "Wj" + YYMMDD + daily sequence
    QString site;     // 工地名称
    QString folder1;  // 一级目录
    QString folder2;  // 二级目录
    QString name;     // 文件名称, without extension
    QString ext;      // 文件扩展名, with its dot
    QDate uploaded;   // 上传日期 (invalid when stored null)
    QString uploader; // 上传人
    QString note;     // 说明 (the grids head it 备注)
};

// Stores the file at path as a new library row (fields trimmed). The id is
// taken again inside the insert's transaction, so two users adding a file at
// the same moment never share one: the result's storedId is the id stored
// (row.id when nobody took it meanwhile). A file over maxBytes is refused.
FileResult SaveFiles(Db& db, const QDate& today, const QString& path, const LibraryFileRow& row,
                     qint64 maxBytes = kLibraryFileLimit);

struct LibraryFileList {
    bool ok = false;
    QString error;
    QList<LibraryFileRow> rows; // the rows read before a failure stay
};

// The library's searches: fixed conditions, values bound, empty texts take
// no part. The sites always take part (an empty list matches nothing).
struct LibraryFilter {
    QStringList sites;  // 工地名称 one of these: the chosen site or the user's sites
    QString folder1;    // 一级目录 equals
    QString folder2;    // 二级目录 equals
    QString uploader;   // 上传人 equals
    QString ownUploader; // 上传人 equals this too (users who see only their own documents)
    QString fromDate;   // 上传日期 not before ("yyyy-mm-dd")
    QString toDate;     // 上传日期 not after
    std::optional<QString> nameContains; // 文件名称 contains it, ignoring case
};
LibraryFileList ListFiles(Db& db, const LibraryFilter& filter);

// Writes the library file (id trimmed) to the private temporary folder and
// hands it to the desktop.
FileResult OpenLibraryFile(Db& db, const AppPaths& paths, Shell& shell, const QString& id);

// Deletes one library file by id, with the window's rule in the DELETE.
DeleteOutcome deleteLibraryFile(Db& db, const QString& id, const QString& currentUser, DeleteRule rule);

} // namespace yq
