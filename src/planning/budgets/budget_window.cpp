#include "planning/budgets/budget_window.h"

#include "planning/common/line_amounts.h"
#include "db/db.h"
#include "documents/ui/line_grid.h"
#include "pickers/batch/batch_open.h"
#include "pickers/batch/batch_targets.h"
#include "pickers/doc_query/document_rows.h"
#include "pickers/doc_query/query_opener.h"
#include "pickers/material/stock_picker_open.h"
#include "planning/budgets/budget_import.h"
#include "planning/budgets/budget_input.h"
#include "planning/budgets/budget_prices.h"
#include "planning/budgets/budget_print.h"
#include "planning/budgets/budget_store.h"
#include "report/show_report.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "sheets/sheet_reader.h"
#include "ui/date_dialog.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "ui/named_widgets.h"
#include "ui/sheet_file_picker.h"
#include "util/numbers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace yq::budgets {

namespace {

const QString kWindow = QStringLiteral("材料预算管理");
const QString kLineFormat =
    QStringLiteral("^序号|^类别|^二级类别|^品名|^规格|^单位|^预算数量|^预算单价(元)|^预算金额(元)|^参与控制");
constexpr int kLineRows = 199;
const QStringList kUnits = {"吨", "公斤", "千克", "块", "平方米", "千块", "㎡", "米", "立方米", "m3",
                            "Kg", "桶",   "只",   "个", "把",     "樘",   "扇", "台", "本",     "瓶"};

EntryWindowSpec budgetSpec()
{
    EntryWindowSpec s;
    s.name = kWindow;
    s.caption = kWindow;
    s.kind = budgetKind();
    s.keys = {{EntryKey::Query, QStringLiteral("查询")},   {EntryKey::New, QStringLiteral("添加")},
              {EntryKey::Delete, QStringLiteral("删除")},  {EntryKey::Save, QStringLiteral("保存")},
              {EntryKey::Print, QStringLiteral("打印")},   {EntryKey::Reset, QStringLiteral("重置")},
              {EntryKey::Audit, QStringLiteral("审核"), true}, {EntryKey::Withdraw, QStringLiteral("反审核"), true},
              {EntryKey::Exit, QStringLiteral("退出")}};
    s.listFormat = QStringLiteral("^序号|^预算编号|^工地名称|^预算名称|^预算日期|^预算人|备注|分部工程或进度");
    s.listWidths = {1000, 2000, 2200, 2200, 1500, 1800, 1600, 1600};
    s.listHint = QStringLiteral("注意：用鼠标双击想要查看的预算单，系统将自动显示该计划单的明细");
    s.attachmentRules = {kAttachmentLimit, DeleteRule::AnyUser, AttachmentRules{}.fileFilter};
    s.deleteCaption = QStringLiteral("警告");
    return s;
}

// A figure as the line grid writes it: plain decimal text, no trailing zeros.
QString figure(double v)
{
    return plainNumber(v);
}

} // namespace

BudgetWindow::BudgetWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent)
    : EntryWindowBase(ctx, args, budgetSpec(), parent)
{
    auto* layout = new QVBoxLayout(documentPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    buildHeader(documentPanel());
    buildLines(documentPanel());
    finishSetup();
}

void BudgetWindow::buildHeader(QWidget* panel)
{
    auto* header = new QWidget(panel);
    auto* grid = new QGridLayout(header);
    m_number = namedTextBox(QStringLiteral("Txt(0)"), header);
    m_number->setReadOnly(true);
    m_name = namedTextBox(QStringLiteral("Txt(1)"), header);
    m_date = namedTextBox(QStringLiteral("Txt(2)"), header);
    m_maker = namedTextBox(QStringLiteral("Txt(3)"), header);
    m_maker->setReadOnly(true);
    m_remark = namedTextBox(QStringLiteral("Txt(4)"), header);
    m_site = new QComboBox(header);
    m_site->setObjectName(QStringLiteral("Cmb(0)"));
    m_site->setEditable(true);
    m_site->lineEdit()->setMaxLength(255);
    m_stage = new QComboBox(header);
    m_stage->setObjectName(QStringLiteral("Cmb(1)"));
    m_stage->setEditable(true);
    m_stage->lineEdit()->setMaxLength(255);
    shadeOnFocus(m_site);
    shadeOnFocus(m_stage);
    m_picker = new QDateEdit(ctx().clock().today(), header);
    m_picker->setObjectName(QStringLiteral("DTP"));
    m_picker->setCalendarPopup(true);
    auto* siteButton = namedButton(QStringLiteral("cmdgd"), QStringLiteral("…"), header);
    auto* dateButton = namedButton(QStringLiteral("Command1(0)"), QStringLiteral("…"), header);
    siteButton->setMaximumWidth(32);
    dateButton->setMaximumWidth(32);

    auto label = [header](const QString& text) { return new QLabel(text, header); };
    grid->addWidget(label(QStringLiteral("预算单号：")), 0, 0);
    grid->addWidget(m_number, 0, 1);
    grid->addWidget(label(QStringLiteral("工地(项目)名称：")), 0, 2);
    auto* siteRow = new QHBoxLayout;
    siteRow->addWidget(m_site, 1);
    siteRow->addWidget(siteButton);
    grid->addLayout(siteRow, 0, 3);
    grid->addWidget(label(QStringLiteral("预算名称：")), 1, 0);
    grid->addWidget(m_name, 1, 1);
    grid->addWidget(label(QStringLiteral("预算日期：")), 1, 2);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(m_date, 1);
    dateRow->addWidget(m_picker);
    dateRow->addWidget(dateButton);
    grid->addLayout(dateRow, 1, 3);
    grid->addWidget(label(QStringLiteral("预算人：")), 2, 0);
    grid->addWidget(m_maker, 2, 1);
    grid->addWidget(label(QStringLiteral("分部工程或进度(可选)")), 2, 2);
    grid->addWidget(m_stage, 2, 3);
    grid->addWidget(label(QStringLiteral("备注：")), 3, 0);
    grid->addWidget(m_remark, 3, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    panel->layout()->addWidget(header);

    onFocusIn(m_site, [this] { fillSites(); });
    onFocusIn(m_stage, [this] { fillStages(); });
    connect(siteButton, &QPushButton::clicked, this, &BudgetWindow::pickSite);
    connect(dateButton, &QPushButton::clicked, this, &BudgetWindow::pickDate);
    connect(m_picker, &QDateEdit::userDateChanged, this,
            [this](const QDate& d) { m_date->setText(d.toString(QStringLiteral("yyyy-MM-dd"))); });
    for (QLineEdit* box : {m_number, m_name, m_date, m_maker, m_remark})
        onFocusIn(box, [this] { m_lines->hideEditors(); });
}

void BudgetWindow::buildLines(QWidget* panel)
{
    auto* tools = new QHBoxLayout;
    auto* load = namedButton(QStringLiteral("CmdLoad"), QStringLiteral("批量选择"), panel);
    auto* import = namedButton(QStringLiteral("CmdInport"), QStringLiteral("Excel数据导入"), panel);
    auto* addRow = namedButton(QStringLiteral("CmdAddRow"), QStringLiteral("增加行"), panel);
    m_deleteRow = namedButton(QStringLiteral("CmbDeleteRow"), QStringLiteral("删除行"), panel);
    for (QPushButton* b : {load, import, addRow, m_deleteRow})
        tools->addWidget(b);
    tools->addStretch(1);
    static_cast<QVBoxLayout*>(panel->layout())->addLayout(tools);

    using E = LineGrid::Editor;
    m_lines = new LineGrid(ctx().prompt(), kLineFormat,
                           {{E::None, {}},
                            {E::Combo, QStringLiteral("CmbIn(0)")},
                            {E::Combo, QStringLiteral("CmbIn(1)")},
                            {E::Combo, QStringLiteral("CmbIn(2)")},
                            {E::Combo, QStringLiteral("CmbIn(3)")},
                            {E::Combo, QStringLiteral("CmbIn(4)")},
                            {E::Number, QStringLiteral("TxtIn(0)")},
                            {E::Number, QStringLiteral("TxtIn(1)")},
                            {E::Number, QStringLiteral("TxtIn(2)")},
                            {E::List, QStringLiteral("CmbIn(5)")}},
                           kLineRows, panel);
    m_lines->grid()->setColWidthsTwips({800, 1000, 1500, 1500, 1650, 700, 1400, 1400, 1500, 900});
    m_lines->combo(QStringLiteral("CmbIn(5)"))->addItems({kControlled, kNotControlled});
    panel->layout()->addWidget(m_lines);
    auto* notes = new QLabel(QStringLiteral("注意：1、用户只能修改或删除自己所填写的单据（审核通过不能修改），"
                                            "其它用户只有查看和打印的权限\n"
                                            "2、材料明细表中的 数量、单价和金额可以通过回车键切换及换行"),
                             panel);
    panel->layout()->addWidget(notes);
    wireLineEditors();

    connect(load, &QPushButton::clicked, this, &BudgetWindow::pickMaterials);
    connect(import, &QPushButton::clicked, this, &BudgetWindow::chooseImport);
    connect(addRow, &QPushButton::clicked, m_lines, &LineGrid::insertRowBelowCurrent);
    connect(m_deleteRow, &QPushButton::clicked, m_lines, &LineGrid::removeCurrentRow);
}

void BudgetWindow::wireLineEditors()
{
    m_lines->fillList = [this](int row, int col, QComboBox* box) {
        Db& db = ctx().db();
        auto cellOf = [this, row](int c) { return m_lines->cell(row, c); };
        switch (col) {
        case ColCategory:
            for (int r = 1; r < row; ++r)
                if (m_lines->cell(r, ColCategory).isEmpty()) {
                    ctx().prompt().message(QStringLiteral("此行以上存在空行的情况，请检查！"));
                    return false;
                }
            FillCombo(db, box, QStringLiteral("select distinct 类别 from 材料信息"));
            box->setEditText(cellOf(ColCategory));
            return true;
        case ColCategory2:
            if (cellOf(ColCategory).isEmpty()) {
                ctx().prompt().message(QStringLiteral("请选择材料一级类别"));
                return false;
            }
            FillCombo(db, box, QStringLiteral("select distinct 类别2 from 材料信息 where 类别 = ?"), {cellOf(ColCategory)});
            box->setEditText(cellOf(ColCategory2));
            return true;
        case ColName:
            if (!cellOf(ColCategory2).trimmed().isEmpty())
                FillCombo(db, box, QStringLiteral("select distinct 品名 from 材料信息 where 类别 = ? and 类别2 = ?"),
                          {cellOf(ColCategory).trimmed(), cellOf(ColCategory2).trimmed()});
            else
                FillCombo(db, box, QStringLiteral("select distinct 品名 from 材料信息 where 类别 = ?"),
                          {cellOf(ColCategory).trimmed()});
            return true;
        case ColSpec:
            if (cellOf(ColName).isEmpty()) {
                ctx().prompt().message(QStringLiteral("请选择品名"));
                return false;
            }
            FillCombo(db, box,
                      QStringLiteral("select distinct 规格 from 材料信息 where 类别 = ? and 类别2 = ? and 品名 = ? "
                                     "order by 规格"),
                      {cellOf(ColCategory).trimmed(), cellOf(ColCategory2).trimmed(), cellOf(ColName).trimmed()});
            return true;
        case ColUnit: {
            const QSignalBlocker block(box);
            box->clear();
            box->addItems(kUnits);
            return true;
        }
        default:
            return true;
        }
    };
    m_lines->chosen = [this](int row, int col, const QString&) {
        if (col == ColSpec)
            materialChosen(row, true);
    };
    m_lines->committed = [this](int row, int col, const QString&) {
        const double qty = leadingNumber(m_lines->cell(row, ColQty));
        const double price = leadingNumber(m_lines->cell(row, ColPrice));
        switch (col) {
        case ColName:
            // A name is taken only after a category.
            if (m_lines->cell(row, ColCategory).isEmpty())
                for (int c = ColCategory; c <= ColAmount; ++c)
                    m_lines->setCell(row, c, {});
            break;
        case ColSpec:
            materialChosen(row, false);
            break;
        case ColQty:
            if (!m_lines->cell(row, ColPrice).trimmed().isEmpty())
                m_lines->setCell(row, ColAmount, figure(round15(price * qty)));
            break;
        case ColPrice:
            if (price != 0 && qty != 0)
                m_lines->setCell(row, ColAmount, figure(round15(price * qty)));
            break;
        default:
            break;
        }
    };
    planning::proposeAmountOnFocus(*m_lines, {ColQty, ColPrice, ColAmount});
}

// Choosing a 规格 from the list fills the unit from the user's warehouses and
// the price (average price, else the last receipt); a typed one the price.
void BudgetWindow::materialChosen(int row, bool chosenFromList)
{
    const QString name = m_lines->cell(row, ColName).trimmed();
    const QString spec = m_lines->cell(row, ColSpec).trimmed();
    if (name.isEmpty() || spec.isEmpty())
        return;
    const MaterialPriceFill fill = LookupMaterialPrice(ctx().db(), ctx().session(), name, spec, m_date->text());
    if (chosenFromList)
        m_lines->setCell(row, ColUnit, fill.unit);
    if (fill.price)
        m_lines->setCell(row, ColPrice, *fill.price);
    const double qty = leadingNumber(m_lines->cell(row, ColQty));
    if (fill.price && !m_lines->cell(row, ColQty).trimmed().isEmpty())
        m_lines->setCell(row, ColAmount, figure(round15(qty * leadingNumber(*fill.price))));
}

void BudgetWindow::fillSites()
{
    m_lines->hideEditors();
    const SqlClause scope = ctx().session().sites.in(QStringLiteral("工地名称"));
    FillCombo(ctx().db(), m_site, QStringLiteral("select 工地名称 from 工地名称 where") + scope.sql, scope.args);
    m_site->setEditText({});
}

void BudgetWindow::fillStages()
{
    FillCombo(ctx().db(), m_stage,
              QStringLiteral("select 进度标志 from 工程进度表 where 工地编号 = (select 工地编号 from 工地名称 where "
                             "工地名称 = ?) order by 进度标志"),
              {m_site->currentText().trimmed()});
    m_stage->setEditText({});
}

void BudgetWindow::pickSite()
{
    batch::ComboTarget target(m_site);
    batch::PersonPickRequest request;
    request.mode = 117;
    request.targets.text = &target;
    batch::openPersonPicker(ctx(), request, this);
}

void BudgetWindow::pickDate()
{
    pickDateInto(ctx(), m_date);
}

void BudgetWindow::pickMaterials()
{
    matpick::StockPickRequest request;
    request.mode = 40;
    request.categoryClass = matpick::CategoryClass::Any;
    request.lines = m_lines;
    matpick::openClSelect(ctx(), request, this);
}

void BudgetWindow::chooseImport()
{
    const QString path = ChooseImportFile(ctx(), kImportExplanation, this);
    if (!path.isEmpty())
        importSheet(path);
}

void BudgetWindow::importSheet(const QString& path)
{
    const BudgetSheetRead read = ReadBudgetSheet(path);
    if (!read.ok) {
        ctx().prompt().message(read.message, kAppTitle);
        return;
    }
    PlaceBudgetLines(*m_lines, read.lines);
    m_lines->grid()->stripe();
    ctx().prompt().message(kBudgetImportDone, kAppTitle);
}

QList<GridRow> BudgetWindow::gridRows() const
{
    return m_lines->rowsText();
}

BudgetHeader BudgetWindow::header() const
{
    return {m_number->text(), m_site->currentText(), m_name->text(), m_date->text(),
            m_maker->text(),  m_remark->text(),      m_stage->currentText()};
}

void BudgetWindow::clearDocument()
{
    for (QLineEdit* box : {m_number, m_name, m_date, m_maker, m_remark})
        box->clear();
    m_site->setEditText({});
    m_stage->setEditText({});
    m_lines->clearLines();
    m_deleteRow->setEnabled(true);
}

void BudgetWindow::prepareNew(const QString& shownNumber)
{
    m_number->setText(shownNumber);
    const QDate today = ctx().clock().today();
    m_picker->setDate(today);
    m_date->setText(today.toString(QStringLiteral("yyyy-MM-dd")));
    m_maker->setText(ctx().session().curUserName);
    m_name->setFocus();
}

bool BudgetWindow::checkInput()
{
    const BudgetCheck check = CheckBudgetInput(header(), gridRows());
    m_remark->setText(check.header.remark);
    if (check.ok) {
        m_date->setText(check.header.date);
        return true;
    }
    ctx().prompt().message(check.message, kPromptCaption, check.icon);
    switch (check.focus) {
    case BudgetCheck::Focus::Site:
        m_site->setFocus();
        break;
    case BudgetCheck::Focus::Name:
        m_name->setFocus();
        break;
    case BudgetCheck::Focus::Date:
        m_date->setFocus();
        break;
    case BudgetCheck::Focus::Remark:
        m_remark->setFocus();
        break;
    case BudgetCheck::Focus::Cell:
        m_lines->focusCell(check.row, check.column);
        break;
    case BudgetCheck::Focus::None:
        break;
    }
    return false;
}

bool BudgetWindow::writeRows(Db& db, const QString& key, const AuditStart& audit)
{
    const BudgetCheck check = CheckBudgetInput(header(), gridRows());
    m_saved = linesOfGrid(gridRows());
    return WriteBudgetRows(db, key, check.header, m_saved, audit);
}

void BudgetWindow::afterSave(const DocumentOutcome& outcome)
{
    // Lines saved with an empty control flag show "否" now.
    for (int r = 1; r <= m_lines->dataRows() && r <= m_saved.size(); ++r)
        if (m_lines->cell(r, ColControl).trimmed().isEmpty())
            m_lines->setCell(r, ColControl, kNotControlled);
    m_lines->grid()->setTopRow(1);
    if (outcome.depth == 0) {
        if (!ctx().prompt().ask(QStringLiteral("是否打印材料预算单")))
            return;
        BudgetHeader h = CheckBudgetInput(header(), gridRows()).header;
        h.number = outcome.key;
        if (FillBudgetPrint(ctx().db(), ctx().session(), h, m_saved) == PrintFill::Done)
            ShowReport(ctx(), ctx().session().printTable(), kBudgetReport);
        return;
    }
    ctx().prompt().message(QStringLiteral("审核通过后方可以打印预算单！"));
}

bool BudgetWindow::loadDocument(const QString& key)
{
    const std::optional<StoredBudget> budget = LoadBudget(ctx().db(), key);
    if (!budget) {
        ctx().prompt().message(QStringLiteral("对不起，没有您要查询的结果！"));
        return false;
    }
    const BudgetHeader& h = budget->header;
    m_number->setText(h.number);
    m_site->setEditText(h.site);
    m_name->setText(h.name);
    m_date->setText(h.date);
    m_maker->setText(h.maker);
    m_remark->setText(h.remark);
    m_stage->setEditText(h.stage);
    if (budget->lines.size() > m_lines->dataRows())
        m_lines->setDataRows(budget->lines.size());
    int row = 1;
    for (const BudgetLine& l : budget->lines) {
        m_lines->setCell(row, ColCategory, l.category);
        m_lines->setCell(row, ColCategory2, l.category2);
        m_lines->setCell(row, ColName, l.name);
        m_lines->setCell(row, ColSpec, l.spec.isNull() ? QStringLiteral("无") : l.spec);
        m_lines->setCell(row, ColUnit, l.unit.isNull() ? QStringLiteral("无") : l.unit);
        m_lines->setCell(row, ColQty, figure(l.qty));
        m_lines->setCell(row, ColPrice, figure(l.price));
        m_lines->setCell(row, ColAmount, figure(l.amount));
        m_lines->setCell(row, ColControl, l.control);
        ++row;
    }
    m_lines->grid()->setTopRow(1);
    return true;
}

void BudgetWindow::afterLoad()
{
    fillPrintRows();
}

void BudgetWindow::fillPrintRows()
{
    const BudgetHeader h = header();
    QString date = storedDate(h.date);
    BudgetHeader stored = h;
    if (!date.isEmpty())
        stored.date = date;
    FillBudgetPrint(ctx().db(), ctx().session(), stored, linesOfGrid(gridRows()), printAuditOf(loadedTrail()));
}

void BudgetWindow::setLocked(bool locked)
{
    m_deleteRow->setEnabled(!locked);
}

void BudgetWindow::print()
{
    // The rows the load (or the save) put into the work table.
    ShowReport(ctx(), ctx().session().printTable(), trailShown() ? kAuditedBudgetReport : kBudgetReport);
}

void BudgetWindow::runQuery()
{
    docquery::applyQueryOutcome(*this, docquery::openDocQuery(ctx(), 20, this));
}

std::optional<QList<QStringList>> BudgetWindow::reopenRows(const QString& key, std::optional<int>)
{
    // The rows the budget query (code 20) lists, so the double-click reads them alike.
    return docquery::documentRows(ctx().db(), 20, key);
}

QString BudgetWindow::documentKey() const
{
    return m_number->text().trimmed();
}

void BudgetWindow::setDocumentKey(const QString& key)
{
    m_number->setText(key);
}

QString BudgetWindow::documentSite() const
{
    return m_site->currentText().trimmed();
}

void registerBudgetWindows(WindowRegistry& registry)
{
    registerBudgetRules();
    registry.add(kWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new BudgetWindow(ctx, args, parent);
    });
    registry.addTrait(kWindow, kReopensRejected);
}

} // namespace yq::budgets
