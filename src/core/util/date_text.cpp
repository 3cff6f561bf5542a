#include "util/date_text.h"

#include <QDate>
#include <QRegularExpression>

namespace yq {

QString storedDate(const QString& text)
{
    static const QRegularExpression separated(QStringLiteral("^(\\d{4})([-/.])(\\d{1,2})\\2(\\d{1,2})$"));
    static const QRegularExpression compact(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
    static const QRegularExpression chinese(QStringLiteral("^(\\d{4})年(\\d{1,2})月(\\d{1,2})日?$"));
    const QString t = text.trimmed();
    QDate date;
    for (const QRegularExpression* form : {&separated, &compact, &chinese}) {
        const QRegularExpressionMatch m = form->match(t);
        if (!m.hasMatch())
            continue;
        // The separated form captures its separator second.
        const int y = 1, mo = form == &separated ? 3 : 2, d = mo + 1;
        date = QDate(m.captured(y).toInt(), m.captured(mo).toInt(), m.captured(d).toInt());
        break;
    }
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString storedDateText(const QString& text)
{
    const QString date = storedDate(text);
    return date.isEmpty() ? text : date;
}

} // namespace yq
