#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace yq {
class Db;
struct Session;
}

namespace yq::office {

// The folder pairs of the file library (文件目录表): per site, a first-level
// and a second-level folder name. Files keep their folders by name, so
// changing a pair leaves stored files as they are.

struct FolderPair {
    QString id; // 编号
    QString site;
    QString folder1;
    QString folder2;
};
struct FolderPairList {
    bool ok = false;
    QList<FolderPair> rows;
};
// The pairs of the user's sites, in the order the database returns them.
FolderPairList listFolderPairs(Db& db, const Session& session);

// The first-level names offered: with a site text (blanks count), the names
// stored for every site of the user, then always the four fixed names.
QStringList firstLevelChoices(Db& db, const Session& session, const QString& siteText);
// The fixed second-level names of a first-level name (trimmed); none for
// other names.
QStringList secondLevelChoices(const QString& firstLevel);

enum class FolderWrite { Written, Nothing, Duplicate, Changed, NotPermitted, Failed };
// The message for each refusal ("" for a silent failure or success).
QString folderWriteMessage(FolderWrite outcome);

// The boxes' texts; stored trimmed.
struct FolderEntry {
    QString site;
    QString folder1;
    QString folder2;
};
// Adds a pair (id empty) or changes the pair with that id. The duplicate
// test and the write form one transaction under the table's unique index.
FolderWrite saveFolderPair(Db& db, const Session& session, const QString& id, const FolderEntry& entry);
// Deletes the pairs with these names (none matching: nothing happens).
FolderWrite deleteFolderPair(Db& db, const Session& session, const FolderEntry& entry);

} // namespace yq::office
