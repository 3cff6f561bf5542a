#include "centres/work_centre/work_dispatch.h"

#include "centres/work_centre/side_actions.h"
#include "documents/audit_kinds.h"
#include "rights/function_catalog.h"
#include "seams/modal_runner.h"
#include "session/app_context.h"

#include <QDialog>

#include <memory>

namespace yq::workcentre {

namespace {

// The one kind whose audit window takes another caption than the item text.
constexpr int kContractPayments = 14;

Dispatched reopen(AppContext& ctx, const AuditKind& kind, const WorkItem& item, QWidget* parent)
{
    std::unique_ptr<QDialog> w(ctx.windows().create(kind.entryWindow, ctx, reopenArgs(item), parent));
    // A window that could not read the document is dropped unshown, and the
    // item stays for another try.
    if (!w || w->property("reopenFailed").toBool())
        return Dispatched::Kept;
    ctx.modalRunner().run(*w);
    return Dispatched::Done;
}

} // namespace

std::optional<AuditTarget> auditTarget(const QString& itemText)
{
    for (const AuditKind& kind : auditKinds()) {
        if (kind.window.isEmpty())
            continue;
        for (int level = 1; level <= 6; ++level) {
            if (kind.rightName(level) != itemText)
                continue;
            AuditTarget t{kind.window, {}};
            t.args.auditLevel = level;
            t.args.caption = kind.index == kContractPayments
                                 ? QStringLiteral("总分包合同付") + auditLevelSuffix(level)
                                 : itemText;
            return t;
        }
    }
    return std::nullopt;
}

WindowArgs reopenArgs(const WorkItem& item)
{
    WindowArgs args;
    args.values.insert(QStringLiteral("reopenKey"), item.key.trimmed());
    const AuditKind* kind = auditKindByRejectedText(item.text);
    if (kind && kind->hasSubKey())
        args.values.insert(QStringLiteral("reopenMachineNo"), item.remark.trimmed());
    return args;
}

Dispatched dispatchWorkItem(AppContext& ctx, const WorkItem& item, QWidget* parent)
{
    if (const auto target = auditTarget(item.text)) {
        // The audit window lists the documents of the level as it is made.
        return ctx.windows().openModal(target->window, ctx, target->args, parent) < 0 ? Dispatched::Kept
                                                                                       : Dispatched::Done;
    }
    if (const AuditKind* kind = auditKindByRejectedText(item.text)) {
        if (kind->entryWindow.isEmpty())
            return Dispatched::Done;
        return reopen(ctx, *kind, item, parent);
    }
    if (const SideItem* side = sideItemByText(item.text))
        return runSideItem(ctx, *side, item, parent);
    // A text nothing knows opens nothing; its row still goes.
    return Dispatched::Done;
}

} // namespace yq::workcentre
