#include "documents/audit_engine.h"

#include "db/db.h"
#include "db/dialect.h"
#include "db/identifiers.h"
#include "db/transaction.h"
#include "documents/audit_depth.h"
#include "files/attachments.h"
#include "session/session.h"
#include "util/stored_text.h"

#include <QCryptographicHash>
#include <QSet>

#include <algorithm>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace yq {

namespace {

const QString kPassed = QStringLiteral("通过");
const QString kRejected = QStringLiteral("未通过");
const QString kOpen = QStringLiteral("未审核");

// A stored flag counts as set when it reads as a non-zero number or "true".
bool flagSet(const QVariant& v)
{
    if (isNothing(v))
        return false;
    const QString t = v.toString().trimmed();
    if (t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok && d != 0;
}

// Where the audit columns of a kind live, as seen from a statement over the
// document table T: "T." on the rows themselves, "A." in the side table.
struct Source {
    QString from;  // " from T" or " from T join 采购计划审核表 A on …"
    QString audit; // prefix of the audit columns
};

Source sourceOf(const AuditKind& kind)
{
    if (kind.isSideTable())
        return {QStringLiteral(" from %1 T join %2 A on A.%3 = T.%4").arg(kind.table, kSideAuditTable, kSideAuditKey,
                                                                         kind.keyColumn),
                QStringLiteral("A.")};
    return {QStringLiteral(" from %1 T").arg(kind.table), QStringLiteral("T.")};
}

// Every name written into a statement comes from the program's own tables
// of kinds; a test kind with a name that is not a plain identifier is refused.
bool namesSafe(const AuditKind& kind)
{
    for (const QString& n : {kind.table, kind.keyColumn})
        if (!isSafeIdentifier(n))
            return false;
    for (const QString& n : {kind.subKeyColumn, kind.siteColumn, kind.dateColumn, kind.makerColumn,
                             kind.ownerColumn})
        if (!n.isEmpty() && !isSafeIdentifier(n))
            return false;
    return true;
}

bool namesSafe(const DocumentKind& kind)
{
    for (const QString& n : {kind.table, kind.keyColumn})
        if (!isSafeIdentifier(n))
            return false;
    for (const QString& n : {kind.subKeyColumn, kind.siteColumn, kind.makerColumn, kind.lineColumn,
                             kind.archiveColumn})
        if (!n.isEmpty() && !isSafeIdentifier(n))
            return false;
    return true;
}

// " and T.key = ? [and T.sub = ?]"
SqlClause keyClause(const QString& alias, const QString& keyColumn, const QString& subKeyColumn, const QString& key,
                    std::optional<int> subKey)
{
    SqlClause c{QStringLiteral(" %1%2 = ?").arg(alias, keyColumn), {key.trimmed()}};
    if (!subKeyColumn.isEmpty()) {
        c.sql += QStringLiteral(" and %1%2 = ?").arg(alias, subKeyColumn);
        c.args << subKey.value_or(0);
    }
    return c;
}

QString extraCondition(const AuditKind& kind)
{
    switch (kind.extraCondition) {
    case ExtraCondition::ContractEmpty:
        return QStringLiteral(" and coalesce(T.合同编号, '') = ''");
    case ExtraCondition::ContractSet:
        return QStringLiteral(" and T.合同编号 <> ''");
    case ExtraCondition::None:
        break;
    }
    return {};
}

// Levels 1..upTo passed.
QString passedUpTo(const QString& a, int upTo)
{
    QString s;
    for (int j = 1; j <= upTo; ++j)
        s += QStringLiteral(" and %1%2 = '%3'").arg(a, levelColumn(QStringLiteral("审核状态"), j), kPassed);
    return s;
}

struct ListQuery {
    QString sql;
    Args args;
};

void addFilter(const AuditKind& kind, const AuditListFilter& filter, Backend backend, ListQuery& q)
{
    const QString search = filter.search.trimmed();
    if (!search.isEmpty()) {
        QStringList cols = kind.searchColumns;
        if (cols.isEmpty()) {
            cols << kind.keyColumn;
            if (kind.hasSite())
                cols << kind.siteColumn;
        }
        QStringList parts;
        for (const QString& c : cols) {
            if (!isSafeIdentifier(c))
                continue;
            parts << dialect::containsCi(backend, QStringLiteral("T.") + c);
            q.args << dialect::containsPattern(search);
        }
        if (!parts.isEmpty())
            q.sql += QStringLiteral(" and (") + parts.join(QStringLiteral(" or ")) + QLatin1Char(')');
    }
    for (const auto& [column, value] : filter.equals) {
        if (!kind.filterColumns.contains(column) || !isSafeIdentifier(column))
            continue;
        q.sql += QStringLiteral(" and T.%1 = ?").arg(column);
        q.args << value;
    }
}

void addScope(const AuditKind& kind, const Session& session, ListQuery& q)
{
    if (!kind.hasSite())
        return;
    const SqlClause scope = session.sites.in(QStringLiteral("T.") + kind.siteColumn);
    q.sql += QStringLiteral(" and") + scope.sql;
    q.args += scope.args;
}

QString selectKeys(const AuditKind& kind)
{
    QString s = QStringLiteral("select T.%1").arg(kind.keyColumn);
    s += kind.hasSubKey() ? QStringLiteral(", T.%1").arg(kind.subKeyColumn) : QStringLiteral(", 0");
    s += kind.hasSite() ? QStringLiteral(", T.%1").arg(kind.siteColumn) : QStringLiteral(", ''");
    return s;
}

QString groupKeys(const AuditKind& kind)
{
    QString s = QStringLiteral(" group by T.%1").arg(kind.keyColumn);
    if (kind.hasSubKey())
        s += QStringLiteral(", T.%1").arg(kind.subKeyColumn);
    if (kind.hasSite())
        s += QStringLiteral(", T.%1").arg(kind.siteColumn);
    return s;
}

AuditListRow listRow(const AuditKind& kind, const QSqlQuery& q, bool withDate)
{
    AuditListRow r;
    r.key = textOf(q.value(0));
    if (kind.hasSubKey())
        r.subKey = q.value(1).toInt();
    r.site = textOf(q.value(2));
    if (withDate)
        r.date = textOf(q.value(3));
    return r;
}

// The audit columns of level k, in the order the windows read them.
QStringList levelColumns(int k)
{
    return {levelColumn(QStringLiteral("审核状态"), k), levelColumn(QStringLiteral("审核人"), k),
            levelColumn(QStringLiteral("审核日期"), k), levelColumn(QStringLiteral("审核意见"), k)};
}

QString trailSelect()
{
    QStringList cols{QStringLiteral("状态"), QStringLiteral("级别")};
    for (int k = 1; k <= 6; ++k)
        cols += levelColumns(k);
    return cols.join(QStringLiteral(", "));
}

// The lock key of one document: the same for its save, delete and decisions.
QString lockKey(const QString& table, const QString& key, std::optional<int> subKey)
{
    return QStringLiteral("doc|%1|%2|%3").arg(table, key.trimmed()).arg(subKey.value_or(0));
}

// Hashes every column of every row that the statement returns, whatever
// order the rows come in.
bool hashRows(Db& db, const QString& sql, const Args& args, QStringList& rows)
{
    return db.forEach(sql, args, [&](const QSqlQuery& q) {
        const QSqlRecord r = q.record();
        QString line;
        for (int i = 0; i < r.count(); ++i) {
            const QVariant v = q.value(i);
            line += r.fieldName(i).toLower() + QLatin1Char('=') +
                    (v.isNull() ? QStringLiteral("\x01") : v.toString()) + QLatin1Char('\x02');
        }
        rows << line;
    });
}

struct StoredDoc {
    bool ok = false;
    int rows = 0;
    int depth = 0;
    int state = 0;
    QString site;
    QString levelState; // level k
    QString levelAuditor;
    QString nextState;  // level k+1
};

StoredDoc readStored(Db& db, const AuditKind& kind, const QString& key, std::optional<int> subKey, int level)
{
    StoredDoc d;
    const SqlClause where = keyClause(QStringLiteral("T."), kind.keyColumn, kind.subKeyColumn, key, subKey);
    const QVariant count = db.firstValue(QStringLiteral("select count(*) from %1 T where").arg(kind.table) + where.sql,
                                         where.args);
    if (isNothing(count))
        return d;
    d.rows = count.toInt();
    d.ok = true;
    if (d.rows == 0)
        return d;
    const Source src = sourceOf(kind);
    const QString next = level < 6 ? src.audit + levelColumn(QStringLiteral("审核状态"), level + 1) : QStringLiteral("''");
    const QString site = kind.hasSite() ? QStringLiteral("T.") + kind.siteColumn : QStringLiteral("''");
    const Rows rows = db.rows(QStringLiteral("select %1级别, %1状态, %2, %1%3, %1%4, %5")
                                      .arg(src.audit, site, levelColumn(QStringLiteral("审核状态"), level),
                                           levelColumn(QStringLiteral("审核人"), level), next) +
                                  src.from + QStringLiteral(" where") + where.sql + dialect::limit(1),
                              where.args);
    if (!rows.ok) {
        d.ok = false;
        return d;
    }
    if (rows.empty()) {
        // A side-table kind without its audit row counts as gone.
        d.rows = 0;
        return d;
    }
    const QSqlRecord& r = rows[0];
    d.depth = r.value(0).toInt();
    d.state = r.value(1).toInt();
    d.site = textOf(r.value(2));
    d.levelState = textOf(r.value(3)).trimmed();
    d.levelAuditor = textOf(r.value(4)).trimmed();
    d.nextState = textOf(r.value(5)).trimmed();
    return d;
}

bool settledBy(Db& db, const SettledRule& rule, const AuditRules* rules, const DocRef& ref, const QString& table,
               const QString& keyColumn, const QString& subKeyColumn)
{
    const SqlClause where = keyClause(QString(), keyColumn, subKeyColumn, ref.key, ref.subKey);
    switch (rule.type) {
    case SettledRule::Type::None:
        return false;
    case SettledRule::Type::OwnFlag: {
        if (!isSafeIdentifier(rule.column))
            return false;
        bool settled = false;
        db.forEach(QStringLiteral("select %1 from %2 where").arg(rule.column, table) + where.sql, where.args,
                   [&](const QSqlQuery& q) { settled = settled || flagSet(q.value(0)); });
        return settled;
    }
    case SettledRule::Type::Contract: {
        if (!isSafeIdentifier(rule.column))
            return false;
        const QVariant contract =
            db.firstValue(QStringLiteral("select %1 from %2 where").arg(rule.column, table) + where.sql, where.args);
        if (isNothing(contract))
            return false;
        // In 合同表 1 means the contract is open; 0 or a vanished contract: settled.
        const Rows r = db.rows(QStringLiteral("select 结算标志 from 合同表 where 编号 = ?"), {contract});
        if (!r.ok)
            return false;
        return r.empty() || !flagSet(r[0].value(0));
    }
    case SettledRule::Type::Rule:
        return rules && rules->isSettled && rules->isSettled(db, ref);
    }
    return false;
}

bool writeLog(Db& db, const AuditKind& kind, const QString& key, std::optional<int> subKey, const QString& state,
              const QString& auditor, const QString& opinion, int level, const QString& site)
{
    const QVariant now = db.firstValue(dialect::serverNowSql(db.backend()));
    if (isNothing(now))
        return false;
    if (kind.hasSubKey())
        return db.exec(QStringLiteral("insert into 审核日志表 (编号, 机器编号, 标识, 审核状态, 审核人, 审核日期, 审核意见, "
                                      "审核级别, 工地名称) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {key.trimmed(), subKey.value_or(0), kind.logTag, state, auditor, now, opinion.trimmed(), level,
                        site.trimmed()}) == 1;
    return db.exec(QStringLiteral("insert into 审核日志表 (编号, 标识, 审核状态, 审核人, 审核日期, 审核意见, 审核级别, "
                                  "工地名称) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                   {key.trimmed(), kind.logTag, state, auditor, now, opinion.trimmed(), level, site.trimmed()}) == 1;
}

AuditResult result(AuditOutcome outcome, const QString& message = {})
{
    AuditResult r;
    r.outcome = outcome;
    r.message = message;
    return r;
}

AuditResult failed()
{
    return result(AuditOutcome::Failed, doc_msg::kDbFailed);
}

} // namespace

QString levelColumn(const QString& stem, int level)
{
    return level <= 1 ? stem : stem + QString::number(level);
}

QString editRefusal(EditState state)
{
    switch (state) {
    case EditState::Editable:
        return {};
    case EditState::Level1Passed:
    case EditState::Settled:
    case EditState::Archived:
        return doc_msg::kLocked;
    case EditState::NotMaker:
        return doc_msg::kNotMaker;
    case EditState::Missing:
        return doc_msg::kChanged;
    }
    return {};
}

DocumentKind DocumentKind::of(const AuditKind& audit, const QString& prefix, const QString& lineColumn)
{
    DocumentKind k;
    k.table = audit.table;
    k.keyColumn = audit.keyColumn;
    k.subKeyColumn = audit.subKeyColumn;
    k.siteColumn = audit.siteColumn;
    k.makerColumn = audit.makerColumn;
    k.lineColumn = lineColumn;
    k.number = {audit.table, prefix, audit.keyColumn};
    k.audit = &audit;
    return k;
}

bool AuditDecision::approved() const
{
    return state == kPassed;
}

AuditEngine::AuditEngine(Db& db, const Session& session) : m_db(db), m_session(session) {}

QList<AuditListRow> AuditEngine::pending(const AuditKind& kind, int level, const AuditListFilter& filter)
{
    QList<AuditListRow> out;
    if (level < 1 || level > 6 || !namesSafe(kind))
        return out;
    const Source src = sourceOf(kind);
    // A waiting document is never in force (状态 0): the condition lets the
    // lists use the (状态, site) index.
    ListQuery q{selectKeys(kind) + src.from +
                    QStringLiteral(" where %1状态 = 0 and %1级别 >= ? and %1%2 = '%3'")
                        .arg(src.audit, levelColumn(QStringLiteral("审核状态"), level), kOpen) +
                    passedUpTo(src.audit, level - 1) + extraCondition(kind),
                {level}};
    addScope(kind, m_session, q);
    addFilter(kind, filter, m_db.backend(), q);
    q.sql += groupKeys(kind);
    m_db.forEach(q.sql, q.args, [&](const QSqlQuery& r) { out.append(listRow(kind, r, false)); });
    return out;
}

QList<AuditListRow> AuditEngine::decided(const AuditKind& kind, int level, const AuditListFilter& filter, int limit)
{
    QList<AuditListRow> out;
    if (level < 1 || level > 6 || !namesSafe(kind))
        return out;
    const Source src = sourceOf(kind);
    const QString date = kind.dateColumn.isEmpty() ? QStringLiteral("''") : QStringLiteral("T.") + kind.dateColumn;
    ListQuery q{selectKeys(kind) + QStringLiteral(", ") + date + src.from +
                    QStringLiteral(" where %1级别 >= ?").arg(src.audit) + passedUpTo(src.audit, level) +
                    extraCondition(kind),
                {level}};
    if (!m_session.isSuperUser())
        addScope(kind, m_session, q);
    addFilter(kind, filter, m_db.backend(), q);

    const bool searching = !filter.search.trimmed().isEmpty() || kind.dateColumn.isEmpty();
    if (searching || limit <= 0) {
        // A search lists every match, latest first.
        m_db.forEach(q.sql + groupKeys(kind) + QStringLiteral(", ") + date + QStringLiteral(" order by ") + date +
                         QStringLiteral(" desc"),
                     q.args, [&](const QSqlQuery& r) { out.append(listRow(kind, r, true)); });
        return out;
    }

    // The latest documents without grouping all of them: walk the lines by
    // date, then key, in pages, and keep the first `limit` distinct documents.
    const QString order = QStringLiteral(" order by %1 desc, T.%2 desc").arg(date, kind.keyColumn);
    QSet<QString> seen;
    auto add = [&](const QSqlQuery& r) {
        const AuditListRow row = listRow(kind, r, true);
        const QString id = row.key + QLatin1Char('\x01') + QString::number(row.subKey.value_or(0)) +
                           QLatin1Char('\x01') + row.site;
        if (out.size() < limit && !seen.contains(id)) {
            seen.insert(id);
            out.append(row);
        }
        return row;
    };
    constexpr int kPage = 1000;
    std::optional<QPair<QString, QString>> after; // (date, key) of the last line read
    while (out.size() < limit) {
        ListQuery page = q;
        page.sql += QStringLiteral(" and %1 is not null").arg(date);
        if (after) {
            page.sql += QStringLiteral(" and (%1 < ? or (%1 = ? and T.%2 < ?))").arg(date, kind.keyColumn);
            page.args << after->first << after->first << after->second;
        }
        int read = 0;
        QPair<QString, QString> last;
        const bool ok = m_db.forEach(page.sql + order + dialect::limit(kPage), page.args, [&](const QSqlQuery& r) {
            ++read;
            const AuditListRow row = add(r);
            last = {row.date, row.key};
        });
        if (!ok || read < kPage)
            break;
        // The page may end inside the last key's lines: take the rest of
        // that key (other sub-keys or sites) before moving past it.
        ListQuery rest = q;
        rest.sql += QStringLiteral(" and %1 = ? and T.%2 = ?").arg(date, kind.keyColumn) + groupKeys(kind) +
                    QStringLiteral(", ") + date;
        rest.args << last.first << last.second;
        m_db.forEach(rest.sql, rest.args, [&](const QSqlQuery& r) { add(r); });
        after = last;
    }
    if (out.size() < limit) {
        // Documents without a date come last.
        ListQuery nulls = q;
        nulls.sql += QStringLiteral(" and %1 is null").arg(date) + groupKeys(kind) + QStringLiteral(", ") + date;
        m_db.forEach(nulls.sql, nulls.args, [&](const QSqlQuery& r) {
            if (out.size() < limit)
                out.append(listRow(kind, r, true));
        });
    }
    return out;
}

QList<AuditListRow> AuditEngine::rejected(const AuditKind& kind, int upToLevel)
{
    QList<AuditListRow> out;
    if (!namesSafe(kind) || kind.ownerColumn.isEmpty())
        return out;
    const Source src = sourceOf(kind);
    QStringList any;
    for (int k = 1; k <= std::clamp(upToLevel, 1, 6); ++k)
        any << QStringLiteral("%1%2 = '%3'").arg(src.audit, levelColumn(QStringLiteral("审核状态"), k), kRejected);
    // A rejected document is never in force (状态 0), as a waiting one: the
    // condition lets the (状态, site) index serve the list.
    ListQuery q{selectKeys(kind) + src.from +
                    QStringLiteral(" where %2状态 = 0 and T.%1 = ? and %2级别 > 0 and (").arg(kind.ownerColumn, src.audit) +
                    any.join(QStringLiteral(" or ")) + QLatin1Char(')') + extraCondition(kind),
                {m_session.curUserName}};
    addScope(kind, m_session, q);
    q.sql += groupKeys(kind);
    m_db.forEach(q.sql, q.args, [&](const QSqlQuery& r) { out.append(listRow(kind, r, false)); });
    return out;
}

AuditTrailView AuditEngine::trail(const AuditKind& kind, const QString& key, std::optional<int> subKey)
{
    AuditTrailView view;
    if (!namesSafe(kind))
        return view;
    Rows rows;
    if (kind.isSideTable()) {
        rows = m_db.rows(QStringLiteral("select ") + trailSelect() +
                             QStringLiteral(" from %1 where %2 = ?").arg(kSideAuditTable, kSideAuditKey),
                         {key.trimmed()});
    } else {
        const SqlClause where = keyClause(QString(), kind.keyColumn, kind.subKeyColumn, key, subKey);
        rows = m_db.rows(QStringLiteral("select ") + trailSelect() + QStringLiteral(" from %1 where").arg(kind.table) +
                             where.sql + dialect::limit(1),
                         where.args);
    }
    if (!rows.ok || rows.empty())
        return view;
    const QSqlRecord& r = rows[0];
    view.state = r.value(0).toInt();
    view.depth = isNothing(r.value(1)) ? 0 : r.value(1).toInt();
    for (int k = 0; k < 6; ++k) {
        AuditLevelView& l = view.levels[k];
        l.state = textOf(r.value(2 + 4 * k));
        l.auditor = textOf(r.value(3 + 4 * k));
        l.date = textOf(r.value(4 + 4 * k)).left(10);
        l.opinion = textOf(r.value(5 + 4 * k));
    }
    return view;
}

bool AuditEngine::inForce(const AuditKind& kind, const QString& key, std::optional<int> subKey)
{
    return trail(kind, key, subKey).state == 1;
}

QByteArray AuditEngine::fingerprint(const DocumentKind& kind, const QString& key, std::optional<int> subKey)
{
    if (!namesSafe(kind))
        return {};
    const SqlClause where = keyClause(QString(), kind.keyColumn, kind.subKeyColumn, key, subKey);
    QStringList rows;
    if (!hashRows(m_db, QStringLiteral("select * from %1 where").arg(kind.table) + where.sql, where.args, rows))
        return {};
    std::sort(rows.begin(), rows.end());
    QStringList side;
    if (kind.audit && kind.audit->isSideTable() &&
        !hashRows(m_db, QStringLiteral("select * from %1 where %2 = ?").arg(kSideAuditTable, kSideAuditKey),
                  {key.trimmed()}, side))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(rows.join(QLatin1Char('\n')).toUtf8());
    h.addData(QByteArrayLiteral("\n--\n"));
    h.addData(side.join(QLatin1Char('\n')).toUtf8());
    // The rows' count keeps "no rows" apart from a failed read (empty).
    return h.result() + QByteArray::number(rows.size());
}

QByteArray AuditEngine::fingerprint(const AuditKind& kind, const QString& key, std::optional<int> subKey)
{
    DocumentKind d = DocumentKind::of(kind, {}, {});
    return fingerprint(d, key, subKey);
}

bool AuditEngine::lockDocument(const QString& table, const QString& key, std::optional<int> subKey)
{
    return dialect::lockForTransaction(m_db, lockKey(table, key, subKey));
}

AuditResult AuditEngine::decide(const AuditKind& kind, const QString& key, std::optional<int> subKey, int level,
                                const QString& decision, const QString& opinion, const QString& date,
                                const QByteArray& shownFingerprint, const QList<QPair<QString, QVariant>>& fields)
{
    if (level < 1 || level > 6 || (decision != kPassed && decision != kRejected) || !namesSafe(kind))
        return result(AuditOutcome::Refused);
    for (const auto& f : fields)
        if (!kind.decisionColumns.contains(f.first) || !isSafeIdentifier(f.first))
            return result(AuditOutcome::Refused);
    const bool approve = decision == kPassed;
    const QString auditor = m_session.curUserName;
    const AuditRules& rules = auditRulesFor(kind);

    m_db.keepAlive();
    int depth = 0;
    QString site;
    {
        Transaction tx(m_db);
        if (!tx.ok() || !lockDocument(kind.table, key, subKey))
            return failed();
        const StoredDoc stored = readStored(m_db, kind, key, subKey, level);
        if (!stored.ok)
            return failed();
        if (stored.rows == 0)
            return result(AuditOutcome::Changed, doc_msg::kChanged);
        if (!shownFingerprint.isEmpty() && fingerprint(kind, key, subKey) != shownFingerprint) {
            // Someone decided this level since it was shown, or the document changed.
            if (stored.levelState != kOpen && !stored.levelAuditor.isEmpty())
                return result(AuditOutcome::AlreadyDecided, doc_msg::kAlreadyDecided);
            return result(AuditOutcome::Changed, doc_msg::kChanged);
        }
        depth = stored.depth;
        site = stored.site;

        // The one conditional update: only while level k is open, the levels
        // below passed and the depth reaches k.
        QStringList sets;
        Args args;
        const QStringList cols = levelColumns(level);
        sets << cols[0] + QStringLiteral(" = ?") << cols[1] + QStringLiteral(" = ?") << cols[2] + QStringLiteral(" = ?")
             << cols[3] + QStringLiteral(" = ?");
        args << decision << auditor << date << opinion.trimmed();
        for (const auto& f : fields) {
            sets << f.first + QStringLiteral(" = ?");
            args << f.second;
        }
        if (approve) {
            sets << QStringLiteral("状态 = case when 级别 = ? then 1 else 0 end");
            args << level;
        } else {
            for (int j = 1; j < level; ++j)
                sets << levelColumn(QStringLiteral("审核状态"), j) + QStringLiteral(" = '未通过'");
            sets << QStringLiteral("状态 = 0");
        }
        QString where = QStringLiteral(" and %1 = '%2' and 级别 >= ?").arg(cols[0], kOpen) + passedUpTo(QString(), level - 1);
        QString sql;
        if (kind.isSideTable()) {
            sql = QStringLiteral("update %1 set ").arg(kSideAuditTable) + sets.join(QStringLiteral(", ")) +
                  QStringLiteral(" where %1 = ?").arg(kSideAuditKey) + where;
            args << key.trimmed() << level;
        } else {
            const SqlClause k = keyClause(QString(), kind.keyColumn, kind.subKeyColumn, key, subKey);
            QString extra = extraCondition(kind);
            extra.replace(QStringLiteral("T."), QString());
            sql = QStringLiteral("update %1 set ").arg(kind.table) + sets.join(QStringLiteral(", ")) +
                  QStringLiteral(" where") + k.sql + where + extra;
            args += k.args;
            args << level;
        }
        const int n = m_db.exec(sql, args);
        if (n < 0)
            return failed();
        const int expected = kind.isSideTable() ? 1 : stored.rows;
        if (n == 0) {
            tx.rollback();
            const StoredDoc now = readStored(m_db, kind, key, subKey, level);
            if (now.ok && now.rows > 0 && now.levelState != kOpen && !now.levelAuditor.isEmpty())
                return result(AuditOutcome::AlreadyDecided, doc_msg::kAlreadyDecided);
            return result(AuditOutcome::Changed, doc_msg::kChanged);
        }
        if (n != expected)
            return failed();

        AuditDecision d{level, decision, opinion.trimmed(), approve && depth == level};
        const DocRef ref{&kind, key.trimmed(), subKey, site};
        if (rules.onDecision && !rules.onDecision(m_db, ref, d))
            return rules.onDecisionFailure.isEmpty() ? failed()
                                                     : result(AuditOutcome::Failed, rules.onDecisionFailure);
        if (d.cameIntoForce && rules.onEffective && !rules.onEffective(m_db, ref))
            return failed();
        if (!writeLog(m_db, kind, key, subKey, decision, auditor, opinion, level, site))
            return failed();
        if (!tx.commit())
            return failed();
        AuditResult r = result(AuditOutcome::Done);
        r.cameIntoForce = d.cameIntoForce;
        return r;
    }
}

AuditResult AuditEngine::withdraw(const AuditKind& kind, const QString& key, std::optional<int> subKey, int level,
                                  const QString& opinion)
{
    if (level < 1 || level > 6 || !namesSafe(kind))
        return result(AuditOutcome::Refused);
    const AuditRules& rules = auditRulesFor(kind);
    m_db.keepAlive();
    Transaction tx(m_db);
    if (!tx.ok() || !lockDocument(kind.table, key, subKey))
        return failed();
    const StoredDoc stored = readStored(m_db, kind, key, subKey, level);
    if (!stored.ok)
        return failed();
    if (stored.rows == 0 || stored.levelState != kPassed)
        return result(AuditOutcome::Changed, doc_msg::kChanged);
    if (stored.levelAuditor != m_session.curUserName.trimmed() && !m_session.isSuperUser())
        return result(AuditOutcome::Changed, doc_msg::kChanged);
    const DocRef ref{&kind, key.trimmed(), subKey, stored.site};
    const auto settled = [&] {
        return kind.settledBlocksWithdrawal &&
               settledBy(m_db, kind.settled, &rules, ref, kind.table, kind.keyColumn, kind.subKeyColumn);
    };
    if (kind.settledCheckedFirst && settled())
        return result(AuditOutcome::Refused, kind.settledRefusal);
    if (level < 6 && stored.nextState == kPassed)
        return result(AuditOutcome::Refused, kind.nextLevelRefusal(level, stored.depth));
    if (!kind.settledCheckedFirst && settled())
        return result(AuditOutcome::Refused, kind.settledRefusal);
    if (rules.mayWithdraw) {
        const QString refusal = rules.mayWithdraw(m_db, ref, level);
        if (!refusal.isEmpty())
            return result(AuditOutcome::Refused, refusal);
    }

    QStringList sets;
    for (int j = 1; j <= std::min(6, std::max(level, kind.minLevelsWithdrawn)); ++j) {
        const QStringList cols = levelColumns(j);
        sets << cols[0] + QStringLiteral(" = '未审核'");
        for (int c = 1; c < 4; ++c)
            sets << cols[c] + QStringLiteral(" = ''");
    }
    sets << QStringLiteral("状态 = 0");
    const QString where = QStringLiteral(" and %1 = '%2'").arg(levelColumn(QStringLiteral("审核状态"), level), kPassed);
    QString sql;
    Args args;
    if (kind.isSideTable()) {
        sql = QStringLiteral("update %1 set ").arg(kSideAuditTable) + sets.join(QStringLiteral(", ")) +
              QStringLiteral(" where %1 = ?").arg(kSideAuditKey) + where;
        args << key.trimmed();
    } else {
        const SqlClause k = keyClause(QString(), kind.keyColumn, kind.subKeyColumn, key, subKey);
        sql = QStringLiteral("update %1 set ").arg(kind.table) + sets.join(QStringLiteral(", ")) +
              QStringLiteral(" where") + k.sql + where;
        args += k.args;
    }
    const int n = m_db.exec(sql, args);
    if (n != (kind.isSideTable() ? 1 : stored.rows))
        return failed();
    if (rules.onWithdrawn && !rules.onWithdrawn(m_db, ref, stored.state == 1))
        return failed();
    if (!writeLog(m_db, kind, key, subKey, QStringLiteral("反审核"), m_session.curUserName, opinion, level, stored.site))
        return failed();
    if (!tx.commit())
        return failed();
    return result(AuditOutcome::Done);
}

EditState AuditEngine::editable(const DocumentKind& kind, const QString& key, std::optional<int> subKey)
{
    if (!namesSafe(kind))
        return EditState::Missing;
    const SqlClause where = keyClause(QString(), kind.keyColumn, kind.subKeyColumn, key, subKey);
    QStringList cols{kind.siteColumn.isEmpty() ? QStringLiteral("''") : kind.siteColumn};
    cols << (kind.makerColumn.isEmpty() ? QStringLiteral("''") : kind.makerColumn);
    cols << (kind.archiveColumn.isEmpty() ? QStringLiteral("''") : kind.archiveColumn);
    const bool inlineAudit = kind.audit && !kind.audit->isSideTable();
    cols << (inlineAudit ? QStringLiteral("审核状态") : QStringLiteral("''"));
    const Rows rows = m_db.rows(QStringLiteral("select ") + cols.join(QStringLiteral(", ")) +
                                    QStringLiteral(" from %1 where").arg(kind.table) + where.sql,
                                where.args);
    if (!rows.ok || rows.empty())
        return EditState::Missing;
    QString level1 = textOf(rows[0].value(3)).trimmed();
    if (kind.audit && kind.audit->isSideTable())
        level1 = textOf(m_db.firstValue(QStringLiteral("select 审核状态 from %1 where %2 = ?").arg(kSideAuditTable,
                                                                                                   kSideAuditKey),
                                      {key.trimmed()}))
                     .trimmed();
    if (kind.audit && level1 == kPassed)
        return EditState::Level1Passed;
    const AuditRules* rules = kind.audit ? &auditRulesFor(*kind.audit) : nullptr;
    const QString site = textOf(rows[0].value(0));
    const DocRef ref{kind.audit, key.trimmed(), subKey, site};
    if (settledBy(m_db, kind.settledRule(), rules, ref, kind.table, kind.keyColumn, kind.subKeyColumn))
        return EditState::Settled;
    if (!kind.archiveColumn.isEmpty())
        for (const QSqlRecord& r : rows)
            if (textOf(r.value(2)).trimmed() == kind.archivedValue)
                return EditState::Archived;
    if (!kind.makerColumn.isEmpty() && !m_session.isSuperUser() &&
        textOf(rows[0].value(1)).trimmed() != m_session.curUserName.trimmed())
        return EditState::NotMaker;
    return EditState::Editable;
}

std::optional<AuditStart> AuditEngine::startAudit(const AuditKind& kind, const QString& key, const QString& site)
{
    AuditStart start;
    start.depth = AuditDepth::of(m_db, site.trimmed(), kind.depthFunction);
    const int state = start.depth == 0 ? 1 : 0;
    if (kind.isSideTable()) {
        if (m_db.exec(QStringLiteral("delete from %1 where %2 = ?").arg(kSideAuditTable, kSideAuditKey),
                      {key.trimmed()}) < 0)
            return std::nullopt;
        if (m_db.exec(QStringLiteral("insert into %1 (%2, 审核状态, 审核状态2, 审核状态3, 审核状态4, 审核状态5, 审核状态6, "
                                     "状态, 级别) values (?, '未审核', '未审核', '未审核', '未审核', '未审核', '未审核', ?, ?)")
                          .arg(kSideAuditTable, kSideAuditKey),
                      {key.trimmed(), state, start.depth}) != 1)
            return std::nullopt;
        return start;
    }
    start.columns << QStringLiteral("状态") << QStringLiteral("级别");
    start.values << state << start.depth;
    // A document in force at once has no audit to wait for: its levels stay empty.
    for (int k = 1; k <= 6 && start.depth > 0; ++k) {
        start.columns << levelColumn(QStringLiteral("审核状态"), k);
        start.values << kOpen;
    }
    return start;
}

bool AuditEngine::removeDocument(const AuditKind& kind, const QString& key, std::optional<int> subKey)
{
    if (kind.isSideTable() &&
        m_db.exec(QStringLiteral("delete from %1 where %2 = ?").arg(kSideAuditTable, kSideAuditKey), {key.trimmed()}) < 0)
        return false;
    if (!deleteAttachmentsOf(m_db, key))
        return false;
    if (kind.logTag.isEmpty() || kind.keepsLogOnDelete)
        return true;
    if (kind.hasSubKey())
        return m_db.exec(QStringLiteral("delete from 审核日志表 where 编号 = ? and 标识 = ? and 机器编号 = ?"),
                         {key.trimmed(), kind.logTag, subKey.value_or(0)}) >= 0;
    return m_db.exec(QStringLiteral("delete from 审核日志表 where 编号 = ? and 标识 = ?"), {key.trimmed(), kind.logTag}) >=
           0;
}

} // namespace yq
