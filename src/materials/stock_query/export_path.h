#pragma once

#include <QString>

class QWidget;

namespace yq {
class AppContext;
}

namespace yq::stockquery {

// The save dialog of the stock lists' exports ("保存文件的路径及文件名...",
// the program's folder); empty when cancelled or no dialog is available.
QString chooseExportPath(AppContext& ctx, QWidget* parent);

} // namespace yq::stockquery
