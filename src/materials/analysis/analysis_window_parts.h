#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QPushButton;
class QToolBar;
class QWidget;

namespace yq {
class AppContext;
class ListGrid;
}

namespace yq::analysis {

inline const QString kStockDetailWindow = QStringLiteral("原材料库存明细");
inline const QString kBusyCaption = QStringLiteral("       系统正在查询汇总数据，请稍后。。。。。。。。。");
inline const QString kSiteRequired = QStringLiteral("工地名称不能为空！");
inline const QString kNothingToPrint = QStringLiteral("列表中没有符合的打印数据，请先查询，再打印！");

// What the site summary and the analysis windows share: a text toolbar
// whose keys report their index from 1, the busy banner over the grid, the
// light-blue row highlight and the drill-down into the stock movements.
QToolBar* analysisToolbar(QWidget* parent, const QStringList& captions, std::function<void(int)> pressed);
QPushButton* busyBanner(QWidget* parent);
QComboBox* conditionBox(const QString& name, QWidget* parent);

// Paints the data row light blue and the row painted before white again.
void highlightRow(ListGrid* grid, int& hiRow, int row);

// Opens the stock movement window for the material of the grid row at the
// site, through the registry; false when that window is not registered.
bool openStockDetail(AppContext& ctx, const ListGrid* grid, int row, const QString& site, QWidget* parent);
bool stockDetailAvailable(AppContext& ctx);

} // namespace yq::analysis
