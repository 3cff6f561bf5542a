#pragma once

#include <QString>

namespace yq::sites {

// Why a save was refused: the message to show and the control (by its
// objectName) that gets the focus, empty when the focus stays.
struct FieldProblem {
    QString message;
    QString focus;
    bool informationIcon = false;
};

// Shown when a save button finds nothing to add or change, instead of
// reporting a save that did not happen.
inline const QString kNothingToSave = QStringLiteral("没有需要保存的记录，请先点击【添加】或选择要修改的记录！");

} // namespace yq::sites
