#include "text/amount_in_words.h"

#include <QRegularExpression>

#include <cmath>

namespace yq {

namespace {

const QString kDigits = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
const QString kUnits = QStringLiteral(" 拾佰仟");

// Rounds a plain decimal text to cents, half away from zero, on the digits
// themselves so that "1.005" gives 1.01. Sets integer digits and the two
// decimals; false when the text is no plain decimal.
bool roundPlainDecimal(const QString& text, bool* negative, QString* integer, QString* cents)
{
    static const QRegularExpression plain(QStringLiteral("^\\s*([+-]?)(\\d*)(?:\\.(\\d*))?\\s*$"));
    const auto m = plain.match(text);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return false;
    *negative = m.captured(1) == QLatin1String("-");
    QString digits = m.captured(2);
    QString frac = m.captured(3) + QStringLiteral("000");
    QString whole = (digits.isEmpty() ? QStringLiteral("0") : digits) + frac.left(2);
    if (frac.at(2) >= QLatin1Char('5')) {
        // Add one cent, carrying through the digits.
        int i = static_cast<int>(whole.size()) - 1;
        for (; i >= 0; --i) {
            if (whole[i] == QLatin1Char('9')) {
                whole[i] = QLatin1Char('0');
            } else {
                whole[i] = QChar(whole[i].unicode() + 1);
                break;
            }
        }
        if (i < 0)
            whole.prepend(QLatin1Char('1'));
    }
    *cents = whole.right(2);
    QString intPart = whole.left(whole.size() - 2);
    while (intPart.size() > 1 && intPart.front() == QLatin1Char('0'))
        intPart.remove(0, 1);
    *integer = intPart.isEmpty() ? QStringLiteral("0") : intPart;
    return true;
}

bool fromDouble(double v, bool* negative, QString* integer, QString* cents)
{
    if (!std::isfinite(v))
        return false;
    return roundPlainDecimal(QString::number(v, 'f', 6), negative, integer, cents);
}

QString words(const QString& integer, const QString& cents)
{
    QString text;
    // Decimals: 分 first, then 角 in front of it; a zero writes nothing.
    if (cents != QLatin1String("00")) {
        const int fen = cents[1].digitValue();
        const int jiao = cents[0].digitValue();
        if (fen != 0)
            text.prepend(kDigits[fen] + QStringLiteral("分"));
        if (jiao != 0)
            text.prepend(kDigits[jiao] + QStringLiteral("角"));
    }
    const bool integerZero = integer.count(QLatin1Char('0')) == integer.size();
    if (!integerZero) {
        text.prepend(QStringLiteral("元"));
        const int n = static_cast<int>(integer.size());
        auto digitAt = [&](int place) { return place < n ? integer[n - 1 - place].digitValue() : 0; };
        for (int p = 0; p < n; ++p) {
            if (p > 0 && p % 8 == 0) {
                text.prepend(QStringLiteral("亿"));
            } else if (p % 8 == 4) {
                bool any = false;
                for (int q = p; q < p + 4; ++q)
                    any = any || digitAt(q) != 0;
                if (any)
                    text.prepend(QStringLiteral("万"));
            }
            const int d = digitAt(p);
            if (d != 0) {
                const int u = p % 4;
                text.prepend(kDigits[d] + (u ? QString(kUnits[u]) : QString()));
            } else if (!text.startsWith(QStringLiteral("元")) && !text.startsWith(QStringLiteral("万")) &&
                       !text.startsWith(QStringLiteral("亿")) && !text.startsWith(QStringLiteral("零"))) {
                text.prepend(QStringLiteral("零"));
            }
        }
    }
    if (text.isEmpty())
        return QStringLiteral("零元整");
    if (!text.endsWith(QStringLiteral("分")))
        text += QStringLiteral("整");
    return text;
}

QString build(bool negative, const QString& integer, const QString& cents)
{
    const QString w = words(integer, cents);
    if (negative && w != QStringLiteral("零元整"))
        return QStringLiteral("负") + w;
    return w;
}

} // namespace

QString AmountInWords(const QString& amount)
{
    bool negative = false;
    QString integer, cents;
    if (roundPlainDecimal(amount, &negative, &integer, &cents))
        return build(negative, integer, cents);
    // Exponent forms and the like: read as a number.
    bool ok = false;
    const double v = amount.trimmed().toDouble(&ok);
    if (ok && fromDouble(v, &negative, &integer, &cents))
        return build(negative, integer, cents);
    return QStringLiteral("零元整");
}

QString AmountInWords(double amount)
{
    bool negative = false;
    QString integer, cents;
    if (fromDouble(amount, &negative, &integer, &cents))
        return build(negative, integer, cents);
    return QStringLiteral("零元整");
}

} // namespace yq
