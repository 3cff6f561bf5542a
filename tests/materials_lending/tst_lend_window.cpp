// The lending window driven through its controls: lines taken against the
// lendable quantity, a new note saved, listed through the loan query,
// changed and a line deleted; the return window's 查找.
#include "db/db.h"
#include "materials/lending/lend_window.h"
#include "materials/lending/lending.h"
#include "materials/lending/return_window.h"
#include "materials/rentals/rental_windows.h"
#include "session/session.h"
#include "support/app_fixture.h"
#include "support/window_helpers.h"
#include "lend_fixture.h"
#include "ui/list_grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace yq;
using namespace yq::lending;
using namespace yq::test;

namespace {

// The fields of one line of 扳手 大号 from 一号库, as the pickers leave them.
void fillLine(LendWindow& w, const QString& qty)
{
    auto combo = [&](int i, const QString& t) { child<QComboBox>(w, QStringLiteral("Cmb(%1)").arg(i))->setEditText(t); };
    combo(7, "一号库");
    combo(0, "扳手");
    combo(1, "大号");
    combo(6, "把");
    combo(3, kSite);
    combo(4, "木工班");
    combo(5, "李四");
    child<QLineEdit>(w, "Txt(3)")->setText("零星材料");
    child<QLineEdit>(w, "Txt(2)")->setText(qty);
}

} // namespace

class TstLendWindow : public QObject {
    Q_OBJECT

private slots:
    // Lines are held against the stock row less the note's other lines; the
    // save numbers them afresh and issues them.
    void newNote()
    {
        AppFixture f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        seed(f);
        rentals::registerRentalWindows(f.windows);
        LendWindow w(f.ctx, {});
        press(w, "Toolbar1", 2);
        QVERIFY(w.editMode());
        fillLine(w, "31");
        w.lineKey(3);
        QCOMPARE(f.prompt.texts().last(), QStringLiteral("出库数量不能大于库存!"));
        QCOMPARE(child<QLineEdit>(w, "Txt(2)")->text(), QStringLiteral("30"));
        QCOMPARE(w.grid()->dataRows(), 0);
        child<QLineEdit>(w, "Txt(2)")->setText("10");
        f.prompt.answers << true; // 是否继续添加?
        w.lineKey(3);
        QCOMPARE(w.grid()->dataRows(), 1);
        QCOMPARE(w.grid()->text(1, 9), QStringLiteral("无"));
        // The next line: the same row, 20 left of it.
        fillLine(w, "25");
        w.lineKey(3);
        QCOMPARE(child<QLineEdit>(w, "Txt(2)")->text(), QStringLiteral("20"));
        f.prompt.answers << false;
        w.lineKey(3);
        QCOMPARE(w.grid()->dataRows(), 2);
        // A line with a required box empty is refused with the focus there.
        w.lineKey(0);
        fillLine(w, "1");
        child<QComboBox>(w, "Cmb(5)")->setEditText({});
        w.lineKey(3);
        QCOMPARE(f.prompt.texts().last(), QStringLiteral("填写项不能为空，请检查！"));
        w.lineKey(4);

        f.prompt.answers << false; // 是否打印借用单
        press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts().last(), QStringLiteral("是否打印借用单"));
        QCOMPARE(f.db().firstValue("select count(*) from 借用表").toInt(), 2);
        QCOMPARE(w.grid()->text(1, 1), QStringLiteral("JY230105001"));
        QCOMPARE(w.grid()->text(2, 1), QStringLiteral("JY230105002"));
        QCOMPARE(stock(f.db(), 1), 0.0);
        QCOMPARE(stock(f.db(), 2), 12.0);
        QVERIFY(!w.editMode());
    }

    // 查找 lists through the loan query; a changed quantity posts the
    // difference; 删除 asks, gives back what is out and leaves the other line.
    void listedNote()
    {
        AppFixture f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        seed(f);
        rentals::registerRentalWindows(f.windows);
        LendWindow w(f.ctx, {});
        press(w, "Toolbar1", 2);
        fillLine(w, "10");
        f.prompt.answers << true;
        w.lineKey(3);
        fillLine(w, "5");
        f.prompt.answers << false;
        w.lineKey(3);
        f.prompt.answers << false;
        press(w, "Toolbar1", 4);
        QCOMPARE(stock(f.db(), 1), 15.0);

        press(w, "Toolbar1", 6);
        QCOMPARE(w.grid()->dataRows(), 0);
        f.modal.steps << [](QDialog& d) {
            click(d, QStringLiteral("Cmd1(0)"));
            return int(QDialog::Rejected);
        };
        press(w, "Toolbar1", 1);
        QCOMPARE(f.modal.shownNames, QStringList{QStringLiteral("租赁材料查询")});
        QCOMPARE(w.grid()->dataRows(), 2);
        QVERIFY(!key(w, "Toolbar1", 2)->isEnabled());
        QVERIFY(!child<QPushButton>(w, "Cmd(0)")->isVisibleTo(&w));

        w.grid()->setCurrentRow(1);
        w.chooseRow(1);
        QCOMPARE(child<QLineEdit>(w, "Txt(0)")->text(), QStringLiteral("JY230105001"));
        // Its own 10 is already out: 15 in stock + 10 may be lent.
        child<QLineEdit>(w, "Txt(2)")->clear();
        w.offerLendable();
        QCOMPARE(child<QLineEdit>(w, "Txt(2)")->text(), QStringLiteral("25"));
        child<QLineEdit>(w, "Txt(2)")->setText("4");
        w.lineKey(3);
        QCOMPARE(w.grid()->text(1, 5), QStringLiteral("4"));
        f.prompt.answers << false;
        press(w, "Toolbar1", 4);
        QCOMPARE(stock(f.db(), 1), 21.0);
        QCOMPARE(f.db().firstValue("select 数量 from 借用表 where 编号 = 'JY230105001'").toDouble(), 4.0);

        // A partial return, then delete: only what is still out comes back.
        QVERIFY(returnLoan(f.db(), f.ctx.session(),
                           {"JY230105002", 2, kOpen, "王五", "2023-01-06", "无", "张三", "2023-01-05"})
                    .ok);
        QCOMPARE(stock(f.db(), 1), 23.0);
        w.grid()->setCurrentRow(2);
        w.chooseRow(2);
        f.prompt.answers << false;
        press(w, "Toolbar1", 3);
        QCOMPARE(f.prompt.shown.last().text, QStringLiteral("您确认要删除该条记录吗！"));
        QCOMPARE(f.prompt.shown.last().caption, QStringLiteral("砚桥云提示"));
        QCOMPARE(f.db().firstValue("select count(*) from 借用表").toInt(), 2);
        f.prompt.answers << true;
        press(w, "Toolbar1", 3);
        QCOMPARE(f.db().firstValue("select count(*) from 借用表").toInt(), 1);
        QCOMPARE(stock(f.db(), 1), 26.0);
        QCOMPARE(w.grid()->dataRows(), 1);
        QCOMPARE(w.grid()->text(1, 1), QStringLiteral("JY230105001"));
        QCOMPARE(f.prompt.unexpected, 0);
    }

    // The return window's 查找 lists the open loans through the query dialog.
    void returnWindowQuery()
    {
        AppFixture f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        seed(f);
        rentals::registerRentalWindows(f.windows);
        QList<LendLine> lines{line("扳手", 6), line("扳手", 6)};
        QVERIFY(saveLendNote(f.db(), f.ctx.session(), QDate(2023, 1, 5), lines, true).ok);
        QVERIFY(returnLoan(f.db(), f.ctx.session(),
                           {"JY230105001", 2, kOpen, "王五", "2023-01-06", "", "张三", "2023-01-05"})
                    .ok);
        ReturnWindow w(f.ctx);
        QVERIFY(key(w, "Toolbar1", 1)->isVisible());
        f.modal.steps << [](QDialog& d) {
            child<QLineEdit>(d, QStringLiteral("Txt(0)"))->setText(QStringLiteral("JY230105001"));
            click(d, QStringLiteral("Cmd1(0)"));
            return int(QDialog::Rejected);
        };
        press(w, "Toolbar1", 1);
        QCOMPARE(w.grid()->dataRows(), 1);
        QCOMPARE(w.grid()->text(1, 5), QStringLiteral("4"));
        QVERIFY(key(w, "Toolbar1", 4)->isEnabled());
        QVERIFY(!key(w, "Toolbar1", 2)->isEnabled());
    }
};

QTEST_MAIN(TstLendWindow)
#include "tst_lend_window.moc"
