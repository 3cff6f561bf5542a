#pragma once

#include <QString>

namespace yq {

// A file name from the database or the user made safe to use as one path
// element: no folder separators, no "." or "..", no control characters.
// Empty when nothing usable is left.
QString cleanFileName(const QString& name);

} // namespace yq
