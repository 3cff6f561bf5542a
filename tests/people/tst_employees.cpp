// The employee register's logic: numbering and checks, saves that refuse a
// number in use or a row changed since it was listed, the query of the
// employee window, and the workbook import, all or nothing.
#include "people/employee_import.h"
#include "people/employees.h"
#include "people_fixture.h"
#include "sheets/xlsx_writer.h"
#include "support/test_db.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace yq;
using namespace yq::people;
using namespace yq::test;

namespace {

EmployeeForm form(const QString& number, const QString& name, const QString& trade = QStringLiteral("木工"))
{
    EmployeeForm f;
    f.number = number;
    f.name = name;
    f.trade = trade;
    f.wageType = QStringLiteral("日工资");
    f.baseWage = QStringLiteral("300");
    f.site = kEast;
    return f;
}

QString fixture(const QString& name)
{
    return QStringLiteral(YQ_FIXTURES "/") + name;
}

QString employeeBook(const QTemporaryDir& dir, const QList<QStringList>& rows)
{
    return writeBook(dir.filePath(QStringLiteral("emp.xlsx")), QStringLiteral("员工表"),
                     {"编号", "姓名", "身份证", "部门", "电话", "住址", "到岗日期", "工资类型", "基本工资", "欠款金额", "备注",
                      "工地名称", "银行", "银行帐号"},
                     rows);
}

} // namespace

class TstEmployees : public QObject {
    Q_OBJECT

private slots:
    void checks_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("trade");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QString>("focus");
        QTest::newRow("fine") << "YG001" << "张三" << "木工" << "2023/1/5" << "" << "";
        QTest::newRow("blanks pass as a number") << "  " << "张三" << "木工" << "" << "" << "";
        QTest::newRow("no number") << "" << "张三" << "木工" << "" << "" << "TxtYG(0)";
        QTest::newRow("no name") << "YG001" << "  " << "木工" << "" << "" << "TxtYG(1)";
        QTest::newRow("no department") << "YG001" << "张三" << " " << "" << "" << "Cmb(0)";
        QTest::newRow("month 13") << "YG001" << "张三" << "木工" << "2023-13-01" << "" << "TxtYG(5)";
        QTest::newRow("30 February") << "YG001" << "张三" << "木工" << "2023-02-30" << "" << "TxtYG(5)";
        QTest::newRow("letters") << "YG001" << "张三" << "木工" << "明天" << "" << "TxtYG(5)";
        QTest::newRow("remark of 61") << "YG001" << "张三" << "木工" << "" << QString(61, QChar(u'字')) << "TxtYG(8)";
    }
    void checks()
    {
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(QString, trade);
        QFETCH(QString, date);
        QFETCH(QString, remark);
        QFETCH(QString, focus);
        EmployeeForm f = form(number, name, trade);
        f.startDate = date;
        f.remark = remark;
        const auto problem = checkEmployee(f);
        QCOMPARE(problem ? problem->focus : QString(), focus);
    }

    void addsUnderTheNextNumber()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        EmployeeForm f = form("YG001", " 张三 ");
        f.startDate = "2023.1.5";
        f.baseWage = "12.5.3";
        QCOMPARE(addEmployee(db, f, "YG001"), SaveStatus::Saved);
        // Another copy stores the number the second user was shown.
        EmployeeForm g = form("YG002", "李四");
        EmployeeForm other = form("YG002", "王五");
        QCOMPARE(addEmployee(db, other, "YG002"), SaveStatus::Saved);
        QCOMPARE(addEmployee(db, g, "YG002"), SaveStatus::Saved);
        QCOMPARE(g.number, QString("YG003"));
        // A number typed over the proposal must be free.
        EmployeeForm typed = form("YG001", "赵六");
        QCOMPARE(addEmployee(db, typed, "YG004"), SaveStatus::NumberTaken);
        typed.number = "A-7";
        QCOMPARE(addEmployee(db, typed, "YG004"), SaveStatus::Saved);
        const Rows r = db.rows("select 姓名, 到岗日期, 基本工资, 欠款金额, 范围外打卡 from 员工表 where 编号 = 'YG001'");
        QCOMPARE(r[0].value(0).toString(), QString("张三"));
        QCOMPARE(r[0].value(1).toString(), QString("2023-01-05"));
        QCOMPARE(r[0].value(2).toDouble(), 12.5);
        QCOMPARE(r[0].value(3).toDouble(), 0.0);
        QCOMPARE(r[0].value(4).toInt(), 0);
        // An empty start date is stored as null.
        QVERIFY(db.firstValue("select 到岗日期 from 员工表 where 编号 = 'YG003'").isNull());
        QCOMPARE(count(db, "select count(*) from 员工表"), 4);
    }

    void changesOnlyWhatWasListed()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QVERIFY(seedPeopleBasics(db));
        EmployeeForm f = form("YG001", "张三");
        QVERIFY(addEmployee(db, f, "YG001") == SaveStatus::Saved);
        const Session s = peopleSession();
        QStringList listed = registerList(db, s).value(0);
        QCOMPARE(listed.size(), 15);
        // Loans raise the debt while the register is open: the change keeps it.
        QCOMPARE(db.exec("update 员工表 set 欠款金额 = 欠款金额 + 500 where 编号 = 'YG001'"), 1);
        EmployeeForm changed = form("YG001", "张三");
        changed.phone = "13800000000";
        changed.outOfRange = true;
        QCOMPARE(changeEmployee(db, changed, listed), SaveStatus::Saved);
        QCOMPARE(db.firstValue("select 欠款金额 from 员工表 where 编号 = 'YG001'").toDouble(), 500.0);
        QCOMPARE(db.firstValue("select 范围外打卡 from 员工表 where 编号 = 'YG001'").toInt(), 1);
        // Another user changed the name since the list was read: refused, as is a delete.
        const std::unique_ptr<Db> other = t.connect();
        QCOMPARE(other->exec("update 员工表 set 姓名 = '张三丰' where 编号 = 'YG001'"), 1);
        changed.phone = "1";
        QCOMPARE(changeEmployee(db, changed, listed), SaveStatus::Stale);
        QCOMPARE(deleteEmployee(db, listed), SaveStatus::Stale);
        QCOMPARE(db.firstValue("select 电话 from 员工表 where 编号 = 'YG001'").toString(), QString("13800000000"));
        listed = registerList(db, s).value(0);
        QCOMPARE(deleteEmployee(db, listed), SaveStatus::Saved);
        // Deleted already: a second delete finds nothing to delete.
        QCOMPARE(deleteEmployee(db, listed), SaveStatus::Stale);
    }

    void listsAndQueries()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QVERIFY(seedPeopleBasics(db));
        QCOMPARE(db.exec("insert into 员工表 (编号, 姓名, 工种, 工资类型, 到岗日期, 工地名称) values "
                         "('YG1', '甲', '木工', '日工资', '2023-03-01', '东区一标'), "
                         "('YG2', '乙', '瓦工', '月工资', null, '西区二标'), "
                         "('YG3', '丙', '木工', '日工资', '2022-01-01', '北区'), "
                         "('YG4', '丁', '木工', '日工资', '2023-01-01', ''), "
                         "('YG5', '戊%', '木工', '日工资', '2023-02-01', null), "
                         "('YG6', 'O''Neil', '电工', '年工资', '2023-06-01', '东区一标')"),
                 6);
        const Session s = peopleSession();
        QStringList numbers;
        for (const QStringList& r : registerList(db, s))
            numbers << r[0];
        // The user's sites and the employees without a site, not 北区.
        QCOMPARE(numbers, QStringList({"YG1", "YG2", "YG4", "YG5", "YG6"}));

        const auto found = [&](const EmployeeQuery& q) {
            QStringList out;
            const EmployeeFilter f = employeeFilter(s, q);
            if (f.badDate)
                return QStringList{QString("bad %1").arg(f.badDate)};
            for (const QStringList& r : queryEmployees(db, f))
                out << r[0];
            return out;
        };
        // Within the user's sites only, no start date first, then by start date.
        QCOMPARE(found({}), QStringList({"YG2", "YG1", "YG6"}));
        QCOMPARE(found({"北区", {}, {}, {}, {}, {}}), QStringList());
        QCOMPARE(found({kEast, "木工", "日工资", "甲", {}, {}}), QStringList({"YG1"}));
        QCOMPARE(found({{}, {}, {}, "O'Neil", {}, {}}), QStringList({"YG6"}));
        QCOMPARE(found({{}, {}, {}, {}, "2023/3/1", {}}), QStringList({"YG1", "YG6"}));
        QCOMPARE(found({{}, {}, {}, {}, {}, "20230301"}), QStringList({"YG1"}));
        QCOMPARE(found({{}, {}, {}, {}, "2023-06-01", "2023-01-01"}), QStringList());
        QCOMPARE(found({{}, {}, {}, {}, "  ", {}}), QStringList({"bad 1"}));
        QCOMPARE(found({{}, {}, {}, {}, {}, "2023-02-30"}), QStringList({"bad 2"}));
    }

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
        const ImportOutcome r = importEmployees(db, fixture(file));
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(r.message, QString("数据导入成功！"));
        // The row of empty cells is skipped.
        QCOMPARE(r.rows, 3);
        const Rows rows = db.rows("select 编号, 姓名, 电话, 到岗日期, 基本工资, 欠款金额, 备注, 工地名称, 范围外打卡 from 员工表 "
                                  "order by 编号");
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].value(2).toString(), QString("13800000001"));
        QCOMPARE(rows[0].value(3).toString(), QString("2023-01-05"));
        QCOMPARE(rows[0].value(4).toDouble(), 300.0);
        QCOMPARE(rows[0].value(5).toDouble(), 1500.0);
        QCOMPARE(rows[0].value(6).toString(), QString("it's 100%"));
        QCOMPARE(rows[0].value(8).toInt(), 0);
        QCOMPARE(rows[1].value(1).toString(), QString("O'Brien"));
        QVERIFY(rows[1].value(3).isNull());
        QCOMPARE(rows[1].value(4).toDouble(), 0.0);
        QCOMPARE(rows[2].value(3).toString(), QString("2023-02-01"));
        QCOMPARE(rows[2].value(4).toDouble(), 280.5);
        // The same workbook again: its numbers are in use; nothing goes in.
        const ImportOutcome again = importEmployees(db, fixture(file));
        QVERIFY(!again.ok);
        QVERIFY2(again.message.contains("第2行") && again.message.contains("YG101"), qPrintable(again.message));
        QCOMPARE(count(db, "select count(*) from 员工表"), 3);
    }

    void refusesABadSheet_data()
    {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QString>("where");
        const QStringList good = {"YG1", "张三", "", "木工", "", "", "2023-01-05", "日工资", "300", "0"};
        QStringList noNumber = good, noName = good, badWage = good, badDebt = good, badDate = good;
        noNumber[0] = " ";
        noName[1] = "";
        badWage[8] = "1,200";
        badDebt[9] = "abc";
        badDate[6] = "2023-02-30";
        QStringList second = good;
        second[0] = "YG2";
        QTest::newRow("empty number") << QList<QStringList>{good, noNumber} << "第3行“编号”列";
        QTest::newRow("number twice") << QList<QStringList>{good, good} << "第3行“编号”列";
        QTest::newRow("empty name") << QList<QStringList>{second, noName} << "第3行“姓名”列";
        QTest::newRow("wage 1,200") << QList<QStringList>{badWage} << "第2行“基本工资”列";
        QTest::newRow("debt abc") << QList<QStringList>{second, badDebt} << "第3行“欠款金额”列";
        QTest::newRow("no date") << QList<QStringList>{badDate} << "第2行“到岗日期”列";
    }
    void refusesABadSheet()
    {
        QFETCH(QList<QStringList>, rows);
        QFETCH(QString, where);
        TestDb t;
        YQ_REQUIRE_DB(t);
        QTemporaryDir dir;
        const ImportOutcome r = importEmployees(t.db(), employeeBook(dir, rows));
        QVERIFY(!r.ok);
        QVERIFY2(r.message.startsWith("员工表" + where), qPrintable(r.message));
        QCOMPARE(count(t.db(), "select count(*) from 员工表"), 0);
    }

    void refusesAMissingSheet()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        QTemporaryDir dir;
        const QString path = dir.filePath("other.xlsx");
        QVERIFY(writeXlsx(path, "别的表", 1, 1, [](int, int) { return QString("x"); }));
        const ImportOutcome r = importEmployees(t.db(), path);
        QVERIFY(!r.ok);
        QVERIFY(!r.message.isEmpty());
        QVERIFY(!importEmployees(t.db(), dir.filePath("none.xls")).ok);
    }
};

QTEST_GUILESS_MAIN(TstEmployees)
#include "tst_employees.moc"
