#include "admin/trades/trades.h"

#include "db/db.h"
#include "db/dialect.h"
#include "db/transaction.h"

#include <QSqlQuery>

#include <functional>

namespace yq {

namespace {

const QString kNameTaken = QStringLiteral("select 1 from 工种 where 名称 = ?");

// Saves a trade under the list's lock, once no row carries the name; write
// runs inside the transaction and answers whether it succeeded.
TradeSave saveUnique(Db& db, const QString& name, const std::function<bool()>& write)
{
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok() || !dialect::lockForTransaction(db, QStringLiteral("工种")))
        return TradeSave::Failed;
    if (db.exists(kNameTaken, {name}))
        return TradeSave::NameTaken;
    return write() && tx.commit() ? TradeSave::Saved : TradeSave::Failed;
}

} // namespace

QList<Trade> listTrades(Db& db)
{
    QList<Trade> out;
    db.forEach(QStringLiteral("select 编号, 名称 from 工种 order by 编号"), {},
               [&](const QSqlQuery& q) { out.append({q.value(0).toInt(), q.value(1).toString()}); });
    return out;
}

int nextTradeNo(Db& db)
{
    const QVariant v = db.firstValue(QStringLiteral("select max(编号) from 工种"));
    return isNothing(v) ? 1 : v.toInt() + 1;
}

bool tradeNameExists(Db& db, const QString& name)
{
    return db.exists(kNameTaken, {name});
}

TradeSave addTrade(Db& db, const QString& name, int* number)
{
    int next = 0;
    const TradeSave r = saveUnique(db, name, [&] {
        next = nextTradeNo(db);
        return db.exec(QStringLiteral("insert into 工种(编号,名称) values (?,?)"), {next, name}) > 0;
    });
    if (r == TradeSave::Saved && number)
        *number = next;
    return r;
}

TradeSave renameTrade(Db& db, int number, const QString& name)
{
    return saveUnique(db, name, [&] {
        return db.exec(QStringLiteral("update 工种 set 名称 = ? where 编号 = ?"), {name, number}) >= 0;
    });
}

bool deleteTrade(Db& db, int number)
{
    db.keepAlive();
    return db.exec(QStringLiteral("delete from 工种 where 编号 = ?"), {number}) >= 0;
}

} // namespace yq
