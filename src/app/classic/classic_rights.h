#pragma once

#include "app/main_windows/open_setup.h"
#include "app/main_windows/query_tree.h"

#include <QSet>
#include <QStringList>

#include <array>
#include <functional>

namespace yq {

// What the user's rights make of the classic window: the menu items, the
// toolbar keys and drop-down entries he sees, the query tree, his tab-rights
// slots and whether he may add stock items. Computed from the rights alone
// (and which windows exist), then applied to the widgets.
struct ClassicPlan {
    QSet<QString> items;    // menu items shown, by name
    QSet<int> keys;         // toolbar keys shown
    QSet<QString> entries;  // drop-down entries shown, by key
    QSet<QString> menus;    // top-level menus shown
    std::array<int, 32> tabRights{};
    bool canAddCl = false;
    bool workList = false;  // 我的代办: the work list window exists
    QVector<QueryTreeNode> tree;
};

// Whether an entry's action can be carried out here (its window exists).
using Availability = std::function<bool(const OpenSpec&)>;

// The rights rows (function names as stored, in the order read), the user's
// DisplayDp flag and what the run offers.
ClassicPlan ApplyClassicRights(const QStringList& rows, int displayDp, const Availability& available);
// A top-level menu stays only when one of its items is shown.
void HideEmptyMenus(ClassicPlan& plan);

} // namespace yq
