// Document and master numbers: the daily sequence, its limit, the column
// each kind uses, and two copies saving at the same moment.
#include "db/connection.h"
#include "db/db.h"
#include "db/transaction.h"
#include "numbering/doc_numbers.h"
#include "support/test_db.h"

#include <QtTest>

#include <thread>

using namespace yq;

namespace {

const QDate kDay(2023, 1, 5);

void insertNumbers(Db& db, const QString& table, const QString& column, const QStringList& numbers)
{
    for (const QString& n : numbers)
        QCOMPARE(db.exec(QString("insert into %1 (%2) values (?)").arg(table, column), {n}), 1);
}

} // namespace

class TstNumbering : public QObject {
    Q_OBJECT

private slots:
    void dailySequence_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first of the day") << QStringList{"JK230104007"} << "JK" << "JK230105001";
        QTest::newRow("after 009") << QStringList{"JK230105009", "JK230105002"} << "JK" << "JK230105010";
        QTest::newRow("day full") << QStringList{"JK230105999"} << "JK" << "";
        QTest::newRow("date elsewhere does not count")
            << QStringList{"JK230105001", "JK991230105"} << "JK" << "JK230105002";
        QTest::newRow("other letters keep their own sequence")
            << QStringList{"JX230105050", "JK230105003"} << "JK" << "JK230105004";
        QTest::newRow("non-digit tail is skipped") << QStringList{"JK2301050A0", "JK230105004"} << "JK"
                                                   << "JK230105005";
        QTest::newRow("lending's four-digit follow-on is no daily number")
            << QStringList{"JK2301051000", "JK230105006"} << "JK" << "JK230105007";
    }
    void dailySequence()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, prefix);
        QFETCH(QString, expected);
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        insertNumbers(t.db(), "借款表", "编号", existing);
        QCOMPARE(NewDocNo(t.db(), kDay, "借款表", prefix), expected);
        Transaction tx(t.db());
        QCOMPARE(takeDocNo(t.db(), kDay, {"借款表", prefix}), expected);
    }

    void variantsUseTheirColumnAndPrefixLength()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        insertNumbers(db, "合同表", "编号", {"FBHT230105001"});
        QCOMPARE(NewDocNo4(db, kDay, "合同表", "FBHT"), QString("FBHT230105002"));
        QCOMPARE(NewDocNo4b(db, kDay, "合同表", "FBHT"), QString("FBHT230105002"));
        // A four-letter prefix through the two-letter entry still counts on.
        QCOMPARE(NewDocNo(db, kDay, "合同表", "FBHT"), QString("FBHT230105002"));
        insertNumbers(db, "工资表", "工资编号", {"GZ230105004"});
        QCOMPARE(NewWageNo(db, kDay, "工资表", "GZ"), QString("GZ230105005"));
        insertNumbers(db, "文件表", "ID", {"Wj230105002"});
        QCOMPARE(NewFileId(db, kDay, "文件表", "Wj"), QString("Wj230105003"));
        QCOMPARE(NewDocNo(db, kDay, "没有这个表", "JK"), QString());
        QCOMPARE(NewDocNo(db, kDay, "借款表; drop table 借款表", "JK"), QString());
    }

    void takeNeedsTheSaveTransaction()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        QCOMPARE(takeDocNo(t.db(), kDay, {"借款表", "JK"}), QString());
    }

    void masterNumbers()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QCOMPARE(NewMasterNo(db, "分包商", "FBS"), QString("FBS001"));
        insertNumbers(db, "分包商", "编号", {"FBS012", "FBS003"});
        QCOMPARE(NewMasterNo(db, "分包商", "FBS"), QString("FBS013"));
        insertNumbers(db, "员工表", "编号", {"YG009", "ZC120"});
        QCOMPARE(NewMasterNo(db, "员工表", "YG"), QString("YG010"));
        QCOMPARE(NewMasterNo(db, "员工表", "ZC"), QString("ZC121"));
        insertNumbers(db, "员工表", "编号", {"YG999"});
        QCOMPARE(NewMasterNo(db, "员工表", "YG"), QString());
        // Letters without a known layout: only a fresh series.
        QCOMPARE(NewMasterNo(db, "员工表", "QQ"), QString("QQ001"));
        insertNumbers(db, "员工表", "编号", {"QQ001"});
        QCOMPARE(NewMasterNo(db, "员工表", "QQ"), QString());
        Transaction tx(db);
        QCOMPARE(takeMasterNo(db, "分包商", "FBS"), QString("FBS013"));
    }

    void nextCodeNo_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("9") << "JY230105009" << "JY230105010";
        QTest::newRow("99") << "JY230105099" << "JY230105100";
        QTest::newRow("999") << "JY230105999" << "JY2301051000";
        QTest::newRow("four digits") << "JY2301051000" << "";
        QTest::newRow("empty tail") << "JY230105" << "JY230105001";
        QTest::newRow("letters in tail") << "JY230105abc" << "JY230105001";
    }
    void nextCodeNo()
    {
        QFETCH(QString, number);
        QFETCH(QString, expected);
        QCOMPARE(NextCodeNo(number), expected);
    }

    // Two copies save documents of one kind on one day at the same time.
    void concurrentSavesNeverShareANumber()
    {
        test::TestDb t;
        YQ_REQUIRE_DB(t);
        const ConnSpec spec = t.spec();
        constexpr int kPerWriter = 15;
        std::atomic<int> failures{0};
        auto writer = [&](int id) {
            auto opened = openDb(spec);
            if (!opened) {
                failures += kPerWriter;
                return;
            }
            Db& db = *opened;
            for (int i = 0; i < kPerWriter; ++i) {
                Transaction tx(db);
                const QString no = takeDocNo(db, kDay, {"借款表", "JK"});
                const bool saved = !no.isEmpty() &&
                                   db.exec("insert into 借款表 (编号, 借款人) values (?, ?)", {no, QString::number(id)}) == 1 &&
                                   tx.commit();
                if (!saved)
                    ++failures;
            }
        };
        std::thread a(writer, 1), b(writer, 2);
        a.join();
        b.join();
        QCOMPARE(failures.load(), 0);
        Db& db = t.db();
        QCOMPARE(db.firstValue("select count(distinct 编号) from 借款表").toInt(), 2 * kPerWriter);
        QCOMPARE(db.firstValue("select max(编号) from 借款表").toString(),
                 QString("JK230105%1").arg(2 * kPerWriter, 3, 10, QChar('0')));
    }
};

QTEST_GUILESS_MAIN(TstNumbering)
#include "tst_numbering.moc"
