#include "materials/direct_audit/direct_audit_window.h"

#include "db/db.h"
#include "db/dialect.h"
#include "documents/audit_kinds.h"
#include "documents/document_kind.h"
#include "documents/ui/read_only_fields.h"
#include "materials/direct_audit/direct_audit_print.h"
#include "materials/direct_audit/direct_delivery_rules.h"
#include "report/paper_dialog.h"
#include "report/show_report.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/list_grid.h"
#include "ui/window_registry.h"
#include "util/money.h"
#include "util/numbers.h"
#include "util/stored_text.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace yq::direct {

namespace {

const QString kWindow = QStringLiteral("FrmDcZjZcSh");
const QString kLineFormat = QStringLiteral("^序号|^类别|^二级类别|^品名|^规格|^单位|^数量|>单价(元)|>金额(元)|^库房");
const QList<int> kLineWidths = {600, 1000, 1200, 1200, 1000, 700, 800, 1000, 1000, 1800};
constexpr int kPriceCol = 7;
constexpr int kAmountCol = 8;
constexpr int kLineRows = 49;
constexpr int kTotalBox = 12;
constexpr int kOffsetBox = 18;

AuditWindowSpec auditSpec()
{
    AuditWindowSpec s;
    s.name = kWindow;
    s.kind = auditKindByIndex(kDirectKindIndex);
    s.attachmentRules = {5242880, DeleteRule::UploaderOnly, AttachmentRules{}.fileFilter};
    s.noPrintMessage = QStringLiteral("此审核流程尚未完成，只能在最后一级实现打印！");
    return s;
}

// A stored number as the grid shows it: 0 for an empty column.
QString numberText(const QVariant& v)
{
    return isNothing(v) ? QStringLiteral("0") : plainNumber(v.toDouble());
}

} // namespace

DirectAuditWindow::DirectAuditWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent)
    : AuditWindowBase(ctx, args, auditSpec(), parent)
{
    auto* layout = new QVBoxLayout(documentPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QStringLiteral("材料直进直出单"), documentPanel());
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold"));
    layout->addWidget(title);

    // The paper note's boxes, three to a row.
    const ReadOnlyFieldGrid header = readOnlyFieldGrid(
        documentPanel(),
        {{1, "单据编号："},     {4, "入库日期："},   {2, "工地名称："},     {5, "供应商名称："},
         {6, "供销合同："},     {3, "采购计划编号："}, {7, "付款标志："},    {10, "付款方式："},
         {8, "银行："},         {9, "银行帐号："},   {11, "采购经办人："},  {13, "领料部门："},
         {14, "领料人："},      {15, "分部工程或工程进度："}, {0, "原始单号："}, {12, "金额合计："},
         {18, "冲销金额："},    {17, "制单人:"},     {16, "备注：", 2}},
        3, m_txt);
    m_paidOnSpot = new QCheckBox(QStringLiteral("现付"), header.widget);
    m_paidOnSpot->setObjectName(QStringLiteral("CkXf"));
    m_paidOnSpot->setEnabled(false);
    header.grid->addWidget(m_paidOnSpot, header.next / 3, header.next % 3);
    layout->addWidget(header.widget);

    m_lines = new ListGrid(QStringLiteral("MSH"), kLineFormat, documentPanel());
    for (int c = 0; c < kLineWidths.size(); ++c)
        m_lines->setColWidthTwips(c, kLineWidths[c]);
    layout->addWidget(m_lines, 1);
    finishSetup();
}

void DirectAuditWindow::clearDocument()
{
    for (QLineEdit* box : m_txt)
        box->clear();
    m_lines->clearRows();
    m_lines->setDataRows(kLineRows);
    m_lines->stripe();
    // Nothing to print until a delivery is read again.
    key(3)->setEnabled(false);
}

bool DirectAuditWindow::showDocument(const AuditListRow& row)
{
    const QString columns = QStringLiteral(
        "原始单号, 计划编号, 日期, 姓名, 合同编号, 付款标志, 银行, 银行帐号, 付款方式, 采购人, 施工单位, 领料人, "
        "进度标志, 备注, 制单人, 冲销金额, 现付标志, 类别, 类别2, 品名, 规格, 单位, 总量, 单价, 金额, 库房名称, ");
    bool any = false;
    qint64 total = 0;
    QList<QStringList> cells;
    const bool ok = ctx().db().forEach(
        QStringLiteral("select ") + columns + dialect::centsOf(QStringLiteral("金额")) +
            QStringLiteral(" from 大材直进直出表 where 编号 = ?"),
        {row.key.trimmed()}, [&](const QSqlQuery& q) {
            if (!any) {
                any = true;
                // Box of each header column, in the statement's order.
                const int boxes[] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17};
                for (int i = 0; i < 15; ++i)
                    m_txt[boxes[i]]->setText(textOf(q.value(i)));
                m_txt[kOffsetBox]->setText(numberText(q.value(15)));
                m_paidOnSpot->setChecked(q.value(16).toInt() == 1);
            }
            const QString unit = textOf(q.value(21));
            cells << QStringList{textOf(q.value(17)), textOf(q.value(18)), textOf(q.value(19)),
                                 textOf(q.value(20)), unit.isEmpty() ? QStringLiteral("无") : unit,
                                 numberText(q.value(22)), numberText(q.value(23)), numberText(q.value(24)),
                                 textOf(q.value(25))};
            total += q.value(26).toLongLong();
        });
    if (!ok || !any) {
        // Gone since the list was read (or unreadable): nothing to decide on.
        ctx().prompt().message(doc_msg::kChanged);
        reloadLists();
        return false;
    }
    m_txt[1]->setText(row.key);
    m_txt[2]->setText(row.site);
    m_txt[kTotalBox]->setText(plainNumber(centsToYuan(total)));
    m_lines->clearRows();
    m_lines->appendRows(cells);
    if (m_lines->dataRows() < kLineRows)
        m_lines->setDataRows(kLineRows);
    m_lines->stripe();
    return true;
}

void DirectAuditWindow::hidePrices(bool hide)
{
    m_pricesHidden = hide;
    for (int c : {kPriceCol, kAmountCol})
        m_lines->setColWidthTwips(c, hide ? 0 : kLineWidths[c]);
    m_lines->horizontalHeader()->setSectionsMovable(false);
    m_lines->horizontalHeader()->setSectionResizeMode(hide ? QHeaderView::Fixed : QHeaderView::Interactive);
    m_txt[kTotalBox]->setVisible(!hide);
    m_txt[kOffsetBox]->setVisible(!hide);
}

void DirectAuditWindow::print()
{
    const std::optional<AuditListRow>& doc = shown();
    if (!doc) {
        ctx().prompt().message(QStringLiteral("请在已审核列表里选择要打印的入库单！"), kAppTitle);
        return;
    }
    // The audit is read again at the click: only the last level, once passed.
    const AuditTrailView trail = engine().trail(kind(), doc->key);
    if (trail.depth != level() || trail.levels[level() - 1].state.trimmed() != QStringLiteral("通过")) {
        ctx().prompt().message(spec().noPrintMessage);
        return;
    }
    switch (fillDirectAuditPrint(ctx().db(), ctx().session(), doc->key)) {
    case DirectPrintFill::NoLines:
        ctx().prompt().message(QStringLiteral("没有查询的数据系统无法打印！"));
        return;
    case DirectPrintFill::Failed:
        ctx().prompt().message(QStringLiteral("打印数据出错！"));
        return;
    case DirectPrintFill::Done:
        break;
    }
    ShowReport(ctx(), ctx().session().printTable(), paperTemplate(kDirectReport, ChoosePaper(ctx(), this)));
}

void registerDirectAuditWindow(WindowRegistry& registry)
{
    registerDirectDeliveryRules();
    registry.add(kWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new DirectAuditWindow(ctx, args, parent);
    });
}

} // namespace yq::direct
