#pragma once

#include "pickers/batch/batch_targets.h"
#include "pickers/material/stock_pick_modes.h"
#include "pickers/material/stock_pick_request.h"

namespace yq::batch {
class PickRows;
}

namespace yq::matpick {

// OK of the stock pickers: the ticked rows, top to bottom, into the opener
// by the mode's rule. Each handled row is unticked, placed or not; in the
// first-tick modes only the uppermost. Nothing is looked up, checked or
// computed, and the picker stays open. `warehouse` is the picker's
// warehouse as it stands now (the transfer's source warehouse comes back
// from it; nothing when it is empty).
//
// A field that refuses a value (or is missing), a missing line grid, or a
// grid that takes no new row ends OK there, silently: what was written
// before stays, the row being handled keeps its tick, later rows are not
// handled (`completed` false).
batch::ConfirmOutcome handOver(const HandOverRule& rule, batch::PickRows& rows, const StockPickRequest& opener,
                               const QString& warehouse);

} // namespace yq::matpick
