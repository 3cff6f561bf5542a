#pragma once

#include "documents/line_sink.h"
#include "ui/window_registry.h"

#include <QString>

class QWidget;

namespace yq {
class AppContext;
}

namespace yq::pickers {

// The window name of the line import dialog.
inline const QString kLineImportWindow = QStringLiteral("导入");

// What a calling window hands to the line import dialog besides its sink:
// the import code and the values of its own fields the code needs.
struct LineImportRequest {
    int code = 0;          // 1 … 20 (import codes)
    QString site;          // the document's site (invoices: the invoice's site)
    QString supplier;      // codes 19, 20: the note's supplier, whose contracts are offered
    QString contract;      // code 16: the certificate's contract
    QString counterparty;  // codes 4 … 9: the invoice's counterparty

    WindowArgs toArgs(LineSink* sink) const;
    static LineImportRequest fromArgs(const WindowArgs& args);
    static LineSink* sinkFrom(const WindowArgs& args);
};

// The calling window's checks before the dialog opens: the message to show
// ("请选择工地名称！", then for code 16 "请选择合同编号！"), empty when none.
QString lineImportRefusal(const LineImportRequest& request);

// Opens the dialog for a calling window: shows the refusal (caption
// "砚桥云提示") and returns false when a check fails or the code is not
// one of 1 … 20; otherwise shows the dialog modally through the window
// registry and returns true once it has closed, the chosen lines or number
// already handed to the sink.
bool openLineImport(AppContext& ctx, const LineImportRequest& request, LineSink& sink, QWidget* parent = nullptr);

} // namespace yq::pickers
