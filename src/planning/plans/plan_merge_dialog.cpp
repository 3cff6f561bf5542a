#include "planning/plans/plan_merge_dialog.h"

#include "ui/named_widgets.h"
#include "planning/plans/plan_conditions_form.h"
#include "seams/prompt.h"
#include "session/app_context.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace yq::plans {

PlanMergeDialog::PlanMergeDialog(AppContext& ctx, const WindowArgs& args, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_sink(args.values.value(QStringLiteral("MergeSink")).value<MergeSink*>())
{
    setObjectName(QStringLiteral("采购计划合并条件"));
    setWindowTitle(QStringLiteral("采购计划合并条件"));
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("请选择合并条件"), this);
    auto* frameLayout = new QVBoxLayout(frame);
    m_form = new PlanConditionsForm(ctx, 10, 41, frame);
    frameLayout->addWidget(m_form);
    layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    auto* ok = namedButton(QStringLiteral("Cmd"), QStringLiteral("确定"), this);
    auto* exit = namedButton(QStringLiteral("Button1"), QStringLiteral("退出"), this);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(exit);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &PlanMergeDialog::confirm);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    resize(560, 360);
}

void PlanMergeDialog::confirm()
{
    const PlanConditions c = m_form->conditions();
    const std::optional<QList<MergedLine>> merged = mergePlans(m_ctx.db(), m_ctx.session(), c);
    if (merged && merged->isEmpty())
        m_ctx.prompt().message(QStringLiteral("系统中没有发生您所选择的工地名称和材料类别，请核实！"));
    else if (merged && m_sink)
        m_sink->showMerged(c.site, c.category, *merged);
    accept();
}

} // namespace yq::plans
