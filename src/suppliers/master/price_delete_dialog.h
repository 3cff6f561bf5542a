#pragma once

#include "suppliers/master/master_pickers.h"

#include <QDialog>

class QComboBox;

namespace yq {
class AppContext;
} // namespace yq

namespace yq::suppliers {

// 供应商价格删除: deletes at once every price matching the filters chosen.
class PriceDeleteDialog : public QDialog {
    Q_OBJECT
public:
    PriceDeleteDialog(AppContext& ctx, const SupplierPickers& pickers, QWidget* parent = nullptr);

    // 确定: deletes the prices matching the filters in force; nothing without one.
    void DeletePrices();

private:
    void fillOnFocus(QComboBox* box);
    void pickSupplier();
    QString boxText(const QString& name) const;

    AppContext& m_ctx;
    const SupplierPickers& m_pickers;
};

} // namespace yq::suppliers
