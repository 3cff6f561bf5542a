#include "materials/issues/issue_check.h"

#include "sheets/sheet_reader.h"
#include "util/date_text.h"

#include <QList>

#include <array>

namespace yq::issues {

namespace {

IssueCheck refuse(const QString& message, IssueCheck::Focus focus, Prompt::Icon icon = Prompt::Icon::Information)
{
    IssueCheck c;
    c.message = message;
    c.focus = focus;
    c.icon = icon;
    return c;
}

using Key = std::array<QString, 3>;

Key duplicateKey(const GridRow& row)
{
    return {gridCell(row, ColWarehouse).trimmed(), gridCell(row, ColName).trimmed(), gridCell(row, ColSpec).trimmed()};
}

bool emptyKey(const Key& k)
{
    return k[0].isEmpty() && k[1].isEmpty() && k[2].isEmpty();
}

} // namespace

IssueCheck validateIssueNote(const IssueHeader& h, const QList<GridRow>& rows, const IssueCheckRules& rules)
{
    using F = IssueCheck::Focus;
    if (h.site.trimmed().isEmpty())
        return refuse(QStringLiteral("工地名称不能为空！"), rules.siteFocusOnSite ? F::Site : F::Unit);
    if (h.unit.trimmed().isEmpty())
        return refuse(QStringLiteral("领料部门不能为空！"), F::Unit);
    if (h.stage.trimmed().isEmpty())
        return refuse(QStringLiteral("工程进度不能为空！"), F::Stage);
    if (h.picker.trimmed().isEmpty())
        return refuse(QStringLiteral("领料人不能为空！"), F::Picker);
    if (h.date.trimmed().isEmpty())
        return refuse(QStringLiteral("出库日期不能为空！"), F::Date);
    const QString date = storedDate(h.date.trimmed());
    if (date.isEmpty())
        return refuse(QStringLiteral("日期格式输入不正确，正确格式\r\n应为( ####-##-##)。"), F::Date);
    if (h.remark.size() > 100)
        return refuse(QStringLiteral("备注字数超限制，字符不能大于100,中间的每个空格都算一个字符)"), F::Remark,
                      Prompt::Icon::None);

    auto cell = [&rules](const GridRow& row, int col) {
        const QString t = gridCell(row, col);
        return rules.trimCells ? t.trimmed() : t;
    };
    if (rows.isEmpty() || cell(rows.first(), ColWarehouse).isEmpty())
        return refuse(kGapMessage, F::None);
    int firstEmpty = static_cast<int>(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const GridRow& row = rows[i];
        if (cell(row, ColWarehouse).isEmpty()) {
            firstEmpty = i;
            break;
        }
        if (cell(row, ColCategory).isEmpty() || cell(row, ColName).isEmpty() || cell(row, ColQty).isEmpty())
            return refuse(QStringLiteral("第%1行存在(一级类别,品名,数量)为空的情况，请检查！").arg(i + 1), F::None,
                          Prompt::Icon::None);
    }
    if (rules.positiveQuantity)
        for (int i = 0; i < firstEmpty; ++i)
            if (leadingNumber(gridCell(rows[i], ColQty).trimmed()) <= 0) {
                IssueCheck c = refuse(kQtyNotPositive, F::None);
                c.row = i + 1;
                return c;
            }
    // A filled row below the first empty one would be left out of the save
    // without a word.
    for (int i = firstEmpty + 1; i < rows.size(); ++i)
        if (!gridCell(rows[i], ColWarehouse).trimmed().isEmpty())
            return refuse(kGapMessage, F::None);

    QList<Key> keys;
    keys.reserve(rows.size());
    for (const GridRow& row : rows)
        keys << duplicateKey(row);
    for (int i = 0; i < keys.size(); ++i) {
        if (emptyKey(keys[i]))
            continue;
        for (int j = i + 1; j < keys.size(); ++j)
            if (keys[j] == keys[i])
                return refuse(QStringLiteral("材料‘") + keys[i][0] + keys[i][1] + keys[i][2] +
                                  QStringLiteral("’重复,请检查!"),
                              F::None);
    }
    IssueCheck ok;
    ok.ok = true;
    ok.date = date;
    return ok;
}

} // namespace yq::issues
