#pragma once

#include "pickers/material/stock_picker.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

namespace yq::matpick {

// One category of a warehouse and its second-level categories (neither
// null nor empty ones), as the trees show them.
struct CategoryGroup {
    QString category;
    QStringList subs;
};

// Groups records holding 类别 and 类别2 (the view 材料类别); categories and
// their second levels in the grids' order (names in pinyin order).
QList<CategoryGroup> categoryGroups(const QList<QSqlRecord>& records);

// Adds a node per category under `parent`, and under each a node per
// second-level category.
void addCategoryNodes(QList<TreeNode>& tree, int parent, const QList<CategoryGroup>& groups);

} // namespace yq::matpick
