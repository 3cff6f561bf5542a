#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace yq::machinery {

inline const QString kMachineTable = QStringLiteral("设备租赁表");
inline const QString kMachinePrefix = QStringLiteral("SBZL");
inline const QString kPaid = QStringLiteral("已付");
inline const QString kUnpaid = QStringLiteral("未付");
inline const QString kCash = QStringLiteral("现金");

// The header of a rental machinery note, as the entry window holds it.
struct MachineHeader {
    QString number;
    QString date;
    QString site;
    QString lessor;   // 供应商名称
    QString paidFlag; // "已付" or "未付"
    QString payMode;
    QString bank;
    QString bankAccount;
    QString handler; // 经办人
    QString maker;   // 制单人
    QString remark;
    QString contractNo;
};

// One line: a machine type rented, priced by a unit of time.
struct MachineLine {
    QString name; // 设备名称
    QString spec;
    QString unit;
    double qty = 0; // 租赁数量
    QString pricing; // 计价方式
    double price = 0;
    double billed = 0; // 计价数量
    QString startDate;
    QString endDate;
    double amount = 0; // 租赁金额
};

struct MachineNote {
    MachineHeader header;
    QList<MachineLine> lines;
};

// The line grid's columns, in the window's order.
enum MachineCol { ColName, ColSpec, ColUnit, ColQty, ColPricing, ColPrice, ColBilled, ColStart, ColEnd, ColAmount,
                  kMachineCols };
using GridRow = QStringList;

// The outcome of a check before the save: the first failure's message and
// the control (objectName) that takes the focus; empty when it stays.
struct MachineCheck {
    bool ok = false;
    QString message;
    QString focus;
    bool plain = false; // shown without the information icon
    QString date;       // the note's date as stored when ok
};

inline const QString kGapMessage = QStringLiteral("明细必须顺序填写不能空行或隔行填写！");
inline const QString kDateFormat = QStringLiteral("日期格式输入不正确，正确格式\r\n应为( ####-##-##)。");

// The header checks in their order, then the lines'. A paid note needs a
// payment mode, and a non-cash one its bank and account, as the audit asks.
MachineCheck ValidateMachineNoteHeader(const MachineHeader& header, const QList<GridRow>& rows);
// The lines: no filled row below an empty one, an amount on every named
// row, no two rows with the same (设备名称, 规格), dates as dates.
MachineCheck ValidateMachineNoteLines(const QList<GridRow>& rows);

// The amount the amount editor proposes for a row: 单价 × 租赁数量 ×
// 计价数量 as a plain number; empty when the row has no name or a factor
// is empty or no number.
QString proposeAmount(const GridRow& row);

// The named rows of the grid from the top, up to the first unnamed one.
QList<MachineLine> machineLinesOfGrid(const QList<GridRow>& rows);
GridRow gridRowOf(const MachineLine& line);

// 摘要 of the funds-flow row: "从" + lessor + "租赁(" + mode + ")".
QString machineFlowMemo(const QString& lessor, const QString& payMode);

// The built-in machine names of the 设备名称 editor.
QStringList builtInMachineNames();

} // namespace yq::machinery
