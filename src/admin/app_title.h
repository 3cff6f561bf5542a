#pragma once

#include <QString>

namespace yq {

// The caption of the few message boxes that carry the program's title
// instead of "砚桥云提示".
inline const QString kAppTitle = QStringLiteral("砚桥云");

} // namespace yq
