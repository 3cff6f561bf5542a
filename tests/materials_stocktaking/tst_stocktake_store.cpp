// Stocktakes: counts set the stock (金额 = count × average), missing rows
// created or left out, a re-save that keeps the movements since, the
// maker-only re-save, and the checks over every line.
#include "db/db.h"
#include "documents/audit_engine.h"
#include "materials/stocktaking/stocktake_store.h"
#include "session/session.h"
#include "support/app_fixture.h"

#include <QSqlQuery>
#include <QtTest>

Q_DECLARE_METATYPE(yq::stocktaking::CountHeader)

using namespace yq;
using namespace yq::stocktaking;

namespace {

const QDate kToday(2023, 1, 5);

void seed(test::AppFixture& f)
{
    f.db().exec("insert into 库房信息表 (编号, 名称) values (1, '一号库')");
    f.db().exec("insert into 材料规格表 (编号, 类别, 类别2, 品名, 规格, 单位, 数量, 库房编号, 单位平均价格, 金额) values "
                "(1, '大材', '', '钢筋', 'Φ12', '吨', 10, 1, 50, 520), "
                "(2, '大材', '', '水泥', 'P42.5', '吨', 20, 1, 400, 8000)");
    Session s = f.ctx.session();
    s.curUserName = "张三";
    f.ctx.setSession(s);
}

QList<double> stock(Db& db, int no)
{
    QList<double> out;
    db.forEach("select 数量, 金额, 单位平均价格 from 材料规格表 where 编号 = ?", {no}, [&](const QSqlQuery& q) {
        out << q.value(0).toDouble() << q.value(1).toDouble() << q.value(2).toDouble();
    });
    return out;
}

CountNote note(const QList<CountLine>& lines, const QString& number = {})
{
    return {{number, "2023-01-05", "大材", "李四", "张三", "", "一号库"}, lines};
}

CountChange save(test::AppFixture& f, const CountNote& n, bool isNew = true, const QByteArray& fp = {})
{
    CountPlan plan;
    if (!prepareCountSave(f.db(), f.prompt, n, plan))
        return {};
    AuditEngine e(f.db(), f.ctx.session());
    return saveCount(e, f.ctx.session().curUserName, n, isNew, fp, kToday, plan);
}

} // namespace

class TstStocktakeStore : public QObject {
    Q_OBJECT

private slots:
    // A count sets 数量 and values it at the average; a missing material is
    // created at price 0 on Yes and left out on No, the note saved both ways.
    void countsSetStock_data()
    {
        QTest::addColumn<bool>("create");
        QTest::newRow("create the missing material") << true;
        QTest::newRow("leave it out") << false;
    }
    void countsSetStock()
    {
        QFETCH(bool, create);
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f);
        Db& db = f.db();
        f.prompt.answers = {create};
        const CountChange c =
            save(f, note({{"钢筋", "Φ12", "吨", 10, 8}, {"钢管", "Φ48", "根", 0, 30}, {"水泥", "P42.5", "吨", 20, 0}}));
        QVERIFY2(c.outcome.ok(), qPrintable(c.outcome.message + c.notes.error));
        QCOMPARE(c.outcome.key, QString("PD230105001"));
        QCOMPARE(stock(db, 1), (QList<double>{8, 400, 50}));
        QCOMPARE(stock(db, 2), (QList<double>{0, 0, 400}));
        QCOMPARE(db.firstValue("select count(*) from 材料规格表 where 品名 = '钢管' and 数量 = 30 and 金额 = 0").toInt(),
                 create ? 1 : 0);
        QCOMPARE(db.firstValue("select count(*) from 盘点表 where 编号 = ? and 制单人 = '张三'", {c.outcome.key}).toInt(), 3);
        const auto loaded = loadCount(db, c.outcome.key);
        QVERIFY(loaded);
        QCOMPARE(loaded->lines[1].name, QString("钢管"));
    }

    // A receipt between the first save and a re-save is kept; a changed
    // count posts its difference, a new line sets its count.
    void resaveKeepsMovements()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f);
        Db& db = f.db();
        const CountChange first = save(f, note({{"钢筋", "Φ12", "吨", 10, 8}}));
        QVERIFY(first.outcome.ok());
        db.exec("update 材料规格表 set 数量 = 数量 + 5, 金额 = 金额 + 250 where 编号 = 1"); // a receipt
        const CountChange same = save(f, note({{"钢筋", "Φ12", "吨", 10, 8}}, first.outcome.key), false,
                                      first.outcome.fingerprint);
        QVERIFY2(same.outcome.ok(), qPrintable(same.outcome.message + same.notes.error));
        QCOMPARE(stock(db, 1), (QList<double>{13, 650, 50}));
        const CountChange changed = save(f, note({{"钢筋", "Φ12", "吨", 10, 7}, {"水泥", "P42.5", "吨", 20, 19}},
                                                 first.outcome.key),
                                         false, same.outcome.fingerprint);
        QVERIFY2(changed.outcome.ok(), qPrintable(changed.outcome.message + changed.notes.error));
        QCOMPARE(stock(db, 1), (QList<double>{12, 600, 50}));
        QCOMPARE(stock(db, 2), (QList<double>{19, 7600, 400}));

        // Another user may open the note but not save it.
        Session other = f.ctx.session();
        other.curUserName = "kolva";
        f.ctx.setSession(other);
        const CountChange refused = save(f, note({{"钢筋", "Φ12", "吨", 10, 1}}, first.outcome.key), false,
                                         changed.outcome.fingerprint);
        QVERIFY(!refused.outcome.ok());
        QCOMPARE(refused.outcome.message, doc_msg::kNotMaker);
        QCOMPARE(stock(db, 1), (QList<double>{12, 600, 50}));
        QCOMPARE(db.firstValue("select count(*) from 盘点表").toInt(), 2);
    }

    void checks_data()
    {
        QTest::addColumn<CountHeader>("header");
        QTest::addColumn<int>("duplicateAt"); // the line repeating line 1; 0: none
        QTest::addColumn<QString>("message");
        const CountHeader ok{"", "2023-01-05", "大材", "李四", "张三", "", "一号库"};
        CountHeader noCategory = ok;
        noCategory.category = " ";
        CountHeader noCounter = ok;
        noCounter.counter = "";
        CountHeader badDate = ok;
        badDate.date = "2023-02-30";
        QTest::newRow("category") << noCategory << 0 << "材料类别不能为空！";
        QTest::newRow("counter") << noCounter << 0 << "盘点人不能为空！";
        QTest::newRow("date") << badDate << 0 << "日期格式输入不正确，正确格式\r\n应为( ####-##-##)。";
        QTest::newRow("duplicate on line 30") << ok << 30 << "材料‘钢筋Φ12’重复,请检查!";
        QTest::newRow("accepted") << ok << 0 << "";
    }
    void checks()
    {
        QFETCH(CountHeader, header);
        QFETCH(int, duplicateAt);
        QFETCH(QString, message);
        QList<QStringList> rows;
        for (int i = 1; i <= 40; ++i)
            rows << QStringList{QString::number(i), QString("材料%1").arg(i), "x", "吨", "1", "1"};
        rows[0] = QStringList{"1", "钢筋", "Φ12", "吨", "10", "8"};
        if (duplicateAt)
            rows[duplicateAt - 1] = rows[0];
        const auto refused = validateCount(header, rows);
        QCOMPARE(refused ? refused->message : QString(), message);
        QCOMPARE(linesOfGrid(rows).size(), 40);
    }
};

QTEST_GUILESS_MAIN(TstStocktakeStore)
#include "tst_stocktake_store.moc"
