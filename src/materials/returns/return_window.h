#pragma once

#include "materials/issues/issue_window.h"

namespace yq {
class WindowRegistry;
}

namespace yq::returns {

// 材料退库登记: the issue note window with the return note's store, captions,
// checks and line rules; no audit, no attachments, no receipt import.
const issues::IssueWindowVariant& returnEntryVariant();

void registerReturnWindow(WindowRegistry& registry);

} // namespace yq::returns
