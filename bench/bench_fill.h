#pragma once

// Stock rows of a company's years of work, for the benchmarks of the lists
// that read 材料规格表: warehouses 1..n named "库房n", three categories with
// 30 second levels each, and a catalogue of material names.
#include "db/db.h"
#include "db/transaction.h"

#include <QSqlQuery>
#include <QStringList>

namespace yq::bench {

inline const QStringList kCategories = {QStringLiteral("大材"), QStringLiteral("零星材料"), QStringLiteral("租赁材料")};
constexpr int kSubsPerCategory = 30;

inline QString warehouseName(int no)
{
    return QStringLiteral("库房%1").arg(no);
}

// Name k of the catalogue carries one category and second level.
inline QString nameCategory(int k)
{
    return kCategories[k % 3];
}
inline QString nameSub(int k)
{
    return QStringLiteral("%1类%2").arg(nameCategory(k)).arg(k / 3 % kSubsPerCategory);
}
inline QString materialName(int k)
{
    return QStringLiteral("材料%1").arg(k);
}

struct StockShape {
    int rows = 0;
    int warehouses = 0;
    int names = 0;       // distinct 品名
    bool catalogue = false;  // also fill 材料品名表 with every name
};

// Row i lies in warehouse i % warehouses + 1 (a warehouse's rows scattered
// over the table, as years of postings leave them); each warehouse holds
// every name in turn, a repeat with another 规格. A quarter of the rows are
// out of stock (数量 0).
inline void fillStock(Db& db, const StockShape& s)
{
    Transaction tx(db);
    for (int w = 1; w <= s.warehouses; ++w)
        db.exec("insert into 库房信息表 (编号, 名称) values (?, ?)", {w, warehouseName(w)});
    QSqlQuery q(db.connection());
    q.prepare("insert into 材料规格表 (编号, 类别, 类别2, 品名, 规格, 单位, 库房编号, 数量, 单位平均价格, 金额)"
              " values (?, ?, ?, ?, ?, '吨', ?, ?, 10, ?)");
    for (int i = 0; i < s.rows; ++i) {
        const int w = i % s.warehouses;
        const int j = i / s.warehouses;             // the row's place in its warehouse
        const int k = (j + 37 * w) % s.names;       // warehouses start at different names
        const double quantity = j % 4 == 0 ? 0 : j % 50 + 1;
        q.addBindValue(i + 1);
        q.addBindValue(nameCategory(k));
        q.addBindValue(nameSub(k));
        q.addBindValue(materialName(k));
        q.addBindValue(QStringLiteral("规格%1").arg(j / s.names));
        q.addBindValue(w + 1);
        q.addBindValue(quantity);
        q.addBindValue(quantity * 10);
        q.exec();
    }
    if (s.catalogue) {
        q.prepare("insert into 材料品名表 (编号, 类别, 类别2, 品名) values (?, ?, ?, ?)");
        for (int k = 0; k < s.names; ++k) {
            q.addBindValue(k + 1);
            q.addBindValue(nameCategory(k));
            q.addBindValue(nameSub(k));
            q.addBindValue(materialName(k));
            q.exec();
        }
    }
    tx.commit();
    db.exec("analyze");
}

} // namespace yq::bench
