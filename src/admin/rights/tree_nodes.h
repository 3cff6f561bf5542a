#pragma once

#include <QList>
#include <QString>

class QTreeWidget;

namespace yq {

class Db;
class SiteScope;

// One node of the users tree or the organisation tree. The root's key is
// "Bh", every other key "bh" followed by the code of what the node shows.
struct TreeNode {
    QString key;
    QString text;
    QString parentKey;   // empty for the root
    int picture = 1;     // 1 root, groups, companies; 2 users, projects under a company, sites
};

// The code of a node: its key without the first two characters.
QString nodeCode(const QString& key);

// The root "所有用户组", each group and under it its users.
QList<TreeNode> loadUserTree(Db& db);

// The root "组织结构目录树", the group's own companies with their projects in
// use and their sites, then the projects in use without a company. Only the
// sites in use that the scope admits are shown. A node whose key is already
// present is left out together with what would hang below it.
QList<TreeNode> loadSiteTree(Db& db, const SiteScope& scope);

// Replaces the tree's items by the nodes (parents come before children).
// The key is kept in the item's Qt::UserRole.
void fillTree(QTreeWidget& tree, const QList<TreeNode>& nodes);

} // namespace yq
