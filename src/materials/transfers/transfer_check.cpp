#include "materials/transfers/transfer_check.h"

#include "util/date_text.h"

#include <array>

namespace yq::transfers {

namespace {

using Key = std::array<QString, 3>;

Key lineKey(const GridRow& row)
{
    return {gridCell(row, ColCategory).trimmed(), gridCell(row, ColName).trimmed(), gridCell(row, ColSpec).trimmed()};
}

// A quantity converts as a whole ("1.2.3" and "." do not) and is not 0.
bool goodQuantity(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && v != 0;
}

} // namespace

TransferCheck validateTransfer(const TransferHeader& h, const QList<GridRow>& rows)
{
    using F = TransferCheck::Focus;
    TransferCheck c;
    c.remark = h.remark.trimmed().isEmpty() ? QStringLiteral("无") : h.remark;
    auto refuse = [&c](const QString& message, F focus, Prompt::Icon icon = Prompt::Icon::Information) {
        c.message = message;
        c.focus = focus;
        c.icon = icon;
        return c;
    };
    if (h.fromSite.trimmed().isEmpty())
        return refuse(QStringLiteral("调出工地名称不能为空！"), F::FromSite);
    if (h.toSite.trimmed().isEmpty())
        return refuse(QStringLiteral("调入工地名称不能为空！"), F::ToSite);
    if (h.fromWarehouse.trimmed().isEmpty())
        return refuse(QStringLiteral("调出库房名称不能为空！"), F::FromWarehouse);
    if (h.toWarehouse.trimmed().isEmpty())
        return refuse(QStringLiteral("调入库房名称不能为空！"), F::ToWarehouse);
    const QString date = storedDate(h.date.trimmed());
    if (date.isEmpty())
        return refuse(QStringLiteral("日期格式输入不正确，正确格式\r\n应为( ####-##-##)。"), F::Date);
    if (rows.isEmpty() || gridCell(rows.first(), ColCategory).isEmpty())
        return refuse(QStringLiteral("入库明细必须顺序填写不能空行或隔行填写！"), F::None);
    if (c.remark.size() > 100)
        return refuse(QStringLiteral("备注字数超限制，字符不能大于100,中间的每个空格都算一个字符)"), F::Remark,
                      Prompt::Icon::None);
    for (int i = 0; i < rows.size(); ++i) {
        const GridRow& row = rows[i];
        if (gridCell(row, ColCategory).trimmed().isEmpty())
            break;
        if (!goodQuantity(gridCell(row, ColQty)) || gridCell(row, ColName).trimmed().isEmpty())
            return refuse(QStringLiteral("第%1行存在(品名,数量)为空的情况，请检查！").arg(i + 1), F::None,
                          Prompt::Icon::None);
    }
    QList<Key> keys;
    keys.reserve(rows.size());
    for (const GridRow& row : rows)
        keys << lineKey(row);
    for (int i = 0; i < keys.size(); ++i) {
        if (keys[i][0].isEmpty() && keys[i][1].isEmpty() && keys[i][2].isEmpty())
            continue;
        for (int j = i + 1; j < keys.size(); ++j)
            if (keys[j] == keys[i])
                return refuse(QStringLiteral("材料‘") + keys[i][0] + keys[i][1] + keys[i][2] +
                                  QStringLiteral("’重复,请检查!"),
                              F::None);
    }
    c.ok = true;
    c.date = date;
    return c;
}

} // namespace yq::transfers
