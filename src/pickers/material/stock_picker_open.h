#pragma once

#include "pickers/material/stock_pick_request.h"

#include <QString>

class QWidget;

namespace yq {
class AppContext;
class WindowRegistry;
}

namespace yq::matpick {

inline const QString kClSelectWindow = QStringLiteral("FrmClSelect");
inline const QString kBatchNewWindow = QStringLiteral("批量选取New");

// Opens a stock picker modally through the window registry with the
// opener's request; by the time it returns, OK has written into the
// request's line grid or fields. -1 when the picker is not registered, or the mode or
// category class is none the picker knows.
int openClSelect(AppContext& ctx, const StockPickRequest& request, QWidget* parent = nullptr);
int openBatchNew(AppContext& ctx, const StockPickRequest& request, QWidget* parent = nullptr);

void registerStockPickerWindows(WindowRegistry& registry);

} // namespace yq::matpick
