#pragma once

#include "db/db.h"

#include <QString>

#include <array>

namespace yq {

// Who audited a document at levels 1 to 6 and what they wrote.
struct AuditTrail {
    std::array<QString, 6> auditors; // 审核人, 审核人2 … 审核人6
    std::array<QString, 6> opinions; // 审核意见, 审核意见2 … 审核意见6
};

// The audit states of levels 1 to 6 ("未审核", "通过", "未通过").
using AuditStates = std::array<QString, 6>;

// Reads the first row of the caller's query, which selects the audit
// columns by name; nulls read as empty text. True also when the query holds
// no row (trail then keeps what it held); false when the query failed or
// lacks a column, trail unchanged.
bool ReadAuditTrail(Db& db, const QString& sql, const Args& args, AuditTrail& trail);
bool ReadAuditStates(Db& db, const QString& sql, const Args& args, AuditStates& states);

// Budget, planned and received quantity of a material at a site, from the
// caller's sums of 预算数量, 计划数量 and 入库数量; nulls and a query without
// rows give 0. A failure keeps what was read before it.
struct PlanQty {
    double budget = 0;
    double planned = 0;
    double received = 0;
};
PlanQty ReadPlanQty(Db& db, const QString& sql, const Args& args);

} // namespace yq
