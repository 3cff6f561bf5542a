#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace yq {
class AppContext;
class ListGrid;
}

namespace yq::people {

// FrmTy (caption "员工报表"): finds employees of the user's sites by site,
// name, department, wage type and start date; mode 1 shows them in the
// register's list, mode 2 prints them ("YGmx"). It stays open for another run.
class EmployeeQueryWindow : public QDialog {
    Q_OBJECT
public:
    EmployeeQueryWindow(AppContext& ctx, int mode, ListGrid* registerList, QWidget* parent = nullptr);
    void done(int result) override;

private:
    void run();

    AppContext& m_ctx;
    int m_mode;
    ListGrid* m_list;
    QComboBox* m_cmb[4] = {};
    QLineEdit* m_txt[4] = {};
};

} // namespace yq::people
