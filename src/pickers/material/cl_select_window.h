#pragma once

#include "pickers/material/cl_select.h"
#include "pickers/material/stock_picker_window.h"

class QComboBox;

namespace yq::matpick {

// 材料批量选取 (FrmClSelect): the stock picker of the material documents.
class ClSelectWindow : public StockPickerWindow {
    Q_OBJECT
public:
    ClSelectWindow(AppContext& ctx, StockPickRequest request, QWidget* parent = nullptr);

    ClSelect& picker() { return *m_cl; }

protected:
    void reload() override;
    void nodeClicked(int node) override;
    void keywordChanged(const QString& text) override;

private:
    ClSelect* m_cl;
    QComboBox* m_box;
};

} // namespace yq::matpick
