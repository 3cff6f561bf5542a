#include "pickers/batch/pick_list_view.h"

#include "pickers/batch/pick_rows_model.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeView>
#include <QWidget>

namespace yq::batch {

QTreeView* makePickListView(PickRowsModel* model, QWidget* parent, std::function<void(int)> sortBy)
{
    auto* view = new QTreeView(parent);
    view->setObjectName(QStringLiteral("List"));
    view->setModel(model);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setItemsExpandable(false);
    view->setAllColumnsShowFocus(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->header()->setSectionsClickable(true);
    view->header()->setStretchLastSection(false);
    QObject::connect(view->header(), &QHeaderView::sectionClicked, view, [model, sortBy = std::move(sortBy)](int col) {
        sortBy(col);
        model->rowsReordered();
    });
    return view;
}

QLabel* makePickHint(QWidget* parent)
{
    auto* hint = new QLabel(
        QStringLiteral("在□里打上√,为了更方便的找到您需要的记录,可以用鼠标点击列表头中任意一列进行排序"), parent);
    hint->setObjectName(QStringLiteral("Label1"));
    hint->setWordWrap(true);
    return hint;
}

void setColumnWidthsTwips(QTreeView* view, const QList<int>& twips)
{
    const double pixelsPerTwip = view->logicalDpiX() / 1440.0;
    for (int i = 0; i < twips.size(); ++i)
        view->setColumnWidth(i, int(twips[i] * pixelsPerTwip + 0.5));
}

} // namespace yq::batch
