#pragma once

#include <QString>

namespace yq::sites {

// Nodes of the organisation tree are keyed "bh" + number ("Bh" for the root).
// The number alone tells the kind: companies begin with "FBS", projects
// never read as numbers, sites always do.
enum class NodeKind { Company, Project, Site };

QString nodeNumber(const QString& key);
NodeKind nodeKind(const QString& number);

} // namespace yq::sites
