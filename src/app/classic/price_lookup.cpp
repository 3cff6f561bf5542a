#include "app/classic/price_lookup.h"

#include "db/dialect.h"

namespace yq {

std::optional<PriceQuery> buildPriceQuery(const PriceConditions& c, Backend backend)
{
    QStringList tests;
    Args args;
    // A combo box counts when it holds any text; its value is trimmed.
    auto equal = [&](const QString& column, const QString& text) {
        if (text.isEmpty())
            return;
        tests << column + QStringLiteral(" = ?");
        args << text.trimmed();
    };
    auto contains = [&](const QString& column, const QString& text) {
        if (text.trimmed().isEmpty())
            return;
        tests << dialect::containsCi(backend, column);
        args << dialect::containsPattern(text.trimmed());
    };
    equal(QStringLiteral("供应商名称"), c.supplier);
    equal(QStringLiteral("类别"), c.category);
    equal(QStringLiteral("类别2"), c.category2);
    contains(QStringLiteral("品名"), c.name);
    contains(QStringLiteral("规格"), c.spec);
    if (tests.isEmpty())
        return std::nullopt;
    return PriceQuery{QStringLiteral("select 供应商名称, 类别, 类别2, 品牌, 品名, 规格, 单位, 单位平均价格, 备注, 厂家,"
                                     " 省份, 城市 from 材料价格表 where ")
                          + tests.join(QStringLiteral(" and ")),
                      args};
}

QVector<QStringList> findPrices(Db& db, const PriceQuery& query)
{
    QVector<QStringList> rows;
    if (!dialect::tableExists(db, QStringLiteral("材料价格表")))
        return rows;
    db.forEach(query.sql, query.args, [&](const QSqlQuery& q) {
        QStringList row;
        for (int i = 0; i < 12; ++i)
            row << (q.value(i).isNull() ? QString() : q.value(i).toString());
        rows.append(row);
    });
    return rows;
}

} // namespace yq
