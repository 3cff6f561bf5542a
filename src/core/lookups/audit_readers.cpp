#include "lookups/audit_readers.h"

#include <QList>

#include <optional>

namespace yq {

namespace {

using Levels = std::array<QString, 6>;

QString levelColumn(const char* base, int level)
{
    return QString::fromUtf8(base) + (level == 1 ? QString() : QString::number(level));
}

// For each base name ("审核人" …) its six level columns from the first row.
// nullopt when the query failed or lacks a column; an empty list when the
// query holds no row.
std::optional<QList<Levels>> readLevels(Db& db, const QString& sql, const Args& args,
                                        std::initializer_list<const char*> bases)
{
    QList<Levels> groups;
    bool columnsOk = true;
    const bool ran = db.readUntil(sql, args, [&](const QSqlQuery& q) {
        const QSqlRecord rec = q.record();
        for (const char* base : bases) {
            Levels values;
            for (int level = 1; level <= 6; ++level) {
                const int col = rec.indexOf(levelColumn(base, level));
                if (col < 0) {
                    columnsOk = false;
                    return false;
                }
                values[level - 1] = q.value(col).toString();
            }
            groups << values;
        }
        return false;
    });
    if (!ran || !columnsOk)
        return std::nullopt;
    return groups;
}

} // namespace

bool ReadAuditTrail(Db& db, const QString& sql, const Args& args, AuditTrail& trail)
{
    const auto read = readLevels(db, sql, args, {"审核人", "审核意见"});
    if (!read)
        return false;
    if (!read->isEmpty())
        trail = AuditTrail{(*read)[0], (*read)[1]};
    return true;
}

bool ReadAuditStates(Db& db, const QString& sql, const Args& args, AuditStates& states)
{
    const auto read = readLevels(db, sql, args, {"审核状态"});
    if (!read)
        return false;
    if (!read->isEmpty())
        states = (*read)[0];
    return true;
}

PlanQty ReadPlanQty(Db& db, const QString& sql, const Args& args)
{
    PlanQty qty;
    db.readUntil(sql, args, [&](const QSqlQuery& q) {
        const QSqlRecord rec = q.record();
        double* targets[] = {&qty.budget, &qty.planned, &qty.received};
        const char* columns[] = {"预算数量", "计划数量", "入库数量"};
        for (int i = 0; i < 3; ++i) {
            const int col = rec.indexOf(QString::fromUtf8(columns[i]));
            if (col < 0)
                break;
            *targets[i] = q.value(col).toDouble(); // null reads as 0
        }
        return false;
    });
    return qty;
}

} // namespace yq
