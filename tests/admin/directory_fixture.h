#pragma once

// A second database standing in for the hosted directory, reached through
// the directory-server settings of the context as the program reaches it.
#include "db/connection.h"
#include "db/db.h"
#include "session/app_context.h"
#include "support/test_db.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <memory>

namespace yq::test {

class DirectoryFixture {
public:
    // Points ctx's directory settings at a new directory database.
    explicit DirectoryFixture(AppContext& ctx)
    {
        if (TestDb::onPostgres()) {
            m_server = std::make_unique<TestDb>();
            if (!m_server->ok())
                return;
            const ConnSpec& spec = m_server->spec();
            ctx.install.editionMode = 2;
            ctx.connConfig.mainDb = {spec.database, spec.user, spec.password,
                                     spec.host + QStringLiteral(",") + QString::number(spec.port)};
            m_db = m_server->connect();
        } else {
            static QAtomicInt seq;
            const QString catalog = QStringLiteral("directory_%1_%2").arg(QCoreApplication::applicationPid())
                                        .arg(seq.fetchAndAddRelaxed(1));
            ConnSpec spec;
            spec.path = QDir(ctx.paths().programDir()).filePath(catalog + QStringLiteral(".db"));
            m_file = spec.path;
            ctx.install.editionMode = 1;
            ctx.connConfig.mainDb = {catalog, QStringLiteral("dir"), QStringLiteral("dirpw"), QStringLiteral("localhost")};
            m_db = openDb(spec);
        }
        if (!m_db)
            return;
        for (const char* sql :
             {"create table qv_usertable (id TEXT, company TEXT, userid TEXT, user_key TEXT, pssword TEXT, db_ip TEXT, "
              "db_name TEXT, db_user TEXT, db_password TEXT, db_port TEXT, jbr TEXT, bz TEXT, zcrq TEXT, phone TEXT, "
              "qxbz INTEGER)",
              "create table qv_key (company TEXT, fwqdz TEXT, fwqname TEXT)", "create table 客户表 (公司名称 TEXT)"})
            m_db->exec(QString::fromUtf8(sql));
    }
    ~DirectoryFixture()
    {
        m_db.reset();
        if (!m_file.isEmpty())
            QFile::remove(m_file);
    }

    bool ok() const { return m_db != nullptr; }
    Db& db() { return *m_db; }

    // Files this database's accounts under the company.
    void registerCompany(const QString& company, const QString& serverHost, const QString& catalog)
    {
        m_db->exec(QStringLiteral("insert into qv_key(company,fwqdz,fwqname) values (?,?,?)"),
                   {company, serverHost, catalog});
        m_db->exec(QStringLiteral("insert into 客户表(公司名称) values (?)"), {company});
    }

private:
    std::unique_ptr<TestDb> m_server;
    std::unique_ptr<Db> m_db;
    QString m_file;
};

} // namespace yq::test
