#include "people/attendance_prints.h"

#include "db/db.h"
#include "db/dialect.h"
#include "db/statement.h"
#include "db/transaction.h"
#include "people/typed_values.h"
#include "print/work_table.h"
#include "session/session.h"

namespace yq::people {

namespace {

// A work table of fixed texts and day (or month) figures, made in one
// statement from typed constants so both databases give it the same columns.
bool makeFigureTable(Db& db, const Session& session, const QStringList& texts, int figures)
{
    DropTempTable(db, session);
    QStringList cols;
    for (const QString& t : texts)
        cols << QStringLiteral("cast('' as text) as ") + t;
    for (int n = 1; n <= figures; ++n)
        cols << QStringLiteral("cast(0 as double precision) as \"%1\"").arg(n);
    cols << QStringLiteral("cast(0 as double precision) as 合计");
    return db.execSql(dialect::createTempTableAs(session.printTable(),
                                                 QStringLiteral("select ") + cols.join(QStringLiteral(", ")) +
                                                     QStringLiteral(" where 1=0")));
}

// Copies the sheet lines: cells 1 … of each line after its 序号, the texts
// first, then the figures (an empty cell stays empty, as on the screen).
int fillFigureTable(Db& db, const Session& session, const QStringList& texts, int figures,
                    const QList<QStringList>& lines)
{
    if (!makeFigureTable(db, session, texts, figures))
        return -1;
    QStringList cols = texts, marks;
    for (int n = 1; n <= figures; ++n)
        cols << QStringLiteral("\"%1\"").arg(n);
    cols << QStringLiteral("合计");
    for (int i = 0; i < cols.size(); ++i)
        marks << QStringLiteral("?");
    Transaction tx(db);
    Statement insert(db, QStringLiteral("insert into %1 (%2) values (%3)")
                             .arg(session.printTable(), cols.join(QStringLiteral(", ")), marks.join(QLatin1Char(','))));
    for (const QStringList& line : lines) {
        Args values;
        for (int c = 1; c <= texts.size(); ++c)
            values << line.value(c).trimmed();
        for (int c = texts.size() + 1; c < cols.size() + 1; ++c) {
            const QString cell = line.value(c).trimmed();
            values << (cell.isEmpty() ? QVariant(QMetaType::fromType<double>()) : QVariant(typedNumber(cell)));
        }
        if (insert.exec(values) != 1)
            return -1;
    }
    return tx.commit() ? int(lines.size()) : -1;
}

} // namespace

int fillDetailPrint(Db& db, const Session& session, const DetailQuery& query)
{
    if (!MakeTempTable(db, session, QStringLiteral("员工考勤表")))
        return -1;
    const SqlClause mine = session.sites.in(QStringLiteral("工地名称"));
    QString where = QStringLiteral(" where") + mine.sql;
    Args args = mine.args;
    const auto equal = [&](const QString& column, const QVariant& value) {
        where += QStringLiteral(" and ") + column + QStringLiteral(" = ?");
        args << value;
    };
    if (!query.site.trimmed().isEmpty())
        equal(QStringLiteral("工地名称"), query.site.trimmed());
    if (!query.dept.trimmed().isEmpty())
        equal(QStringLiteral("部门"), query.dept.trimmed());
    // Year and month are numbers in the table: compared as numbers.
    if (query.year)
        equal(QStringLiteral("年"), *query.year);
    if (query.month)
        equal(QStringLiteral("月"), *query.month);
    if (!query.person.trimmed().isEmpty())
        equal(QStringLiteral("姓名"), query.person.trimmed());
    const QString cols = QStringLiteral("日期, 工地名称, 部门, 姓名, 出勤, 事假, 病假, 加班, 签到位置, 签到时间, 签退位置, 签退时间");
    return db.exec(QStringLiteral("insert into %1 (%2) select %2 from 员工考勤表").arg(session.printTable(), cols) + where +
                       QStringLiteral(" order by 日期, 工地名称, 部门, 姓名"),
                   args);
}

int fillMonthPrint(Db& db, const Session& session, const QList<QStringList>& lines)
{
    return fillFigureTable(db, session, {QStringLiteral("工地名称"), QStringLiteral("部门"), QStringLiteral("姓名")}, 31,
                           lines);
}

int fillYearPrint(Db& db, const Session& session, const QList<QStringList>& lines)
{
    return fillFigureTable(db, session, {QStringLiteral("部门"), QStringLiteral("姓名")}, 12, lines);
}

} // namespace yq::people
