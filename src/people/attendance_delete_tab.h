#pragma once

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;

namespace yq {
class AppContext;
}

namespace yq::people {

// The tab "考勤删除" of 员工考勤管理: deleting the attendance of a site,
// department, year and month, and the totals of a period.
class AttendanceDeleteTab : public QWidget {
    Q_OBJECT
public:
    AttendanceDeleteTab(AppContext& ctx, QWidget* parent);
    void init();

private:
    QWidget* buildDeletion();
    QWidget* buildTotals();
    void deleteMonth();
    void totals();

    AppContext& m_ctx;
    QComboBox* m_cmb[7] = {};  // CmbDel(0) … CmbDel(6)
    QLineEdit* m_txt[7] = {};  // Txt(0), Txt(1) the period, Txt(2) … Txt(6) the totals
    QDateEdit* m_picker[2] = {};
};

} // namespace yq::people
