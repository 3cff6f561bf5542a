#include "planning/plans/plan_audit_window.h"

#include "documents/audit_depth.h"
#include "documents/ui/line_grid.h"
#include "files/stored_files.h"
#include "ui/named_widgets.h"
#include "planning/common/line_amounts.h"
#include "planning/plans/plan_print.h"
#include "planning/plans/plan_store.h"
#include "report/show_report.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "sheets/sheet_reader.h"
#include "ui/list_grid.h"
#include "util/money.h"
#include "util/numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace yq::plans {

namespace {

const QString kWindow = QStringLiteral("采购计划审核管理");
const QString kLineFormat =
    QStringLiteral("^序号|^类别|^二级类别|^品名|^规格|^单位|^计划数量|>单价(元)|>金额(元)|^计划到货日期|^备注");
constexpr int kLineRows = 49;

AuditWindowSpec auditSpec()
{
    AuditWindowSpec s;
    s.name = kWindow;
    s.kind = planKind().audit;
    s.listFormat = QStringLiteral("^序号|^计划编号|^工地名称");
    s.listWidths = {600, 1400, 2000};
    s.attachments = AuditWindowSpec::Attachments::OwnOnPending;
    s.attachmentRules = {10 * kMiB, DeleteRule::UploaderOnly, AttachmentRules{}.fileFilter};
    s.noPrintMessage = QStringLiteral("请在已审核列表里选择要打印的计划单！");
    return s;
}

} // namespace

PlanAuditWindow::PlanAuditWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent)
    : AuditWindowBase(ctx, args, auditSpec(), parent)
{
    auto* layout = new QVBoxLayout(documentPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* header = new QWidget(documentPanel());
    auto* grid = new QGridLayout(header);
    auto field = [header](const QString& name) {
        QLineEdit* box = namedTextBox(name, header);
        box->setReadOnly(true);
        return box;
    };
    m_number = field(QStringLiteral("Txt(0)"));
    m_name = field(QStringLiteral("Txt(1)"));
    m_date = field(QStringLiteral("Txt(2)"));
    m_maker = field(QStringLiteral("Txt(3)"));
    m_remark = field(QStringLiteral("Txt(4)"));
    m_stage = field(QStringLiteral("Txt(5)"));
    m_site = new QComboBox(header);
    m_site->setObjectName(QStringLiteral("Cmb(0)"));
    m_site->setEditable(true);
    m_site->lineEdit()->setReadOnly(true);
    m_category = new QComboBox(header);
    m_category->setObjectName(QStringLiteral("Cmb(1)"));
    m_category->setEditable(true);
    m_category->lineEdit()->setReadOnly(true);
    m_priceLocked = new QCheckBox(QStringLiteral("入库时不允许修改单价(以本计划为准)"), header);
    m_priceLocked->setObjectName(QStringLiteral("CK"));
    m_priceHidden = new QCheckBox(QStringLiteral("入库时隐藏此处价格"), header);
    m_priceHidden->setObjectName(QStringLiteral("Ckjg"));
    m_rental = new QCheckBox(QStringLiteral("租赁计划"), header);
    m_rental->setObjectName(QStringLiteral("Ckzl"));
    for (QCheckBox* box : {m_priceLocked, m_priceHidden, m_rental})
        box->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto label = [header](const QString& text) { return new QLabel(text, header); };
    grid->addWidget(label(QStringLiteral("计划单号：")), 0, 0);
    grid->addWidget(m_number, 0, 1);
    grid->addWidget(label(QStringLiteral("工地(项目)名称：")), 0, 2);
    grid->addWidget(m_site, 0, 3);
    grid->addWidget(label(QStringLiteral("计划名称：")), 1, 0);
    grid->addWidget(m_name, 1, 1);
    grid->addWidget(label(QStringLiteral("计划日期：")), 1, 2);
    grid->addWidget(m_date, 1, 3);
    grid->addWidget(label(QStringLiteral("计划人：")), 2, 0);
    grid->addWidget(m_maker, 2, 1);
    grid->addWidget(label(QStringLiteral("采购材料类别：")), 2, 2);
    grid->addWidget(m_category, 2, 3);
    grid->addWidget(label(QStringLiteral("分部工程或进度：")), 3, 0);
    grid->addWidget(m_stage, 3, 1);
    grid->addWidget(label(QStringLiteral("备注：")), 3, 2);
    grid->addWidget(m_remark, 3, 3);
    grid->addWidget(m_priceLocked, 4, 1);
    grid->addWidget(m_priceHidden, 4, 2);
    grid->addWidget(m_rental, 4, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    layout->addWidget(header);

    using E = LineGrid::Editor;
    const LineGrid::Column none{E::None, {}};
    const LineGrid::Column number{E::Number, QStringLiteral("TxtIn")};
    m_lines = new LineGrid(ctx.prompt(), kLineFormat,
                           {none, none, none, none, none, none, none, number, number, none, none}, kLineRows,
                           documentPanel());
    m_lines->grid()->setColWidthsTwips({600, 700, 900, 1200, 1300, 600, 850, 850, 1000, 1300, 2500});
    layout->addWidget(m_lines);

    m_lines->beforeOpen = [this](int row, int col) { return mayEdit(row, col); };
    m_lines->committed = [this](int row, int col, const QString&) {
        const double qty = leadingNumber(m_lines->cell(row, ColQty));
        const double price = leadingNumber(m_lines->cell(row, ColPrice));
        if (col == ColPrice && qty != 0 && price != 0)
            m_lines->setCell(row, ColAmount, plainNumber(round15(qty * price)));
        updateTotal();
    };
    planning::proposeAmountOnFocus(*m_lines, {ColQty, ColPrice, ColAmount});
    // Enter walks price → amount → the next line's price.
    m_lines->nextCell = [this](int row, int col) -> std::optional<QPair<int, int>> {
        if (col == ColPrice)
            return QPair<int, int>{row, ColAmount};
        if (row < m_lineCount)
            return QPair<int, int>{row + 1, ColPrice};
        return std::nullopt;
    };
    finishSetup();
}

// Only the prices and amounts of a pending plan, at the site's plan-change level.
bool PlanAuditWindow::mayEdit(int row, int col) const
{
    if (!shown() || shownList() != 0 || m_editLevel == 0 || m_editLevel != level())
        return false;
    return row >= 1 && row <= m_lineCount && (col == ColPrice || col == ColAmount);
}

void PlanAuditWindow::updateTotal()
{
    qint64 cents = 0;
    for (int r = 1; r <= m_lineCount; ++r)
        cents += toCents(leadingNumber(m_lines->cell(r, ColAmount)));
    m_lines->setCell(m_lineCount + 1, ColAmount, centsText(cents));
}

bool PlanAuditWindow::showDocument(const AuditListRow& row)
{
    const std::optional<StoredPlan> plan = loadPlan(ctx().db(), row.key, LineOrder::Stored);
    if (!plan)
        return false;
    m_header = plan->header;
    m_number->setText(row.key);
    m_site->setEditText(row.site);
    m_name->setText(m_header.name);
    m_date->setText(m_header.date);
    m_maker->setText(m_header.maker);
    m_remark->setText(m_header.remark);
    m_stage->setText(m_header.stage);
    m_priceLocked->setChecked(m_header.priceLocked);
    m_priceHidden->setChecked(m_header.priceHidden);
    m_rental->setChecked(m_header.rental);
    m_lineCount = int(plan->lines.size());
    m_lines->resetRows(std::max(kLineRows, m_lineCount + 1));
    int r = 1;
    for (PlanLine l : plan->lines) {
        l.no = r;
        const GridRow cells = gridRowOf(l);
        for (int c = ColCategory; c < PlanColumnCount; ++c)
            m_lines->setCell(r, c, cells[c]);
        ++r;
    }
    m_lines->setCell(m_lineCount + 1, ColNo, QStringLiteral("合计"));
    updateTotal();
    m_editLevel = AuditDepth::of(ctx().db(), row.site.trimmed(), audit_fn::kPlanEdit);
    return true;
}

void PlanAuditWindow::clearDocument()
{
    for (QLineEdit* box : {m_number, m_name, m_date, m_maker, m_remark, m_stage})
        box->clear();
    m_site->setEditText({});
    m_category->setEditText({});
    m_priceLocked->setChecked(false);
    m_lines->hideEditors();
    m_lines->resetRows(kLineRows);
    m_lineCount = 0;
    m_header = {};
}

// At the plan-change level the decision writes the grid's lines back; the
// kit's fingerprint of the plan shown refuses it when the planner saved
// again since.
bool PlanAuditWindow::beforeDecision(const QString& decision)
{
    Q_UNUSED(decision);
    clearPendingRewrite();
    m_lines->hideEditors();
    if (shown() && shownList() == 0 && m_editLevel != 0 && m_editLevel == level())
        setPendingRewrite(shown()->key, m_header, linesOfGrid(m_lines->rowsText().mid(0, m_lineCount)));
    return true;
}

void PlanAuditWindow::afterDecision(const AuditResult& result, const QString& decision)
{
    Q_UNUSED(decision);
    const QString number = shown() ? shown()->key : QString();
    clearPendingRewrite();
    if (result.cameIntoForce && ctx().prompt().ask(QStringLiteral("是否打印计划单")) &&
        fillPlanPrint(ctx().db(), ctx().session(), number) == PlanPrint::Done)
        ShowReport(ctx(), ctx().session().printTable(), kAuditedPlanReport);
}

void PlanAuditWindow::print()
{
    if (!shown())
        return;
    switch (fillPlanPrint(ctx().db(), ctx().session(), shown()->key)) {
    case PlanPrint::Done:
        ShowReport(ctx(), ctx().session().printTable(), kAuditedPlanReport);
        break;
    case PlanPrint::NoLines:
        ctx().prompt().message(kNothingToPrint, kAppTitle);
        break;
    case PlanPrint::Failed:
        ctx().prompt().message(kPrintFailed);
        break;
    }
}

} // namespace yq::plans
