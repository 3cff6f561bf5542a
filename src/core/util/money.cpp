#include "util/money.h"

#include "util/numbers.h"

#include <cmath>

namespace yq {

namespace {

// Whole fen of a plain decimal text ("-12.345" → -1235), half away from zero.
qint64 centsOfDecimal(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 whole = 0;
    bool digits = false;
    for (; i < text.size() && text.at(i).isDigit(); ++i) {
        whole = whole * 10 + text.at(i).digitValue();
        digits = true;
    }
    int fraction[3] = {0, 0, 0};
    if (i < text.size() && text.at(i) == QLatin1Char('.')) {
        ++i;
        for (int d = 0; i < text.size() && text.at(i).isDigit(); ++i, ++d) {
            if (d < 3)
                fraction[d] = text.at(i).digitValue();
            digits = true;
        }
    }
    if (!digits)
        return 0;
    qint64 cents = whole * 100 + fraction[0] * 10 + fraction[1] + (fraction[2] >= 5 ? 1 : 0);
    return negative ? -cents : cents;
}

} // namespace

qint64 toCents(double yuan)
{
    if (!std::isfinite(yuan))
        return 0;
    return centsOfDecimal(plainNumber(yuan));
}

qint64 toCents(const QString& text)
{
    const QString t = text.trimmed();
    // An exponent form ("1e3") is read through the double it names.
    if (t.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (ok)
            return toCents(v);
    }
    return centsOfDecimal(t);
}

double fenRounded(double yuan)
{
    return round15(centsToYuan(toCents(yuan)));
}

QString centsText(qint64 cents)
{
    const bool negative = cents < 0;
    const quint64 a = negative ? static_cast<quint64>(-(cents + 1)) + 1 : static_cast<quint64>(cents);
    return QStringLiteral("%1%2.%3")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(a / 100)
        .arg(a % 100, 2, 10, QLatin1Char('0'));
}

} // namespace yq
