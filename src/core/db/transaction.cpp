#include "db/transaction.h"

#include "db/db.h"

namespace yq {

Transaction::Transaction(Db& db) : m_db(db)
{
    if (m_db.m_txDepth > 0) {
        ++m_db.m_txDepth;
        m_begun = true;
        return;
    }
    const bool sqlite = m_db.backend() == Backend::Sqlite;
    if (!m_db.rawExec(sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN")))
        return;
    m_db.m_txDepth = 1;
    m_db.m_txFailed = false;
    m_begun = true;
    m_outer = true;
}

Transaction::~Transaction()
{
    if (m_begun && !m_done)
        rollback();
}

bool Transaction::commit()
{
    if (!m_begun || m_done)
        return false;
    m_done = true;
    if (!m_outer) {
        --m_db.m_txDepth;
        return !m_db.m_txFailed;
    }
    m_db.m_txDepth = 0;
    if (m_db.m_txFailed) {
        m_db.rawExec(QStringLiteral("ROLLBACK"));
        m_db.m_txFailed = false;
        return false;
    }
    if (!m_db.rawExec(QStringLiteral("COMMIT"))) {
        m_db.rawExec(QStringLiteral("ROLLBACK"));
        return false;
    }
    return true;
}

void Transaction::rollback()
{
    if (!m_begun || m_done)
        return;
    m_done = true;
    if (!m_outer) {
        --m_db.m_txDepth;
        m_db.m_txFailed = true;
        return;
    }
    m_db.m_txDepth = 0;
    m_db.m_txFailed = false;
    m_db.rawExec(QStringLiteral("ROLLBACK"));
}

} // namespace yq
