#include "app/data_centre_dialog.h"

#include "seams/prompt.h"
#include "settings/conn_settings.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace yq {

DataCentreDialog::DataCentreDialog(Env env, QWidget* parent) : QDialog(parent), m_env(std::move(env))
{
    setObjectName(QStringLiteral("FrmFWQ"));
    setWindowTitle(QStringLiteral("切换机房"));
    m_list = new QComboBox(this);
    m_list->setObjectName(QStringLiteral("Cb"));
    m_list->setEditable(true);
    m_list->addItems({QStringLiteral("北京机房"), QStringLiteral("上海机房"), QStringLiteral("广州机房")});
    m_list->setEditText(QString());
    const QString contact = m_env.hosted ? m_env.hosted->contactLine : QString();
    auto* hint = new QLabel(QStringLiteral("当您觉得软件连接速度比较慢,软件出现卡顿延迟现象，您可以选择靠近您所在地区的机房，"
                                           "这样可以获得更好的体验。") +
                                contact,
                            this);
    hint->setObjectName(QStringLiteral("Label1(1)"));
    hint->setWordWrap(true);
    auto* go = new QPushButton(QStringLiteral("切换"), this);
    go->setObjectName(QStringLiteral("Command5"));
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("VsNetBut1"));

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("机房名称:"), this));
    row->addWidget(m_list, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(go);
    buttons->addWidget(cancel);
    auto* top = new QVBoxLayout(this);
    top->addLayout(row);
    top->addWidget(hint);
    top->addLayout(buttons);

    if (m_env.hosted)
        if (const DataCentre* d = m_env.hosted->byAddress(m_env.currentServer))
            m_list->setEditText(d->preselect);
    connect(go, &QPushButton::clicked, this, [this] { switchCentre(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool DataCentreDialog::switchCentre()
{
    const QString name = m_list->currentText().trimmed();
    if (name.isEmpty()) {
        if (m_env.prompt)
            m_env.prompt->message(QStringLiteral("请选择需要切换的机房！"));
        return false;
    }
    const DataCentre* d = m_env.hosted ? m_env.hosted->byListName(name) : nullptr;
    if (!d)
        return false;
    const SettingsFile file(dbSettingsBase(m_env.programDir, 1), m_env.box);
    if (!file.write({d->account, d->account, d->password, d->address}))
        return false;
    accept();
    if (m_env.restart)
        m_env.restart();
    return true;
}

} // namespace yq
