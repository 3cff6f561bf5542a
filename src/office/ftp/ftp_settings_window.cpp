#include "office/ftp/ftp_settings_window.h"

#include "office/ftp/ftp_server_settings.h"
#include "seams/prompt.h"
#include "seams/secret_box.h"
#include "session/app_context.h"
#include "ui/enter_navigation.h"
#include "ui/screen_fit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace yq::office {

FtpSettingsWindow::FtpSettingsWindow(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmFTP"));
    setWindowTitle(QStringLiteral("FTP主机参数设置"));
    auto* outer = new QVBoxLayout(this);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Picture1"));
    auto* grid = new QGridLayout(panel);
    const char* labels[] = {"FTP主机地址：", "FTP主机用户名：", "FTP主机密码：", "FTP主机端口号："};
    const QString values[] = {ctx.ftp.host, ctx.ftp.name, ctx.ftp.password, ctx.ftp.port};
    for (int i = 1; i <= 4; ++i) {
        grid->addWidget(new QLabel(QString::fromUtf8(labels[i - 1]), panel), i - 1, 0);
        m_fields[i] = new QLineEdit(values[i - 1], panel);
        m_fields[i]->setObjectName(QStringLiteral("Txt(%1)").arg(i));
        m_fields[i]->setMinimumWidth(240);
        grid->addWidget(m_fields[i], i - 1, 1);
    }
    m_fields[3]->setEchoMode(QLineEdit::Password);
    if (m_fields[4]->text().trimmed().isEmpty())
        m_fields[4]->setText(QStringLiteral("21"));
    outer->addWidget(panel);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    auto* quit = new QPushButton(QStringLiteral("退出"), this);
    quit->setObjectName(QStringLiteral("Command2"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(quit);
    outer->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &FtpSettingsWindow::save);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    installEnterNavigation(this);
    fitToScreen(this);
}

void FtpSettingsWindow::save()
{
    SecretBox key(ftpKeyFile(m_ctx.paths()));
    const FtpSave saved = saveFtpSettings(
        m_ctx.db(), key, {m_fields[1]->text(), m_fields[2]->text(), m_fields[3]->text(), m_fields[4]->text()});
    if (!saved.ok) {
        if (!saved.message.isEmpty()) {
            m_ctx.prompt().message(saved.message);
            m_fields[static_cast<int>(saved.focus)]->setFocus();
        }
        return;
    }
    m_ctx.ftp = saved.settings;
    // This one message carries the program's title, not a caption of its own.
    m_ctx.prompt().message(QStringLiteral("设置成功"), kAppTitle);
}

} // namespace yq::office
