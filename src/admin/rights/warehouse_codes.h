#pragma once

#include <QList>
#include <QString>

namespace yq {

class Db;

// One warehouse of 库房信息表: its number and name.
struct Warehouse {
    int number = 0;
    QString name;
};

// The warehouse numbers and names the rights lists were filled with: grants
// and KfList store a warehouse by number while the lists show its name.
class WarehouseCodeTable {
public:
    // Replaces the table; an empty read keeps the former content.
    void fill(const QList<Warehouse>& warehouses);
    // The number of the first entry with exactly that name; 0 when none.
    int codeOfName(const QString& name) const;
    // The name of the first entry with that number; empty when none.
    QString nameOfCode(int number) const;

private:
    QList<Warehouse> m_entries;
};

// 库房信息表 read directly: the number of the first warehouse with that name
// as text (empty when none), and the name of a number (empty when none).
QString warehouseNo(Db& db, const QString& name);
QString warehouseName(Db& db, int number);

} // namespace yq
