#pragma once

#include "pickers/batch/batch_targets.h"
#include "pickers/batch/list_sources.h"
#include "pickers/batch/pick_rows.h"
#include "pickers/material/stock_pick_modes.h"
#include "pickers/material/stock_pick_request.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {
class Db;
struct Session;
}

namespace yq::matpick {

// A node of a picker's tree. Keys are "bh", then ",名称" (批量选取New's
// warehouse level), ",类别" and ",类别2" appended level by level; the
// node keeps its warehouse and categories itself, so names holding a comma
// are no trouble.
struct TreeNode {
    QString key;
    QString text;
    int parent = -1;     // index of the parent node; -1 for the root
    int image = 2;       // picture of the tree's image list: 1 root and warehouses, 2 categories
    bool isRoot = false;
    QString warehouse;   // 批量选取New: the warehouse's 名称
    QString category;    // 类别; empty on the root and warehouse nodes
    QString category2;   // 类别2; empty above the second level
};

// What both stock pickers share: the list of one mode with its ticks, the
// query of the last clicked node that a keyword narrows, sorting, the
// double-click and OK.
class StockPicker {
public:
    virtual ~StockPicker() = default;

    const StockPickRequest& request() const { return m_request; }
    const PickerMode& mode() const { return m_mode; }
    static QStringList headers();

    batch::PickRows& rows() { return m_rows; }
    const batch::PickRows& rows() const { return m_rows; }
    const QList<TreeNode>& tree() const { return m_tree; }
    // A node's list has loaded since the window was (re)loaded: the keyword
    // narrows that node's query.
    bool nodeChosen() const { return m_nodeChosen; }

    // A click on a column header: 编号 by its value, other columns in the
    // grids' order; the first click after a load sorts descending.
    void columnClick(int col);
    // OK: the ticked rows into the opener by the mode's rule.
    batch::ConfirmOutcome ok();
    // Ticks the row and runs OK; a row outside the list does nothing.
    batch::ConfirmOutcome doubleClick(int row);

protected:
    StockPicker(Db& db, const Session& session, StockPickRequest request, const PickerMode& mode);

    // The mode's select with its stock condition and `where`.
    batch::ListSource modeQuery(const QList<SqlClause>& where) const;
    // 库房编号 of the warehouse of that name (nothing matches an unknown name).
    static SqlClause warehouseNamed(const QString& name);
    // Lists the stock items of the node in the named warehouse (also shown
    // as the list's 库房名称); its query becomes the one the keyword narrows.
    // The node counts as chosen once its list has loaded.
    bool listNode(const QString& warehouse, const TreeNode& node);
    // The list from the current query, narrowed by the keyword when given;
    // False when it failed.
    bool loadList(const std::optional<QString>& keyword);
    // The picker's warehouse when OK is pressed.
    virtual QString warehouseNow() const { return {}; }

    Db& m_db;
    const Session& m_session;
    StockPickRequest m_request;
    PickerMode m_mode;
    batch::PickRows m_rows;
    QList<TreeNode> m_tree;
    batch::ListSource m_query;  // without its keyword: what the keyword narrows
    QString m_queryWarehouse;   // the warehouse m_query lists: the rows' 库房名称
    bool m_nodeChosen = false;
};

} // namespace yq::matpick
