#include "suppliers/master/tab_logic.h"

#include "db/db.h"
#include "sheets/sheet_reader.h"
#include "ui/value_text.h"
#include "util/numbers.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace yq::suppliers {

double numberOf(const QString& text)
{
    return round15(leadingNumber(text));
}

int wholeNumberOf(const QString& text)
{
    return static_cast<int>(leadingNumber(text));
}

GridRows readGridRows(Db& db, const QString& sql, const QVariantList& args, const QStringList& columns,
                      const CellShape& shape)
{
    db.keepAlive();
    GridRows rows;
    QList<int> at;
    db.forEach(sql, args, [&](const QSqlQuery& q) {
        if (at.isEmpty()) {
            const QSqlRecord r = q.record();
            for (const QString& c : columns)
                at << r.indexOf(c);
        }
        QStringList cells;
        cells.reserve(columns.size());
        for (int i = 0; i < columns.size(); ++i) {
            const QVariant v = at[i] >= 0 ? q.value(at[i]) : QVariant();
            std::optional<QString> shaped = shape ? shape(columns[i], v) : std::nullopt;
            cells << (shaped ? *shaped : valueText(v));
        }
        rows << std::move(cells);
    });
    return rows;
}

} // namespace yq::suppliers
