// The attendance import: read whole, checked, then written in one
// transaction; a bad cell, a person-day already stored or repeated, or a
// site outside the user's refuses the sheet, naming the row and column.
#include "people/attendance_import.h"
#include "people_fixture.h"
#include "sheets/xlsx_writer.h"
#include "support/test_db.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace yq;
using namespace yq::people;
using namespace yq::test;

namespace {

QString fixture(const QString& name)
{
    return QStringLiteral(YQ_FIXTURES "/") + name;
}

QString attendanceBook(const QTemporaryDir& dir, const QList<QStringList>& rows)
{
    return writeBook(dir.filePath(QStringLiteral("kq.xlsx")), QStringLiteral("员工考勤表"),
                     {"日期", "年", "月", "日", "工地名称", "部门", "姓名", "出勤", "事假", "病假", "加班"}, rows);
}

const QStringList kGood = {"2023-01-05", "2023", "1", "5", "东区一标", "木工", "张三", "1", "0", "0", "0"};

QStringList with(QStringList row, int col, const QString& value)
{
    row[col] = value;
    return row;
}

} // namespace

class TstAttendanceImport : public QObject {
    Q_OBJECT

private slots:
    void importsAWorkbook_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("xls") << "people.xls";
        QTest::newRow("xlsx") << "people.xlsx";
    }
    void importsAWorkbook()
    {
        QFETCH(QString, file);
        TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        const ImportOutcome r = importAttendance(db, peopleSession(), fixture(file));
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(r.message, QString("数据导入成功！"));
        // Reading ends at the first row without a date; the row after it is not read.
        QCOMPARE(r.rows, 3);
        const Rows rows = db.rows("select 日期, 年, 月, 日, 姓名, 出勤, 事假, 病假, 加班, 签到时间 from 员工考勤表 order by 日期, 姓名");
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].value(0).toString(), QString("2023-01-05"));
        QCOMPARE(rows[0].value(8).toDouble(), 0.5);
        QVERIFY(rows[0].value(9).isNull());
        QCOMPARE(rows[1].value(4).toString(), QString("O'Brien"));
        QCOMPARE(rows[2].value(0).toString(), QString("2023-01-06"));
        QCOMPARE(rows[2].value(5).toDouble(), 0.5);
        QCOMPARE(rows[2].value(6).toDouble(), 0.0);
        // The same workbook again would pay every day twice: refused whole.
        const ImportOutcome again = importAttendance(db, peopleSession(), fixture(file));
        QVERIFY(!again.ok);
        QVERIFY2(again.message.contains("第2行“姓名”列") && again.message.contains("已经存在"), qPrintable(again.message));
        QCOMPARE(count(db, "select count(*) from 员工考勤表"), 3);
    }

    void refusesABadSheet_data()
    {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QString>("where");
        QTest::newRow("30 February") << QList<QStringList>{kGood, with(kGood, 0, "2023-02-30")} << "第3行“日期”列";
        QTest::newRow("letters for a date") << QList<QStringList>{with(kGood, 0, "一月五日")} << "第2行“日期”列";
        QTest::newRow("year disagrees") << QList<QStringList>{with(kGood, 1, "2022")} << "第2行“年”列";
        QTest::newRow("day disagrees") << QList<QStringList>{with(kGood, 3, "6")} << "第2行“日”列";
        QTest::newRow("empty month") << QList<QStringList>{with(kGood, 2, "")} << "第2行“月”列";
        QTest::newRow("1,200 days") << QList<QStringList>{with(kGood, 7, "1,200")} << "第2行“出勤”列";
        QTest::newRow("abc overtime") << QList<QStringList>{with(kGood, 10, "abc")} << "第2行“加班”列";
        QTest::newRow("another's site") << QList<QStringList>{kGood, with(kGood, 4, "北区")} << "第3行“工地名称”列";
        QTest::newRow("no name") << QList<QStringList>{with(kGood, 6, " ")} << "第2行“姓名”列";
        QTest::newRow("twice in the sheet") << QList<QStringList>{kGood, with(kGood, 7, "0.5")} << "第3行“姓名”列";
    }
    void refusesABadSheet()
    {
        QFETCH(QList<QStringList>, rows);
        QFETCH(QString, where);
        TestDb t;
        YQ_REQUIRE_DB(t);
        QTemporaryDir dir;
        const ImportOutcome r = importAttendance(t.db(), peopleSession(), attendanceBook(dir, rows));
        QVERIFY(!r.ok);
        QVERIFY2(r.message.startsWith("员工考勤表" + where), qPrintable(r.message));
        QCOMPARE(count(t.db(), "select count(*) from 员工考勤表"), 0);
    }

    void refusesADayStoredByTheDaySheet()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        QVERIFY(addAttendance(t.db(), kEast, "木工", "张三", QDate(2023, 1, 5), 1));
        QTemporaryDir dir;
        const QStringList other = with(kGood, 6, "李四");
        const ImportOutcome r = importAttendance(t.db(), peopleSession(), attendanceBook(dir, {other, kGood}));
        QVERIFY(!r.ok);
        QVERIFY2(r.message.contains("第3行"), qPrintable(r.message));
        QCOMPARE(count(t.db(), "select count(*) from 员工考勤表"), 1);
        // The same person in another department is another person-day.
        QVERIFY(importAttendance(t.db(), peopleSession(), attendanceBook(dir, {with(kGood, 5, "瓦工")})).ok);
    }

    void refusesAMissingSheet()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        const ImportOutcome r = importAttendance(t.db(), peopleSession(), fixture("none.xls"));
        QVERIFY(!r.ok);
        QVERIFY(!r.message.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstAttendanceImport)
#include "tst_attendance_import.moc"
