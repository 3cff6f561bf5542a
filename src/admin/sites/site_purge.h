#pragma once

#include <QString>
#include <QStringList>

namespace yq {
class AppContext;
class AppPaths;
class Db;
}

namespace yq::sites {

// One statement of a site purge: the rows of `table` matching `where`, in
// which every "?" stands for the site's name (or its number). `reads` names
// the further tables the condition looks into. A step whose tables do not
// exist in this database yet has nothing to remove and is skipped.
struct PurgeStep {
    enum Kind { Delete, DropFromUserSiteLists };
    QString table;
    QString where;
    QStringList reads;
    bool byNumber = false;
    Kind kind = Delete;
};

// Every table that holds a site's data, in the order the purge clears them.
const QList<PurgeStep>& purgeSteps();

struct PurgeResult {
    bool ok = false;
    QString siteName;
    QStringList contractFiles;  // contract texts removed after the commit
};

// Removes the site numbered `siteNo` and all of its data in one transaction;
// the name is read from the site's row. Nothing is removed when the site has
// no row or no name, or when any statement fails. Contract text files of the
// site's engineering contracts are deleted only once the removal committed.
PurgeResult purgeSiteData(Db& db, const AppPaths& paths, int siteNo);

// The purge with its messages: the success message or "错误删除工地数据".
bool PurgeSite(AppContext& ctx, int siteNo);

// Purges every site of the project (open or closed, in scope or not), each
// in a transaction of its own; a failed one does not stop the others. True
// when all committed and the site list could be read.
bool PurgeProjectSites(AppContext& ctx, const QString& projectNumber);

// Purges the project's sites, then deletes the project row unless a site
// purge failed ("工程项目删除失败！请稍后再试"). True when the row is gone.
bool DeleteProject(AppContext& ctx, const QString& projectNumber);

// " entry," removed from a user's site list, the other entries unchanged.
QString dropSiteFromList(const QString& gdList, const QString& site);

} // namespace yq::sites
