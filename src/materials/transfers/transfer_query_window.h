#pragma once

#include "materials/transfers/transfer_query.h"
#include "ui/window_registry.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLineEdit;

namespace yq::transfers {

// 材料调拨查询: the conditions over stored transfers. Mode 3 (the transfer
// window's query key) hands back the list rows found; mode 2 shows the
// detail report "Dbmx" of the lines found.
class TransferQueryWindow : public QDialog {
    Q_OBJECT
public:
    TransferQueryWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

    int mode() const { return m_mode; }
    QComboBox* box(int i) const { return m_cmb[i]; }
    QLineEdit* dateBox(int i) const { return m_txt[i]; }
    TransferConditions conditions() const;
    // "确定", "重置".
    void confirm();
    void clearConditions();
    const std::optional<QList<QStringList>>& found() const { return m_found; }

private:
    AppContext& m_ctx;
    int m_mode = 3;
    QComboBox* m_cmb[10] = {};
    QLineEdit* m_txt[3] = {}; // 1, 2: the dates
    std::optional<QList<QStringList>> m_found;
};

} // namespace yq::transfers
