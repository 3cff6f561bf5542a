#include "admin/sites/site_lists.h"

#include "db/dialect.h"
#include "db/transaction.h"

namespace yq::sites {

namespace {

QString scopeWhere(const SiteListKind& kind)
{
    return kind.scope.join(QStringLiteral("=? and ")) + QStringLiteral("=?");
}

} // namespace

const SiteListKind& unitsKind()
{
    static const SiteListKind k{QStringLiteral("承包商"), {QStringLiteral("工地编号")}, QStringLiteral("承包商编号"),
                                QStringLiteral("承包商名称"), false};
    return k;
}

const SiteListKind& pickersKind()
{
    static const SiteListKind k{QStringLiteral("提货人"), {QStringLiteral("工地编号"), QStringLiteral("承包商编号")},
                                QStringLiteral("提货人编号"), QStringLiteral("提货人姓名"), true};
    return k;
}

const SiteListKind& stagesKind()
{
    static const SiteListKind k{QStringLiteral("工程进度表"), {QStringLiteral("工地编号")}, QStringLiteral("进度编号"),
                                QStringLiteral("进度标志"), false};
    return k;
}

QList<NumberedName> listEntries(Db& db, const SiteListKind& kind, const Args& scope)
{
    QList<NumberedName> out;
    db.forEach(QStringLiteral("select %1,%2 from %3 where %4 order by %1")
                   .arg(kind.numberColumn, kind.nameColumn, kind.table, scopeWhere(kind)),
               scope, [&](const QSqlQuery& q) { out.append({q.value(0).toInt(), q.value(1).toString()}); });
    return out;
}

int nextEntryNo(Db& db, const SiteListKind& kind, const Args& scope)
{
    return db.firstValue(QStringLiteral("select max(%1) from %2 where %3")
                             .arg(kind.numberColumn, kind.table, scopeWhere(kind)),
                         scope)
               .toInt() +
           1;
}

EntrySave saveEntry(Db& db, const SiteListKind& kind, int editState, const Args& scope, int number,
                    const QString& name)
{
    EntrySave out;
    out.number = number;
    if (editState != 1 && editState != 2) {
        out.outcome = EntrySave::NothingToSave;
        return out;
    }
    const QString trimmed = name.trimmed();
    // Numbers and unique names are tested and written under one lock, so two
    // copies adding at once cannot both take a number or a name.
    Transaction tx(db);
    if (!tx.ok() || !dialect::lockForTransaction(db, kind.table))
        return out;
    if (kind.uniqueNames && db.exists(QStringLiteral("select 1 from %1 where %2 and %3=?")
                                          .arg(kind.table, scopeWhere(kind), kind.nameColumn),
                                      Args(scope) << trimmed)) {
        out.outcome = EntrySave::Duplicate;
        return out;
    }
    const QString numberWhere = scopeWhere(kind) + QStringLiteral(" and ") + kind.numberColumn + QStringLiteral("=?");
    int written = 0;
    if (editState == 1) {
        if (number <= 0 || db.exists(QStringLiteral("select 1 from %1 where %2").arg(kind.table, numberWhere),
                                     Args(scope) << number))
            out.number = nextEntryNo(db, kind, scope);
        written = db.exec(QStringLiteral("insert into %1 (%2,%3,%4) values (%5?,?)")
                              .arg(kind.table, kind.scope.join(QLatin1Char(',')), kind.numberColumn, kind.nameColumn,
                                   QStringLiteral("?,").repeated(kind.scope.size())),
                          Args(scope) << out.number << trimmed);
    } else {
        written = db.exec(QStringLiteral("update %1 set %2=? where %3").arg(kind.table, kind.nameColumn, numberWhere),
                          Args{trimmed} << scope << number);
    }
    if (written < 0)
        return out;
    if (written == 0) {
        out.outcome = EntrySave::NothingToSave;
        return out;
    }
    if (tx.commit())
        out.outcome = EntrySave::Saved;
    return out;
}

bool removeEntry(Db& db, const SiteListKind& kind, const Args& scope, int number)
{
    return db.exec(QStringLiteral("delete from %1 where %2 and %3=?").arg(kind.table, scopeWhere(kind), kind.numberColumn),
                   Args(scope) << number) >= 0;
}

bool removeUnit(Db& db, int site, int unit)
{
    Transaction tx(db);
    if (!tx.ok())
        return false;
    if (db.exec(QStringLiteral("delete from 提货人 where 工地编号=? and 承包商编号=?"), {site, unit}) < 0)
        return false;
    if (!removeEntry(db, unitsKind(), {site}, unit))
        return false;
    return tx.commit();
}

} // namespace yq::sites
