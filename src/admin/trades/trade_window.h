#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace yq {

class AppContext;

// 职务设置 (caption "部门设置"): the trade list 工种.
class TradeWindow : public QDialog {
    Q_OBJECT
public:
    explicit TradeWindow(AppContext& ctx, QWidget* parent = nullptr);

private:
    void reload();
    void chooseRow(int row);
    void add();
    void change();
    void save();
    void remove();

    AppContext& m_ctx;
    int m_mode = 0; // 0 nothing pending, 1 adding, 2 changing
    QTableWidget* m_grid = nullptr;
    QLineEdit* m_number = nullptr;
    QLineEdit* m_name = nullptr;
    QPushButton* m_cmd[6] = {};
};

} // namespace yq
