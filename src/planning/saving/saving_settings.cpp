#include "planning/saving/saving_settings.h"

#include "db/db.h"
#include "db/statement.h"
#include "db/transaction.h"
#include "documents/document_kind.h"
#include "session/session.h"
#include "util/numbers.h"

#include <QCryptographicHash>
#include <QSqlQuery>

namespace yq::saving {

namespace {

const QString kSelectSite = QStringLiteral(
    "select 部门, 员工编号, 姓名, 奖惩比例, 经办人 from 节材设置表 where 工地名称 = ? order by 员工编号, 姓名, 部门");

bool readSite(Db& db, const QString& site, SiteSettings& out)
{
    out = {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const bool ok = db.forEach(kSelectSite, {site.trimmed()}, [&](const QSqlQuery& q) {
        SettingRow r{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toDouble()};
        out.rows << r;
        if (out.handler.isEmpty())
            out.handler = q.value(4).toString().trimmed();
        const QString line = QStringList{r.dept, r.employeeNo, r.name, plainNumber(r.ratio), q.value(4).toString()}
                                 .join(QChar(0x1f));
        hash.addData(line.toUtf8());
        hash.addData("\n");
    });
    out.fingerprint = hash.result();
    return ok;
}

} // namespace

bool LoadSettings(Db& db, const QString& site, SiteSettings& out)
{
    db.keepAlive();
    return readSite(db, site, out);
}

QString SaveSettings(Db& db, const Session& session, const SettingsSave& save, bool& saved)
{
    saved = false;
    const QString site = save.site.trimmed();
    if (save.rows.isEmpty())
        return {};
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok())
        return {};
    if (save.mode == SettingsMode::Edit) {
        SiteSettings now;
        if (!readSite(db, site, now))
            return {};
        const bool otherHandler = !now.rows.isEmpty() && now.handler != session.curUserName.trimmed() &&
                                  !session.isSuperUser();
        if (now.fingerprint != save.openedFingerprint || otherHandler)
            return doc_msg::kChanged;
        if (db.exec(QStringLiteral("delete from 节材设置表 where 工地名称 = ?"), {site}) < 0)
            return {};
    } else {
        QStringList names;
        for (const SettingRow& r : save.rows) {
            const QString name = r.name.trimmed();
            if (names.contains(name) ||
                db.exists(QStringLiteral("select 1 from 节材设置表 where 姓名 = ? and 工地名称 = ?"), {name, site}))
                return kSettingExists;
            names << name;
        }
    }
    Statement insert(db, QStringLiteral("insert into 节材设置表 (工地名称, 部门, 员工编号, 姓名, 奖惩比例, 经办人) "
                                        "values (?,?,?,?,?,?)"));
    for (const SettingRow& r : save.rows)
        if (insert.exec({site, r.dept.trimmed(), r.employeeNo.trimmed(), r.name.trimmed(), r.ratio,
                         save.handler.trimmed()}) != 1)
            return {};
    saved = tx.commit();
    return {};
}

bool DeleteSettings(Db& db, const QString& site)
{
    return db.exec(QStringLiteral("delete from 节材设置表 where 工地名称 = ?"), {site.trimmed()}) >= 0;
}

QList<QStringList> SettingsListRows(Db& db, const Session& session, const QString& site, const QString& name)
{
    const SqlClause scope = session.sites.in(QStringLiteral("工地名称"));
    QString sql = QStringLiteral("select distinct 工地名称, 部门, 员工编号, 姓名, 奖惩比例, 经办人 from 节材设置表 where") +
                  scope.sql;
    Args args = scope.args;
    if (!site.isEmpty()) {
        sql += QStringLiteral(" and 工地名称 = ?");
        args << site;
    }
    if (!name.trimmed().isEmpty()) {
        sql += QStringLiteral(" and 姓名 = ?");
        args << name.trimmed();
    }
    QList<QStringList> out;
    db.forEach(sql, args, [&](const QSqlQuery& q) {
        out << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                           plainNumber(q.value(4).toDouble()), q.value(5).toString()};
    });
    return out;
}

} // namespace yq::saving
