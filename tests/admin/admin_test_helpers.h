#pragma once

// Small fixtures the admin tests share: rows they seed and a way to make one
// insert fail part-way through a save.
#include "db/db.h"

#include <QString>

namespace yq::test {

// Makes every insert into table whose column holds value fail, so that a
// save is seen to fail midway (a trigger on either backend).
inline bool refuseInserts(Db& db, const QString& table, const QString& column, const QString& value)
{
    if (db.isPostgres()) {
        return db.exec(QStringLiteral("create function yq_refuse() returns trigger language plpgsql as $$ begin "
                                      "if NEW.%1 = '%2' then raise exception 'refused'; end if; return NEW; end $$")
                           .arg(column, value))
                   >= 0
            && db.exec(QStringLiteral("create trigger yq_refuse before insert on %1 for each row execute function "
                                      "yq_refuse()")
                           .arg(table))
                   >= 0;
    }
    return db.exec(QStringLiteral("create trigger yq_refuse before insert on %1 when NEW.%2 = '%3' "
                                  "begin select raise(abort, 'refused'); end")
                       .arg(table, column, value))
        >= 0;
}

inline void addSite(Db& db, int number, const QString& name, int inUse = 1, const QString& project = {})
{
    db.exec(QStringLiteral("insert into 工地名称(工地编号,工地名称,完结标志,工程项目编号) values (?,?,?,?)"),
            {number, name, inUse, project});
}

inline void addWarehouse(Db& db, int number, const QString& name)
{
    db.exec(QStringLiteral("insert into 库房信息表(编号,名称) values (?,?)"), {number, name});
}

inline void addGroup(Db& db, const QString& id, const QString& name)
{
    db.exec(QStringLiteral("insert into 部门表(GroupID,GroupName) values (?,?)"), {id, name});
}

inline void addUser(Db& db, const QString& id, const QString& name, const QString& password = QStringLiteral("pw"))
{
    db.exec(QStringLiteral("insert into 用户表(PersonID,PersonName,PersonPassword,GroupID,DjFindbz,DisplayDp,Qxbz) "
                           "values (?,?,?,?,0,0,0)"),
            {id, name, password, id.left(2)});
}

inline int count(Db& db, const QString& sql, const Args& args = {})
{
    return db.firstValue(sql, args).toInt();
}

} // namespace yq::test
