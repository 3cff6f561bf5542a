#include "db/statement.h"

#include <QSqlError>

namespace yq {

Statement::Statement(Db& db, QString sql) : m_db(db), m_sql(std::move(sql))
{
}

bool Statement::run(const Args& args)
{
    if (!m_db.connection().isOpen()) {
        m_db.m_lastError = QStringLiteral("connection is not open");
        return false;
    }
    if (!m_query) {
        QSqlQuery q(m_db.connection());
        q.setForwardOnly(true);
        if (!q.prepare(m_sql)) {
            m_db.fail(q);
            return false;
        }
        m_query = std::move(q);
    }
    for (int i = 0; i < args.size(); ++i)
        m_query->bindValue(i, args[i]);
    if (!m_query->exec()) {
        m_db.fail(*m_query);
        return false;
    }
    return true;
}

int Statement::exec(const Args& args)
{
    if (!run(args))
        return -1;
    const int n = m_query->numRowsAffected();
    m_query->finish();
    return n;
}

bool Statement::readUntil(const Args& args, const std::function<bool(const QSqlQuery&)>& row)
{
    if (!run(args))
        return false;
    while (m_query->next())
        if (!row(*m_query))
            break;
    const bool ok = !m_query->lastError().isValid();
    if (!ok)
        m_db.fail(*m_query);
    m_query->finish();
    return ok;
}

} // namespace yq
