// The month and year sheets, the totals of a period and the deletion by
// month, always within the user's sites.
#include "people/attendance_summaries.h"
#include "people_fixture.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;
using namespace yq::people;
using namespace yq::test;

namespace {

// April 2023 at 东区一标 (30 days) and a row at a site the user does not keep.
bool seedApril(Db& db)
{
    return addAttendance(db, kEast, "木工", "张三", QDate(2023, 4, 1), 1, 0.5)
        && addAttendance(db, kEast, "木工", "张三", QDate(2023, 4, 2), 0, 0)
        // Two rows of one day (an old double import): the day shows their sum.
        && addAttendance(db, kEast, "木工", "张三", QDate(2023, 4, 30), 1)
        && addAttendance(db, kEast, "木工", "张三", QDate(2023, 4, 30), 0.5)
        // The same person under a second department: a line of its own.
        && addAttendance(db, kEast, "瓦工", "张三", QDate(2023, 4, 3), 1)
        && addAttendance(db, kWest, "电工", "李四", QDate(2023, 4, 3), 1, 0, 1, 2)
        && addAttendance(db, kOther, "木工", "外人", QDate(2023, 4, 3), 1)
        && addAttendance(db, kEast, "木工", "张三", QDate(2023, 5, 1), 1)
        && db.exec("insert into 员工考勤表 (日期, 年, 月, 日, 工地名称, 部门, 姓名, 出勤, 加班) "
                   "values ('2023-04-32', 2023, 4, 32, '东区一标', '电工', '三十二', 1, 0)") == 1;
}

QStringList days(const QStringList& line, std::initializer_list<int> which)
{
    QStringList out;
    for (int d : which)
        out << line.value(d + 3);
    return out;
}

} // namespace

class TstAttendanceSummaries : public QObject {
    Q_OBJECT

private slots:
    void yearLists()
    {
        QCOMPARE(yearItems(2007, QDate(2026, 5, 1)).first(), QString("2007"));
        QCOMPARE(yearItems(2007, QDate(2026, 5, 1)).last(), QString("2027"));
        QCOMPARE(monthItems().size(), 12);
        QCOMPARE(monthSheetFormat().count('|'), 35);
        QCOMPARE(yearSheetFormat().count('|'), 15);
    }

    void monthSheet()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QVERIFY(seedApril(db));
        const auto lines = monthSummary(db, peopleSession(), {{}, {}, 2023, 4, {}});
        QVERIFY(lines);
        QCOMPARE(lines->size(), 4);
        // Sites of the user only, a line per site, department and person.
        QStringList who;
        for (const QStringList& l : *lines)
            who << l[0] + l[1] + l[2] + l[3];
        QCOMPARE(who, QStringList({"1东区一标木工张三", "2东区一标瓦工张三", "3东区一标电工三十二", "4西区二标电工李四"}));
        const QStringList& zhang = (*lines)[0];
        QCOMPARE(zhang.size(), 36);
        // 0 is shown, a day without a row is empty, day 31 of April too.
        QCOMPARE(days(zhang, {1, 2, 3, 30, 31}), QStringList({"1.5", "0", "", "1.5", ""}));
        QCOMPARE(zhang[35], QString("3"));
        // A stored day 32 is neither shown nor counted; the person keeps a line.
        QCOMPARE((*lines)[2][35], QString("0"));
        // Leave does not count.
        QCOMPARE((*lines)[3][35], QString("1"));

        const auto one = monthSummary(db, peopleSession(), {kEast, "木工", 2023, 4, "张三"});
        QCOMPARE(one->size(), 1);
        QCOMPARE(monthSummary(db, peopleSession(), {kOther, {}, 2023, 4, {}})->size(), 0);
        QCOMPARE(monthSummary(db, peopleSession(), {{}, {}, 0, 4, {}})->size(), 0);
    }

    void yearSheet()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QVERIFY(seedApril(db));
        QVERIFY(addAttendance(db, kEast, "木工", "张三", QDate(2023, 1, 9), 20, 2.5));
        QCOMPARE(db.exec("insert into 员工考勤表 (日期, 年, 月, 日, 工地名称, 部门, 姓名, 出勤, 加班) "
                         "values ('2023-13-01', 2023, 13, 1, '东区一标', '木工', '十三月', 1, 0)"),
                 1);
        const auto lines = yearSummary(db, peopleSession(), {kEast, {}, 2023});
        QVERIFY(lines);
        QStringList who;
        for (const QStringList& l : *lines)
            who << l[1] + l[2];
        QCOMPARE(who, QStringList({"木工十三月", "木工张三", "瓦工张三", "电工三十二"}));
        const QStringList& zhang = (*lines)[1];
        QCOMPARE(zhang.size(), 16);
        QCOMPARE(zhang.mid(3, 5), QStringList({"22.5", "", "", "3", "1"}));
        QCOMPARE(zhang[15], QString("26.5"));
        // Only rows of months outside 1 to 12: a line, empty months, total 0.
        QCOMPARE((*lines)[0].mid(3, 12), QStringList(12));
        QCOMPARE((*lines)[0][15], QString("0"));
        QCOMPARE(yearSummary(db, peopleSession(), {kEast, "瓦工", 2023})->size(), 1);
        // A site outside the user's: nothing.
        QCOMPARE(yearSummary(db, peopleSession(), {kOther, {}, 2023})->size(), 0);
    }

    void periodTotals_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QList<double>>("totals"); // 出勤, 加班, 事假, 病假, 统计
        QTest::newRow("everything of the user's sites") << "" << "" << "" << QDate() << QDate()
                                                        << QList<double>{6.5, 0.5, 1, 2, 7};
        QTest::newRow("one site") << kWest << "" << "" << QDate() << QDate() << QList<double>{1, 0, 1, 2, 1};
        QTest::newRow("a site not his") << kOther << "" << "" << QDate() << QDate() << QList<double>{0, 0, 0, 0, 0};
        QTest::newRow("one department") << "" << "瓦工" << "" << QDate() << QDate() << QList<double>{1, 0, 0, 0, 1};
        QTest::newRow("one person from the 2nd") << "" << "" << "张三" << QDate(2023, 4, 2) << QDate()
                                                  << QList<double>{3.5, 0, 0, 0, 3.5};
        QTest::newRow("one day") << "" << "" << "" << QDate(2023, 4, 1) << QDate(2023, 4, 1)
                                 << QList<double>{1, 0.5, 0, 0, 1.5};
        QTest::newRow("first after last") << "" << "" << "" << QDate(2023, 5, 1) << QDate(2023, 4, 1)
                                          << QList<double>{0, 0, 0, 0, 0};
    }
    void periodTotals()
    {
        QFETCH(QString, site);
        QFETCH(QString, dept);
        QFETCH(QString, name);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QList<double>, totals);
        TestDb t;
        YQ_REQUIRE_DB(t);
        QVERIFY(seedApril(t.db()));
        PeriodQuery q{site, dept, name, {}, {}};
        if (from.isValid())
            q.from = from;
        if (to.isValid())
            q.to = to;
        const auto r = people::periodTotals(t.db(), peopleSession(), q);
        QVERIFY(r);
        QCOMPARE((QList<double>{r->present, r->overtime, r->leave, r->sick, r->counted()}), totals);
    }

    void deletesWithinTheUsersSites()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QVERIFY(seedApril(db));
        QCOMPARE(deleteAttendance(db, peopleSession(), {kEast, "木工", 2023, 4}), 4);
        QCOMPARE(count(db, "select count(*) from 员工考勤表 where 部门 = '木工' and 工地名称 = '东区一标'"), 1);
        // A year of letters asks for year 0: nothing.
        QCOMPARE(deleteAttendance(db, peopleSession(), {{}, {}, 0, {}}), 0);
        // No condition: every row of the user's sites, none of 北区.
        QVERIFY(deleteAttendance(db, peopleSession(), {}) > 0);
        QCOMPARE(count(db, "select count(*) from 员工考勤表"), 1);
        QCOMPARE(count(db, "select count(*) from 员工考勤表 where 工地名称 = '北区'"), 1);
    }
};

QTEST_GUILESS_MAIN(TstAttendanceSummaries)
#include "tst_attendance_summaries.moc"
