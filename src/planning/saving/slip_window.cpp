#include "planning/saving/slip_window.h"

#include "documents/ui/list_panel.h"
#include "pickers/batch/batch_open.h"
#include "pickers/batch/batch_targets.h"
#include "pickers/batch/person_picker.h"
#include "pickers/generic/generic_picker.h"
#include "planning/saving/cell_editor.h"
#include "planning/saving/slip_grids.h"
#include "planning/saving/slip_print.h"
#include "report/show_report.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "sheets/sheet_reader.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "util/date_text.h"
#include "util/money.h"
#include "util/numbers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace yq::saving {

namespace {

const QString kDateFormatMessage = QStringLiteral("日期格式输入不正确，正确格式\r\n应为( ####-##-##)。");
const QString kStockDetail = QStringLiteral("原材料库存明细");

EntryWindowSpec slipSpec()
{
    EntryWindowSpec s;
    s.name = kSlipWindow;
    s.caption = QStringLiteral("节材确认单");
    s.kind = slipKind();
    s.keys = {{EntryKey::Query, QStringLiteral("查询")}, {EntryKey::New, QStringLiteral("添加")},
              {EntryKey::Save, QStringLiteral("保存")},  {EntryKey::Delete, QStringLiteral("删除")},
              {EntryKey::Print, QStringLiteral("打印")}, {EntryKey::Reset, QStringLiteral("刷新")},
              {EntryKey::Exit, QStringLiteral("退出")}};
    s.listFormat = QStringLiteral("^序号|编号|^工地名称|^预算编号|^预算名称|^经办人|^日期");
    s.listWidths = {1000, 1800, 1900, 1500, 1500, 1500, 3500};
    s.listHint = QStringLiteral("注意：用鼠标双击想要查看的单据，系统将自动显示单据的明细");
    s.attachmentRules = {kAttachmentLimit, DeleteRule::AnyUser, AttachmentRules{}.fileFilter};
    s.deleteQuestion.clear(); // the slip is deleted without a question
    return s;
}

QLineEdit* textBox(const QString& name, QWidget* parent, bool readOnly = false)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(255);
    box->setReadOnly(readOnly);
    return box;
}

QComboBox* comboBox(const QString& name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setMinimumWidth(160);
    return box;
}

QPushButton* smallButton(const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(QStringLiteral("…"), parent);
    b->setObjectName(name);
    b->setMaximumWidth(32);
    return b;
}

QHBoxLayout* withButton(QWidget* box, QWidget* button)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(box, 1);
    row->addWidget(button);
    return row;
}

} // namespace

SlipWindow::SlipWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent)
    : EntryWindowBase(ctx, args, slipSpec(), parent)
{
    auto* layout = new QVBoxLayout(documentPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    buildFind(documentPanel());
    buildHeader(documentPanel());
    buildShares();
    finishSetup();
}

void SlipWindow::buildHeader(QWidget* panel)
{
    auto* header = new QWidget(panel);
    auto* grid = new QGridLayout(header);
    m_number = textBox(QStringLiteral("Txt(0)"), header, true);
    m_handler = textBox(QStringLiteral("Txt(1)"), header, true);
    m_date = textBox(QStringLiteral("Txt(2)"), header, true);
    m_budgetName = textBox(QStringLiteral("Txt(3)"), header, true);
    m_site = comboBox(QStringLiteral("Cmb(0)"), header);
    m_site->lineEdit()->setReadOnly(true);
    m_budget = comboBox(QStringLiteral("Cmb(4)"), header);
    m_budget->lineEdit()->setReadOnly(true);
    m_controlled = new QCheckBox(QStringLiteral("参与控制的材料"), header);
    m_controlled->setObjectName(QStringLiteral("Ck"));
    auto* compute = new QPushButton(QStringLiteral("确认计算"), header);
    compute->setObjectName(QStringLiteral("Command1"));
    auto* siteButton = smallButton(QStringLiteral("cmdgd"), header);
    auto* budgetButton = smallButton(QStringLiteral("cmdgys"), header);
    connect(siteButton, &QPushButton::clicked, this, &SlipWindow::pickSite);
    connect(budgetButton, &QPushButton::clicked, this, &SlipWindow::pickBudget);
    connect(compute, &QPushButton::clicked, this, &SlipWindow::calculate);

    auto label = [header](const QString& text) { return new QLabel(text, header); };
    grid->addWidget(label(QStringLiteral("编号：")), 0, 0);
    grid->addWidget(m_number, 0, 1);
    grid->addWidget(label(QStringLiteral("工地名称")), 0, 2);
    grid->addLayout(withButton(m_site, siteButton), 0, 3);
    grid->addWidget(label(QStringLiteral("经办人：")), 0, 4);
    grid->addWidget(m_handler, 0, 5);
    grid->addWidget(label(QStringLiteral("预算编号")), 1, 0);
    grid->addLayout(withButton(m_budget, budgetButton), 1, 1);
    grid->addWidget(label(QStringLiteral("预算名称：")), 1, 2);
    grid->addWidget(m_budgetName, 1, 3);
    grid->addWidget(label(QStringLiteral("日期：")), 1, 4);
    grid->addWidget(m_date, 1, 5);
    auto* actions = new QHBoxLayout;
    actions->addWidget(m_controlled);
    actions->addStretch(1);
    actions->addWidget(compute);
    grid->addLayout(actions, 2, 0, 1, 6);
    for (int c : {1, 3, 5})
        grid->setColumnStretch(c, 1);
    panel->layout()->addWidget(header);

    auto* gridHost = new QWidget(panel);
    auto* hostLayout = new QGridLayout(gridHost);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    m_lines = new ListGrid(QStringLiteral("MSF"), {}, gridHost);
    layOutSlipLines(m_lines);
    hostLayout->addWidget(m_lines, 0, 0);
    m_busy = new QPushButton(QStringLiteral("       系统正在查询汇总数据，请稍后。。。。。。。。。"), gridHost);
    m_busy->setObjectName(QStringLiteral("Cmd1"));
    m_busy->setStyleSheet(QStringLiteral("font-weight: bold; background-color: rgb(173, 216, 230);"));
    m_busy->setMinimumHeight(60);
    m_busy->setVisible(false);
    hostLayout->addWidget(m_busy, 0, 0, Qt::AlignCenter);
    static_cast<QVBoxLayout*>(panel->layout())->addWidget(gridHost, 1);
    connect(m_lines, &ListGrid::rowDoubleClicked, this, [this](int row) {
        if (!ctx().windows().has(kStockDetail))
            return;
        WindowArgs args;
        args.values = {{QStringLiteral("类别"), m_lines->text(row, 1)},
                       {QStringLiteral("品名"), m_lines->text(row, 2)},
                       {QStringLiteral("规格"), m_lines->text(row, 3)},
                       {QStringLiteral("工地名称"), m_site->currentText().trimmed()}};
        ctx().windows().openModal(kStockDetail, ctx(), args, this);
    });
}

void SlipWindow::buildFind(QWidget* panel)
{
    m_find = new QFrame(panel);
    m_find->setObjectName(QStringLiteral("Pic2"));
    m_find->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(m_find);
    m_findSite = comboBox(QStringLiteral("Cmbfind(0)"), m_find);
    m_findBudget = comboBox(QStringLiteral("Cmbfind(1)"), m_find);
    m_findNumber = comboBox(QStringLiteral("Cmbfind(2)"), m_find);
    m_findFrom = textBox(QStringLiteral("Txtfind(0)"), m_find);
    m_findTo = textBox(QStringLiteral("Txtfind(1)"), m_find);
    m_findFrom->setPlaceholderText(QStringLiteral("yyyy-mm-dd"));
    m_findTo->setPlaceholderText(QStringLiteral("yyyy-mm-dd"));
    m_findBudget->installEventFilter(this);
    m_findNumber->installEventFilter(this);
    auto* siteButton = smallButton(QStringLiteral("cmdfindgd"), m_find);
    connect(siteButton, &QPushButton::clicked, this, &SlipWindow::pickFindSite);
    auto* run = new QPushButton(QStringLiteral("查询"), m_find);
    run->setObjectName(QStringLiteral("Button1"));
    connect(run, &QPushButton::clicked, this, &SlipWindow::runFind);
    auto* close = new QPushButton(QStringLiteral("×"), m_find);
    close->setObjectName(QStringLiteral("VsNetBut1"));
    close->setMaximumWidth(32);
    connect(close, &QPushButton::clicked, m_find, &QWidget::hide);
    grid->addWidget(new QLabel(QStringLiteral("工地名称："), m_find), 0, 0);
    grid->addLayout(withButton(m_findSite, siteButton), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("预算："), m_find), 0, 2);
    grid->addWidget(m_findBudget, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("编号："), m_find), 0, 4);
    grid->addWidget(m_findNumber, 0, 5);
    grid->addWidget(close, 0, 6);
    grid->addWidget(new QLabel(QStringLiteral("开始日期："), m_find), 1, 0);
    grid->addWidget(m_findFrom, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("结束日期："), m_find), 1, 2);
    grid->addWidget(m_findTo, 1, 3);
    grid->addWidget(run, 1, 5);
    m_find->hide();
    panel->layout()->addWidget(m_find);
}

void SlipWindow::buildShares()
{
    auto* page = new QWidget(tabs());
    page->setObjectName(QStringLiteral("节材分配明细"));
    auto* layout = new QVBoxLayout(page);
    m_shares = new ListGrid(QStringLiteral("MSFMX"), {}, page);
    layOutShares(m_shares);
    layout->addWidget(m_shares, 1);
    auto* again = new QPushButton(QStringLiteral("重新计算"), page);
    again->setObjectName(QStringLiteral("CmdMx"));
    connect(again, &QPushButton::clicked, this, &SlipWindow::reallocate);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(again);
    layout->addLayout(row);
    m_cellEditor = new CellEditor(m_shares, {4, 5}, ctx().prompt());
    tabs()->insertTab(1, page, QStringLiteral("节材分配明细"));
    tabs()->setCurrentWidget(page);
}

bool SlipWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && (watched == m_findBudget || watched == m_findNumber)) {
        // The lists of the site's slips are read afresh on entering.
        const SqlClause scope = ctx().session().sites.in(QStringLiteral("工地名称"));
        const QString column = watched == m_findBudget ? QStringLiteral("预算编号") : QStringLiteral("编号");
        Args args{m_findSite->currentText().trimmed()};
        args << scope.args;
        FillCombo(ctx().db(), static_cast<QComboBox*>(watched),
                  QStringLiteral("select distinct %1 from 节材确认表 where 工地名称 = ? and").arg(column) + scope.sql,
                  args);
    }
    return EntryWindowBase::eventFilter(watched, event);
}

void SlipWindow::clearDocument()
{
    for (QLineEdit* box : {m_number, m_handler, m_date, m_budgetName})
        box->clear();
    m_site->setEditText({});
    m_budget->setEditText({});
    layOutSlipLines(m_lines);
    m_cellEditor->forget();
    layOutShares(m_shares);
    m_slipLines.clear();
    m_total = 0;
    m_rules = {};
    m_requiredLines = 0;
    m_find->hide();
}

void SlipWindow::prepareNew(const QString& shownNumber)
{
    m_number->setText(shownNumber);
    m_handler->setText(ctx().session().curUserName);
    m_date->setText(ctx().clock().today().toString(QStringLiteral("yyyy-MM-dd")));
    m_controlled->setChecked(false);
    pickSite();
}

SlipHeader SlipWindow::header() const
{
    return {m_number->text().trimmed(),     m_site->currentText().trimmed(), m_budget->currentText().trimmed(),
            m_budgetName->text().trimmed(), m_handler->text().trimmed(),     m_date->text().trimmed()};
}

QList<SlipShare> SlipWindow::sharesOfGrid() const
{
    QList<SlipShare> shares;
    for (int r = 1; r <= m_shares->dataRows(); ++r) {
        if (m_shares->text(r, 1).trimmed().isEmpty())
            break;
        shares << SlipShare{m_shares->text(r, 1), m_shares->text(r, 2), leadingNumber(m_shares->text(r, 3)),
                            leadingNumber(m_shares->text(r, 4)), leadingNumber(m_shares->text(r, 5))};
    }
    return shares;
}

bool SlipWindow::checkInput()
{
    if (!isNewDocument() && loadedKey().isEmpty()) {
        ctx().prompt().message(kNoSlipOpen);
        return false;
    }
    if (m_site->currentText().trimmed().isEmpty()) {
        ctx().prompt().message(QStringLiteral("工地名称不能为空，请选择工地名称！"));
        return false;
    }
    m_cellEditor->commit();
    if (m_slipLines.isEmpty()) {
        ctx().prompt().message(kNoSlipLines);
        return false;
    }
    return true;
}

bool SlipWindow::writeRows(Db& db, const QString& key, const AuditStart& audit)
{
    SlipSave save;
    save.header = header();
    save.lines = m_slipLines;
    save.shares = sharesOfGrid();
    save.total = m_total;
    save.rules = m_rules;
    save.requiredLines = m_requiredLines;
    return writeSlipRows(db, key, audit, save, m_nothingEligible);
}

QString SlipWindow::writeRefusal() const
{
    return m_nothingEligible ? kNothingEligible : QString();
}

bool SlipWindow::unpostAtSave(Db& db, const DocRef& ref)
{
    return freeSlip(db, ref);
}

void SlipWindow::afterSave(const DocumentOutcome& outcome)
{
    // The save counted the lines: a further save must find them as its own.
    m_rules = {m_budget->currentText().trimmed(), false, true};
    m_requiredLines = 0;
    if (outcome.depth > 0) {
        ctx().prompt().message(QStringLiteral("审核通过后方可以打印节材确认单！"));
        return;
    }
    if (ctx().prompt().ask(QStringLiteral("是否打印节材确认单")) &&
        FillSlipPrint(ctx().db(), ctx().session(), outcome.key) != SlipPrint::Failed)
        ShowReport(ctx(), ctx().session().printTable(), kSlipReport);
}

void SlipWindow::showLines()
{
    QList<QStringList> rows;
    for (int i = 0; i < m_slipLines.size(); ++i)
        rows << slipLineCells(i + 1, m_slipLines[i]);
    qint64 budget = 0, actual = 0, saving = 0;
    slipTotals(m_slipLines, budget, actual, saving);
    showSlipLines(m_lines, rows, slipTotalCells(budget, actual, saving));
}

bool SlipWindow::loadDocument(const QString& key)
{
    AuditEngine e = engine();
    const std::optional<StoredSlip> slip = LoadSlip(e, key);
    if (!slip) {
        ctx().prompt().message(QStringLiteral("对不起，没有您要查询的结果！"));
        return false;
    }
    const SlipHeader& h = slip->header;
    m_number->setText(h.number);
    m_site->setEditText(h.site);
    m_budget->setEditText(h.budgetNo);
    m_budgetName->setText(h.budgetName);
    m_handler->setText(h.handler);
    m_date->setText(h.date);
    m_slipLines = slip->lines;
    m_total = slip->total;
    m_rules = {h.budgetNo, false, true};
    m_requiredLines = slip->flaggedLines;
    showLines();
    showShares(m_shares, slip->shares);
    return true;
}

void SlipWindow::print()
{
    printSlip(ctx(), loadedKey());
}

void SlipWindow::runQuery()
{
    m_findSite->setEditText({});
    m_findBudget->setEditText({});
    m_findNumber->setEditText({});
    listPanel()->hideAll();
    m_find->show();
}

void SlipWindow::runFind()
{
    SlipQuery q;
    q.site = m_findSite->currentText().trimmed();
    q.budgetNo = m_findBudget->currentText().trimmed();
    q.number = m_findNumber->currentText().trimmed();
    for (QLineEdit* box : {m_findFrom, m_findTo}) {
        const QString typed = box->text().trimmed();
        const QString date = storedDate(typed);
        if (!typed.isEmpty() && date.isEmpty()) {
            ctx().prompt().message(kDateFormatMessage);
            box->setFocus();
            return;
        }
        (box == m_findFrom ? q.dateFrom : q.dateTo) = date;
    }
    ctx().db().keepAlive();
    const QList<QStringList> rows = SlipListRows(ctx().db(), ctx().session(), q);
    listPanel()->setRows(rows);
    if (rows.isEmpty())
        ctx().prompt().message(QStringLiteral("系统没有查询到记录！"));
    m_find->hide();
    listPanel()->showList();
}

QList<QStringList> SlipWindow::listRowsFor(const QString& key)
{
    SlipQuery q;
    q.number = key;
    return SlipListRows(ctx().db(), ctx().session(), q);
}

QString SlipWindow::documentKey() const
{
    return m_number->text().trimmed();
}

void SlipWindow::setDocumentKey(const QString& key)
{
    m_number->setText(key);
}

QString SlipWindow::documentSite() const
{
    return m_site->currentText().trimmed();
}

void SlipWindow::calculate()
{
    const QString site = m_site->currentText().trimmed();
    if (site.isEmpty()) {
        ctx().prompt().message(QStringLiteral("工地名称不能为空！"));
        return;
    }
    const SavingComputation c = computeSaving(ctx().db(), site, m_budget->currentText(), m_controlled->isChecked());
    if (!c.ok) {
        if (!c.message.isEmpty())
            ctx().prompt().message(c.message);
        return;
    }
    m_busy->setVisible(true);
    m_busy->raise();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_slipLines = c.lines;
    m_total = centsToYuan(c.totalCents);
    m_rules = c.rules;
    m_requiredLines = c.eligibleLines;
    showLines();
    m_busy->setVisible(false);
    reallocate();
}

void SlipWindow::reallocate()
{
    m_cellEditor->forget();
    showShares(m_shares, allocate(ctx().db(), m_site->currentText(), m_total).value_or(QList<SlipShare>()));
}

void SlipWindow::pickSite()
{
    batch::ComboTarget target(m_site);
    batch::PersonPickRequest request;
    request.mode = 150;
    request.targets.text = &target;
    batch::openPersonPicker(ctx(), request, this);
    m_budget->setEditText({});
    m_budgetName->clear();
}

void SlipWindow::pickBudget()
{
    if (m_site->currentText().trimmed().isEmpty()) {
        ctx().prompt().message(QStringLiteral("请选择工地名称！"));
        pickSite();
        return;
    }
    pickers::PickRequest request;
    request.mode = 29;
    request.caption = QStringLiteral("预算选取");
    request.showAdd = false;
    request.callerValue = m_site->currentText();
    const std::optional<pickers::PickResult> chosen = pickers::pickOne(ctx(), request, this);
    m_budget->setEditText(chosen ? chosen->r1 : QString());
    m_budgetName->setText(chosen ? chosen->r2 : QString());
}

void SlipWindow::pickFindSite()
{
    pickers::PickRequest request;
    request.mode = 4;
    request.caption = QStringLiteral("工地选取");
    const std::optional<pickers::PickResult> chosen = pickers::pickOne(ctx(), request, this);
    m_findSite->setEditText(chosen ? chosen->r1 : QString());
}

} // namespace yq::saving
