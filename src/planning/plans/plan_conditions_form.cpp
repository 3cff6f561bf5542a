#include "planning/plans/plan_conditions_form.h"

#include "pickers/batch/batch_open.h"
#include "pickers/batch/batch_targets.h"
#include "pickers/line_import/line_copy.h"
#include "pickers/line_import/line_import.h"
#include "ui/named_widgets.h"
#include "session/app_context.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace yq::plans {

PlanConditionsForm::PlanConditionsForm(AppContext& ctx, int importCode, int siteMode, QWidget* parent)
    : QWidget(parent), m_ctx(ctx), m_importCode(importCode), m_siteMode(siteMode)
{
    m_grid = new QGridLayout(this);
    m_site = new QComboBox(this);
    m_site->setObjectName(QStringLiteral("Cmb(0)"));
    m_site->setEditable(true);
    m_category = new QComboBox(this);
    m_category->setObjectName(QStringLiteral("Cmb(1)"));
    m_category->setEditable(true);
    m_site->setMinimumWidth(240);
    m_category->setMinimumWidth(240);
    shadeOnFocus(m_site);
    shadeOnFocus(m_category);
    m_numbers = new QPlainTextEdit(this);
    m_numbers->setObjectName(QStringLiteral("Txt"));
    m_numbers->setMaximumHeight(80);
    auto* siteButton = namedButton(QStringLiteral("cmdgd"), QStringLiteral("…"), this);
    siteButton->setMaximumWidth(32);
    auto* clearSite = namedButton(QStringLiteral("Cmd1"), QStringLiteral("清空"), this);
    auto* pick = namedButton(QStringLiteral("CmdselectJh"), QStringLiteral("选择采购计划"), this);
    auto* note = new QLabel(QStringLiteral("注意：采购计划编号必须以英文字符的逗号 【,】 号隔开"), this);
    note->setStyleSheet(QStringLiteral("color: red;"));

    m_grid->addWidget(new QLabel(QStringLiteral("工地(项目)名称："), this), 0, 0);
    m_grid->addWidget(m_site, 0, 1);
    m_grid->addWidget(siteButton, 0, 2);
    m_grid->addWidget(clearSite, 0, 3);
    m_grid->addWidget(new QLabel(QStringLiteral("材料类别："), this), 1, 0);
    m_grid->addWidget(m_category, 1, 1, 1, 3);
    m_grid->addWidget(new QLabel(QStringLiteral("需要合并的计划："), this), 2, 0);
    m_grid->addWidget(pick, 2, 1);
    m_grid->addWidget(m_numbers, 3, 0, 1, 4);
    m_grid->addWidget(note, 4, 0, 1, 4);
    m_grid->setColumnStretch(1, 1);

    connect(siteButton, &QPushButton::clicked, this, &PlanConditionsForm::pickSite);
    connect(clearSite, &QPushButton::clicked, this, [this] { m_site->setEditText({}); });
    connect(pick, &QPushButton::clicked, this, &PlanConditionsForm::pickPlans);
    reload();
}

void PlanConditionsForm::reload()
{
    const SqlClause scope = m_ctx.session().sites.in(QStringLiteral("工地名称"));
    FillCombo(m_ctx.db(), m_site, QStringLiteral("select 工地名称 from 工地名称 where") + scope.sql, scope.args);
    m_site->setEditText({});
    FillCombo(m_ctx.db(), m_category, QStringLiteral("select distinct 类别 from 材料规格表"));
    m_category->setEditText({});
    m_numbers->clear();
}

PlanConditions PlanConditionsForm::conditions() const
{
    PlanConditions c;
    c.site = m_site->currentText();
    c.category = m_category->currentText();
    QString numbers = m_numbers->toPlainText().trimmed();
    if (numbers.startsWith(QLatin1Char(',')))
        numbers.remove(0, 1);
    c.numbersText = numbers;
    return c;
}

void PlanConditionsForm::addDocumentNumber(const QString& number)
{
    m_numbers->setPlainText(m_numbers->toPlainText().trimmed() +
                            pickers::planNumbersText({number}).prepend(QStringLiteral(", ")));
}

void PlanConditionsForm::pickSite()
{
    batch::ComboTarget target(m_site);
    batch::PersonPickRequest request;
    request.mode = m_siteMode;
    request.targets.text = &target;
    batch::openPersonPicker(m_ctx, request, this);
}

void PlanConditionsForm::pickPlans()
{
    pickers::LineImportRequest request;
    request.code = m_importCode;
    request.site = m_site->currentText();
    pickers::openLineImport(m_ctx, request, *this, this);
}

} // namespace yq::plans
