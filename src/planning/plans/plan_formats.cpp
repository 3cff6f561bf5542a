#include "planning/plans/plan_formats.h"

#include "util/numbers.h"

#include <cmath>

namespace yq::plans {

QString hashFixed(double v, int decimals)
{
    const double rounded = roundDecimals(v, decimals);
    QString s = QString::number(std::fabs(rounded), 'f', decimals);
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    return rounded < 0 ? QLatin1Char('-') + s : s;
}

} // namespace yq::plans
