#include "materials/rentals/rental_plan.h"

namespace yq::rentals {

std::optional<QList<TakenLine>> rentalTakenByPlan(Db& db, const QString& planNo)
{
    QList<TakenLine> out;
    const bool ok = db.forEach(QStringLiteral("select 品名, 规格, sum(数量) from 租赁明细表 where 计划编号 = ? and 业务类型 = '租' "
                                              "group by 品名, 规格"),
                               {planNo}, [&](const QSqlQuery& q) {
                                   out << TakenLine{q.value(0), q.value(1), q.value(2).toDouble()};
                               });
    if (!ok)
        return std::nullopt;
    return out;
}

} // namespace yq::rentals
