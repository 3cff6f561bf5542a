#pragma once

// What the office tests share: users in two groups, three sites (the user
// ticks 一号 and 二号) and a file chooser that hands out scripted paths.
#include "db/database_setup.h"
#include "seams/file_chooser.h"
#include "support/app_fixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace yq::test {

inline const QString kZhang = QStringLiteral("010002");
inline const QString kLi = QStringLiteral("010003");

struct OfficeFixture : AppFixture {
    ScriptedOpenChooser chooser;
    QTemporaryDir files;

    explicit OfficeFixture(const QString& user = QStringLiteral("010002"))
    {
        if (!ok())
            return;
        db().exec(QStringLiteral("insert into 部门表 (GroupID, GroupName) values ('02', '工程部')"));
        db().exec(QStringLiteral("insert into 用户表 (PersonID, PersonName, GroupID) values ('010002', '张三', '01'),"
                                 " ('010003', '李四', '01'), ('020001', '张三丰', '02'), ('020002', '王五', '02')"));
        for (int i = 1; i <= 3; ++i)
            db().exec(QStringLiteral("insert into 工地名称 (工地编号, 工地名称, 完结标志) values (?, ?, 1)"),
                      {i, QStringList{"一号", "二号", "三号"}[i - 1]});
        ctx.setFileChooser(&chooser);
        signIn(user, {QStringLiteral("一号"), QStringLiteral("二号")});
    }

    // A file of the given size in the fixture's folder.
    QString makeFile(const QString& name, qint64 size)
    {
        const QString path = files.filePath(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) {
            f.resize(size);
            f.close();
        }
        return path;
    }

    int count(const QString& sql, const Args& args = {}) { return db().firstValue(sql, args).toInt(); }
};

} // namespace yq::test
