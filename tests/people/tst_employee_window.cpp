// 员工登记 worked through its controls: adding with the proposed number,
// the question after a save and before closing unsaved, changes and deletes
// of listed rows, the import key, and the employee query window finding
// employees for the list and printing them.
#include "people_windows_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>

using namespace yq;
using namespace yq::test;

namespace {

QLineEdit* box(QWidget& w, int i)
{
    return w.findChild<QLineEdit*>(QStringLiteral("TxtYG(%1)").arg(i));
}

ListGrid& list(QWidget& w)
{
    return *w.findChild<ListGrid*>(QStringLiteral("MSF"));
}

bool keyEnabled(QWidget& w, int n)
{
    return key(w, QStringLiteral("TobarYG"), n)->isEnabled();
}

void seedTwo(Db& db)
{
    db.exec("insert into 员工表 (编号, 姓名, 工种, 工资类型, 基本工资, 欠款金额, 到岗日期, 工地名称, 范围外打卡) values "
            "('YG001', '张三', '木工', '日工资', 300, 100, '2023-01-02', '东区一标', 1), "
            "('YG002', '李四', '瓦工', '月工资', 6000, 0, null, '', 0), "
            "('YG003', '外人', '瓦工', '月工资', 6000, 0, null, '北区', 0)");
}

} // namespace

class TstEmployeeWindow : public QObject {
    Q_OBJECT

private slots:
    void addsAnEmployee()
    {
        PeopleApp f;
        YQ_REQUIRE_DB(f);
        auto w = f.open("员工登记");
        QCOMPARE(w->windowTitle(), QString(" 员工登记"));
        QCOMPARE(list(*w).dataRows(), 0);
        QVERIFY(!keyEnabled(*w, 4));
        press(*w, "TobarYG", 1);
        QCOMPARE(box(*w, 0)->text(), QString("YG001"));
        QVERIFY(box(*w, 0)->isEnabled());
        QVERIFY(!keyEnabled(*w, 1) && keyEnabled(*w, 4));
        // Saving without a name says so.
        press(*w, "TobarYG", 4);
        QCOMPARE(f.prompt.texts(), QStringList{"员工姓名不能为空！"});
        box(*w, 1)->setText("张三");
        w->findChild<QComboBox*>("Cmb(0)")->setEditText("木工");
        box(*w, 5)->setText("2023/1/5");
        // A letter is refused as it is typed; 12.5.3 counts as 12.5.
        QTest::keyClicks(box(*w, 6), "12a.5.3");
        QCOMPARE(f.prompt.texts().last(), QString("必须为数字"));
        QCOMPARE(box(*w, 6)->text(), QString("12.5.3"));
        f.prompt.answers << false;
        press(*w, "TobarYG", 4);
        QCOMPARE(f.prompt.texts().last(), QString("保存成功，是否继续添加下一条记录?"));
        QCOMPARE(gridColumn(list(*w), 0), QStringList{"YG001"});
        QCOMPARE(list(*w).text(1, 6), QString("2023-01-05"));
        QCOMPARE(list(*w).text(1, 8), QString("12.5"));
        QVERIFY(box(*w, 1)->text().isEmpty());
        // Yes goes on with the next number.
        press(*w, "TobarYG", 1);
        box(*w, 1)->setText("李四");
        w->findChild<QComboBox*>("Cmb(0)")->setEditText("瓦工");
        f.prompt.answers << true;
        press(*w, "TobarYG", 4);
        QCOMPARE(box(*w, 0)->text(), QString("YG003"));
        // A number typed over the proposal that is in use is refused.
        box(*w, 0)->setText("YG001");
        box(*w, 1)->setText("王五");
        w->findChild<QComboBox*>("Cmb(0)")->setEditText("电工");
        press(*w, "TobarYG", 4);
        QCOMPARE(f.prompt.texts().last(), QString("员工编号已经存在，请重新输入！"));
        QCOMPARE(count(f.db(), "select count(*) from 员工表"), 2);
    }

    void asksBeforeClosingUnsaved()
    {
        PeopleApp f;
        YQ_REQUIRE_DB(f);
        auto w = f.open("员工登记");
        w->show();
        press(*w, "TobarYG", 1);
        f.prompt.answers << false;
        w->reject();
        QCOMPARE(f.prompt.texts(), QStringList{"您添加或修改的数据未保存，确认放弃保存吗?"});
        QVERIFY(w->isVisible());
        // The window's own exit key never asks.
        press(*w, "TobarYG", 7);
        QVERIFY(!w->isVisible());
        QCOMPARE(f.prompt.shown.size(), 1);
    }

    void changesAndDeletesListedRows()
    {
        PeopleApp f;
        YQ_REQUIRE_DB(f);
        seedTwo(f.db());
        auto w = f.open("员工登记");
        // The user's sites and the employees without a site.
        QCOMPARE(gridColumn(list(*w), 0), QStringList({"YG001", "YG002"}));
        list(*w).setCurrentRow(1);
        QCOMPARE(box(*w, 0)->text(), QString("YG001"));
        QCOMPARE(box(*w, 9)->text(), QString("东区一标"));
        QVERIFY(w->findChild<QCheckBox*>("Ck")->isChecked());
        QVERIFY(keyEnabled(*w, 3));
        box(*w, 3)->setText("13800000000");
        f.prompt.answers << false;
        press(*w, "TobarYG", 4);
        QCOMPARE(f.db().firstValue("select 电话 from 员工表 where 编号 = 'YG001'").toString(), QString("13800000000"));
        QCOMPARE(f.db().firstValue("select 欠款金额 from 员工表 where 编号 = 'YG001'").toDouble(), 100.0);
        // Changed by another user since it was listed: refused with a message.
        list(*w).setCurrentRow(2);
        f.db().exec("update 员工表 set 姓名 = '李四四' where 编号 = 'YG002'");
        box(*w, 3)->setText("1");
        press(*w, "TobarYG", 4);
        QCOMPARE(f.prompt.texts().last(), QString("该记录已被他人修改或删除，请刷新后再操作！"));
        press(*w, "TobarYG", 6);
        // Delete at once, no question; the next employee is shown.
        list(*w).setCurrentRow(1);
        const int shown = f.prompt.shown.size();
        press(*w, "TobarYG", 3);
        QCOMPARE(f.prompt.shown.size(), shown);
        QCOMPARE(gridColumn(list(*w), 0), QStringList{"YG002"});
        QCOMPARE(box(*w, 0)->text(), QString("YG002"));
        QCOMPARE(count(f.db(), "select count(*) from 员工表 where 编号 = 'YG001'"), 0);
    }

    void queriesAndPrintsThroughTheQueryWindow()
    {
        PeopleApp f;
        YQ_REQUIRE_DB(f);
        seedTwo(f.db());
        auto w = f.open("员工登记");
        const auto run = [](const QString& trade, const QString& from) {
            return [trade, from](QDialog& d) {
                d.findChild<QComboBox*>("Cmb(0)")->setEditText(trade);
                d.findChild<QLineEdit*>("Txt(2)")->setText(from);
                click(d, "Command2");
                return int(QDialog::Rejected);
            };
        };
        f.modal.steps << run("木工", "");
        press(*w, "TobarYG", 5);
        QCOMPARE(f.modal.shownNames, QStringList{"FrmTy"});
        QCOMPARE(gridColumn(list(*w), 0), QStringList{"YG001"});
        // A bad date: the query window's own message, the list as it was.
        f.modal.steps << run("", "2023-2-30");
        press(*w, "TobarYG", 5);
        QCOMPARE(f.prompt.texts().last(), QString("日期格式输入不正确，正确格式\n应为( ####-##-##)。"));
        QCOMPARE(gridColumn(list(*w), 0), QStringList{"YG001"});
        f.modal.steps << run("电工", "");
        press(*w, "TobarYG", 5);
        QCOMPARE(f.prompt.texts().last(), QString("对不起，没有您要查询的结果！"));
        QCOMPARE(list(*w).dataRows(), 0);

        // Print: the employees of the user's sites found (one without a site
        // is not), as a list.
        f.modal.steps << run("", "");
        press(*w, "TobarYG", 8);
        QCOMPARE(f.runner.shown.size(), 1);
        const QString text = f.runner.shown[0].text();
        QVERIFY2(text.contains("员工明细表") && text.contains("张三") && !text.contains("李四") && !text.contains("外人"),
                 qPrintable(text));
        QVERIFY(text.contains("300.00"));
    }

    void importsThroughTheToolbar()
    {
        PeopleApp f;
        YQ_REQUIRE_DB(f);
        const QString module = f.ctx.paths().resourceFile("Module");
        QDir().mkpath(module);
        QFile::remove(module + "/员工.xls");
        QVERIFY(QFile::copy(YQ_FIXTURES "/people.xls", module + "/员工.xls"));
        auto w = f.open("员工登记");
        // Closed without a choice: nothing happens.
        f.modal.steps << [](QDialog&) { return int(QDialog::Rejected); };
        press(*w, "TobarYG", 2);
        QVERIFY(f.prompt.shown.isEmpty());
        f.modal.steps << [](QDialog& d) {
            d.findChild<QListWidget*>("List1")->setCurrentRow(0);
            click(d, "cmdok");
            return d.result();
        };
        press(*w, "TobarYG", 2);
        QCOMPARE(f.prompt.texts(), QStringList{"数据导入成功！"});
        QCOMPARE(f.prompt.shown[0].caption, kAppTitle);
        // 西区二标 is his too; the employee without a site shows as well.
        QCOMPARE(gridColumn(list(*w), 0), QStringList({"YG101", "YG102", "YG103"}));
        QVERIFY(!keyEnabled(*w, 4));
    }
};

QTEST_MAIN(TstEmployeeWindow)
#include "tst_employee_window.moc"
