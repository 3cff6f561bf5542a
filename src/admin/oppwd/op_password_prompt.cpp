#include "admin/oppwd/op_password_prompt.h"

#include "admin/oppwd/op_passwords.h"
#include "seams/modal_runner.h"
#include "seams/prompt.h"
#include "session/app_context.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace yq {

bool askOperationPassword(AppContext& ctx, const QString& operationType)
{
    OpPasswordPrompt prompt(ctx, operationType);
    return ctx.modalRunner().run(prompt) == QDialog::Accepted;
}

OpPasswordPrompt::OpPasswordPrompt(AppContext& ctx, QString operationType, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_type(std::move(operationType))
{
    setObjectName(QStringLiteral("FrmCzmm"));
    setWindowTitle(QStringLiteral("操作密码"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("操作密码："), this), 0, 0);
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("TxtPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    grid->addWidget(m_password, 0, 1, 1, 2);
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("Cmd2(1)"));
    ok->setDefault(true);
    auto* quit = new QPushButton(QStringLiteral("退出"), this);
    quit->setObjectName(QStringLiteral("Cmd2(2)"));
    grid->addWidget(ok, 1, 1);
    grid->addWidget(quit, 1, 2);
    connect(ok, &QPushButton::clicked, this, &OpPasswordPrompt::confirm);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
}

void OpPasswordPrompt::confirm()
{
    if (CheckOpPassword(m_ctx.db(), m_type, m_password->text())) {
        accept();
        return;
    }
    m_ctx.prompt().message(QStringLiteral("操作密码不正确,请检查！"));
    m_password->selectAll();
    m_password->setFocus();
}

} // namespace yq
