#include "pickers/material/stock_picker_open.h"

#include "pickers/material/batch_new_window.h"
#include "pickers/material/cl_select_window.h"
#include "session/app_context.h"
#include "ui/window_registry.h"

namespace yq::matpick {

namespace {

const QString kRequest = QStringLiteral("request");

int open(const QString& window, AppContext& ctx, const StockPickRequest& request, QWidget* parent)
{
    WindowArgs args;
    args.values.insert(kRequest, QVariant::fromValue(request));
    return ctx.windows().openModal(window, ctx, args, parent);
}

// The request, when the window serves its mode and the class is one of the four.
std::optional<StockPickRequest> requestFor(const WindowArgs& args, const QList<PickerMode>& modes)
{
    const StockPickRequest r = args.values.value(kRequest).value<StockPickRequest>();
    const int cls = int(r.categoryClass);
    if (!findMode(modes, r.mode) || cls < 1 || cls > 4)
        return std::nullopt;
    return r;
}

} // namespace

int openClSelect(AppContext& ctx, const StockPickRequest& request, QWidget* parent)
{
    return open(kClSelectWindow, ctx, request, parent);
}

int openBatchNew(AppContext& ctx, const StockPickRequest& request, QWidget* parent)
{
    return open(kBatchNewWindow, ctx, request, parent);
}

void registerStockPickerWindows(WindowRegistry& registry)
{
    registry.add(kClSelectWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) -> QDialog* {
        const auto r = requestFor(args, clSelectModes());
        return r ? new ClSelectWindow(ctx, *r, parent) : nullptr;
    });
    registry.add(kBatchNewWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) -> QDialog* {
        const auto r = requestFor(args, batchNewModes());
        return r ? new BatchNewWindow(ctx, *r, parent) : nullptr;
    });
}

} // namespace yq::matpick
