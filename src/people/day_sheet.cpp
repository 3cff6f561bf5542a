#include "people/day_sheet.h"

#include "db/db.h"
#include "db/dialect.h"
#include "db/statement.h"
#include "db/transaction.h"
#include "people/people_texts.h"
#include "people/typed_values.h"
#include "ui/value_text.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>

namespace yq::people {

namespace {

using PersonKey = std::pair<QString, QString>; // 部门, 姓名

// The stored columns a person-day's print is made of, after 部门 and 姓名.
const QString kPrintColumns = QStringLiteral("出勤, 事假, 病假, 加班, 签到时间, 签到位置, 签退时间, 签退位置, 年, 月, 日");
constexpr int kPrintCount = 11;

QString lockKey(const DayKey& key)
{
    return QStringLiteral("员工考勤表|%1|%2").arg(key.site, dateText(key.day));
}

// Rows of one person-day joined in a fixed order, whatever order they come in.
class Prints {
public:
    void add(const PersonKey& person, const QSqlQuery& q, int first)
    {
        QStringList cells;
        for (int i = first; i < first + kPrintCount; ++i)
            cells << valueText(q.value(i));
        m_rows[person] << cells.join(QChar(0x1f));
    }
    bool has(const PersonKey& person) const { return m_rows.contains(person); }
    QString print(const PersonKey& person) const
    {
        QStringList rows = m_rows.value(person);
        std::sort(rows.begin(), rows.end());
        return rows.join(QChar(0x1e));
    }

private:
    QHash<PersonKey, QStringList> m_rows;
};

// The stored person-days of a site and day (of one person when given).
std::optional<Prints> readPrints(Db& db, const DayKey& key, const std::optional<PersonKey>& only = std::nullopt)
{
    QString sql = QStringLiteral("select 部门, 姓名, ") + kPrintColumns +
                  QStringLiteral(" from 员工考勤表 where 工地名称 = ? and 日期 = ?");
    Args args{key.site, dateText(key.day)};
    if (only) {
        sql += QStringLiteral(" and 部门 = ? and 姓名 = ?");
        args << only->first << only->second;
    }
    Prints prints;
    if (!db.forEach(sql, args, [&](const QSqlQuery& q) {
            prints.add({q.value(0).toString(), q.value(1).toString()}, q, 2);
        }))
        return std::nullopt;
    return prints;
}

QString existsMessage(const DayKey& key, const QString& name)
{
    return QStringLiteral("%1号,%2工地,%3的考勤已经存在，请核实！").arg(dateText(key.day), key.site, name);
}

PersonKey sheetKey(const SheetLine& line)
{
    return {line.cells.value(Dept).trimmed(), line.cells.value(Name).trimmed()};
}

} // namespace

LoadedDay loadDay(Db& db, const DayKey& key, const QString& dept, const QString& name)
{
    QString sql = QStringLiteral("select 部门, 姓名, ") + kPrintColumns +
                  QStringLiteral(" from 员工考勤表 where 工地名称 = ? and 日期 = ?");
    Args args{key.site, dateText(key.day)};
    if (!dept.trimmed().isEmpty()) {
        sql += QStringLiteral(" and 部门 = ?");
        args << dept.trimmed();
    }
    if (!name.trimmed().isEmpty()) {
        sql += QStringLiteral(" and 姓名 = ?");
        args << name.trimmed();
    }
    LoadedDay out;
    Prints prints;
    QList<PersonKey> keys;
    out.ok = db.forEach(sql, args, [&](const QSqlQuery& q) {
        const PersonKey person{q.value(0).toString(), q.value(1).toString()};
        prints.add(person, q, 2);
        keys << person;
        const auto figure = [&](int i) { return figureText(q.value(i).toDouble()); };
        SheetLine line;
        line.cells = {valueText(q.value(0)), valueText(q.value(1)), figure(2),          figure(3),
                      figure(4),             figure(5),             valueText(q.value(6)), valueText(q.value(7)),
                      valueText(q.value(8)), valueText(q.value(9))};
        out.lines << line;
    });
    for (int i = 0; i < out.lines.size(); ++i)
        out.lines[i].stored = StoredPerson{keys[i].first, keys[i].second, prints.print(keys[i])};
    out.title = key.site + dateText(key.day) + QStringLiteral("员工考勤表");
    return out;
}

QString committedFigure(const QString& typed)
{
    return figureText(typedNumber(typed));
}

std::pair<int, int> nextFigureCell(int row, int col, int lastRow)
{
    if (col >= kLastFigureCol)
        return {row >= lastRow ? 1 : row + 1, kFirstFigureCol};
    return {row, col + 1};
}

SheetSave saveDay(Db& db, const DayKey& key, const QList<SheetLine>& lines)
{
    if (lines.isEmpty())
        return {SheetStatus::Empty, QStringLiteral("列表中没有考勤记录,请检查！")};
    // One person twice would be paid twice.
    QSet<PersonKey> onSheet;
    for (const SheetLine& line : lines) {
        if (onSheet.contains(sheetKey(line)))
            return {SheetStatus::Exists, existsMessage(key, line.cells.value(Name))};
        onSheet.insert(sheetKey(line));
    }
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok() || !dialect::lockForTransaction(db, lockKey(key)))
        return {SheetStatus::Failed, kDbFailed};
    const std::optional<Prints> stored = readPrints(db, key);
    if (!stored)
        return {SheetStatus::Failed, kDbFailed};
    for (const SheetLine& line : lines) {
        if (line.stored) {
            if (stored->print({line.stored->dept, line.stored->name}) != line.stored->print)
                return {SheetStatus::Stale, kStale};
        } else if (stored->has(sheetKey(line))) {
            return {SheetStatus::Exists, existsMessage(key, line.cells.value(Name))};
        }
    }
    Statement remove(db, QStringLiteral("delete from 员工考勤表 where 工地名称 = ? and 日期 = ? and 部门 = ? and 姓名 = ?"));
    Statement insert(db, QStringLiteral("insert into 员工考勤表 (日期, 工地名称, 部门, 姓名, 出勤, 事假, 病假, 加班, 年, 月, 日, "
                                        "签到时间, 签到位置, 签退时间, 签退位置) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    const QString day = dateText(key.day);
    for (const SheetLine& line : lines) {
        if (line.stored && remove.exec({key.site, day, line.stored->dept, line.stored->name}) < 0)
            return {SheetStatus::Failed, kDbFailed};
        const QStringList& c = line.cells;
        const Args values{day,
                          key.site,
                          c.value(Dept).trimmed(),
                          c.value(Name).trimmed(),
                          typedNumber(c.value(Present)),
                          typedNumber(c.value(Leave)),
                          typedNumber(c.value(Sick)),
                          typedNumber(c.value(Overtime)),
                          key.day.year(),
                          key.day.month(),
                          key.day.day(),
                          c.value(SignIn).trimmed(),
                          c.value(SignInPlace).trimmed(),
                          c.value(SignOut).trimmed(),
                          c.value(SignOutPlace).trimmed()};
        if (insert.exec(values) != 1)
            return {SheetStatus::Failed, kDbFailed};
    }
    if (!tx.commit())
        return {SheetStatus::Failed, kDbFailed};
    return {SheetStatus::Saved, {}};
}

SheetSave deletePersonDay(Db& db, const DayKey& key, const StoredPerson& person)
{
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok() || !dialect::lockForTransaction(db, lockKey(key)))
        return {SheetStatus::Failed, kDbFailed};
    const PersonKey who{person.dept, person.name};
    const std::optional<Prints> stored = readPrints(db, key, who);
    if (!stored)
        return {SheetStatus::Failed, kDbFailed};
    if (stored->print(who) != person.print)
        return {SheetStatus::Stale, kStale};
    if (db.exec(QStringLiteral("delete from 员工考勤表 where 工地名称 = ? and 日期 = ? and 部门 = ? and 姓名 = ?"),
                {key.site, dateText(key.day), person.dept, person.name}) < 0 ||
        !tx.commit())
        return {SheetStatus::Failed, kDbFailed};
    return {SheetStatus::Saved, {}};
}

} // namespace yq::people
