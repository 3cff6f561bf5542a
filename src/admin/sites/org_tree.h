#pragma once

#include <QString>

namespace yq::sites {

// What a node of the organisation tree shows, told from its code alone:
// companies begin with "FBS", projects never read as numbers (the root's
// empty code included), sites always do.
enum class NodeKind { Company, Project, Site };

NodeKind nodeKind(const QString& code);

} // namespace yq::sites
