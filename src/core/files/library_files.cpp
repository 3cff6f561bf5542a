#include "files/library_files.h"

#include "db/db.h"
#include "db/transaction.h"
#include "numbering/doc_numbers.h"

namespace yq {

namespace {

const DocNumberKind kFileIds{QStringLiteral("文件表"), QStringLiteral("Wj"), QStringLiteral("ID")};

} // namespace

FileResult SaveFiles(Db& db, const QDate& today, const QString& path, const LibraryFileRow& row, qint64 maxBytes)
{
    const FileBytes file = readFileLimited(path, maxBytes);
    if (!file.result.ok())
        return file.result;
    Transaction tx(db);
    if (!tx.ok())
        return FileResult::failure(db.lastError());
    const QString id = takeDocNo(db, today, kFileIds);
    if (id.isEmpty())
        return FileResult::failure(QStringLiteral("今日文件编号已用完或无法生成"));
    if (db.exec(QStringLiteral("insert into 文件表 (ID, 工地名称, 一级目录, 二级目录, 文件名称, 文件扩展名, 内容,"
                               " 上传日期, 上传人, 说明) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {id, row.site.trimmed(), row.folder1.trimmed(), row.folder2.trimmed(), row.name.trimmed(),
                 row.ext.trimmed(), file.bytes, row.uploaded.toString(QStringLiteral("yyyy-MM-dd")),
                 row.uploader.trimmed(), row.note.trimmed()}) != 1 ||
        !tx.commit())
        return FileResult::failure(db.lastError());
    FileResult done = FileResult::success();
    done.storedId = id;
    return done;
}

LibraryFileList ListFiles(Db& db, const LibraryFilter& filter)
{
    FileSearch where(db, filter.sites);
    where.equals("一级目录", filter.folder1);
    where.equals("二级目录", filter.folder2);
    where.equals("上传人", filter.uploader);
    where.equals("上传人", filter.ownUploader);
    where.notBefore("上传日期", filter.fromDate);
    where.notAfter("上传日期", filter.toDate);
    where.contains("文件名称", filter.nameContains);
    LibraryFileList list;
    list.ok = db.forEach(QStringLiteral("select ID, 一级目录, 二级目录, 文件名称, 文件扩展名, 上传日期, 上传人, 工地名称, 说明"
                                        " from 文件表 where") + where.sql,
                         where.args, [&](const QSqlQuery& q) {
                             list.rows.append({q.value(0).toString(), q.value(7).toString(), q.value(1).toString(),
                                               q.value(2).toString(), q.value(3).toString(), q.value(4).toString(),
                                               QDate::fromString(q.value(5).toString(), QStringLiteral("yyyy-MM-dd")),
                                               q.value(6).toString(), q.value(8).toString()});
                         });
    if (!list.ok)
        list.error = db.lastError();
    return list;
}

FileResult OpenLibraryFile(Db& db, const AppPaths& paths, Shell& shell, const QString& id)
{
    return openFirstStoredFile(db, paths, shell, QStringLiteral("select 文件名称, 内容, 文件扩展名 from 文件表 where ID = ?"),
                               {id.trimmed()}, QStringLiteral("文件表中没有该文件：") + id.trimmed());
}

DeleteOutcome deleteLibraryFile(Db& db, const QString& id, const QString& currentUser, DeleteRule rule)
{
    return deleteStoredRows(db, QStringLiteral("文件表"), QStringLiteral("ID = ?"), {id.trimmed()}, currentUser, rule);
}

} // namespace yq
