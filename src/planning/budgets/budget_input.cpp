#include "planning/budgets/budget_input.h"

#include "util/date_text.h"

#include <QDate>
#include <QSet>
#include <QPair>

#include <cmath>

namespace yq::budgets {

namespace {

constexpr int kRemarkLimit = 100;

// A quantity the save can store: a plain number (blanks around it allowed)
// other than 0.
bool isQuantity(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) && v != 0;
}

BudgetCheck refuse(BudgetCheck check, const QString& message, BudgetCheck::Focus focus,
                   Prompt::Icon icon = Prompt::Icon::Information, int row = 0, int column = 0)
{
    check.ok = false;
    check.message = message;
    check.focus = focus;
    check.icon = icon;
    check.row = row;
    check.column = column;
    return check;
}

} // namespace

BudgetCheck CheckBudgetInput(const BudgetHeader& header, const QList<GridRow>& rows)
{
    using Focus = BudgetCheck::Focus;
    BudgetCheck c;
    c.header = {header.number.trimmed(), header.site.trimmed(), header.name.trimmed(), header.date.trimmed(),
                header.maker.trimmed(), header.remark, header.stage.trimmed()};

    if (c.header.site.isEmpty())
        return refuse(c, QStringLiteral("项目或工地名称不能为空！"), Focus::Site);
    if (c.header.name.isEmpty())
        return refuse(c, QStringLiteral("预算名称不能为空！"), Focus::Name);
    if (c.header.date.isEmpty())
        return refuse(c, QStringLiteral("预算日期不能为空！"), Focus::Date);
    c.header.date = storedDate(c.header.date);
    if (c.header.date.isEmpty()) {
        c.header.date = header.date.trimmed();
        return refuse(c, QStringLiteral("日期格式输入不正确，正确格式\r\n应为( ####-##-##)。"), Focus::Date);
    }
    if (rows.isEmpty() || !isLineRow(rows.first()))
        return refuse(c, kGapMessage, Focus::Remark);
    if (c.header.remark.trimmed().isEmpty())
        c.header.remark = QStringLiteral("无");
    // Every character counts, blanks at either end too.
    if (c.header.remark.size() > kRemarkLimit)
        return refuse(c, QStringLiteral("备注字数超限制，字符不能大于100,中间的每个空格都算一个字符)"), Focus::Remark,
                      Prompt::Icon::None);
    c.header.remark = c.header.remark.trimmed();

    // The lines run from row 1 to the first empty row; the save stores no row
    // after it, so a line further down would be lost without a word.
    int lineCount = 0;
    while (lineCount < rows.size() && isLineRow(rows[lineCount]))
        ++lineCount;
    for (int i = 0; i < lineCount; ++i) {
        const bool noName = gridCell(rows[i], ColName).trimmed().isEmpty();
        if (noName || !isQuantity(gridCell(rows[i], ColQty)))
            return refuse(c, QStringLiteral("第%1行存在(品名,数量)为空的情况，请检查！").arg(i + 1), Focus::Cell,
                          Prompt::Icon::None, i + 1, noName ? ColName : ColQty);
    }
    for (int i = lineCount + 1; i < rows.size(); ++i)
        if (isLineRow(rows[i]))
            return refuse(c, kGapMessage, Focus::Cell, Prompt::Icon::Information, lineCount + 1, ColCategory);

    // A material is the pair (品名, 规格): "钢管" + "48" is not "钢管4" + "8".
    QSet<QPair<QString, QString>> seen;
    for (int i = 0; i < lineCount; ++i) {
        const QPair<QString, QString> material{gridCell(rows[i], ColName).trimmed(), gridCell(rows[i], ColSpec).trimmed()};
        if (seen.contains(material))
            return refuse(c, QStringLiteral("材料‘%1’重复,请检查!").arg(material.first + material.second), Focus::Cell,
                          Prompt::Icon::Information, i + 1, ColName);
        seen.insert(material);
    }
    c.ok = true;
    return c;
}

} // namespace yq::budgets
