#include "report/report_data.h"

#include "db/db.h"
#include "db/identifiers.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace yq {

int ReportData::columnIndex(const QString& name) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant ReportData::value(int row, const QString& column) const
{
    const int c = columnIndex(column);
    if (row < 0 || row >= rows.size() || c < 0)
        return {};
    return rows[row].value(c);
}

std::optional<ReportData> readReportTable(Db& db, const QString& table)
{
    if (!isSafeIdentifier(table))
        return std::nullopt;
    ReportData data;
    bool first = true;
    const bool ok = db.forEach(QStringLiteral("select * from %1").arg(table), {}, [&](const QSqlQuery& q) {
        const QSqlRecord rec = q.record();
        if (first) {
            for (int i = 0; i < rec.count(); ++i)
                data.columns << rec.fieldName(i);
            first = false;
        }
        QVariantList row;
        row.reserve(rec.count());
        for (int i = 0; i < rec.count(); ++i)
            row << q.value(i);
        data.rows << row;
    });
    if (!ok)
        return std::nullopt;
    if (first) {
        // No rows: the columns still head the report.
        QSqlQuery q(db.connection());
        if (!q.exec(QStringLiteral("select * from %1 where 1=0").arg(table)))
            return std::nullopt;
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i)
            data.columns << rec.fieldName(i);
    }
    return data;
}

} // namespace yq
