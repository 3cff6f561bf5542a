#pragma once

#include <QString>

namespace yq::people {

// Messages the people windows share.
inline const QString kDbFailed = QStringLiteral("操作数据库失败或网络中断,请稍后再试！");
inline const QString kStale = QStringLiteral("该记录已被他人修改或删除，请刷新后再操作！");
inline const QString kBadDate = QStringLiteral("输入的日期格式不合法，请重新输入！正确的格式应为：YYYY-MM-DD");
inline const QString kNothingToPrint = QStringLiteral("没有查询的数据，系统无法打印！");
inline const QString kNoResult = QStringLiteral("对不起，没有您要查询的结果！");
inline const QString kMustBeNumber = QStringLiteral("必须为数字");
inline const QString kSaved = QStringLiteral("保存成功，是否继续添加下一条记录?");
inline const QString kUnsaved = QStringLiteral("您添加或修改的数据未保存，确认放弃保存吗?");
inline const QString kImportDone = QStringLiteral("数据导入成功！");

} // namespace yq::people
