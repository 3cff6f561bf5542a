#include "planning/budget_audit/execution_window.h"

#include "pickers/batch/batch_open.h"
#include "pickers/batch/batch_targets.h"
#include "pickers/batch/list_sources.h"
#include "pickers/batch/material_picker.h"
#include "pickers/batch/person_picker.h"
#include "pickers/generic/generic_picker.h"
#include "report/show_report.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/enter_navigation.h"
#include "ui/grouped_header.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "ui/screen_fit.h"
#include "ui/window_registry.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace yq::budget_audit {

namespace {

const QString kGridFormat = QStringLiteral("^序号|^类别|^品名|^规格|^单位|^预算数量|^预算单价|^预算金额|^实际用量|^实际单价|"
                                           "^实际金额|^超预算用量|^超预算率|^超预算金额");
const QStringList kGroups = {{}, {}, {}, {}, {}, "预算", "预算", "预算", "实际", "实际", "实际", "超预算", "超预算", "超预算"};
const QString kReport = QStringLiteral("yszxhz.rpt");
const QString kStockDetail = QStringLiteral("原材料库存明细");
const QString kNoDate = QStringLiteral("QDateEdit { color: transparent; }");

QToolButton* pickerButton(const QString& name, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(QStringLiteral("…"));
    return b;
}

} // namespace

ExecutionWindow::ExecutionWindow(AppContext& ctx, const WindowArgs&, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(kExecutionWindow);
    setWindowTitle(kExecutionWindow);
    build();
    reset();
    installEnterNavigation(this);
    fitToScreen(this);
}

void ExecutionWindow::build()
{
    auto* outer = new QVBoxLayout(this);
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(m_toolbar->addAction(QStringLiteral("查询")), &QAction::triggered, this, &ExecutionWindow::runQuery);
    connect(m_toolbar->addAction(QStringLiteral("清空")), &QAction::triggered, this, &ExecutionWindow::reset);
    connect(m_toolbar->addAction(QStringLiteral("打印")), &QAction::triggered, this, &ExecutionWindow::printResult);
    QAction* detail = m_toolbar->addAction(QStringLiteral("明细"));
    detail->setVisible(false);
    detail->setEnabled(false);
    connect(detail, &QAction::triggered, this, &ExecutionWindow::drillDown);
    connect(m_toolbar->addAction(QStringLiteral("退出")), &QAction::triggered, this, &QDialog::close);
    outer->addWidget(m_toolbar);

    auto* form = new QGridLayout;
    auto combo = [this](const QString& name, bool editable) {
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        c->setEditable(true);
        if (!editable) {
            c->lineEdit()->setReadOnly(true);
            c->setEnabled(false);
        }
        c->setMinimumWidth(200);
        return c;
    };
    m_site = combo(QStringLiteral("Cmb(0)"), false);
    m_budget = combo(QStringLiteral("Cmb(4)"), false);
    m_category = combo(QStringLiteral("Cmb(1)"), true);
    m_name = combo(QStringLiteral("Cmb(3)"), true);
    m_category->installEventFilter(this);
    m_name->installEventFilter(this);
    auto withButton = [this](QWidget* box, QToolButton* button) {
        auto* row = new QHBoxLayout;
        row->setSpacing(2);
        row->addWidget(box, 1);
        row->addWidget(button);
        return row;
    };
    QToolButton* siteButton = pickerButton(QStringLiteral("cmdgd"), this);
    QToolButton* budgetButton = pickerButton(QStringLiteral("cmdgys"), this);
    QToolButton* materialButton = pickerButton(QStringLiteral("CmdLoad"), this);
    connect(siteButton, &QToolButton::clicked, this, &ExecutionWindow::pickSite);
    connect(budgetButton, &QToolButton::clicked, this, &ExecutionWindow::pickBudget);
    connect(materialButton, &QToolButton::clicked, this, &ExecutionWindow::pickMaterial);

    auto dateBox = [this](const QString& picker, const QString& text, QDateEdit*& edit, QLineEdit*& bound) {
        edit = new QDateEdit(this);
        edit->setObjectName(picker);
        edit->setCalendarPopup(true);
        bound = new QLineEdit(this);
        bound->setObjectName(text);
        bound->setVisible(false);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        connect(edit, &QDateEdit::dateChanged, this, [edit, bound](const QDate& d) {
            // A date the user picked shows and becomes the bound from now on.
            edit->setStyleSheet({});
            bound->setText(d.toString(QStringLiteral("yyyy-MM-dd")));
        });
    };
    dateBox(QStringLiteral("DTP(1)"), QStringLiteral("Txt(1)"), m_from, m_fromText);
    dateBox(QStringLiteral("DTP(2)"), QStringLiteral("Txt(2)"), m_to, m_toText);

    form->addWidget(new QLabel(QStringLiteral("工地名称"), this), 0, 0);
    form->addLayout(withButton(m_site, siteButton), 0, 1);
    form->addWidget(new QLabel(QStringLiteral("预算编号"), this), 0, 2);
    form->addLayout(withButton(m_budget, budgetButton), 0, 3);
    form->addWidget(new QLabel(QStringLiteral("开始日期："), this), 0, 4);
    form->addWidget(m_from, 0, 5);
    form->addWidget(new QLabel(QStringLiteral("大类"), this), 1, 0);
    form->addWidget(m_category, 1, 1);
    form->addWidget(new QLabel(QStringLiteral("材料名称"), this), 1, 2);
    form->addLayout(withButton(m_name, materialButton), 1, 3);
    form->addWidget(new QLabel(QStringLiteral("结束日期："), this), 1, 4);
    form->addWidget(m_to, 1, 5);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    outer->addLayout(form);

    auto* gridHost = new QWidget(this);
    auto* gridLayout = new QGridLayout(gridHost);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    m_grid = new ListGrid(QStringLiteral("MSF"), kGridFormat, gridHost);
    m_grid->setFixedCols(0);
    installGroupedHeader(m_grid, kGroups);
    gridLayout->addWidget(m_grid, 0, 0);
    m_busy = new QPushButton(QStringLiteral("       系统正在查询汇总数据，请稍后。。。。。。。。。"), gridHost);
    m_busy->setObjectName(QStringLiteral("Cmd"));
    m_busy->setStyleSheet(QStringLiteral("font-weight: bold; background-color: rgb(173, 216, 230);"));
    m_busy->setMinimumHeight(60);
    m_busy->setVisible(false);
    gridLayout->addWidget(m_busy, 0, 0, Qt::AlignCenter);
    outer->addWidget(gridHost, 1);
    connect(m_grid, &ListGrid::currentRowChanged, this, &ExecutionWindow::highlight);
    connect(m_grid, &ListGrid::rowDoubleClicked, this, [this] { drillDown(); });

    auto* note = new QLabel(QStringLiteral("注意：1、实际用量汇总中包含：直进直出材料+出库-退库"), this);
    note->setObjectName(QStringLiteral("Label2(0)"));
    outer->addWidget(note);
}

void ExecutionWindow::layOutGrid()
{
    m_grid->clearRows();
    m_grid->setColWidthsTwips({700, 1000, 1500, 1200, 600, 1200, 1200, 1200, 1200, 1200, 1300, 1300, 1100, 1300});
    m_grid->setDataRows(48);
    m_highlighted = 0;
}

void ExecutionWindow::reset()
{
    for (QComboBox* c : {m_site, m_category, m_name, m_budget})
        c->setEditText({});
    m_fromText->clear();
    m_toText->clear();
    for (QDateEdit* d : {m_from, m_to}) {
        const QSignalBlocker block(d);
        // No date shown until the user picks one.
        d->setStyleSheet(kNoDate);
        d->setDate(m_ctx.clock().today());
    }
    layOutGrid();
}

ExecutionFilter ExecutionWindow::filter() const
{
    ExecutionFilter f;
    f.usage.site = m_site->currentText().trimmed();
    f.usage.category = m_category->currentText().trimmed();
    f.usage.name = m_name->currentText().trimmed();
    f.usage.dateFrom = m_fromText->text().trimmed();
    f.usage.dateTo = m_toText->text().trimmed();
    f.budgetNo = m_budget->currentText().trimmed();
    return f;
}

void ExecutionWindow::runQuery()
{
    const ExecutionFilter f = filter();
    if (f.usage.site.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("工地名称不能为空！"));
        return;
    }
    m_busy->setVisible(true);
    m_busy->raise();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_ctx.db().keepAlive();
    const std::optional<ExecutionResult> result = budgetExecution(m_ctx.db(), m_ctx.session(), f);
    if (result) {
        QList<QStringList> rows;
        rows.reserve(result->rows.size() + 1);
        for (int i = 0; i < result->rows.size(); ++i)
            rows << executionCells(i + 1, result->rows[i]);
        rows << executionTotals(*result);
        m_grid->clearRows();
        m_highlighted = 0;
        m_grid->appendRows(rows);
    }
    m_busy->setVisible(false);
}

void ExecutionWindow::printResult()
{
    // At least one material above the totals row.
    if (m_grid->dataRows() < 2 || m_grid->text(2, 0).isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("列表中没有符合的打印数据，请先查询，再打印！"));
        return;
    }
    ShowReport(m_ctx, m_ctx.session().printTable(), kReport);
}

void ExecutionWindow::drillDown()
{
    if (!m_ctx.windows().has(kStockDetail))
        return;
    const int row = m_grid->currentRow();
    WindowArgs args;
    args.values = {{QStringLiteral("类别"), m_grid->text(row, 1)},
                   {QStringLiteral("品名"), m_grid->text(row, 2)},
                   {QStringLiteral("规格"), m_grid->text(row, 3)},
                   {QStringLiteral("工地名称"), m_site->currentText().trimmed()}};
    m_ctx.windows().openModal(kStockDetail, m_ctx, args, this);
}

void ExecutionWindow::highlight(int row)
{
    m_grid->setUpdatesEnabled(false);
    if (m_highlighted >= 1 && m_highlighted <= m_grid->dataRows())
        for (int c = 1; c < 14; ++c)
            m_grid->setCellColor(m_highlighted, c, QColor(255, 255, 255));
    if (row >= 1)
        for (int c = 1; c < 14; ++c)
            m_grid->setCellColor(row, c, QColor(128, 128, 255));
    m_grid->setUpdatesEnabled(true);
    m_highlighted = row;
}

void ExecutionWindow::pickSite()
{
    batch::ComboTarget target(m_site);
    batch::PersonPickRequest request;
    request.mode = 118;
    request.targets.text = &target;
    batch::openPersonPicker(m_ctx, request, this);
}

void ExecutionWindow::pickBudget()
{
    const QString site = m_site->currentText().trimmed();
    if (site.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("请选择工地名称！"));
        pickSite();
        return;
    }
    pickers::PickRequest request;
    request.mode = 18;
    request.caption = QStringLiteral("预算选取");
    request.callerValue = m_site->currentText();
    const std::optional<pickers::PickResult> chosen = pickers::pickOne(m_ctx, request, this);
    // Closing the picker without a choice empties the budget number.
    m_budget->setEditText(chosen ? chosen->r1 : QString());
}

void ExecutionWindow::pickMaterial()
{
    batch::pickStockNameInto(m_ctx, m_category->currentText(), m_name, this);
}

bool ExecutionWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // The lists are read afresh each time their box is entered.
        if (watched == m_category)
            FillCombo(m_ctx.db(), m_category, QStringLiteral("select distinct 类别 from 材料规格表"));
        else if (watched == m_name) {
            const QString category = m_category->currentText().trimmed();
            if (category.isEmpty())
                FillCombo(m_ctx.db(), m_name, QStringLiteral("select distinct 品名 from 材料品名表"));
            else
                FillCombo(m_ctx.db(), m_name, QStringLiteral("select distinct 品名 from 材料品名表 where 类别 = ?"),
                          {category});
        }
    }
    return QDialog::eventFilter(watched, event);
}

void registerExecutionWindows(WindowRegistry& registry)
{
    registry.add(kExecutionWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new ExecutionWindow(ctx, args, parent);
    });
}

} // namespace yq::budget_audit
