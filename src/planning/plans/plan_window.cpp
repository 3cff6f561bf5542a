#include "planning/plans/plan_window.h"

#include "db/db.h"
#include "documents/ui/line_grid.h"
#include "pickers/batch/batch_open.h"
#include "pickers/batch/batch_targets.h"
#include "pickers/doc_query/query_opener.h"
#include "pickers/line_import/line_import.h"
#include "pickers/material/stock_picker_open.h"
#include "ui/named_widgets.h"
#include "planning/common/line_amounts.h"
#include "planning/plans/plan_budget.h"
#include "planning/plans/plan_import.h"
#include "planning/plans/plan_input.h"
#include "planning/plans/plan_print.h"
#include "planning/plans/plan_store.h"
#include "report/show_report.h"
#include "seams/clock.h"
#include "seams/modal_runner.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "sheets/sheet_reader.h"
#include "ui/date_dialog.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "ui/sheet_file_picker.h"
#include "util/date_text.h"
#include "util/numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace yq::plans {

namespace {


const QString kWindow = QStringLiteral("采购计划管理");
const QString kLineFormat =
    QStringLiteral("^序号|>类别|>二级类别|>品名|>规格|^单位|>计划数量|>单价(元)|>金额(元)|>计划到货日期|<备注");
constexpr int kLineRows = 99;
const QStringList kUnits = {"吨", "公斤", "千克", "块", "平方米", "千块", "㎡", "米", "根", "立方米", "m3",
                            "Kg", "桶",   "只",   "个", "把",     "樘",   "扇", "台", "本", "瓶"};
const QString kImportExplanation = QStringLiteral(
    "说明：鼠标双击列表中导入数据模板文件，打开后将要导入的数据输入或复制到模板中点击保存退出模板文件（或者点击打开导入文件目录，"
    "打开目录后，然后在列表中选择要导入的Excel文件），点击确定。");

EntryWindowSpec planSpec()
{
    EntryWindowSpec s;
    s.name = kWindow;
    s.caption = kWindow;
    s.kind = planKind();
    s.keys = {{EntryKey::Query, QStringLiteral("查询")},   {EntryKey::New, QStringLiteral("添加")},
              {EntryKey::Delete, QStringLiteral("删除")},  {EntryKey::Save, QStringLiteral("保存")},
              {EntryKey::Print, QStringLiteral("打印")},   {EntryKey::Reset, QStringLiteral("重置")},
              {EntryKey::Audit, QStringLiteral("审核"), true}, {EntryKey::Withdraw, QStringLiteral("反审核"), true},
              {EntryKey::Exit, QStringLiteral("退出")}};
    s.listFormat = QStringLiteral(
        "^序号|^计划编号|^工地名称|^计划名称|^计划日期|^计划人|备注|价格修改标志|价格隐藏标志|计划总金额|租赁标志|进度标志");
    s.listWidths = {1000, 2000, 2200, 2200, 1800, 1600, 2800, 1000, 1000, 1600, 1600, 1600};
    s.listHint = QStringLiteral("注意：用鼠标双击想要查看的计划单，系统将自动显示该计划单的明细");
    s.attachmentRules = {kAttachmentLimit, DeleteRule::AnyUser, AttachmentRules{}.fileFilter};
    s.deleteCaption = QStringLiteral("警告");
    s.noHistoryMessage = QStringLiteral("查询对应的计划单！");
    return s;
}

} // namespace

PlanWindow::PlanWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent)
    : EntryWindowBase(ctx, args, planSpec(), parent)
{
    auto* layout = new QVBoxLayout(documentPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    buildHeader(documentPanel());
    buildLines(documentPanel());
    finishSetup();
}

void PlanWindow::buildHeader(QWidget* panel)
{
    auto* header = new QWidget(panel);
    auto* grid = new QGridLayout(header);
    auto* title = new QLabel(QStringLiteral("采购计划单"), header);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold;"));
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
    m_site->lineEdit()->setReadOnly(true);
    m_category = new QComboBox(header);
    m_category->setObjectName(QStringLiteral("Cmb(1)"));
    m_category->setVisible(false);
    m_stage = new QComboBox(header);
    m_stage->setObjectName(QStringLiteral("Cmb(2)"));
    m_stage->setEditable(true);
    m_stage->lineEdit()->setMaxLength(255);
    shadeOnFocus(m_stage);
    m_picker = new QDateEdit(ctx().clock().today(), header);
    m_picker->setObjectName(QStringLiteral("DTP"));
    m_picker->setCalendarPopup(true);
    m_priceLocked = new QCheckBox(QStringLiteral("入库时不允许修改单价(以本计划为准)"), header);
    m_priceLocked->setObjectName(QStringLiteral("CK"));
    m_priceHidden = new QCheckBox(QStringLiteral("入库时隐藏此处价格"), header);
    m_priceHidden->setObjectName(QStringLiteral("Ckjg"));
    m_rental = new QCheckBox(QStringLiteral("租赁计划"), header);
    m_rental->setObjectName(QStringLiteral("CkZl"));
    auto* siteButton = namedButton(QStringLiteral("cmdgd"), QStringLiteral("…"), header);
    siteButton->setMaximumWidth(32);

    auto label = [header](const QString& text) { return new QLabel(text, header); };
    auto required = [header, label](const QString& text) {
        auto* l = label(text + QStringLiteral("<span style='color:red'>*</span>"));
        l->setTextFormat(Qt::RichText);
        return l;
    };
    grid->addWidget(title, 0, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("计划单号：")), 0, 4);
    grid->addWidget(m_number, 0, 5);
    grid->addWidget(m_rental, 1, 0);
    grid->addWidget(required(QStringLiteral("计划名称：")), 1, 1);
    grid->addWidget(m_name, 1, 2);
    grid->addWidget(m_priceHidden, 1, 3);
    grid->addWidget(required(QStringLiteral("计划日期：")), 1, 4);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(m_date, 1);
    dateRow->addWidget(m_picker);
    grid->addLayout(dateRow, 1, 5);
    grid->addWidget(required(QStringLiteral("工地(项目)名称：")), 2, 1);
    auto* siteRow = new QHBoxLayout;
    siteRow->addWidget(m_site, 1);
    siteRow->addWidget(siteButton);
    grid->addLayout(siteRow, 2, 2);
    grid->addWidget(m_priceLocked, 2, 3);
    grid->addWidget(m_category, 2, 5);
    grid->addWidget(label(QStringLiteral("分部工程或进度:")), 3, 1);
    auto* stageRow = new QHBoxLayout;
    stageRow->addWidget(m_stage, 1);
    stageRow->addWidget(label(QStringLiteral("(可选)")));
    grid->addLayout(stageRow, 3, 2);
    grid->addWidget(label(QStringLiteral("备注：")), 4, 1);
    grid->addWidget(m_remark, 4, 2, 1, 2);
    grid->addWidget(label(QStringLiteral("计划人：")), 4, 4);
    grid->addWidget(m_maker, 4, 5);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(5, 1);
    panel->layout()->addWidget(header);

    onFocusIn(m_stage, [this] { fillStages(); });
    connect(siteButton, &QPushButton::clicked, this, &PlanWindow::pickSite);
    connect(m_picker, &QDateEdit::userDateChanged, this,
            [this](const QDate& d) { m_date->setText(d.toString(QStringLiteral("yyyy-MM-dd"))); });
    // The two price flags exclude each other; both may stay unticked.
    connect(m_priceLocked, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            m_priceHidden->setChecked(false);
    });
    connect(m_priceHidden, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            m_priceLocked->setChecked(false);
    });
    for (QLineEdit* box : {m_number, m_name, m_date, m_maker, m_remark})
        onFocusIn(box, [this] { m_lines->hideEditors(); });
}

void PlanWindow::buildLines(QWidget* panel)
{
    auto* tools = new QHBoxLayout;
    auto* budget = namedButton(QStringLiteral("CmdLoadYs"), QStringLiteral("预算导入"), panel);
    auto* import = namedButton(QStringLiteral("CmdInport"), QStringLiteral("Excel数据导入"), panel);
    auto* load = namedButton(QStringLiteral("CmdLoad"), QStringLiteral("批量选择"), panel);
    auto* deleteRow = namedButton(QStringLiteral("CmbDeleteRow"), QStringLiteral("删除行"), panel);
    auto* addRow = namedButton(QStringLiteral("CmdAddRow"), QStringLiteral("增加行"), panel);
    tools->addStretch(1);
    for (QPushButton* b : {budget, import, load, deleteRow, addRow})
        tools->addWidget(b);
    static_cast<QVBoxLayout*>(panel->layout())->addLayout(tools);

    using E = LineGrid::Editor;
    const LineGrid::Column combo{E::Combo, QStringLiteral("CmbIn")};
    const LineGrid::Column number{E::Number, QStringLiteral("TxtIn")};
    m_lines = new LineGrid(ctx().prompt(), kLineFormat,
                           {{E::None, {}}, combo, combo, combo, combo, combo, number, number, number, {E::None, {}},
                            {E::Combo, QStringLiteral("TxtIn(1)")}},
                           kLineRows, panel);
    m_lines->grid()->setColWidthsTwips({600, 1000, 1500, 1700, 1700, 700, 1000, 1000, 1500, 1300, 4300});
    panel->layout()->addWidget(m_lines);
    auto* notes = new QLabel(QStringLiteral("注意：1、用户只能修改或删除自己所填写的单据（审核通过不能修改），"
                                            "其它用户只有查看和打印的权限\n"
                                            "2、材料明细表中的 数量、单价和金额可以通过回车键切换及换行"),
                             panel);
    panel->layout()->addWidget(notes);
    wireLineEditors();

    connect(budget, &QPushButton::clicked, this, &PlanWindow::importBudget);
    connect(import, &QPushButton::clicked, this, &PlanWindow::chooseImport);
    connect(load, &QPushButton::clicked, this, &PlanWindow::pickMaterials);
    connect(addRow, &QPushButton::clicked, m_lines, &LineGrid::insertRowBelowCurrent);
    // Only the grid changes: the stored lines are rewritten by the save, which
    // keeps every material already received against the plan.
    connect(deleteRow, &QPushButton::clicked, m_lines, &LineGrid::removeCurrentRow);
}

void PlanWindow::wireLineEditors()
{
    m_lines->beforeOpen = [this](int row, int col) {
        if (col == ColArrival) {
            if (!m_lines->cell(row, ColCategory).trimmed().isEmpty() || !m_lines->cell(row, ColName).trimmed().isEmpty())
                pickArrival(row);
            else
                ctx().prompt().message(QStringLiteral("请选择类别或品名！"));
            return false;
        }
        if (col > ColName && m_lines->cell(row, ColCategory).trimmed().isEmpty() &&
            m_lines->cell(row, ColName).trimmed().isEmpty()) {
            ctx().prompt().message(QStringLiteral("请选择类别或品名！"));
            return false;
        }
        return true;
    };
    m_lines->fillList = [this](int row, int col, QComboBox* box) { return fillCell(row, col, box); };
    m_lines->chosen = [this](int row, int col, const QString&) {
        if (col == ColSpec && isNewDocument())
            specChosen(row);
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
        case ColQty:
            if (!m_lines->cell(row, ColQty).trimmed().isEmpty() && !m_lines->cell(row, ColPrice).isEmpty())
                m_lines->setCell(row, ColAmount, plainNumber(round15(price * qty)));
            quantityTyped(row);
            break;
        case ColPrice:
            if (price != 0 && qty != 0)
                m_lines->setCell(row, ColAmount, plainNumber(round15(price * qty)));
            break;
        default:
            break;
        }
    };
    planning::proposeAmountOnFocus(*m_lines, {ColQty, ColPrice, ColAmount});
}

bool PlanWindow::fillCell(int row, int col, QComboBox* box)
{
    Db& db = ctx().db();
    auto cellOf = [this, row](int c) { return m_lines->cell(row, c).trimmed(); };
    auto refuse = [this](const QString& message) {
        ctx().prompt().message(message);
        return false;
    };
    const QString shown = box->currentText();
    switch (col) {
    case ColCategory:
        for (int r = 1; r < row; ++r)
            if (m_lines->cell(r, ColCategory).isEmpty()) {
                m_lines->hideEditors();
                return refuse(QStringLiteral("此行以上存在空行的情况，请检查！"));
            }
        FillCombo(db, box, QStringLiteral("select distinct 类别 from 材料信息"));
        break;
    case ColCategory2:
        if (cellOf(ColCategory).isEmpty())
            return refuse(QStringLiteral("请选择材料类别！"));
        FillCombo(db, box, QStringLiteral("select distinct 类别2 from 材料信息 where 类别 = ?"), {cellOf(ColCategory)});
        break;
    case ColName:
        if (cellOf(ColCategory).isEmpty())
            return refuse(QStringLiteral("请选择类别！"));
        if (!cellOf(ColCategory2).isEmpty())
            FillCombo(db, box, QStringLiteral("select distinct 品名 from 材料信息 where 类别 = ? and 类别2 = ?"),
                      {cellOf(ColCategory), cellOf(ColCategory2)});
        else
            FillCombo(db, box, QStringLiteral("select distinct 品名 from 材料信息 where 类别 = ?"), {cellOf(ColCategory)});
        break;
    case ColSpec:
        if (cellOf(ColCategory).isEmpty())
            return refuse(QStringLiteral("请选择类别！"));
        if (cellOf(ColName).isEmpty())
            return refuse(QStringLiteral("请选择品名！"));
        if (!m_lines->cell(row, ColCategory2).isEmpty())
            FillCombo(db, box,
                      QStringLiteral("select 规格 from 材料信息 where 类别 = ? and 品名 = ? and 类别2 = ? order by 规格"),
                      {cellOf(ColCategory), cellOf(ColName), cellOf(ColCategory2)});
        else
            FillCombo(db, box, QStringLiteral("select 规格 from 材料信息 where 类别 = ? and 品名 = ? order by 规格"),
                      {cellOf(ColCategory), cellOf(ColName)});
        break;
    case ColUnit: {
        if (cellOf(ColCategory).isEmpty())
            return refuse(QStringLiteral("请选择类别！"));
        {
            const QSignalBlocker block(box);
            box->clear();
        }
        if (!m_lines->cell(row, ColName).isEmpty()) {
            if (!m_lines->cell(row, ColSpec).isEmpty())
                FillComboKeep(db, box, QStringLiteral("select 单位 from 材料信息 where 类别 = ? and 品名 = ? and 规格 = ?"),
                              {cellOf(ColCategory), cellOf(ColName), cellOf(ColSpec)});
            else
                FillComboKeep(db, box, QStringLiteral("select 单位 from 材料信息 where 类别 = ? and 品名 = ?"),
                              {cellOf(ColCategory), cellOf(ColName)});
        }
        const QSignalBlocker block(box);
        box->addItems(kUnits);
        break;
    }
    default: {
        // The line remark: free text.
        const QSignalBlocker block(box);
        box->clear();
        break;
    }
    }
    box->setEditText(shown);
    return true;
}

// A 规格 chosen in a new plan: its unit and average price from the
// user's warehouses, when they hold it.
void PlanWindow::specChosen(int row)
{
    const QString name = m_lines->cell(row, ColName).trimmed();
    const QString spec = m_lines->cell(row, ColSpec).trimmed();
    if (name.isEmpty() || spec.isEmpty())
        return;
    const SqlClause scope = ctx().session().warehouses.in(QStringLiteral("库房编号"));
    const Args args = Args{name, spec} + scope.args;
    const QVariant unit = ctx().db().firstValue(
        QStringLiteral("select distinct 单位 from 材料规格表 where 品名 = ? and 规格 = ? and 单位 is not null and") +
            scope.sql + QStringLiteral(" order by 单位"),
        args);
    if (!isNothing(unit))
        m_lines->setCell(row, ColUnit, unit.toString().trimmed());
    const QVariant price = ctx().db().firstValue(
        QStringLiteral("select 单位平均价格 from 材料规格表 where 品名 = ? and 规格 = ? and 单位平均价格 is not null and") +
            scope.sql + QStringLiteral(" order by 库房编号"),
        args);
    if (!isNothing(price))
        m_lines->setCell(row, ColPrice, plainNumber(price.toDouble()));
}

// The live budget check of a new plan's quantity: mode 1 warns, mode 2
// reopens the quantity for correction (the save refuses it anyway).
void PlanWindow::quantityTyped(int row)
{
    if (!isNewDocument() || !plansControlled(m_mode))
        return;
    const QList<PlanLine> lines = linesOfGrid({m_lines->rowsText().value(row - 1)});
    if (lines.isEmpty())
        return;
    const std::optional<double> over = overBudget(ctx().db(), m_mode, header().site, lines.first());
    if (!over)
        return;
    ctx().prompt().message(overBudgetMessage(row, m_lines->cell(row, ColName), m_lines->cell(row, ColSpec), *over),
                           kAppTitle, Prompt::Icon::None);
    if (m_mode == 2)
        m_lines->openEditor(row, ColQty);
}

void PlanWindow::pickArrival(int row)
{
    DateDialog dialog(ctx().clock().today(), this);
    dialog.setObjectName(QStringLiteral("日期"));
    ctx().modalRunner().run(dialog);
    const QDate picked = dialog.pickedDate();
    if (!picked.isValid())
        return;
    const QString text = picked.toString(QStringLiteral("yyyy-MM-dd"));
    m_lines->setCell(row, ColArrival, text);
    // A new plan carries the date down to the lines below it.
    if (isNewDocument())
        for (int r = row + 1; r <= m_lines->dataRows(); ++r)
            if (!m_lines->cell(r, ColCategory).trimmed().isEmpty())
                m_lines->setCell(r, ColArrival, text);
}

void PlanWindow::fillStages()
{
    m_lines->hideEditors();
    FillCombo(ctx().db(), m_stage,
              QStringLiteral("select 进度标志 from 工程进度表 where 工地编号 = (select 工地编号 from 工地名称 where "
                             "工地名称 = ?) order by 进度标志"),
              {m_site->currentText().trimmed()});
    m_stage->setEditText({});
}

void PlanWindow::pickSite()
{
    batch::ComboTarget target(m_site);
    batch::PersonPickRequest request;
    request.mode = 40;
    request.targets.text = &target;
    batch::openPersonPicker(ctx(), request, this);
    m_mode = controlMode(ctx().db(), m_site->currentText());
}

void PlanWindow::setSite(const QString& site)
{
    m_site->setEditText(site);
    m_mode = controlMode(ctx().db(), site);
}

void PlanWindow::pickMaterials()
{
    matpick::StockPickRequest request;
    request.mode = 1;
    request.categoryClass = matpick::CategoryClass::Minor;
    request.lines = m_lines;
    matpick::openClSelect(ctx(), request, this);
}

void PlanWindow::importBudget()
{
    pickers::LineImportRequest request;
    request.code = 1;
    request.site = m_site->currentText();
    pickers::openLineImport(ctx(), request, *m_lines, this);
}

void PlanWindow::chooseImport()
{
    const QString path = ChooseImportFile(ctx(), kImportExplanation, this);
    if (!path.isEmpty())
        importSheet(path);
}

void PlanWindow::importSheet(const QString& path)
{
    const planning::LineSheetRead read = readPlanSheet(path);
    if (!read.ok) {
        ctx().prompt().message(read.message, kAppTitle);
        return;
    }
    planning::placeLines(*m_lines, read.lines, PlanColumnCount);
    m_lines->grid()->stripe();
    ctx().prompt().message(kPlanImportDone, kAppTitle);
}

PlanHeader PlanWindow::header() const
{
    PlanHeader h;
    h.number = m_number->text();
    h.site = m_site->currentText();
    h.name = m_name->text();
    h.date = m_date->text();
    h.maker = m_maker->text();
    h.remark = m_remark->text();
    h.stage = m_stage->currentText();
    h.priceLocked = m_priceLocked->isChecked();
    h.priceHidden = m_priceHidden->isChecked();
    h.rental = m_rental->isChecked();
    return h;
}

void PlanWindow::clearDocument()
{
    for (QLineEdit* box : {m_number, m_name, m_date, m_maker, m_remark})
        box->clear();
    m_site->setEditText({});
    m_category->setEditText({});
    m_stage->setEditText({});
    m_priceLocked->setChecked(false);
    m_priceHidden->setChecked(false);
    m_lines->resetRows(kLineRows);
}

void PlanWindow::prepareNew(const QString& shownNumber)
{
    m_number->setText(shownNumber);
    const QDate today = ctx().clock().today();
    m_picker->setDate(today);
    m_date->setText(today.toString(QStringLiteral("yyyy-MM-dd")));
    m_maker->setText(ctx().session().curUserName);
    m_mode = controlMode(ctx().db(), m_site->currentText());
    m_name->setFocus();
}

bool PlanWindow::checkInput()
{
    const PlanCheck check = validatePlan(header(), m_lines->rowsText());
    if (check.ok) {
        m_remark->setText(check.header.remark);
        m_date->setText(check.header.date);
        m_savingHeader = check.header;
        m_saving = linesOfGrid(m_lines->rowsText());
        return true;
    }
    ctx().prompt().message(check.message, kPromptCaption, check.icon);
    switch (check.focus) {
    case PlanCheck::Focus::Name:
        m_name->setFocus();
        break;
    case PlanCheck::Focus::Date:
        m_date->setFocus();
        break;
    case PlanCheck::Focus::Remark:
        m_remark->setFocus();
        break;
    case PlanCheck::Focus::Cell:
        m_lines->focusCell(check.row, check.column);
        break;
    case PlanCheck::Focus::None:
        break;
    }
    return false;
}

// The budget remainder before the transaction: mode 1 warns line by line,
// mode 2 refuses at the first line over it (the save holds them again).
bool PlanWindow::beforeSave()
{
    m_mode = controlMode(ctx().db(), m_savingHeader.site);
    const QString own = isNewDocument() ? QString() : loadedKey();
    const QList<BudgetRefusal> over = budgetWarnings(ctx().db(), m_mode, m_savingHeader.site, m_saving, own);
    for (const BudgetRefusal& r : over) {
        ctx().prompt().message(r.message, kAppTitle, Prompt::Icon::None);
        if (m_mode == 2)
            return false;
    }
    return true;
}

bool PlanWindow::writeRows(Db& db, const QString& key, const AuditStart& audit)
{
    const QString refusal = planSaveRefusal(db, key, isNewDocument(), m_savingHeader, m_saving);
    if (!refusal.isEmpty()) {
        refuseInTransaction(refusal);
        return false;
    }
    return writePlanRows(db, key, m_savingHeader, m_saving, audit);
}

bool PlanWindow::mayDelete(Db& db, const DocRef& ref)
{
    if (!planReceived(db, ref.key))
        return true;
    refuseInTransaction(kPlanReceivedRefusal);
    return false;
}

void PlanWindow::afterSave(const DocumentOutcome& outcome)
{
    m_lines->grid()->setTopRow(1);
    if (outcome.depth == 0) {
        if (ctx().prompt().ask(QStringLiteral("是否打印计划单")))
            printStored(outcome.key, kPlanReport);
        return;
    }
    ctx().prompt().message(QStringLiteral("审核通过后在进行打印！"));
}

// The header and lines from the stored plan, not from the list row: rows the
// work centre lists carry no flags, and the list may be stale.
bool PlanWindow::loadDocument(const QString& key)
{
    const std::optional<StoredPlan> plan = loadPlan(ctx().db(), key);
    if (!plan) {
        ctx().prompt().message(QStringLiteral("对不起，没有您要查询的结果！"));
        return false;
    }
    const PlanHeader& h = plan->header;
    m_number->setText(h.number);
    m_site->setEditText(h.site);
    m_name->setText(h.name);
    m_date->setText(h.date);
    m_maker->setText(h.maker);
    m_remark->setText(h.remark);
    m_stage->setEditText(h.stage);
    m_priceLocked->setChecked(h.priceLocked);
    m_priceHidden->setChecked(h.priceHidden);
    m_rental->setChecked(h.rental);
    m_mode = controlMode(ctx().db(), h.site);
    if (plan->lines.size() > m_lines->dataRows())
        m_lines->setDataRows(plan->lines.size());
    int row = 1;
    for (PlanLine l : plan->lines) {
        l.no = row;
        const GridRow cells = gridRowOf(l);
        for (int c = ColCategory; c < PlanColumnCount; ++c)
            m_lines->setCell(row, c, cells[c]);
        ++row;
    }
    m_lines->grid()->setTopRow(1);
    return true;
}

void PlanWindow::printStored(const QString& number, const QString& report)
{
    switch (fillPlanPrint(ctx().db(), ctx().session(), number)) {
    case PlanPrint::Done:
        ShowReport(ctx(), ctx().session().printTable(), report);
        break;
    case PlanPrint::NoLines:
        ctx().prompt().message(kNothingToPrint, kAppTitle);
        break;
    case PlanPrint::Failed:
        ctx().prompt().message(kPrintFailed);
        break;
    }
}

void PlanWindow::print()
{
    printStored(loadedKey(), trailShown() ? kAuditedPlanReport : kPlanReport);
}

void PlanWindow::runQuery()
{
    docquery::applyQueryOutcome(*this, docquery::openDocQuery(ctx(), 10, this));
}

QList<QStringList> PlanWindow::listRowsFor(const QString& key)
{
    return planListRows(ctx().db(), key);
}

QString PlanWindow::documentKey() const
{
    return m_number->text().trimmed();
}

void PlanWindow::setDocumentKey(const QString& key)
{
    m_number->setText(key);
}

QString PlanWindow::documentSite() const
{
    return m_site->currentText().trimmed();
}

} // namespace yq::plans
