#include "materials/stock_query/stock_query.h"

#include "db/db.h"
#include "db/dialect.h"
#include "db/statement.h"
#include "db/transaction.h"
#include "print/work_table.h"
#include "sheets/sheet_reader.h"
#include "session/session.h"
#include "util/numbers.h"
#include "util/stored_text.h"

#include <QSqlQuery>

#include <cmath>

namespace yq::stockquery {

namespace {

double round3(double v)
{
    return std::round(v * 1000.0) / 1000.0;
}

} // namespace

StockList queryStock(Db& db, const Session& session, const StockFilter& f)
{
    QString where;
    Args args;
    auto add = [&](const QString& sql, const Args& values) {
        where += (where.isEmpty() ? QStringLiteral(" where ") : QStringLiteral(" and ")) + sql;
        args += values;
    };
    if (!f.category.trimmed().isEmpty()) {
        add(QStringLiteral("s.类别 = ?"), {f.category.trimmed()});
        if (!f.category2.trimmed().isEmpty())
            add(QStringLiteral("s.类别2 = ?"), {f.category2.trimmed()});
    }
    if (f.keyword)
        add(QStringLiteral("(") + dialect::containsCi(db.backend(), QStringLiteral("s.品名")) + QStringLiteral(" or ") +
                dialect::containsCi(db.backend(), QStringLiteral("s.规格")) + QStringLiteral(")"),
            {dialect::containsPattern(f.keyword->trimmed()), dialect::containsPattern(f.keyword->trimmed())});
    else if (!f.name.trimmed().isEmpty())
        add(QStringLiteral("s.品名 = ?"), {f.name.trimmed()});
    if (!f.spec.trimmed().isEmpty())
        add(QStringLiteral("s.规格 = ?"), {f.spec.trimmed()});
    if (!f.warehouse.trimmed().isEmpty()) {
        const QVariant no =
            db.firstValue(QStringLiteral("select 编号 from 库房信息表 where 名称 = ?"), {f.warehouse.trimmed()});
        if (!no.isNull())
            add(QStringLiteral("s.库房编号 = ?"), {no.toInt()});
    }
    const SqlClause scope = session.warehouses.in(QStringLiteral("s.库房编号"));
    add(scope.sql.trimmed(), scope.args);
    if (f.state.trimmed() == kInStock)
        add(QStringLiteral("s.数量 > 0"), {});
    else if (f.state.trimmed() == kOutOfStock)
        add(QStringLiteral("s.数量 <= 0"), {});

    StockList list;
    const QString sql = QStringLiteral("select s.编号, s.类别, s.品名, s.规格, s.数量, s.单位, k.名称, s.单位平均价格 "
                                       "from 材料规格表 s left join 库房信息表 k on k.编号 = s.库房编号 and s.库房编号 <> 0") +
                        where + QStringLiteral(" order by s.品名, s.编号");
    list.ok = db.forEach(sql, args, [&](const QSqlQuery& q) {
        StockRow r;
        r.no = textOf(q.value(0));
        r.category = textOf(q.value(1));
        r.name = textOf(q.value(2));
        r.spec = textOf(q.value(3));
        r.qty = q.value(4).toDouble();
        r.unit = textOf(q.value(5));
        r.warehouse = textOf(q.value(6));
        r.avgPrice = q.value(7).toDouble();
        r.value = r.qty * r.avgPrice;
        list.total = round3(list.total + r.value);
        list.rows << r;
    });
    return list;
}

QStringList stockCells(const StockRow& r)
{
    return {r.no,   r.category, r.name, r.spec, plainNumber(r.qty), r.unit, r.warehouse, plainNumber(r.avgPrice),
            plainNumber(r.value)};
}

bool fillStockPrint(Db& db, const Session& session, const QList<QStringList>& gridRows)
{
    using T = WorkColumn::Type;
    if (!MakeTempTableOf(db, session, QStringLiteral("材料规格表"), {QStringLiteral("数量")},
                         {{QStringLiteral("ID"), T::Integer},
                          {QStringLiteral("编号"), T::Text},
                          {QStringLiteral("类别"), T::Text},
                          {QStringLiteral("品名"), T::Text},
                          {QStringLiteral("规格"), T::Text},
                          {QStringLiteral("单位"), T::Text},
                          {QStringLiteral("平均价格"), T::Number},
                          {QStringLiteral("金额"), T::Number},
                          {QStringLiteral("库房名称"), T::Text}}))
        return false;
    Transaction tx(db);
    if (!tx.ok())
        return false;
    Statement insert(db, QStringLiteral("insert into %1 (ID, 编号, 类别, 品名, 规格, 单位, 数量, 平均价格, 金额, 库房名称) "
                                        "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                             .arg(session.printTable()));
    int id = 0;
    for (const QStringList& r : gridRows) {
        auto text = [&r](int c) { return r.value(c).trimmed(); };
        auto number = [&r](int c) { return round15(leadingNumber(r.value(c).trimmed())); };
        if (insert.exec({++id, text(1), text(2), text(3), text(4), text(6), number(5), number(8), number(9),
                         text(7)}) != 1)
            return false;
    }
    return tx.commit();
}

} // namespace yq::stockquery
