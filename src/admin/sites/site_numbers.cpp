#include "admin/sites/site_numbers.h"

#include "sheets/sheet_reader.h"
#include "util/numbers.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace yq::sites {

double typedFigure(const QString& text)
{
    return round15(leadingNumber(text));
}

int leadingInt(const QString& text)
{
    const double v = std::trunc(yq::leadingNumber(text));
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        return 0;
    return static_cast<int>(v);
}

bool readsAsNumber(const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral("^[+-]?(?:\\d[\\d,]*(?:\\.\\d*)?|\\.\\d+)(?:[eEdD][+-]?\\d+)?$"));
    return re.match(text.trimmed()).hasMatch();
}

QDate readDate(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{4})([-/])(\\d{1,2})\\2(\\d{1,2})$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
}

QString cleanTypedName(const QString& text)
{
    QString s = text;
    s.remove(QStringLiteral("\r\n"));
    return s.trimmed();
}

} // namespace yq::sites
