#include "planning/plans/plan_input.h"

#include "util/date_text.h"


#include <cmath>
#include <set>
#include <tuple>

namespace yq::plans {

namespace {

constexpr int kRemarkLimit = 100;

// A quantity the save can store: a plain number above 0, blanks around it allowed.
bool isQuantity(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) && v > 0;
}

PlanCheck refuse(PlanCheck check, const QString& message, PlanCheck::Focus focus,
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

PlanCheck validatePlan(const PlanHeader& header, const QList<GridRow>& rows)
{
    using Focus = PlanCheck::Focus;
    PlanCheck c;
    c.header = header;
    c.header.number = header.number.trimmed();
    c.header.site = header.site.trimmed();
    c.header.name = header.name.trimmed();
    c.header.date = header.date.trimmed();
    c.header.maker = header.maker.trimmed();
    c.header.stage = header.stage.trimmed();

    if (c.header.site.isEmpty())
        return refuse(c, QStringLiteral("项目或工地名称不能为空！"), Focus::None);
    if (c.header.name.isEmpty())
        return refuse(c, QStringLiteral("计划名称不能为空！"), Focus::Name);
    if (c.header.date.isEmpty())
        return refuse(c, QStringLiteral("入库日期不能为空！"), Focus::Date);
    const QString date = storedDate(c.header.date);
    if (date.isEmpty())
        return refuse(c, QStringLiteral("日期格式输入不正确，正确格式\r\n应为( ####-##-##)。"), Focus::Date);
    c.header.date = date;
    if (rows.isEmpty() || !isLineRow(rows.first()))
        return refuse(c, kLinesFirstMessage, Focus::Remark);
    if (c.header.remark.trimmed().isEmpty())
        c.header.remark = QStringLiteral("无");
    // Every character counts, blanks at either end too.
    if (c.header.remark.size() > kRemarkLimit)
        return refuse(c, QStringLiteral("备注字数超限制，字符不能大于100,中间的每个空格都算一个字符)"), Focus::Remark,
                      Prompt::Icon::None);
    c.header.remark = c.header.remark.trimmed();

    int lineCount = 0;
    while (lineCount < rows.size() && isLineRow(rows[lineCount]))
        ++lineCount;
    // The save stores no row after the first empty one: a line further down
    // would be lost without a word.
    for (int i = lineCount + 1; i < rows.size(); ++i)
        if (isLineRow(rows[i]))
            return refuse(c, kPlanGapMessage, Focus::Cell, Prompt::Icon::Information, lineCount + 1, ColCategory);
    for (int i = 0; i < lineCount; ++i) {
        const bool noName = gridCell(rows[i], ColName).trimmed().isEmpty();
        if (noName || !isQuantity(gridCell(rows[i], ColQty)))
            return refuse(c, QStringLiteral("第%1行存在(品名,数量)为空的情况，请检查！").arg(i + 1), Focus::Cell,
                          Prompt::Icon::None, i + 1, noName ? ColName : ColQty);
        const QString arrival = gridCell(rows[i], ColArrival).trimmed();
        if (!arrival.isEmpty() && storedDate(arrival).isEmpty())
            return refuse(c, QStringLiteral("第%1行计划到货日期格式不正确！").arg(i + 1), Focus::Cell,
                          Prompt::Icon::None, i + 1, ColArrival);
    }
    const DuplicateLine dup = checkDuplicateLines(rows.mid(0, lineCount));
    if (dup.row > 0)
        return refuse(c, dup.message, Focus::Cell, Prompt::Icon::Information, dup.row, ColName);
    c.ok = true;
    return c;
}

DuplicateLine checkDuplicateLines(const QList<GridRow>& rows)
{
    // The material is the triple, not its texts run together: "A" + "BC" is
    // not "AB" + "C".
    using Key = std::tuple<QString, QString, QString>;
    std::set<Key> seen;
    for (int i = 0; i < rows.size(); ++i) {
        const Key key{gridCell(rows[i], ColCategory).trimmed(), gridCell(rows[i], ColName).trimmed(),
                      gridCell(rows[i], ColSpec).trimmed()};
        const auto& [cat, name, spec] = key;
        if (cat.isEmpty() && name.isEmpty() && spec.isEmpty())
            continue;
        if (!seen.insert(key).second)
            return {i + 1, QStringLiteral("材料‘%1’重复,请检查!").arg(cat + name + spec)};
    }
    return {};
}

} // namespace yq::plans
