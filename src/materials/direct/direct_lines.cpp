#include "materials/direct/direct_lines.h"

#include "db/db.h"
#include "materials/direct/direct_draft.h"
#include "pickers/line_import/line_sources.h"
#include "sheets/sheet_reader.h"
#include "util/money.h"
#include "util/numbers.h"
#include "util/stored_text.h"

#include <QHash>
#include <QSqlQuery>

namespace yq::direct {

namespace {

QString key(const QString& name, const QString& spec)
{
    return name.trimmed() + QChar(0x1f) + spec.trimmed();
}

bool flagOn(const QVariant& v)
{
    const QString t = textOf(v).trimmed();
    if (t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
        return true;
    return !t.isEmpty() && t.compare(QStringLiteral("false"), Qt::CaseInsensitive) != 0 && t.toDouble() != 0;
}

QStringList gridRow(const QString& category, const QString& category2, const QString& name, const QString& spec,
                    const QString& unit, const QString& qty, const QString& price, const QString& amount)
{
    QStringList row(LineColCount);
    row[ColCategory] = category;
    row[ColCategory2] = category2;
    row[ColName] = name;
    row[ColSpec] = spec;
    row[ColUnit] = unit;
    row[ColQty] = qty;
    row[ColPrice] = price;
    row[ColAmount] = amount;
    return row;
}

} // namespace

receipts::ReceiptSheetRead importSheetLines(const QString& path)
{
    return receipts::ReadLineSheet(path, kDirectSheet, ColCategory, {ColQty, ColPrice, ColAmount});
}

int placeLines(LineSink& grid, const QList<QStringList>& lines)
{
    // Free means columns 1 to 12 empty, as for receipt notes.
    return receipts::PlaceReceiptLines(grid, lines);
}

PlanLoad loadPlanLines(Db& db, const Session& session, const QString& site, const QString& planNo)
{
    PlanLoad out;
    pickers::ListQuery q;
    q.site = site;
    q.number = planNo;
    const pickers::Listing listed = pickers::listPlanRemainder(db, session, q);
    if (!listed.ok)
        return out;
    out.ok = true;
    out.site = listed.storedSite;
    if (listed.flags)
        out.flags = *listed.flags;
    // Listing cells: 序号, 类别, 类别2, 品名, 规格, 单位, open quantity, 单价, 金额, 计划数量.
    for (const QStringList& r : listed.rows) {
        out.rows << gridRow(r.value(1), r.value(2), r.value(3), r.value(4), r.value(5), r.value(6), r.value(7),
                            r.value(8));
        out.totalCents += toCents(leadingNumber(r.value(8)));
    }
    return out;
}

PriceFlags contractFlags(Db& db, const QString& contractNo)
{
    PriceFlags flags;
    flags.source = PriceFlags::Source::Contract;
    const Rows rows =
        db.rows(QStringLiteral("select 价格修改标志, 超采标志 from 供销合同表 where 编号 = ?"), {contractNo.trimmed()});
    if (rows.ok && !rows.empty()) {
        flags.priceLocked = flagOn(rows[0].value(0));
        flags.overBuy = int(rows[0].value(1).toDouble());
    }
    return flags;
}

ContractLoad loadContractLines(Db& db, const QString& contractNo)
{
    ContractLoad out;
    out.ok = db.forEach(QStringLiteral("select 材料类别, 类别2, 品名, 规格, 单位, 合同数量, 合同单价, 合同金额 "
                                       "from 供销合同明细表 where 合同编号 = ?"),
                        {contractNo.trimmed()}, [&](const QSqlQuery& r) {
                            const double amount = r.value(7).toDouble();
                            out.rows << gridRow(textOf(r.value(0)), textOf(r.value(1)), textOf(r.value(2)),
                                                textOf(r.value(3)), textOf(r.value(4)),
                                                plainNumber(r.value(5).toDouble()),
                                                plainNumber(r.value(6).toDouble()), plainNumber(amount));
                            out.totalCents += toCents(amount);
                        });
    if (!out.ok)
        out.rows.clear();
    return out;
}

ContractCheck checkLinesAgainstContract(Db& db, const QString& contractNo, const QList<QStringList>& planRows,
                                        bool planPriceLocked, const PriceFlags& contract)
{
    ContractCheck out;
    QHash<QString, double> prices;
    out.ok = db.forEach(QStringLiteral("select 品名, 规格, 合同单价 from 供销合同明细表 where 合同编号 = ?"),
                        {contractNo.trimmed()}, [&](const QSqlQuery& r) {
                            const QString k = key(textOf(r.value(0)), textOf(r.value(1)));
                            if (!prices.contains(k))
                                prices.insert(k, r.value(2).toDouble());
                        });
    if (!out.ok)
        return out;
    const bool keepPlanPrice = planPriceLocked && !contract.priceLocked;
    for (QStringList row : planRows) {
        if (row.value(ColName).trimmed().isEmpty())
            break;
        while (row.size() < LineColCount)
            row << QString();
        const auto found = prices.constFind(key(row[ColName], row[ColSpec]));
        if (found == prices.constEnd()) {
            if (contract.overBuy != 0)
                out.rows << row;
            continue;
        }
        if (!keepPlanPrice) {
            row[ColPrice] = plainNumber(*found);
            row[ColAmount] = plainNumber(round15(leadingNumber(row[ColQty]) * *found));
        }
        out.rows << row;
    }
    return out;
}

SpecFill specFill(Db& db, const QString& supplier, const QString& warehouse, const QString& category,
                  const QString& name, const QString& spec)
{
    SpecFill fill;
    const QVariant wh =
        db.firstValue(QStringLiteral("select 编号 from 库房信息表 where 名称 = ?"), {warehouse.trimmed()});
    fill.unit = textOf(db.firstValue(QStringLiteral("select 单位 from 材料规格表 where 库房编号 = ? and 类别 = ? and "
                                                    "品名 = ? and 规格 = ? order by 编号"),
                                     {wh, category.trimmed(), name.trimmed(), spec.trimmed()}));
    QVariant price = db.firstValue(
        QStringLiteral("select 单位平均价格 from 材料价格表 where 品名 = ? and 规格 = ? and 库房编号 = ? and 供应商编号 = "
                       "(select 编号 from 原材料供应商 where 供应商名称 = ?)"),
        {name.trimmed(), spec.trimmed(), wh, supplier.trimmed()});
    if (!price.isValid() || price.isNull())
        price = db.firstValue(QStringLiteral("select 单位平均价格 from 材料规格表 where 库房编号 = ? and 品名 = ? and "
                                             "规格 = ? order by 编号"),
                              {wh, name.trimmed(), spec.trimmed()});
    fill.price = plainNumber(price.toDouble());
    return fill;
}

} // namespace yq::direct
