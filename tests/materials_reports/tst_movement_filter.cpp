// The condition builder of the movement reports, run against real rows:
// each case lists the document numbers its condition selects.
#include "db/db.h"
#include "materials/reports/movement_filter.h"
#include "session/session.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;
using namespace yq::test;

Q_DECLARE_METATYPE(yq::MovementFilter)

namespace {

using Outcome = MovementWhere::Outcome;
using Payment = MovementFilter::Payment;

// Sites 甲 and 乙 are in the user's scope, 丙 is not. Project P holds all
// three, project Q only 丙.
void seed(Db& db)
{
    db.exec("insert into 工程项目表 (工程项目编号, 工程项目名称) values ('P1', '项目P'), ('Q1', '项目Q')");
    db.exec("insert into 工地名称 (工地编号, 工地名称, 工程项目编号) values "
            "(1, '甲工地', 'P1'), (2, '乙工地', 'P1'), (3, '丙工地', 'P1'), (4, '丁工地', 'Q1')");
    db.exec("insert into 工地名称 (工地编号, 工地名称, 工程项目编号) values (5, '戊工地', 'Q1')");
    const char* insert = "insert into 大材直进直出表 (编号, 工地名称, 日期, 姓名, 类别, 品名, 付款标志, 现付标志,"
                         " 退货标志, 制单人, 状态, 施工单位) values (?,?,?,?,?,?,?,?,?,?,?,?)";
    const QList<Args> rows = {
        {"A1", "甲工地", "2023-01-05", "供A", "钢材", "螺纹钢", "已付", 1, 0, "张三", 1, "木工班"},
        {"A2", "乙工地", "2023-01-10", "供B", "钢材", "线材", "未付", 0, 0, "李四", 1, "钢筋班"},
        {"A3", "丙工地", "2023-01-10", "供A", "钢材", "螺纹钢", "已付", 0, 0, "张三", 1, "木工班"},
        {"A4", "甲工地", "2023-02-01", "供A", "水泥", "P42.5", "未付", 0, 1, "李四", 1, "木工班"},
        {"A5", "甲工地", "2023-01-20", "供A", "钢材", "螺纹钢", "已付", 0, 0, "张三", 0, "木工班"},
    };
    for (const Args& r : rows)
        QCOMPARE(db.exec(insert, r), 1);
}

Session session(int djFindbz = 0)
{
    Session s;
    s.curUserId = QStringLiteral("7");
    s.curUserName = QStringLiteral("张三");
    s.djFindbz = djFindbz;
    s.sites = SiteScope({QStringLiteral("甲工地"), QStringLiteral("乙工地")});
    return s;
}

QStringList selected(Db& db, const SqlClause& where)
{
    QStringList numbers;
    db.forEach(QStringLiteral("select 编号 from 大材直进直出表 where ") + where.sql + QStringLiteral(" order by 编号"),
               where.args, [&](const QSqlQuery& q) { numbers << q.value(0).toString(); });
    return numbers;
}

MovementFilter box(const QString& column, const QString& text)
{
    MovementFilter f;
    f.boxes = {{column, text}};
    return f;
}

} // namespace

class TestMovementFilter : public QObject {
    Q_OBJECT

private slots:
    void selectsRows_data()
    {
        QTest::addColumn<MovementFilter>("filter");
        QTest::addColumn<int>("djFindbz");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("numbers");
        const auto row = [](const char* name, const MovementFilter& f, QStringList numbers, int dj = 0,
                            Outcome outcome = Outcome::Ok) {
            QTest::newRow(name) << f << dj << int(outcome) << numbers;
        };
        MovementFilter f;
        row("nothing chosen: in force, in scope", f, {"A1", "A2", "A4"});

        f = {};
        f.site = QStringLiteral(" 甲工地 ");
        row("site", f, {"A1", "A4"});
        f.project = QStringLiteral("项目Q");
        row("site beats project", f, {"A1", "A4"});
        f = {};
        f.site = QStringLiteral("丙工地");
        row("site outside the scope", f, {});
        f = {};
        f.project = QStringLiteral("项目P");
        row("project: its sites within the scope", f, {"A1", "A2", "A4"});
        f.project = QStringLiteral("项目Q");
        row("project without sites in scope", f, {}, 0, Outcome::NoProjectSites);

        row("box trimmed", box("姓名", " 供A "), {"A1", "A4"});
        row("box of blanks ignored", box("品名", "   "), {"A1", "A2", "A4"});
        row("box wildcard literal", box("品名", "螺%"), {});
        f = box("类别", "钢材");
        f.boxes.append({QStringLiteral("施工单位"), QStringLiteral("钢筋班")});
        row("boxes joined", f, {"A2"});

        f = {};
        f.payment = Payment::Paid;
        row("paid", f, {"A1"});
        f.payment = Payment::Unpaid;
        row("unpaid", f, {"A2", "A4"});
        f.payment = Payment::OnSpot;
        row("paid on the spot", f, {"A1"});
        f = {};
        f.returnsOnly = true;
        row("returns", f, {"A4"});

        f = {};
        f.startDate = QStringLiteral("2023-1-10");
        row("start date typed short", f, {"A2", "A4"});
        f = {};
        f.endDate = QStringLiteral(" 2023-01-10 ");
        row("end date only", f, {"A1", "A2"});
        f.startDate = QStringLiteral("2023-01-06");
        row("both dates", f, {"A2"});
        f = {};
        f.startDate = QStringLiteral("2023-02-30");
        row("start no date", f, {}, 0, Outcome::BadStartDate);
        f = {};
        f.endDate = QStringLiteral("abc");
        row("end no date", f, {}, 0, Outcome::BadEndDate);

        row("own documents only", MovementFilter{}, {"A1"}, 1);
    }

    void selectsRows()
    {
        QFETCH(MovementFilter, filter);
        QFETCH(int, djFindbz);
        QFETCH(int, outcome);
        QFETCH(QStringList, numbers);
        TestDb t;
        YQ_REQUIRE_DB(t);
        seed(t.db());
        const MovementWhere where = buildMovementWhere(t.db(), session(djFindbz), filter);
        QCOMPARE(int(where.outcome), outcome);
        if (where.ok())
            QCOMPARE(selected(t.db(), where.where), numbers);
    }

    void headingShowsThisRunsBounds()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        MovementFilter f;
        f.startDate = QStringLiteral("2023-1-5");
        MovementWhere w = buildMovementWhere(t.db(), session(), f);
        QCOMPARE(movementPeriodText(w), QStringLiteral("统计日期：2023-01-05至"));
        f.startDate.clear();
        f.endDate = QStringLiteral("2023/01/31");
        w = buildMovementWhere(t.db(), session(), f);
        QCOMPARE(movementPeriodText(w), QStringLiteral("统计日期：至2023-01-31"));
    }

    // Column names reach the statement as text: only plain names pass.
    void refusesUnsafeColumns()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        QCOMPARE(int(buildMovementWhere(t.db(), session(), box("品名 = 品名 or 1", "x")).outcome), int(Outcome::Failed));
        MovementFilter::Columns c;
        c.payFlag = QStringLiteral("付款标志;drop");
        QCOMPARE(int(buildMovementWhere(t.db(), session(), {}, c).outcome), int(Outcome::Failed));
    }

    // A table without payment or return flags still filters by the rest.
    void tableWithoutFlags()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        seed(t.db());
        MovementFilter f;
        f.payment = Payment::Paid;
        f.returnsOnly = true;
        MovementFilter::Columns c;
        c.payFlag.clear();
        c.returnFlag.clear();
        const MovementWhere w = buildMovementWhere(t.db(), session(), f, c);
        QVERIFY(w.ok());
        QCOMPARE(selected(t.db(), w.where), QStringList({"A1", "A2", "A4"}));
    }

    void fillsTheWorkTableInOrder()
    {
        TestDb t;
        YQ_REQUIRE_DB(t);
        seed(t.db());
        const Session s = session();
        const QStringList columns{QStringLiteral("编号"), QStringLiteral("日期"), QStringLiteral("工地名称")};
        const MovementWhere w = buildMovementWhere(t.db(), s, {});
        QCOMPARE(fillMovementWorkTable(t.db(), s, QStringLiteral("大材直进直出表"), columns, w.where,
                                       QStringLiteral("日期")),
                 3);
        // A second run replaces the rows of the first.
        MovementFilter paid;
        paid.payment = Payment::Paid;
        const MovementWhere w2 = buildMovementWhere(t.db(), s, paid);
        QCOMPARE(fillMovementWorkTable(t.db(), s, QStringLiteral("大材直进直出表"), columns, w2.where,
                                       QStringLiteral("日期")),
                 1);
        const Rows rows = t.db().rows(QStringLiteral("select * from ") + s.printTable());
        QVERIFY(rows.ok);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].count(), 3);
        QCOMPARE(rows[0].value(QStringLiteral("编号")).toString(), QStringLiteral("A1"));
        QCOMPARE(fillMovementWorkTable(t.db(), s, QStringLiteral("大材直进直出表"), columns, w.where,
                                       QStringLiteral("日期 desc")),
                 -1);
    }
};

QTEST_GUILESS_MAIN(TestMovementFilter)
#include "tst_movement_filter.moc"
