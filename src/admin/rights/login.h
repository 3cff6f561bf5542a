#pragma once

#include <QSqlRecord>
#include <QString>

#include <optional>

class QComboBox;

namespace yq {

class Db;
struct Rows;
struct Session;

// What a successful password check hands to the sign-in.
struct LoginResult {
    QSqlRecord user;      // the user's row of 用户表
    QString functionList; // "No" when the column is empty
    int displayDp = 0;
    int displayTk = 0;
};

// Checks a user's password against the stored one-way form. A row that still
// holds a password as typed is accepted when it equals the typed text and is
// then stored in the one-way form. Nullopt for an unknown user, a wrong
// password or a failing query.
std::optional<LoginResult> CheckLogin(Db& db, const QString& personId, const QString& password);

// One user's row (PersonID, PersonName, PersonPassword, GroupID, Functionlist,
// GdList, KfList, DjFindbz, DisplayDp), or, for an empty id, every user joined
// with his group, ordered by PersonID.
Rows UserQuery(Db& db, const QString& personId);

// The sign-in context of a user who passed the password check: his row's
// values, the sites ticked (in list order) and his function rights.
Session SessionForUser(Db& db, const LoginResult& login, const QStringList& tickedSites);

// Appends "PersonID  PersonName" for every user (the combo is not cleared).
void FillUserCombo(Db& db, QComboBox& combo);

} // namespace yq
