#pragma once

#include <QString>

namespace yq {

// True for a table or column name that may be written into a statement
// unquoted: letters (Chinese included), digits and "_", not starting with a
// digit, short enough for the server.
bool isSafeIdentifier(const QString& name);

} // namespace yq
