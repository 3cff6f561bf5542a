#include "people/people_windows.h"

#include "people/attendance_window.h"
#include "people/crew_window.h"
#include "people/employee_query_window.h"
#include "people/employee_window.h"
#include "people/year_summary_window.h"
#include "ui/list_grid.h"
#include "ui/window_registry.h"

namespace yq::people {

void registerPeopleWindows(WindowRegistry& registry)
{
    registry.add(kEmployeeWindow, [](AppContext& ctx, const WindowArgs&, QWidget* parent) -> QDialog* {
        return new EmployeeWindow(ctx, parent);
    });
    registry.add(kEmployeeQueryWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) -> QDialog* {
        auto* list = qobject_cast<ListGrid*>(args.values.value(kEmployeeList).value<QObject*>());
        return new EmployeeQueryWindow(ctx, args.values.value(kEmpQueryMode).toInt(), list, parent);
    });
    registry.add(kAttendanceWindow, [](AppContext& ctx, const WindowArgs&, QWidget* parent) -> QDialog* {
        return new AttendanceWindow(ctx, parent);
    });
    registry.add(kYearSummaryWindow, [](AppContext& ctx, const WindowArgs&, QWidget* parent) -> QDialog* {
        return new YearSummaryWindow(ctx, parent);
    });
    registry.add(kCrewWindow, [](AppContext& ctx, const WindowArgs&, QWidget* parent) -> QDialog* {
        return new CrewWindow(ctx, parent);
    });
}

} // namespace yq::people
