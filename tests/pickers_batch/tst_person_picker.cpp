// The selection dialog's logic: its mode table, the three lists, sorting,
// ticks, the keyword refill and the four write rules.
#include "batch_fixture.h"
#include "pickers/batch/person_picker.h"
#include "support/test_db.h"

#include <QSet>
#include <QtTest>

using namespace yq;
using namespace yq::batch;

class TstPersonPicker : public QObject {
    Q_OBJECT

private slots:
    void modeTable()
    {
        const QList<PersonMode>& modes = personModes();
        QCOMPARE(modes.size(), 99);
        QSet<int> seen;
        const QSet<int> codeModes{34, 49, 80, 94, 95, 96, 97, 98, 103, 104};
        for (const PersonMode& m : modes) {
            QVERIFY2(!seen.contains(m.mode), qPrintable(QString::number(m.mode)));
            seen << m.mode;
            QVERIFY(!m.targets.isEmpty());
            const PersonLayout expected = (m.mode == 6 || m.mode == 147) ? PersonLayout::Employees
                : codeModes.contains(m.mode)                         ? PersonLayout::Codes
                                                                      : PersonLayout::Sites;
            QVERIFY2(m.layout == expected, qPrintable(QString::number(m.mode)));
            const PersonRule rule = m.mode == 6 ? PersonRule::AttendanceRows
                : m.mode == 147                 ? PersonRule::StaffRows
                : m.mode == 151                 ? PersonRule::SiteNames
                                                : PersonRule::FirstToText;
            QVERIFY2(m.rule == rule, qPrintable(QString::number(m.mode)));
            QCOMPARE(m.closesAfterConfirm(), m.mode != 147);
        }
        // Modes that two or three windows open name the control in each.
        QCOMPARE(personMode(63)->targets.size(), 2);
        QCOMPARE(personMode(63)->targets[1].control, QString("CmbHK(4)"));
        QCOMPARE(personMode(130)->targets.size(), 3);
        // Numbers without an entry: warehouses for 89 to 93, sites otherwise.
        QVERIFY(personMode(90) == nullptr);
        QVERIFY(personLayout(90) == PersonLayout::Codes);
        QVERIFY(personLayout(105) == PersonLayout::Sites);
    }

    void layouts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("withRows");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QStringList>("firstRow");
        QTest::newRow("sites") << 35 << true << QStringList{"工地编号", "工地名称"} << QList<int>{1000, 5500}
                               << QStringList{" 1", "东区一标"};
        QTest::newRow("sites, none") << 35 << false << QStringList{"工地编号", "工地名称"} << QList<int>{1000, 5500}
                                     << QStringList{};
        QTest::newRow("warehouses") << 34 << true << QStringList{"编号", "名称"} << QList<int>{1000, 5500}
                                    << QStringList{" 1", "一号库"};
        QTest::newRow("warehouses, none") << 34 << false << QStringList{"编号", "部门", "姓名"}
                                          << QList<int>{1440, 1440, 1440} << QStringList{};
        QTest::newRow("employees") << 6 << true << QStringList{"编号", "部门", "姓名"} << QList<int>{1440, 1440, 1440}
                                   << QStringList{" E01", "木工", "张三"};
    }
    void layouts()
    {
        QFETCH(int, mode);
        QFETCH(bool, withRows);
        QFETCH(QStringList, headers);
        QFETCH(QList<int>, widths);
        QFETCH(QStringList, firstRow);
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        if (withRows) {
            QVERIFY(test::seedSitesAndWarehouses(t.db()));
            QVERIFY(test::seedEmployees(t.db()));
        }
        PersonPicker p(t.db(), test::pickerSession(), {mode});
        QVERIFY(p.load());
        QCOMPARE(p.headers(), headers);
        QCOMPARE(p.headerWidths(), widths);
        QCOMPARE(p.rows().count() > 0, withRows);
        if (withRows)
            QCOMPARE((QStringList{p.rows().text(0, 0), p.rows().text(0, 1), p.rows().text(0, 2)}).mid(0, firstRow.size()),
                     firstRow);
    }

    void sortingFlipsWithEveryClick()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QVERIFY(test::seedSitesAndWarehouses(t.db()));
        PersonPicker p(t.db(), test::pickerSession(), {35});
        QVERIFY(p.load());
        p.columnClick(0); // first click after a fill: descending
        QCOMPARE(test::pickColumn(p.rows(), 0), (QStringList{" 3", " 2", " 1"}));
        p.columnClick(1); // the next click, on any column: ascending
        QCOMPARE(p.rows().sortFlag(), 0);
        // A refill resets the direction, keeps sorting on, and loses the ticks.
        p.rows().setTicked(0, true);
        QVERIFY(p.filter("区"));
        QCOMPARE(p.rows().tickedRows(), QList<int>{});
        QCOMPARE(p.rows().sortFlag(), 0);
        p.columnClick(0);
        QCOMPARE(test::pickColumn(p.rows(), 0), (QStringList{" 2", " 1"}));
        // A double click flips the direction too, without sorting.
        p.doubleClick(-1);
        QCOMPARE(p.rows().sortFlag(), 0);
    }

    void firstTickedSiteGoesToTheText()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QVERIFY(t.db().exec("insert into 工地名称 (工地编号, 工地名称) values (1, 'A'), (2, 'B'), (3, 'C'), (4, 'D'), (5, 'E')")
                == 5);
        Session s = test::pickerSession();
        s.sites = SiteScope({"A", "B", "C", "D", "E"});
        test::RecordingText target;
        target.text = "earlier";
        PersonPickRequest req{83};
        req.targets.text = &target;
        PersonPicker p(t.db(), s, req);
        QVERIFY(p.load());

        // Nothing ticked: nothing written, the dialog closes all the same.
        ConfirmOutcome out = p.confirm();
        QVERIFY(out.completed && out.closes);
        QCOMPARE(target.text, QString("earlier"));

        // Rows 2 and 5: only row 2, which loses its tick; row 5 keeps it.
        p.rows().setTicked(1, true);
        p.rows().setTicked(4, true);
        out = p.confirm();
        QVERIFY(out.completed && out.closes);
        QCOMPARE(target.text, QString("B"));
        QCOMPARE(p.rows().tickedRows(), QList<int>{4});

        // After a sort the uppermost ticked row as shown is taken; a double
        // click below an already ticked row writes the upper one.
        p.columnClick(1); // descending: E D C B A
        p.rows().setTicked(3, true); // B
        out = p.doubleClick(2);      // C, below E
        QCOMPARE(target.text, QString("E"));
        QCOMPARE(p.rows().tickedRows(), (QList<int>{2, 3}));
    }

    void refusedTargetStopsTheConfirm()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QVERIFY(test::seedSitesAndWarehouses(t.db()));
        test::RecordingText target;
        target.refuse = true;
        PersonPickRequest req{73};
        req.targets.text = &target;
        PersonPicker p(t.db(), test::pickerSession(), req);
        QVERIFY(p.load());
        p.rows().setTicked(0, true);
        const ConfirmOutcome out = p.confirm();
        QVERIFY(!out.completed && !out.closes);
        QCOMPARE(p.rows().tickedRows(), QList<int>{0});
        // No target passed at all behaves the same.
        PersonPicker bare(t.db(), test::pickerSession(), {73});
        QVERIFY(bare.load());
        bare.rows().setTicked(0, true);
        QVERIFY(!bare.confirm().completed);
    }

    void attendanceRows()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QVERIFY(test::seedEmployees(t.db()));
        test::RecordingGrid grid(10);
        PersonPickRequest req{6, employeesOfSite("东区一标"), true};
        req.targets.grid = &grid;
        PersonPicker p(t.db(), test::pickerSession(), req);
        QVERIFY(p.load());
        QCOMPARE(test::pickColumn(p.rows(), 2), (QStringList{"张三", "李四", "赵%六"}));

        // Nothing ticked: the grid stays as it was.
        QVERIFY(p.confirm().closes);
        QCOMPARE(grid.rows(), 1);

        // Every ticked row, in display order (here by 姓名 descending), with
        // the attendance defaults;
        // an employee already in the grid is added again.
        p.columnClick(2);
        p.tickAll(true);
        QVERIFY(p.confirm().completed);
        QCOMPARE(grid.rows(), 4);
        QCOMPARE(grid.lines[1], (QStringList{"电工", "赵%六", "1", "0", "0", "0", "", "", "", ""}));
        QCOMPARE((QStringList{grid.lines[2][1], grid.lines[3][1]}), (QStringList{"张三", "李四"}));
        QVERIFY(p.rows().tickedRows().isEmpty());
        p.rows().setTicked(0, true);
        p.confirm();
        QCOMPARE(grid.lines[4][1], QString("赵%六"));
    }

    void staffRowsKeepTheDialogOpen()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QVERIFY(test::seedEmployees(t.db()));
        test::RecordingGrid grid(5);
        PersonPickRequest req{147};
        req.hideConfirm = true;
        req.targets.grid = &grid;
        PersonPicker p(t.db(), test::pickerSession(), req);
        QVERIFY(p.load());

        ConfirmOutcome out = p.doubleClick(1);
        QVERIFY(out.completed && !out.closes);
        QCOMPARE(grid.lines[1], (QStringList{"1", "钢筋工", " E02", "李四", ""}));
        // The same employee again gets the next number; a row ticked by hand
        // comes along with the next double click, in list order.
        p.rows().setTicked(0, true);
        p.doubleClick(1);
        QCOMPARE(grid.rows(), 4);
        QCOMPARE(grid.lines[2], (QStringList{"2", "木工", " E01", "张三", ""}));
        QCOMPARE(grid.lines[3], (QStringList{"3", "钢筋工", " E02", "李四", ""}));
        // Nothing ticked: nothing added, still open.
        out = p.confirm();
        QVERIFY(out.completed && !out.closes);
        QCOMPARE(grid.rows(), 4);

        // A grid that refuses the second row: the first stays, unticked; the
        // refused one and those after it keep their ticks.
        test::RecordingGrid failing(5);
        failing.failFromAppend = 2;
        PersonPickRequest req2{147};
        req2.targets.grid = &failing;
        PersonPicker q(t.db(), test::pickerSession(), req2);
        QVERIFY(q.load());
        q.tickAll(true);
        out = q.confirm();
        QVERIFY(!out.completed && !out.closes);
        QCOMPARE(failing.rows(), 2);
        QCOMPARE(q.rows().tickedRows(), (QList<int>{1, 2, 3}));
    }

    void siteNamesComeBackAsAList()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QVERIFY(test::seedSitesAndWarehouses(t.db()));
        ListHolder chosen;
        chosen.values = {"earlier"};
        PersonPickRequest req{151};
        req.targets.list = &chosen;
        PersonPicker p(t.db(), test::pickerSession(), req);
        QVERIFY(p.load());
        p.rows().setTicked(0, true);
        p.rows().setTicked(2, true);
        const ConfirmOutcome out = p.confirm();
        QVERIFY(out.completed && out.closes);
        // The names as the list holds them, quote and all: the caller binds them.
        QCOMPARE(chosen.values, (QStringList{"东区一标", "O'Brien工地"}));
        QVERIFY(p.rows().tickedRows().isEmpty());
        // Nothing ticked empties the choice.
        p.confirm();
        QCOMPARE(chosen.values, QStringList{});
    }
};

QTEST_GUILESS_MAIN(TstPersonPicker)
#include "tst_person_picker.moc"
