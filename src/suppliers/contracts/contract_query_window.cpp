#include "suppliers/contracts/contract_query_window.h"

#include "db/db.h"
#include "documents/audit_history.h"
#include "documents/ui/attachment_panel.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "suppliers/contracts/contract_query.h"
#include "ui/enter_navigation.h"
#include "ui/list_grid.h"
#include "ui/named_widgets.h"
#include "ui/screen_fit.h"
#include "ui/window_registry.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace yq::contracts {

namespace {

enum Tab { TabDeliveries = 0, TabPayments = 1, TabSettlement = 2, TabFiles = 3, TabMilestones = 4 };

const QString kLineFormat =
    QStringLiteral("^序号|^类别|^二级类|^品名|^规格|^单位|^合同数量|^合同单价|^合同金额|^实际数量|^实际单价|^实际金额");
const QString kMilestoneFormat = QStringLiteral(
    "^序号|报警开关|^编号|^工地名称|^进度名称|^计划进度开始日期|^计划进度结束日期|^合同主体|^合同编号|^应付款总额|"
    "^累计付款比例(%)|^付款金额|^被提醒人|^计划进度填报人|^计划进度填报日期|^实际进度开始日期|^实际进度完成日期|"
    "^实际进度填报人|^实际进度填报日期");

QLineEdit* field(const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    return box;
}

void setTabWidths(ListGrid* grid)
{
    const int widths[] = {1000, 1800, 1900, 1500, 1500, 1500, 3500, 2500, 2000, 2000, 1500, 1500};
    for (int c = 0; c < grid->cols() && c < 12; ++c)
        grid->setColWidthTwips(c, widths[c]);
}

} // namespace

ContractQueryWindow::ContractQueryWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent)
    : QDialog(parent), m_ctx(ctx)
{
    setObjectName(kContractQueryWindow);
    setWindowTitle(args.caption.isEmpty() ? kContractQueryWindow : args.caption);
    auto* outer = new QVBoxLayout(this);
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(toolbar->addAction(QStringLiteral("重置")), &QAction::triggered, this, [this] {
        resetSheet();
        search({});
    });
    connect(toolbar->addAction(QStringLiteral("退出")), &QAction::triggered, this, &QDialog::close);
    outer->addWidget(toolbar);

    auto* body = new QHBoxLayout;
    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("Picture2"));
    left->setMaximumWidth(300);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->addWidget(new QLabel(QStringLiteral("供应商或合同号模糊查询："), left));
    m_search = new QLineEdit(left);
    m_search->setObjectName(QStringLiteral("TxtMh(0)"));
    leftLayout->addWidget(m_search);
    m_list = new ListGrid(QStringLiteral("MSF(0)"), QStringLiteral("^序号|^编号|^供应商"), left);
    m_list->setColWidthsTwips({500, 1800, 1800});
    leftLayout->addWidget(m_list, 1);
    body->addWidget(left);

    auto* right = new QVBoxLayout;
    right->addWidget(buildSheet(), 3);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_deliveries = new ListGrid(QStringLiteral("MSF(1)"), QStringLiteral("^序号"), m_tabs);
    m_payments = new ListGrid(QStringLiteral("MSF(2)"), kPaymentHeader, m_tabs);
    m_attach = new AttachmentPanel(ctx, {kAttachmentLimit, DeleteRule::AnyUser, QStringLiteral("All files(*.*)"), {}},
                                   m_tabs);
    m_milestones = new ListGrid(QStringLiteral("MSF(3)"), kMilestoneFormat, m_tabs);
    m_tabs->addTab(m_deliveries, QStringLiteral("入库明细"));
    m_tabs->addTab(m_payments, QStringLiteral("付款明细"));
    m_tabs->addTab(buildSettlementTab(), QStringLiteral("结算信息"));
    m_tabs->addTab(m_attach, QStringLiteral("合同附件"));
    m_tabs->addTab(m_milestones, QStringLiteral("付款节点明细"));
    right->addWidget(m_tabs, 2);
    body->addLayout(right, 1);
    outer->addLayout(body, 1);

    connect(m_search, &QLineEdit::textChanged, this, &ContractQueryWindow::search);
    connect(m_list, &ListGrid::clicked, this, [this] { showContract(m_list->currentRow()); });
    connect(m_tabs, &QTabWidget::currentChanged, this, &ContractQueryWindow::fillTab);
    installEnterNavigation(this);
    fitToScreen(this);
    resetSheet();
    search({});
}

QWidget* ContractQueryWindow::buildSheet()
{
    auto* sheet = new QWidget(this);
    sheet->setObjectName(QStringLiteral("Picture1(0)"));
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i <= 23; ++i)
        m_txt << field(QStringLiteral("Txt(%1)").arg(i), sheet);

    auto* top = new QHBoxLayout;
    auto* title = headingLabel(QStringLiteral("供销合同"), sheet);
    top->addWidget(title, 1);
    auto* state = new QGroupBox(QStringLiteral("结算状态"), sheet);
    state->setObjectName(QStringLiteral("FrmJSzt"));
    auto* stateLayout = new QHBoxLayout(state);
    m_settled = new QRadioButton(QStringLiteral("已结算"), state);
    m_settled->setObjectName(QStringLiteral("OptJSzt(0)"));
    m_open = new QRadioButton(QStringLiteral("未结算"), state);
    m_open->setObjectName(QStringLiteral("OptJSzt(1)"));
    m_settled->setAutoExclusive(false);
    m_open->setAutoExclusive(false);
    for (QRadioButton* b : {m_settled, m_open}) {
        b->setAttribute(Qt::WA_TransparentForMouseEvents);
        b->setFocusPolicy(Qt::NoFocus);
        stateLayout->addWidget(b);
    }
    top->addWidget(state);
    layout->addLayout(top);

    auto* grid = new QGridLayout;
    const QList<QPair<QString, int>> pairs = {
        {QStringLiteral("工地名称："), 1}, {QStringLiteral("合同类型："), 23}, {QStringLiteral("合同编号："), 0},
        {QStringLiteral("甲方："), 2},     {QStringLiteral("甲方地址："), 3}, {QStringLiteral("甲方邮编："), 4},
        {QStringLiteral("甲方电话："), 5}, {QStringLiteral("甲方法人："), 6}, {QStringLiteral("法人职务："), 7},
        {QStringLiteral("乙方："), 8},     {QStringLiteral("乙方地址："), 9}, {QStringLiteral("乙方邮编："), 10},
        {QStringLiteral("乙方电话："), 11}, {QStringLiteral("乙方法人："), 12}, {QStringLiteral("法人职务："), 13}};
    for (int i = 0; i < pairs.size(); ++i) {
        grid->addWidget(new QLabel(pairs[i].first, sheet), i / 3, (i % 3) * 2);
        grid->addWidget(m_txt[pairs[i].second], i / 3, (i % 3) * 2 + 1);
    }
    for (int c : {1, 3, 5})
        grid->setColumnStretch(c, 1);
    layout->addLayout(grid);

    m_lines = new ListGrid(QStringLiteral("MSH"), kLineFormat, sheet);
    m_lines->setColWidthsTwips({750, 700, 1100, 1300, 1300, 500, 900, 900, 1200, 900, 900, 1200}); // "合计：" fits
    layout->addWidget(m_lines, 1);

    auto* sums = new QHBoxLayout;
    sums->addWidget(new QLabel(QStringLiteral("付款限额："), sheet));
    sums->addWidget(m_txt[14]);
    sums->addWidget(new QLabel(QStringLiteral("%（占合同价款的百分比）"), sheet));
    sums->addWidget(new QLabel(QStringLiteral("合同总金额："), sheet));
    sums->addWidget(m_txt[15]);
    sums->addWidget(new QLabel(QStringLiteral("制单人："), sheet));
    sums->addWidget(m_txt[17]);
    sums->addWidget(new QLabel(QStringLiteral("签订日期："), sheet));
    sums->addWidget(m_txt[18]);
    layout->addLayout(sums);
    auto* remark = new QHBoxLayout;
    remark->addWidget(new QLabel(QStringLiteral("其它约束条款："), sheet));
    remark->addWidget(m_txt[16], 1);
    layout->addLayout(remark);

    auto* audit = new QGroupBox(sheet);
    audit->setObjectName(QStringLiteral("FrmSh(0)"));
    auto* auditLayout = new QGridLayout(audit);
    auto* history = new QPushButton(QStringLiteral("审核历史"), audit);
    history->setObjectName(QStringLiteral("CmdShls"));
    auditLayout->addWidget(history, 0, 0, 2, 1);
    auditLayout->addWidget(new QLabel(QStringLiteral("审核状态："), audit), 0, 1);
    auditLayout->addWidget(m_txt[19], 0, 2);
    auditLayout->addWidget(new QLabel(QStringLiteral("审核人:"), audit), 0, 3);
    auditLayout->addWidget(m_txt[20], 0, 4);
    auditLayout->addWidget(new QLabel(QStringLiteral("审核日期:"), audit), 0, 5);
    auditLayout->addWidget(m_txt[21], 0, 6);
    auditLayout->addWidget(new QLabel(QStringLiteral("审核意见："), audit), 1, 1);
    auditLayout->addWidget(m_txt[22], 1, 2, 1, 5);
    layout->addWidget(audit);
    connect(history, &QPushButton::clicked, this, &ContractQueryWindow::showHistory);
    return sheet;
}

QWidget* ContractQueryWindow::buildSettlementTab()
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    for (int i = 0; i <= 15; ++i)
        m_settlement << field(QStringLiteral("TxtJs(%1)").arg(i), page);
    const QList<QList<QPair<QString, int>>> columns = {
        {{QStringLiteral("结算编号："), 13}, {QStringLiteral("结算日期："), 14}, {QStringLiteral("经办人："), 15}},
        {{QStringLiteral("合同总金额："), 0}, {QStringLiteral("结算金额："), 3}, {QStringLiteral("付款状态："), 4},
         {QStringLiteral("银行名称:"), 6}},
        {{QStringLiteral("实际到货总金额："), 1}, {QStringLiteral("结算时已付金额(包括预付)："), 2},
         {QStringLiteral("付款方式："), 5}, {QStringLiteral("银行帐号："), 7}},
        {{QStringLiteral("审核状态："), 9}, {QStringLiteral("审核人:"), 10}, {QStringLiteral("审核日期:"), 11},
         {QStringLiteral("审核意见："), 12}}};
    for (int c = 0; c < columns.size(); ++c)
        for (int r = 0; r < columns[c].size(); ++r) {
            grid->addWidget(new QLabel(columns[c][r].first, page), r + (c == 3 ? 1 : 0), c * 2);
            grid->addWidget(m_settlement[columns[c][r].second], r + (c == 3 ? 1 : 0), c * 2 + 1);
        }
    grid->addWidget(new QLabel(QStringLiteral("审核只显示一级审核信息"), page), 0, 6, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("备注："), page), 5, 0);
    grid->addWidget(m_settlement[8], 5, 1, 1, 7);
    return page;
}

void ContractQueryWindow::resetSheet()
{
    clearSheet();
    m_tabs->setCurrentIndex(TabSettlement);
}

void ContractQueryWindow::clearSheet()
{
    for (QLineEdit* box : m_txt)
        box->clear();
    for (QLineEdit* box : m_settlement)
        box->clear();
    m_settled->setChecked(false);
    m_open->setChecked(false);
    m_lines->clearRows();
    m_milestones->clearRows();
    m_deliveries->clearRows();
    m_payments->clearRows();
    m_attach->setDocument({}, {});
    m_attach->clear();
}

void ContractQueryWindow::search(const QString& text)
{
    m_ctx.db().keepAlive();
    m_list->clearRows();
    m_list->setColWidthsTwips({500, text.trimmed().isEmpty() ? 1800 : 1300, 1800});
    m_list->appendRows(searchContracts(m_ctx.db(), m_ctx.session(), text));
}

void ContractQueryWindow::showContract(int row)
{
    for (QLineEdit* box : m_settlement)
        box->clear();
    if (row < 1 || row > m_list->dataRows())
        return;
    Db& db = m_ctx.db();
    db.keepAlive();
    const QString number = m_list->text(row, 1).trimmed();
    const std::optional<ContractSheet> sheet = contractSheet(db, number);
    clearSheet();
    if (!sheet) // deleted since the list was read: nothing of another contract stays
        return;
    for (int i = 0; i < m_txt.size(); ++i)
        m_txt[i]->setText(sheet->fields.value(i));
    m_settled->setChecked(sheet->settled);
    m_open->setChecked(!sheet->settled);

    m_milestones->appendRows(contractMilestones(db, number));
    m_milestones->setColWidthsTwips(
        {600, 400, 1500, 1500, 1500, 1500, 1500, 0, 0, 1500, 1800, 1800, 1500, 1500, 1500, 1500, 1500, 1500, 1500});

    const ContractLinesView lines = contractLinesWithDeliveries(db, number);
    if (lines.ok) {
        if (lines.lines.isEmpty())
            m_ctx.prompt().message(QStringLiteral("该合同没有材料明细,请检查！"));
        m_lines->appendRows(lines.lines);
        const int total = m_lines->appendRow(lines.totals);
        m_lines->setText(total, 0, QStringLiteral("合计："));
        m_txt[15]->setText(lines.amountTotal);
    }
    if (sheet->settled)
        if (const auto s = contractSettlement(db, number, m_txt[15]->text()))
            for (int i = 0; i < m_settlement.size(); ++i)
                m_settlement[i]->setText(s->value(i));
    m_attach->setDocument(number, m_txt[1]->text().trimmed());
    m_attach->reload();
    fillTab(m_tabs->currentIndex());
}

void ContractQueryWindow::fillTab(int tab)
{
    const QString number = m_txt.isEmpty() ? QString() : m_txt[0]->text().trimmed();
    if (tab == TabPayments) {
        m_payments->clearRows();
        setTabWidths(m_payments);
        m_payments->appendRows(contractPayments(m_ctx.db(), number));
    } else if (tab == TabDeliveries) {
        m_deliveries->clearRows();
        if (number.isEmpty())
            return;
        const std::optional<DeliveryView> view = contractDeliveries(m_ctx.db(), number, m_txt[23]->text().trimmed());
        if (!view)
            return;
        m_deliveries->setFormat(view->header);
        setTabWidths(m_deliveries);
        m_deliveries->appendRows(view->rows);
    }
}

void ContractQueryWindow::showHistory()
{
    const QString number = m_txt[0]->text().trimmed();
    if (number.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("请在数据列表里选择要查看的单据！"));
        return;
    }
    showAuditHistory(m_ctx, AuditHistoryKey::ofSiteDocument(number, m_txt[1]->text().trimmed()));
}

} // namespace yq::contracts
