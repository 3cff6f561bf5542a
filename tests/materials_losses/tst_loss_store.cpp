// Loss write-offs stored by the document kit: the worked examples of a new,
// a changed and a whole-stock note, delete, the checks, and a stock row
// that is missing before or has gone since.
#include "db/db.h"
#include "documents/audit_engine.h"
#include "materials/losses/loss_store.h"
#include "session/session.h"
#include "support/app_fixture.h"

#include <QSqlQuery>
#include <QtTest>

using namespace yq;
using namespace yq::losses;

namespace {

const QDate kToday(2023, 1, 5);

void seed(test::AppFixture& f, double qty, double amount, double average)
{
    f.db().exec("insert into 库房信息表 (编号, 名称) values (1, '一号库')");
    f.db().exec("insert into 材料规格表 (编号, 类别, 类别2, 品名, 规格, 单位, 数量, 库房编号, 单位平均价格, 金额) values "
                "(1, '大材', '', '钢筋', 'Φ12', '吨', ?, 1, ?, ?)",
                {qty, average, amount});
}

QList<double> stock(Db& db)
{
    QList<double> out;
    db.forEach("select 数量, 金额, 单位平均价格 from 材料规格表 where 编号 = 1", {}, [&](const QSqlQuery& q) {
        out << q.value(0).toDouble() << q.value(1).toDouble() << q.value(2).toDouble();
    });
    return out;
}

LossNote note(const QString& qty, const QString& price, const QString& amount, const QString& number = {})
{
    return {number, "2023-01-05", "一号工地", "大材", "钢筋", "Φ12", "吨", qty, price, amount, "李四", "", "一号库"};
}

LossChange save(test::AppFixture& f, const LossNote& n, bool isNew = true, const QByteArray& fp = {})
{
    if (!prepareLossSave(f.db(), f.prompt, n))
        return {};
    AuditEngine e(f.db(), f.ctx.session());
    return saveLoss(e, n, isNew, fp, kToday);
}

} // namespace

class TstLossStore : public QObject {
    Q_OBJECT

private slots:
    void workedExamples_data()
    {
        QTest::addColumn<QList<double>>("before");
        QTest::addColumn<QStringList>("first");  // qty, price, amount
        QTest::addColumn<QStringList>("change"); // empty: no change
        QTest::addColumn<QList<double>>("after");
        QTest::newRow("new note") << QList<double>{10, 100, 10} << QStringList{"3", "10.5", "31.5"} << QStringList{}
                                  << QList<double>{7, 68.5, 9.786};
        QTest::newRow("whole stock keeps the average")
            << QList<double>{10, 100, 12} << QStringList{"10", "10", "100"} << QStringList{}
            << QList<double>{0, 0, 12};
        QTest::newRow("changed 5 to 3") << QList<double>{25, 250, 10} << QStringList{"5", "10", "50"}
                                        << QStringList{"3", "10", "30"} << QList<double>{22, 220, 10};
        QTest::newRow("1.5.3 reads 1.5") << QList<double>{10, 100, 10} << QStringList{"1.5.3", "10", "15"}
                                         << QStringList{} << QList<double>{8.5, 85, 10};
    }

    void workedExamples()
    {
        QFETCH(QList<double>, before);
        QFETCH(QStringList, first);
        QFETCH(QStringList, change);
        QFETCH(QList<double>, after);
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f, before[0], before[1], before[2]);
        const LossChange saved = save(f, note(first[0], first[1], first[2]));
        QVERIFY2(saved.outcome.ok(), qPrintable(saved.outcome.message + saved.notes.error));
        QCOMPARE(saved.outcome.key, QString("BS230105001"));
        if (!change.isEmpty()) {
            const LossChange changed =
                save(f, note(change[0], change[1], change[2], saved.outcome.key), false, saved.outcome.fingerprint);
            QVERIFY2(changed.outcome.ok(), qPrintable(changed.outcome.message + changed.notes.error));
        }
        QCOMPARE(stock(f.db()), after);
        QCOMPARE(f.db().firstValue("select count(*) from 材料报损表 where 编号 = 'BS230105001' and 报损人 = '李四'").toInt(),
                 1);
    }

    // A delete gives back the stored figures and derives the average again;
    // a vanished stock row is skipped with a notice.
    void deleteGivesBack()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f, 10, 100, 10);
        Db& db = f.db();
        const LossChange saved = save(f, note("3", "12", "36"));
        QVERIFY(saved.outcome.ok());
        QCOMPARE(stock(db), (QList<double>{7, 64, 9.143}));
        AuditEngine e(db, f.ctx.session());
        const LossChange gone = deleteLoss(e, saved.outcome.key, saved.outcome.fingerprint);
        QVERIFY2(gone.outcome.ok(), qPrintable(gone.outcome.message));
        QCOMPARE(stock(db), (QList<double>{10, 100, 10}));
        QCOMPARE(db.firstValue("select count(*) from 材料报损表").toInt(), 0);

        const LossChange again = save(f, note("3", "10", "30"));
        QVERIFY(again.outcome.ok());
        db.exec("delete from 材料规格表");
        const LossChange vanished = deleteLoss(e, again.outcome.key, again.outcome.fingerprint);
        QVERIFY(vanished.outcome.ok());
        QCOMPARE(vanished.notes.warnings.size(), 1);
    }

    // Refusals before anything is written: the checks, a missing material.
    void refusals()
    {
        struct Case {
            LossNote n;
            QString message;
            int box;
        };
        LossNote longRemark = note("1", "1", "1", "BS1");
        longRemark.remark = QString(50, 'x');
        QVERIFY(!checkLoss(longRemark));
        longRemark.remark += ' ';
        const QList<Case> cases{{note("1", "1", "1"), "报损编号不能为空！", 0},
                                {note(" ", "1", "1", "BS1"), "填写项目不能为空！", 2},
                                {note("1", "1", "  ", "BS1"), "填写项目不能为空！", 4},
                                {longRemark, "备注字数超限制，字符不能大于50,中间的每个空格都算一个字符)", 5}};
        for (const Case& c : cases) {
            const auto r = checkLoss(c.n);
            QVERIFY(r);
            QCOMPARE(r->message, c.message);
            QCOMPARE(r->box, c.box);
        }
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f, 10, 100, 10);
        LossNote missing = note("1", "1", "1");
        missing.spec = "Φ16";
        f.prompt.answers = {false};
        QVERIFY(!prepareLossSave(f.db(), f.prompt, missing));
        QCOMPARE(f.prompt.texts().last(), kCreateStockRowFailed);
        QCOMPARE(stock(f.db()), (QList<double>{10, 100, 10}));
    }
};

QTEST_GUILESS_MAIN(TstLossStore)
#include "tst_loss_store.moc"
