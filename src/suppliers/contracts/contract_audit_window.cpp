#include "suppliers/contracts/contract_audit_window.h"

#include "documents/audit_kinds.h"
#include "session/app_context.h"
#include "suppliers/contracts/contract_query.h"
#include "suppliers/contracts/contract_store.h"
#include "ui/list_grid.h"
#include "ui/named_widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace yq::contracts {

namespace {

constexpr int kContractKindIndex = 16;
const QString kLineFormat = QStringLiteral("^序号|^类别|^二级类别|^品名|^规格|^单位|^合同数量|^合同单价(元)|^合同金额(元)");

AuditWindowSpec auditSpec()
{
    AuditWindowSpec s;
    s.name = kContractAuditWindow;
    s.kind = auditKindByIndex(kContractKindIndex);
    s.listFormat = QStringLiteral(
        "^序号|编号|^日期|工地名称|^甲方|^甲方地址|^甲方邮编|^甲方电话|^甲方法人|^甲方法人职务|^乙方|^乙方地址|^乙方邮编|"
        "^乙方电话|^乙方法人|^乙方法人职务|^付款限额|^合同金额|^备注|^制单人|^审核状态|^审核意见|^审核日期|^审核人|"
        "^结算标志|^级别|^价格修改标志|^合同类型");
    s.listWidths = {600, 1800, 1200, 2000};
    s.attachments = AuditWindowSpec::Attachments::OwnOnPending;
    s.attachmentRules = {20 * kMiB, DeleteRule::AnyUser, AttachmentRules{}.fileFilter, {}};
    return s;
}

} // namespace

ContractAuditWindow::ContractAuditWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent)
    : AuditWindowBase(ctx, args, auditSpec(), parent)
{
    QWidget* panel = documentPanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = headingLabel(QStringLiteral("供销合同"), panel);
    title->setObjectName(QStringLiteral("Label1(0)"));
    layout->addWidget(title);
    m_priceLock = new QCheckBox(QStringLiteral("入库时不允许修改单价(以本合同为准)"), panel);
    m_priceLock->setObjectName(QStringLiteral("CK"));
    m_priceLock->setEnabled(false);
    layout->addWidget(m_priceLock);

    auto* fields = new QGridLayout;
    for (int i = 0; i <= 19; ++i) {
        if (i == 16) {
            m_txt << nullptr;
            continue;
        }
        auto* box = new QLineEdit(panel);
        box->setObjectName(QStringLiteral("Txt(%1)").arg(i));
        box->setReadOnly(true);
        m_txt << box;
    }
    // Five rows of three caption-and-field pairs.
    const QList<QPair<QString, int>> pairs = {
        {QStringLiteral("工地名称："), 1}, {QStringLiteral("合同类型："), 19}, {QStringLiteral("合同编号："), 0},
        {QStringLiteral("甲方："), 2},     {QStringLiteral("甲方地址："), 3}, {QStringLiteral("甲方邮编："), 4},
        {QStringLiteral("甲方电话："), 5}, {QStringLiteral("甲方法人："), 6}, {QStringLiteral("法人职务："), 7},
        {QStringLiteral("乙方："), 8},     {QStringLiteral("乙方地址："), 9}, {QStringLiteral("乙方邮编："), 10},
        {QStringLiteral("乙方电话："), 11}, {QStringLiteral("乙方法人："), 12}, {QStringLiteral("法人职务："), 13}};
    for (int i = 0; i < pairs.size(); ++i) {
        fields->addWidget(new QLabel(pairs[i].first, panel), i / 3, (i % 3) * 2);
        fields->addWidget(m_txt[pairs[i].second], i / 3, (i % 3) * 2 + 1);
    }
    for (int c : {1, 3, 5})
        fields->setColumnStretch(c, 1);
    layout->addLayout(fields);

    m_lines = new ListGrid(QStringLiteral("MSH"), kLineFormat, panel);
    m_lines->setColWidthsTwips({450, 900, 1000, 1000, 1000, 800, 1000, 1000, 1200});
    layout->addWidget(m_lines, 1);

    auto* sums = new QHBoxLayout;
    sums->addWidget(new QLabel(QStringLiteral("付款限额："), panel));
    m_txt[14]->setMaximumWidth(60);
    sums->addWidget(m_txt[14]);
    sums->addWidget(new QLabel(QStringLiteral("%（占合同价款的百分比）"), panel));
    sums->addWidget(new QLabel(QStringLiteral("制单人："), panel));
    sums->addWidget(m_txt[17]);
    sums->addWidget(new QLabel(QStringLiteral("签订日期："), panel));
    sums->addWidget(m_txt[18]);
    sums->addWidget(new QLabel(QStringLiteral("合同总金额："), panel));
    sums->addWidget(m_txt[15]);
    layout->addLayout(sums);
    layout->addWidget(new QLabel(QStringLiteral("其它约束条款："), panel));
    m_remark = new QPlainTextEdit(panel);
    m_remark->setObjectName(QStringLiteral("Txt(16)"));
    m_remark->setReadOnly(true);
    m_remark->setMaximumHeight(60);
    layout->addWidget(m_remark);
    finishSetup();
    // No print template exists for a supply contract.
    key(3)->setVisible(false);
}

void ContractAuditWindow::prepareListCells(int, const QList<AuditListRow>& rows)
{
    QStringList numbers;
    numbers.reserve(rows.size());
    for (const AuditListRow& r : rows)
        numbers << r.key;
    m_cells = auditListCells(ctx().db(), numbers, level());
}

QStringList ContractAuditWindow::listCells(const AuditListRow& row) const
{
    return m_cells.value(row.key, {row.key, row.date, row.site});
}

bool ContractAuditWindow::showDocument(const AuditListRow& row)
{
    const std::optional<StoredContract> c = loadContract(ctx().db(), row.key);
    if (!c)
        return false;
    const ContractHeader& h = c->header;
    const QString texts[] = {h.number,         h.site,           h.partyA,          h.partyAAddress, h.partyAPostcode,
                             h.partyAPhone,    h.partyALegal,    h.partyAPosition,  h.supplier,      h.supplierAddress,
                             h.supplierPostcode, h.supplierPhone, h.supplierLegal,  h.supplierPosition, h.paymentLimit,
                             h.amount,         h.remark,         h.maker,           h.date,          h.type};
    for (int i = 0; i <= 19; ++i) {
        if (i == 16)
            m_remark->setPlainText(texts[i]);
        else
            m_txt[i]->setText(texts[i]);
    }
    m_priceLock->setChecked(h.priceLocked);
    m_lines->clearRows();
    QList<QStringList> lines;
    for (const ContractLine& l : c->lines)
        lines << QStringList{l.category, l.category2, l.name, l.spec, l.unit, l.qty, l.price, l.amount};
    m_lines->appendRows(lines);
    return true;
}

void ContractAuditWindow::clearDocument()
{
    for (QLineEdit* box : m_txt)
        if (box)
            box->clear();
    m_remark->clear();
    m_priceLock->setChecked(false);
    m_lines->clearRows();
}

} // namespace yq::contracts
