#include "files/attachments.h"

#include "db/db.h"

namespace yq {

namespace {

const QString kListColumns = QStringLiteral("select ID, 文件名称, 文件扩展名, 上传日期, 上传人, 工地名称 from 附件表 where ");

AttachmentList listWhere(Db& db, const QString& where, const Args& args)
{
    AttachmentList list;
    list.ok = db.forEach(kListColumns + where, args, [&](const QSqlQuery& q) {
        list.rows.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                          QDate::fromString(q.value(3).toString(), QStringLiteral("yyyy-MM-dd")),
                          q.value(4).toString(), q.value(5).toString()});
    });
    if (!list.ok)
        list.error = db.lastError();
    return list;
}

} // namespace

FileResult SaveAttachments(Db& db, const QString& path, const AttachmentRow& row, qint64 maxBytes)
{
    const FileBytes file = readFileLimited(path, maxBytes);
    if (!file.result.ok())
        return file.result;
    if (db.exec(QStringLiteral("insert into 附件表 (ID, 文件名称, 文件扩展名, 内容, 上传日期, 上传人, 工地名称)"
                               " values (?, ?, ?, ?, ?, ?, ?)"),
                {row.id.trimmed(), row.name.trimmed(), row.ext.trimmed(), file.bytes,
                 row.uploaded.toString(QStringLiteral("yyyy-MM-dd")), row.uploader.trimmed(), row.site.trimmed()}) != 1)
        return FileResult::failure(db.lastError());
    return FileResult::success();
}

AttachmentList ListAttachments(Db& db, const QString& key)
{
    return listWhere(db, QStringLiteral("ID = ?"), {key.trimmed()});
}

AttachmentList ListAttachmentsWhere(Db& db, const AttachmentFilter& filter)
{
    FileSearch where(db, filter.sites);
    where.startsWith("ID", filter.idPrefix);
    where.contains("文件名称", filter.nameContains);
    return listWhere(db, where.sql, where.args);
}

FileResult OpenAttachment(Db& db, const AppPaths& paths, Shell& shell, const QString& key, const QString& name,
                          const QString& ext)
{
    return openFirstStoredFile(
        db, paths, shell,
        QStringLiteral("select 文件名称, 内容, 文件扩展名 from 附件表 where ID = ? and 文件名称 = ? and 文件扩展名 = ?"),
        {key.trimmed(), name.trimmed(), ext.trimmed()},
        QStringLiteral("附件表中没有该附件：") + name.trimmed() + ext.trimmed());
}

DeleteOutcome deleteAttachment(Db& db, const QString& key, const QString& name, const QString& ext,
                               const QString& currentUser, DeleteRule rule)
{
    return deleteStoredRows(db, QStringLiteral("附件表"), QStringLiteral("ID = ? and 文件名称 = ? and 文件扩展名 = ?"),
                            {key.trimmed(), name.trimmed(), ext.trimmed()}, currentUser, rule);
}

bool deleteAttachmentsOf(Db& db, const QString& key)
{
    return db.exec(QStringLiteral("delete from 附件表 where ID = ?"), {key.trimmed()}) >= 0;
}

} // namespace yq
