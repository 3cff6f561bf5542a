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

} // namespace yq
