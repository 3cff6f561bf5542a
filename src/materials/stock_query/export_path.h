#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace yq {
class AppContext;
class ListGrid;
}

namespace yq::stockquery {

// The save dialog of the stock lists' exports ("保存文件的路径及文件名...",
// the program's folder); empty when cancelled or no dialog is available.
QString chooseExportPath(AppContext& ctx, QWidget* parent);

// Asks for the file and writes the grid there, telling how it went on the
// status button, which shows while it runs and hides again after.
void exportGridWithStatus(AppContext& ctx, const ListGrid& grid, QPushButton* status, QWidget* parent);

} // namespace yq::stockquery
