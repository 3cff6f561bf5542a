#include "office/signup/signup_window.h"

#include "admin/directory/directory_connection.h"
#include "db/db.h"
#include "office/signup/account_creation.h"
#include "office/signup/signup_restart.h"
#include "office/signup/sms_gateway.h"
#include "office/signup/sms_request.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "settings/install_settings.h"
#include "ui/enter_navigation.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace yq {

namespace {

const QString kConnectFailed = QStringLiteral("连接失败，请关掉重新打开注册界面！");

QComboBox* choiceBox(const QString& name, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

QLabel* hint(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color: gray"));
    return l;
}

} // namespace

SignUpWindow::SignUpWindow(AppContext& ctx, const SignUpConfig& config, VerificationCode& code, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_config(config), m_code(code),
      m_directory(openDirectoryDb(ctx), OwnDatabase{}), m_gateway(new SmsGateway(config.gateway, this))
{
    setObjectName(QStringLiteral("FrmZc"));
    setWindowTitle(QStringLiteral("砚桥云自助注册"));

    m_centres = choiceBox(QStringLiteral("cmb(1)"), this);
    for (const SignUpCentre& c : m_config.centres)
        m_centres->addItem(c.label);
    m_centres->setCurrentIndex(-1);
    m_centres->clearEditText();
    m_groups = choiceBox(QStringLiteral("cmb(2)"), this);
    for (int i = 0; i < 5; ++i) {
        m_txt[i] = new QLineEdit(this);
        m_txt[i]->setObjectName(QStringLiteral("Txt(%1)").arg(i));
    }
    m_txt[1]->setEchoMode(QLineEdit::Password);
    // Digits and "." only, typed or pasted: the number goes into the gateway request as it stands.
    acceptNumericKeys(m_txt[2], ctx.prompt(), QStringLiteral("必须为数字!"));
    m_txt[2]->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), m_txt[2]));
    m_txt[4]->hide();
    m_codeButton = new QPushButton(CodeCountdown::kIdleCaption, this);
    m_codeButton->setObjectName(QStringLiteral("Command5"));
    m_codeButton->setAutoDefault(false);
    m_sites = new QListWidget(this);
    m_sites->setObjectName(QStringLiteral("ListGd"));
    m_sites->setSelectionMode(QAbstractItemView::MultiSelection);
    m_all = new QRadioButton(QStringLiteral("全选"), this);
    m_all->setObjectName(QStringLiteral("Opt(0)"));
    m_none = new QRadioButton(QStringLiteral("清除"), this);
    m_none->setObjectName(QStringLiteral("Opt(1)"));
    auto* options = new QButtonGroup(this);
    options->addButton(m_all);
    options->addButton(m_none);
    auto* signUpButton = new QPushButton(QStringLiteral("立即注册"), this);
    signUpButton->setObjectName(QStringLiteral("VsNetBut2"));
    signUpButton->setAutoDefault(false);
    signUpButton->setMinimumHeight(36);
    auto* closeButton = new QPushButton(QStringLiteral("已有账号立即登录"), this);
    closeButton->setObjectName(QStringLiteral("Command2"));
    closeButton->setAutoDefault(false);
    closeButton->setFlat(true);
    auto* support = new QLabel(QStringLiteral("技术支持：") + m_config.supportPhone, this);
    support->setObjectName(QStringLiteral("LabMM"));
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1000);

    auto* grid = new QGridLayout;
    const auto row = [&](int r, const QString& label, QWidget* field, QWidget* right) {
        grid->addWidget(new QLabel(label, this), r, 0, Qt::AlignRight);
        grid->addWidget(field, r, 1);
        if (right)
            grid->addWidget(right, r, 2);
    };
    row(0, QStringLiteral("服务器"), m_centres, hint(QStringLiteral("请选择(任意)"), this));
    row(1, QStringLiteral("用户组"), m_groups, hint(QStringLiteral("请选择(任意)"), this));
    row(2, QStringLiteral("用户名"), m_txt[0], hint(QStringLiteral("请输入"), this));
    row(3, QStringLiteral("密码"), m_txt[1], hint(QStringLiteral("请输入"), this));
    row(4, QStringLiteral("手机号码"), m_txt[2], m_codeButton);
    row(5, QStringLiteral("验证码"), m_txt[3], hint(QStringLiteral("请输入收到的验证码"), this));
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(1, 240);

    auto* optionColumn = new QVBoxLayout;
    optionColumn->addWidget(m_all);
    optionColumn->addWidget(m_none);
    optionColumn->addStretch();
    auto* siteRow = new QHBoxLayout;
    siteRow->addLayout(optionColumn);
    siteRow->addWidget(m_sites, 1);

    auto* root = new QVBoxLayout(this);
    root->addLayout(grid);
    root->addWidget(new QLabel(QStringLiteral("请选择管理的项目工地"), this));
    root->addLayout(siteRow, 1);
    root->addWidget(signUpButton);
    root->addWidget(closeButton, 0, Qt::AlignHCenter);
    root->addWidget(support, 0, Qt::AlignHCenter);
    resize(520, 560);
    installEnterNavigation(this);

    connect(m_centres, &QComboBox::activated, this, &SignUpWindow::chooseCentre);
    connect(m_all, &QRadioButton::clicked, m_sites, &QListWidget::selectAll);
    connect(m_none, &QRadioButton::clicked, m_sites, &QListWidget::clearSelection);
    connect(m_codeButton, &QPushButton::clicked, this, &SignUpWindow::sendCode);
    connect(m_timer, &QTimer::timeout, this, &SignUpWindow::countdownStep);
    connect(signUpButton, &QPushButton::clicked, this, &SignUpWindow::signUp);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    m_gateway->connectEarly();
}

SignUpWindow::~SignUpWindow()
{
    m_timer->stop();
    m_gateway->close();
}

void SignUpWindow::chooseCentre()
{
    const SignUpCentre* centre = m_config.byLabel(m_centres->currentText().trimmed());
    if (!centre)
        return;
    m_business.reset();
    const ConnSettings settings{centre->catalog, centre->login, centre->password, centre->server};
    if (const auto spec = connSpecFor(settings, m_ctx.install.editionMode, m_ctx.paths().programDir()))
        m_business = openDb(*spec);
    m_centre = *centre;
    m_sites->clear();
    if (!m_business)
        return;  // an unreachable data centre says nothing; the sign-up stops at its site check
    FillComboFound(*m_business, m_groups, QStringLiteral("select GroupName from 部门表"));
    FillList(*m_business, m_sites, QStringLiteral("select 工地名称 from 工地名称 where 完结标志=1"));
}

void SignUpWindow::sendCode()
{
    const QString phone = m_txt[2]->text();
    const QString problem = phoneNumberProblem(phone);
    if (!problem.isEmpty()) {
        m_ctx.prompt().message(problem, kAppTitle);
        return;
    }
    const int code = VerificationCode::draw();
    m_code.keep(code, phone);
    m_txt[4]->setText(smsMessageText(code));
    if (!m_gateway->send(makeSmsRequest(m_config.gateway, phone, m_txt[4]->text()))) {
        m_ctx.prompt().message(kConnectFailed, kAppTitle);
        return;
    }
    m_codeButton->setText(m_countdown.start());
    m_codeButton->setEnabled(false);
    m_timer->start();
}

void SignUpWindow::countdownStep()
{
    m_codeButton->setText(m_countdown.step());
    if (!m_countdown.running()) {
        m_codeButton->setEnabled(true);
        m_timer->stop();
    }
}

QStringList SignUpWindow::chosenSites() const
{
    QStringList out;
    for (int i = 0; i < m_sites->count(); ++i)
        if (m_sites->item(i)->isSelected())
            out << m_sites->item(i)->text();
    return out;
}

void SignUpWindow::signUp()
{
    SignUpForm form;
    form.userName = m_txt[0]->text().trimmed();
    form.password = m_txt[1]->text();
    form.phone = m_txt[2]->text();
    form.typedCode = m_txt[3]->text();
    form.groupName = m_groups->currentText();
    form.sites = chosenSites();
    const QString refusal = checkSignUp(m_code, m_business.get(), form);
    if (!refusal.isEmpty()) {
        m_ctx.prompt().message(refusal);
        return;
    }
    if (!m_business || !m_centre)
        return;
    const SignUpResult result = createAccount(*m_business, m_directory, *m_centre, form, m_ctx.clock().today());
    if (result.outcome != SignUpOutcome::Created) {
        const bool refused = result.outcome == SignUpOutcome::NameTaken || result.outcome == SignUpOutcome::NoGroup;
        m_ctx.prompt().message(signUpFailureText(result.outcome, m_config.supportPhone),
                               refused ? kPromptCaption : kAppTitle);
        return;
    }
    m_ctx.prompt().message(signUpSuccessText(form, m_centre->key), kAppTitle);
    const RestartEnv env{m_ctx.paths().programDir(), m_ctx.install.cloudMode, m_config.box, m_ctx.shell(),
                         m_config.programPath, m_config.endRun};
    writeSettingsAndRestart(*m_centre, env, [this] { accept(); });
}

} // namespace yq
