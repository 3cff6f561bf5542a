// The two cost detail reports: which rows reach the user's work table by
// payment, party, site scope, project and dates, and the period title.
#include "machine_fixture.h"
#include "materials/cost_reports/detail_report.h"
#include "support/test_db.h"

#include <QSqlQuery>
#include <QtTest>

using namespace yq;
using namespace yq::costreports;
using test::count;
using test::kSite;

namespace {

const DetailSource kMachinery{"设备租赁表", "供应商名称", "付款标志 = '已付'", "付款标志 = '未付'", false, "日期"};
const DetailSource kTransport{"运力明细表", "姓名", "coalesce(付款标志, 0) <> 0", "coalesce(付款标志, 0) = 0", true,
                              "工地名称, 姓名"};

void seed(Db& db)
{
    const QString other = QStringLiteral("他人工地");
    // 编号, 工地名称, 日期, 供应商名称, 付款标志, 状态
    const QList<QVariantList> machines = {{"SBZL1", kSite, "2023-01-02", "甲", "已付", 1},
                                          {"SBZL2", kSite, "2023-01-10", "乙", "未付", 0},
                                          {"SBZL3", other, "2023-01-03", "甲", "已付", 1}};
    for (const QVariantList& m : machines)
        db.exec("insert into 设备租赁表 (编号, 工地名称, 日期, 供应商名称, 付款标志, 状态, 经办人, 金额) "
                "values (?, ?, ?, ?, ?, ?, '李四', 10)",
                m);
    const QList<QVariantList> jobs = {{"YL1", kSite, "2023-01-02", "顺达", 1, 1},
                                      {"YL2", kSite, "2023-01-04", "顺达", -1, 1},
                                      {"YL3", kSite, "2023-01-05", "快运", 0, 1},
                                      {"YL4", kSite, "2023-01-05", "快运", 0, 0},
                                      {"YL5", other, "2023-01-05", "快运", 0, 1}};
    for (const QVariantList& j : jobs)
        db.exec("insert into 运力明细表 (编号, 工地名称, 日期, 姓名, 付款标志, 状态, 经办人, 金额) "
                "values (?, ?, ?, ?, ?, ?, '李四', 10)",
                j);
}

} // namespace

Q_DECLARE_METATYPE(DetailFilter)
Q_DECLARE_METATYPE(DetailSource)
Q_DECLARE_METATYPE(DetailOutcome)

class TstDetailReport : public QObject {
    Q_OBJECT

private slots:
    void rows_data()
    {
        QTest::addColumn<DetailSource>("source");
        QTest::addColumn<DetailFilter>("filter");
        QTest::addColumn<DetailOutcome>("outcome");
        QTest::addColumn<QString>("numbers");
        using P = DetailFilter::Paid;
        QTest::newRow("machinery: every state, own sites")
            << kMachinery << DetailFilter{} << DetailOutcome::Filled << "SBZL1,SBZL2";
        QTest::newRow("machinery: paid") << kMachinery << DetailFilter{{}, {}, {}, {}, P::Paid, {}, {}}
                                         << DetailOutcome::Filled << "SBZL1";
        QTest::newRow("machinery: typed site outside the scope")
            << kMachinery << DetailFilter{{}, "他人工地", {}, {}, P::All, {}, {}} << DetailOutcome::Empty << "";
        QTest::newRow("machinery: lessor and date bounds as dates")
            << kMachinery << DetailFilter{{}, {}, "乙", "李四", P::All, "2023/1/10", "2023-1-10"}
            << DetailOutcome::Filled << "SBZL2";
        QTest::newRow("machinery: end before the lines")
            << kMachinery << DetailFilter{{}, {}, {}, {}, P::All, {}, "2023-1-1"} << DetailOutcome::Empty << "";
        QTest::newRow("machinery: no date") << kMachinery << DetailFilter{{}, {}, {}, {}, P::All, "1月", {}}
                                            << DetailOutcome::BadDate << "";
        QTest::newRow("machinery: project without sites")
            << kMachinery << DetailFilter{"无此项目", {}, {}, {}, P::All, {}, {}} << DetailOutcome::NoProjectSites
            << "";
        QTest::newRow("transport: in force only, by site and carrier")
            << kTransport << DetailFilter{} << DetailOutcome::Filled << "YL1,YL2,YL3";
        QTest::newRow("transport: paid counts -1")
            << kTransport << DetailFilter{{}, {}, {}, {}, P::Paid, {}, {}} << DetailOutcome::Filled << "YL1,YL2";
        QTest::newRow("transport: unpaid") << kTransport << DetailFilter{{}, {}, {}, {}, P::Unpaid, {}, {}}
                                           << DetailOutcome::Filled << "YL3";
    }

    void rows()
    {
        QFETCH(DetailSource, source);
        QFETCH(DetailFilter, filter);
        QFETCH(DetailOutcome, outcome);
        QFETCH(QString, numbers);
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::signInMaker(f);
        Db& db = f.db();
        seed(db);
        QCOMPARE(fillDetailTable(db, f.ctx.session(), source, filter), outcome);
        if (outcome == DetailOutcome::Filled || outcome == DetailOutcome::Empty) {
            QStringList got;
            db.forEach("select 编号 from " + f.ctx.session().printTable(), {},
                       [&](const QSqlQuery& q) { got << q.value(0).toString(); });
            got.sort();
            QCOMPARE(got.join(","), numbers);
        }
    }

    // The title of a run shows this run's dates, never an earlier run's.
    void period()
    {
        QCOMPARE(detailPeriod({{}, {}, {}, {}, DetailFilter::Paid::All, "2023/1/2", "2023-1-31"}),
                 QString("统计日期：2023-01-02至2023-01-31"));
        QCOMPARE(detailPeriod({{}, {}, {}, {}, DetailFilter::Paid::All, {}, "2023-1-31"}),
                 QString("统计日期：至2023-01-31"));
    }
};

QTEST_MAIN(TstDetailReport)
#include "tst_detail_report.moc"
