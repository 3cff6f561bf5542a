#include "session/session.h"

#include <QVariant>

namespace yq {

namespace {

QString text(const QSqlRecord& r, const char* column)
{
    return r.value(QString::fromLatin1(column)).toString();
}

int number(const QSqlRecord& r, const char* column)
{
    const QVariant v = r.value(QString::fromLatin1(column));
    if (v.isNull())
        return 0;
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Only letters and digits reach the work table's name.
QString safeId(const QString& id)
{
    QString out;
    for (const QChar c : id)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
            (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            out += c;
    return out;
}

} // namespace

QString Session::printTable() const
{
    return QStringLiteral("find") + safeId(curUserId);
}

QString Session::printView() const
{
    return printTable() + QStringLiteral("ST");
}

Session Session::fromUserRow(const QSqlRecord& row, const QStringList& tickedSites)
{
    Session s;
    const QVariant fl = row.value(QStringLiteral("Functionlist"));
    s.functionList = fl.isNull() ? QStringLiteral("No") : fl.toString();
    s.displayTk = number(row, "DisplayTk");
    s.displayDp = number(row, "DisplayDp");
    s.curUserId = text(row, "PersonID");
    s.curUserName = text(row, "PersonName");
    s.curGroupId = text(row, "GroupID");
    s.djFindbz = number(row, "DjFindbz");
    s.sites = SiteScope(tickedSites);
    s.warehouses = WarehouseScope::fromKfList(text(row, "KfList"));
    return s;
}

} // namespace yq
