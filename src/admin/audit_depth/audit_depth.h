#pragma once

#include "documents/audit_depth.h"

#include <array>
#include <optional>

namespace yq {

class Db;

// The values of one site as the settings window shows them: nothing for a
// function without a row.
using AuditDepthValues = std::array<std::optional<int>, kAuditDepthRows>;
AuditDepthValues loadAuditDepths(Db& db, const QString& site);

// The first required row without a value; -1 when every required row has one.
int firstMissingDepth(const AuditDepthValues& values);

// Replaces all rows of the site by the 36 values (empty ones as 0) in one
// transaction; on failure the site keeps its former rows. Refused for an
// empty site name or a value outside 0..6.
bool saveAuditDepths(Db& db, const QString& site, const AuditDepthValues& values);

} // namespace yq
