#include "planning/plans/plan_report_dialog.h"

#include "ui/named_widgets.h"
#include "planning/plans/plan_conditions_form.h"
#include "planning/plans/plan_queries.h"
#include "report/show_report.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/date_dialog.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "util/date_text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace yq::plans {

PlanReportDialog::PlanReportDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmJhReport"));
    setWindowTitle(QStringLiteral("采购计划综合报表"));
    auto* layout = new QVBoxLayout(this);
    auto* options = new QHBoxLayout;
    m_detail = new QRadioButton(QStringLiteral("明细"), this);
    m_detail->setObjectName(QStringLiteral("Opt(0)"));
    m_detail->setChecked(true);
    auto* summary = new QRadioButton(QStringLiteral("汇总"), this);
    summary->setObjectName(QStringLiteral("Opt(1)"));
    options->addWidget(m_detail);
    options->addWidget(summary);
    options->addStretch(1);
    layout->addLayout(options);

    auto* frame = new QGroupBox(QStringLiteral("请选择条件"), this);
    auto* frameLayout = new QVBoxLayout(frame);
    m_form = new PlanConditionsForm(ctx, 17, 146, frame);
    frameLayout->addWidget(m_form);
    layout->addWidget(frame);

    auto* fields = new QGridLayout;
    m_planner = new QComboBox(this);
    m_planner->setObjectName(QStringLiteral("Cmb(2)"));
    m_planner->setEditable(true);
    shadeOnFocus(m_planner);
    m_from = namedTextBox(QStringLiteral("Txtfind(0)"), this);
    m_to = namedTextBox(QStringLiteral("Txtfind(1)"), this);
    auto* fromButton = namedButton(QStringLiteral("DTP(0)"), QStringLiteral("…"), this);
    auto* toButton = namedButton(QStringLiteral("DTP(1)"), QStringLiteral("…"), this);
    fields->addWidget(new QLabel(QStringLiteral("计划人："), this), 0, 0);
    fields->addWidget(m_planner, 0, 1, 1, 2);
    fields->addWidget(new QLabel(QStringLiteral("开始日期："), this), 1, 0);
    fields->addWidget(m_from, 1, 1);
    fields->addWidget(fromButton, 1, 2);
    fields->addWidget(new QLabel(QStringLiteral("结束日期："), this), 2, 0);
    fields->addWidget(m_to, 2, 1);
    fields->addWidget(toButton, 2, 2);
    fields->setColumnStretch(1, 1);
    layout->addLayout(fields);

    auto* buttons = new QHBoxLayout;
    auto* ok = namedButton(QStringLiteral("Cmd"), QStringLiteral("确定"), this);
    auto* exit = namedButton(QStringLiteral("Button1"), QStringLiteral("退出"), this);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(exit);
    layout->addLayout(buttons);

    // The planner list is filled once, not again at every focus.
    FillCombo(ctx.db(), m_planner, QStringLiteral("select 姓名 from 员工表"));
    m_planner->setEditText({});
    connect(fromButton, &QPushButton::clicked, this, [this] { pickDateInto(m_ctx, m_from); });
    connect(toButton, &QPushButton::clicked, this, [this] { pickDateInto(m_ctx, m_to); });
    connect(ok, &QPushButton::clicked, this, &PlanReportDialog::confirm);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    resize(560, 480);
}

void PlanReportDialog::confirm()
{
    PlanConditions c = m_form->conditions();
    c.planner = m_planner->currentText();
    for (QLineEdit* box : {m_from, m_to}) {
        const QString text = box->text().trimmed();
        if (text.isEmpty())
            continue;
        const QString date = storedDate(text);
        if (date.isEmpty()) {
            m_ctx.prompt().message(QStringLiteral("日期格式输入不正确，正确格式\r\n应为( yyyy-mm-dd)。"));
            box->setFocus();
            return;
        }
        (box == m_from ? c.from : c.to) = date;
    }
    const ReportKind kind = m_detail->isChecked() ? ReportKind::Detail : ReportKind::Summary;
    if (!planReport(m_ctx.db(), m_ctx.session(), c, kind))
        return;
    ShowReport(m_ctx, m_ctx.session().printTable(), kind == ReportKind::Detail ? kDetailReport : kSummaryReport);
}

} // namespace yq::plans
