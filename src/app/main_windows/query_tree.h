#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class QTreeWidget;

namespace yq {

// The tree of the user's query functions, in four groups, as the launcher's
// query centre and the classic window's query panel show it.
struct QueryTreeNode {
    QString parentKey; // empty for the four group nodes
    QString key;       // group key, or group key followed by the row's position
    QString text;
    int image = 0;     // 1 to 4, the group's picture

    bool operator==(const QueryTreeNode&) const = default;
};

// The four groups and then one node per rights row whose trimmed name is a
// query of a group, keyed by the row's position counted from 1. The classic
// window also places "文件查询" under "其它查询".
QVector<QueryTreeNode> planQueryTree(const QStringList& rightsRows, bool withFileQuery);

// Rebuilds a tree widget from the plan, every node expanded. A node keeps
// its key in Qt::UserRole.
void fillQueryTree(QTreeWidget& tree, const QVector<QueryTreeNode>& nodes);

} // namespace yq
