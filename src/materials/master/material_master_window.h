#pragma once

#include "materials/master/master_common.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace yq {

class AppContext;
class ListGrid;

// What the window asks of other areas' dialogs. A button whose dialog is
// not provided is not shown.
struct MaterialMasterHooks {
    // cmdkf: one of the user's warehouses, written into the 所属库房 box.
    std::function<void(AppContext&, QComboBox* warehouse)> pickWarehouse;
    // CmdLoad: an entry of 材料品名表, written into the 类别, 二级类 and 品名 boxes.
    std::function<void(AppContext&, QComboBox* category, QComboBox* subCategory, QComboBox* name)> pickMaterialName;
    // 查询: the stock rows matching the user's conditions, listed in the grid.
    std::function<void(AppContext&, ListGrid* stockGrid)> queryStock;
};

// 原材料参数设置: warehouses (tab 0), material names (tab 1) and the stock
// rows of each warehouse (tab 2), beside a warehouse box and a category
// tree. Window arguments: "tab" (the tab shown first, 2 unless given) and
// "showNamePick" (false hides CmdLoad, as the material pickers open it).
class MaterialMasterWindow : public QDialog {
    Q_OBJECT
public:
    enum Tab { Warehouses = 0, Names = 1, Stock = 2 };

    MaterialMasterWindow(AppContext& ctx, MaterialMasterHooks hooks, int tab = Stock, bool showNamePick = true,
                         QWidget* parent = nullptr);

    // Runs every step on its own: buttons, names list, empty stock list,
    // the user's warehouses, the warehouse box of the stock tab, the fields.
    void ResetWindow();
    OpState opState(Tab tab) const { return m_op[tab]; }
    QString tabTag() const { return m_tabTag; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildLeftPanel();
    QWidget* buildWarehouseTab();
    QWidget* buildNamesTab();
    QWidget* buildStockTab();
    QLineEdit* field(const QString& name, QWidget* parent);
    QComboBox* combo(const QString& name, QWidget* parent);
    void chooseRowOn(ListGrid* grid, const std::function<void(int)>& choose);
    void onKey(QAction* key, const QString& tag, const std::function<void()>& handler);

    bool SaveCurrentTab();
    bool ValidateCurrentTab();
    bool refuse(QWidget* field, const QString& message);
    void setKeys(const std::array<QAction*, 9>& keys, std::initializer_list<int> on, std::initializer_list<int> off);

    // Warehouses.
    void LoadWarehouseGrid();
    void chooseWarehouseRow(int row);
    void addWarehouseKey();
    void deleteWarehouseKey();
    void saveWarehouseKey();
    bool saveWarehouse();

    // Names.
    void LoadNameGrid();
    void RefreshNames();
    void chooseNameRow(int row);
    void addNameKey();
    void deleteNameKey();
    void saveNameKey();
    bool saveName();

    // Stock.
    void LoadCategoryTree();
    void nodeClicked(QTreeWidgetItem* node);
    void chooseStockRow(int row);
    void addStockKey();
    void deleteStockKey();
    void saveStockKey();
    bool saveStock();
    void importKey();
    void queryKey();
    void fillStockCombo(int index);
    // CmbSL(2): the user's registered warehouses, the only names a save accepts.
    void fillWarehouseChoices();
    void updateAmount();
    void clearStockFields();
    // The 所属库房 box's warehouse number with the lookup's messages; nullopt
    // when the name is not registered.
    std::optional<int> warehouseOfBox();

    AppContext& m_ctx;
    MaterialMasterHooks m_hooks;
    QString m_tabTag;
    std::array<OpState, 3> m_op{OpState::Idle, OpState::Idle, OpState::Idle};
    int m_rowKfNo = 0;
    std::optional<int> m_proposedStockNo;

    QTabWidget* m_tabs = nullptr;
    QComboBox* m_cmb = nullptr;
    QTreeWidget* m_tree = nullptr;

    std::array<QLineEdit*, 2> m_txtKF{};
    ListGrid* m_msfKF = nullptr;
    std::array<QAction*, 9> m_keysKF{};

    std::array<QLineEdit*, 2> m_txtPM{};
    std::array<QComboBox*, 2> m_cmbPM{};
    ListGrid* m_msfPM = nullptr;
    std::array<QAction*, 9> m_keysPM{};

    std::array<QLineEdit*, 5> m_txtSL{};
    std::array<QComboBox*, 5> m_cmbSL{};
    ListGrid* m_msfSL = nullptr;
    std::array<QAction*, 9> m_keysSL{};
    QToolButton* m_cmdLoad = nullptr;
};

} // namespace yq
