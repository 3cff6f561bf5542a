#pragma once

#include "planning/budgets/budget_lines.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace yq::plans {

using budgets::GridRow;
using budgets::gridCell;
using budgets::isLineRow;

// Columns of the plan window's line grid `MSH` (and of the audit window's).
enum PlanColumn {
    ColNo = 0,    // 序号
    ColCategory,  // 类别 (物资类别)
    ColCategory2, // 二级类别 (类别2)
    ColName,      // 品名
    ColSpec,      // 规格
    ColUnit,      // 单位
    ColQty,       // 计划数量 (数量)
    ColPrice,     // 单价(元) (计划单价)
    ColAmount,    // 金额(元) (计划金额)
    ColArrival,   // 计划到货日期
    ColRemark,    // 备注 (备注2)
    PlanColumnCount
};

inline const QString kPlanTable = QStringLiteral("采购计划表");
inline const QString kPlanPrefix = QStringLiteral("JH");

// The header of a plan, as the window's boxes hold it.
struct PlanHeader {
    QString number;          // 编号, Txt(0)
    QString site;            // 工地名称, Cmb(0)
    QString name;            // 计划名称, Txt(1)
    QString date;            // 日期, Txt(2)
    QString maker;           // 计划人, Txt(3)
    QString remark;          // 备注, Txt(4)
    QString stage;           // 进度标志, Cmb(2)
    bool priceLocked = false; // 价格修改标志, CK
    bool priceHidden = false; // 价格隐藏标志, Ckjg
    bool rental = false;      // 租赁标志, CkZl
};

// One line as it is stored and printed.
struct PlanLine {
    int no = 0;
    QString category;  // trimmed
    QString category2;
    QString name;
    QString spec;
    QString unit;
    double qty = 0;    // the number the cell begins with
    double price = 0;
    double amount = 0; // as the grid computed it, rounded to the fen
    QString arrival;   // "yyyy-mm-dd" or empty
    QString remark;    // 备注2
};

// The lines of the grid: the rows from the top down to the first without a
// 类别, numbered 1 … n, texts trimmed, figures read from the start of their
// cells, an arrival date in its stored form (empty when the cell is empty).
QList<PlanLine> linesOfGrid(const QList<GridRow>& rows);

// The cells of a line as the grids show them (column 0 the line's number):
// figures as plain numbers, a missing unit as "无".
GridRow gridRowOf(const PlanLine& line);

} // namespace yq::plans
