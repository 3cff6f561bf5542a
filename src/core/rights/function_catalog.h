#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace yq {

// One grantable function: its category (the number of the check list of the
// user-rights window, 1 to 14) and its rights name as the menus use it.
struct FunctionEntry {
    int category;
    QString name;
};

// The catalogue of every grantable function, in catalogue order (categories
// 1 to 11, then 14, 13 and 12). Two names stand in two categories each.
const QVector<FunctionEntry>& functionCatalog();

// The 32 audited document types, in the order of the audit menus.
const QStringList& auditTypeNames();
// "一级审核" … "六级审核" for levels 1 to 6.
QString auditLevelSuffix(int level);
// The rights name that grants auditing a type at a level, e.g. "采购计划一级审核".
QString auditRightName(const QString& type, int level);

// The caption of each category's list in user management ("基础维护" …).
QString functionCategoryCaption(int category);

} // namespace yq
