#include "pickers/batch/batch_open.h"

#include "pickers/batch/material_picker_window.h"
#include "pickers/batch/person_picker_window.h"
#include "session/app_context.h"
#include "ui/window_registry.h"

namespace yq::batch {

namespace {

const QString kRequest = QStringLiteral("request");

} // namespace

int openPersonPicker(AppContext& ctx, const PersonPickRequest& request, QWidget* parent)
{
    WindowArgs args;
    args.values.insert(kRequest, QVariant::fromValue(request));
    return ctx.windows().openModal(kPersonPickerWindow, ctx, args, parent);
}

int pickPersonInto(AppContext& ctx, int mode, QComboBox* box, QWidget* parent)
{
    ComboTarget target(box);
    PersonPickRequest request;
    request.mode = mode;
    request.targets.text = &target;
    return openPersonPicker(ctx, request, parent);
}

int openMaterialPicker(AppContext& ctx, const MaterialPickRequest& request, QWidget* parent)
{
    WindowArgs args;
    args.caption = request.caption;
    args.values.insert(kRequest, QVariant::fromValue(request));
    return ctx.windows().openModal(kMaterialPickerWindow, ctx, args, parent);
}

void registerBatchPickerWindows(WindowRegistry& registry)
{
    registry.add(kPersonPickerWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) -> QDialog* {
        return new PersonPickerWindow(ctx, args.values.value(kRequest).value<PersonPickRequest>(), parent);
    });
    registry.add(kMaterialPickerWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) -> QDialog* {
        return new MaterialPickerWindow(ctx, args.values.value(kRequest).value<MaterialPickRequest>(), parent);
    });
}

} // namespace yq::batch
