#include "suppliers/master/price_bulk_delete.h"

#include "db/db.h"

#include <QStringList>
#include <QVariantList>

namespace yq::suppliers {

bool PriceDeleteFilters::any() const
{
    for (const QString* text : {&supplier, &category, &category2, &brand, &name, &spec})
        if (!text->trimmed().isEmpty())
            return true;
    return false;
}

std::optional<int> deletePrices(Db& db, const PriceDeleteFilters& f)
{
    const std::pair<const char*, const QString*> filters[] = {
        {"供应商名称", &f.supplier}, {"类别", &f.category}, {"类别2", &f.category2},
        {"品牌", &f.brand},          {"品名", &f.name},     {"规格", &f.spec}};
    QStringList conditions;
    QVariantList args;
    for (const auto& [column, text] : filters) {
        if (text->trimmed().isEmpty())
            continue;
        conditions << QString::fromUtf8(column) + QStringLiteral(" = ?");
        args << text->trimmed();
    }
    // Without a filter the statement would empty the whole price list.
    if (conditions.isEmpty())
        return 0;
    db.keepAlive();
    const int deleted = db.exec(QStringLiteral("delete from 材料价格表 where ") + conditions.join(QStringLiteral(" and ")), args);
    return deleted < 0 ? std::nullopt : std::optional<int>(deleted);
}

QString deletedMessage(int rows)
{
    return QStringLiteral("删除成功！共删除%1条价格记录。").arg(rows);
}

} // namespace yq::suppliers
