#pragma once

#include "planning/common/line_sheet.h"
#include "planning/plans/plan_lines.h"

namespace yq::plans {

// The sheet of a plan import workbook: a heading row, then one line per row
// with 类别, 二级类别, 品名, 规格, 单位, 计划数量, 单价, 金额, 计划到货日期
// and 备注 in columns B to K.
inline const QString kPlanSheet = QStringLiteral("计划表");
inline const QString kPlanImportDone = QStringLiteral("数据导入成功！");

// Reads the whole sheet "计划表" (see readLineSheet); nothing is imported when
// it cannot be read whole.
planning::LineSheetRead readPlanSheet(const QString& path);

} // namespace yq::plans
