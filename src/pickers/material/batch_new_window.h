#pragma once

#include "pickers/material/batch_new.h"
#include "pickers/material/stock_picker_window.h"

namespace yq::matpick {

// 批量选取New: the second stock picker, warehouses chosen in its tree.
class BatchNewWindow : public StockPickerWindow {
    Q_OBJECT
public:
    BatchNewWindow(AppContext& ctx, StockPickRequest request, QWidget* parent = nullptr);

    BatchNew& picker() { return *m_new; }

protected:
    void reload() override;
    void nodeClicked(int node) override;
    void keywordChanged(const QString& text) override;

private:
    BatchNew* m_new;
};

} // namespace yq::matpick
