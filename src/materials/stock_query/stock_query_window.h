#pragma once

#include "materials/stock_query/stock_query.h"
#include "ui/window_registry.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QToolBar;

namespace yq {
class ListGrid;
}

namespace yq::stockquery {

inline const QString kStockQueryWindow = QStringLiteral("原材料库存查询");

// 原材料库存查询: the stock rows of the user's warehouses by category, name,
// 规格, warehouse and stock state, or by a keyword, with their
// value and total; the movement detail of a row, export and print.
class StockQueryWindow : public QDialog {
    Q_OBJECT
public:
    StockQueryWindow(AppContext& ctx, QWidget* parent = nullptr);

    // Toolbar1 keys 1 … 6.
    void pressKey(int index);
    ListGrid* grid() const { return m_grid; }
    StockFilter filter() const;

    QSize sizeHint() const override { return QSize(1150, 720); }

private:
    void runQuery(const StockFilter& filter);
    void initGrid();
    void clearFilters();
    void fillNames();
    void fillSpecs();
    void fillCategories2();
    void fillWarehouses();
    void pickMaterial();
    void exportList();
    void printList();
    void openDetail();

    AppContext& m_ctx;
    QToolBar* m_toolbar = nullptr;
    QComboBox* m_cmb[6] = {};
    QLineEdit* m_keyword = nullptr; // Text
    QLineEdit* m_total = nullptr;   // Txt
    ListGrid* m_grid = nullptr;     // MSF
};

void registerStockQueryWindow(WindowRegistry& registry);

} // namespace yq::stockquery
