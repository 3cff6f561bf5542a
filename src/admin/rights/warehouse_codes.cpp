#include "admin/rights/warehouse_codes.h"

#include "db/db.h"

namespace yq {

void WarehouseCodeTable::fill(const QList<Warehouse>& warehouses)
{
    if (!warehouses.isEmpty())
        m_entries = warehouses;
}

int WarehouseCodeTable::codeOfName(const QString& name) const
{
    for (const Warehouse& w : m_entries)
        if (w.name == name)
            return w.number;
    return 0;
}

QString WarehouseCodeTable::nameOfCode(int number) const
{
    for (const Warehouse& w : m_entries)
        if (w.number == number)
            return w.name;
    return {};
}

QString warehouseNo(Db& db, const QString& name)
{
    const QVariant v = db.firstValue(QStringLiteral("select 编号 from 库房信息表 where 名称 = ?"), {name});
    return isNothing(v) ? QString() : v.toString();
}

QString warehouseName(Db& db, int number)
{
    const QVariant v = db.firstValue(QStringLiteral("select 名称 from 库房信息表 where 编号 = ?"), {number});
    return isNothing(v) ? QString() : v.toString();
}

} // namespace yq
