#pragma once

#include <QDialog>

class QTabWidget;

namespace yq {
class AppContext;
}

namespace yq::people {

class AttendanceDeleteTab;
class DaySheetTab;
class MonthSummaryTab;

// 员工考勤管理: the day sheet, the month summary, and the deletion by month
// with the period totals, on the three tabs of SSTab1. The opener chooses
// which tabs show and which is current.
class AttendanceWindow : public QDialog {
    Q_OBJECT
public:
    AttendanceWindow(AppContext& ctx, QWidget* parent = nullptr);

private:
    void InitAttendanceWindow();

    QTabWidget* m_tabs = nullptr;
    DaySheetTab* m_day = nullptr;
    MonthSummaryTab* m_month = nullptr;
    AttendanceDeleteTab* m_delete = nullptr;
};

} // namespace yq::people
