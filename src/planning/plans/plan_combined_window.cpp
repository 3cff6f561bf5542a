#include "planning/plans/plan_combined_window.h"

#include "planning/plans/plan_print.h"
#include "planning/plans/plan_query_print.h"
#include "report/show_report.h"
#include "seams/modal_runner.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/list_grid.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace yq::plans {

namespace {

const QString kMergeDialog = QStringLiteral("采购计划合并条件");

PlanQueryWindow::Layout combinedLayout()
{
    PlanQueryWindow::Layout l;
    l.name = QStringLiteral("采购计划综合查询");
    l.title = QStringLiteral("采购计划综合查询");
    l.hint = QStringLiteral("注意：首先选择工具条上的查找功能，查询出符合需要的采购计划再进行操作。");
    l.keys = {QStringLiteral("查询"), QStringLiteral("保存"), QStringLiteral("计划合并"), QStringLiteral("打印"),
              QStringLiteral("重置"), QStringLiteral("计算器"), QStringLiteral("退出")};
    l.queryCode = 12;
    l.gridFormat = QStringLiteral("^序号|^一级类别|^二级类别|^品名|^规格|^单位|^计划数量|^计划单价(元)|^计划金额(元)|^到货数量|"
                                  "^到货平均单价|^到货金额|^未到货数量");
    l.gridWidths = {500, 900, 900, 1100, 1200, 700, 1200, 1300, 1300, 1300, 1100, 1100, 1100};
    l.gridRows = 1000;
    return l;
}

} // namespace

PlanCombinedWindow::PlanCombinedWindow(AppContext& ctx, QWidget* parent)
    : PlanQueryWindow(ctx, combinedLayout(), parent)
{
    auto* grid = static_cast<QGridLayout*>(headerPanel()->layout());
    m_category = new QComboBox(headerPanel());
    m_category->setObjectName(QStringLiteral("Cmb(1)"));
    m_category->setEditable(true);
    m_category->lineEdit()->setReadOnly(true);
    auto* categoryLabel = new QLabel(QStringLiteral("采购材料类别："), headerPanel());
    categoryLabel->setBuddy(m_category);
    grid->addWidget(categoryLabel, 3, 2);
    grid->addWidget(m_category, 3, 3);
    m_state = new QLabel(headerPanel());
    m_state->setObjectName(QStringLiteral("Labsh"));
    m_state->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    grid->addWidget(m_state, 4, 1);
    keyPressed(5);
}

void PlanCombinedWindow::setPlanHeaderShown(bool shown)
{
    for (int i : {0, 1, 2, 3}) {
        box(i)->setVisible(shown);
        if (QLabel* l = labelOf(box(i)))
            l->setVisible(shown);
    }
}

void PlanCombinedWindow::clearView()
{
    clearDetail();
    m_category->setEditText({});
    setPlanHeaderShown(true);
    m_state->hide();
    m_shown.reset();
    m_mergedLines.clear();
}

bool PlanCombinedWindow::loadPlan(const QString& number)
{
    std::optional<PlanExecution> plan = planExecution(ctx().db(), number);
    if (!plan)
        return false;
    clearView();
    // A plan loaded after a merge prints as a plan again.
    m_merged = false;
    const PlanHeader& h = plan->header;
    box(0)->setText(h.number);
    site()->setEditText(h.site);
    box(1)->setText(h.name);
    box(2)->setText(h.date);
    box(3)->setText(h.maker);
    box(4)->setText(h.remark);
    box(5)->setText(h.stage);
    m_state->setText(plan->level1Passed ? QStringLiteral("审核通过") : QStringLiteral("未审核或未通过审核"));
    m_state->show();
    ListGrid* grid = lines();
    if (plan->lines.size() > grid->dataRows())
        grid->setDataRows(int(plan->lines.size()));
    int n = 0;
    for (const ExecutionLine& l : plan->lines) {
        ++n;
        const QStringList cells = combinedCells(l, n);
        for (int c = 0; c < cells.size(); ++c)
            grid->setText(n, c, cells[c]);
        if (l.over())
            grid->markRowRed(n);
    }
    key(4)->setEnabled(true);
    m_shown = std::move(plan);
    return true;
}

void PlanCombinedWindow::showMerged(const QString& siteName, const QString& category, const QList<MergedLine>& merged)
{
    setPlanHeaderShown(false);
    site()->setEditText(siteName);
    m_category->setEditText(category);
    ListGrid* grid = lines();
    if (merged.size() > grid->dataRows())
        grid->setDataRows(int(merged.size()));
    int n = 0;
    for (const MergedLine& l : merged) {
        ++n;
        grid->setText(n, 0, QString::number(n));
        const QStringList cells = mergedCells(l);
        for (int c = 0; c < cells.size(); ++c)
            grid->setText(n, c + 1, cells[c]);
    }
    m_mergedSite = siteName;
    m_mergedLines = merged;
    detailPanel()->setEnabled(true);
}

void PlanCombinedWindow::merge()
{
    clearView();
    m_merged = true;
    WindowArgs args;
    args.values.insert(QStringLiteral("MergeSink"), QVariant::fromValue<MergeSink*>(this));
    std::unique_ptr<QDialog> dialog(ctx().windows().create(kMergeDialog, ctx(), args, this));
    if (!dialog)
        return;
    ctx().modalRunner().run(*dialog);
    if (!m_mergedLines.isEmpty() && ctx().prompt().ask(QStringLiteral("是否打印合并单据？")) && !print())
        return;
    key(4)->setEnabled(true);
    detailPanel()->setEnabled(true);
}

bool PlanCombinedWindow::print()
{
    const bool empty = m_merged ? m_mergedLines.isEmpty() : (!m_shown || m_shown->lines.isEmpty());
    if (empty) {
        ctx().prompt().message(kNothingToPrint, kAppTitle);
        return false;
    }
    const bool filled = m_merged ? fillMergedPrint(ctx().db(), ctx().session(), m_mergedSite, m_mergedLines)
                                 : fillCombinedPrint(ctx().db(), ctx().session(), *m_shown);
    if (!filled) {
        ctx().prompt().message(kPrintFailed);
        return false;
    }
    ShowReport(ctx(), ctx().session().printTable(), m_merged ? kMergedReport : kCombinedReport);
    return true;
}

void PlanCombinedWindow::keyPressed(int index)
{
    key(4)->setEnabled(false);
    switch (index) {
    case 1:
        key(2)->setEnabled(false);
        key(5)->setEnabled(true);
        key(3)->setEnabled(true);
        runQuery();
        break;
    case 3:
        merge();
        break;
    case 4:
        print();
        break;
    case 5:
        resetFrame();
        clearView();
        m_merged = false;
        for (int k : {1, 2, 3, 5, 7})
            key(k)->setEnabled(true);
        break;
    case 6:
        startCalculator();
        break;
    case 7:
        close();
        break;
    default:
        break;
    }
}

} // namespace yq::plans
