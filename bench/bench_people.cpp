// Speed of the attendance and employee lists over years of a company's
// attendance: 10^6 rows of 员工考勤表 (20 sites of 500 persons, 100 days)
// and 10^4 employees. The month sheet and year sheet of one 500-person
// site, the totals of a period, a 500-person day saved new and saved again,
// an import of 10,000 rows, and the register's list.
#include "db/db.h"
#include "db/transaction.h"
#include "people/attendance_import.h"
#include "people/attendance_summaries.h"
#include "people/day_sheet.h"
#include "people/employees.h"
#include "sheets/xlsx_writer.h"
#include "session/session.h"
#include "support/test_db.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace yq;
using namespace yq::people;

namespace {

constexpr int kSites = 20;
constexpr int kPersons = 500;
constexpr int kDays = 100;
const QDate kFirstDay(2022, 1, 1);
const QString kSite = QStringLiteral("工地3");

// The 20 sites' rows of one day, or the 10^4 employees, made by the database.
const QString kEachPerson = QStringLiteral("with recursive n(i) as (select 0 union all select i + 1 from n where i < 9999) ");

test::TestDb& peopleDb()
{
    static test::TestDb t;
    static bool filled = false;
    if (!filled) {
        filled = true;
        Db& db = t.db();
        Transaction tx(db);
        for (int d = 0; d < kDays; ++d) {
            const QDate day = kFirstDay.addDays(d);
            db.exec(kEachPerson +
                        "insert into 员工考勤表 (日期, 年, 月, 日, 工地名称, 部门, 姓名, 出勤, 事假, 病假, 加班, 签到时间, "
                        "签到位置, 签退时间, 签退位置) select cast(? as text), cast(? as integer), cast(? as integer), "
                        "cast(? as integer), '工地' || (i / 500), '部门' || (i % 10), '员工' || (i % 500), 1, 0, 0, 0.5, "
                        "'', '', '', '' from n",
                    {day.toString("yyyy-MM-dd"), day.year(), day.month(), day.day()});
        }
        db.exec(kEachPerson + "insert into 员工表 (编号, 姓名, 工种, 工地名称, 工资类型, 基本工资, 欠款金额, 范围外打卡) "
                              "select 'YG' || i, '员工' || (i % 500), '部门' || (i % 10), '工地' || (i / 500), '日工资', "
                              "300, 0, 0 from n");
        tx.commit();
        db.exec("analyze");
    }
    return t;
}

Session everySite()
{
    Session s;
    s.curUserId = QStringLiteral("010001");
    s.curUserName = QStringLiteral("kolva");
    QStringList sites;
    for (int i = 0; i < kSites; ++i)
        sites << QStringLiteral("工地%1").arg(i);
    s.sites = SiteScope(sites);
    return s;
}

void BM_MonthSheet(benchmark::State& state)
{
    Db& db = peopleDb().db();
    int lines = 0;
    for (auto _ : state)
        lines = int(monthSummary(db, everySite(), {kSite, {}, 2022, 2, {}}).value_or(QList<QStringList>{}).size());
    state.counters["lines"] = lines;
}
BENCHMARK(BM_MonthSheet)->Unit(benchmark::kMillisecond);

void BM_YearSheet(benchmark::State& state)
{
    Db& db = peopleDb().db();
    int lines = 0;
    for (auto _ : state)
        lines = int(yearSummary(db, everySite(), {kSite, {}, 2022}).value_or(QList<QStringList>{}).size());
    state.counters["lines"] = lines;
}
BENCHMARK(BM_YearSheet)->Unit(benchmark::kMillisecond);

void BM_PeriodTotals(benchmark::State& state)
{
    Db& db = peopleDb().db();
    double present = 0;
    for (auto _ : state)
        present = periodTotals(db, everySite(), {kSite, {}, {}, QDate(2022, 2, 1), QDate(2022, 2, 28)})->present;
    state.counters["present"] = present;
}
BENCHMARK(BM_PeriodTotals)->Unit(benchmark::kMillisecond);

QList<SheetLine> newDay()
{
    QList<SheetLine> lines;
    for (int p = 0; p < kPersons; ++p)
        lines << SheetLine{{QStringLiteral("部门%1").arg(p % 10), QStringLiteral("员工%1").arg(p), "1", "0", "0", "0", "",
                            "", "", ""},
                           std::nullopt};
    return lines;
}

void BM_SaveNewDay(benchmark::State& state)
{
    Db& db = peopleDb().db();
    const QList<SheetLine> lines = newDay();
    // A day of its own for every save, across the runs of the benchmark.
    static QDate day(2023, 1, 1);
    for (auto _ : state) {
        if (saveDay(db, {kSite, day}, lines).status != SheetStatus::Saved)
            state.SkipWithError("not saved");
        day = day.addDays(1);
    }
}
BENCHMARK(BM_SaveNewDay)->Unit(benchmark::kMillisecond);

void BM_SaveStoredDay(benchmark::State& state)
{
    Db& db = peopleDb().db();
    const DayKey key{kSite, QDate(2022, 2, 10)};
    for (auto _ : state) {
        state.PauseTiming();
        LoadedDay day = loadDay(db, key, {}, {});
        state.ResumeTiming();
        if (day.lines.size() != kPersons || saveDay(db, key, day.lines).status != SheetStatus::Saved)
            state.SkipWithError("not saved");
    }
}
BENCHMARK(BM_SaveStoredDay)->Unit(benchmark::kMillisecond);

void BM_Import10000(benchmark::State& state)
{
    Db& db = peopleDb().db();
    QTemporaryDir dir;
    const QString book = dir.filePath("kq.xlsx");
    const QStringList head = {"日期", "年", "月", "日", "工地名称", "部门", "姓名", "出勤", "事假", "病假", "加班"};
    writeXlsx(book, "员工考勤表", 10001, 11, [&](int r, int c) {
        if (r == 0)
            return head[c];
        const int i = r - 1;
        const QDate day = QDate(2024, 3, 1).addDays(i / kPersons);
        switch (c) {
        case 0: return day.toString("yyyy-MM-dd");
        case 1: return QString::number(day.year());
        case 2: return QString::number(day.month());
        case 3: return QString::number(day.day());
        case 4: return QStringLiteral("工地19");
        case 5: return QStringLiteral("部门%1").arg(i % 10);
        case 6: return QStringLiteral("员工%1").arg(i % kPersons);
        default: return QStringLiteral("1");
        }
    });
    for (auto _ : state) {
        state.PauseTiming();
        db.exec("delete from 员工考勤表 where 年 = 2024");
        state.ResumeTiming();
        const ImportOutcome r = importAttendance(db, everySite(), book);
        if (!r.ok || r.rows != 10000)
            state.SkipWithError(qPrintable(r.message));
    }
}
BENCHMARK(BM_Import10000)->Unit(benchmark::kMillisecond);

void BM_RegisterList(benchmark::State& state)
{
    Db& db = peopleDb().db();
    int rows = 0;
    for (auto _ : state)
        rows = int(registerList(db, everySite()).size());
    state.counters["rows"] = rows;
}
BENCHMARK(BM_RegisterList)->Unit(benchmark::kMillisecond);

} // namespace
