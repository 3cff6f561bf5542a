#include "materials/reports/direct_delivery_reports.h"

#include "db/db.h"
#include "db/dialect.h"
#include "materials/reports/movement_filter.h"
#include "session/session.h"

namespace yq::reports {

namespace {

const QString kTable = QStringLiteral("大材直进直出表");

} // namespace

int buildDirectDetailTable(Db& db, const Session& session, const SqlClause& where)
{
    db.keepAlive();
    const QStringList columns = QStringLiteral("编号,姓名,日期,类别,类别2,品名,规格,数量,总量,单价,金额,单位,原始单号,"
                                               "进度标志,工地名称")
                                    .split(QLatin1Char(','));
    return fillMovementWorkTable(db, session, kTable, columns, where, QStringLiteral("日期"));
}

QString directSummaryTable(const Session& session)
{
    return session.printTable() + QStringLiteral("01");
}

int buildDirectSummaryTables(Db& db, const Session& session, const SqlClause& where, DirectSummaryMode mode)
{
    db.keepAlive();
    const QStringList lineColumns =
        QStringLiteral("姓名,类别,品名,规格,数量,总量,单价,金额,单位,进度标志,工地名称").split(QLatin1Char(','));
    const int lines = fillMovementWorkTable(db, session, kTable, lineColumns, where);
    if (lines < 0)
        return -1;

    const QString first = mode == DirectSummaryMode::BySupplier ? QStringLiteral("姓名") : QStringLiteral("类别");
    const QString keys = first + QStringLiteral(",品名,规格,单位,进度标志,工地名称");
    const QString columns = first + QStringLiteral(",品名,规格,单位,数量,总量,单价,金额,进度标志,工地名称");
    const QString summary = directSummaryTable(session);
    db.execSql(dialect::dropTempTableIfExists(db.backend(), summary));
    if (!db.execSql(dialect::createTempTableAs(
            summary, QStringLiteral("select %1 from %2 where 1=2").arg(columns, kTable))))
        return -1;
    // Money is summed in whole fen; the price is the group's amount over its
    // quantity, not an average of the lines' prices. Quantities are rounded
    // before the zero test so that float residue never keeps a group.
    const QString amount = QStringLiteral("sum(") + dialect::centsOf(QStringLiteral("金额")) + QStringLiteral(") / 100.0");
    const QString sql =
        QStringLiteral("insert into %1 (%2) select %3, 品名, 规格, 单位, sum(数量), sum(总量), (%4) / sum(总量), %4, "
                       "进度标志, 工地名称 from %5 group by %6 having round(cast(sum(总量) as numeric), 6) <> 0")
            .arg(summary, columns, first, amount, session.printTable(), keys) +
        (mode == DirectSummaryMode::BySupplier ? QStringLiteral(" order by 姓名") : QString());
    if (db.exec(sql) < 0)
        return -1;
    return lines;
}

} // namespace yq::reports
