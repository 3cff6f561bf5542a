#include "materials/master/master_common.h"

#include "db/db.h"
#include "numbering/whole_numbers.h"

#include <cmath>
#include <limits>

namespace yq {

namespace {

// Only the three numbered master tables; the name never comes from input.
bool isNumberedTable(const QString& table)
{
    return table == QStringLiteral("材料规格表") || table == QStringLiteral("材料品名表") ||
           table == QStringLiteral("库房信息表");
}

} // namespace

std::optional<int> wholeNumber(double v)
{
    const double r = std::round(v);
    if (!std::isfinite(r) || r > std::numeric_limits<int>::max() || r < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(r);
}

int highestNoPlusOne(Db& db, const QString& table)
{
    if (!isNumberedTable(table))
        return 1;
    return static_cast<int>(db.sumValue(QStringLiteral("select max(编号) from ") + table)) + 1;
}

std::optional<bool> noInUse(Db& db, const QString& table, int no)
{
    if (!isNumberedTable(table))
        return std::nullopt;
    bool used = false;
    const bool ran = db.readUntil(QStringLiteral("select 1 from ") + table + QStringLiteral(" where 编号 = ?"), {no},
                                  [&](const QSqlQuery&) {
                                      used = true;
                                      return false;
                                  });
    if (!ran)
        return std::nullopt;
    return used;
}

std::optional<int> takeFreeNo(Db& db, const QString& table, std::optional<int> proposed)
{
    // Takes the table's lock first, so the proposed number is tested under it.
    const auto next = takeNextWholeNo(db, table);
    if (!next || !proposed)
        return next;
    const auto used = noInUse(db, table, *proposed);
    if (!used)
        return std::nullopt;
    return *used ? next : proposed;
}

} // namespace yq
