#include "admin/copy/copy_tools.h"

#include "admin/oppwd/op_passwords.h"
#include "admin/rights/rights_store.h"
#include "admin/rights/row_insert.h"
#include "admin/rights/warehouse_codes.h"
#include "db/db.h"
#include "db/dialect.h"
#include "db/transaction.h"
#include "session/scopes.h"

#include <QSet>
#include <QSqlQuery>

namespace yq {

namespace {

const QString kDbFailed = QStringLiteral("操作数据库失败或网络中断,请稍后再试！");
const QString kNotRegistered = QStringLiteral("此库房没有在库房设置中登记！");
const QString& kNoWarehouseRight = scope_msg::kNoWarehouse;
const QString& kNoSiteRight = scope_msg::kNoSite;
const QString kUserMissing = QStringLiteral("用户不存在，请检查！");

CopyResult refused(const QString& message)
{
    return {false, {message}, false};
}

CopyResult finished(Transaction& tx, const QString& message, bool titleCaption = false)
{
    if (!tx.commit())
        return refused(kDbFailed);
    return {true, {message}, titleCaption};
}

// The number of one of the user's warehouses, or the message refusing it.
std::optional<int> ownWarehouse(Db& db, const WarehouseScope& scope, const QString& name, QString* refusal)
{
    const QString no = warehouseNo(db, name);
    if (no.isEmpty()) {
        *refusal = kNotRegistered;
        return std::nullopt;
    }
    if (!scope.contains(no.toInt())) {
        *refusal = kNoWarehouseRight;
        return std::nullopt;
    }
    return no.toInt();
}

// Names compare as the stock table's key does: a missing 规格 is an empty one.
QString itemKey(const QVariant& name, const QVariant& spec)
{
    return name.toString() + QChar(0x1f) + spec.toString();
}

// The first column of every row, trimmed; null rows are left out.
QStringList textColumn(Db& db, const QString& sql, const Args& args = {})
{
    db.keepAlive();
    QStringList out;
    db.forEach(sql, args, [&](const QSqlQuery& q) {
        if (!q.value(0).isNull())
            out << q.value(0).toString().trimmed();
    });
    return out;
}

// Adds copies of one user's function, site and warehouse grants under another.
bool copyGrants(Db& db, const QVariant& fromId, const QVariant& toId, const QVariant& toName)
{
    return db.exec(QStringLiteral("insert into 用户权限明细表(用户编号,用户名,功能类别,功能名称) "
                                  "select ?, ?, 功能类别, 功能名称 from 用户权限明细表 where 用户编号 = ?"),
                   {toId, toName, fromId})
            >= 0
        && db.exec(QStringLiteral("insert into 用户权限分拆表(UserID,UserName,QxType,QxName,WJBz) "
                                  "select ?, ?, QxType, QxName, WJBz from 用户权限分拆表 where UserID = ?"),
                   {toId, toName, fromId})
            >= 0;
}

} // namespace

QStringList scopedWarehouseNames(Db& db, const WarehouseScope& scope)
{
    const SqlClause in = scope.in(QStringLiteral("编号"));
    return textColumn(db, QStringLiteral("select distinct 名称 from 库房信息表 where") + in.sql, in.args);
}

QStringList userNames(Db& db)
{
    return textColumn(db, QStringLiteral("select PersonName from 用户表 order by PersonID"));
}

QStringList groupNames(Db& db)
{
    return textColumn(db, QStringLiteral("select distinct GroupName from 部门表"));
}

QStringList groupUserEntries(Db& db, const QString& groupName)
{
    QStringList entries;
    db.keepAlive();
    db.forEach(QStringLiteral("select PersonID, PersonName from 用户表 where GroupID = "
                              "(select GroupID from 部门表 where GroupName = ?) order by PersonID"),
               {groupName},
               [&](const QSqlQuery& q) { entries << q.value(0).toString() + QStringLiteral("  ") + q.value(1).toString(); });
    return entries;
}

CopyResult copyWarehouseItems(Db& db, const WarehouseScope& scope, const QString& sourceName, const QString& targetName)
{
    const QString source = sourceName.trimmed();
    const QString target = targetName.trimmed();
    if (source.isEmpty())
        return refused(QStringLiteral("请选择源库房！"));
    if (target.isEmpty())
        return refused(QStringLiteral("请选择目的库房房！"));
    if (source == target)
        return refused(QStringLiteral("源库房不能与复制的目的库房相同！"));
    QString refusal;
    const auto from = ownWarehouse(db, scope, source, &refusal);
    if (!from)
        return refused(refusal);
    const auto to = ownWarehouse(db, scope, target, &refusal);
    if (!to)
        return refused(refusal);

    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok())
        return refused(kDbFailed);
    QSet<QString> present;
    if (!db.forEach(QStringLiteral("select 品名, 规格 from 材料规格表 where 库房编号 = ?"), {*to},
                    [&](const QSqlQuery& q) { present.insert(itemKey(q.value(0), q.value(1))); }))
        return refused(kDbFailed);
    QList<Args> missing;
    const bool read = db.forEach(
        QStringLiteral("select 编号, 品名, 规格, 单位, 类别, 类别2 from 材料规格表 where 库房编号 = ?"), {*from},
        [&](const QSqlQuery& q) {
            const QString key = itemKey(q.value(1), q.value(2));
            if (present.contains(key))
                return;
            present.insert(key);
            missing.append({q.value(0), q.value(4), q.value(1), q.value(2), 0, q.value(3), *to, 0, q.value(5)});
        });
    if (!read
        || !insertRows(db, QStringLiteral("insert into 材料规格表(编号,类别,品名,规格,数量,单位,库房编号,单位平均价格,类别2)"),
                       missing))
        return refused(kDbFailed);
    return finished(tx, QStringLiteral("复制完成！"));
}

CopyResult clearWarehouse(Db& db, const WarehouseScope& scope, const QString& warehouse, const QString& password)
{
    if (!CheckOpPassword(db, op_type::kClearWarehouse, password))
        return refused(QStringLiteral("操作密码不正确,请检查！"));
    const QString name = warehouse.trimmed();
    if (name.isEmpty())
        return refused(QStringLiteral("请选择要删除的库房名称！"));
    const QString no = warehouseNo(db, name);
    if (no.isEmpty())
        return {false, {QStringLiteral("数据库中不存在信息，请核实！"), kNotRegistered}, false};
    if (!scope.contains(no.toInt()))
        return refused(kNoWarehouseRight);
    db.keepAlive();
    if (db.exec(QStringLiteral("delete from 材料规格表 where 库房编号 = ?"), {no.toInt()}) < 0)
        return refused(kDbFailed);
    return {true, {QStringLiteral("操作成功！")}, false};
}

CopyResult copyUserRights(Db& db, const QString& sourceName, const QString& targetName)
{
    const QString source = sourceName.trimmed();
    const QString target = targetName.trimmed();
    if (source.isEmpty() || target.isEmpty())
        return refused(QStringLiteral("请选择权限复制源和目的用户！"));
    if (source == target)
        return refused(QStringLiteral("权限复制源和目的用户不能相同！"));

    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok())
        return refused(kDbFailed);
    const Rows from = db.rows(QStringLiteral("select Functionlist, GdList, KfList, FindList, DjFindbz, DisplayDp, Qxbz, "
                                             "PersonID from 用户表 where PersonName = ?"),
                              {source});
    const QVariant targetId = db.firstValue(QStringLiteral("select PersonID from 用户表 where PersonName = ?"), {target});
    if (!from.ok)
        return refused(kDbFailed);
    if (from.empty() || isNothing(targetId) || targetId.toString().isEmpty())
        return refused(kUserMissing);
    const QSqlRecord& s = from[0];
    const bool ok =
        db.exec(QStringLiteral("update 用户表 set Functionlist = ?, GdList = ?, KfList = ?, FindList = ?, DjFindbz = ?, "
                               "DisplayDp = ?, Qxbz = ? where PersonName = ?"),
                {s.value(0), s.value(1), s.value(2), s.value(3), s.value(4), s.value(5), s.value(6), target})
            >= 0
        && copyGrants(db, s.value(7), targetId, target);
    if (!ok)
        return refused(kDbFailed);
    return finished(tx, QStringLiteral("复制成功！"), true);
}

CopyResult moveUserToGroup(Db& db, const QString& sourceGroup, const QString& userEntry, const QString& targetGroup)
{
    if (sourceGroup.trimmed().isEmpty() || userEntry.trimmed().isEmpty() || targetGroup.trimmed().isEmpty())
        return refused(QStringLiteral("请把调组的信息选择完整！"));
    const QString oldId = userEntry.left(6);

    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok())
        return refused(kDbFailed);
    const QString groupId = db.firstValue(QStringLiteral("select GroupID from 部门表 where GroupName = ?"),
                                          {targetGroup.trimmed()})
                                .toString()
                                .trimmed();
    const Rows old = db.rows(QStringLiteral("select PersonName, PersonPassword, Functionlist, GdList, KfList, FindList, "
                                            "DjFindbz, DisplayDp, Qxbz from 用户表 where PersonID = ?"),
                             {oldId});
    if (!old.ok)
        return refused(kDbFailed);
    if (groupId.isEmpty() || old.empty())
        return refused(kUserMissing);
    // The id is taken under a lock so that two moves into one group never share it.
    if (!dialect::lockForTransaction(db, QStringLiteral("用户表:") + groupId))
        return refused(kDbFailed);
    const QString newId = newPersonId(db, groupId);
    if (newId.isEmpty())
        return refused(QStringLiteral("目的用户组的用户编号已用完，不能再调入用户！"));
    const QSqlRecord& u = old[0];
    const QVariant name = u.value(0);
    const bool ok =
        db.exec(QStringLiteral("insert into 用户表(PersonID,PersonName,PersonPassword,GroupID,Functionlist,GdList,KfList,"
                               "FindList,DjFindbz,DisplayDp,Qxbz) values (?,?,?,?,?,?,?,?,?,?,?)"),
                {newId, name, u.value(1), groupId, u.value(2), u.value(3), u.value(4), u.value(5), u.value(6),
                 u.value(7), u.value(8)})
            > 0
        && copyGrants(db, oldId, newId, name)
        && db.exec(QStringLiteral("delete from 用户权限明细表 where 用户编号 = ?"), {oldId}) >= 0
        && db.exec(QStringLiteral("delete from 用户权限分拆表 where UserID = ?"), {oldId}) >= 0
        && db.exec(QStringLiteral("delete from 用户表 where PersonID = ?"), {oldId}) > 0;
    if (!ok)
        return refused(kDbFailed);
    return finished(tx, QStringLiteral("操作成功！"));
}

QString depthCopyRefusal(const SiteScope& scope, const QString& source, const QString& target)
{
    if (source.trimmed().isEmpty() || target.trimmed().isEmpty())
        return QStringLiteral("审核级别复制源工地或目的工地不能为空！");
    if (source.trimmed() == target.trimmed())
        return QStringLiteral("审核级别复制源工地与目的工地不能相同！");
    if (!scope.contains(source.trimmed()) || !scope.contains(target.trimmed()))
        return kNoSiteRight;
    return {};
}

CopyResult copyAuditDepths(Db& db, const SiteScope& scope, const QString& sourceName, const QString& targetName)
{
    const QString refusal = depthCopyRefusal(scope, sourceName, targetName);
    if (!refusal.isEmpty())
        return refused(refusal);
    const QString source = sourceName.trimmed();
    const QString target = targetName.trimmed();
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok() || db.exec(QStringLiteral("delete from 功能审核级别表 where 工地名称 = ?"), {target}) < 0
        || db.exec(QStringLiteral("insert into 功能审核级别表(工地名称,功能名称,审核级别) "
                                  "select ?, 功能名称, 审核级别 from 功能审核级别表 where 工地名称 = ?"),
                   {target, source})
            < 0)
        return refused(kDbFailed);
    return finished(tx, QStringLiteral("复制成功！"));
}

} // namespace yq
