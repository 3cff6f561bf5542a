#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace yq {
class Db;
struct Session;
}

namespace yq::stockquery {

inline const QString kInStock = QStringLiteral("仅显示有库存");
inline const QString kOutOfStock = QStringLiteral("仅显示无库存");

// The filter boxes of the stock query as typed (trimmed here where the
// conditions take them trimmed).
struct StockFilter {
    QString category;  // 类别, Cmb(0)
    QString category2; // 类别2, Cmb(3); only together with the category
    QString name;      // 品名, Cmb(1); not used by the keyword search
    QString spec;      // 规格, Cmb(2)
    QString warehouse; // 库房信息表.名称, Cmb(4); a name of no warehouse adds no condition
    QString state;     // Cmb(5): kInStock, kOutOfStock, anything else all rows
    // The keyword search: 品名 or 规格 contains the keyword, literally.
    std::optional<QString> keyword;
};

// One stock row as the list shows it.
struct StockRow {
    QString no;       // 编号
    QString category; // 类别
    QString name;     // 品名
    QString spec;     // 规格
    double qty = 0;   // 数量, 0 when empty
    QString unit;     // 单位
    QString warehouse; // the warehouse's name, empty when it names none
    double avgPrice = 0; // 单位平均价格, 0 when empty
    double value = 0;    // qty × avgPrice
};

struct StockList {
    bool ok = false;
    QList<StockRow> rows;
    double total = 0; // the values added in list order, rounded to 0.001 after each addition
};

// The stock rows of the user's warehouses that the filter admits, ordered
// by 品名, with the warehouse names from one join.
StockList queryStock(Db& db, const Session& session, const StockFilter& filter);

// The grid texts of one row, columns 1 … 9 of the list.
QStringList stockCells(const StockRow& row);

// Recreates the user's print work table with the stock list's ten columns
// (ID 1 … n in list order) and writes the grid rows into it, each a list of
// the grid's columns 0 … 9. Names are TEXT: a long name is printed whole.
bool fillStockPrint(Db& db, const Session& session, const QList<QStringList>& gridRows);

} // namespace yq::stockquery
