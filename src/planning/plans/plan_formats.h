#pragma once

#include <QString>

namespace yq::plans {

// "###.00" / "###.000": fixed decimals, no grouping, a minus sign for
// negative values and no digit before the point when the integer part is 0
// (0.5 → ".50", 0 → ".00", -2 → "-2.00", 0.25 → ".250" with three).
QString hashFixed(double v, int decimals);

} // namespace yq::plans
