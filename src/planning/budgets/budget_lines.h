#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace yq::budgets {

// Columns of the budget window's line grid `MSH`.
enum BudgetColumn {
    ColNo = 0,     // 序号, the row number
    ColCategory,   // 类别
    ColCategory2,  // 类别2 (二级类别)
    ColName,       // 品名
    ColSpec,       // 规格
    ColUnit,       // 单位
    ColQty,        // 预算数量
    ColPrice,      // 预算单价(元)
    ColAmount,     // 预算金额(元)
    ColControl,    // 参与控制: "是" or "否"
    BudgetColumnCount
};

// One row of the line grid as the window shows it: the cell texts of
// columns 0 … 9 (missing cells read as empty). Element 0 of a list of rows
// is grid row 1.
using GridRow = QStringList;

inline const QString kControlled = QStringLiteral("是");
inline const QString kNotControlled = QStringLiteral("否");

// The header fields of a budget, as the window's boxes hold them.
struct BudgetHeader {
    QString number; // 编号, Txt(0)
    QString site;   // 工地名称, Cmb(0)
    QString name;   // 预算名称, Txt(1)
    QString date;   // 日期, Txt(2)
    QString maker;  // 预算人, Txt(3)
    QString remark; // 备注, Txt(4)
    QString stage;  // 进度标志, Cmb(1)
};

// One line as it is stored and printed.
struct BudgetLine {
    int no = 0;        // 序号 1 … n
    QString category;  // 类别, trimmed
    QString category2; // 类别2, as shown (not trimmed)
    QString name;      // 品名, trimmed
    QString spec;      // 规格, trimmed
    QString unit;      // 单位, trimmed
    double qty = 0;    // 预算数量: the number the cell begins with
    double price = 0;  // 预算单价
    double amount = 0; // 预算金额, as the grid computed it
    QString control;   // 控制标志: trimmed, "否" when the cell was empty
};

// The text of a cell of the row; "" beyond its end.
QString gridCell(const GridRow& row, int col);
// Whether a grid row holds a line: its 类别, trimmed, is not empty.
bool isLineRow(const GridRow& row);

// The lines the save stores and the print shows: the rows from the top up to
// the first row without a 类别, numbered 1 … n.
QList<BudgetLine> linesOfGrid(const QList<GridRow>& rows);

} // namespace yq::budgets
