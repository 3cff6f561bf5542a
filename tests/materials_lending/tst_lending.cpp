// Lending and return of small materials: the lendable quantity, the save of
// new and listed notes with their postings, delete and return.
#include "db/db.h"
#include "materials/lending/lend_query.h"
#include "materials/lending/lending.h"
#include "materials/lending/return_window.h"
#include "support/window_helpers.h"
#include "ui/list_grid.h"

#include <QComboBox>
#include <QLineEdit>
#include "session/session.h"
#include "support/app_fixture.h"
#include "lend_fixture.h"

#include <QtTest>

using namespace yq;
using namespace yq::lending;
using namespace yq::test;

namespace {

QString stored(Db& db, const QString& column, const QString& number)
{
    return db.firstValue("select " + column + " from 借用表 where 编号 = ?", {number}).toString();
}

} // namespace

class TstLending : public QObject {
    Q_OBJECT

private slots:
    // The posting's own row, decimals kept, other lines deducted.
    void lendable()
    {
        AppFixture f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        seed(f);
        QCOMPARE(lendableQty(f.db(), {"零星材料", "扳手", "大号", "一号库"}), std::optional<double>(30));
        QCOMPARE(lendableQty(f.db(), {"零星材料", "扳手", "大号", "一号库"}, 10, 5), std::optional<double>(35));
        QCOMPARE(lendableQty(f.db(), {"零星材料", "铁锹", "", "一号库"}), std::optional<double>(3.5));
        QVERIFY(!lendableQty(f.db(), {"零星材料", "扳手", "大号", "无此库"}));
    }

    // A new note numbers its lines in order and takes them from stock; one
    // line short of stock refuses the whole note.
    void newNote()
    {
        AppFixture f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        seed(f);
        f.db().exec("insert into 借用表 (编号, 归还标志) values ('JY230105005', '已还')");
        QList<LendLine> lines{line("扳手", 10), line("扳手", 5)};
        LendOutcome o = saveLendNote(f.db(), f.ctx.session(), kToday, lines, true);
        QVERIFY2(o.ok, qPrintable(o.message));
        QCOMPARE(lines[0].number, QStringLiteral("JY230105006"));
        QCOMPARE(lines[1].number, QStringLiteral("JY230105007"));
        QCOMPARE(stock(f.db(), 1), 15.0);
        QCOMPARE(f.db().firstValue("select 金额 from 材料规格表 where 编号 = 1").toDouble(), 30.0);
        QCOMPARE(stored(f.db(), "归还标志", "JY230105006"), kOpen);
        QCOMPARE(f.db().firstValue("select count(*) from " + f.ctx.session().printTable()).toInt(), 2);

        QList<LendLine> tooMuch{line("扳手", 10), line("扳手", 6)};
        o = saveLendNote(f.db(), f.ctx.session(), kToday, tooMuch, true);
        QVERIFY(!o.ok);
        QCOMPARE(o.message, kOverStock);
        QCOMPARE(o.badLine, 1);
        QCOMPARE(stock(f.db(), 1), 15.0);
        QCOMPARE(f.db().firstValue("select count(*) from 借用表").toInt(), 3);
    }

    // A listed note: change from the stored quantity, flag and returns kept,
    // a quantity below what came back refused.
    void listedNote_data()
    {
        QTest::addColumn<double>("returned");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<double>("newQty");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("stockAfter");
        QTest::newRow("open, less") << 0.0 << "未还" << 3.0 << true << 22.0;
        QTest::newRow("open, more") << 0.0 << "未还" << 8.0 << true << 17.0;
        QTest::newRow("open, beyond stock") << 0.0 << "未还" << 31.0 << false << 20.0;
        QTest::newRow("partly back, kept") << 2.0 << "未还" << 4.0 << true << 21.0;
        QTest::newRow("below returned") << 2.0 << "未还" << 1.5 << false << 20.0;
        QTest::newRow("returned flag kept") << 5.0 << "已还" << 5.0 << true << 20.0;
    }
    void listedNote()
    {
        QFETCH(double, returned);
        QFETCH(QString, flag);
        QFETCH(double, newQty);
        QFETCH(bool, ok);
        QFETCH(double, stockAfter);
        AppFixture f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        seed(f);
        QList<LendLine> lines{line("扳手", 5)};
        QVERIFY(saveLendNote(f.db(), f.ctx.session(), kToday, lines, true).ok);
        // Stock 25 after lending 5; a return gave part of it back.
        f.db().exec("update 借用表 set 已还数量 = ?, 归还标志 = ? where 编号 = ?", {returned, flag, lines[0].number});
        f.db().exec("update 材料规格表 set 数量 = 20 where 编号 = 1");
        lines[0].qty = newQty;
        LendOutcome o = saveLendNote(f.db(), f.ctx.session(), kToday, lines, false);
        QCOMPARE(o.ok, ok);
        QCOMPARE(stock(f.db(), 1), stockAfter);
        QCOMPARE(stored(f.db(), "归还标志", lines[0].number), flag);
        QCOMPARE(f.db().firstValue("select 已还数量 from 借用表").toDouble(), returned);
        if (!ok)
            QCOMPARE(f.db().firstValue("select 数量 from 借用表").toDouble(), 5.0);
    }

    // Two copies lending the last stock: the second save is refused.
    void twoCopiesLendTheLast()
    {
        AppFixture f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        seed(f);
        std::unique_ptr<Db> other = f.t.connect();
        QVERIFY(other);
        QCOMPARE(lendableQty(*other, {"零星材料", "铁锹", "", "一号库"}), std::optional<double>(3.5));
        QList<LendLine> mine{line("铁锹", 3.5, "")};
        QVERIFY(saveLendNote(f.db(), f.ctx.session(), kToday, mine, true).ok);
        QList<LendLine> theirs{line("铁锹", 3.5, "")};
        LendOutcome o = saveLendNote(*other, f.ctx.session(), kToday, theirs, true);
        QVERIFY(!o.ok);
        QCOMPARE(o.message, kOverStock);
        QCOMPARE(stock(f.db(), 3), 0.0);
        QCOMPARE(f.db().firstValue("select count(*) from 借用表").toInt(), 1);
    }

    // Return: partial keeps it open, the rest closes it; above the open
    // quantity, nothing, or a line changed meanwhile are refused.
    void returns_data()
    {
        QTest::addColumn<QList<double>>("quantities");
        QTest::addColumn<QString>("lastMessage");
        QTest::addColumn<double>("returned");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<double>("stockAfter");
        QTest::newRow("partial") << QList<double>{4} << "" << 4.0 << "未还" << 24.0;
        QTest::newRow("partial then rest") << QList<double>{4, 6} << "" << 10.0 << "已还" << 30.0;
        QTest::newRow("above open") << QList<double>{4, 6.5} << kReturnOverOpen << 4.0 << "未还" << 24.0;
        QTest::newRow("dot is zero") << QList<double>{0} << kReturnZero << 0.0 << "未还" << 20.0;
    }
    void returns()
    {
        QFETCH(QList<double>, quantities);
        QFETCH(QString, lastMessage);
        QFETCH(double, returned);
        QFETCH(QString, flag);
        QFETCH(double, stockAfter);
        AppFixture f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        seed(f);
        QList<LendLine> lines{line("扳手", 10)};
        QVERIFY(saveLendNote(f.db(), f.ctx.session(), kToday, lines, true).ok);
        QString message;
        for (double q : quantities) {
            LendOutcome o = returnLoan(f.db(), f.ctx.session(),
                                       {lines[0].number, q, kOpen, "王五", "2023-01-06", "无", "张三", "2023-01-05"});
            message = o.message;
        }
        QCOMPARE(message, lastMessage);
        QCOMPARE(f.db().firstValue("select 已还数量 from 借用表").toDouble(), returned);
        QCOMPARE(stored(f.db(), "归还标志", lines[0].number), flag);
        QCOMPARE(stock(f.db(), 1), stockAfter);
        QCOMPARE(openLoans(f.db(), f.ctx.session()).size(), flag == kOpen ? 1 : 0);
    }

    // Delete after a partial return gives back only what is still out; a
    // line deleted by another copy is reported, not posted again.
    void deleteAfterReturn()
    {
        AppFixture f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        seed(f);
        QList<LendLine> lines{line("扳手", 10)};
        QVERIFY(saveLendNote(f.db(), f.ctx.session(), kToday, lines, true).ok);
        QVERIFY(returnLoan(f.db(), f.ctx.session(), {lines[0].number, 4, kOpen, "王五", "2023-01-06"}).ok);
        QCOMPARE(stock(f.db(), 1), 24.0);
        QVERIFY(deleteLendLine(f.db(), lines[0].number).ok);
        QCOMPARE(stock(f.db(), 1), 30.0);
        QCOMPARE(f.db().firstValue("select count(*) from 借用表").toInt(), 0);
        LendOutcome again = deleteLendLine(f.db(), lines[0].number);
        QVERIFY(!again.ok);
        QCOMPARE(again.message, kChangedMeanwhile);
        QCOMPARE(stock(f.db(), 1), 30.0);
    }

    // The query: borrower tests 经手人, returner 归还人, the return date 归还日期.
    void queryFilters_data()
    {
        QTest::addColumn<QString>("borrower");
        QTest::addColumn<QString>("returner");
        QTest::addColumn<QString>("returnDate");
        QTest::addColumn<int>("found");
        QTest::newRow("none") << "" << "" << "" << 2;
        QTest::newRow("borrower") << "李四" << "" << "" << 2;
        QTest::newRow("returner") << "" << "王五" << "" << 1;
        QTest::newRow("borrower is no returner") << "" << "李四" << "" << 0;
        QTest::newRow("return date") << "" << "" << "2023-01-06" << 1;
        QTest::newRow("lending date is no return date") << "" << "" << "2023-01-05" << 0;
    }
    void queryFilters()
    {
        QFETCH(QString, borrower);
        QFETCH(QString, returner);
        QFETCH(QString, returnDate);
        QFETCH(int, found);
        AppFixture f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        seed(f);
        QList<LendLine> lines{line("扳手", 10), line("扳手", 1)};
        QVERIFY(saveLendNote(f.db(), f.ctx.session(), kToday, lines, true).ok);
        QVERIFY(returnLoan(f.db(), f.ctx.session(), {lines[0].number, 4, kOpen, "王五", "2023-01-06"}).ok);
        LendFilter filter;
        filter.borrower = borrower;
        filter.returner = returner;
        filter.returnDate = returnDate;
        const SqlClause where = lendCondition(f.ctx.session(), filter);
        QCOMPARE(f.db().firstValue("select count(*) from 借用表" + where.sql, where.args).toInt(), found);
    }

    // The return window: the open list, a return through the boxes, the row
    // gone and the line partly returned.
    void returnWindow()
    {
        AppFixture f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        seed(f);
        QList<LendLine> lines{line("扳手", 10)};
        QVERIFY(saveLendNote(f.db(), f.ctx.session(), kToday, lines, true).ok);
        ReturnWindow w(f.ctx);
        QCOMPARE(w.grid()->dataRows(), 1);
        w.chooseRow(1);
        QCOMPARE(child<QLineEdit>(w, "Txt(2)")->text(), QStringLiteral("10"));
        press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts().last(), QStringLiteral("填写项目不能为空！"));
        child<QComboBox>(w, "Cmb(6)")->setEditText("王五");
        child<QLineEdit>(w, "Txt(2)")->setText("4");
        press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts().last(), QStringLiteral("归还日期不能为空！"));
        child<QLineEdit>(w, "Txt(3)")->setText("2023-01-06");
        f.prompt.answers << false;
        press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts().last(), QStringLiteral("是否打归还单"));
        QCOMPARE(w.grid()->dataRows(), 0);
        QCOMPARE(f.db().firstValue("select 已还数量 from 借用表").toDouble(), 4.0);
        QCOMPARE(stock(f.db(), 1), 24.0);
    }
};

QTEST_MAIN(TstLending)
#include "tst_lending.moc"
