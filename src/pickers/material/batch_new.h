#pragma once

#include "pickers/material/stock_picker.h"

namespace yq::matpick {

// 批量选取New without its widgets: the second stock picker, whose tree
// holds the user's warehouses under "所有库房", each with the categories of
// the opener's class that its stock rows carry. It has no warehouse box:
// the clicked node names the warehouse.
class BatchNew : public StockPicker {
public:
    // The request's mode must be one of batchNewModes().
    BatchNew(Db& db, const Session& session, StockPickRequest request);

    // The load step: list emptied, tree rebuilt, node choice forgotten.
    void load();

    // A click on a warehouse or category node lists its stock items; the
    // root changes nothing. False when the list failed.
    bool nodeClick(int node);
    // The warehouse of the last clicked node (the list's 库房名称).
    QString nodeWarehouse() const { return m_queryWarehouse; }

    enum class Search { Listed, NoNode, Failed };
    // The keyword box narrows the last clicked node's items; before any
    // node click it refuses.
    Search search(const QString& keyword);

private:
    void buildTree();
};

} // namespace yq::matpick
