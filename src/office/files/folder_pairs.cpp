#include "office/files/folder_pairs.h"

#include "db/db.h"
#include "db/transaction.h"
#include "session/session.h"

#include <QHash>

namespace yq::office {

namespace {

// Shared folders have no site; any other site must be one of the user's.
bool sitePermitted(const Session& session, const QString& site)
{
    return site.isEmpty() || session.sites.contains(site);
}

bool tripleExists(Db& db, const FolderEntry& e)
{
    return db.exists(QStringLiteral("select 编号 from 文件目录表 where 一级目录 = ? and 二级目录 = ? and 工地名称 = ?"),
                     {e.folder1, e.folder2, e.site});
}

FolderEntry trimmed(const FolderEntry& e)
{
    return {e.site.trimmed(), e.folder1.trimmed(), e.folder2.trimmed()};
}

} // namespace

FolderPairList listFolderPairs(Db& db, const Session& session)
{
    FolderPairList list;
    const SqlClause scope = session.sites.in(QStringLiteral("工地名称"));
    list.ok = db.forEach(QStringLiteral("select 编号, 工地名称, 一级目录, 二级目录 from 文件目录表 where") + scope.sql,
                         scope.args, [&](const QSqlQuery& q) {
                             list.rows.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                               q.value(3).toString()});
                         });
    return list;
}

QStringList firstLevelChoices(Db& db, const Session& session, const QString& siteText)
{
    QStringList out;
    if (!siteText.isEmpty()) {
        const SqlClause scope = session.sites.in(QStringLiteral("工地名称"));
        db.forEach(QStringLiteral("select distinct 一级目录 from 文件目录表 where") + scope.sql, scope.args,
                   [&](const QSqlQuery& q) {
                       if (!q.value(0).isNull())
                           out << q.value(0).toString();
                   });
    }
    out << QStringLiteral("合同") << QStringLiteral("施工项目前期资料") << QStringLiteral("施工图纸")
        << QStringLiteral("项目施工过程资料");
    return out;
}

QStringList secondLevelChoices(const QString& firstLevel)
{
    static const QStringList process = {"工程勘察报告", "施工组织设计及施工方案", "设计变更", "洽谈记录",
                                        "工程测量放线记录", "签证单", "工程联系单", "设备材料批价单",
                                        "安全检查及整改", "质量检查及整改", "会议纪要"};
    static const QHash<QString, QStringList> names = {
        {"合同", {"总包合同", "分包合同", "劳务合同", "采购合同", "租赁合同", "管理人员用工合同", "劳务人员用工合同"}},
        {"施工项目前期资料", {"中标通知书", "施工许可证", "开工报告", "施工图纸", "其它"}},
        {"施工图纸", {"土建图纸", "安装图纸", "市政图纸", "装饰图纸", "图纸会审", "变更图纸"}},
        {"施工项目过程资料", process},
        // The offered first-level default is spelt this way round: it offers the same names.
        {"项目施工过程资料", process},
    };
    return names.value(firstLevel.trimmed());
}

QString folderWriteMessage(FolderWrite outcome)
{
    switch (outcome) {
    case FolderWrite::Duplicate:
        return QStringLiteral("该名称已经存在，请检查！");
    case FolderWrite::Changed:
        return QStringLiteral("该记录已被他人修改或删除，请刷新后再操作！");
    case FolderWrite::NotPermitted:
        return QStringLiteral("您没有该工地的操作权限！");
    default:
        return {};
    }
}

FolderWrite saveFolderPair(Db& db, const Session& session, const QString& id, const FolderEntry& entry)
{
    const FolderEntry e = trimmed(entry);
    if (!sitePermitted(session, e.site))
        return FolderWrite::NotPermitted;
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok())
        return FolderWrite::Failed;
    if (tripleExists(db, e))
        return FolderWrite::Duplicate;
    int written = 0;
    if (id.trimmed().isEmpty()) {
        written = db.exec(QStringLiteral("insert into 文件目录表 (工地名称, 一级目录, 二级目录) values (?, ?, ?)"),
                          {e.site, e.folder1, e.folder2});
    } else {
        // Only a pair the user may see changes (a shared one or one of his sites).
        const SqlClause scope = session.sites.in(QStringLiteral("工地名称"));
        Args args{e.folder2, e.folder1, e.site, id.trimmed().toLongLong()};
        args << scope.args;
        written = db.exec(QStringLiteral("update 文件目录表 set 二级目录 = ?, 一级目录 = ?, 工地名称 = ? where 编号 = ?"
                                         " and (工地名称 = '' or")
                              + scope.sql + QLatin1Char(')'),
                          args);
        if (written == 0)
            return FolderWrite::Changed;
    }
    if (written != 1 || !tx.commit()) {
        tx.rollback();
        // Another user stored the same names meanwhile: the unique index refused ours.
        return tripleExists(db, e) ? FolderWrite::Duplicate : FolderWrite::Failed;
    }
    return FolderWrite::Written;
}

FolderWrite deleteFolderPair(Db& db, const Session& session, const FolderEntry& entry)
{
    const FolderEntry e = trimmed(entry);
    if (!sitePermitted(session, e.site))
        return FolderWrite::NotPermitted;
    db.keepAlive();
    return db.exec(QStringLiteral("delete from 文件目录表 where 一级目录 = ? and 二级目录 = ? and 工地名称 = ?"),
                   {e.folder1, e.folder2, e.site})
            >= 0
        ? FolderWrite::Written
        : FolderWrite::Failed;
}

} // namespace yq::office
