#pragma once

#include "suppliers/master/supplier_register.h"
#include "suppliers/master/tab_page.h"

class QCheckBox;
class QListWidget;

namespace yq::suppliers {

// Tab 0 "供应商登记": the supplier register with its kind list, print and
// import.
class SupplierPage : public TabPage {
    Q_OBJECT
public:
    explicit SupplierPage(AppContext& ctx, QWidget* parent = nullptr);

    void reset() override;
    // The supplier grid with one supplier (a click on the window's list).
    void showOnly(int number);
    // Shows the grid's row in the fields, ready to be modified or deleted.
    void showRow(int row);
    // The kind flags of the current grid row in the kind list.
    void ShowKindFlags();

signals:
    // A supplier was saved or deleted: the window's list is out of date.
    void suppliersChanged();

protected:
    CheckResult check() override;
    SaveResult write() override;
    void reload() override;
    CheckResult duplicate() override;
    void afterWrite() override;
    void startAdd() override;

private:
    SupplierForm form() const;
    void keyPressed(int n);
    void print();
    void import();
    void checkLimitLength();

    SupplierRegister m_register;
    QListWidget* m_kinds = nullptr;
    QCheckBox* m_costAccounting = nullptr;
    ListGrid* m_grid = nullptr;
};

} // namespace yq::suppliers
