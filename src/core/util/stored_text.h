#pragma once

#include <QString>
#include <QVariant>

namespace yq {

// Texts between the tables and the windows: a null column reads as "", and
// an empty text is written as "" rather than null (lists show a null as "无").
inline QString textOf(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

inline QString notNull(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

// A stored flag that may be a number, a boolean or a text: null, "",
// "False" and 0 are off; "True" and any other number are on.
inline bool storedFlag(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return false;
    const QString t = v.toString().trimmed();
    if (t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.isEmpty() || t.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
        return false;
    return t.toDouble() != 0;
}

} // namespace yq
