#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace yq::issues {

inline const QString kIssueTable = QStringLiteral("材料出库表");
inline const QString kIssuePrefix = QStringLiteral("CK");
inline const QString kIssueReport = QStringLiteral("DcCkdBig.rpt");

// Columns of the line grid (MSH) of the issue windows.
enum IssueColumn {
    ColNo,
    ColWarehouse, // 库房名称
    ColCategory,  // 一级类别 (类别)
    ColCategory2, // 二级类别 (类别2)
    ColName,      // 品名
    ColSpec,      // 规格
    ColUnit,      // 单位
    ColQty,       // 数量 (总量)
    ColPrice,     // 单价
    ColAmount,    // 金额
    IssueColumnCount
};

// One grid row as the window shows it: the cell texts of columns 0 … 9.
using GridRow = QStringList;
QString gridCell(const GridRow& row, int col);

// The header of an issue note as the window's boxes hold it.
struct IssueHeader {
    QString number; // 编号, Txt(0)
    QString date;   // 日期, Txt(1)
    QString site;   // 工地名称, Cmb(0)
    QString unit;   // 承包商名称 (领料部门), Cmb(1)
    QString stage;  // 进度标志, Cmb(2)
    QString picker; // 提货人姓名, Cmb(3)
    QString remark; // 备注, Txt(2)
    QString maker;  // 制单人, Txt(3)
};

// One line as it is stored: texts trimmed, figures read from the cells.
struct IssueLine {
    QString warehouse;
    QString category;
    QString category2;
    QString name;
    QString spec;
    QString unit;
    double qty = 0;
    double price = 0;
    double amount = 0;
};

struct IssueNote {
    IssueHeader header;
    QList<IssueLine> lines;
};

// The lines the save stores: the grid rows from the top down to the first
// row whose warehouse cell is empty.
QList<IssueLine> linesOfGrid(const QList<GridRow>& rows);

} // namespace yq::issues
