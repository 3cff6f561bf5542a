#pragma once

// A data centre's business database for the sign-up, reached the way the
// sign-up reaches it: "<catalog>.db" in the program folder for the
// single-user edition, a database of the test cluster otherwise.
#include "admin/directory_fixture.h"
#include "db/connection.h"
#include "db/database_setup.h"
#include "db/db.h"
#include "office/signup/signup_config.h"
#include "session/app_context.h"
#include "support/app_fixture.h"
#include "support/test_db.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <memory>

namespace yq::test {

class DataCentreFixture {
public:
    explicit DataCentreFixture(AppContext& ctx, const QString& label = QStringLiteral("上海机房"))
    {
        centre.label = label;
        centre.port = QStringLiteral("1500");
        centre.company = QStringLiteral("砚桥云") + label;
        centre.key = QStringLiteral("12345");
        if (TestDb::onPostgres()) {
            m_server = std::make_unique<TestDb>();
            if (!m_server->ok())
                return;
            const ConnSpec& spec = m_server->spec();
            ctx.install.editionMode = 2;
            centre.server = spec.host + QStringLiteral(",") + QString::number(spec.port);
            centre.catalog = spec.database;
            centre.login = spec.user;
            centre.password = spec.password;
            m_db = m_server->connect();
            return;
        }
        static QAtomicInt seq;
        centre.catalog = QStringLiteral("centre_%1_%2").arg(QCoreApplication::applicationPid())
                             .arg(seq.fetchAndAddRelaxed(1));
        centre.login = centre.catalog;
        centre.password = QStringLiteral("centre-pw");
        centre.server = QStringLiteral("10.0.0.8");
        ctx.install.editionMode = 1;
        ConnSpec spec;
        spec.path = QDir(ctx.paths().programDir()).filePath(centre.catalog + QStringLiteral(".db"));
        m_file = spec.path;
        m_db = openDb(spec);
        QString error;
        if (m_db && !createDatabase(*m_db, QStringLiteral("$argon2id$not-a-real-hash"), &error))
            m_db.reset();
    }
    ~DataCentreFixture()
    {
        m_db.reset();
        if (!m_file.isEmpty())
            QFile::remove(m_file);
    }

    bool ok() const { return m_db != nullptr; }
    Db& db() { return *m_db; }
    // Another connection, as a second running copy has.
    std::unique_ptr<Db> connect() const
    {
        if (m_server)
            return m_server->connect();
        ConnSpec spec;
        spec.path = m_file;
        return openDb(spec);
    }

    SignUpCentre centre;

private:
    std::unique_ptr<TestDb> m_server;
    std::unique_ptr<Db> m_db;
    QString m_file;
};

// What a sign-up test starts from: the program's own database and context,
// a data centre to sign up to and the hosted directory.
struct SignUpFixture {
    AppFixture app;
    DataCentreFixture centre{app.ctx};
    DirectoryFixture dir{app.ctx};

    bool ok() const { return app.ok() && centre.ok() && dir.ok(); }
};

} // namespace yq::test
