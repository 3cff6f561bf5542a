#pragma once

#include "suppliers/master/master_pickers.h"
#include "suppliers/master/tab_page.h"
#include "suppliers/master/vehicle_register.h"

namespace yq::suppliers {

// Tab 1 "供应商运输工具设置": the hauliers' vehicles.
class VehiclePage : public TabPage {
    Q_OBJECT
public:
    VehiclePage(AppContext& ctx, const SupplierPickers& pickers, QWidget* parent = nullptr);

    void reset() override;
    // The vehicles of one haulier (a click on the window's supplier list).
    void showSupplier(int number);
    void showRow(int row);
    // A haulier was chosen in CmbGJ(0): the trip price shows for hauliers
    // and the next vehicle number is drawn.
    void supplierChosen();

protected:
    CheckResult check() override;
    SaveResult write() override;
    void reload() override;
    CheckResult duplicate() override;
    void startAdd() override;

private:
    VehicleForm form() const;
    void showTripPrice(bool on);
    void pickSupplier();

    VehicleRegister m_register;
    const SupplierPickers& m_pickers;
    ListGrid* m_grid = nullptr;
};

} // namespace yq::suppliers
