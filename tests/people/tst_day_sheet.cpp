// The day sheet's logic: the cell editor's rules, loading a stored day, and
// the save that writes a whole day or nothing: new persons must not have
// the day stored, persons read from the table replace their day only while
// it still reads as it did, and two copies saving one day never both win.
#include "people/day_sheet.h"
#include "people_fixture.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;
using namespace yq::people;
using namespace yq::test;

namespace {

const QDate kDay(2023, 1, 5);

SheetLine newLine(const QString& dept, const QString& name, const QString& present = QStringLiteral("1"))
{
    return {{dept, name, present, "0", "0", "0", "", "", "", ""}, std::nullopt};
}

int rowsOf(Db& db, const QString& name, const QDate& day = kDay)
{
    return count(db, "select count(*) from 员工考勤表 where 姓名 = ? and 日期 = ?", {name, day.toString("yyyy-MM-dd")});
}

} // namespace

class TstDaySheet : public QObject {
    Q_OBJECT

private slots:
    void committedFigures_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cell");
        QTest::newRow("point five") << ".5" << "0.5";
        QTest::newRow("two points") << "1.2.3" << "1.2";
        QTest::newRow("leading zeros") << "007" << "7";
        QTest::newRow("lone point") << "." << "0";
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("trailing zero") << "1.50" << "1.5";
    }
    void committedFigures()
    {
        QFETCH(QString, typed);
        QFETCH(QString, cell);
        QCOMPARE(committedFigure(typed), cell);
    }

    void enterWalk_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<int>("toCol");
        QTest::newRow("出勤 to 事假") << 1 << 2 << 1 << 3;
        QTest::newRow("病假 to 加班") << 2 << 4 << 2 << 5;
        QTest::newRow("加班 to the next row") << 2 << 5 << 3 << 2;
        QTest::newRow("加班 of the last row to row 1") << 3 << 5 << 1 << 2;
    }
    void enterWalk()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, toRow);
        QFETCH(int, toCol);
        QCOMPARE(nextFigureCell(row, col, 3), std::make_pair(toRow, toCol));
    }

    // A new person and a person who has the day stored, on a new sheet and
    // on a sheet read from the table.
    void saves_data()
    {
        QTest::addColumn<bool>("readStoredDay");
        QTest::addColumn<QString>("added");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("rowsOfAdded");
        QTest::newRow("new day, new person") << false << "新人" << int(SheetStatus::Saved) << 1;
        QTest::newRow("new day, stored person") << false << "张三" << int(SheetStatus::Exists) << 1;
        QTest::newRow("stored day, new person") << true << "新人" << int(SheetStatus::Saved) << 1;
        // Not shown on the sheet: his stored day is not replaced behind his back.
        QTest::newRow("stored day, stored person not read") << true << "王五" << int(SheetStatus::Exists) << 1;
    }
    void saves()
    {
        QFETCH(bool, readStoredDay);
        QFETCH(QString, added);
        QFETCH(int, status);
        QFETCH(int, rowsOfAdded);
        TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QVERIFY(addAttendance(db, kEast, "木工", "张三", kDay, 1));
        QVERIFY(addAttendance(db, kEast, "瓦工", "王五", kDay, 1));
        const DayKey key{kEast, kDay};
        QList<SheetLine> lines;
        if (readStoredDay) {
            const LoadedDay day = loadDay(db, key, "木工", {});
            QVERIFY(day.ok);
            QCOMPARE(day.lines.size(), 1);
            lines = day.lines;
            lines[0].cells[Present] = "0.5";
        } else {
            lines << newLine("瓦工", "李四");
        }
        lines << newLine(added == "王五" ? "瓦工" : "木工", added);
        const SheetSave r = saveDay(db, key, lines);
        QCOMPARE(int(r.status), status);
        QCOMPARE(rowsOf(db, added), rowsOfAdded);
        if (r.status == SheetStatus::Exists) {
            QCOMPARE(r.message, QString("2023-01-05号,东区一标工地,%1的考勤已经存在，请核实！").arg(added));
            // Nothing of the sheet went in, not even the rows above him.
            QCOMPARE(rowsOf(db, "李四"), 0);
            QCOMPARE(db.firstValue("select 出勤 from 员工考勤表 where 姓名 = '张三'").toDouble(), 1.0);
        } else if (readStoredDay) {
            QCOMPARE(rowsOf(db, "张三"), 1);
            QCOMPARE(db.firstValue("select 出勤 from 员工考勤表 where 姓名 = '张三'").toDouble(), 0.5);
        }
    }

    void aPersonTwiceOnTheSheetIsRefused()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        const SheetSave r =
            saveDay(t.db(), {kEast, kDay}, {newLine("木工", "张三"), newLine("木工", "李四"), newLine(" 木工", "张三 ")});
        QCOMPARE(r.status, SheetStatus::Exists);
        QVERIFY(r.message.contains("张三 的考勤已经存在"));
        QCOMPARE(count(t.db(), "select count(*) from 员工考勤表"), 0);
        QCOMPARE(saveDay(t.db(), {kEast, kDay}, {}).status, SheetStatus::Empty);
    }

    void writesTheDayAsTheSheetShowsIt()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        SheetLine line = newLine(" 木工 ", " 张三 ", "1.5");
        line.cells[Leave] = "abc";
        line.cells[Overtime] = "0.5";
        QCOMPARE(saveDay(db, {kEast, QDate(2023, 1, 5)}, {line}).status, SheetStatus::Saved);
        const Rows r = db.rows("select 日期, 年, 月, 日, 部门, 姓名, 出勤, 事假, 加班, 签到时间 from 员工考勤表");
        QCOMPARE(r[0].value(0).toString(), QString("2023-01-05"));
        QCOMPARE(r[0].value(1).toInt(), 2023);
        QCOMPARE(r[0].value(2).toInt(), 1);
        QCOMPARE(r[0].value(3).toInt(), 5);
        QCOMPARE(r[0].value(4).toString(), QString("木工"));
        QCOMPARE(r[0].value(5).toString(), QString("张三"));
        QCOMPARE(r[0].value(6).toDouble(), 1.5);
        QCOMPARE(r[0].value(7).toDouble(), 0.0);
        QCOMPARE(r[0].value(8).toDouble(), 0.5);
        QCOMPARE(r[0].value(9).toString(), QString());
    }

    void readsAStoredDay()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QCOMPARE(db.exec("insert into 员工考勤表 (日期, 工地名称, 部门, 姓名, 出勤, 加班, 签到时间, 签到位置) values "
                         "('2023-01-05', '东区一标', '木工', '张三', null, 0.5, '08:01', '东门'), "
                         "('2023-01-05', '东区一标', '瓦工', '李四', 1, 0, null, null), "
                         "('2023-01-06', '东区一标', '木工', '张三', 1, 0, null, null), "
                         "('2023-01-05', '西区二标', '木工', '张三', 1, 0, null, null)"),
                 4);
        const LoadedDay all = loadDay(db, {kEast, kDay}, {}, {});
        QCOMPARE(all.title, QString("东区一标2023-01-05员工考勤表"));
        QCOMPARE(all.lines.size(), 2);
        const LoadedDay one = loadDay(db, {kEast, kDay}, "木工", "张三");
        QCOMPARE(one.lines.size(), 1);
        QCOMPARE(one.lines[0].cells,
                 QStringList({"木工", "张三", "0", "0", "0", "0.5", "08:01", "东门", "", ""}));
        // A name without a department: his day at the site under any department.
        QCOMPARE(loadDay(db, {kEast, kDay}, {}, "李四").lines.size(), 1);
        QCOMPARE(loadDay(db, {kEast, QDate(2023, 1, 9)}, {}, {}).lines.size(), 0);
        // Saved back twice: the sign-in texts survive, one row per person.
        QCOMPARE(saveDay(db, {kEast, kDay}, all.lines).status, SheetStatus::Saved);
        const LoadedDay again = loadDay(db, {kEast, kDay}, {}, {});
        QCOMPARE(saveDay(db, {kEast, kDay}, again.lines).status, SheetStatus::Saved);
        QCOMPARE(count(db, "select count(*) from 员工考勤表 where 日期 = '2023-01-05' and 工地名称 = '东区一标'"), 2);
        QCOMPARE(db.firstValue("select 签到位置 from 员工考勤表 where 姓名 = '张三' and 日期 = '2023-01-05' "
                               "and 工地名称 = '东区一标'").toString(),
                 QString("东门"));
    }

    void twoCopiesAddingOneDay()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        const std::unique_ptr<Db> other = t.connect();
        QVERIFY(other);
        const QList<SheetLine> sheet = {newLine("木工", "张三")};
        QCOMPARE(saveDay(t.db(), {kEast, kDay}, sheet).status, SheetStatus::Saved);
        QCOMPARE(saveDay(*other, {kEast, kDay}, sheet).status, SheetStatus::Exists);
        QCOMPARE(rowsOf(t.db(), "张三"), 1);
    }

    void aDayChangedSinceItWasReadIsRefused()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QVERIFY(addAttendance(db, kEast, "木工", "张三", kDay, 1));
        QVERIFY(addAttendance(db, kEast, "木工", "李四", kDay, 1));
        const LoadedDay day = loadDay(db, {kEast, kDay}, {}, {});
        // The mobile sign-in writes 张三's sign-in meanwhile.
        const std::unique_ptr<Db> peer = t.connect();
        QCOMPARE(peer->exec("update 员工考勤表 set 签到时间 = '08:00' where 姓名 = '张三'"), 1);
        QList<SheetLine> lines = day.lines;
        lines[1].cells[Present] = "0";
        const SheetSave r = saveDay(db, {kEast, kDay}, lines);
        QCOMPARE(r.status, SheetStatus::Stale);
        QCOMPARE(r.message, QString("该记录已被他人修改或删除，请刷新后再操作！"));
        QCOMPARE(db.firstValue("select 出勤 from 员工考勤表 where 姓名 = '李四'").toDouble(), 1.0);
        QCOMPARE(deletePersonDay(db, {kEast, kDay}, *day.lines[0].stored).status, SheetStatus::Stale);
        QCOMPARE(deletePersonDay(db, {kEast, kDay}, *day.lines[1].stored).status, SheetStatus::Saved);
        QCOMPARE(rowsOf(db, "李四"), 0);
        QCOMPARE(rowsOf(db, "张三"), 1);
    }
};

QTEST_GUILESS_MAIN(TstDaySheet)
#include "tst_day_sheet.moc"
