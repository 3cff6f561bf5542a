#include "materials/machinery/machine_audit_window.h"

#include "documents/audit_kinds.h"
#include "materials/machinery/machine_note.h"
#include "materials/payments/paid_documents.h"
#include "materials/machinery/machine_print.h"
#include "materials/machinery/machine_store.h"
#include "pickers/generic/generic_picker.h"
#include "report/show_report.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/list_grid.h"
#include "ui/window_registry.h"
#include "util/money.h"
#include "util/numbers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace yq::machinery {

namespace {

const QString kWindow = QStringLiteral("租赁设备审核");
constexpr int kLineRows = 30;

AuditWindowSpec auditSpec()
{
    AuditWindowSpec s;
    s.name = kWindow;
    s.kind = machineKind().audit;
    s.attachmentRules = {5242880, DeleteRule::AnyUser, AttachmentRules{}.fileFilter};
    s.noPrintMessage = QStringLiteral("请在已审核列表里选择要打印的入库单！");
    return s;
}

} // namespace

MachineAuditWindow::MachineAuditWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent)
    : PaidAuditWindow(ctx, args, auditSpec(), parent)
{
    auto* layout = new QVBoxLayout(documentPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QStringLiteral("机械设备租赁单"), documentPanel());
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold"));
    layout->addWidget(title);

    auto* header = new QWidget(documentPanel());
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 12; ++i) {
        m_txt[i] = new QLineEdit(header);
        m_txt[i]->setObjectName(QStringLiteral("Txt(%1)").arg(i));
        m_txt[i]->setReadOnly(true);
    }
    m_txt[5]->hide(); // the stored mode; the auditor's choice is CmbFK
    makeModeBox(header);
    auto* find = new QPushButton(QStringLiteral("..."), header);
    find->setObjectName(QStringLiteral("CmdFind"));
    find->setFixedWidth(30);
    connect(find, &QPushButton::clicked, this, [this] { pickAccount(m_txt[6], m_txt[7]); });

    auto cell = [header](const QString& label, QWidget* box, QWidget* extra = nullptr) {
        return payments::labelledField(header, label, box, extra);
    };
    const QList<QPair<QString, QWidget*>> fields = {
        {QStringLiteral("编号："), m_txt[0]},      {QStringLiteral("工地名称："), m_txt[1]},
        {QStringLiteral("办理日期："), m_txt[2]},  {QStringLiteral("租赁商："), m_txt[3]},
        {QStringLiteral("付款标志："), m_txt[4]},  {QStringLiteral("付款方式："), m_mode},
        {QStringLiteral("经办人："), m_txt[8]},    {QStringLiteral("制单人："), m_txt[9]},
        {QStringLiteral("银行帐号："), m_txt[7]},  {QStringLiteral("租金合计："), m_txt[11]},
        {QStringLiteral("备注："), m_txt[10]}};
    int n = 0;
    for (const auto& [label, box] : fields) {
        grid->addWidget(cell(label, box), n / 3, n % 3);
        ++n;
    }
    grid->addWidget(cell(QStringLiteral("银行："), m_txt[6], find), n / 3, n % 3);
    layout->addWidget(header);

    m_lines = new ListGrid(
        QStringLiteral("MSH"),
        QStringLiteral("^序号|^设备名称|^规格|^单位|^租赁数量|^计价方式|^单价|^计价数量|^起租日期|^结束日期|^租赁金额"),
        documentPanel());
    m_lines->setColWidthsTwips({600, 1500, 1500, 700, 900, 900, 800, 900, 1300, 1300, 1200});
    m_lines->setDataRows(kLineRows);
    m_lines->stripe();
    layout->addWidget(m_lines, 1);
    finishSetup();
}

bool MachineAuditWindow::showDocument(const AuditListRow& row)
{
    const auto stored = LoadMachineNote(ctx().db(), row.key);
    if (!stored)
        return false;
    const MachineHeader& h = stored->note.header;
    const QStringList values = {h.number, h.site,        h.date,    h.lessor, h.paidFlag, h.payMode,
                                h.bank,   h.bankAccount, h.handler, h.maker,  h.remark};
    for (int i = 0; i < values.size(); ++i)
        m_txt[i]->setText(values[i]);
    m_txt[11]->setText(plainNumber(centsToYuan(machineTotalCents(ctx().db(), row.key))));
    setStoredMode(h.payMode);
    QList<QStringList> rows;
    for (const MachineLine& l : stored->note.lines)
        rows << gridRowOf(l);
    m_lines->clearRows();
    m_lines->appendRows(rows);
    if (m_lines->dataRows() < kLineRows)
        m_lines->setDataRows(kLineRows);
    m_lines->stripe();
    return true;
}

void MachineAuditWindow::clearDocument()
{
    for (QLineEdit* box : m_txt)
        box->clear();
    m_mode->setCurrentIndex(0);
    m_lines->clearRows();
    m_lines->setDataRows(kLineRows);
    m_lines->stripe();
}

QList<QPair<QString, QVariant>> MachineAuditWindow::decisionFields() const
{
    return {{QStringLiteral("付款方式"), m_mode->currentText().trimmed()},
            {QStringLiteral("银行"), m_txt[6]->text().trimmed()},
            {QStringLiteral("银行账号"), m_txt[7]->text().trimmed()}};
}

bool MachineAuditWindow::beforeDecision(const QString&)
{
    return confirmPayment(m_txt[4]->text().trimmed() == kPaid, m_txt[6], m_txt[7]);
}

void MachineAuditWindow::print()
{
    if (!shown()) {
        ctx().prompt().message(spec().noPrintMessage, QString());
        return;
    }
    if (!FillMachinePrint(ctx().db(), ctx().session(), shown()->key)) {
        ctx().prompt().message(QStringLiteral("没有查询的数据系统无法打印！"));
        return;
    }
    ShowReport(ctx(), ctx().session().printTable(), kMachineReport);
}

void registerMachineAuditWindow(WindowRegistry& registry)
{
    registry.add(kWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new MachineAuditWindow(ctx, args, parent);
    });
}

} // namespace yq::machinery
