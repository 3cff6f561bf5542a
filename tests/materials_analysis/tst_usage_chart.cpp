// The usage chart: net use per stage and material, the grid and the bars.
#include "analysis_fixture.h"
#include "materials/analysis/usage_chart.h"
#include "materials/analysis/usage_chart_window.h"
#include "support/window_helpers.h"
#include "ui/list_grid.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QListWidget>

using namespace yq;
using namespace yq::analysis;
using namespace yq::test;

class TstUsageChart : public QObject {
    Q_OBJECT

private:
    void seed(Db& db)
    {
        issue(db, {"2023-01-02", "钢筋", 10, 0, "基础"});
        direct(db, {"2023-01-02", "钢筋", 5, 0, "基础"});
        giveBack(db, {"2023-01-02", "钢筋", 3, 0, "基础"});
        issue(db, {"2023-01-02", "水泥", 2.5, 0, "基础"});
        giveBack(db, {"2023-01-02", "水泥", 1, 0, "主体"});
        // Another 规格 of one name counts with it; other sites, stages
        // and names do not.
        issue(db, {"2023-01-02", "钢筋", 1, 0, "主体", 1, "Φ16"});
        issue(db, {"2023-01-02", "钢筋", 100, 0, "基础", 1, "Φ12", "二号工地"});
        issue(db, {"2023-01-02", "钢筋", 100, 0, "三层"});
        issue(db, {"2023-01-02", "砂子", 100, 0, "基础"});
    }

private slots:
    void netUse()
    {
        AppFixture f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        seed(f.db());
        const QStringList stages{"基础", "主体", "屋面"};
        const QStringList names{"钢筋", "水泥"};
        std::optional<UsageTable> t = usageTable(f.db(), kSite, stages, names);
        QVERIFY(t);
        QCOMPARE(t->value(0, 0), 12.0);
        QCOMPARE(t->value(0, 1), 2.5);
        QCOMPARE(t->value(1, 0), 1.0);
        QCOMPARE(t->value(1, 1), -1.0);       // returns alone: negative
        QVERIFY(!t->cells[2][0].has_value()); // nothing in that stage
        QCOMPARE(t->value(2, 0), 0.0);
    }

    void repeatsSkipped()
    {
        QStringList names;
        QVERIFY(addChartMaterial(names, "钢筋"));
        QVERIFY(addChartMaterial(names, "水泥 (袋)"));
        QVERIFY(!addChartMaterial(names, "钢筋"));
        QCOMPARE(names, (QStringList{"钢筋", "水泥 (袋)"}));
    }

    // The window: no stage refused, limits refused, grid and one bar set per material.
    void window()
    {
        AppFixture f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        seed(f.db());
        UsageChartWindow w(f.ctx);
        w.build();
        QCOMPARE(f.prompt.texts(), QStringList{"请选择进度！"});
        child<QComboBox>(w, "CmbGd")->setEditText(kSite);
        w.stages()->addItems({"基础", "主体"});
        w.stages()->item(0)->setSelected(true);
        w.stages()->item(1)->setSelected(true);
        QVERIFY(w.addMaterial("钢筋"));
        QVERIFY(w.addMaterial("水泥"));
        QVERIFY(!w.addMaterial("钢筋"));
        w.build();
        ListGrid* g = w.table();
        QCOMPARE(g->dataRows(), 2);
        QCOMPARE(g->rowTexts(1), (QStringList{"基础", "12", "2.5"}));
        QCOMPARE(g->rowTexts(2), (QStringList{"主体", "1", "-1"}));
        const auto series = w.chart()->series();
        QCOMPARE(series.size(), 1);
        auto* bars = qobject_cast<QBarSeries*>(series[0]);
        QVERIFY(bars);
        QCOMPARE(bars->count(), 2);
        QCOMPARE(bars->barSets()[0]->label(), QStringLiteral("钢筋"));
        QCOMPARE(bars->barSets()[1]->at(0), 2.5);
        QCOMPARE(bars->barSets()[1]->at(1), -1.0);

        for (int i = 0; i < 100; ++i)
            w.addMaterial(QStringLiteral("材料%1").arg(i));
        w.build();
        QCOMPARE(f.prompt.texts().last(), QStringLiteral("一次最多统计30个进度和100种材料！"));
        QCOMPARE(g->dataRows(), 2);
    }
};

QTEST_MAIN(TstUsageChart)
#include "tst_usage_chart.moc"
