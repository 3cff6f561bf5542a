#pragma once

#include "centres/work_centre/work_dispatch.h"

namespace yq::workcentre {

// The archive tasks and reminders a click hands to their windows, or does
// itself (立项归档, 招投标节点提醒).
Dispatched runSideItem(AppContext& ctx, const SideItem& side, const WorkItem& item, QWidget* parent);

} // namespace yq::workcentre
