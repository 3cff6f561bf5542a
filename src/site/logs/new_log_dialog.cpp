#include "site/logs/new_log_dialog.h"

#include "pickers/batch/batch_open.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/enter_navigation.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "ui/screen_fit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace yq::site {

NewLogDialog::NewLogDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("施工日志对话框"));
    setWindowTitle(QStringLiteral("施工日志"));
    auto* outer = new QVBoxLayout(this);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Picture1"));
    outer->addWidget(panel);
    auto* grid = new QGridLayout(panel);

    grid->addWidget(new QLabel(QStringLiteral("工地名称"), panel), 0, 0);
    m_site = new QComboBox(panel);
    m_site->setObjectName(QStringLiteral("CmbGd"));
    m_site->setEditable(true);
    m_site->setInsertPolicy(QComboBox::NoInsert);
    m_site->setMinimumWidth(260);
    grid->addWidget(m_site, 0, 1);
    auto* siteButton = new QToolButton(panel);
    siteButton->setObjectName(QStringLiteral("cmdgd"));
    siteButton->setText(QStringLiteral("…"));
    grid->addWidget(siteButton, 0, 2);

    grid->addWidget(new QLabel(QStringLiteral("日志日期"), panel), 1, 0);
    m_date = new QLineEdit(panel);
    m_date->setObjectName(QStringLiteral("TxtRQ"));
    grid->addWidget(m_date, 1, 1);
    m_picker = new QDateEdit(panel);
    m_picker->setObjectName(QStringLiteral("DTP"));
    m_picker->setCalendarPopup(true);
    m_picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_picker->setDate(ctx.clock().today());
    grid->addWidget(m_picker, 1, 2);

    auto* keys = new QHBoxLayout;
    keys->addStretch();
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("Cmd(0)"));
    auto* cancel = new QPushButton(QStringLiteral("退出"), this);
    cancel->setObjectName(QStringLiteral("Cmd(1)"));
    keys->addWidget(ok);
    keys->addWidget(cancel);
    outer->addLayout(keys);

    // The box stays empty until a date is picked or typed.
    connect(m_picker, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { m_date->setText(d.toString(QStringLiteral("yyyy-MM-dd"))); });
    connect(siteButton, &QToolButton::clicked, this, &NewLogDialog::pickSite);
    connect(ok, &QPushButton::clicked, this, &NewLogDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    const SqlClause scope = ctx.session().sites.in(QStringLiteral("工地名称"));
    FillCombo(ctx.db(), m_site, QStringLiteral("select 工地名称 from 工地名称 where") + scope.sql, scope.args);
    m_site->setCurrentIndex(-1);
    m_site->clearEditText();
    shadeOnFocus(m_site);
    shadeOnFocus(m_date);
    installEnterNavigation(this);
    fitToScreen(this);
}

void NewLogDialog::pickSite()
{
    batch::ComboTarget target(m_site);
    batch::PersonPickRequest request{76};
    request.targets.text = &target;
    batch::openPersonPicker(m_ctx, request, this);
}

void NewLogDialog::confirm()
{
    const NewLogCheck check = checkNewLog(m_ctx.db(), m_ctx.session(), m_site->currentText(), m_date->text());
    switch (check.status) {
    case NewLogCheck::Status::Accepted:
        m_chosen = check.key;
        accept();
        return;
    case NewLogCheck::Status::Duplicate:
        m_ctx.prompt().message(check.message);
        reject();
        return;
    case NewLogCheck::Status::Refused:
        m_ctx.prompt().message(check.message);
        if (check.focus == NewLogCheck::Field::Site)
            m_site->setFocus();
        else if (check.focus == NewLogCheck::Field::Date)
            m_date->setFocus();
        return;
    }
}

} // namespace yq::site
