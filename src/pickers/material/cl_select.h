#pragma once

#include "pickers/material/stock_picker.h"

#include <optional>

namespace yq::matpick {

// 材料批量选取 (FrmClSelect) without its widgets: the user chooses one of
// his warehouses, clicks a category node of that warehouse or types a
// keyword, ticks stock items and presses OK, which writes them into the
// opener and leaves the picker open.
class ClSelect : public StockPicker {
public:
    // The request's mode must be one of clSelectModes().
    ClSelect(Db& db, const Session& session, StockPickRequest request);

    // The load step: list and node choice forgotten, no warehouse chosen.
    // The tree keeps its nodes until the next choice.
    void load();
    // The warehouse box: the transfer offers its source warehouse alone,
    // every other mode the user's warehouses (this query, names only).
    bool fixedWarehouse() const;
    SqlClause warehouseNamesQuery() const;

    // A choice in the warehouse box: its number is looked up by name and
    // the category tree rebuilt; the list stays as it was.
    void chooseWarehouse(const QString& name);
    QString warehouseText() const { return m_box; }
    std::optional<int> warehouseNo() const { return m_boxNo; }

    // A click on a tree node lists its stock items; the root changes
    // nothing. False when the list failed.
    bool nodeClick(int node);

    enum class Search { Listed, NoWarehouse, Failed };
    // The keyword box: the last node's items, or before any node click the
    // chosen warehouse's, whose 品名, 编号 or 类别2 contain the keyword.
    Search search(const QString& keyword);

protected:
    QString warehouseNow() const override { return m_box.trimmed(); }

private:
    void buildTree();

    QString m_box;               // the warehouse box's text
    std::optional<int> m_boxNo;  // its 编号, when a warehouse has that name
};

} // namespace yq::matpick
