#pragma once

#include "pickers/batch/material_picker.h"
#include "pickers/batch/person_picker.h"

#include <QString>

class QComboBox;
class QWidget;

namespace yq {
class AppContext;
class WindowRegistry;
}

namespace yq::batch {

inline const QString kPersonPickerWindow = QStringLiteral("批量选取Person");
inline const QString kMaterialPickerWindow = QStringLiteral("批量选取");

// Opens a batch picker modally through the window registry, with the
// opener's request (mode, list, targets). The targets must live until the
// call returns; by then the picker has written into them. -1 when the
// picker is not registered.
int openPersonPicker(AppContext& ctx, const PersonPickRequest& request, QWidget* parent = nullptr);
int openMaterialPicker(AppContext& ctx, const MaterialPickRequest& request, QWidget* parent = nullptr);
// The common case: the selection dialog of a site mode writes the chosen
// name into the opener's combo box.
int pickPersonInto(AppContext& ctx, int mode, QComboBox* box, QWidget* parent = nullptr);

// The single-choice stock picker (mode 33) over the user's warehouses,
// narrowed to a category when one is given: writes the chosen 品名 into the box.
int pickStockNameInto(AppContext& ctx, const QString& category, QComboBox* box, QWidget* parent = nullptr);

void registerBatchPickerWindows(WindowRegistry& registry);

} // namespace yq::batch
