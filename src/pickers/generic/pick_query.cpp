#include "pickers/generic/pick_query.h"

#include "db/db.h"
#include "db/dialect.h"
#include "session/session.h"

namespace yq::pickers {

namespace {

// "%keyword%" for the case-insensitive LIKE: the user's "%" and "_" stay
// wildcards, the escape character itself is taken literally.
QString keywordPattern(const QString& keyword)
{
    QString k = keyword.trimmed();
    k.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('%') + k + QLatin1Char('%');
}

} // namespace

PickTable loadPickTable(Db& db, const Session& session, int number, const QString& callerValue,
                        const std::optional<QString>& keyword)
{
    PickTable out;
    const PickMode* mode = pickMode(number);
    if (!mode)
        return out;
    const PickList& list = pickLists()[mode->list];
    out.layout = list.layout;
    if (keyword) {
        if (mode->filteredLayout)
            out.layout = *mode->filteredLayout;
        else if (list.filteredLayout)
            out.layout = *list.filteredLayout;
    }

    QString sql = list.select;
    if (keyword && list.distinctWhenFiltered)
        sql.replace(0, 6, QStringLiteral("select distinct"));
    QStringList conditions;
    Args args;
    if (!list.condition.isEmpty()) {
        conditions << list.condition;
        args << list.conditionArgs;
        if (list.callerValue != CallerValue::None)
            args << (list.callerValue == CallerValue::Trimmed ? callerValue.trimmed() : callerValue);
    }
    if (!list.scopeColumn.isEmpty()) {
        const SqlClause scope = session.sites.in(list.scopeColumn);
        conditions << scope.sql.trimmed();
        args << scope.args;
    }
    if (keyword) {
        QStringList matches;
        for (const QString& column : list.keywordColumns) {
            matches << dialect::containsCi(db.backend(), QStringLiteral("cast(%1 as text)").arg(column));
            args << keywordPattern(*keyword);
        }
        conditions << QLatin1Char('(') + matches.join(QStringLiteral(" or ")) + QLatin1Char(')');
    }
    if (!conditions.isEmpty())
        sql += QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));

    const int columns = out.layout.columns;
    int counter = 0;
    out.ok = db.forEach(sql, args, [&](const QSqlQuery& q) {
        QStringList cells;
        if (list.numbered)
            cells << QString::number(++counter);
        const int fields = q.record().count();
        for (int i = 0; i < fields && cells.size() < columns; ++i)
            cells << (q.isNull(i) ? QString() : q.value(i).toString());
        while (cells.size() < columns)
            cells << QString();
        out.rows.append(cells);
    });
    if (!out.ok)
        out.rows.clear();
    return out;
}

PickResult pickResult(int number, const QStringList& cells)
{
    PickResult r;
    r.cells = cells;
    const PickMode* mode = pickMode(number);
    if (!mode)
        return r;
    for (const auto& [field, column] : mode->returns) {
        const QString v = cells.value(column);
        switch (field) {
        case PickField::R1: r.r1 = v; break;
        case PickField::R2: r.r2 = v; break;
        case PickField::R3: r.r3 = v; break;
        case PickField::Bank: r.bank = v; break;
        case PickField::BankNo: r.bankNo = v; break;
        }
    }
    return r;
}

} // namespace yq::pickers
