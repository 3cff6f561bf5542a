#include "people/typed_values.h"

#include "sheets/sheet_reader.h"
#include "util/numbers.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace yq::people {

QDate readTypedDate(const QString& text)
{
    static const QRegularExpression separated(QStringLiteral("^(\\d{4})([-/.])(\\d{1,2})\\2(\\d{1,2})$"));
    static const QRegularExpression compact(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
    const QString t = text.trimmed();
    if (const auto m = separated.match(t); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    if (const auto m = compact.match(t); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return {};
}

QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

double typedNumber(const QString& text)
{
    return round15(leadingNumber(text));
}

int typedWhole(const QString& text)
{
    const double v = std::trunc(leadingNumber(text));
    if (!(v <= std::numeric_limits<int>::max() && v >= std::numeric_limits<int>::min()))
        return 0;
    return static_cast<int>(v);
}

QString figureText(double value)
{
    return plainNumber(value);
}

std::optional<double> plainCellNumber(const QString& text)
{
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString t = text.trimmed();
    if (!plain.match(t).hasMatch())
        return std::nullopt;
    return round15(t.toDouble());
}

std::optional<double> figureCell(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    return plainCellNumber(text);
}

} // namespace yq::people
