#include "materials/transport/transport_audit_window.h"

#include "materials/payments/paid_documents.h"
#include "materials/transport/transport_job.h"
#include "materials/transport/transport_print.h"
#include "materials/transport/transport_store.h"
#include "pickers/generic/generic_picker.h"
#include "report/show_report.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/window_registry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace yq::transport {

namespace {

const QString kWindow = QStringLiteral("运力审核");

AuditWindowSpec auditSpec()
{
    AuditWindowSpec s;
    s.name = kWindow;
    s.kind = transportKind().audit;
    s.attachmentRules = {5242880, DeleteRule::AnyUser, AttachmentRules{}.fileFilter};
    s.noPrintMessage = QStringLiteral("请在已审核列表里选择要打印的运力单！");
    return s;
}

} // namespace

TransportAuditWindow::TransportAuditWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent)
    : PaidAuditWindow(ctx, args, auditSpec(), parent)
{
    auto* layout = new QVBoxLayout(documentPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QStringLiteral("运力登记单"), documentPanel());
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold"));
    layout->addWidget(title);
    auto* header = new QWidget(documentPanel());
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 18; ++i) {
        m_txt[i] = new QLineEdit(header);
        m_txt[i]->setObjectName(QStringLiteral("TxtFK(%1)").arg(i));
        m_txt[i]->setReadOnly(i != 13 && i != 14);
    }
    m_txt[12]->hide(); // the stored mode; the auditor's choice is CmbFK
    makeModeBox(header);
    auto* find = new QPushButton(QStringLiteral("..."), header);
    find->setObjectName(QStringLiteral("CmdFind"));
    find->setFixedWidth(30);
    connect(find, &QPushButton::clicked, this, [this] { pickAccount(m_txt[13], m_txt[14]); });
    auto cell = [header](const QString& label, QWidget* box, QWidget* extra = nullptr) {
        return payments::labelledField(header, label, box, extra);
    };
    const QList<QPair<QString, QWidget*>> fields = {
        {QStringLiteral("编号："), m_txt[0]},     {QStringLiteral("日期:"), m_txt[1]},
        {QStringLiteral("工地名称:"), m_txt[2]},  {QStringLiteral("承运单位："), m_txt[3]},
        {QStringLiteral("运输工具："), m_txt[4]}, {QStringLiteral("始发地："), m_txt[5]},
        {QStringLiteral("目的地："), m_txt[6]},   {QStringLiteral("数量："), m_txt[7]},
        {QStringLiteral("单位："), m_txt[8]},     {QStringLiteral("单价："), m_txt[9]},
        {QStringLiteral("金额："), m_txt[10]},    {QStringLiteral("付款标志："), m_txt[11]},
        {QStringLiteral("付款方式："), m_mode},   {QStringLiteral("银行："), m_txt[13]},
        {QStringLiteral("银行账号："), m_txt[14]}, {QStringLiteral("经办人："), m_txt[16]},
        {QStringLiteral("制单人："), m_txt[17]}};
    int n = 0;
    for (const auto& [label, box] : fields) {
        grid->addWidget(cell(label, box, box == m_txt[13] ? find : nullptr), n / 3, n % 3);
        ++n;
    }
    grid->addWidget(cell(QStringLiteral("备注："), m_txt[15]), n / 3 + 1, 0, 1, 3);
    layout->addWidget(header);
    layout->addStretch(1);
    finishSetup();
}

bool TransportAuditWindow::showDocument(const AuditListRow& row)
{
    const auto stored = LoadTransportRecord(ctx().db(), row.key);
    if (!stored)
        return false;
    const TransportJob& j = stored->job;
    const QStringList values = {j.number, j.date,  j.site,   j.carrier, j.vehicle, j.origin,
                                j.destination, j.qty, j.unit, j.price, j.amount, j.paidFlag,
                                j.payMode, j.bank, j.bankAccount, j.remark, j.handler, j.maker};
    for (int i = 0; i < values.size(); ++i)
        m_txt[i]->setText(values[i]);
    setStoredMode(j.payMode);
    return true;
}

void TransportAuditWindow::clearDocument()
{
    for (QLineEdit* box : m_txt)
        box->clear();
    m_mode->setCurrentIndex(0);
}

QList<QPair<QString, QVariant>> TransportAuditWindow::decisionFields() const
{
    return {{QStringLiteral("付款方式"), m_mode->currentText().trimmed()},
            {QStringLiteral("银行"), m_txt[13]->text().trimmed()},
            {QStringLiteral("银行帐号"), m_txt[14]->text().trimmed()}};
}

bool TransportAuditWindow::beforeDecision(const QString&)
{
    return confirmPayment(m_txt[11]->text().trimmed() == kPaid, m_txt[13], m_txt[14]);
}

void TransportAuditWindow::print()
{
    if (!shown() || !FillYlPrint(ctx().db(), ctx().session(), shown()->key)) {
        ctx().prompt().message(QStringLiteral("没有查询的数据系统无法打印！"));
        return;
    }
    ShowReport(ctx(), ctx().session().printTable(), kTransportAuditReport);
}

void registerTransportAuditWindow(WindowRegistry& registry)
{
    registry.add(kWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new TransportAuditWindow(ctx, args, parent);
    });
}

} // namespace yq::transport
