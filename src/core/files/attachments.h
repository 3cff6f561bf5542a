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

// One attachment of a document, as stored in 附件表 and listed in the
// attachment grids ("^序号|^编号|^文件名称|^后缀名|^上传日期|^上传人|^工地名称").
struct AttachmentRow {
    QString id;       // ID: the owning document's key
    QString name;     // 文件名称, without extension
    QString ext;      // 文件扩展名, with its dot
    QDate uploaded;   // 上传日期 (invalid when stored null)
    QString uploader; // 上传人
    QString site;     // 工地名称
};

// Stores the file at path as a new attachment row (fields trimmed; every
// call adds a row). A file over maxBytes is refused with the limit message.
FileResult SaveAttachments(Db& db, const QString& path, const AttachmentRow& row,
                           qint64 maxBytes = kAttachmentLimit);

struct AttachmentList {
    bool ok = false;
    QString error; // the failure's own description
    QList<AttachmentRow> rows; // the rows read before a failure stay
};

// The attachments of one document (key trimmed), without their contents,
// in the order the database returns them.
AttachmentList ListAttachments(Db& db, const QString& key);

// The attachment centre's searches: fixed conditions, values bound. The
// sites always take part (an empty list matches nothing).
struct AttachmentFilter {
    QStringList sites; // 工地名称 one of these: the chosen site or the user's sites
    QString idPrefix;  // when not empty: ID begins with it, ignoring case
    std::optional<QString> nameContains; // 文件名称 contains it, ignoring case ("" = any named file)
};
AttachmentList ListAttachmentsWhere(Db& db, const AttachmentFilter& filter);

// Writes the attachment (key, name and extension trimmed; the first of
// equal rows) to the private temporary folder and hands it to the desktop.
// The extension is part of the key: "a.jpg" and "a.png" are two files.
FileResult OpenAttachment(Db& db, const AppPaths& paths, Shell& shell, const QString& key, const QString& name,
                          const QString& ext);

// Deletes one attachment by key, name and extension. With UploaderOnly the
// uploader test is part of the DELETE, so nobody else's row can go.
DeleteOutcome deleteAttachment(Db& db, const QString& key, const QString& name, const QString& ext,
                               const QString& currentUser, DeleteRule rule);
// All attachments of a document that is being deleted; false on failure.
bool deleteAttachmentsOf(Db& db, const QString& key);

inline const QString kSaveAttachmentFailed = QStringLiteral("保存附件失败！");
inline const QString kAttachmentNotFound = QStringLiteral("找不到附件！");
inline const QString kOnlyUploaderDeletes = QStringLiteral("只有附件上传人可以删除附件！");

} // namespace yq
