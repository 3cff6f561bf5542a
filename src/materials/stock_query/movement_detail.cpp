#include "materials/stock_query/movement_detail.h"

#include "db/db.h"
#include "db/identifiers.h"
#include "session/session.h"
#include "util/numbers.h"
#include "util/stored_text.h"

#include <QSqlQuery>

namespace yq::movement {

namespace {

const QStringList kNumerals = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十",
                               "十一", "十二", "十三", "十四", "十五"};

bool safeSource(const MovementSource& s, const QString& matchColumn)
{
    if (!isSafeIdentifier(s.table) || !isSafeIdentifier(matchColumn) || !isSafeIdentifier(s.summed))
        return false;
    for (const QString& f : s.fields)
        if (!isSafeIdentifier(f))
            return false;
    for (const auto& c : s.fixed)
        if (!isSafeIdentifier(c.first))
            return false;
    return s.fields.contains(s.summed);
}

} // namespace

MovementDetail movementDetail(Db& db, const Session& session, const MovementKey& key)
{
    MovementDetail detail;
    detail.layout = key.category == kRentedCategory ? Layout::Rented : Layout::Ordinary;
    const bool bySite = key.site.has_value();
    if (bySite == key.warehouse.has_value())
        return detail;
    db.keepAlive();
    detail.ok = true;
    for (const MovementSource& s : movementSources()) {
        if (s.layout != detail.layout)
            continue;
        const QString column = bySite ? s.siteColumn : s.warehouseColumn;
        if (column.isEmpty())
            continue;
        if (!safeSource(s, column)) {
            detail.ok = false;
            return detail;
        }
        MovementSection section;
        section.numeral = kNumerals.value(detail.sections.size());
        section.title = s.title;
        section.columnTitles = s.titles;
        const int summed = static_cast<int>(s.fields.indexOf(s.summed));
        section.summedColumn = summed + 1;
        QString sql = QStringLiteral("select %1 from %2 where 品名 = ? and 规格 = ? and %3 = ?")
                          .arg(s.fields.join(QStringLiteral(", ")), s.table, column);
        Args args{key.name, key.spec, bySite ? *key.site : *key.warehouse};
        for (const auto& c : s.fixed) {
            sql += QStringLiteral(" and %1 = ?").arg(c.first);
            args << c.second;
        }
        if (!bySite && s.siteScopeByWarehouse) {
            const SqlClause scope = session.sites.in(QStringLiteral("工地名称"));
            sql += QStringLiteral(" and") + scope.sql;
            args += scope.args;
        }
        sql += QStringLiteral(" order by 编号");
        const int n = static_cast<int>(s.fields.size());
        const bool ok = db.forEach(sql, args, [&](const QSqlQuery& q) {
            QStringList row;
            row.reserve(n);
            for (int i = 0; i < n; ++i)
                row << textOf(q.value(i));
            section.rows << row;
            section.total += q.value(summed).toDouble();
        });
        if (!ok) {
            detail.ok = false;
            return detail;
        }
        section.total = round15(section.total);
        detail.sections << section;
    }
    return detail;
}

QList<DetailGridRow> detailGridRows(const QString& name, const MovementDetail& detail)
{
    QList<DetailGridRow> out;
    int gridRows = 1; // the header
    auto add = [&](QStringList cells, bool title) {
        out << DetailGridRow{std::move(cells), title};
        ++gridRows;
    };
    for (int i = 0; i < detail.sections.size(); ++i) {
        const MovementSection& s = detail.sections[i];
        if (s.rows.isEmpty() && i > 0)
            continue;
        add({s.numeral, name + s.title}, true);
        if (s.rows.isEmpty())
            continue;
        if (!s.columnTitles.isEmpty())
            add(s.columnTitles, false);
        for (const QStringList& r : s.rows)
            add(QStringList{QString::number(gridRows)} + r, false);
        if (s.total != 0) {
            QStringList totals(s.summedColumn + 1);
            totals[1] = QStringLiteral("合计：");
            totals[s.summedColumn] = plainNumber(s.total);
            add(totals, false);
        }
    }
    return out;
}

} // namespace yq::movement
