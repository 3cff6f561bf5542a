#include "materials/stock_query/export_path.h"

#include "seams/app_paths.h"
#include "seams/file_chooser.h"
#include "session/app_context.h"

namespace yq::stockquery {

QString chooseExportPath(AppContext& ctx, QWidget* parent)
{
    FileChooser* chooser = ctx.fileChooser();
    if (!chooser)
        return {};
    return chooser->saveFile(parent, QStringLiteral("保存文件的路径及文件名..."), ctx.paths().programDir(),
                             QStringLiteral("Excel 工作簿 (*.xlsx);;所有文件 (*.*)"));
}

} // namespace yq::stockquery
