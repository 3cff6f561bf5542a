#include "pickers/batch/list_sources.h"

#include "db/db.h"
#include "db/dialect.h"
#include "session/session.h"

namespace yq::batch {

namespace {

// "%text%" in which only the escape character itself is escaped, so that
// "%" and "_" typed by the user keep their LIKE meaning.
QString wildcardPattern(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

SqlClause equals(const QString& column, const QVariant& value)
{
    return {column + QStringLiteral(" = ?"), {value}};
}

const QString kByCategory2Name = QStringLiteral("类别2, 品名");

} // namespace

void searchAsMaterials(ListSource& source)
{
    source.keywordColumns = {QStringLiteral("品名"), QStringLiteral("cast(编号 as text)"), QStringLiteral("类别2")};
    source.keywordWildcards = true;
    source.filteredOrderBy = kByCategory2Name;
}

SqlClause listQuery(Backend backend, const ListSource& source, const std::optional<QString>& keyword)
{
    SqlClause q{source.select, {}};
    QStringList where;
    for (const SqlClause& c : source.conditions) {
        where << c.sql.trimmed();
        q.args << c.args;
    }
    if (keyword && !source.keywordColumns.isEmpty()) {
        const QString k = keyword->trimmed();
        const QString pattern = source.keywordWildcards ? wildcardPattern(k) : dialect::containsPattern(k);
        QStringList tests;
        for (const QString& column : source.keywordColumns) {
            tests << dialect::containsCi(backend, column);
            q.args << pattern;
        }
        where << QLatin1Char('(') + tests.join(QStringLiteral(" or ")) + QLatin1Char(')');
    }
    if (!where.isEmpty())
        q.sql += QStringLiteral(" where ") + where.join(QStringLiteral(" and "));
    const QString order = keyword && !source.filteredOrderBy.isEmpty() ? source.filteredOrderBy : source.orderBy;
    if (!order.isEmpty())
        q.sql += QStringLiteral(" order by ") + order;
    return q;
}

bool readList(Db& db, const ListSource& source, const std::optional<QString>& keyword,
              const std::function<void(const QSqlQuery&)>& row)
{
    db.keepAlive();
    const SqlClause q = listQuery(db.backend(), source, keyword);
    return db.forEach(q.sql, q.args, row);
}

ListSource siteList(const Session& session)
{
    ListSource s;
    s.select = QStringLiteral("select 工地编号, 工地名称 from 工地名称");
    s.conditions << session.sites.in(QStringLiteral("工地名称"));
    s.orderBy = QStringLiteral("工地编号");
    s.keywordColumns << QStringLiteral("工地名称");
    return s;
}

ListSource warehouseList(const Session& session)
{
    ListSource s;
    s.select = QStringLiteral("select 编号, 名称 from 库房信息表");
    s.conditions << session.warehouses.in(QStringLiteral("编号"));
    s.orderBy = QStringLiteral("编号");
    s.keywordColumns << QStringLiteral("名称");
    return s;
}

ListSource employeeList()
{
    ListSource s;
    s.select = QStringLiteral("select 编号, 工种, 姓名 from 员工表");
    s.orderBy = QStringLiteral("编号");
    s.keywordColumns << QStringLiteral("姓名") << QStringLiteral("工种");
    return s;
}

ListSource employeesOfSite(const QString& site, const QString& trade)
{
    ListSource s = employeeList();
    s.conditions << equals(QStringLiteral("工地名称"), site);
    if (!trade.trimmed().isEmpty())
        s.conditions << equals(QStringLiteral("工种"), trade);
    return s;
}

ListSource stockList(const Session& session, const StockFilter& filter)
{
    ListSource s;
    s.select = QStringLiteral("select 编号, 类别, 类别2, 品名, 规格, 单位, 单位平均价格, 数量 from 材料规格表");
    if (!filter.category.isEmpty())
        s.conditions << equals(QStringLiteral("类别"), filter.category);
    if (!filter.category2.isEmpty())
        s.conditions << equals(QStringLiteral("类别2"), filter.category2);
    if (filter.warehouse)
        s.conditions << equals(QStringLiteral("库房编号"), *filter.warehouse);
    else
        s.conditions << session.warehouses.in(QStringLiteral("库房编号"));
    switch (filter.order) {
    case StockFilter::Order::None: break;
    case StockFilter::Order::ByName: s.orderBy = QStringLiteral("品名"); break;
    case StockFilter::Order::ByCategory2Name: s.orderBy = kByCategory2Name; break;
    }
    searchAsMaterials(s);
    return s;
}

ListSource materialNameList()
{
    ListSource s;
    s.select = QStringLiteral("select distinct 品名, 编号, 类别, 类别2 from 材料品名表");
    s.orderBy = QStringLiteral("类别, 类别2, 品名");
    searchAsMaterials(s);
    return s;
}

} // namespace yq::batch
