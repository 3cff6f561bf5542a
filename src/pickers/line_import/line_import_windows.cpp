#include "pickers/line_import/line_import_windows.h"

#include "pickers/line_import/line_import_dialog.h"
#include "ui/window_registry.h"

namespace yq::pickers {

void registerLineImportWindows(WindowRegistry& registry)
{
    registry.add(kLineImportWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new LineImportDialog(ctx, LineImportRequest::fromArgs(args), LineImportRequest::sinkFrom(args), parent);
    });
}

} // namespace yq::pickers
