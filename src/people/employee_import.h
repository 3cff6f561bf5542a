#pragma once

#include <QString>

namespace yq {
class Db;
}

namespace yq::people {

// What an import came to: whether its rows went in, how many, and what to
// tell the user (the success notice or why nothing was imported).
struct ImportOutcome {
    bool ok = false;
    int rows = 0;
    QString message;
};

// Employees from the sheet "员工表" of a workbook (.xls or .xlsx): one per
// row below the headings, the columns by position (编号, 姓名, 身份证, 工种,
// 电话, 住址, 到岗日期, 工资类型, 基本工资, 欠款金额, 备注, 工地名称, 银行,
// 银行帐号); 范围外打卡 0. Rows whose cells are all empty are skipped. The
// whole sheet goes in at once or not at all: an empty or used 编号 (in the
// table or above in the sheet), an empty 姓名, a 到岗日期 that is no date or a
// figure that is no plain number refuses it, naming the row and column.
ImportOutcome importEmployees(Db& db, const QString& workbook);

} // namespace yq::people
