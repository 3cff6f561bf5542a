#include "session/scopes.h"

namespace yq {

namespace {

QString placeholders(qsizetype n)
{
    QString s;
    s.reserve(n * 2);
    for (qsizetype i = 0; i < n; ++i)
        s += i ? QStringLiteral(",?") : QStringLiteral("?");
    return s;
}

} // namespace

SqlClause inList(const QString& column, const Args& values)
{
    SqlClause c;
    if (values.isEmpty()) {
        c.sql = QStringLiteral(" 1=0");
        return c;
    }
    c.sql = QLatin1Char(' ') + column + QStringLiteral(" in (") + placeholders(values.size()) + QLatin1Char(')');
    c.args = values;
    return c;
}

SqlClause inList(const QString& column, const QStringList& values)
{
    Args args;
    args.reserve(values.size());
    for (const QString& v : values)
        args << v;
    return inList(column, args);
}

SiteScope::SiteScope(const QStringList& ticked) : m_sites(ticked)
{
    if (m_sites.isEmpty())
        m_sites << kTestSite;
}

SqlClause SiteScope::in(const QString& column) const
{
    return inList(column, m_sites);
}

SiteScope SiteScope::with(const QString& site) const
{
    SiteScope copy = *this;
    if (!copy.m_sites.contains(site))
        copy.m_sites << site;
    return copy;
}

WarehouseScope WarehouseScope::fromKfList(const QString& kfList)
{
    QList<int> numbers;
    for (const QString& item : kfList.split(QLatin1Char(','))) {
        bool ok = false;
        const int n = item.trimmed().toInt(&ok);
        if (ok && !numbers.contains(n))
            numbers << n;
    }
    return WarehouseScope(numbers);
}

SqlClause WarehouseScope::in(const QString& column) const
{
    Args values;
    for (int n : m_numbers)
        values << n;
    return inList(column, values);
}

WarehouseScope WarehouseScope::with(int number) const
{
    WarehouseScope copy = *this;
    if (!copy.m_numbers.contains(number))
        copy.m_numbers << number;
    return copy;
}

} // namespace yq
