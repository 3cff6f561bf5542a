#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace yq::transfers {

inline const QString kTransferTable = QStringLiteral("材料调拨表");
inline const QString kTransferPrefix = QStringLiteral("DB");
inline const QString kTransferReport = QStringLiteral("DbD.rpt");

// Columns of the line grid (MSH) of the transfer windows.
enum TransferColumn {
    ColNo,
    ColCategory,  // 类别
    ColCategory2, // 二级类别 (类别2)
    ColName,      // 品名
    ColSpec,      // 规格
    ColUnit,      // 单位
    ColQty,       // 调拨数量
    ColPrice,     // 单价(元)
    ColAmount,    // 金额(元)
    TransferColumnCount
};

using GridRow = QStringList;
QString gridCell(const GridRow& row, int col);

// The header of a transfer note as the window's boxes hold it.
struct TransferHeader {
    QString number;        // 编号, Txt(0)
    QString date;          // 日期, Txt(1)
    QString fromWarehouse; // 调出库房名称, Txt(2)
    QString fromSite;      // 调出工地名称, Txt(3)
    QString toWarehouse;   // 调入库房名称, Txt(4)
    QString toSite;        // 调入工地名称, Txt(5)
    QString maker;         // 制单人, Txt(6)
    QString remark;        // 备注, Txt(7)
    QString mover;         // 调拨人, Cmb(0)
    QString collector;     // 提货人, Cmb(1)
};

struct TransferLine {
    QString category;
    QString category2;
    QString name;
    QString spec;
    QString unit;
    double qty = 0;
    double price = 0;
    double amount = 0;
};

struct TransferNote {
    TransferHeader header;
    QList<TransferLine> lines;
};

// The lines a save stores: the grid rows from the top down to the first row
// whose 类别 cell is empty; figures by their leading number.
QList<TransferLine> linesOfGrid(const QList<GridRow>& rows);

// A line as the grid shows it (columns 1 … 8).
QStringList cellsOf(const TransferLine& line);

} // namespace yq::transfers
