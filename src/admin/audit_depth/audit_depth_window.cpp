#include "admin/audit_depth/audit_depth_window.h"

#include "pickers/batch/batch_open.h"
#include "pickers/batch/batch_targets.h"

#include "seams/prompt.h"
#include "admin/oppwd/op_password_prompt.h"
#include "admin/oppwd/op_passwords.h"
#include "seams/modal_runner.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/window_registry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace yq {

namespace {

// The rows of the two columns, top to bottom.
constexpr int kLeftColumn[] = {0, 13, 14, 22, 25, 26, 27, 1, 2, 3, 4, 5, 23, 6, 7, 8, 9, 10};
constexpr int kRightColumn[] = {24, 32, 33, 34, 12, 11, 15, 16, 17, 19, 20, 21, 31, 30, 18, 28, 29, 35};
constexpr int kPlanEditRow = 24;
constexpr int kRewardRow = 17;


} // namespace

AuditDepthWindow::AuditDepthWindow(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmShJb"));
    setWindowTitle(QStringLiteral("系统功能审核级别设置"));
    auto* outer = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("系统功能审核级别设置"), this);
    heading->setAlignment(Qt::AlignCenter);
    outer->addWidget(heading);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("工地名称"), this));
    m_site = new QComboBox(this);
    m_site->setObjectName(QStringLiteral("Cmbgd"));
    m_site->setEditable(true);
    m_site->setMinimumWidth(220);
    top->addWidget(m_site);
    auto* pick = new QToolButton(this);
    pick->setObjectName(QStringLiteral("cmdgd"));
    pick->setText(QStringLiteral("…"));
    connect(pick, &QToolButton::clicked, this, &AuditDepthWindow::chooseSite);
    top->addWidget(pick);
    top->addSpacing(24);
    top->addWidget(new QLabel(QStringLiteral("批量设置："), this));
    auto* batch = new QComboBox(this);
    batch->setObjectName(QStringLiteral("CmbPl"));
    for (int k = 0; k <= 6; ++k)
        batch->addItem(QStringLiteral("全部设置为：%1级审核").arg(k));
    batch->setCurrentIndex(-1);
    connect(batch, &QComboBox::activated, this, &AuditDepthWindow::setAll);
    top->addWidget(batch);
    top->addStretch();
    outer->addLayout(top);

    auto* rows = new QGridLayout;
    const auto& functions = auditDepthFunctions();
    auto addRow = [&](int row, int line, int column) {
        const int c = column * 6;
        auto* label = new QLabel(QString::fromUtf8(functions[row].name), this);
        label->setObjectName(QStringLiteral("Lab(%1)").arg(row));
        rows->addWidget(label, line, c, Qt::AlignRight);
        const bool levelSwitch = functions[row].levelSwitch;
        if (levelSwitch)
            rows->addWidget(new QLabel(QStringLiteral("第"), this), line, c + 1);
        m_value[row] = new QLineEdit(this);
        m_value[row]->setObjectName(QStringLiteral("Txt(%1)").arg(row));
        m_value[row]->setReadOnly(true); // values come from the lists only
        m_value[row]->setMaximumWidth(40);
        rows->addWidget(m_value[row], line, c + 2);
        auto* list = new QComboBox(this);
        list->setObjectName(QStringLiteral("Cmb(%1)").arg(row));
        for (int k = 0; k <= 6; ++k)
            list->addItem(QString::number(k));
        list->setCurrentIndex(-1);
        connect(list, &QComboBox::activated, this, [this, row, list](int index) {
            if (index >= 0)
                m_value[row]->setText(list->itemText(index));
        });
        rows->addWidget(list, line, c + 3);
        QString after = QStringLiteral("级审核");
        if (row == kPlanEditRow)
            after = QStringLiteral("级可以修改单价和金额");
        else if (levelSwitch)
            after = QStringLiteral("级隐藏价格");
        if (row == kRewardRow)
            after += QStringLiteral(" (原罚款功能)");
        rows->addWidget(new QLabel(after, this), line, c + 4);
    };
    for (int i = 0; i < int(std::size(kLeftColumn)); ++i)
        addRow(kLeftColumn[i], i, 0);
    for (int i = 0; i < int(std::size(kRightColumn)); ++i)
        addRow(kRightColumn[i], i, 1);
    outer->addLayout(rows);
    outer->addWidget(new QLabel(
        QStringLiteral("注意：这里审核级别一旦设置，系统中开始录入数据后，请不要轻易修改流程设置否则会造成数据混乱"), this));

    auto* buttons = new QHBoxLayout;
    const QList<std::pair<int, QString>> keys = {
        {0, QStringLiteral("保存")}, {3, QStringLiteral("复制")}, {1, QStringLiteral("重置")}, {2, QStringLiteral("退出")}};
    for (const auto& [index, caption] : keys) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QStringLiteral("Cmd(%1)").arg(index));
        buttons->addWidget(b);
        if (index == 0)
            connect(b, &QPushButton::clicked, this, &AuditDepthWindow::save);
        else if (index == 1)
            connect(b, &QPushButton::clicked, this, &AuditDepthWindow::clearValues);
        else if (index == 2)
            connect(b, &QPushButton::clicked, this, &QDialog::reject);
        else
            connect(b, &QPushButton::clicked, this, &AuditDepthWindow::openCopy);
    }
    outer->addLayout(buttons);
}

void AuditDepthWindow::chooseSite()
{
    // The batch picker in mode 126 lists the sites of the session's scope and
    // writes the chosen one into the site box; a typed site loads as it stands.
    batch::ComboTarget target(m_site);
    batch::PersonPickRequest request{126};
    request.targets.text = &target;
    batch::openPersonPicker(m_ctx, request, this);
    loadSite();
}

void AuditDepthWindow::loadSite()
{
    const QString site = m_site->currentText().trimmed();
    if (site.isEmpty())
        return;
    clearValues();
    const AuditDepthValues stored = loadAuditDepths(m_ctx.db(), site);
    for (int row = 0; row < kAuditDepthRows; ++row)
        if (stored[row])
            m_value[row]->setText(QString::number(*stored[row]));
}

void AuditDepthWindow::setAll(int level)
{
    if (level < 0)
        return;
    for (QLineEdit* box : m_value)
        box->setText(QString::number(level));
}

void AuditDepthWindow::clearValues()
{
    for (QLineEdit* box : m_value)
        box->clear();
}

AuditDepthValues AuditDepthWindow::values() const
{
    AuditDepthValues v;
    for (int row = 0; row < kAuditDepthRows; ++row) {
        bool ok = false;
        const int n = m_value[row]->text().trimmed().toInt(&ok);
        if (ok)
            v[row] = n;
    }
    return v;
}

void AuditDepthWindow::save()
{
    const AuditDepthValues v = values();
    if (firstMissingDepth(v) >= 0) {
        m_ctx.prompt().message(QStringLiteral("审核级别不能为空，请检查！"));
        return;
    }
    const QString site = m_site->currentText().trimmed();
    if (site.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("工地名称不能为空，请选择工地！"));
        return;
    }
    if (!m_ctx.session().sites.contains(site)) {
        m_ctx.prompt().message(kNoSiteRight);
        return;
    }
    if (!askOperationPassword(m_ctx, op_type::kAuditDepths)) {
        m_ctx.prompt().message(QStringLiteral("操作密码错误！"), kAppTitle);
        return;
    }
    if (!saveAuditDepths(m_ctx.db(), site, v)) {
        m_ctx.prompt().message(QStringLiteral("操作数据库失败或网络中断,请稍后再试！"));
        return;
    }
    m_ctx.prompt().message(QStringLiteral("设置成功！"));
}

void AuditDepthWindow::openCopy()
{
    WindowArgs args;
    args.caption = QStringLiteral("审核流程复制");
    args.values = {{QStringLiteral("panel"), 4}};
    m_ctx.windows().openModal(QStringLiteral("复制"), m_ctx, args, this);
}

} // namespace yq
