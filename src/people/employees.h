#pragma once

#include "db/db.h"
#include "session/scopes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {
struct Session;
}

namespace yq::people {

// The employee list's layout: the register and the employee query show it
// alike, one row per 员工表 row, the columns in this order.
inline const QString kEmployeeListFormat = QStringLiteral(
    "^员工编号|^姓名|^身份证|^部门|^电话|^住址|^到岗日期|^工资类型|^基本工资|^欠款金额|^备注|^工地名称|^银行|^银行账号|^范围外打卡");
inline const QStringList kEmployeeColumns = {
    QStringLiteral("编号"), QStringLiteral("姓名"),     QStringLiteral("身份证"),   QStringLiteral("工种"),
    QStringLiteral("电话"), QStringLiteral("住址"),     QStringLiteral("到岗日期"), QStringLiteral("工资类型"),
    QStringLiteral("基本工资"), QStringLiteral("欠款金额"), QStringLiteral("备注"), QStringLiteral("工地名称"),
    QStringLiteral("银行"), QStringLiteral("银行帐号"), QStringLiteral("范围外打卡")};
constexpr int kDebtColumn = 9;
constexpr int kRemarkLimit = 60;

// A statement's employee rows as the list shows them (null as ""); `ok`
// tells whether the statement ran.
QList<QStringList> readEmployeeRows(Db& db, const QString& sql, const Args& args, bool* ok = nullptr);

// The register's list: the employees of the user's sites and those without a site.
QList<QStringList> registerList(Db& db, const Session& session);

// The register's fields as typed.
struct EmployeeForm {
    QString number, name, idCard, trade, phone, address, startDate, wageType, baseWage, remark, site, bank, account;
    bool outOfRange = false;
};

// A refused entry: the message and the field (objectName) to focus.
struct FieldProblem {
    QString message;
    QString focus;
};

// The checks before a save, in the register's order.
std::optional<FieldProblem> checkEmployee(const EmployeeForm& form);

enum class SaveStatus {
    Saved,
    NumberTaken, // a typed number is in use already
    NoNumber,    // the day's numbers ran out (YG999)
    Stale,       // the row changed or went since it was listed
    Failed,      // the database refused
};

// Adds an employee. A number the user kept as proposed is taken again inside
// the save (another copy may have stored it meanwhile); a number he typed
// must be free. The number stored is written back into the form.
SaveStatus addEmployee(Db& db, EmployeeForm& form, const QString& proposal);
// Changes the employee listed as `listed` (the list row's cells), when the
// stored row still reads so; 编号 and 欠款金额 are not written.
SaveStatus changeEmployee(Db& db, const EmployeeForm& form, const QStringList& listed);
// Deletes it on the same condition.
SaveStatus deleteEmployee(Db& db, const QStringList& listed);

// The employee query window's conditions, boxes as typed.
struct EmployeeQuery {
    QString site, trade, wageType, name, startFrom, startTo;
};
// Its where clause (within the user's sites) and ordering; `badDate` names
// the date box that holds no date (0 none, 1 the first, 2 the second).
struct EmployeeFilter {
    SqlClause where;
    int badDate = 0;
};
EmployeeFilter employeeFilter(const Session& session, const EmployeeQuery& query);
QList<QStringList> queryEmployees(Db& db, const EmployeeFilter& filter);
// The matching employees copied into the user's work table (every column of
// 员工表) for the employee list print; the rows copied, -1 on failure.
int fillEmployeePrint(Db& db, const Session& session, const EmployeeFilter& filter);

} // namespace yq::people
