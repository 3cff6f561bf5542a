#include "materials/master/warehouses.h"

#include "db/db.h"
#include "db/dialect.h"
#include "db/statement.h"
#include "db/transaction.h"
#include "session/app_context.h"

#include <QStringList>

namespace yq {

namespace {

const QString kWarehouses = QStringLiteral("库房信息表");

bool isNumber(const QString& item, int number)
{
    bool ok = false;
    return item.trimmed().toInt(&ok) == number && ok;
}

// The list's entries (an empty last piece after the final comma dropped).
QStringList entries(const QString& kfList)
{
    QStringList items = kfList.split(QLatin1Char(','));
    if (!items.isEmpty() && items.last().trimmed().isEmpty())
        items.removeLast();
    return items;
}

QString joined(const QStringList& items)
{
    QString out;
    for (const QString& item : items)
        out += item + QLatin1Char(',');
    return out;
}

bool grantTo(Db& db, const Session& session, int number)
{
    const QVariant old = db.firstValue(QStringLiteral("select KfList from 用户表 where PersonID = ?"),
                                       {session.curUserId});
    if (db.exec(QStringLiteral("update 用户表 set KfList = ? where PersonID = ?"),
                {kfListWith(old.toString(), number), session.curUserId}) < 0)
        return false;
    return db.exec(QStringLiteral("insert into 用户权限分拆表 (UserID, UserName, QxType, QxName, WJBz)"
                                  " values (?, ?, 2, ?, 1)"),
                   {session.curUserId, session.curUserName, QString::number(number)}) == 1;
}

// Every user's KfList without the number.
bool removeFromAllLists(Db& db, int number)
{
    QList<std::pair<QString, QString>> changed;
    const bool read = db.forEach(QStringLiteral("select PersonID, KfList from 用户表 where KfList is not null"), {},
                                 [&](const QSqlQuery& q) {
                                     const QString list = q.value(1).toString();
                                     const QString without = kfListWithout(list, number);
                                     if (without != list)
                                         changed.append({q.value(0).toString(), without});
                                 });
    if (!read)
        return false;
    Statement update(db, QStringLiteral("update 用户表 set KfList = ? where PersonID = ?"));
    for (const auto& [person, list] : changed) {
        if (update.exec({list, person}) < 0)
            return false;
    }
    return true;
}

} // namespace

int NextFreeWarehouseNo(Db& db)
{
    int next = 0;
    const bool ran = db.readUntil(QStringLiteral("select min(编号) + 1 from 库房信息表"
                                                 " where (编号 + 1) not in (select 编号 from 库房信息表)"),
                                  {}, [&](const QSqlQuery& q) {
                                      next = q.value(0).isNull() ? 1 : q.value(0).toInt();
                                      return false;
                                  });
    return ran ? next : 0;
}

int proposeWarehouseNo(Db& db)
{
    const int next = NextFreeWarehouseNo(db);
    return next != 0 ? next : highestNoPlusOne(db, kWarehouses);
}

bool warehouseNameExists(Db& db, const QString& name)
{
    return db.exists(QStringLiteral("select 1 from 库房信息表 where 名称 = ?"), {bound(name)});
}

QString kfListWith(const QString& kfList, int number)
{
    QStringList items = entries(kfList);
    for (const QString& item : items) {
        if (isNumber(item, number))
            return joined(items);
    }
    items << QString::number(number);
    return joined(items);
}

QString kfListWithout(const QString& kfList, int number)
{
    QStringList items = entries(kfList);
    const qsizetype before = items.size();
    items.removeIf([number](const QString& item) { return isNumber(item, number); });
    return items.size() == before ? kfList : joined(items);
}

WarehouseSaved addWarehouse(AppContext& ctx, int proposedNo, const QString& name, bool grantToUser)
{
    Db& db = ctx.db();
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok() || !dialect::lockForTransaction(db, kWarehouseNoLock))
        return {};
    // Numbers are proposed at "添加" and not reserved: another copy may have
    // stored this one meanwhile.
    const auto used = noInUse(db, kWarehouses, proposedNo);
    if (!used)
        return {};
    const int number = *used ? proposeWarehouseNo(db) : proposedNo;
    if (number <= 0)
        return {};
    if (db.exec(QStringLiteral("insert into 库房信息表 (编号, 名称) values (?, ?)"), {number, bound(name)}) != 1)
        return {};
    if (grantToUser && !grantTo(db, ctx.session(), number))
        return {};
    if (!tx.commit())
        return {};
    if (grantToUser)
        ctx.addManagedWarehouse(number);
    return {SaveOutcome::Saved, number};
}

SaveOutcome renameWarehouse(Db& db, int number, const QString& name)
{
    db.keepAlive();
    const int n = db.exec(QStringLiteral("update 库房信息表 set 名称 = ? where 编号 = ?"), {bound(name), number});
    if (n < 0)
        return SaveOutcome::Failed;
    return n == 0 ? SaveOutcome::NotFound : SaveOutcome::Saved;
}

SaveOutcome deleteWarehouse(AppContext& ctx, int number)
{
    Db& db = ctx.db();
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok())
        return SaveOutcome::Failed;
    if (db.exec(QStringLiteral("delete from 库房信息表 where 编号 = ?"), {number}) < 0 ||
        db.exec(QStringLiteral("delete from 材料规格表 where 库房编号 = ?"), {number}) < 0 ||
        db.exec(QStringLiteral("delete from 用户权限分拆表 where QxType = 2 and trim(QxName) = ?"),
                {QString::number(number)}) < 0 ||
        !removeFromAllLists(db, number) || !tx.commit())
        return SaveOutcome::Failed;

    Session session = ctx.session();
    if (session.warehouses.contains(number)) {
        QList<int> numbers = session.warehouses.numbers();
        numbers.removeAll(number);
        session.warehouses = WarehouseScope(numbers);
        ctx.setSession(session);
    }
    return SaveOutcome::Saved;
}

} // namespace yq
