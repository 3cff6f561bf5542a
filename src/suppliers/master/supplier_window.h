#pragma once

#include "suppliers/master/master_pickers.h"

#include <QDialog>

class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace yq {
class AppContext;
class ListGrid;
struct WindowArgs;
} // namespace yq

namespace yq::suppliers {

class PaymentPage;
class PricePage;
class SettlementFrame;
class SupplierPage;
class VehiclePage;

// 供应商管理: suppliers, their vehicles and material prices, with the old
// payment and settlement tabs. It shows only the tabs the user's tab rights
// allow (slots 9 to 13 for tabs 0 to 4, within the opener's slot range) and
// selects the tab the opener names in values["tab"] (0 by default).
class SupplierWindow : public QDialog {
    Q_OBJECT
public:
    SupplierWindow(AppContext& ctx, const WindowArgs& args, SupplierPickers pickers = {}, QWidget* parent = nullptr);

    static constexpr int kFirstTabSlot = 9;
    static constexpr int kTabCount = 5;

    // Refills the supplier list at the left, by number.
    void LoadSupplierList();
    // A click on the supplier list: the three grids show that supplier only.
    void listClicked(int row);
    // A click on the function tree: "bh001"…"bh003" select tabs 0 to 2 when shown.
    void nodeClick(QTreeWidgetItem* node);

    SupplierPage& supplierPage() const { return *m_supplierPage; }
    VehiclePage& vehiclePage() const { return *m_vehiclePage; }
    PricePage& pricePage() const { return *m_pricePage; }
    PaymentPage& paymentPage() const { return *m_paymentPage; }

private:
    void BuildSupplierTree();
    void ResetSupplierWindow();
    void applyTabRights(const WindowArgs& args);

    AppContext& m_ctx;
    SupplierPickers m_pickers;
    QTreeWidget* m_tree = nullptr;
    ListGrid* m_list = nullptr;
    QTabWidget* m_tabs = nullptr;
    SupplierPage* m_supplierPage = nullptr;
    VehiclePage* m_vehiclePage = nullptr;
    PricePage* m_pricePage = nullptr;
    PaymentPage* m_paymentPage = nullptr;
    SettlementFrame* m_settlementFrame = nullptr;
};

} // namespace yq::suppliers
