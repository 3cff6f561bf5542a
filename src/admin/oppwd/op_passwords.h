#pragma once

#include <QString>
#include <QStringList>

namespace yq {

class Db;

// The operation types whose passwords guard dangerous operations, as stored
// in 功能操作密码表.操作类型.
namespace op_type {
inline const QString kClearWarehouse = QStringLiteral("清空库房物资");
inline const QString kDeleteProject = QStringLiteral("删除项目");
inline const QString kChangeProject = QStringLiteral("修改项目");
inline const QString kDeleteSite = QStringLiteral("删除工地");
inline const QString kDeleteSupplierSettlement = QStringLiteral("删除供应商结算单");
inline const QString kDeleteWarehouse = QStringLiteral("删除库房");
inline const QString kDeleteOpeningCash = QStringLiteral("删除现金期初余额");
inline const QString kAuditDepths = QStringLiteral("设置或修改系统功能审核级别");
inline const QString kBankAccount = QStringLiteral("删除或修改银行账户");
} // namespace op_type

// Checks a typed operation password (blanks at both ends ignored) against
// the stored one. A type without a row or without a password never passes.
// A stored value still written as typed is accepted when equal and then
// stored hashed.
bool CheckOpPassword(Db& db, const QString& type, const QString& typed);

// The types that have a row, in the order the database gives them.
QStringList listOpPasswordTypes(Db& db);

enum class OpPasswordSave { Saved, AlreadySet, Failed };
// Adds the row of a type that has none (password stored hashed).
OpPasswordSave addOpPassword(Db& db, const QString& type, const QString& password);
// Sets a new password for the row of the type.
bool setOpPassword(Db& db, const QString& type, const QString& password);
bool deleteOpPassword(Db& db, const QString& type);

} // namespace yq
