#include "materials/common/source_lines.h"

#include "db/db.h"
#include "lookups/lookups.h"
#include "pickers/line_import/line_sources.h"
#include "session/session.h"
#include "sheets/sheet_reader.h"
#include "ui/value_text.h"
#include "util/numbers.h"

#include <QHash>

namespace yq::materials {

namespace {

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// Row i (from 1), appended and numbered when the grid is shorter.
QStringList& rowAt(GridRows& rows, int i, int count)
{
    while (rows.size() < i) {
        QStringList fresh;
        for (int c = 0; c < count; ++c)
            fresh << QString();
        fresh[0] = QString::number(rows.size() + 1);
        rows << fresh;
    }
    QStringList& row = rows[i - 1];
    while (row.size() < count)
        row << QString();
    return row;
}

// Null and empty 规格 are the same material.
QString materialKey(const QString& name, const QString& spec)
{
    return name + QChar(0x1f) + spec;
}

} // namespace

void clearLineCells(GridRows& rows)
{
    for (QStringList& row : rows)
        for (int c = 1; c < row.size(); ++c)
            row[c].clear();
}

QStringList approvedPlanNumbers(Db& db, const Session& session, const QString& site)
{
    const SqlClause scope = session.sites.in(u("工地名称"));
    QStringList out;
    db.forEach(u("select distinct 编号 from 采购计划表 where 工地名称=? and coalesce(租赁标志,0)=0 and 编号 in "
                 "(select 计划编号 from 采购计划审核表 where 状态=1) and") +
                   scope.sql + u(" order by 编号"),
               Args{site.trimmed()} + scope.args, [&](const QSqlQuery& q) { out << q.value(0).toString(); });
    return out;
}

PlanLoad LoadPlanLines(Db& db, const Session& session, const QString& site, const QString& planNo, GridRows& rows,
                       const MaterialColumns& cols)
{
    PlanLoad out;
    db.keepAlive();
    pickers::ListQuery q;
    q.site = site;
    q.number = planNo;
    const pickers::Listing listing = pickers::listPlanRemainder(db, session, q);
    if (!listing.ok)
        return out;
    out.ok = true;
    out.storedSite = listing.storedSite;
    if (listing.flags)
        out.flags = *listing.flags;
    // Listed: number, 类别, 二级类别, 品名, 规格, 单位, open quantity, 单价, 金额 (open × 单价), 计划数量.
    const int target[] = {cols.category, cols.category2, cols.name, cols.spec, cols.unit, cols.qty, cols.price, cols.amount};
    for (const QStringList& line : listing.rows) {
        QStringList& row = rowAt(rows, ++out.placed, cols.count);
        for (int k = 0; k < 8; ++k)
            row[target[k]] = line.value(k + 1);
    }
    return out;
}

ContractFlags readContractFlags(Db& db, const QString& contractNo)
{
    ContractFlags out;
    const Rows r = db.rows(u("select 价格修改标志,超采标志 from 供销合同表 where 编号=?"), {contractNo.trimmed()});
    if (!r.ok || r.empty())
        return out;
    out.found = true;
    out.priceLocked = flagIsSet(r[0].value(0));
    out.overBuy = int(r[0].value(1).toDouble());
    return out;
}

bool LoadContractLines(Db& db, const QString& contractNo, GridRows& rows, const MaterialColumns& cols)
{
    db.keepAlive();
    // Lines of an earlier source would otherwise be saved under this contract.
    clearLineCells(rows);
    int k = 0;
    return db.forEach(u("select 材料类别,类别2,品名,规格,单位,合同数量,合同单价,合同金额 from 供销合同明细表 "
                        "where 合同编号=? order by ID"),
                      {contractNo.trimmed()}, [&](const QSqlQuery& q) {
                          QStringList& row = rowAt(rows, ++k, cols.count);
                          row[cols.category] = valueText(q.value(0));
                          row[cols.category2] = valueText(q.value(1));
                          row[cols.name] = valueText(q.value(2));
                          row[cols.spec] = valueText(q.value(3));
                          row[cols.unit] = valueText(q.value(4));
                          row[cols.qty] = plainNumber(q.value(5).toDouble());
                          row[cols.price] = plainNumber(q.value(6).toDouble());
                          row[cols.amount] = plainNumber(q.value(7).toDouble());
                      });
}

ContractMatch MatchContractToPlan(Db& db, const QString& contractNo, bool planPriceLocked, const ContractFlags& contract,
                                  GridRows& rows, const MaterialColumns& cols)
{
    ContractMatch out;
    db.keepAlive();
    // One read of the contract's lines; the first line of a material gives its price.
    QHash<QString, double> prices;
    out.ok = db.forEach(u("select 品名,规格,合同单价 from 供销合同明细表 where 合同编号=? order by ID"),
                        {contractNo.trimmed()}, [&](const QSqlQuery& q) {
                            const QString key = materialKey(valueText(q.value(0)), valueText(q.value(1)));
                            if (!prices.contains(key))
                                prices.insert(key, q.value(2).toDouble());
                        });
    if (!out.ok)
        return out;
    const bool takePrice = !planPriceLocked || contract.priceLocked;
    for (int i = 0; i < rows.size();) {
        QStringList& row = rows[i];
        const QString name = row.value(cols.name).trimmed();
        if (name.isEmpty())
            break;
        const auto found = prices.constFind(materialKey(name, row.value(cols.spec).trimmed()));
        if (found == prices.constEnd()) {
            if (contract.overBuy == 0) {
                // The rows below move up and keep their numbers.
                rows.removeAt(i);
                continue;
            }
        } else if (takePrice) {
            row[cols.price] = plainNumber(*found);
            row[cols.amount] = plainNumber(round15(leadingNumber(row.value(cols.qty)) * *found));
        }
        ++i;
    }
    out.anyLeft = !rows.isEmpty() && !rows[0].value(cols.name).trimmed().isEmpty();
    return out;
}

} // namespace yq::materials
