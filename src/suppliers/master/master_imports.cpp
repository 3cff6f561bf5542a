#include "suppliers/master/master_imports.h"

#include "db/db.h"
#include "db/statement.h"
#include "db/transaction.h"
#include "sheets/sheet_reader.h"
#include "suppliers/master/supplier_kinds.h"
#include "util/numbers.h"

#include <QRegularExpression>

#include <functional>
#include <optional>

namespace yq::suppliers {

namespace {

// The cell as a number when it holds one and nothing else.
std::optional<double> cellNumber(const SheetTable& t, int row, int col)
{
    bool ok = false;
    const double v = t.text(row, col).trimmed().toDouble(&ok);
    return ok ? std::optional<double>(round15(v)) : std::nullopt;
}

// Excel's numbering of a sheet row (the headings are row 1).
QString rowRefused(int row, const QString& why)
{
    return QStringLiteral("工作表第%1行不能导入：%2，没有导入任何数据！").arg(row + 1).arg(why);
}

// Kind flags as the supplier tab writes them: four "0"/"1" characters in an
// allowed combination.
std::optional<QString> flagsProblem(const QString& flags)
{
    static const QRegularExpression fourFlags(QStringLiteral("^[01]{4}$"));
    if (!fourFlags.match(flags).hasMatch())
        return QStringLiteral("类别“%1”应为四位0或1的标志（如1000）").arg(flags);
    if (const auto problem = kindProblem(kindsOf(flags)))
        return QStringLiteral("类别“%1”：%2").arg(flags, *problem);
    return std::nullopt;
}

// What importing one row came to.
struct RowOutcome {
    enum Kind { Inserted, EndOfList, Refused } kind = Inserted;
    QString why; // for a refused row
};
using RowImport = std::function<RowOutcome(const SheetTable& sheet, int row, Statement& insert)>;

const QString kNothingImported = QStringLiteral("数据导入失败，没有导入任何数据！");

// One sheet into one table in a single transaction: a refused row leaves
// the table as it was, since importing the workbook again would repeat the
// rows that went in.
ImportResult importSheet(Db& db, const QString& workbook, const QString& sheetName, const QString& insertSql,
                         const RowImport& importRow)
{
    const SheetResult read = readSheet(workbook, sheetName);
    if (!read.ok())
        return {false, 0, read.message};
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok())
        return {false, 0, kNothingImported};
    Statement insert(db, insertSql);
    int imported = 0;
    for (int row = 1; row < read.table.rowCount(); ++row) {
        const RowOutcome r = importRow(read.table, row, insert);
        if (r.kind == RowOutcome::EndOfList)
            break;
        if (r.kind == RowOutcome::Refused)
            return {false, 0, rowRefused(row, r.why)};
        ++imported;
    }
    if (!tx.commit())
        return {false, 0, kNothingImported};
    return {true, imported, kImportDone};
}

RowOutcome refused(const QString& why)
{
    return {RowOutcome::Refused, why};
}

RowOutcome inserted(int written)
{
    return written == 1 ? RowOutcome{} : refused(QStringLiteral("数据库拒绝了这一行"));
}

} // namespace

ImportResult importSuppliers(Db& db, const QString& workbook)
{
    const QString sql = QStringLiteral("insert into 原材料供应商 (编号, 类别, 供应商名称, 姓名, 法人职务, 邮政编号, 电话, 地址, "
                                       "付款限额, 银行, 银行帐号, 核算标志, 信用代码, 票据类型, 税率) "
                                       "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    return importSheet(db, workbook, QStringLiteral("原材料供应商"), sql,
                       [&db](const SheetTable& sheet, int row, Statement& insert) {
        const QString numberText = sheet.text(row, 0).trimmed();
        const std::optional<double> number = cellNumber(sheet, row, 0);
        // An empty or 0 number is the end of the list.
        if (numberText.isEmpty() || (number && *number == 0))
            return RowOutcome{RowOutcome::EndOfList, {}};
        if (!number || *number != static_cast<int>(*number) || *number < 0)
            return refused(QStringLiteral("编号“%1”不是整数").arg(numberText));
        const QString flags = sheet.text(row, 1).trimmed();
        if (const auto problem = flagsProblem(flags))
            return refused(*problem);
        const QString name = sheet.text(row, 2);
        const std::optional<double> accounting = cellNumber(sheet, row, 11);
        if (!accounting)
            return refused(QStringLiteral("核算标志应为0或1"));
        if (db.exists(QStringLiteral("select 1 from 原材料供应商 where 编号 = ?"), {int(*number)}))
            return refused(QStringLiteral("编号%1已经存在").arg(int(*number)));
        if (db.exists(QStringLiteral("select 1 from 原材料供应商 where 供应商名称 = ?"), {name}))
            return refused(QStringLiteral("供应商“%1”已经存在").arg(name));
        return inserted(insert.exec({int(*number), flags, name, sheet.text(row, 3), sheet.text(row, 4), sheet.text(row, 5),
                                     sheet.text(row, 6), sheet.text(row, 7), round15(sheet.number(row, 8)),
                                     sheet.text(row, 9), sheet.text(row, 10), *accounting != 0 ? 1 : 0,
                                     sheet.text(row, 12), sheet.text(row, 13), sheet.text(row, 14)}));
    });
}

ImportResult importPrices(Db& db, const QString& workbook)
{
    const QString sql = QStringLiteral("insert into 材料价格表 (供应商名称, 类别, 类别2, 品牌, 品名, 规格, 单位, 单位平均价格, "
                                       "厂家, 省份, 城市, 区县, 电话, 备注) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    return importSheet(db, workbook, QStringLiteral("原材料价格"), sql,
                       [](const SheetTable& sheet, int row, Statement& insert) {
        const std::optional<double> price = cellNumber(sheet, row, 8);
        if (!price)
            return refused(QStringLiteral("单位平均价格“%1”不是数字").arg(sheet.text(row, 8)));
        QVariantList values;
        for (int col = 1; col <= 14; ++col)
            values << (col == 8 ? QVariant(*price) : QVariant(sheet.text(row, col)));
        return inserted(insert.exec(values));
    });
}

} // namespace yq::suppliers
