#pragma once

#include <QDialog>

class QAction;
class QComboBox;
class QLineEdit;
class QTableWidget;

namespace yq {

class AppContext;

// 重要功能操作密码设置: the administrators set the password of each guarded
// operation type here. Stored passwords are never shown.
class OpPasswordWindow : public QDialog {
    Q_OBJECT
public:
    explicit OpPasswordWindow(AppContext& ctx, QWidget* parent = nullptr);

private:
    enum class Mode { Idle, Add, Change };

    void fillList();
    void reset();
    void startAdd();
    void chooseRow(int row);
    void save();
    void remove();
    void setKeys(bool add, bool del, bool save);

    AppContext& m_ctx;
    Mode m_mode = Mode::Idle;
    QComboBox* m_type = nullptr;
    QLineEdit* m_password = nullptr;
    QTableWidget* m_grid = nullptr;
    QAction* m_add = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_save = nullptr;
};

} // namespace yq
