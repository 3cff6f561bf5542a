#pragma once

#include "suppliers/master/master_pickers.h"
#include "suppliers/master/price_list.h"
#include "suppliers/master/tab_page.h"

namespace yq::suppliers {

// Tab 2 "供应商原材料价格设置": the suppliers' material prices, their
// import and the bulk delete.
class PricePage : public TabPage {
    Q_OBJECT
public:
    PricePage(AppContext& ctx, const SupplierPickers& pickers, QWidget* parent = nullptr);

    void reset() override;
    // The prices of one supplier (a click on the window's supplier list).
    void showSupplier(const QString& name);
    void showRow(int row);
    // The clicks of the category and supplier boxes.
    void categoryChosen();
    void supplierChosen();

protected:
    CheckResult check() override;
    SaveResult write() override;
    void reload() override;
    CheckResult duplicate() override;
    void startAdd() override;

private:
    PriceForm form() const;
    void fillOnFocus(int box);
    void keyPressed(int n);
    void import();
    void bulkDelete();
    void pickSupplier();
    void pickMaterial();
    void search(bool nameChanged);
    void enableKeyBoxes(bool on);

    PriceList m_prices;
    const SupplierPickers& m_pickers;
    ListGrid* m_grid = nullptr;
    QString m_format;
};

} // namespace yq::suppliers
