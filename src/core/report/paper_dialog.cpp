#include "report/paper_dialog.h"

#include "seams/modal_runner.h"
#include "seams/shell.h"
#include "session/app_context.h"
#include "ui/screen_fit.h"

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace yq {

PaperChoiceDialog::PaperChoiceDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("打印纸张选择"));
    setWindowTitle(QStringLiteral("打印纸张选择"));
    m_a4 = new QRadioButton(QStringLiteral("标准A4纸张"), this);
    m_a4->setObjectName(QStringLiteral("Opt(0)"));
    m_continuous = new QRadioButton(QStringLiteral("针式241标准系列纸张"), this);
    m_continuous->setObjectName(QStringLiteral("Opt(1)"));
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("Cmd"));
    m_help = new QPushButton(QStringLiteral("设置针式241系列纸张方法"), this);
    m_help->setObjectName(QStringLiteral("cmdSz"));
    m_a4->setChecked(true);
    m_help->setVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_a4);
    layout->addWidget(m_continuous);
    layout->addWidget(m_help);
    layout->addWidget(ok);

    connect(m_continuous, &QRadioButton::toggled, m_help, &QWidget::setVisible);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_help, &QPushButton::clicked, this, [this] {
        // A missing help page changes nothing here.
        if (Shell* shell = m_ctx.shell())
            shell->open(m_ctx.paths().resourceFile(QStringLiteral("help/PrintPage.html")));
    });
}

int PaperChoiceDialog::choice() const
{
    return m_continuous->isChecked() ? 1 : 0;
}

void PaperChoiceDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
}

void PaperChoiceDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    centreOnScreen(this);
}

int ChoosePaper(AppContext& ctx, QWidget* parent)
{
    PaperChoiceDialog dialog(ctx, parent);
    if (ctx.modalRunner().run(dialog) == QDialog::Accepted)
        ctx.zsPrint = dialog.choice();
    return ctx.zsPrint;
}

} // namespace yq
