#include "materials/rentals/rental_import.h"

#include "materials/rentals/rental_plan.h"
#include "ui/value_text.h"
#include "util/numbers.h"
#include "util/stored_text.h"

#include <QHash>
#include <QSqlQuery>

namespace yq::rentals {

namespace {

GridRow emptyRow()
{
    return GridRow(RentalColumnCount);
}

} // namespace

std::optional<PlanImport> importRentalPlan(Db& db, const QString& planNo)
{
    const QString number = planNo.trimmed();
    const auto taken = rentalTakenByPlan(db, number);
    if (!taken)
        return std::nullopt;
    QHash<std::pair<QString, QString>, double> used;
    for (const TakenLine& t : *taken)
        used[{valueText(t.name), valueText(t.spec)}] += t.qty;
    PlanImport out;
    bool first = true;
    const bool ok = db.forEach(
        QStringLiteral("select 工地名称, 类别2, 品名, 规格, 单位, 数量, 计划单价, 价格修改标志, 价格隐藏标志 from 采购计划表 "
                       "where 编号 = ? order by 序号"),
        {number}, [&](const QSqlQuery& q) {
            if (first) {
                out.site = valueText(q.value(0));
                out.flags.priceLocked = storedFlag(q.value(7));
                out.flags.pricesHidden = storedFlag(q.value(8));
                first = false;
            }
            const double planned = q.value(5).toDouble();
            const double open = planned - used.value({valueText(q.value(2)), valueText(q.value(3))});
            if (!(open > 0))
                return;
            GridRow row = emptyRow();
            row[ColCategory2] = valueText(q.value(1));
            row[ColName] = valueText(q.value(2));
            row[ColSpec] = valueText(q.value(3));
            row[ColUnit] = valueText(q.value(4));
            row[ColQty] = plainNumber(round15(open));
            if (!out.flags.pricesHidden)
                row[ColDailyRent] = plainNumber(q.value(6).toDouble());
            out.lines << row;
        });
    if (!ok)
        return std::nullopt;
    if (out.lines.isEmpty())
        out.message = QStringLiteral("该采购计划已经入库完毕，请重新选择采购计划！");
    return out;
}

std::optional<PriceFlags> rentalContractFlags(Db& db, const QString& contractNo)
{
    const Rows r = db.rows(QStringLiteral("select 价格修改标志, 超采标志 from 供销合同表 where 编号 = ?"), {contractNo.trimmed()});
    if (!r.ok)
        return std::nullopt;
    PriceFlags f;
    f.source = PriceFlags::Source::Contract;
    if (!r.empty()) {
        f.priceLocked = storedFlag(r[0].value(0));
        f.overBuy = r[0].value(1).toInt();
    }
    return f;
}

std::optional<QList<GridRow>> importRentalContract(Db& db, const QString& contractNo)
{
    QList<GridRow> out;
    const bool ok = db.forEach(
        QStringLiteral("select 类别2, 品名, 规格, 单位, 合同数量, 合同单价 from 供销合同明细表 where 合同编号 = ? order by ID"),
        {contractNo.trimmed()}, [&](const QSqlQuery& q) {
            GridRow row = emptyRow();
            row[ColCategory2] = valueText(q.value(0));
            row[ColName] = valueText(q.value(1));
            row[ColSpec] = valueText(q.value(2));
            row[ColUnit] = valueText(q.value(3));
            row[ColTotal] = plainNumber(q.value(4).toDouble());
            row[ColDailyRent] = valueText(q.value(5));
            out << row;
        });
    if (!ok)
        return std::nullopt;
    return out;
}

std::optional<ContractCheck> checkAgainstContract(Db& db, const QString& contractNo, const QList<GridRow>& lines,
                                                  const PriceFlags& plan, const PriceFlags& contract)
{
    QHash<std::pair<QString, QString>, QVariant> prices;
    const bool ok = db.forEach(QStringLiteral("select 品名, 规格, 合同单价 from 供销合同明细表 where 合同编号 = ?"),
                               {contractNo.trimmed()}, [&](const QSqlQuery& q) {
                                   prices.insert({valueText(q.value(0)).trimmed(), valueText(q.value(1)).trimmed()},
                                                 q.value(2));
                               });
    if (!ok)
        return std::nullopt;
    // The plan's price stays only where it prevails and the contract's does not.
    const bool keepPlanPrice = plan.priceLocked && !contract.priceLocked;
    ContractCheck out;
    for (const GridRow& line : lines) {
        if (line.value(ColName).trimmed().isEmpty())
            break;
        const auto it = prices.constFind({line.value(ColName).trimmed(), line.value(ColSpec).trimmed()});
        if (it == prices.constEnd()) {
            if (contract.overBuy != 0)
                out.lines << line;
            continue;
        }
        GridRow row = line;
        if (!keepPlanPrice)
            row[ColDailyRent] = plainNumber(it->toDouble());
        out.lines << row;
    }
    if (out.lines.isEmpty())
        out.message = QStringLiteral("该供应商的该供销合同中的材料不在该采购计划中，请检查！");
    return out;
}

} // namespace yq::rentals
