#include "planning/plans/plan_execution_window.h"

#include "planning/plans/plan_print.h"
#include "planning/plans/plan_query_print.h"
#include "print/work_table.h"
#include "report/show_report.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/list_grid.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

namespace yq::plans {

namespace {

PlanQueryWindow::Layout executionLayout()
{
    PlanQueryWindow::Layout l;
    l.name = QStringLiteral("采购计划执行情况查询");
    l.title = QStringLiteral("采购计划执行明细");
    l.hint = QStringLiteral("注意：首先通过查找功能查询出想要查看的采购计划，在进行其他操作如打印。");
    l.keys = {QStringLiteral("查找"), QStringLiteral("保存"), QStringLiteral("打印"), QStringLiteral("重置"),
              QStringLiteral("计算器"), QStringLiteral("退出")};
    l.queryCode = 11;
    l.gridFormat = QStringLiteral("^序号|^类别|^二级类别|>品名|>规格|^单位|>计划数量|>单价(元)|>金额(元)|>已到货数量|>未到货数量");
    l.gridWidths = {700, 1000, 1000, 1300, 1300, 800, 1000, 1200, 1300, 1200, 1200};
    l.gridRows = 50;
    return l;
}

} // namespace

PlanExecutionWindow::PlanExecutionWindow(AppContext& ctx, QWidget* parent)
    : PlanQueryWindow(ctx, executionLayout(), parent)
{
    keyPressed(4);
}

bool PlanExecutionWindow::loadPlan(const QString& number)
{
    std::optional<PlanExecution> plan = planExecution(ctx().db(), number);
    if (!plan)
        return false;
    clearDetail();
    const PlanHeader& h = plan->header;
    box(0)->setText(h.number);
    site()->setEditText(h.site);
    box(1)->setText(h.name);
    box(2)->setText(h.date);
    box(3)->setText(h.maker);
    box(4)->setText(h.remark);
    box(5)->setText(h.stage);
    ListGrid* grid = lines();
    if (plan->lines.size() > grid->dataRows())
        grid->setDataRows(int(plan->lines.size()));
    int n = 0;
    for (const ExecutionLine& l : plan->lines) {
        ++n;
        const QStringList cells = executionCells(l, n, h.rental);
        for (int c = 0; c < cells.size(); ++c)
            grid->setText(n, c, cells[c]);
        if (l.over())
            grid->markRowRed(n);
    }
    m_shown = std::move(plan);
    return true;
}

void PlanExecutionWindow::keyPressed(int index)
{
    switch (index) {
    case 1:
        key(2)->setEnabled(false);
        key(3)->setEnabled(true);
        key(4)->setEnabled(true);
        key(5)->setEnabled(true);
        runQuery();
        break;
    case 2:
        MakeTempTable(ctx().db(), ctx().session(), QStringLiteral("采购计划表"));
        break;
    case 3:
        print();
        break;
    case 4:
        resetFrame();
        m_shown.reset();
        for (int k : {1, 2, 4, 6})
            key(k)->setEnabled(true);
        key(3)->setEnabled(false);
        key(5)->setEnabled(false);
        break;
    case 5:
        startCalculator();
        break;
    case 6:
        close();
        break;
    default:
        break;
    }
}

void PlanExecutionWindow::print()
{
    if (!m_shown || m_shown->lines.isEmpty()) {
        ctx().prompt().message(kNothingToPrint, kAppTitle);
        return;
    }
    if (!fillExecutionPrint(ctx().db(), ctx().session(), *m_shown)) {
        ctx().prompt().message(kPrintFailed);
        return;
    }
    ShowReport(ctx(), ctx().session().printTable(), kExecutionReport);
}

} // namespace yq::plans
