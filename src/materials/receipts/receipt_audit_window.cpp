#include "materials/receipts/receipt_audit_window.h"

#include "budget/site_budget.h"
#include "documents/audit_kinds.h"
#include "documents/ui/read_only_fields.h"
#include "materials/receipts/receipt_print.h"
#include "materials/receipts/receipt_store.h"
#include "report/paper_dialog.h"
#include "report/show_report.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/list_grid.h"
#include "ui/window_registry.h"
#include "util/money.h"
#include "sheets/sheet_reader.h"
#include "util/numbers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace yq::receipts {

namespace {

const QString kWindow = QStringLiteral("FrmDcRkSh");
constexpr int kPriceCol = 7;
constexpr int kAmountCol = 8;

AuditWindowSpec auditSpec()
{
    AuditWindowSpec s;
    s.name = kWindow;
    s.kind = receiptKind().audit;
    s.attachmentRules = {5242880, DeleteRule::UploaderOnly, AttachmentRules{}.fileFilter};
    s.noPrintMessage = QStringLiteral("请在已审核列表里选择要打印的入库单！");
    return s;
}

} // namespace

ReceiptAuditWindow::ReceiptAuditWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent)
    : AuditWindowBase(ctx, args, auditSpec(), parent)
{
    auto* layout = new QVBoxLayout(documentPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QStringLiteral("材料入库单"), documentPanel());
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold"));
    layout->addWidget(title);

    // Label and box of each field, three to a row.
    const ReadOnlyFieldGrid header = readOnlyFieldGrid(
        documentPanel(),
        {{1, "单据编号："},   {2, "工地名称："},   {4, "入库日期："},   {5, "供应商名称："},   {7, "付款标志："},
         {10, "付款方式："},  {8, "银行："},       {9, "银行帐号："},   {3, "采购计划编号："}, {11, "采购经办人："},
         {6, "供销合同："},   {0, "原始单号："},   {13, "分部工程或进度："}, {12, "金额合计："}, {14, "冲销金额："},
         {17, "制单人:"},     {16, "备注：", 2}},
        3, m_txt);
    m_paidAtOnce = new QCheckBox(QStringLiteral("现付"), header.widget);
    m_paidAtOnce->setObjectName(QStringLiteral("Ckxf"));
    m_paidAtOnce->setEnabled(false);
    header.grid->addWidget(m_paidAtOnce, header.next / 3, header.next % 3);
    layout->addWidget(header.widget);

    m_lines = new ListGrid(QStringLiteral("MSH"),
                           QStringLiteral("^序号|^类别|^二级类别|^品名|^规格|^单位|>数量|>单价(元)|>金额(元)|^库房"),
                           documentPanel());
    m_lines->setColWidthsTwips({600, 800, 1000, 1500, 1200, 600, 800, 800, 900, 1800});
    m_lines->setDataRows(49);
    m_lines->stripe();
    layout->addWidget(m_lines, 1);
    finishSetup();
}

bool ReceiptAuditWindow::showDocument(const AuditListRow& row)
{
    const auto note = LoadReceipt(ctx().db(), row.key);
    if (!note)
        return false;
    const ReceiptHeader& h = note->header;
    const QList<QPair<int, QString>> values = {
        {0, h.originalNo}, {1, h.number},   {2, h.site},       {3, h.planNo},      {4, h.date},   {5, h.supplier},
        {6, h.contractNo}, {7, h.paidFlag}, {8, h.bank},       {9, h.bankAccount}, {10, h.payMode}, {11, h.buyer},
        {13, h.stage},     {14, plainNumber(h.offset)}, {16, h.remark}, {17, h.maker}};
    for (const auto& [index, text] : values)
        m_txt[index]->setText(text);
    qint64 total = 0;
    QList<QStringList> rows;
    for (const ReceiptLine& l : note->lines) {
        total += toCents(l.amount);
        rows << QStringList{l.category,          l.category2,         l.name,
                            l.spec,              l.unit,              plainNumber(l.qty),
                            plainNumber(l.price), plainNumber(l.amount), l.warehouse};
    }
    m_txt[12]->setText(plainNumber(centsToYuan(total)));
    m_paidAtOnce->setChecked(h.paidOnDelivery);
    m_lines->clearRows();
    m_lines->appendRows(rows);
    if (m_lines->dataRows() < 49)
        m_lines->setDataRows(49);
    m_lines->stripe();
    return true;
}

void ReceiptAuditWindow::clearDocument()
{
    for (QLineEdit* box : m_txt)
        if (box)
            box->clear();
    m_paidAtOnce->setChecked(false);
    m_lines->clearRows();
    m_lines->setDataRows(49);
    m_lines->stripe();
}

void ReceiptAuditWindow::hidePrices(bool hide)
{
    m_lines->setColumnHidden(kPriceCol, hide);
    m_lines->setColumnHidden(kAmountCol, hide);
    m_txt[12]->setVisible(!hide);
    m_txt[14]->setVisible(!hide);
}

bool ReceiptAuditWindow::beforeDecision(const QString&)
{
    // A note paid on delivery adds its total to the site's material spending.
    if (!m_paidAtOnce->isChecked())
        return true;
    return ConfirmSiteBudget(ctx().db(), ctx().prompt(), CostHead::Material, leadingNumber(m_txt[12]->text()),
                             m_txt[2]->text(), BudgetMode::Audit);
}

void ReceiptAuditWindow::print()
{
    if (!shown()) {
        ctx().prompt().message(spec().noPrintMessage);
        return;
    }
    const auto note = LoadReceipt(ctx().db(), shown()->key);
    if (!note) {
        ctx().prompt().message(kNoPrintData);
        return;
    }
    const QString tpl = paperTemplate(kAuditedReceiptReport, ChoosePaper(ctx(), this));
    if (!FillReceiptPrint(ctx().db(), ctx().session(), *note, shownTrail(), ReceiptPrintFill::Audit)) {
        ctx().prompt().message(kPrintFailed);
        return;
    }
    ShowReport(ctx(), ctx().session().printTable(), tpl);
}

void registerReceiptAuditWindows(WindowRegistry& registry)
{
    registerReceiptRules();
    registry.add(kWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new ReceiptAuditWindow(ctx, args, parent);
    });
}

} // namespace yq::receipts
