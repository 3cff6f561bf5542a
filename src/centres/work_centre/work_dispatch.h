#pragma once

#include "centres/work_centre/work_items.h"
#include "ui/window_registry.h"

#include <QString>

#include <optional>

class QWidget;

namespace yq {
class AppContext;
}

namespace yq::workcentre {

// The window an audit item opens and how: the kind's audit window at the
// item's level, captioned with the item text (contract payments drop the
// "款": "总分包合同付二级审核"). Nothing for a text that is no audit item.
struct AuditTarget {
    QString window;
    WindowArgs args;
};
std::optional<AuditTarget> auditTarget(const QString& itemText);

// The arguments that reopen a rejected document in its entry window: the
// key trimmed, and for kinds keyed by contract and entry number the remark
// as the entry number.
WindowArgs reopenArgs(const WorkItem& item);

// What became of a clicked item: Done when its work was offered (the row
// then leaves the list, also for a text nothing handles), Kept when opening
// it failed and the row stays.
enum class Dispatched { Done, Kept };

// Opens what handles the item, modally, and returns when it has closed.
Dispatched dispatchWorkItem(AppContext& ctx, const WorkItem& item, QWidget* parent);

} // namespace yq::workcentre
