#include "pickers/doc_query/query_run.h"

#include "lookups/lookups.h"
#include "sheets/sheet_reader.h"
#include "ui/value_text.h"
#include "util/numbers.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace yq::docquery {

namespace {

QString cellText(const Cell& cell, const QSqlRecord& rec, int position)
{
    const QVariant v = cell.kind == CellKind::Position ? QVariant() : rec.value(cell.field);
    switch (cell.kind) {
    case CellKind::Position:
        return QString::number(position);
    case CellKind::Field:
        return valueText(v);
    case CellKind::LeadingNumber:
        // A state or level that was never written counts as 0.
        return plainNumber(leadingNumber(valueText(v)));
    case CellKind::PaymentText:
        return isNothing(v) ? QString() : (flagIsSet(v) ? QStringLiteral("已付") : QStringLiteral("未付"));
    case CellKind::ZeroWhenNull:
        return isNothing(v) ? QStringLiteral("0") : valueText(v);
    }
    return {};
}

bool hasFields(const QSqlRecord& rec, const QList<Cell>& cells)
{
    for (const Cell& c : cells)
        if (c.kind != CellKind::Position && rec.indexOf(c.field) < 0)
            return false;
    return true;
}

bool hasFields(const QSqlRecord& rec, const QList<RecordControl>& controls)
{
    for (const RecordControl& c : controls)
        if (rec.indexOf(c.field) < 0)
            return false;
    return true;
}

} // namespace

std::optional<bool> flagTick(const QVariant& value)
{
    if (isNothing(value))
        return std::nullopt;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = valueText(value).trimmed();
    if (text == QLatin1String("True"))
        return true;
    if (text == QLatin1String("False"))
        return false;
    bool number = false;
    const double n = text.toDouble(&number);
    if (number)
        return n != 0;
    return std::nullopt;
}

QueryOutcome runQuery(Db& db, const QueryCode& code, const SqlStatement& statement)
{
    QueryOutcome out;
    out.opener = code.opener;
    out.numbered = !code.cells.isEmpty() && code.cells.first().kind == CellKind::Position;
    db.keepAlive();
    bool fieldsOk = true;
    bool ran = false;
    if (code.isRecord()) {
        bool any = false;
        ran = db.readUntil(statement.sql, statement.args, [&](const QSqlQuery& q) {
            const QSqlRecord rec = q.record();
            any = true;
            if (!hasFields(rec, code.record)) {
                fieldsOk = false;
                return false;
            }
            for (const RecordControl& c : code.record) {
                const QVariant v = rec.value(c.field);
                if (!c.tick) {
                    out.record.texts.append({c.control, valueText(v)});
                } else if (const auto tick = flagTick(v)) {
                    out.record.ticks.append({c.control, *tick});
                }
            }
            return false; // the first record only
        });
        out.status = any ? QueryStatus::Found : QueryStatus::Empty;
    } else {
        QList<QStringList> rows;
        ran = db.readUntil(statement.sql, statement.args, [&](const QSqlQuery& q) {
            const QSqlRecord rec = q.record();
            if (rows.isEmpty() && !hasFields(rec, code.cells)) {
                fieldsOk = false;
                return false;
            }
            QStringList cells;
            cells.reserve(code.cells.size());
            for (const Cell& c : code.cells)
                cells << cellText(c, rec, int(rows.size()) + 1);
            rows << cells;
            return true;
        });
        out.rows = std::move(rows);
        out.status = out.rows.isEmpty() ? QueryStatus::Empty : QueryStatus::Found;
    }
    if (!ran || !fieldsOk) {
        out.status = QueryStatus::Failed;
        out.rows.clear();
        out.record = {};
    }
    return out;
}

} // namespace yq::docquery
