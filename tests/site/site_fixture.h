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

#include "db/database_setup.h"
#include "seams/file_chooser.h"
#include "support/app_fixture.h"

#include <QDir>
#include <QFile>

namespace yq::test {


// An app fixture signed in as 张三 (or kolva) over the sites 一号 and 二号,
// with the Word templates shipped beside the program. The fixture's folders
// outlive one test, so what a test wrote there is removed first.
struct SiteAppFixture : AppFixture {
    ScriptedOpenChooser chooser;

    explicit SiteAppFixture(const QString& user = QStringLiteral("张三"))
    {
        if (!ok())
            return;
        for (int i = 1; i <= 3; ++i)
            db().exec(QStringLiteral("insert into 工地名称 (工地编号, 工地名称, 完结标志) values (?, ?, 1)"),
                      {i, QStringList{"一号", "二号", "三号"}[i - 1]});
        db().exec(QStringLiteral("insert into 用户表 (PersonID, PersonName, GroupID) values ('010002', '张三', '01'),"
                                 " ('010003', '李四', '01')"));
        db().exec(QStringLiteral("insert into 员工表 (编号, 姓名) values ('YG001', '王工'), ('YG002', '张三')"));
        const AppPaths& p = ctx.paths();
        for (const QString folder : {"Module", "Contract", "BackUpMB"}) {
            QDir(p.programFile(folder)).removeRecursively();
            QDir(p.resourceFile(folder)).removeRecursively();
        }
        for (const QString file : {"Module/施工日志.docx", "Module/空施工日志.docx", "BackUpMB/施工日志.docx"}) {
            QDir().mkpath(QFileInfo(p.resourceFile(file)).absolutePath());
            QFile::copy(QStringLiteral(YQ_RESOURCES) + QLatin1Char('/') + file, p.resourceFile(file));
        }
        ctx.setFileChooser(&chooser);
        signIn(user == QStringLiteral("李四") ? QStringLiteral("010003")
               : user == QStringLiteral("kolva") ? kSuperUserId : QStringLiteral("010002"),
               {QStringLiteral("一号"), QStringLiteral("二号")});
    }
};

} // namespace yq::test
