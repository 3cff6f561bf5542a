#pragma once

#include "centres/work_centre/work_items.h"

#include <QDialog>

class QCheckBox;

namespace yq {

class AppContext;
class ListGrid;
class WindowRegistry;

namespace workcentre {

// FrmDjShZx "我的工作单": the signed-in user's work list, built as the
// window is made (its property "WorkCount" holds the number of items, so
// the main windows' checks count what it lists); a click on an item opens
// what handles it, and the item leaves the list. The box CK keeps the
// user's choice of no automatic pop-up.
class WorkCentreWindow : public QDialog {
    Q_OBJECT
public:
    WorkCentreWindow(AppContext& ctx, QWidget* parent = nullptr);

    // Builds the list again (the load operation).
    void reload();
    int workCount() const { return property("WorkCount").toInt(); }
    // The click on a list row (1 for the first item).
    void clickRow(int row);

private:
    void showItems(const QList<WorkItem>& items);
    void removeItem(const WorkItem& item);
    void popUpChanged(bool ticked);

    AppContext& m_ctx;
    ListGrid* m_grid;
    QCheckBox* m_noPopUp;
};

void registerWorkCentreWindows(WindowRegistry& registry);

} // namespace workcentre
} // namespace yq
