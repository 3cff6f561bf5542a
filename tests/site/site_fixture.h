#pragma once

// What the site record tests share: a session of a named user over some
// sites, and stored logs and plans written straight into their tables.
#include "db/db.h"
#include "session/session.h"

#include <QStringList>

namespace yq::test {

inline Session siteSession(const QString& user, const QStringList& sites = {"一号", "二号"}, int djFindbz = 0)
{
    Session s;
    s.curUserId = QStringLiteral("010009");
    s.curUserName = user;
    s.djFindbz = djFindbz;
    s.sites = SiteScope(sites);
    return s;
}

inline bool storeLog(Db& db, const QString& site, const QString& date, const QString& recorder,
                     const QString& archive = QStringLiteral("未归档"), const QString& production = {})
{
    return db.exec(QStringLiteral("insert into 施工日志表 (工地名称, 日期, 年, 月, 日, 星期, 生产记录, 记录人, 归档状态)"
                                  " values (?, ?, ?, ?, ?, '四', ?, ?, ?)"),
                   {site, date, date.left(4), date.mid(5, 2), date.mid(8, 2), production, recorder, archive}) == 1;
}

inline bool storePlanFile(Db& db, const QString& number, const QString& site, const QString& date,
                          const QString& maker, const QString& name, const QString& ext,
                          const QString& archive = QStringLiteral("未归档"))
{
    return db.exec(QStringLiteral("insert into 进度表 (编号, 日期, 工地名称, 进度计划名称, 文件名称, 文件扩展名, 文件内容,"
                                  " 上传日期, 编制人, 备注, 归档状态) values (?, ?, ?, '主体进度', ?, ?, ?, ?, ?, '', ?)"),
                   {number, date, site, name, ext, QByteArray("bytes of ") + name.toUtf8(), date, maker, archive}) == 1;
}

inline int countOf(Db& db, const QString& sql, const Args& args = {})
{
    return db.firstValue(sql, args).toInt();
}

} // namespace yq::test
