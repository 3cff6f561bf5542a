#include "util/numbers.h"

#include <QRegularExpression>

#include <cmath>

namespace yq {

double round15(double v)
{
    if (!std::isfinite(v))
        return v;
    return QString::number(v, 'g', 15).toDouble();
}

double roundDecimals(double v, int decimals)
{
    if (!std::isfinite(v))
        return v;
    // Rounded on the decimal text, half away from zero, so that 10.8335
    // gives 10.834 although its binary value lies a hair below.
    const QString text = plainNumber(v);
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0 || text.size() - dot - 1 <= decimals)
        return text.toDouble();
    const bool up = text.at(dot + 1 + decimals) >= QLatin1Char('5');
    const double cut = text.left(dot + 1 + decimals).toDouble();
    if (!up)
        return cut;
    const double step = std::pow(10.0, -decimals);
    return round15(v < 0 ? cut - step : cut + step);
}

QString plainNumber(double v)
{
    if (!std::isfinite(v))
        return QString::number(v);
    v = round15(v);
    if (v == 0)
        return QStringLiteral("0");
    const int intDigits = static_cast<int>(std::floor(std::log10(std::fabs(v)))) + 1;
    QString s = QString::number(v, 'f', qMax(0, 15 - intDigits));
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s;
}

QString patternText(double v, int decimals)
{
    if (!std::isfinite(v))
        return QString::number(v);
    const double r = roundDecimals(v, decimals);
    QString s = QString::number(std::fabs(r), 'f', decimals);
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    else if (s == QLatin1String("0"))
        s.clear();
    const bool negative = r < 0 && s.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return negative ? QLatin1Char('-') + s : s;
}

QString percentText(double ratio)
{
    return patternText(round15(ratio * 100.0), 2) + QLatin1Char('%');
}

} // namespace yq
