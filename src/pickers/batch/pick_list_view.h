#pragma once

#include <QList>

#include <functional>

class QLabel;
class QTreeView;
class QWidget;

namespace yq::batch {

class PickRowsModel;

// The check-box list both batch pickers show (objectName "List"): one line
// per row, no tree decoration; a click on a column header runs `sortBy`
// with the column and then shows the rows in their new order.
QTreeView* makePickListView(PickRowsModel* model, QWidget* parent, std::function<void(int)> sortBy);
// The hint below the list (objectName "Label1").
QLabel* makePickHint(QWidget* parent);
// Column widths as the layouts give them, in twips.
void setColumnWidthsTwips(QTreeView* view, const QList<int>& twips);

} // namespace yq::batch
