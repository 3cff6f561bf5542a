#include "admin/rights/row_insert.h"

namespace yq {

bool insertRows(Db& db, const QString& head, const QList<Args>& rows)
{
    // Stays well below the embedded database's limit of bound values.
    constexpr int kRowsPerStatement = 200;
    for (qsizetype from = 0; from < rows.size(); from += kRowsPerStatement) {
        const qsizetype to = std::min(rows.size(), from + kRowsPerStatement);
        QString sql = head + QStringLiteral(" values ");
        Args args;
        for (qsizetype i = from; i < to; ++i) {
            const Args& row = rows[i];
            QString marks;
            for (qsizetype c = 0; c < row.size(); ++c)
                marks += c == 0 ? QStringLiteral("?") : QStringLiteral(",?");
            sql += (i == from ? QString() : QStringLiteral(",")) + QLatin1Char('(') + marks + QLatin1Char(')');
            args += row;
        }
        if (db.exec(sql, args) < 0)
            return false;
    }
    return true;
}

} // namespace yq
