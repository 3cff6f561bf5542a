#include "admin/copy/copy_window.h"

#include "pickers/generic/generic_picker.h"

#include "seams/prompt.h"
#include "admin/copy/copy_tools.h"
#include "admin/oppwd/op_password_prompt.h"
#include "admin/oppwd/op_passwords.h"
#include "seams/modal_runner.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/window_registry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace yq {

CopyWindow::CopyWindow(AppContext& ctx, int panel, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("复制"));
    setWindowTitle(QStringLiteral("库房物资复制"));
    m_panels = new QStackedWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_panels);

    for (int i : {0, 1, 3, 2, 4, 5, 6, 7, 8, 9})
        m_cmb[i] = combo(i, i < 5 || i > 7);
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("TxtPassword"));
    m_password->setEchoMode(QLineEdit::Password);

    auto siteBox = [this](int cmb, int button) {
        auto* row = new QWidget(this);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(m_cmb[cmb]);
        auto* pick = new QToolButton(row);
        pick->setObjectName(QStringLiteral("cmdgd(%1)").arg(button));
        pick->setText(QStringLiteral("…"));
        connect(pick, &QToolButton::clicked, this, [this, cmb] { pickSite(m_cmb[cmb]); });
        h->addWidget(pick);
        return row;
    };

    makePanel(WarehouseCopy, {{QStringLiteral("复制源库房："), m_cmb[0]}, {QStringLiteral("复制目的库房："), m_cmb[1]}},
              QStringLiteral("Cmd"), QStringLiteral("Button1"), &CopyWindow::copyWarehouse);
    makePanel(WarehouseClear,
              {{QStringLiteral("要清除的库房名称："), m_cmb[3]}, {QStringLiteral("清除密码："), m_password}},
              QStringLiteral("Cmd2(1)"), QStringLiteral("Cmd2(2)"), &CopyWindow::clearWarehouse);
    makePanel(RightsCopy, {{QStringLiteral("权限复制源"), m_cmb[2]}, {QStringLiteral("权限复制目的"), m_cmb[4]}},
              QStringLiteral("Cmd2(3)"), QStringLiteral("Cmd2(0)"), &CopyWindow::copyRights);
    makePanel(GroupMove,
              {{QStringLiteral("原用户组"), m_cmb[5]}, {QStringLiteral("用户名"), m_cmb[6]},
               {QStringLiteral("目的用户组"), m_cmb[7]}},
              QStringLiteral("Cmd2(5)"), QStringLiteral("Cmd2(4)"), &CopyWindow::moveUser);
    makePanel(DepthCopy,
              {{QStringLiteral("审核级别复制源工地"), siteBox(8, 0)}, {QStringLiteral("审核级别复制目的工地"), siteBox(9, 1)}},
              QStringLiteral("Cmd2(7)"), QStringLiteral("Cmd2(6)"), &CopyWindow::copyDepths);

    const int shown = panel >= WarehouseCopy && panel <= DepthCopy ? panel : WarehouseCopy;
    m_panels->setCurrentIndex(shown);
    Db& db = m_ctx.db();
    if (shown == WarehouseCopy || shown == WarehouseClear) {
        const QStringList warehouses = scopedWarehouseNames(db, m_ctx.session().warehouses);
        for (int i : {0, 1, 3})
            m_cmb[i]->addItems(warehouses);
    } else if (shown == RightsCopy) {
        const QStringList users = userNames(db);
        m_cmb[2]->addItems(users);
        m_cmb[4]->addItems(users);
    } else if (shown == GroupMove) {
        const QStringList groups = groupNames(db);
        m_cmb[5]->addItems(groups);
        m_cmb[7]->addItems(groups);
        connect(m_cmb[5], &QComboBox::currentTextChanged, this, &CopyWindow::fillGroupUsers);
    }
    for (QComboBox* c : m_cmb)
        c->setCurrentIndex(-1);
}

QComboBox* CopyWindow::combo(int index, bool editable)
{
    auto* c = new QComboBox(this);
    c->setObjectName(QStringLiteral("Cmb(%1)").arg(index));
    c->setEditable(editable);
    c->setMinimumWidth(240);
    return c;
}

QWidget* CopyWindow::makePanel(int index, const QList<QPair<QString, QWidget*>>& fields, const QString& okName,
                               const QString& quitName, void (CopyWindow::*ok)())
{
    auto* panel = new QWidget(m_panels);
    panel->setObjectName(QStringLiteral("Picture1(%1)").arg(index));
    auto* v = new QVBoxLayout(panel);
    auto* frame = new QGroupBox(panel);
    auto* grid = new QGridLayout(frame);
    int row = 0;
    for (const auto& [label, field] : fields) {
        grid->addWidget(new QLabel(label, frame), row, 0);
        field->setParent(frame);
        grid->addWidget(field, row++, 1);
    }
    v->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    auto* okButton = new QPushButton(QStringLiteral("确定"), panel);
    okButton->setObjectName(okName);
    auto* quit = new QPushButton(QStringLiteral("退出"), panel);
    quit->setObjectName(quitName);
    buttons->addWidget(okButton);
    buttons->addStretch();
    buttons->addWidget(quit);
    v->addLayout(buttons);
    connect(okButton, &QPushButton::clicked, this, ok);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    m_panels->insertWidget(index, panel);
    return panel;
}

void CopyWindow::report(const CopyResult& result)
{
    for (const QString& m : result.messages)
        m_ctx.prompt().message(m, result.titleCaption ? kAppTitle : kPromptCaption);
}

void CopyWindow::pickSite(QComboBox* box)
{
    // The generic picker in mode 4 lists the sites of the session's scope;
    // no choice empties the box.
    const auto chosen = pickers::pickOne(m_ctx, {4, QStringLiteral("工地选取")}, this);
    box->setCurrentText(chosen ? chosen->r1 : QString());
}

void CopyWindow::copyWarehouse()
{
    report(copyWarehouseItems(m_ctx.db(), m_ctx.session().warehouses, m_cmb[0]->currentText(), m_cmb[1]->currentText()));
}

void CopyWindow::clearWarehouse()
{
    if (!m_ctx.prompt().ask(QStringLiteral("此功能将彻底删除材料库中所有材料信息,请慎重,您确定要删除吗？")))
        return;
    report(yq::clearWarehouse(m_ctx.db(), m_ctx.session().warehouses, m_cmb[3]->currentText(), m_password->text()));
}

void CopyWindow::copyRights()
{
    report(copyUserRights(m_ctx.db(), m_cmb[2]->currentText(), m_cmb[4]->currentText()));
}

void CopyWindow::fillGroupUsers()
{
    m_cmb[6]->clear();
    const QString group = m_cmb[5]->currentText().trimmed();
    if (!group.isEmpty())
        m_cmb[6]->addItems(groupUserEntries(m_ctx.db(), group));
    m_cmb[6]->setCurrentIndex(-1);
}

void CopyWindow::moveUser()
{
    report(moveUserToGroup(m_ctx.db(), m_cmb[5]->currentText(), m_cmb[6]->currentText(), m_cmb[7]->currentText()));
}

void CopyWindow::copyDepths()
{
    const QString source = m_cmb[8]->currentText();
    const QString target = m_cmb[9]->currentText();
    const QString refusal = depthCopyRefusal(m_ctx.session().sites, source, target);
    if (!refusal.isEmpty()) {
        m_ctx.prompt().message(refusal);
        return;
    }
    if (!askOperationPassword(m_ctx, op_type::kAuditDepths)) {
        m_ctx.prompt().message(QStringLiteral("操作密码错误！"), kAppTitle);
        return;
    }
    report(copyAuditDepths(m_ctx.db(), m_ctx.session().sites, source, target));
}

} // namespace yq
