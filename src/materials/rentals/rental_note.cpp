#include "materials/rentals/rental_note.h"

#include "sheets/sheet_reader.h"
#include "util/date_text.h"
#include "util/numbers.h"

#include <QHash>
#include <QSet>

namespace yq::rentals {

namespace {

QString cell(const GridRow& row, int col)
{
    return row.value(col);
}

RentalCheck refuse(const QString& message, RentalCheck::Focus focus, Prompt::Icon icon = Prompt::Icon::Information)
{
    RentalCheck c;
    c.message = message;
    c.focus = focus;
    c.icon = icon;
    return c;
}

} // namespace

QList<RentalLine> linesOf(const QList<GridRow>& rows)
{
    QList<RentalLine> lines;
    for (const GridRow& r : rows) {
        if (cell(r, ColName).trimmed().isEmpty())
            break;
        lines << RentalLine{cell(r, ColCategory2).trimmed(), cell(r, ColName).trimmed(), cell(r, ColSpec).trimmed(),
                            cell(r, ColUnit).trimmed(),      leadingNumber(cell(r, ColQty)),
                            leadingNumber(cell(r, ColTotal)), leadingNumber(cell(r, ColDailyRent)),
                            cell(r, ColWarehouse).trimmed()};
    }
    return lines;
}

std::optional<QString> totalQty(const QString& unit, const QString& spec, const QString& qty)
{
    static const QSet<QString> kByLength{QStringLiteral("根"), QStringLiteral("米"), QStringLiteral("m"),
                                         QStringLiteral("M")};
    if (!kByLength.contains(unit.trimmed()) || spec.trimmed().isEmpty())
        return std::nullopt;
    return plainNumber(round15(leadingNumber(spec) * leadingNumber(qty)));
}

QString proposeDailyRent(Db& db, const QString& lessor, const QString& name)
{
    const QVariant price = db.firstValue(
        QStringLiteral("select 单位平均价格 from 材料价格表 where 品名 = ? and 供应商名称 = ?"), {name, lessor.trimmed()});
    const double value = isNothing(price) ? 0 : leadingNumber(price.toString());
    return value == 0 ? QString() : plainNumber(value);
}

RentalCheck ValidateRentalNote(const RentalHeader& h, const QList<GridRow>& rows)
{
    using F = RentalCheck::Focus;
    if (h.site.trimmed().isEmpty())
        return refuse(QStringLiteral("工地名称不能为空！"), F::Site);
    if (h.lessor.trimmed().isEmpty())
        return refuse(QStringLiteral("租赁商不能为空！"), F::Lessor);
    if (h.type.trimmed().isEmpty())
        return refuse(QStringLiteral("业务类型不能为空！"), F::Type);
    if (h.date.trimmed().isEmpty())
        return refuse(QStringLiteral("日期不能为空！"), F::Date);
    const QString date = storedDate(h.date.trimmed());
    if (date.isEmpty())
        return refuse(QStringLiteral("日期格式输入不正确，正确格式\r\n应为( ####-##-##)。"), F::Date);
    if (h.maker.trimmed().isEmpty())
        return refuse(QStringLiteral("经办或制单人不能为空！"), F::Maker);
    // Lines are taken down to the first empty one: a filled line below a gap
    // would be lost without a word.
    bool gap = false;
    for (int i = 0; i < rows.size(); ++i) {
        const bool empty = cell(rows[i], ColName).trimmed().isEmpty();
        if ((i == 0 && empty) || (gap && !empty))
            return refuse(kGapMessage, F::None);
        gap = gap || empty;
    }
    if (rows.isEmpty())
        return refuse(kGapMessage, F::None);
    if (h.remark.size() > 100)
        return refuse(QStringLiteral("备注字数超限制，字符不能大于100,中间的每个空格都算一个字符)"), F::Remark,
                      Prompt::Icon::None);
    RentalCheck dup = CheckLineDuplicates(rows);
    if (!dup.ok)
        return dup;
    RentalCheck ok;
    ok.ok = true;
    ok.date = date;
    return ok;
}

RentalCheck CheckLineDuplicates(const QList<GridRow>& rows)
{
    // The first line that recurs further down is named.
    QHash<std::pair<QString, QString>, int> last;
    for (int i = 0; i < rows.size(); ++i)
        last.insert({cell(rows[i], ColName).trimmed(), cell(rows[i], ColSpec).trimmed()}, i);
    for (int i = 0; i < rows.size(); ++i) {
        const std::pair<QString, QString> key{cell(rows[i], ColName).trimmed(), cell(rows[i], ColSpec).trimmed()};
        // A row without a 品名 is no line.
        if (key.first.isEmpty() || last.value(key) == i)
            continue;
        return refuse(QStringLiteral("材料‘") + key.first + key.second + QStringLiteral("’重复,请检查!"),
                      RentalCheck::Focus::None);
    }
    RentalCheck ok;
    ok.ok = true;
    return ok;
}

} // namespace yq::rentals
