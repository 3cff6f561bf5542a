// The budget-against-actual analysis: what ClZh_tj1 counts, the derived
// figures, the stage grouping, the work table and the window.
#include "analysis_fixture.h"
#include "materials/analysis/analysis_window.h"
#include "materials/analysis/material_analysis.h"
#include "session/session.h"
#include "support/window_helpers.h"
#include "ui/list_grid.h"

#include <QComboBox>
#include <QRadioButton>

using namespace yq;
using namespace yq::analysis;
using namespace yq::test;

class TstMaterialAnalysis : public QObject {
    Q_OBJECT

private:
    void seed(Db& db)
    {
        db.exec("insert into 采购计划审核表 (计划编号, 状态) values ('YS1', 1), ('YS2', 0), ('JH1', 1)");
        const QString budget = "insert into 材料预算表 (编号, 工地名称, 类别, 品名, 规格, 单位, 预算数量, 预算金额, 进度标志)"
                               " values (?, ?, '大材', '钢筋', 'Φ12', '吨', ?, ?, '基础')";
        QCOMPARE(db.exec(budget, {"YS1", kSite, 10, 1000}), 1);
        QCOMPARE(db.exec(budget, {"YS2", kSite, 5, 500}), 1);
        QCOMPARE(db.exec("insert into 采购计划表 (编号, 工地名称, 物资类别, 品名, 规格, 单位, 数量, 计划金额, 进度标志)"
                         " values ('JH1', ?, '大材', '钢筋', 'Φ12', '吨', 12.125, 1200, '基础')",
                         {kSite}),
                 1);
        receipt(db, {"2023-01-02", "钢筋", 11.125, 1150});
        receipt(db, {"2023-01-02", "钢筋", 50, 5000, "基础", 0});
        direct(db, {"2023-01-03", "钢筋", 1, 100});
        issue(db, {"2023-01-04", "钢筋", 3, 300});
        issue(db, {"2023-01-04", "钢筋", 2, 200, "主体"});
        giveBack(db, {"2023-01-05", "钢筋", 0.5, 50});
    }

private slots:
    void figuresOfTheSite()
    {
        AppFixture f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        seed(f.db());
        MaterialAnalysis a = materialAnalysis(f.db(), {kSite});
        QVERIFY(a.ok);
        QCOMPARE(a.rows.size(), 1);
        const AnalysisRow& r = a.rows[0];
        QCOMPARE((QList<double>{r.budgetQty, r.budgetAmount, r.planQty, r.planAmount, r.inQty, r.inAmount, r.usedQty,
                                r.usedAmount}),
                 (QList<double>{10, 1000, 12.125, 1200, 12.125, 1250, 5.5, 550}));
        // Plan over budget keeps its decimals; receipt over budget is rounded.
        QCOMPARE(r.planOverBudgetQty, 2.125);
        QCOMPARE(r.inOverBudgetQty, 2.13);
        QCOMPARE(r.planPrice, 98.97);
        QCOMPARE(r.usedOverPlanQty, -6.63);
        QCOMPARE(r.usedOverBudgetAmount, -450.0);

        // A stage narrows the rows to that stage.
        MaterialAnalysis s = materialAnalysis(f.db(), {kSite, QStringLiteral("主体")});
        QCOMPARE(s.rows.size(), 1);
        QCOMPARE(s.rows[0].usedQty, 2.0);
        QCOMPARE(s.rows[0].budgetQty, 0.0);
        QVERIFY(materialAnalysis(f.db(), {kSite, QStringLiteral("无此进度")}).rows.isEmpty());
    }

    // Zero quantities give zero prices; sums show as ###.00, the rest plainly.
    void cellsAndTotals()
    {
        AnalysisRow r;
        r.category = "大材";
        r.name = "钢筋";
        r.budgetAmount = 300;
        r.planQty = 0.5;
        r.planAmount = 0.5;
        deriveFigures(r);
        QCOMPARE(r.budgetPrice, 0.0);
        const QStringList c = analysisCells(r, 1);
        QCOMPARE(c.size(), 27);
        QCOMPARE(c[5], QStringLiteral(".00"));
        QCOMPARE(c[7], QStringLiteral("300.00"));
        QCOMPARE(c[8], QStringLiteral(".50"));
        QCOMPARE(c[9], QStringLiteral("1"));
        QCOMPARE(c[12], QStringLiteral("-299.5"));
        const QStringList t = analysisTotals({r, r});
        QCOMPARE(t[0], QStringLiteral("合计："));
        QCOMPARE(t[7], QStringLiteral("600.00"));
        QCOMPARE(t[12], QStringLiteral("-599"));
        QCOMPARE(t[5], QString());
    }

    // The window: site required, rows with totals, the work table of 27
    // columns, a run that finds nothing empties the list; Op picks the template.
    void window()
    {
        AppFixture f;
        QVERIFY2(f.ok(), qPrintable(f.error()));
        seed(f.db());
        AnalysisWindow w(f.ctx);
        QCOMPARE(w.chosenTemplate(), QStringLiteral("ysJhrkfx.rpt"));
        press(w, "Toolbar1", 3);
        press(w, "Toolbar1", 1);
        QCOMPARE(f.prompt.texts(), (QStringList{"列表中没有符合的打印数据，请先查询，再打印！", "工地名称不能为空！"}));
        child<QComboBox>(w, "Cmb(0)")->setEditText(kSite);
        press(w, "Toolbar1", 1);
        QCOMPARE(w.grid()->dataRows(), 2);
        QCOMPARE(w.grid()->text(2, 0), QStringLiteral("合计："));
        QCOMPARE(w.grid()->text(1, 11), QStringLiteral("2.125"));
        const QString table = f.ctx.session().printTable();
        QCOMPARE(f.db().rows("select * from " + table).size(), 1);
        QCOMPARE(f.db().rows("select * from " + table)[0].count(), 27);
        QCOMPARE(f.db().firstValue("select 工地名称 from " + table).toString(), kSite);
        child<QComboBox>(w, "Cmb(5)")->setEditText(QStringLiteral("无此进度"));
        press(w, "Toolbar1", 1);
        QCOMPARE(w.grid()->dataRows(), 0);
        child<QRadioButton>(w, "Op(2)")->setChecked(true);
        QCOMPARE(w.chosenTemplate(), QStringLiteral("jhrksjfx.rpt"));
    }
};

QTEST_MAIN(TstMaterialAnalysis)
#include "tst_material_analysis.moc"
