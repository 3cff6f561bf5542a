#pragma once

#include "files/attachments.h"

#include <QList>
#include <QString>

#include <optional>

namespace yq {
struct Session;
}

namespace yq::office {

// One node of the attachment centre's tree: a business area (top level) or
// one of its functions, with the letters its documents' keys begin with.
struct CentreNode {
    QString text;
    QString key;                  // "Ht6", "Zj17"; the project area's function "Ry1"
    bool area = false;
    int parent = -1;              // index of the area node, -1 for an area
    std::optional<QString> prefix; // none: the function lists nothing
};

// The fixed tree, areas each followed by their functions.
const QList<CentreNode>& attachmentCentreTree();

// The prefix a click on a node with this text lists, if any. The two areas
// named like their only function ("预算管理", "计划管理") list like it.
std::optional<QString> centrePrefix(const QString& nodeText);

// The attachments of a node: the chosen site (trimmed) or, with none, every
// site of the user. nullopt when the node lists nothing.
std::optional<AttachmentFilter> centreNodeFilter(const Session& session, const QString& nodeText,
                                                 const QString& siteText);
// The search by file name over every site of the user.
AttachmentFilter centreNameFilter(const Session& session, const QString& nameText);

} // namespace yq::office
