#pragma once

#include <QString>

namespace yq {
class AppContext;
}

namespace yq::saving {

// Prints a stored slip on "JcQrd.rpt": its shares with the stored auditors,
// or the message why not. False when nothing was shown.
bool printSlip(AppContext& ctx, const QString& number);

} // namespace yq::saving
