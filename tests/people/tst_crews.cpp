// The crew register's logic: a new batch numbered inside its save, stored
// records changed or deleted only by their maker (or kolva) and only while
// they still read as listed, and a day without numbers left.
#include "people/crews.h"
#include "people_fixture.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;
using namespace yq::people;
using namespace yq::test;

namespace {

const QDate kToday(2023, 1, 5);

CrewCells crew(const QString& party, const QString& skilled = QStringLiteral("3"), const QString& maker = QStringLiteral("王工"))
{
    return {QStringLiteral("BZ230105009"), party, QStringLiteral("木工组"), QStringLiteral("2023/1/5"), skilled,
            QStringLiteral("2"), kEast, maker, QString()};
}

// The stored record as the crew query lists it.
CrewCells listed(Db& db, const QString& number)
{
    const Rows r = db.rows("select 编号, 姓名, 工种, 日期, 大工人数, 小工人数, 工地名称, 制单人, 备注 from 班组考勤表 where 编号 = ?",
                           {number});
    CrewCells out;
    for (int i = 0; i < CrewCols; ++i)
        out << (r[0].value(i).isNull() ? QString() : r[0].value(i).toString());
    // Numbers as the list shows them.
    out[Skilled] = QString::number(r[0].value(4).toDouble());
    out[Unskilled] = QString::number(r[0].value(5).toDouble());
    return out;
}

} // namespace

class TstCrews : public QObject {
    Q_OBJECT

private slots:
    void storedCells_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("skilled");
        QTest::addColumn<QString>("storedDate");
        QTest::addColumn<QString>("storedSkilled");
        QTest::newRow("slashes, a fraction") << "2023/1/5" << "1.5" << "2023-01-05" << "1.5";
        QTest::newRow("lone minus") << "20230105" << "-" << "2023-01-05" << "0";
        QTest::newRow("negative") << "2023.1.5" << "-2" << "2023-01-05" << "-2";
    }
    void storedCells()
    {
        QFETCH(QString, date);
        QFETCH(QString, skilled);
        QFETCH(QString, storedDate);
        QFETCH(QString, storedSkilled);
        CrewCells c = crew("宏达");
        c[Date] = date;
        c[Skilled] = skilled;
        const CrewCells s = storedCrewCells(c);
        QCOMPARE(s[Date], storedDate);
        QCOMPARE(s[Skilled], storedSkilled);
    }

    void aNewBatchIsNumberedInListOrder()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        const CrewSave r = saveCrewLines(db, peopleSession(), kToday,
                                         {{crew("甲"), std::nullopt}, {crew("乙"), std::nullopt}, {crew("丙", "1.5"), std::nullopt}});
        QCOMPARE(r.status, CrewStatus::Saved);
        QStringList numbers;
        for (const CrewCells& c : r.saved)
            numbers << c[No] + c[Party];
        QCOMPARE(numbers, QStringList({"BZ230105001甲", "BZ230105002乙", "BZ230105003丙"}));
        QCOMPARE(r.saved[2][Date], QString("2023-01-05"));
        QCOMPARE(db.firstValue("select 大工人数 from 班组考勤表 where 编号 = 'BZ230105003'").toDouble(), 1.5);
        // The next batch goes on from the day's highest number.
        const CrewSave next = saveCrewLines(db, peopleSession(), kToday, {{crew("丁"), std::nullopt}});
        QCOMPARE(next.saved[0][No], QString("BZ230105004"));
    }

    void aDayWithoutNumbersSavesNothing()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QCOMPARE(db.exec("insert into 班组考勤表 (编号, 姓名) values ('BZ230105998', '旧')"), 1);
        const CrewSave r =
            saveCrewLines(db, peopleSession(), kToday, {{crew("甲"), std::nullopt}, {crew("乙"), std::nullopt}});
        QCOMPARE(r.status, CrewStatus::NoNumber);
        QCOMPARE(r.message, QString("今天的单据编号已经用完，单据没有保存！"));
        QCOMPARE(count(db, "select count(*) from 班组考勤表"), 1);
    }

    void onlyTheMakerChangesAStoredRecord()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QCOMPARE(saveCrewLines(db, peopleSession(), kToday, {{crew("甲"), std::nullopt}}).status, CrewStatus::Saved);
        QCOMPARE(saveCrewLines(db, peopleSession("李工"), kToday, {{crew("乙", "3", "李工"), std::nullopt}}).status,
                 CrewStatus::Saved);
        const CrewCells mine = listed(db, "BZ230105001");
        const CrewCells his = listed(db, "BZ230105002");
        CrewCells changed = mine;
        changed[Skilled] = "5";
        QCOMPARE(saveCrewLines(db, peopleSession(), kToday, {{changed, mine}}).status, CrewStatus::Saved);
        QCOMPARE(db.firstValue("select 大工人数 from 班组考勤表 where 编号 = 'BZ230105001'").toDouble(), 5.0);
        // Another maker's record: refused to 王工 inside the save, done for kolva.
        CrewCells other = his;
        other[Skilled] = "9";
        const CrewSave refused = saveCrewLines(db, peopleSession(), kToday, {{other, his}});
        QCOMPARE(refused.status, CrewStatus::NotMaker);
        QCOMPARE(deleteCrew(db, peopleSession(), his).status, CrewStatus::NotMaker);
        QCOMPARE(saveCrewLines(db, peopleSession("kolva"), kToday, {{other, his}}).status, CrewStatus::Saved);
        QCOMPARE(db.firstValue("select 大工人数 from 班组考勤表 where 编号 = 'BZ230105002'").toDouble(), 9.0);
    }

    void aRecordChangedSinceItWasListed()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QCOMPARE(saveCrewLines(db, peopleSession(), kToday, {{crew("甲"), std::nullopt}, {crew("乙"), std::nullopt}}).status,
                 CrewStatus::Saved);
        const CrewCells first = listed(db, "BZ230105001");
        const CrewCells second = listed(db, "BZ230105002");
        // A second copy hands the first record to another maker meanwhile.
        const std::unique_ptr<Db> other = t.connect();
        QCOMPARE(other->exec("update 班组考勤表 set 制单人 = '李工' where 编号 = 'BZ230105001'"), 1);
        CrewCells a = first, b = second;
        a[Remark] = "改";
        b[Remark] = "改";
        const CrewSave r = saveCrewLines(db, peopleSession(), kToday, {{b, second}, {a, first}});
        QCOMPARE(r.status, CrewStatus::Stale);
        QCOMPARE(r.message, QString("该记录已被他人修改或删除，请刷新后再操作！"));
        // Nothing of the list was written.
        QCOMPARE(db.firstValue("select 备注 from 班组考勤表 where 编号 = 'BZ230105002'").toString(), QString());
        QCOMPARE(deleteCrew(db, peopleSession(), first).status, CrewStatus::Stale);
        QCOMPARE(deleteCrew(db, peopleSession(), second).status, CrewStatus::Saved);
        QCOMPARE(deleteCrew(db, peopleSession(), second).status, CrewStatus::Stale);
        QCOMPARE(count(db, "select count(*) from 班组考勤表"), 1);
    }
};

QTEST_GUILESS_MAIN(TstCrews)
#include "tst_crews.moc"
