#include "support/test_db.h"

#include "db/database_setup.h"
#include "db/dialect.h"
#include "security/password_hash.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QUrl>

namespace yq::test {

namespace {

QString seedHash()
{
    // Hashing is slow on purpose: once per test process is enough.
    static const QString hash = hashPassword(TestDb::superUserPassword());
    return hash;
}

// A cloned database must not be opened by anyone while it is copied; one
// process clones one at a time.
std::unique_ptr<Db> maintenance(QString* error)
{
    return openDb(serverSpec(QStringLiteral("postgres")), error);
}

} // namespace

bool TestDb::onPostgres()
{
    return qEnvironmentVariable("YQ_TEST_DB") == QLatin1String("pg");
}

QString TestDb::superUserPassword()
{
    return QStringLiteral("test-只为测试");
}

ConnSpec serverSpec(const QString& database)
{
    auto spec = ConnSpec::parse(qEnvironmentVariable("YQ_TEST_PG_URI"));
    if (!spec)
        return {};
    spec->database = database;
    return *spec;
}

TestDb::TestDb()
{
    if (!onPostgres()) {
        m_spec.backend = Backend::Sqlite;
        m_spec.path = QDir(m_dir.path()).filePath(QStringLiteral("test.db"));
        auto db = openDb(m_spec, &m_error);
        if (!db || !createDatabase(*db, seedHash(), &m_error))
            return;
        m_db = std::move(db);
        return;
    }
    static QAtomicInt seq;
    const QString templ = qEnvironmentVariable("YQ_TEST_PG_TEMPLATE");
    if (templ.isEmpty() || !ConnSpec::parse(qEnvironmentVariable("YQ_TEST_PG_URI"))) {
        m_error = QStringLiteral("YQ_TEST_PG_URI and YQ_TEST_PG_TEMPLATE must be set for YQ_TEST_DB=pg");
        return;
    }
    const QString name = QStringLiteral("yqt_%1_%2").arg(QCoreApplication::applicationPid()).arg(seq.fetchAndAddRelaxed(1));
    {
        auto admin = maintenance(&m_error);
        if (!admin)
            return;
        if (admin->exec(QStringLiteral("create database %1 template %2").arg(name, templ)) < 0) {
            m_error = admin->lastError();
            return;
        }
    }
    m_created = true;
    m_spec = serverSpec(name);
    m_db = openDb(m_spec, &m_error);
}

TestDb::~TestDb()
{
    m_db.reset();
    if (m_created) {
        QString error;
        if (auto admin = maintenance(&error))
            admin->exec(QStringLiteral("drop database if exists %1 with (force)").arg(m_spec.database));
    }
}

std::unique_ptr<Db> TestDb::connect() const
{
    return openDb(m_spec);
}

bool ensureTable(Db& db, const QString& table, const QString& columns)
{
    return dialect::tableExists(db, table) ||
           db.exec(QStringLiteral("create table %1 (%2)").arg(table, columns)) >= 0;
}

} // namespace yq::test
