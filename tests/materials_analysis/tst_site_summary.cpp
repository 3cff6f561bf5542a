// The site material summary: what gccl_tj counts, the filter, the figures
// as shown, the work table, and the window's query and drill-down.
#include "analysis_fixture.h"
#include "materials/analysis/site_summary.h"
#include "materials/analysis/site_summary_window.h"
#include "session/session.h"
#include "support/window_helpers.h"
#include "ui/list_grid.h"

#include <QComboBox>
#include <QSqlQuery>

using namespace yq;
using namespace yq::analysis;
using namespace yq::test;

class TstSiteSummary : public QObject {
    Q_OBJECT

private:
    void seed(Db& db)
    {
        receipt(db, {"2023-01-02", "钢筋", 10, 500});
        receipt(db, {"2023-01-03", "钢筋", 99, 999, "基础", 0}); // waiting for audit
        direct(db, {"2023-01-04", "钢筋", 2, 100});
        transfer(db, "二号工地", kSite, {"2023-01-05", "钢筋", 3, 120});
        transfer(db, kSite, "二号工地", {"2023-01-06", "钢筋", 1, 50});
        issue(db, {"2023-01-07", "钢筋", 4, 200});
        issue(db, {"2023-01-07", "钢筋", 40, 2000, "基础", 0});
        giveBack(db, {"2023-01-08", "钢筋", 0.5, 25});
        receipt(db, {"2023-01-02", "水泥", 1, 3, "基础", 1, "P42.5"});
        receipt(db, {"2023-01-02", "钢筋", 7, 70, "基础", 1, "Φ12", "二号工地"});
    }

private slots:
    // Every kind lands in its figures; documents not in force do not count.
    void kindsAndFilter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QList<double>>("figures"); // zl je zl1 je1 zl2 je2 of 钢筋

        QTest::newRow("whole history") << "" << "" << "" << QList<double>{15, 720, 7, 350, 0.5, 25};
        QTest::newRow("from a day") << "钢筋" << "2023-01-05" << "" << QList<double>{3, 120, 5, 250, 0.5, 25};
        QTest::newRow("up to a day") << "钢筋" << "" << "2023-01-04" << QList<double>{12, 600, 2, 100, 0, 0};
    }
    void kindsAndFilter()
    {
        QFETCH(QString, name);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QList<double>, figures);
        AppFixture f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        seed(f.db());
        SiteSummary s = siteSummary(f.db(), {kSite, QStringLiteral("大材"), name, from, to});
        QVERIFY(s.ok);
        const auto it = std::find_if(s.rows.begin(), s.rows.end(), [](const SummaryRow& r) { return r.name == "钢筋"; });
        QVERIFY(it != s.rows.end());
        QCOMPARE((QList<double>{it->zl, it->je, it->zl1, it->je1, it->zl2, it->je2}), figures);
        QCOMPARE(s.rows.size(), name.isEmpty() ? 2 : 1);
    }

    // Cells as the grid shows them, zero prices empty, totals of the shown amounts.
    void cellsAndTotals()
    {
        SummaryRow a{"大材", "钢筋", "Φ12", "吨", 3, 10.2, 0, 0, 0.5, 0.25};
        SummaryRow b{"大材", "水泥", "P42.5", "吨", 1, 10.005, 0, 0, 0, 0};
        QCOMPARE(summaryCells(a, 1), (QStringList{"1", "大材", "钢筋", "Φ12", "吨", "3.000", "3.40", "10.20", ".000", "",
                                                   ".00", ".500", ".50", ".25"}));
        const QStringList totals = summaryTotals({a, b});
        QCOMPARE(totals[0], QStringLiteral("合计："));
        QCOMPARE(totals[7], QStringLiteral("20.21"));
        QCOMPARE(totals[10], QStringLiteral("0"));
        QCOMPARE(totals[13], QStringLiteral("0.25"));
    }

    // The work table holds the shown values under the queried site.
    void workTable()
    {
        AppFixture f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        SummaryRow a{"大材", "钢筋", "Φ12", "吨", 3.0004, 10.006, 0, 0, 0, 0};
        QVERIFY(writeSummaryTable(f.db(), f.ctx.session(), QStringLiteral(" 一号工地 "), {a}));
        Rows r = f.db().rows("select 工地名称, 入库总量, 入库单价, 入库金额, 出库单价 from " + f.ctx.session().printTable());
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].value(0).toString(), kSite);
        QCOMPARE(r[0].value(1).toDouble(), 3.0);
        QCOMPARE(r[0].value(2).toDouble(), 3.33);
        QCOMPARE(r[0].value(3).toDouble(), 10.01);
        QCOMPARE(r[0].value(4).toDouble(), 0.0);
    }

    // The window: a blank site is refused; a query fills rows, totals and
    // the work table; a query that finds nothing says so and empties the list.
    void windowQuery()
    {
        AppFixture f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        seed(f.db());
        SiteSummaryWindow w(f.ctx);
        press(w, "Toolbar1", 1);
        QCOMPARE(f.prompt.texts(), QStringList{"工地名称不能为空！"});
        child<QComboBox>(w, "Cmb(0)")->setEditText(kSite);
        press(w, "Toolbar1", 1);
        ListGrid* g = w.grid();
        QCOMPARE(g->dataRows(), 3);
        QCOMPARE(g->text(3, 0), QStringLiteral("合计："));
        QCOMPARE(g->text(3, 7), QStringLiteral("723"));
        QCOMPARE(f.db().firstValue("select count(*) from " + f.ctx.session().printTable()).toInt(), 2);
        child<QComboBox>(w, "Cmb(0)")->setEditText(QStringLiteral("无此工地"));
        press(w, "Toolbar1", 1);
        QCOMPARE(g->dataRows(), 1);
        QCOMPARE(f.prompt.texts().last(), QStringLiteral("列表中没有查询数据，请检查！"));
        press(w, "Toolbar1", 3);
        QCOMPARE(f.prompt.texts().last(), QStringLiteral("列表中没有符合的打印数据，请先查询，再打印！"));
    }

    // The drill-down opens the movement window by name with the queried
    // site, even after the box was edited.
    void drillDown()
    {
        AppFixture f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        seed(f.db());
        WindowArgs seen;
        f.windows.add(QStringLiteral("原材料库存明细"), [&seen](AppContext&, const WindowArgs& a, QWidget* p) {
            seen = a;
            return new QDialog(p);
        });
        f.modal.steps << [](QDialog&) { return 0; };
        SiteSummaryWindow w(f.ctx);
        child<QComboBox>(w, "Cmb(0)")->setEditText(kSite);
        press(w, "Toolbar1", 1);
        child<QComboBox>(w, "Cmb(0)")->setEditText(QStringLiteral("别的工地"));
        w.grid()->setCurrentRow(2);
        press(w, "Toolbar1", 4);
        QCOMPARE(seen.values.value("工地名称").toString(), kSite);
        QCOMPARE(seen.values.value("品名").toString(), w.grid()->text(2, 2));
        QCOMPARE(seen.values.value("规格").toString(), w.grid()->text(2, 3));
    }
};

QTEST_MAIN(TstSiteSummary)
#include "tst_site_summary.moc"
