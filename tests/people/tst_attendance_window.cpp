// 员工考勤管理 worked through its controls: a new day picked and keyed in
// with the cell editor, a stored day changed and saved back to its own day,
// rows removed from the sheet, the month sheet with its prints and the
// yearly window, the deletion by month and the period totals.
#include "people_windows_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace yq;
using namespace yq::test;

namespace {

const QDate kToday(2023, 1, 5);

ListGrid& grid(QWidget& w, const QString& name = QStringLiteral("MSH"))
{
    return *w.findChild<ListGrid*>(name);
}

QLineEdit* text(QWidget& w, const QString& name)
{
    return w.findChild<QLineEdit*>(name);
}

QComboBox* combo(QWidget& w, const QString& name)
{
    return w.findChild<QComboBox*>(name);
}

// A click on a cell of the sheet, as the user clicks it.
void clickCell(ListGrid& g, int row, int col)
{
    const QRect r = g.visualRect(g.gridModel()->index(row - 1, col));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, r.center());
}

void seedStaff(Db& db)
{
    db.exec("insert into 员工表 (编号, 姓名, 工种, 工地名称) values ('YG1', '张三', '木工', '东区一标'), "
            "('YG2', '李四', '瓦工', '东区一标'), ('YG3', '王五', '木工', '西区二标')");
}

int stored(Db& db, const QString& name, const QString& day)
{
    return count(db, "select count(*) from 员工考勤表 where 姓名 = ? and 日期 = ?", {name, day});
}

} // namespace

class TstAttendanceWindow : public QObject {
    Q_OBJECT

private slots:
    void keysInANewDay()
    {
        PeopleApp f;
        YQ_REQUIRE_DB(f);
        seedStaff(f.db());
        auto w = f.open("员工考勤管理");
        w->show();
        QCOMPARE(w->findChild<QTabWidget*>("SSTab1")->count(), 3);
        QVERIFY(!w->findChild<QWidget*>("Frm1")->isEnabled());
        press(*w, "TobarKQ", 1);
        QCOMPARE(text(*w, "TxtKq")->text(), QString("2023-01-05"));
        // No site yet: 确定 says so.
        click(*w, "Cmd(0)");
        QCOMPARE(f.prompt.texts().last(), QString("工地名称不能为空，请选择工地名称！"));
        f.modal.steps << tickAndConfirm({kEast});
        click(*w, "cmdgd(0)");
        QCOMPARE(combo(*w, "CmbKq(0)")->currentText(), kEast);
        bool tickAllShown = false;
        f.modal.steps << [&](QDialog& d) {
            tickAllShown = d.findChild<QWidget*>("Ck")->isVisibleTo(&d);
            return tickAndConfirm({}, true)(d);
        };
        click(*w, "Cmd(0)");
        QVERIFY(tickAllShown);
        QCOMPARE(gridColumn(grid(*w), 1), QStringList({"张三", "李四"}));
        QCOMPARE(grid(*w).rowTexts(1).mid(0, 6), QStringList({"木工", "张三", "1", "0", "0", "0"}));

        // The editor walks the figures with Enter; only digits and "." go in.
        clickCell(grid(*w), 2, 2);
        QLineEdit* editor = text(*w, "TxtIn");
        QVERIFY(editor->isVisible());
        QTest::keyClicks(editor, "0.5");
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(grid(*w).text(2, 2), QString("0.5"));
        QCOMPARE(std::make_pair(grid(*w).currentRow(), grid(*w).currentCol()), std::make_pair(2, 3));
        QTest::keyClicks(editor, "x");
        QCOMPARE(f.prompt.texts().last(), QString("必须为数字!"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, ".");
        QTest::keyClick(editor, Qt::Key_Return);
        // Enter keeps the text as typed; from 加班 of the last row to row 1.
        QCOMPARE(grid(*w).text(2, 5), QString("."));
        QCOMPARE(std::make_pair(grid(*w).currentRow(), grid(*w).currentCol()), std::make_pair(1, 2));
        QTest::keyClicks(editor, "007");
        // A click on a name cell stores the editor's value and leaves the
        // current cell where it was.
        clickCell(grid(*w), 2, 1);
        QCOMPARE(grid(*w).text(1, 2), QString("7"));
        QCOMPARE(std::make_pair(grid(*w).currentRow(), grid(*w).currentCol()), std::make_pair(1, 2));

        f.prompt.answers << false;
        press(*w, "TobarKQ", 2);
        QCOMPARE(f.prompt.texts().last(), QString("保存成功，是否继续添加下一条记录?"));
        QCOMPARE(f.db().firstValue("select 出勤 from 员工考勤表 where 姓名 = '李四'").toDouble(), 0.5);
        QCOMPARE(f.db().firstValue("select 加班 from 员工考勤表 where 姓名 = '李四'").toDouble(), 0.0);
        QCOMPARE(f.db().firstValue("select 出勤 from 员工考勤表 where 姓名 = '张三'").toDouble(), 7.0);
        QCOMPARE(grid(*w).dataRows(), 0);
        QVERIFY(!key(*w, "TobarKQ", 2)->isEnabled());

        // The same day again with 张三: refused, naming him.
        press(*w, "TobarKQ", 1);
        f.modal.steps << tickAndConfirm({kEast});
        click(*w, "cmdgd(0)");
        f.modal.steps << tickAndConfirm({"张三"});
        click(*w, "Cmd(0)");
        press(*w, "TobarKQ", 2);
        QCOMPARE(f.prompt.texts().last(), QString("2023-01-05号,东区一标工地,张三的考勤已经存在，请核实！"));
        QCOMPARE(f.prompt.shown.last().caption, kAppTitle);
        QVERIFY(key(*w, "TobarKQ", 2)->isEnabled());
    }

    void savesAStoredDayToItsOwnDay()
    {
        PeopleApp f;
        YQ_REQUIRE_DB(f);
        seedStaff(f.db());
        QVERIFY(addAttendance(f.db(), kEast, "木工", "张三", QDate(2023, 1, 3), 1));
        QVERIFY(addAttendance(f.db(), kEast, "瓦工", "李四", QDate(2023, 1, 3), 1));
        QVERIFY(addAttendance(f.db(), kEast, "木工", "王五", QDate(2023, 1, 4), 1));
        auto w = f.open("员工考勤管理");
        w->show();
        press(*w, "TobarKQ", 3);
        QVERIFY(combo(*w, "CmbKq(2)")->isVisibleTo(w.get()));
        f.modal.steps << tickAndConfirm({kEast});
        click(*w, "cmdgd(0)");
        text(*w, "TxtKq")->setText("2023/1/3");
        click(*w, "Cmd(0)");
        QCOMPARE(w->findChild<QLabel*>("LabHead")->text(), QString("东区一标2023-01-03员工考勤表"));
        QCOMPARE(gridColumn(grid(*w), 1), QStringList({"张三", "李四"}));
        // 王五, added on the sheet, has the 4th stored but not the 3rd.
        f.modal.steps << tickAndConfirm({"王五"});
        click(*w, "Cmd(2)");
        QCOMPARE(gridColumn(grid(*w), 1), QStringList({"张三", "李四", "王五"}));
        // Removing a row added on the sheet touches nothing stored.
        grid(*w).setCurrentRow(3);
        click(*w, "Cmd(3)");
        QCOMPARE(stored(f.db(), "王五", "2023-01-04"), 1);
        // Removing a row read from the table deletes its stored day.
        grid(*w).setCurrentRow(2);
        click(*w, "Cmd(3)");
        QCOMPARE(stored(f.db(), "李四", "2023-01-03"), 0);
        QCOMPARE(gridColumn(grid(*w), 1), QStringList{"张三"});
        // The date box changed after the load: the sheet still saves to the 3rd.
        grid(*w).setText(1, 2, "0.5");
        text(*w, "TxtKq")->setText("2023-01-04");
        f.prompt.answers << false;
        press(*w, "TobarKQ", 2);
        QCOMPARE(f.db().firstValue("select 出勤 from 员工考勤表 where 姓名 = '张三' and 日期 = '2023-01-03'").toDouble(), 0.5);
        QCOMPARE(stored(f.db(), "张三", "2023-01-04"), 0);
        QCOMPARE(count(f.db(), "select count(*) from 员工考勤表"), 2);
    }

    void monthSheetAndItsPrints()
    {
        PeopleApp f;
        YQ_REQUIRE_DB(f);
        QVERIFY(addAttendance(f.db(), kEast, "木工", "张三", QDate(2023, 4, 1), 1, 0.5));
        QVERIFY(addAttendance(f.db(), kEast, "木工", "张三", QDate(2023, 4, 2), 0));
        QVERIFY(addAttendance(f.db(), kEast, "瓦工", "李四", QDate(2023, 4, 2), 1));
        auto w = f.open("员工考勤管理");
        // Before a query there is nothing to print.
        click(*w, "CmdHz(2)");
        QCOMPARE(f.prompt.texts().last(), QString("没有查询的数据，系统无法打印！"));
        click(*w, "CmdHz(0)");
        QCOMPARE(f.prompt.texts().last(), QString("汇总的年份不能为空！"));
        combo(*w, "CmbHz(2)")->setEditText("2023");
        combo(*w, "CmbHz(3)")->setEditText("4");
        click(*w, "CmdHz(0)");
        QCOMPARE(w->findChild<QLabel*>("LabHz")->text(), QString("2023年4月份考勤"));
        ListGrid& sheet = grid(*w, "MSFHz");
        QCOMPARE(sheet.cols(), 36);
        QCOMPARE(gridColumn(sheet, 3), QStringList({"张三", "李四"}));
        QCOMPARE(sheet.rowTexts(1).mid(4, 3), QStringList({"1.5", "0", ""}));
        QCOMPARE(sheet.text(1, 35), QString("1.5"));

        click(*w, "CmdHz(2)");
        QCOMPARE(f.runner.shown.size(), 1);
        QString printed = f.runner.shown[0].text();
        QVERIFY2(printed.contains("2023年4月份考勤") && printed.contains("张三") && printed.contains("1.5"),
                 qPrintable(printed));
        const QString pdf = pdfText(f.runner.files[0]);
        QVERIFY2(pdf.contains("2023年4月份考勤") && pdf.contains("李四"), qPrintable(pdf));
        // The detail print follows the boxes: one department now.
        combo(*w, "CmbHz(1)")->setEditText("瓦工");
        click(*w, "CmdHz(4)");
        QCOMPARE(f.runner.shown.size(), 2);
        printed = f.runner.shown[1].text();
        QVERIFY2(printed.contains("员工考勤明细表") && printed.contains("李四") && !printed.contains("张三"),
                 qPrintable(printed));
        // Without a printer nothing is filled or shown.
        f.runner.setPrinterPresent(false);
        click(*w, "CmdHz(2)");
        QCOMPARE(f.runner.shown.size(), 2);

        // The person filter the launcher's "我的考勤" sets.
        text(*w, "TxtW")->setText("李四");
        combo(*w, "CmbHz(1)")->setEditText("");
        click(*w, "CmdHz(0)");
        QCOMPARE(gridColumn(sheet, 3), QStringList{"李四"});
    }

    void yearlySummaryAndPrint()
    {
        PeopleApp f;
        YQ_REQUIRE_DB(f);
        QVERIFY(addAttendance(f.db(), kEast, "木工", "张三", QDate(2023, 1, 9), 20, 2.5));
        QVERIFY(addAttendance(f.db(), kEast, "木工", "张三", QDate(2023, 3, 9), 1));
        auto w = f.open("员工考勤管理");
        QStringList sheet;
        QString title;
        f.modal.steps << [&](QDialog& d) {
            click(d, "CmdHz(0)");
            combo(d, "CmbHz(0)")->setEditText(kEast);
            combo(d, "CmbHz(2)")->setEditText("2023");
            click(d, "CmdHz(0)");
            title = d.findChild<QLabel*>("LabHz")->text();
            sheet = grid(d, "MSFHz").rowTexts(1);
            click(d, "CmdHz(2)");
            return int(QDialog::Rejected);
        };
        click(*w, "CmdHz(3)");
        QCOMPARE(f.modal.shownNames, QStringList{"FrmKqZhHz"});
        QCOMPARE(f.prompt.texts().first(), QString("工地名称不能为空！"));
        QCOMPARE(title, QString("东区一标2023年考勤汇总"));
        QCOMPARE(sheet.mid(1, 5), QStringList({"木工", "张三", "22.5", "", "1"}));
        QCOMPARE(sheet.last(), QString("23.5"));
        QCOMPARE(f.runner.shown.size(), 1);
        const QString printed = f.runner.shown[0].text();
        QVERIFY2(printed.contains("东区一标2023年考勤汇总") && printed.contains("22.5") && printed.contains("23.5"),
                 qPrintable(printed));
    }

    void deletesAMonthAndTotalsAPeriod()
    {
        PeopleApp f;
        YQ_REQUIRE_DB(f);
        QVERIFY(addAttendance(f.db(), kEast, "木工", "张三", QDate(2023, 4, 1), 20.5, 3));
        QVERIFY(addAttendance(f.db(), kEast, "木工", "张三", QDate(2023, 5, 1), 1));
        QVERIFY(addAttendance(f.db(), kOther, "木工", "外人", QDate(2023, 4, 1), 1));
        auto w = f.open("员工考勤管理");
        click(*w, "Command1");
        QCOMPARE(text(*w, "Txt(2)")->text(), QString("21.5"));
        QCOMPARE(text(*w, "Txt(6)")->text(), QString("24.5"));
        text(*w, "Txt(0)")->setText("2023-13-40");
        click(*w, "Command1");
        QCOMPARE(f.prompt.texts().last(), QString("输入的日期格式不合法，请重新输入！正确的格式应为：YYYY-MM-DD"));
        QCOMPARE(text(*w, "Txt(2)")->text(), QString("21.5"));

        combo(*w, "CmbDel(2)")->setEditText("2023");
        combo(*w, "CmbDel(3)")->setEditText("04");
        f.prompt.answers << false;
        click(*w, "CmdDel");
        QCOMPARE(count(f.db(), "select count(*) from 员工考勤表"), 3);
        QCOMPARE(combo(*w, "CmbDel(3)")->currentText(), QString("04"));
        f.prompt.answers << true;
        click(*w, "CmdDel");
        QCOMPARE(f.prompt.texts().last(), QString("删除成功"));
        QCOMPARE(count(f.db(), "select count(*) from 员工考勤表"), 2);
        QCOMPARE(count(f.db(), "select count(*) from 员工考勤表 where 工地名称 = '北区'"), 1);
        QVERIFY(combo(*w, "CmbDel(2)")->currentText().isEmpty());
    }
};

QTEST_MAIN(TstAttendanceWindow)
#include "tst_attendance_window.moc"
