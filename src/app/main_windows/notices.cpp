#include "app/main_windows/notices.h"

#include "db/db.h"
#include "db/dialect.h"

namespace yq {

namespace {

bool noticeTablesExist(Db& db)
{
    return dialect::tableExists(db, QStringLiteral("信息发布表")) && dialect::tableExists(db, QStringLiteral("信息阅读表"));
}

} // namespace

bool hasUnreadNotices(Db& db, const QString& userName)
{
    db.keepAlive();
    if (userName.isEmpty() || !noticeTablesExist(db))
        return false;
    return db.exists(QStringLiteral("select 编号 from 信息发布表 where 被发布人 like ? escape '\\' and 信息状态 = '发布'"
                                    " and 编号 in (select 信息编号 from 信息阅读表 where 接收人 = ? and 阅读标志 = 0)"),
                     {dialect::containsPattern(userName), userName});
}

QVector<NoticeRow> latestNotices(Db& db, const QString& userName)
{
    QVector<NoticeRow> out;
    db.keepAlive();
    if (userName.isEmpty() || !noticeTablesExist(db))
        return out;
    db.forEach(QStringLiteral("select distinct 编号, 信息名称, 发布人, 登记日期 from 信息发布表"
                              " where 被发布人 like ? escape '\\' and 信息状态 = '发布'"
                              " and 编号 in (select 信息编号 from 信息阅读表 where 接收人 = ?)"
                              " order by 登记日期 desc, 编号 desc")
                   + dialect::limit(20),
               {dialect::containsPattern(userName), userName}, [&](const QSqlQuery& q) {
                   out.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                               q.value(3).toString()});
               });
    return out;
}

} // namespace yq
