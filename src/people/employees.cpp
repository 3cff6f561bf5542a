#include "people/employees.h"

#include "db/dialect.h"
#include "db/transaction.h"
#include "numbering/doc_numbers.h"
#include "people/people_texts.h"
#include "people/typed_values.h"
#include "print/work_table.h"
#include "session/session.h"
#include "ui/value_text.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace yq::people {

namespace {

const QString kTable = QStringLiteral("员工表");
const QString kPrefix = QStringLiteral("YG");

// Stored dates are "yyyy-mm-dd"; an empty field stores null.
QVariant storedDate(const QString& typed)
{
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return QVariant(QMetaType::fromType<QString>());
    return dateText(readTypedDate(t));
}

// The columns the register writes, after 编号, in the table's order but
// without 欠款金额 (other areas keep the debt).
QVariantList fieldValues(const EmployeeForm& f)
{
    return {f.name.trimmed(),    f.idCard.trimmed(),  f.trade.trimmed(),   f.phone.trimmed(),
            f.address.trimmed(), storedDate(f.startDate), f.wageType.trimmed(), typedNumber(f.baseWage),
            f.remark.trimmed(),  f.site.trimmed(),    f.bank.trimmed(),    f.account.trimmed(),
            f.outOfRange ? 1 : 0};
}

// The listed row against the stored one, the debt left out: other areas
// change it while the list is open, and the register never writes it.
bool sameAsListed(const QStringList& stored, const QStringList& listed)
{
    if (stored.size() != listed.size())
        return false;
    for (int c = 0; c < stored.size(); ++c)
        if (c != kDebtColumn && stored[c] != listed[c])
            return false;
    return true;
}

// The stored row listed as `listed`, read for writing; Stale when it is no
// longer the one row of its number or reads otherwise.
SaveStatus checkListed(Db& db, const QStringList& listed)
{
    if (listed.isEmpty())
        return SaveStatus::Stale;
    bool ok = false;
    const QList<QStringList> stored = readEmployeeRows(
        db, QStringLiteral("select * from 员工表 where 编号 = ?") + dialect::forUpdate(db.backend()), {listed[0]}, &ok);
    if (!ok)
        return SaveStatus::Failed;
    if (stored.size() != 1 || !sameAsListed(stored[0], listed))
        return SaveStatus::Stale;
    return SaveStatus::Saved;
}

// Runs one statement on the employee listed as `listed`, in a transaction
// that first makes sure the stored row still reads so.
SaveStatus writeListed(Db& db, const QStringList& listed, const QString& sql, const Args& args)
{
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok())
        return SaveStatus::Failed;
    if (const SaveStatus s = checkListed(db, listed); s != SaveStatus::Saved)
        return s;
    if (db.exec(sql, args) != 1 || !tx.commit())
        return SaveStatus::Failed;
    return SaveStatus::Saved;
}

} // namespace

QList<QStringList> readEmployeeRows(Db& db, const QString& sql, const Args& args, bool* ok)
{
    QList<QStringList> out;
    QList<int> at;
    const bool ran = db.forEach(sql, args, [&](const QSqlQuery& q) {
        if (at.isEmpty())
            for (const QString& c : kEmployeeColumns)
                at << q.record().indexOf(c);
        QStringList cells;
        cells.reserve(at.size());
        for (int i : at)
            cells << valueText(q.value(i));
        out << cells;
    });
    if (ok)
        *ok = ran;
    return out;
}

QList<QStringList> registerList(Db& db, const Session& session)
{
    db.keepAlive();
    const SqlClause mine = session.sites.in(QStringLiteral("工地名称"));
    return readEmployeeRows(db,
                            QStringLiteral("select * from 员工表 where") + mine.sql +
                                QStringLiteral(" or 工地名称 = '' or 工地名称 is null order by 编号"),
                            mine.args);
}

std::optional<FieldProblem> checkEmployee(const EmployeeForm& form)
{
    if (form.number.isEmpty())
        return FieldProblem{QStringLiteral("员工编号不能为空！"), QStringLiteral("TxtYG(0)")};
    if (form.name.trimmed().isEmpty())
        return FieldProblem{QStringLiteral("员工姓名不能为空！"), QStringLiteral("TxtYG(1)")};
    if (form.trade.trimmed().isEmpty())
        return FieldProblem{QStringLiteral("部门不能为空！"), QStringLiteral("Cmb(0)")};
    if (!form.startDate.trimmed().isEmpty() && !readTypedDate(form.startDate).isValid())
        return FieldProblem{kBadDate, QStringLiteral("TxtYG(5)")};
    if (form.remark.trimmed().size() > kRemarkLimit)
        return FieldProblem{QStringLiteral("备注不能超过%1个字符，请检查！").arg(kRemarkLimit), QStringLiteral("TxtYG(8)")};
    return std::nullopt;
}

SaveStatus addEmployee(Db& db, EmployeeForm& form, const QString& proposal)
{
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok())
        return SaveStatus::Failed;
    // Every writer of a new number holds this key, so a free number stays free
    // until the insert.
    if (!dialect::lockForTransaction(db, QStringLiteral("masterno|%1|%2").arg(kTable, kPrefix)))
        return SaveStatus::Failed;
    QString number = form.number.trimmed();
    if (!proposal.isEmpty() && number == proposal.trimmed()) {
        number = takeMasterNo(db, kTable, kPrefix);
        if (number.isEmpty())
            return SaveStatus::NoNumber;
    } else if (db.exists(QStringLiteral("select 1 from 员工表 where 编号 = ?"), {number})) {
        return SaveStatus::NumberTaken;
    }
    const QVariantList v = fieldValues(form);
    const QVariantList values = QVariantList{number} + v.mid(0, 8) + QVariantList{0.0} + v.mid(8);
    if (db.exec(QStringLiteral("insert into 员工表 (编号, 姓名, 身份证, 工种, 电话, 住址, 到岗日期, 工资类型, 基本工资, 欠款金额, "
                               "备注, 工地名称, 银行, 银行帐号, 范围外打卡) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                values) != 1 ||
        !tx.commit())
        return SaveStatus::Failed;
    form.number = number;
    return SaveStatus::Saved;
}

SaveStatus changeEmployee(Db& db, const EmployeeForm& form, const QStringList& listed)
{
    return writeListed(db, listed,
                       QStringLiteral("update 员工表 set 姓名 = ?, 身份证 = ?, 工种 = ?, 电话 = ?, 住址 = ?, 到岗日期 = ?, "
                                      "工资类型 = ?, 基本工资 = ?, 备注 = ?, 工地名称 = ?, 银行 = ?, 银行帐号 = ?, 范围外打卡 = ? "
                                      "where 编号 = ?"),
                       fieldValues(form) + QVariantList{listed.value(0)});
}

SaveStatus deleteEmployee(Db& db, const QStringList& listed)
{
    return writeListed(db, listed, QStringLiteral("delete from 员工表 where 编号 = ?"), {listed.value(0)});
}

EmployeeFilter employeeFilter(const Session& session, const EmployeeQuery& query)
{
    EmployeeFilter f;
    const SqlClause mine = session.sites.in(QStringLiteral("工地名称"));
    QStringList parts{mine.sql.trimmed()};
    Args args = mine.args;
    const auto equal = [&](const QString& column, const QString& text) {
        if (text.trimmed().isEmpty())
            return;
        parts << column + QStringLiteral(" = ?");
        args << text.trimmed();
    };
    equal(QStringLiteral("工地名称"), query.site);
    equal(QStringLiteral("工种"), query.trade);
    equal(QStringLiteral("工资类型"), query.wageType);
    equal(QStringLiteral("姓名"), query.name);
    // A box of blanks is not empty: it must hold a date too.
    const std::pair<const QString*, const char*> bounds[] = {{&query.startFrom, " >= ?"}, {&query.startTo, " <= ?"}};
    for (int i = 0; i < 2; ++i) {
        const QString& text = *bounds[i].first;
        if (text.isEmpty())
            continue;
        const QDate d = readTypedDate(text);
        if (!d.isValid()) {
            f.badDate = i + 1;
            return f;
        }
        parts << QStringLiteral("到岗日期") + QString::fromLatin1(bounds[i].second);
        args << dateText(d);
    }
    // Employees without a start date first, then by start date.
    f.where = {QStringLiteral(" where ") + parts.join(QStringLiteral(" and ")) +
                   QStringLiteral(" order by case when 到岗日期 is null then 0 else 1 end, 到岗日期, 编号"),
               args};
    return f;
}

QList<QStringList> queryEmployees(Db& db, const EmployeeFilter& filter)
{
    db.keepAlive();
    return readEmployeeRows(db, QStringLiteral("select * from 员工表") + filter.where.sql, filter.where.args);
}

int fillEmployeePrint(Db& db, const Session& session, const EmployeeFilter& filter)
{
    if (!MakeTempTable(db, session, kTable))
        return -1;
    return db.exec(QStringLiteral("insert into %1 select * from 员工表").arg(session.printTable()) + filter.where.sql,
                   filter.where.args);
}

} // namespace yq::people
