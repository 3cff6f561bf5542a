#pragma once

#include "files/library_files.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace yq {
class Db;
struct Session;
}

namespace yq::office {

// The file library's list layout (FrmFileGl, its search dialog and FrmFilefind).
inline const QString kLibraryFormat = QStringLiteral("^序号|^编号|工地名称|一级目录|二级目录|^文件名称|^后缀名|^上传日期|^上传人|^备注");
QStringList libraryGridRow(const LibraryFileRow& row);

inline const QString kBadDateMessage = QStringLiteral("日期格式输入不正确，正确格式\n应为( ####-##-##)。");

// The search dialog's boxes as typed.
struct LibraryConditionBoxes {
    QString site;
    QString folder1;
    QString folder2;
    QString uploader;
    QString fromDate;
    QString toDate;
};
// The search, or the box (4 from, 5 to) whose text is no date.
struct LibraryQuery {
    std::optional<LibraryFilter> filter;
    int badDateBox = -1;
};
// No site: every site of the user. A user who sees only his own documents
// (DjFindbz 1) gets only his own uploads, whatever uploader he names.
LibraryQuery libraryQuery(const Session& session, const LibraryConditionBoxes& boxes);

// Deletes a listed file: its uploader may, and kolva; the rule is part of
// the statement.
DeleteOutcome deleteFromLibrary(Db& db, const Session& session, const QString& id);

} // namespace yq::office
