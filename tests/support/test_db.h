#pragma once

#include "db/connection.h"
#include "db/db.h"

#include <QTemporaryDir>

#include <memory>

namespace yq::test {

// A new database built from the schema and the seed rows, private to one
// test: an embedded file in a temporary folder, or, when YQ_TEST_DB=pg, a
// server database cloned from the run's template (YQ_TEST_PG_URI names the
// server, YQ_TEST_PG_TEMPLATE the template) and dropped afterwards.
class TestDb {
public:
    TestDb();
    ~TestDb();
    TestDb(const TestDb&) = delete;
    TestDb& operator=(const TestDb&) = delete;

    static bool onPostgres();
    // The password of the seeded superuser kolva.
    static QString superUserPassword();

    bool ok() const { return m_db != nullptr; }
    QString error() const { return m_error; }
    Db& db() { return *m_db; }
    const ConnSpec& spec() const { return m_spec; }
    // Another connection to the same database (for two running copies).
    std::unique_ptr<Db> connect() const;

private:
    ConnSpec m_spec;
    QTemporaryDir m_dir;
    std::unique_ptr<Db> m_db;
    QString m_error;
    bool m_created = false;
};

// The seeded database without a schema-free step: for tests of the database
// tool itself and of the schema.
ConnSpec serverSpec(const QString& database);

// Makes a table of an area whose schema is not written yet, with just the
// columns a test needs; a table the schema already has is left as it is.
// False when the table could not be made.
bool ensureTable(Db& db, const QString& table, const QString& columns);

} // namespace yq::test

// Fails the current test function when the database could not be made.
#define YQ_REQUIRE_DB(t)                                                                                           \
    do {                                                                                                           \
        if (!(t).ok())                                                                                             \
            QFAIL(qPrintable(QStringLiteral("test database: ") + (t).error()));                                   \
    } while (0)
