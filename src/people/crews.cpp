#include "people/crews.h"

#include "db/db.h"
#include "db/dialect.h"
#include "db/transaction.h"
#include "numbering/doc_numbers.h"
#include "people/people_texts.h"
#include "people/typed_values.h"
#include "session/session.h"
#include "ui/value_text.h"

#include <QSqlRecord>

namespace yq::people {

namespace {

const QString kNoNumber = QStringLiteral("今天的单据编号已经用完，单据没有保存！");
const QString kNotMaker = QStringLiteral("您不是该记录的制单人，不能修改或删除！");

Args storedValues(const CrewCells& c)
{
    return {c[Party], c[Crew], c[Date], typedNumber(c[Skilled]), typedNumber(c[Unskilled]), c[Site], c[Maker], c[Remark]};
}

// The stored record as a query lists it, read for writing.
enum class Check { Ok, Stale, NotMaker, Failed };
Check checkListed(Db& db, const Session& session, const CrewCells& listed)
{
    const Rows r = db.rows(QStringLiteral("select 编号, 姓名, 工种, 日期, 大工人数, 小工人数, 工地名称, 制单人, 备注 "
                                          "from 班组考勤表 where 编号 = ?") +
                               dialect::forUpdate(db.backend()),
                           {listed.value(No)});
    if (!r.ok)
        return Check::Failed;
    if (r.size() != 1)
        return Check::Stale;
    CrewCells stored;
    for (int i = 0; i < CrewCols; ++i)
        stored << valueText(r[0].value(i));
    if (stored != listed)
        return Check::Stale;
    return mayChangeCrew(session, stored[Maker]) ? Check::Ok : Check::NotMaker;
}

CrewSave refusal(Check c)
{
    switch (c) {
    case Check::Stale: return {CrewStatus::Stale, kStale, {}};
    case Check::NotMaker: return {CrewStatus::NotMaker, kNotMaker, {}};
    default: break;
    }
    return {CrewStatus::Failed, kDbFailed, {}};
}

} // namespace

CrewCells storedCrewCells(const CrewCells& typed)
{
    CrewCells c;
    for (int i = 0; i < CrewCols; ++i)
        c << typed.value(i).trimmed();
    if (const QDate d = readTypedDate(c[Date]); d.isValid())
        c[Date] = dateText(d);
    c[Skilled] = figureText(typedNumber(c[Skilled]));
    c[Unskilled] = figureText(typedNumber(c[Unskilled]));
    return c;
}

bool mayChangeCrew(const Session& session, const QString& maker)
{
    return session.isSuperUser() || session.curUserName == maker.trimmed();
}

CrewSave saveCrewLines(Db& db, const Session& session, const QDate& today, const QList<CrewLine>& lines)
{
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok())
        return {CrewStatus::Failed, kDbFailed, {}};
    CrewSave out{CrewStatus::Saved, {}, {}};
    for (const CrewLine& line : lines) {
        CrewCells cells = storedCrewCells(line.cells);
        if (line.listed) {
            if (const Check c = checkListed(db, session, *line.listed); c != Check::Ok)
                return refusal(c);
            if (db.exec(QStringLiteral("update 班组考勤表 set 姓名 = ?, 工种 = ?, 日期 = ?, 大工人数 = ?, 小工人数 = ?, "
                                       "工地名称 = ?, 制单人 = ?, 备注 = ? where 编号 = ?"),
                        storedValues(cells) + Args{line.listed->value(No)}) != 1)
                return {CrewStatus::Failed, kDbFailed, {}};
        } else {
            cells[No] = takeDocNo(db, today, {QStringLiteral("班组考勤表"), QStringLiteral("BZ")});
            if (cells[No].isEmpty())
                return {CrewStatus::NoNumber, kNoNumber, {}};
            if (db.exec(QStringLiteral("insert into 班组考勤表 (编号, 姓名, 工种, 日期, 大工人数, 小工人数, 工地名称, 制单人, 备注) "
                                       "values (?,?,?,?,?,?,?,?,?)"),
                        Args{cells[No]} + storedValues(cells)) != 1)
                return {CrewStatus::Failed, kDbFailed, {}};
        }
        out.saved << cells;
    }
    if (!tx.commit())
        return {CrewStatus::Failed, kDbFailed, {}};
    return out;
}

CrewSave deleteCrew(Db& db, const Session& session, const CrewCells& listed)
{
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok())
        return {CrewStatus::Failed, kDbFailed, {}};
    if (const Check c = checkListed(db, session, listed); c != Check::Ok)
        return refusal(c);
    if (db.exec(QStringLiteral("delete from 班组考勤表 where 编号 = ?"), {listed.value(No)}) != 1 || !tx.commit())
        return {CrewStatus::Failed, kDbFailed, {}};
    return {CrewStatus::Saved, {}, {}};
}

} // namespace yq::people
