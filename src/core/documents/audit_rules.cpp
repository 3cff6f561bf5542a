#include "documents/audit_rules.h"

#include "documents/audit_kinds.h"

#include <map>

namespace yq {

namespace {

std::map<int, AuditRules>& registry()
{
    static std::map<int, AuditRules> rules;
    return rules;
}

} // namespace

void registerAuditRules(int kindIndex, AuditRules rules)
{
    registry()[kindIndex] = std::move(rules);
}

void unregisterAuditRules(int kindIndex)
{
    registry().erase(kindIndex);
}

const AuditRules& auditRulesFor(const AuditKind& kind)
{
    static const AuditRules none;
    const auto it = registry().find(kind.index);
    return it == registry().end() ? none : it->second;
}

} // namespace yq
