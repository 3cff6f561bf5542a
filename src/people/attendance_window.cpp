#include "people/attendance_window.h"

#include "people/attendance_delete_tab.h"
#include "people/day_sheet_tab.h"
#include "people/month_summary_tab.h"
#include "people/people_widgets.h"
#include "ui/screen_fit.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace yq::people {

AttendanceWindow::AttendanceWindow(AppContext& ctx, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("员工考勤管理"));
    setWindowTitle(QStringLiteral("员工考勤管理"));
    auto* outer = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_day = new DaySheetTab(ctx, m_tabs);
    m_month = new MonthSummaryTab(ctx, m_tabs);
    m_delete = new AttendanceDeleteTab(ctx, m_tabs);
    m_tabs->addTab(m_day, QStringLiteral("员工考勤登记"));
    m_tabs->addTab(m_month, QStringLiteral("月考勤汇总"));
    m_tabs->addTab(m_delete, QStringLiteral("考勤删除"));
    outer->addWidget(m_tabs);
    shadeFields(this);
    InitAttendanceWindow();
    centreOnScreen(this);
}

void AttendanceWindow::InitAttendanceWindow()
{
    m_day->init();
    m_month->reset();
    m_delete->init();
}

} // namespace yq::people
