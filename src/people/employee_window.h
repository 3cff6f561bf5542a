#pragma once

#include "people/employees.h"
#include "people/people_widgets.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QToolBar;

namespace yq {
class ListGrid;
}

namespace yq::people {

// 员工登记 (caption " 员工登记"): the employee register. Lists the employees
// of the user's sites and those without a site, shows one in the fields,
// adds, changes and deletes employees, imports them from a workbook and
// opens the employee query window to find or print them.
class EmployeeWindow : public GuardedDialog {
    Q_OBJECT
public:
    EmployeeWindow(AppContext& ctx, QWidget* parent = nullptr);

    int recordMode() const { return m_recordMode; }

private:
    enum Key { Add = 1, Import, Delete, Save, Query, Refresh, Quit, Print };
    void buildFields(QWidget* area);
    void keyPressed(int n);
    void ResetRegister();
    void LoadRegisterList();
    void setKeys(std::initializer_list<bool> addImportDeleteSaveQueryRefresh);
    void selectRow(int row);
    void add();
    void remove();
    void save();
    void import();
    void openQuery(int mode);
    EmployeeForm form() const;
    void tell(SaveStatus status);

    QToolBar* m_bar = nullptr;
    QLineEdit* m_txt[12] = {};           // TxtYG(0) … TxtYG(11), without 8
    QPlainTextEdit* m_remark = nullptr; // TxtYG(8)
    QComboBox* m_trade = nullptr;       // Cmb(0)
    QComboBox* m_wageType = nullptr;    // Cmb(1)
    QDateEdit* m_picker = nullptr;      // DTP
    QCheckBox* m_outOfRange = nullptr;  // Ck
    ListGrid* m_list = nullptr;         // MSF
    int m_recordMode = 0;               // 0 idle, 1 adding, 2 changing, 3 deleting
    QString m_proposal;                 // the number 添加 proposed
    QStringList m_listed;               // the selected row as listed
};

} // namespace yq::people
