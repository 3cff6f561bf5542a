#pragma once

#include "session/scopes.h"

#include <QSet>
#include <QSqlRecord>
#include <QString>

#include <array>

namespace yq {

// What a successful sign-in fixes for the rest of the run: who the user is,
// which sites and warehouses his lists show, his rights and flags. It is
// replaced as a whole at the next sign-in.
struct Session {
    QString curUserId;    // PersonID
    QString curUserName;  // PersonName
    QString curGroupId;   // GroupID
    int djFindbz = 0;     // 1: lists and reports show only his own documents
    int displayTk = 0;    // 1: the pending-work list does not pop up by itself
    int displayDp = 0;    // non-zero: the big-screen entries are enabled
    QString functionList; // "No" when the column is null

    QSet<QString> rights;            // function names granted, trimmed
    std::array<int, 32> tabRights{}; // slot n holds n when tab n is allowed (1..31)
    bool canAddCl = false;           // may add stock items from the material pickers

    SiteScope sites;
    WarehouseScope warehouses;

    static inline const QString kSuperUser = QStringLiteral("kolva");

    bool isSignedIn() const { return !curUserId.isEmpty(); }
    bool isSuperUser() const { return curUserName == kSuperUser; }
    bool hasRight(const QString& function) const { return rights.contains(function.trimmed()); }
    bool tabAllowed(int slot) const { return slot >= 1 && slot <= 31 && tabRights[slot] == slot; }

    // The user's print work table and work view (temporary objects of this
    // connection, so two copies of one user never collide).
    QString printTable() const;
    QString printView() const;

    // The context from the user's row of 用户表 and the sites ticked at sign-in.
    static Session fromUserRow(const QSqlRecord& row, const QStringList& tickedSites);
};

} // namespace yq
