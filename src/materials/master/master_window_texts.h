#pragma once

// Texts and names the parts of the window 原材料参数设置 share.
#include <QString>

namespace yq::master_texts {

inline const QString kSaved = QStringLiteral("保存成功，是否继续添加下一条记录?");
inline const QString kIncomplete = QStringLiteral("请把信息填写完整！");
inline const QString kChooseCategory = QStringLiteral("请选择材料类别！");
inline const QString kNotRegistered = QStringLiteral("此库房没有在库房设置中登记！");
// A row changed or deleted meanwhile by another user.
inline const QString kGone = QStringLiteral("该记录已被他人修改或删除，请刷新后再操作！");
inline const QString kNotYourWarehouse = QStringLiteral("您没有该库房的权限，不能保存到该库房！");
inline const QString kRootKey = QStringLiteral("bh");

// The whole number a field's text begins with (0 when none or too big).
int wholeOf(const QString& text);

} // namespace yq::master_texts
