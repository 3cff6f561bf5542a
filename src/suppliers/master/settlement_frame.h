#pragma once

#include "suppliers/master/master_pickers.h"

#include <QWidget>

namespace yq {
class AppContext;
} // namespace yq

namespace yq::suppliers {

// Tab 4: the old supplier settlement tab's frame. The settlements fill it
// with their behaviour; the supplier window only resets it.
class SettlementFrame : public QWidget {
    Q_OBJECT
public:
    SettlementFrame(AppContext& ctx, const SupplierPickers& pickers, QWidget* parent = nullptr);

    // The window's start-up reset: boxes emptied, dates today.
    void reset();

private:
    AppContext& m_ctx;
};

} // namespace yq::suppliers
