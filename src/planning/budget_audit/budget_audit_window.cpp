#include "planning/budget_audit/budget_audit_window.h"

#include "documents/audit_kinds.h"
#include "planning/budgets/budget_print.h"
#include "planning/budgets/budget_store.h"
#include "report/show_report.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/list_grid.h"
#include "util/numbers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace yq::budget_audit {

namespace {

constexpr int kBudgetKindIndex = 2;
const QString kLineFormat =
    QStringLiteral("^序号|^类别|^二级类别|^品名|^规格|^单位|^预算数量|^预算单价(元)|^预算金额(元)");

AuditWindowSpec budgetAuditSpec()
{
    AuditWindowSpec s;
    s.name = kWindow;
    s.kind = auditKindByIndex(kBudgetKindIndex);
    s.listFormat = QStringLiteral("^序号|^预算编号|^工地名称");
    s.listWidths = {600, 1800, 2300};
    s.attachments = AuditWindowSpec::Attachments::View;
    s.noPrintMessage = QStringLiteral("请在已审核列表里选择要大于的计划单！");
    return s;
}

QString numberText(double v)
{
    return plainNumber(v);
}

} // namespace

BudgetAuditWindow::BudgetAuditWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent)
    : AuditWindowBase(ctx, args, budgetAuditSpec(), parent)
{
    buildDocument();
    findChild<QLabel*>(QStringLiteral("Label3(0)"))->setText(QStringLiteral("注：待审核显示本用户有权限审核的预算"));
    findChild<QLabel*>(QStringLiteral("Label3(1)"))->setText(QStringLiteral("注：已审核显示由本用户所审核的预算"));
    // The attachments are only viewed here.
    for (const char* name : {"Cmd(1)", "Cmd(3)"})
        if (auto* b = findChild<QWidget*>(QString::fromLatin1(name)))
            b->hide();
    finishSetup();
}

void BudgetAuditWindow::buildDocument()
{
    auto* layout = new QVBoxLayout(documentPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* header = new QGridLayout;
    const char* labels[] = {"预算单号：", "预算名称：", "预算日期：", "预算人：", "备注：", "分部工程或进度："};
    for (int i = 0; i < 6; ++i) {
        m_txt[i] = new QLineEdit(documentPanel());
        m_txt[i]->setObjectName(QStringLiteral("Txt(%1)").arg(i));
        m_txt[i]->setReadOnly(true);
    }
    m_site = new QComboBox(documentPanel());
    m_site->setObjectName(QStringLiteral("Cmb(0)"));
    m_site->setEditable(true);
    m_site->lineEdit()->setReadOnly(true);
    m_category = new QComboBox(documentPanel());
    m_category->setObjectName(QStringLiteral("Cmb(1)"));
    m_category->setEditable(true);
    m_category->lineEdit()->setReadOnly(true);
    auto put = [&](int row, int col, const QString& label, QWidget* w) {
        header->addWidget(new QLabel(label, documentPanel()), row, col * 2);
        header->addWidget(w, row, col * 2 + 1);
    };
    put(0, 0, QString::fromUtf8(labels[0]), m_txt[0]);
    put(0, 1, QStringLiteral("工地(项目)名称："), m_site);
    put(1, 0, QString::fromUtf8(labels[1]), m_txt[1]);
    put(1, 1, QString::fromUtf8(labels[2]), m_txt[2]);
    put(2, 0, QString::fromUtf8(labels[3]), m_txt[3]);
    put(2, 1, QStringLiteral("采购材料类别："), m_category);
    put(3, 0, QString::fromUtf8(labels[5]), m_txt[5]);
    put(3, 1, QString::fromUtf8(labels[4]), m_txt[4]);
    header->setColumnStretch(1, 1);
    header->setColumnStretch(3, 1);
    layout->addLayout(header);
    m_lines = new ListGrid(QStringLiteral("MSH"), kLineFormat, documentPanel());
    layOutLines();
    layout->addWidget(m_lines, 1);
}

void BudgetAuditWindow::layOutLines()
{
    m_lines->clearRows();
    m_lines->setFormat(kLineFormat);
    m_lines->setColWidthsTwips({600, 900, 900, 1000, 1000, 800, 1000, 1300, 1300});
}

void BudgetAuditWindow::clearDocument()
{
    for (QLineEdit* t : m_txt)
        t->clear();
    m_site->setEditText({});
    m_category->setEditText({});
    layOutLines();
}

bool BudgetAuditWindow::showDocument(const AuditListRow& row)
{
    m_txt[0]->setText(row.key);
    m_site->setEditText(row.site);
    const std::optional<budgets::StoredBudget> budget = budgets::LoadBudget(ctx().db(), row.key.trimmed());
    if (!budget)
        return true; // a budget without lines leaves its boxes as they are
    const budgets::BudgetHeader& h = budget->header;
    m_txt[1]->setText(h.name);
    m_txt[2]->setText(h.date);
    m_txt[3]->setText(h.maker);
    m_txt[4]->setText(h.remark);
    m_txt[5]->setText(h.stage);
    QList<QStringList> rows;
    rows.reserve(budget->lines.size());
    for (const budgets::BudgetLine& l : budget->lines)
        rows << QStringList{l.category, l.category2, l.name, l.spec, l.unit.isEmpty() ? QStringLiteral("无") : l.unit,
                            numberText(l.qty), numberText(l.price), numberText(l.amount)};
    m_lines->appendRows(rows);
    return true;
}

bool BudgetAuditWindow::printBudget(const QString& number)
{
    const std::optional<budgets::StoredBudget> budget = budgets::LoadBudget(ctx().db(), number);
    const AuditTrailView trail = engine().trail(kind(), number);
    const budgets::PrintFill fill =
        budget ? budgets::FillBudgetPrint(ctx().db(), ctx().session(), budget->header, budget->lines,
                                          budgets::printAuditOf(trail, level()))
               : budgets::PrintFill::NoLines;
    if (fill == budgets::PrintFill::NoLines) {
        ctx().prompt().message(QStringLiteral("没有查询的数据系统无法打印！"));
        return false;
    }
    if (fill == budgets::PrintFill::Failed) {
        ctx().prompt().message(QStringLiteral("打印数据出错！"));
        return false;
    }
    return ShowReport(ctx(), ctx().session().printTable(), budgets::kAuditedBudgetReport);
}

bool BudgetAuditWindow::printShown()
{
    if (!shown()) {
        ctx().prompt().message(spec().noPrintMessage, kAppTitle);
        return false;
    }
    return printBudget(shown()->key.trimmed());
}

void BudgetAuditWindow::print()
{
    printShown();
}

void BudgetAuditWindow::afterDecision(const AuditResult& result, const QString& decision)
{
    // The last approval puts the budget in force: offer its print.
    if (!result.cameIntoForce || decision != QStringLiteral("通过") || !shown())
        return;
    if (ctx().prompt().ask(QStringLiteral("是否打印预算单")))
        printBudget(shown()->key.trimmed());
}

void registerBudgetAuditWindows(WindowRegistry& registry)
{
    registry.add(kWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new BudgetAuditWindow(ctx, args, parent);
    });
}

} // namespace yq::budget_audit
