#include "people/employee_import.h"

#include "db/db.h"
#include "db/dialect.h"
#include "db/statement.h"
#include "db/transaction.h"
#include "people/people_texts.h"
#include "people/sheet_rows.h"
#include "people/typed_values.h"
#include "sheets/sheet_reader.h"

#include <QSet>

namespace yq::people {

namespace {

constexpr int kColumns = 14;
const QStringList kHeads = {QStringLiteral("编号"), QStringLiteral("姓名"), QStringLiteral("身份证"),
                            QStringLiteral("工种"), QStringLiteral("电话"), QStringLiteral("住址"),
                            QStringLiteral("到岗日期"), QStringLiteral("工资类型"), QStringLiteral("基本工资"),
                            QStringLiteral("欠款金额"), QStringLiteral("备注"), QStringLiteral("工地名称"),
                            QStringLiteral("银行"), QStringLiteral("银行帐号")};
enum Col { Number = 0, Name = 1, Start = 6, Wage = 8, Debt = 9 };

bool allEmpty(const SheetTable& t, int row)
{
    for (int c = 0; c < kColumns; ++c)
        if (!t.text(row, c).trimmed().isEmpty())
            return false;
    return true;
}

} // namespace

ImportOutcome importEmployees(Db& db, const QString& workbook)
{
    const SheetResult read = readSheet(workbook, QStringLiteral("员工表"));
    if (!read.ok())
        return {false, 0, read.message};
    const SheetTable& t = read.table;
    const SheetRefusal refuse(QStringLiteral("员工表"), kHeads);

    // Every row is checked before anything is written.
    QList<std::pair<int, QVariantList>> rows; // sheet row, values
    QSet<QString> numbers;
    for (int r = 1; r < t.rowCount(); ++r) {
        if (allEmpty(t, r))
            continue;
        const QString number = t.text(r, Number).trimmed();
        if (number.isEmpty())
            return {false, 0, refuse(r, Number, QStringLiteral("员工编号不能为空"))};
        if (numbers.contains(number))
            return {false, 0, refuse(r, Number, QStringLiteral("员工编号%1在表中重复").arg(number))};
        numbers.insert(number);
        if (t.text(r, Name).trimmed().isEmpty())
            return {false, 0, refuse(r, Name, QStringLiteral("员工姓名不能为空"))};
        QVariant start(QMetaType::fromType<QString>());
        if (const QString s = t.text(r, Start).trimmed(); !s.isEmpty()) {
            const QDate d = readTypedDate(s);
            if (!d.isValid())
                return {false, 0, refuse(r, Start, QStringLiteral("“%1”不是日期").arg(s))};
            start = dateText(d);
        }
        double figures[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            const int c = i == 0 ? Wage : Debt;
            const std::optional<double> v = figureCell(t.text(r, c));
            if (!v)
                return {false, 0, refuse.notANumber(r, c, t.text(r, c))};
            figures[i] = *v;
        }
        QVariantList values{number};
        for (int c = 1; c < kColumns; ++c) {
            if (c == Start)
                values << start;
            else if (c == Wage || c == Debt)
                values << figures[c == Wage ? 0 : 1];
            else
                values << t.text(r, c);
        }
        values << 0;
        rows << std::pair{r, values};
    }

    db.keepAlive();
    Transaction tx(db);
    // The register's new numbers are taken under this key too.
    if (!tx.ok() || !dialect::lockForTransaction(db, QStringLiteral("masterno|员工表|YG")))
        return {false, 0, kDbFailed};
    Statement used(db, QStringLiteral("select 1 from 员工表 where 编号 = ?"));
    Statement insert(db, QStringLiteral("insert into 员工表 (编号, 姓名, 身份证, 工种, 电话, 住址, 到岗日期, 工资类型, 基本工资, "
                                        "欠款金额, 备注, 工地名称, 银行, 银行帐号, 范围外打卡) "
                                        "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    for (const auto& [r, values] : rows) {
        bool taken = false;
        if (!used.readUntil({values[0]}, [&](const QSqlQuery&) { return !(taken = true); }))
            return {false, 0, kDbFailed};
        if (taken)
            return {false, 0, refuse(r, Number, QStringLiteral("员工编号%1已经存在").arg(values[0].toString()))};
        if (insert.exec(values) != 1)
            return {false, 0, kDbFailed};
    }
    if (!tx.commit())
        return {false, 0, kDbFailed};
    return {true, int(rows.size()), kImportDone};
}

} // namespace yq::people
