#pragma once

#include <QString>
#include <QStringList>

namespace yq {

class Db;
class SiteScope;
class WarehouseScope;

// What a copy tool did: whether it changed the database, and the messages
// to show in order (caption "砚桥云提示", or the program's title when
// titleCaption is set).
struct CopyResult {
    bool done = false;
    QStringList messages;
    bool titleCaption = false;
};

// The lists the panels offer.
QStringList scopedWarehouseNames(Db& db, const WarehouseScope& scope);
QStringList userNames(Db& db);
QStringList groupNames(Db& db);
// "PersonID  PersonName" for every user of the named group.
QStringList groupUserEntries(Db& db, const QString& groupName);

// Adds to the destination warehouse every item of the source that it lacks
// (by 品名 and 规格), with quantity and price 0. Both warehouses must be the
// user's own.
CopyResult copyWarehouseItems(Db& db, const WarehouseScope& scope, const QString& source, const QString& target);

// Deletes every stock item of one of the user's warehouses, once the clearing
// password is right (the question before it is the window's).
CopyResult clearWarehouse(Db& db, const WarehouseScope& scope, const QString& warehouse, const QString& password);

// Gives the target user the source user's lists and flags and adds copies
// of the source's grants. Refused unless both users exist and differ.
CopyResult copyUserRights(Db& db, const QString& sourceName, const QString& targetName);

// Moves a user ("PersonID  Name" as the user list shows him) into another
// group under the next free id of that group, with all his grants.
CopyResult moveUserToGroup(Db& db, const QString& sourceGroup, const QString& userEntry, const QString& targetGroup);

// Why a depth copy between the two sites is refused; empty when it may run.
QString depthCopyRefusal(const SiteScope& scope, const QString& source, const QString& target);
// Replaces all audit depths of the target site by those of the source.
CopyResult copyAuditDepths(Db& db, const SiteScope& scope, const QString& source, const QString& target);

} // namespace yq
