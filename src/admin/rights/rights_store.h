#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace yq {

class Db;

// The fourteen function categories of the rights lists (功能类别 1..14).
inline constexpr int kFunctionCategories = 14;

// Everything one save of a user writes: his row of 用户表 and, unless he is an
// attendance-only user, his site, warehouse and function grants.
struct UserRecord {
    QString personId;
    QString personName;
    QString password;   // as typed; stored hashed; empty on a change keeps the stored one
    QString passwordHash; // made beforehand, so a caller's transaction need not wait for it; replaces password
    QString groupId;
    QString gdList;     // site names, each followed by ","
    QString kfList;     // warehouse numbers, each followed by ","
    int djFindbz = 0;
    int displayDp = 0;
    int qxbz = 0;       // 1: attendance only, no grants at all
    // Ticked function names per category, index 1..14 (index 0 unused).
    std::array<QStringList, kFunctionCategories + 1> functions;
    QStringList sites;       // ticked site names, in list order
    QList<int> warehouses;   // ticked warehouse numbers, in list order
};

enum class UserSaveMode { Add = 1, Modify = 2, Delete = 3 };

enum class SaveResult {
    Saved,
    Failed,          // a statement failed; nothing of the save is kept
    SuperUserKept,   // the super-user cannot be deleted or renamed
};

// Adds, changes or deletes a user with all his grants in one transaction.
SaveResult SaveUser(Db& db, const UserRecord& user, UserSaveMode mode);

// Mode 1 inserts a group, mode 2 renames it; any other mode writes nothing
// and answers false.
bool SaveGroup(Db& db, const QString& groupId, const QString& groupName, int mode);

// True when a group of exactly that name exists.
bool GroupExists(Db& db, const QString& groupName);

// True when another user (any but exceptPersonId) already has that name.
bool userNameTaken(Db& db, const QString& personName, const QString& exceptPersonId = {});

// Whether the group holds the super-user (a group delete must keep him).
bool groupHoldsSuperUser(Db& db, const QString& groupId);

// Deletes a group with its users and all their grants in one transaction
// (the users window's group delete as a whole).
// Refused (SuperUserKept) when the super-user belongs to the group.
SaveResult DeleteGroup(Db& db, const QString& groupId);

// The next user id of a group (the group id and a four-digit sequence) and
// the next group id (two digits). Only proposed, nothing is reserved. Empty
// when the range is used up or the table cannot be read: a short id is
// never handed out.
QString newPersonId(Db& db, const QString& groupId);
QString newGroupId(Db& db);
// The classic entry: mode 1 the next user id of the group given as prefix,
// mode 2 the next group id (prefix ignored); empty for any other mode.
QString NewPersonOrGroupId(Db& db, const QString& prefix, int mode);

// Left zero fill of a digit text to four and two places; empty when the
// text is empty or already longer than the width.
QString Pad4(const QString& digits);
QString Pad2(const QString& digits);

} // namespace yq
