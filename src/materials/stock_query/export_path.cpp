#include "materials/stock_query/export_path.h"

#include "seams/app_paths.h"
#include "seams/file_chooser.h"
#include "session/app_context.h"
#include "ui/grid_export.h"

#include <QPushButton>
#include <QTimer>

namespace yq::stockquery {

QString chooseExportPath(AppContext& ctx, QWidget* parent)
{
    FileChooser* chooser = ctx.fileChooser();
    if (!chooser)
        return {};
    return chooser->saveFile(parent, QStringLiteral("保存文件的路径及文件名..."), ctx.paths().programDir(),
                             QStringLiteral("Excel 工作簿 (*.xlsx);;所有文件 (*.*)"));
}

void exportGridWithStatus(AppContext& ctx, const ListGrid& grid, QPushButton* status, QWidget* parent)
{
    const QString path = chooseExportPath(ctx, parent);
    if (path.isEmpty())
        return;
    status->setText(QStringLiteral("系统正在导出数据，请稍后。。。。。。。。"));
    status->show();
    status->repaint();
    const bool ok = GridToExcel(grid, path);
    status->setText(ok ? QStringLiteral("数据导出成功！") : QStringLiteral("由于某种原因，导出数据失败，请梢后在试！"));
    QTimer::singleShot(ok ? 300 : 1500, status, &QWidget::hide);
}

} // namespace yq::stockquery
