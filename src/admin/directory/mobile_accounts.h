#pragma once

#include <QDate>
#include <QString>

#include <memory>
#include <optional>

namespace yq {

class Db;
struct ConnSettings;

// The customer database a mobile account opens: this run's own database as
// the mobile side must reach it.
struct OwnDatabase {
    QString serverHost;   // the server line up to its first comma
    QString port;         // after the comma; the server's default port when none
    QString catalog;
    QString user;
    QString password;
};
OwnDatabase ownDatabaseFor(const ConnSettings& db);

// One user's mobile account as the lookup finds it.
struct MobileAccount {
    QString id;
    int qxbz = 0;   // attendance only
};

// The mobile accounts of this database in the hosted directory (table
// qv_usertable), reached through the directory connection. Every value goes
// in bound; the account passwords are the mobile side's format and are
// never logged or shown.
class MobileDirectory {
public:
    MobileDirectory(std::unique_ptr<Db> directory, OwnDatabase own);
    ~MobileDirectory();

    bool connected() const { return m_dir != nullptr; }
    // The directory connection itself, for a caller's own transaction.
    Db* db() const { return m_dir.get(); }
    const OwnDatabase& own() const { return m_own; }

    // The company this database is filed under (qv_key with a 客户表 row);
    // keeps the former value when none is found.
    void readCompany();
    QString company() const { return m_company; }

    // The account of a user (by his name); nothing when he has none or the
    // directory cannot be read.
    std::optional<MobileAccount> find(const QString& userName);

    // The next account id of the day: YYYYMMDD and three digits; empty after
    // the 999th of a day or on failure.
    QString newId(const QDate& today);

    bool insertAccount(const QString& id, const QString& userName, const QString& password, int qxbz,
                       const QString& registrar, const QDate& today);
    // Changes the name and the attendance flag, and the password only when one is given.
    bool updateAccount(const QString& id, const QString& userName, int qxbz, const std::optional<QString>& password);
    bool deleteAccount(const QString& id);

private:
    std::unique_ptr<Db> m_dir;
    OwnDatabase m_own;
    QString m_company;
};

} // namespace yq
