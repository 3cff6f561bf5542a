#include "pickers/batch/batch_open.h"

#include "pickers/batch/material_picker_window.h"
#include "pickers/batch/person_picker_window.h"
#include "pickers/batch/list_sources.h"
#include "session/scopes.h"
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

int pickStockNameInto(AppContext& ctx, const QString& category, QComboBox* box, QWidget* parent)
{
    ListSource source;
    source.select = QStringLiteral("select 编号, 品名 from 材料规格表");
    source.conditions << ctx.session().warehouses.in(QStringLiteral("库房编号"));
    if (!category.trimmed().isEmpty())
        source.conditions << SqlClause{QStringLiteral(" 类别 = ?"), {category.trimmed()}};
    searchAsMaterials(source);
    ComboTarget target(box);
    MaterialPickRequest request;
    request.mode = 33;
    request.source = source;
    request.caption = QStringLiteral("单一选取");
    request.targets.named.insert(QStringLiteral("Cmb(3)"), &target);
    return openMaterialPicker(ctx, request, parent);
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
