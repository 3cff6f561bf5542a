#pragma once

#include <QString>
#include <QVariant>

namespace yq {

// A database value as a list, a combo box or a report shows it: "" for
// null, numbers in plain decimal form ("12.5", "1200"), texts unchanged.
QString valueText(const QVariant& value);

} // namespace yq
