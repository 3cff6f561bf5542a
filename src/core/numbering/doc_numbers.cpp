#include "numbering/doc_numbers.h"

#include "db/db.h"
#include "db/dialect.h"
#include "db/identifiers.h"

namespace yq {

namespace {

bool allDigits(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString pad3(int n)
{
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

// The highest three-digit sequence among the numbers "<head>NNN" of the
// column; 0 when there is none, -1 when the table can't be read.
int highestSequence(Db& db, const QString& table, const QString& column, const QString& head)
{
    if (!isSafeIdentifier(table) || !isSafeIdentifier(column))
        return -1;
    // A range on the indexed column instead of a search inside every number.
    const QString sql = QStringLiteral("select %1 from %2 where %1 >= ? and %1 <= ? and length(%1) = ?"
                                       " order by %1 desc")
                            .arg(column, table);
    int best = 0;
    const bool ok = db.readUntil(sql, {head + QStringLiteral("000"), head + QStringLiteral("999"), head.size() + 3},
                                 [&](const QSqlQuery& q) {
                                     const QString tail = q.value(0).toString().mid(head.size());
                                     if (!allDigits(tail))
                                         return true;
                                     best = tail.toInt();
                                     return false;
                                 });
    return ok ? best : -1;
}

QString nextNumber(Db& db, const QString& table, const QString& column, const QString& head)
{
    const int high = highestSequence(db, table, column, head);
    if (high < 0 || high >= 999)
        return {};
    return head + pad3(high + 1);
}

// Letters that two tables share: a number is never used twice across them,
// so the sequence is the highest of all of them. A table of the list that
// the database does not have yet is left out.
const QList<QStringList>& sharedPrefixTables()
{
    static const QList<QStringList> shared = {
        {QStringLiteral("CK"), QStringLiteral("材料出库表"), QStringLiteral("银行存款表")},
        {QStringLiteral("ZL"), QStringLiteral("租赁明细表"), QStringLiteral("质量检查记录表")},
    };
    return shared;
}

QStringList tablesOf(Db& db, const DocNumberKind& kind)
{
    for (const QStringList& entry : sharedPrefixTables()) {
        if (entry.first() != kind.prefix || !entry.contains(kind.table))
            continue;
        QStringList tables{kind.table};
        for (const QString& t : entry.mid(1))
            if (t != kind.table && dialect::tableExists(db, t))
                tables << t;
        return tables;
    }
    return {kind.table};
}

// The next number of the day over the kind's table and its siblings.
QString nextDocNumber(Db& db, const DocNumberKind& kind, const QString& head)
{
    int best = 0;
    for (const QString& table : tablesOf(db, kind)) {
        const int high = highestSequence(db, table, kind.column, head);
        if (high < 0)
            return {};
        best = qMax(best, high);
    }
    if (best >= 999)
        return {};
    return head + pad3(best + 1);
}

QString docHead(const QDate& today, const DocNumberKind& kind)
{
    return kind.prefix + today.toString(QStringLiteral("yyMMdd"));
}

QString docNo(Db& db, const QDate& today, const DocNumberKind& kind, bool keepAlive)
{
    if (keepAlive)
        db.keepAlive();
    if (kind.prefix.isEmpty() || !today.isValid())
        return {};
    return nextDocNumber(db, kind, docHead(today, kind));
}

bool knownMasterPrefix(const QString& prefix)
{
    static const QStringList known = {"FBS", "HT", "XM", "ZC", "YG", "JK", "HK", "ZH"};
    return known.contains(prefix);
}

QString masterNo(Db& db, const QString& table, const QString& prefix)
{
    if (prefix.isEmpty())
        return {};
    if (!knownMasterPrefix(prefix)) {
        // Letters without a known layout only start a fresh series.
        const int high = highestSequence(db, table, QStringLiteral("编号"), prefix);
        return high == 0 ? prefix + QStringLiteral("001") : QString();
    }
    return nextNumber(db, table, QStringLiteral("编号"), prefix);
}

} // namespace

QString peekDocNo(Db& db, const QDate& today, const DocNumberKind& kind)
{
    return docNo(db, today, kind, true);
}

QString takeDocNo(Db& db, const QDate& today, const DocNumberKind& kind)
{
    if (!db.inTransaction() || kind.prefix.isEmpty() || !today.isValid())
        return {};
    const QString head = docHead(today, kind);
    // Keyed by letters and day, not by table: tables sharing letters share it.
    if (!dialect::lockForTransaction(db, QStringLiteral("docno|%1").arg(head)))
        return {};
    return nextDocNumber(db, kind, head);
}

QString NewDocNo(Db& db, const QDate& today, const QString& table, const QString& prefix)
{
    return docNo(db, today, {table, prefix}, true);
}

QString NewDocNo3(Db& db, const QDate& today, const QString& table, const QString& prefix)
{
    return docNo(db, today, {table, prefix}, true);
}

QString NewDocNo4(Db& db, const QDate& today, const QString& table, const QString& prefix)
{
    return docNo(db, today, {table, prefix}, true);
}

QString NewDocNo4b(Db& db, const QDate& today, const QString& table, const QString& prefix)
{
    return docNo(db, today, {table, prefix}, false);
}

QString NewWageNo(Db& db, const QDate& today, const QString& table, const QString& prefix)
{
    return docNo(db, today, {table, prefix, QStringLiteral("工资编号")}, true);
}

QString NewFileId(Db& db, const QDate& today, const QString& table, const QString& prefix)
{
    return docNo(db, today, {table, prefix, QStringLiteral("ID")}, true);
}

QString NewMasterNo(Db& db, const QString& table, const QString& prefix)
{
    db.keepAlive();
    return masterNo(db, table, prefix);
}

QString takeMasterNo(Db& db, const QString& table, const QString& prefix)
{
    if (!db.inTransaction())
        return {};
    if (!dialect::lockForTransaction(db, QStringLiteral("masterno|%1|%2").arg(table, prefix)))
        return {};
    return masterNo(db, table, prefix);
}

QString NextCodeNo(const QString& number)
{
    const QString tail = number.mid(8);
    const int n = allDigits(tail) ? tail.toInt() : 0;
    const int digits = allDigits(tail) ? static_cast<int>(QString::number(n).size()) : 1;
    if (digits >= 4)
        return {};
    return number.left(8) + pad3(n + 1);
}

} // namespace yq
