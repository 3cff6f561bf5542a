// FrmBzkq worked through its controls: a new batch entered row by row and
// saved under its numbers, a row not saved yet deleted from the list only,
// and stored records found with the crew query, locked for other makers,
// of which only the ones changed are written back.
#include "people_windows_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace yq;
using namespace yq::test;

namespace {

QLineEdit* txt(QWidget& w, int i)
{
    return w.findChild<QLineEdit*>(QStringLiteral("Txt(%1)").arg(i));
}

ListGrid& list(QWidget& w)
{
    return *w.findChild<ListGrid*>(QStringLiteral("MSH"));
}

// Fills the fields the site picker and the typing fill, and confirms.
void enter(PeopleApp& f, QWidget& w, const QString& party, const QString& skilled)
{
    txt(w, 1)->setText(party);
    w.findChild<QComboBox*>("CmbBz")->setEditText("木工组");
    if (txt(w, 2)->text().isEmpty())
        txt(w, 2)->setText("2023/1/5");
    txt(w, 3)->setText(skilled);
    txt(w, 4)->setText("2");
    f.modal.steps << tickAndConfirm({kEast});
    click(w, "cmdgd");
    click(w, "Cmd(3)");
}

bool keyOn(QWidget& w, int n)
{
    return key(w, "Toolbar1", n)->isEnabled();
}

} // namespace

class TstCrewWindow : public QObject {
    Q_OBJECT

private slots:
    void entersAndSavesABatch()
    {
        PeopleApp f;
        YQ_REQUIRE_DB(f);
        f.ctx.setSession(peopleSession());
        auto w = f.open("FrmBzkq");
        w->show();
        QVERIFY(!w->findChild<QWidget*>("Picture1(0)")->isEnabled());
        press(*w, "Toolbar1", 2);
        QCOMPARE(txt(*w, 0)->text(), QString("BZ230105001"));
        QCOMPARE(txt(*w, 6)->text(), QString("王工"));
        // A field left empty stops the row.
        click(*w, "Cmd(3)");
        QCOMPARE(f.prompt.texts().last(), QString("填写项不能为空，请检查！"));
        f.prompt.answers << true << false;
        enter(f, *w, "宏达劳务", "3");
        QCOMPARE(txt(*w, 0)->text(), QString("BZ230105002"));
        QVERIFY(txt(*w, 2)->text().isEmpty());
        enter(f, *w, "建安劳务", "1.5");
        QCOMPARE(gridColumn(list(*w), 1), QStringList({"BZ230105001", "BZ230105002"}));
        QCOMPARE(gridColumn(list(*w), 0), QStringList({"1", "2"}));
        // Another copy stores a record under the first number shown meanwhile.
        QCOMPARE(f.db().exec("insert into 班组考勤表 (编号, 姓名, 制单人) values ('BZ230105001', '别人的', '李工')"), 1);
        press(*w, "Toolbar1", 4);
        QCOMPARE(gridColumn(list(*w), 1), QStringList({"BZ230105002", "BZ230105003"}));
        QCOMPARE(f.db().firstValue("select 姓名 from 班组考勤表 where 编号 = 'BZ230105003'").toString(), QString("建安劳务"));
        QCOMPARE(f.db().firstValue("select 日期 from 班组考勤表 where 编号 = 'BZ230105003'").toString(), QString("2023-01-05"));
        QCOMPARE(f.db().firstValue("select 大工人数 from 班组考勤表 where 编号 = 'BZ230105003'").toDouble(), 1.5);
        QVERIFY(!keyOn(*w, 4) && keyOn(*w, 1));
    }

    void deletingARowNotSavedTouchesNothingStored()
    {
        PeopleApp f;
        YQ_REQUIRE_DB(f);
        f.ctx.setSession(peopleSession());
        auto w = f.open("FrmBzkq");
        w->show();
        press(*w, "Toolbar1", 2);
        f.prompt.answers << false;
        enter(f, *w, "宏达劳务", "3");
        // The number the row shows is taken by another copy's record.
        QCOMPARE(f.db().exec("insert into 班组考勤表 (编号, 姓名, 制单人) values ('BZ230105001', '别人的', '王工')"), 1);
        list(*w).setCurrentRow(1);
        QCOMPARE(txt(*w, 0)->text(), QString("BZ230105001"));
        f.prompt.answers << true;
        press(*w, "Toolbar1", 3);
        QCOMPARE(list(*w).dataRows(), 0);
        QCOMPARE(count(f.db(), "select count(*) from 班组考勤表 where 姓名 = '别人的'"), 1);
        // Closing by the close box now asks, since a row was entered.
        f.prompt.answers << true;
        w->reject();
        QVERIFY(!w->isVisible());
    }

    void changesOnlyTheMakersChangedRecords()
    {
        PeopleApp f;
        YQ_REQUIRE_DB(f);
        f.ctx.setSession(peopleSession());
        QCOMPARE(f.db().exec("insert into 班组考勤表 (编号, 姓名, 工种, 日期, 大工人数, 小工人数, 工地名称, 制单人, 备注) values "
                             "('BZ230105001', '宏达劳务', '木工组', '2023-01-05', 3, 2, '东区一标', '王工', ''), "
                             "('BZ230105002', '建安劳务', '瓦工组', '2023-01-05', 4, 1, '东区一标', '李工', ''), "
                             "('BZ230105003', '远方劳务', '瓦工组', '2023-01-05', 4, 1, '北区', '王工', '')"),
                 3);
        auto w = f.open("FrmBzkq");
        w->show();
        f.modal.steps << [](QDialog& d) {
            click(d, "Cmd1(0)");
            return int(QDialog::Accepted);
        };
        press(*w, "Toolbar1", 1);
        QCOMPARE(f.modal.shownNames, QStringList({"工资表查询"}));
        QCOMPARE(gridColumn(list(*w), 1), QStringList({"BZ230105001", "BZ230105002"}));
        // Another maker's record: locked.
        list(*w).setCurrentRow(2);
        QVERIFY(!keyOn(*w, 3) && !keyOn(*w, 4));
        QVERIFY(!w->findChild<QPushButton*>("Cmd(3)")->isEnabled());
        QVERIFY(!w->findChild<QPushButton*>("Cmd(2)")->isVisibleTo(w.get()));
        // His own: changed and confirmed back into the list.
        list(*w).setCurrentRow(1);
        QVERIFY(keyOn(*w, 3) && keyOn(*w, 4));
        txt(*w, 3)->setText("5");
        click(*w, "Cmd(3)");
        QCOMPARE(list(*w).text(1, 5), QString("5"));
        // The other maker's record changes meanwhile; it is not written back.
        QCOMPARE(f.db().exec("update 班组考勤表 set 大工人数 = 9 where 编号 = 'BZ230105002'"), 1);
        press(*w, "Toolbar1", 4);
        QCOMPARE(f.db().firstValue("select 大工人数 from 班组考勤表 where 编号 = 'BZ230105001'").toDouble(), 5.0);
        QCOMPARE(f.db().firstValue("select 大工人数 from 班组考勤表 where 编号 = 'BZ230105002'").toDouble(), 9.0);
        // Deleting his record after another copy changed it: refused, kept.
        QCOMPARE(f.db().exec("update 班组考勤表 set 备注 = '改' where 编号 = 'BZ230105001'"), 1);
        list(*w).setCurrentRow(2);
        list(*w).setCurrentRow(1);
        f.prompt.answers << true;
        press(*w, "Toolbar1", 3);
        QCOMPARE(f.prompt.texts().value(1), QString("该记录已被他人修改或删除，请刷新后再操作！"));
        QCOMPARE(list(*w).dataRows(), 2);
        QCOMPARE(count(f.db(), "select count(*) from 班组考勤表"), 3);
    }
};

QTEST_MAIN(TstCrewWindow)
#include "tst_crew_window.moc"
