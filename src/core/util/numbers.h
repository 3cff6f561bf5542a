#pragma once

#include <QString>

namespace yq {

// The figure as its 15-significant-digit decimal text read back: how amounts
// and quantities are written, without floating-point noise such as
// 0.30000000000000004.
double round15(double v);

// Rounded to a number of decimals as the display formats ("##0.000") do.
double roundDecimals(double v, int decimals);

// The plain decimal text of a figure: up to 15 significant digits, no
// grouping, no exponent, no trailing zeros ("12345.5", "80", "-0.25").
QString plainNumber(double v);
// The display patterns "###.000", "###.00" (decimals 3, 2): no grouping, no
// digit before the point under 1 (".500", "-.25", ".00" for zero), halves
// away from zero.
QString patternText(double v, int decimals);
// "##.00%": the ratio times 100 in that pattern with a per-cent sign
// (0.125 as "12.50%", 0 as ".00%").
QString percentText(double ratio);

} // namespace yq
