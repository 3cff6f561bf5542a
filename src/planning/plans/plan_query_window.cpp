#include "planning/plans/plan_query_window.h"

#include "documents/ui/list_panel.h"
#include "pickers/doc_query/query_opener.h"
#include "ui/named_widgets.h"
#include "seams/shell.h"
#include "session/app_context.h"
#include "ui/list_grid.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace yq::plans {

namespace {

const QString kListFormat = QStringLiteral("^序号|^计划编号|^工地名称|^计划名称|^计划日期|^计划人|备注|租赁标志|进度标志");

} // namespace

PlanQueryWindow::PlanQueryWindow(AppContext& ctx, Layout layout, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_layout(std::move(layout))
{
    setObjectName(m_layout.name);
    setWindowTitle(m_layout.name);
    auto* outer = new QVBoxLayout(this);
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (int i = 0; i < m_layout.keys.size(); ++i) {
        QAction* a = m_toolbar->addAction(m_layout.keys[i]);
        // Without a configured calculator its key is not offered.
        a->setVisible(m_layout.keys[i] != QStringLiteral("计算器") || !ctx.install.calculator.isEmpty());
        connect(a, &QAction::triggered, this, [this, i] { pressKey(i + 1); });
        m_keys << a;
    }
    outer->addWidget(m_toolbar);

    m_list = new ListPanel(ctx.prompt(), this);
    m_list->setHeader(kListFormat, {1000, 2000, 2500, 2500, 1800, 1800, 3000, 1500, 1500});
    m_list->setHint(QStringLiteral("注意：用鼠标双击想要查看的计划单，系统将自动显示该计划单的明细"));
    auto* stepRow = new QHBoxLayout;
    stepRow->addWidget(m_list->toolbar());
    stepRow->addWidget(m_list->previousButton());
    stepRow->addWidget(m_list->nextButton());
    stepRow->addStretch(1);
    outer->addLayout(stepRow);

    // The list lies over the detail panel while it is shown.
    auto* area = new QWidget(this);
    auto* stack = new QGridLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);
    m_detail = new QWidget(area);
    m_detail->setObjectName(QStringLiteral("Picture1(0)"));
    auto* detail = new QVBoxLayout(m_detail);
    auto* title = new QLabel(m_layout.title, m_detail);
    title->setObjectName(QStringLiteral("Label1(0)"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold;"));
    detail->addWidget(title);

    m_header = new QWidget(m_detail);
    auto* grid = new QGridLayout(m_header);
    for (int i = 0; i <= 5; ++i) {
        QLineEdit* b = namedTextBox(QStringLiteral("Txt(%1)").arg(i), m_header);
        b->setReadOnly(true);
        m_boxes << b;
    }
    m_site = new QComboBox(m_header);
    m_site->setObjectName(QStringLiteral("Cmb(0)"));
    m_site->setEditable(true);
    m_site->lineEdit()->setReadOnly(true);
    auto place = [this, grid](const QString& labelName, const QString& text, QWidget* field, int row, int col) {
        auto* l = new QLabel(text, m_header);
        l->setObjectName(labelName);
        l->setBuddy(field);
        grid->addWidget(l, row, col);
        grid->addWidget(field, row, col + 1);
    };
    place(QStringLiteral("Label2(1)"), QStringLiteral("计划单号："), m_boxes[0], 0, 0);
    place(QStringLiteral("Label1(1)"), QStringLiteral("工地(项目)名称："), m_site, 0, 2);
    place(QStringLiteral("Label1(3)"), QStringLiteral("计划名称："), m_boxes[1], 1, 0);
    place(QStringLiteral("Label2(0)"), QStringLiteral("计划日期："), m_boxes[2], 1, 2);
    place(QStringLiteral("Label1(5)"), QStringLiteral("计划人："), m_boxes[3], 2, 0);
    place(QStringLiteral("Label1(6)"), QStringLiteral("分部工程或进度："), m_boxes[5], 2, 2);
    place(QStringLiteral("Label1(4)"), QStringLiteral("备注："), m_boxes[4], 3, 0);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    detail->addWidget(m_header);

    m_grid = new ListGrid(QStringLiteral("MSH"), m_layout.gridFormat, m_detail);
    QList<int> widths = m_layout.gridWidths;
    for (int c = 0; c < widths.size(); ++c)
        m_grid->setColWidthTwips(c, widths[c]);
    detail->addWidget(m_grid, 1);
    auto* hint = new QLabel(m_layout.hint, m_detail);
    detail->addWidget(hint);

    stack->addWidget(m_detail, 0, 0);
    stack->addWidget(m_list, 0, 0);
    outer->addWidget(area, 1);

    connect(m_list, &ListPanel::rowChosen, this, [this](int row) { loadListRow(row); });
    resetFrame();
}

QLabel* PlanQueryWindow::labelOf(QWidget* field) const
{
    for (QLabel* l : m_header->findChildren<QLabel*>())
        if (l->buddy() == field)
            return l;
    return nullptr;
}

void PlanQueryWindow::pressKey(int index)
{
    if (index < 1 || index > m_keys.size())
        return;
    m_list->previousButton()->hide();
    m_list->nextButton()->hide();
    keyPressed(index);
}

bool PlanQueryWindow::loadListRow(int row)
{
    if (row < 1 || row > m_list->grid()->dataRows())
        return false;
    const QString number = m_list->grid()->text(row, 1).trimmed();
    if (number.isEmpty() || !loadPlan(number))
        return false;
    m_detail->setEnabled(true);
    m_list->acceptChosen(row);
    return true;
}

void PlanQueryWindow::runQuery()
{
    docquery::applyQueryOutcome(*this, docquery::openDocQuery(m_ctx, m_layout.queryCode, this));
}

void PlanQueryWindow::clearDetail()
{
    for (QLineEdit* b : m_boxes)
        b->clear();
    m_site->setEditText({});
    m_grid->clearRows();
    m_grid->setDataRows(m_layout.gridRows);
    m_grid->stripe();
}

void PlanQueryWindow::resetFrame()
{
    clearDetail();
    m_list->grid()->clearRows();
    m_list->hideAll();
    m_detail->setEnabled(false);
}

void PlanQueryWindow::startCalculator()
{
    if (m_ctx.shell() && !m_ctx.install.calculator.isEmpty())
        m_ctx.shell()->start(m_ctx.install.calculator);
}

} // namespace yq::plans
