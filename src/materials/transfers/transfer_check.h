#pragma once

#include "materials/transfers/transfer_note.h"
#include "seams/prompt.h"

namespace yq::transfers {

struct TransferCheck {
    enum class Focus { None, FromSite, ToSite, FromWarehouse, ToWarehouse, Date, Remark };
    bool ok = false;
    QString message;
    Prompt::Icon icon = Prompt::Icon::Information;
    Focus focus = Focus::None;
    QString date;   // the date as stored ("yyyy-mm-dd") when ok
    QString remark; // the remark to store ("无" for an empty one), also when refused
};

// The checks before a transfer is saved, in their order; the first that
// fails gives the result. Rows are the grid rows from row 1. An empty date
// is refused like a wrong one (a note without a date escapes every date
// range). Duplicates are the same trimmed (类别, 品名, 规格) anywhere in the grid.
TransferCheck validateTransfer(const TransferHeader& header, const QList<GridRow>& rows);

} // namespace yq::transfers
