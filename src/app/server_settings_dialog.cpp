#include "app/server_settings_dialog.h"

#include "seams/prompt.h"
#include "ui/enter_navigation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace yq {

ServerSettingsDialog::ServerSettingsDialog(Env env, QWidget* parent) : QDialog(parent), m_env(std::move(env))
{
    setObjectName(QStringLiteral("数据库参数设置"));
    setWindowTitle(QStringLiteral("服务器数据库参数设置"));

    m_server = new QComboBox(this);
    m_server->setObjectName(QStringLiteral("cmb(4)"));
    m_server->setEditable(true);
    m_forcePort = new QCheckBox(QStringLiteral("强制端口号"), this);
    m_forcePort->setObjectName(QStringLiteral("Check1"));
    m_port = new QLineEdit(kDefaultPort, this);
    m_port->setObjectName(QStringLiteral("TxtDKH"));
    m_port->installEventFilter(this);
    m_catalog = new QComboBox(this);
    m_catalog->setObjectName(QStringLiteral("cmb(1)"));
    m_catalog->setEditable(true);
    m_catalog->setEditText(QStringLiteral("vevivuru"));
    m_user = new QComboBox(this);
    m_user->setObjectName(QStringLiteral("cmb(2)"));
    m_user->setEditable(true);
    m_user->setEditText(QStringLiteral("sa"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("TxtPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    m_single = new QRadioButton(QStringLiteral("一用户版"), this);
    m_single->setObjectName(QStringLiteral("Opt(0)"));
    m_multi = new QRadioButton(QStringLiteral("多用户名版"), this);
    m_multi->setObjectName(QStringLiteral("Opt(1)"));
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    auto* help = new QPushButton(QStringLiteral("帮助"), this);
    help->setObjectName(QStringLiteral("CdHelp"));

    auto* form = new QFormLayout;
    auto* serverRow = new QHBoxLayout;
    serverRow->addWidget(m_server, 1);
    serverRow->addWidget(m_forcePort);
    serverRow->addWidget(m_port);
    form->addRow(QStringLiteral("服务器的IP地址或域名"), serverRow);
    form->addRow(QStringLiteral("服务器数据库名称"), m_catalog);
    form->addRow(QStringLiteral("服务器数据库用户名称"), m_user);
    form->addRow(QStringLiteral("服务器数据库登陆密码"), m_password);
    auto* editions = new QHBoxLayout;
    editions->addWidget(m_single);
    editions->addWidget(m_multi);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addLayout(editions);
    top->addLayout(buttons);

    m_forcePort->setChecked(true);
    connect(m_forcePort, &QCheckBox::toggled, this, [this](bool on) {
        m_port->setEnabled(on);
        m_port->setText(on ? kDefaultPort : QString());
    });
    connect(m_single, &QRadioButton::clicked, this, [this] { fillSingleUser(); });
    connect(m_multi, &QRadioButton::clicked, this, [this] { setFieldsEnabled(true); });
    connect(ok, &QPushButton::clicked, this, [this] { save(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_env.prompt)
            m_env.prompt->message(QStringLiteral("请联系贵公司的软件系统管理员索取服务器信息资料或寻求帮助！"));
    });

    const bool hosted = m_env.install && m_env.install->cloudMode == 1;
    m_single->setVisible(!hosted);
    m_multi->setVisible(!hosted);
    if (m_env.install && m_env.install->editionMode == 1) {
        fillSingleUser();
    } else if (m_env.config) {
        const ConnSettings& db = m_env.config->db;
        m_catalog->setEditText(db.catalog);
        m_user->setEditText(db.user);
        m_password->setText(db.password);
        const int comma = db.server.indexOf(QLatin1Char(','));
        if (comma >= 0) {
            m_server->setEditText(db.server.left(comma));
            m_forcePort->setChecked(true);
            m_port->setText(db.server.mid(comma + 1).trimmed());
        } else {
            m_server->setEditText(db.server);
            m_forcePort->setChecked(false);
        }
    }
    installEnterNavigation(this);
}

void ServerSettingsDialog::fillSingleUser()
{
    m_single->setChecked(true);
    m_server->setEditText(m_env.computerName);
    m_catalog->setEditText(QStringLiteral("vevivuru"));
    m_user->setEditText(QStringLiteral("sa"));
    m_password->setText(m_env.singleUserPassword);
    m_forcePort->setChecked(true);
    m_port->setText(kDefaultPort);
    setFieldsEnabled(false);
}

void ServerSettingsDialog::setFieldsEnabled(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(m_server), static_cast<QWidget*>(m_catalog),
                       static_cast<QWidget*>(m_user), static_cast<QWidget*>(m_password)})
        w->setEnabled(enabled);
}

bool ServerSettingsDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_port && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool allowed = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                             key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Tab ||
                             key->key() == Qt::Key_Left || key->key() == Qt::Key_Right ||
                             key->key() == Qt::Key_Delete || text.isEmpty() ||
                             (text.size() == 1 && (text[0].isDigit() || text[0] == QLatin1Char('.')));
        if (!allowed) {
            if (m_env.prompt)
                m_env.prompt->message(QStringLiteral("必须为数字!"));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool ServerSettingsDialog::save()
{
    if (m_forcePort->isChecked() && m_port->text().trimmed().isEmpty()) {
        if (m_env.prompt)
            m_env.prompt->message(QStringLiteral("您选择强制端口号，请输入服务器数据库端口号！"));
        return false;
    }
    QString serverLine = m_server->currentText();
    if (m_forcePort->isChecked())
        serverLine += QLatin1Char(',') + m_port->text().trimmed();
    const ConnSettings values{m_catalog->currentText(), m_user->currentText(), m_password->text(), serverLine};
    const SettingsFile file(dbSettingsBase(m_env.programDir, 0), m_env.box);
    if (!file.write(values)) {
        if (m_env.prompt)
            m_env.prompt->message(QStringLiteral("服务器参数无法保存，请检查程序目录的写入权限！"));
        return false;
    }
    if (m_env.install && (m_single->isChecked() || m_multi->isChecked())) {
        m_env.install->editionMode = m_single->isChecked() ? 1 : 2;
        m_env.install->write(m_env.programDir);
    }
    if (m_env.config) {
        m_env.config->db = {values.catalog.trimmed(), values.user.trimmed(), values.password.trimmed(), serverLine};
    }
    accept();
    return true;
}

} // namespace yq
