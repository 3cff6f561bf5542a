#include "planning/budgets/budget_prices.h"

#include "db/db.h"
#include "planning/budgets/budget_input.h"
#include "session/session.h"
#include "util/numbers.h"

namespace yq::budgets {

std::optional<double> LastReceiptPrice(Db& db, const QString& name, const QString& spec, const QString& budgetDate)
{
    const QString date = storedDate(budgetDate);
    if (date.isEmpty())
        return std::nullopt;
    // Same-day receipts: the later number was entered last.
    const QVariant v = db.firstValue(QStringLiteral("select 单价 from 材料入库表"
                                                    " where 品名 = ? and coalesce(规格, '') = ? and 日期 <= ?"
                                                    " and 单价 is not null order by 日期 desc, 编号 desc"),
                                     {name.trimmed(), spec.trimmed(), date});
    if (isNothing(v))
        return std::nullopt;
    return round15(v.toDouble());
}

MaterialPriceFill LookupMaterialPrice(Db& db, const Session& session, const QString& name, const QString& spec,
                                      const QString& budgetDate)
{
    const QString n = name.trimmed();
    const QString s = spec.trimmed();
    db.keepAlive();
    MaterialPriceFill fill;

    const SqlClause scope = session.warehouses.in(QStringLiteral("库房编号"));
    const QVariant unit = db.firstValue(QStringLiteral("select distinct 单位 from 材料规格表"
                                                       " where 品名 = ? and coalesce(规格, '') = ? and 单位 is not null and")
                                            + scope.sql + QStringLiteral(" order by 单位"),
                                        Args{n, s} + scope.args);
    fill.unit = isNothing(unit) ? QString() : unit.toString().trimmed();

    const QVariant average = db.firstValue(QStringLiteral("select 单位平均价格 from 材料规格表"
                                                          " where 品名 = ? and coalesce(规格, '') = ?"
                                                          " and 单位平均价格 is not null order by 库房编号"),
                                           {n, s});
    if (!isNothing(average))
        fill.price = plainNumber(average.toDouble());
    else if (const std::optional<double> last = LastReceiptPrice(db, n, s, budgetDate))
        fill.price = plainNumber(*last);
    return fill;
}

} // namespace yq::budgets
