#include "materials/rentals/lending_query.h"

#include "session/scopes.h"
#include "ui/value_text.h"
#include "util/date_text.h"

namespace yq::rentals {

namespace {

const char* const kLendingColumns =
    "编号, 日期, 品名, 规格, 数量, 经手人, 制单人, 归还标志, 备注, 工地名称, 承包商名称, 单位, 库房名称, 类别";
// The outstanding quantity stays null when either part is null.
const char* const kReturnColumns =
    "编号, 日期, 品名, 规格, 数量 - 已还数量, 经手人, 制单人, 归还标志, 备注, 工地名称, 承包商名称, 归还人, 归还日期, "
    "单位, 库房名称, 类别";

} // namespace

LendingListing listLendings(Db& db, const SiteScope& sites, LendingQueryMode mode, const LendingConditions& c)
{
    const bool lending = mode == LendingQueryMode::Lending;
    QString where = lending ? QStringLiteral(" where 1=1") : QStringLiteral(" where 归还标志 = '未还'");
    Args args;
    const auto equal = [&](const char* column, const QString& text) {
        if (text.isEmpty())
            return;
        where += QStringLiteral(" and %1 = ?").arg(QString::fromUtf8(column));
        args << text.trimmed();
    };
    equal("编号", c.docNo);
    if (c.site.isEmpty()) {
        const SqlClause scope = sites.in(QStringLiteral("工地名称"));
        where += QStringLiteral(" and") + scope.sql;
        args << scope.args;
    } else {
        equal("工地名称", c.site);
    }
    equal("承包商名称", c.department);
    equal("品名", c.material);
    if (!c.firstDate.isEmpty()) {
        where += QStringLiteral(" and 日期 >= ?");
        args << storedDateText(c.firstDate.trimmed());
    }
    if (!c.lastDate.isEmpty()) {
        where += QStringLiteral(" and 日期 <= ?");
        args << storedDateText(c.lastDate.trimmed());
    }
    equal("经手人", c.person);

    const QString sql = QStringLiteral("select %1, 数量 from 借用表").arg(QString::fromUtf8(lending ? kLendingColumns : kReturnColumns)) +
                        where + QStringLiteral(" order by 日期, 编号");
    db.keepAlive();
    LendingListing out;
    int columns = 0;
    const bool ok = db.forEach(sql, args, [&](const QSqlQuery& q) {
        if (columns == 0)
            columns = q.record().count() - 1;
        QStringList cells;
        cells.reserve(columns);
        for (int i = 0; i < columns; ++i)
            cells << valueText(q.value(i));
        out.rows << cells;
        out.rowQty << (lending ? q.value(columns).toDouble() : 0.0);
    });
    if (!ok) {
        out.rows.clear();
        out.rowQty.clear();
        out.status = LendingListing::Status::Failed;
    } else {
        out.status = out.rows.isEmpty() ? LendingListing::Status::Empty : LendingListing::Status::Found;
    }
    return out;
}

} // namespace yq::rentals
