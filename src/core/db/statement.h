#pragma once

#include "db/db.h"

#include <QSqlQuery>
#include <QString>

#include <functional>
#include <optional>

namespace yq {

// One fixed statement prepared once and run many times with new values,
// such as the lines of one document in its save. A failure counts as one of
// the Db's own (inside a transaction on the server it spoils it). Lives no
// longer than the Db and the transaction it serves.
class Statement {
public:
    Statement(Db& db, QString sql);

    // Rows affected, -1 on failure.
    int exec(const Args& args);
    // A read: each row to the callback until it answers false; false when
    // the statement failed.
    bool readUntil(const Args& args, const std::function<bool(const QSqlQuery&)>& row);

private:
    bool run(const Args& args);

    Db& m_db;
    QString m_sql;
    std::optional<QSqlQuery> m_query;
};

} // namespace yq
