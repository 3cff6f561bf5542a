#include "materials/rentals/rental_window.h"

#include "db/db.h"
#include "documents/ui/line_grid.h"
#include "documents/ui/list_panel.h"
#include "materials/issues/issue_header_fields.h"
#include "materials/rentals/rental_import.h"
#include "materials/rentals/rental_print.h"
#include "materials/rentals/rental_store.h"
#include "pickers/doc_query/query_opener.h"
#include "pickers/generic/generic_picker.h"
#include "pickers/line_import/line_import.h"
#include "pickers/material/stock_picker_open.h"
#include "print/work_table.h"
#include "report/show_report.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "util/numbers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace yq::rentals {

namespace {

const QString kWindow = QStringLiteral("租赁材料管理");
constexpr int kLineRows = 50;
constexpr int kQueryCode = 18;
constexpr int kImportCode = 15;
constexpr int kPickMode = 39;
const QString kNotFound = QStringLiteral("对不起，没有您要查询的结果！");
// Grid columns are the note's columns shifted by the row number.
constexpr int G(RentalColumn c)
{
    return int(c) + 1;
}

EntryWindowSpec specOf()
{
    EntryWindowSpec s;
    s.name = kWindow;
    s.caption = QStringLiteral("租赁材料出入库管理");
    s.kind = rentalKind();
    s.keys = {{EntryKey::Query, QStringLiteral("查找")},   {EntryKey::New, QStringLiteral("添加")},
              {EntryKey::Delete, QStringLiteral("删除")},  {EntryKey::Save, QStringLiteral("保存")},
              {EntryKey::Print, QStringLiteral("打印")},   {EntryKey::Reset, QStringLiteral("重置")},
              {EntryKey::Calculator, QStringLiteral("计算器")}, {EntryKey::Exit, QStringLiteral("退出")}};
    s.listFormat = QStringLiteral("^序号|^编号|^工地名称|^租赁商|^业务类型|^日期|^经办人|^制单人|^备注");
    s.listWidths = {800, 1800, 2200, 2200, 1000, 1400, 1400, 1400, 2500};
    s.listHint = QStringLiteral("注意：用鼠标双击想要查看的租赁单，系统将自动显示该租赁单的明细");
    // Any user of the window deletes an attachment.
    s.attachmentRules = {kAttachmentLimit, DeleteRule::AnyUser, AttachmentRules{}.fileFilter, {}};
    s.paperChoice = true;
    return s;
}

QLineEdit* textBox(QWidget* parent, int i)
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(QStringLiteral("Txt(%1)").arg(i));
    shadeOnFocus(t);
    return t;
}

QComboBox* comboBox(QWidget* parent, const QString& name, bool editable)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(editable);
    shadeOnFocus(c);
    return c;
}

} // namespace

RentalWindow::RentalWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent)
    : EntryWindowBase(ctx, args, specOf(), parent)
{
    auto* layout = new QVBoxLayout(documentPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(issues::noteTitle(QStringLiteral("租赁材料出入库单"), documentPanel()));
    layout->addWidget(buildHeader(documentPanel()));
    buildLines(documentPanel());
    finishSetup();
}

QWidget* RentalWindow::buildHeader(QWidget* parent)
{
    auto* header = new QWidget(parent);
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i)
        m_txt[i] = textBox(header, i);
    m_txt[0]->setReadOnly(true);
    m_txt[3]->setReadOnly(true);
    m_cmb[0] = comboBox(header, QStringLiteral("Cmb(0)"), false);
    m_cmb[1] = comboBox(header, QStringLiteral("Cmb(1)"), false);
    m_cmb[2] = comboBox(header, QStringLiteral("Cmb(2)"), false);
    m_cmb[3] = comboBox(header, QStringLiteral("Cmb(3)"), true);
    m_cmb[4] = comboBox(header, QStringLiteral("Cmb(4)"), false);
    m_plan = comboBox(header, QStringLiteral("CmbJH"), false);
    m_cmb[2]->addItems({kHireType, kReturnType});
    m_cmb[2]->setCurrentIndex(-1);
    const QList<std::pair<QString, QWidget*>> fields{
        {QStringLiteral("单据编号："), m_txt[0]}, {QStringLiteral("工地名称："), m_cmb[0]},
        {QStringLiteral("租赁商："), m_cmb[1]},   {QStringLiteral("业务类型："), m_cmb[2]},
        {QStringLiteral("发生日期："), m_txt[1]}, {QStringLiteral("经办人："), m_cmb[3]},
        {QStringLiteral("计划编号："), m_plan},   {QStringLiteral("合同编号："), m_cmb[4]},
        {QStringLiteral("制单人："), m_txt[3]},   {QStringLiteral("备注："), m_txt[2]}};
    for (int i = 0; i < fields.size(); ++i) {
        grid->addWidget(new QLabel(fields[i].first, header), i / 4, i % 4 * 2);
        grid->addWidget(fields[i].second, i / 4, i % 4 * 2 + 1, 1, i == fields.size() - 1 ? 3 : 1);
    }
    for (int c : {1, 3, 5, 7})
        grid->setColumnStretch(c, 1);

    Db& db = ctx().db();
    // Lists are read again whenever a box is entered: sites of the user's
    // scope, the lessors, the approved rental plans and the lessor's
    // contracts at the site.
    onFocusIn(m_cmb[0], [this, &db] {
        const QString keep = m_cmb[0]->currentText();
        const SqlClause scope = ctx().session().sites.in(QStringLiteral("工地名称"));
        FillCombo(db, m_cmb[0], QStringLiteral("select 工地名称 from 工地名称 where") + scope.sql, scope.args);
        m_cmb[0]->setCurrentText(keep);
    });
    onFocusIn(m_cmb[1], [this, &db] {
        const QString keep = m_cmb[1]->currentText();
        FillCombo(db, m_cmb[1], QStringLiteral("select 供应商名称 from 原材料供应商 where 类别 like '__1_'"));
        m_cmb[1]->setCurrentText(keep);
    });
    onFocusIn(m_plan, [this, &db] {
        const QString keep = m_plan->currentText();
        FillCombo(db, m_plan,
                  QStringLiteral("select distinct 编号 from 采购计划表 where 工地名称 = ? and 租赁标志 = 1 and 编号 in "
                                 "(select 计划编号 from 采购计划审核表 where 状态 = 1)"),
                  {m_cmb[0]->currentText().trimmed()});
        m_plan->insertItem(0, QString());
        m_plan->setCurrentText(keep);
    });
    onFocusIn(m_cmb[4], [this, &db] {
        const QString keep = m_cmb[4]->currentText();
        FillCombo(db, m_cmb[4], QStringLiteral("select 编号 from 供销合同表 where 工地名称 = ? and 乙方 = ? and 状态 = 1"),
                  {m_cmb[0]->currentText().trimmed(), m_cmb[1]->currentText().trimmed()});
        m_cmb[4]->insertItem(0, QString());
        m_cmb[4]->setCurrentText(keep);
    });
    return header;
}

void RentalWindow::buildLines(QWidget* panel)
{
    auto* layout = static_cast<QVBoxLayout*>(panel->layout());
    auto* tools = new QHBoxLayout;
    auto* batch = new QPushButton(QStringLiteral("批量选择"), panel);
    batch->setObjectName(QStringLiteral("CmdPl"));
    auto* import = new QPushButton(QStringLiteral("计划导入"), panel);
    import->setObjectName(QStringLiteral("CmdJh"));
    auto* contract = new QPushButton(QStringLiteral("合同导入"), panel);
    contract->setObjectName(QStringLiteral("CmdHt"));
    tools->addWidget(batch);
    tools->addWidget(import);
    tools->addWidget(contract);
    connect(contract, &QPushButton::clicked, this, &RentalWindow::chooseContract);
    connect(m_plan, &QComboBox::activated, this, &RentalWindow::choosePlan);
    tools->addStretch(1);
    layout->addLayout(tools);
    connect(batch, &QPushButton::clicked, this, &RentalWindow::pickMaterials);
    connect(import, &QPushButton::clicked, this, &RentalWindow::importPlan);

    using E = LineGrid::Editor;
    m_lines = new LineGrid(ctx().prompt(), QStringLiteral("^序号|^二级类别|^品名|^规格|^单位|>数量|>总量|>日租金|^库房名称"),
                           {{E::None, {}},
                            {E::Combo, QStringLiteral("CmbIn(0)")},
                            {E::Combo, QStringLiteral("CmbIn(1)")},
                            {E::Combo, QStringLiteral("CmbIn(2)")},
                            {E::Combo, QStringLiteral("CmbIn(3)")},
                            {E::Number, QStringLiteral("TxtIn(0)")},
                            {E::Number, QStringLiteral("TxtIn(1)")},
                            {E::Number, QStringLiteral("TxtIn(2)")},
                            {E::List, QStringLiteral("CmbIn(4)")}},
                           kLineRows, panel);
    m_lines->numberChars = QStringLiteral(".-");
    m_lines->grid()->setColWidthsTwips({500, 1500, 1800, 1600, 800, 1200, 1200, 1200, 1800});
    layout->addWidget(m_lines, 1);
    wireLineEditing();
    auto* notes = new QLabel(QStringLiteral("注意：1、单价、总量和日租金可以通过回车键切换或换行\n"
                                            "2、数量一般指的是租赁材料的计件数量如根数，个数，而总量是最终计算租金的依据（如米数等）"),
                             panel);
    notes->setObjectName(QStringLiteral("LabNotes"));
    layout->addWidget(notes);
}

void RentalWindow::wireLineEditing()
{
    LineGrid* g = m_lines;
    Db& db = ctx().db();
    g->fillList = [this, g, &db](int row, int col, QComboBox* box) {
        const auto cell = [g, row](RentalColumn c) { return g->cell(row, G(c)).trimmed(); };
        const QString keep = box->currentText();
        const auto refill = [&](const QString& sql, const Args& args) {
            FillCombo(db, box, sql, args);
            box->setEditText(keep);
        };
        switch (col - 1) {
        case ColCategory2:
            refill(QStringLiteral("select distinct 类别2 from 材料规格表 where 类别 = '租赁材料'"), {});
            return true;
        case ColName:
            if (cell(ColCategory2).isEmpty())
                refill(QStringLiteral("select distinct 品名 from 材料规格表 where 类别 = '租赁材料'"), {});
            else
                refill(QStringLiteral("select distinct 品名 from 材料规格表 where 类别 = '租赁材料' and 类别2 = ?"),
                       {cell(ColCategory2)});
            return true;
        case ColSpec:
            if (cell(ColName).isEmpty()) {
                ctx().prompt().message(QStringLiteral("请选择品名"), kPromptCaption, Prompt::Icon::None);
                return false;
            }
            refill(QStringLiteral("select 规格 from 材料规格表 where 品名 = ? order by 规格"), {cell(ColName)});
            return true;
        case ColUnit:
            if (cell(ColSpec).isEmpty()) {
                ctx().prompt().message(QStringLiteral("请选择品名和规格"), kPromptCaption, Prompt::Icon::None);
                return false;
            }
            refill(QStringLiteral("select 单位 from 材料规格表 where 品名 = ? and 规格 = ?"), {cell(ColName), g->cell(row, G(ColSpec))});
            return true;
        case ColWarehouse: {
            const SqlClause scope = ctx().session().warehouses.in(QStringLiteral("编号"));
            refill(QStringLiteral("select 名称 from 库房信息表 where") + scope.sql, scope.args);
            return true;
        }
        default:
            return true;
        }
    };
    g->chosen = [this, g](int row, int col, const QString& text) {
        // On a new note the chosen warehouse goes down to every later line.
        if (col != G(ColWarehouse) || !isNewDocument())
            return;
        for (int r = row + 1; r <= g->dataRows(); ++r)
            if (!g->cell(r, G(ColName)).trimmed().isEmpty())
                g->setCell(r, G(ColWarehouse), text);
    };
    const auto computeTotal = [g](int row) -> std::optional<QString> {
        return totalQty(g->cell(row, G(ColUnit)), g->cell(row, G(ColSpec)), g->cell(row, G(ColQty)));
    };
    g->committed = [g, computeTotal](int row, int col, const QString&) {
        if (col != G(ColQty))
            return;
        if (const auto total = computeTotal(row))
            g->setCell(row, G(ColTotal), *total);
    };
    g->numberFocus = [this, g, &db, computeTotal](int row, int col, QLineEdit* editor) {
        if (col == G(ColTotal)) {
            if (g->cell(row, G(ColQty)).trimmed().isEmpty())
                return;
            if (const auto total = computeTotal(row)) {
                editor->setText(*total);
                g->setCell(row, G(ColTotal), *total);
            }
        } else if (col == G(ColDailyRent)) {
            if (m_cmb[1]->currentText().trimmed().isEmpty()) {
                ctx().prompt().message(QStringLiteral("请选择供应商！"), kPromptCaption, Prompt::Icon::None);
                return;
            }
            if (g->cell(row, G(ColName)).isEmpty() || g->cell(row, G(ColSpec)).isEmpty())
                return;
            editor->setText(proposeDailyRent(db, m_cmb[1]->currentText(), g->cell(row, G(ColName))));
        }
    };
    g->nextCell = [g](int row, int col) -> std::optional<QPair<int, int>> {
        if (col == G(ColDailyRent)) {
            if (row < g->dataRows() && !g->cell(row + 1, G(ColName)).trimmed().isEmpty())
                return QPair<int, int>{row + 1, G(ColQty)};
            return std::nullopt;
        }
        return QPair<int, int>{row, col + 1};
    };
}

RentalNote RentalWindow::note() const
{
    RentalNote n;
    n.header = {m_txt[0]->text(),         m_cmb[0]->currentText(), m_cmb[1]->currentText(), m_cmb[2]->currentText(),
                m_txt[1]->text(),         m_txt[2]->text(),        m_txt[3]->text(),        m_cmb[3]->currentText(),
                m_plan->currentText(),    m_cmb[4]->currentText()};
    QList<GridRow> rows;
    for (const QStringList& r : m_lines->rowsText())
        rows << r.mid(1);
    n.lines = linesOf(rows);
    return n;
}

int RentalWindow::lineRowCount() const
{
    return m_lines->dataRows();
}

QString RentalWindow::lineCell(int row, int col) const
{
    return m_lines->cell(row, col + 1);
}

void RentalWindow::setLineCell(int row, int col, const QString& text)
{
    m_lines->setCell(row, col + 1, text);
}

int RentalWindow::appendLineRow()
{
    return m_lines->appendLineRow();
}

void RentalWindow::setSourceNumber(const QString& number)
{
    m_plan->setCurrentText(number);
    if (m_plan->currentText() != number) {
        m_plan->addItem(number);
        m_plan->setCurrentText(number);
    }
}

void RentalWindow::clearDocument()
{
    for (QLineEdit* t : m_txt)
        t->clear();
    for (QComboBox* c : m_cmb) {
        c->setCurrentIndex(-1);
        if (c->isEditable())
            c->setEditText(QString());
    }
    m_plan->setCurrentIndex(-1);
    m_lines->hideEditors();
    m_lines->clearLines();
}

void RentalWindow::prepareNew(const QString& shownNumber)
{
    m_txt[0]->setText(shownNumber);
    m_txt[1]->setText(ctx().clock().today().toString(QStringLiteral("yyyy-MM-dd")));
    m_txt[3]->setText(ctx().session().curUserName);
    m_lines->grid()->setTopRow(1);
}

bool RentalWindow::checkInput()
{
    QList<GridRow> rows;
    for (const QStringList& r : m_lines->rowsText())
        rows << r.mid(1);
    const RentalCheck check = ValidateRentalNote(note().header, rows);
    if (check.ok) {
        m_txt[1]->setText(check.date);
        return true;
    }
    ctx().prompt().message(check.message, kPromptCaption, check.icon);
    using F = RentalCheck::Focus;
    QWidget* focus = nullptr;
    switch (check.focus) {
    case F::Site: focus = m_cmb[0]; break;
    case F::Lessor: focus = m_cmb[1]; break;
    case F::Type: focus = m_cmb[2]; break;
    case F::Date: focus = m_txt[1]; break;
    case F::Maker: focus = m_txt[3]; break;
    case F::Remark: focus = m_txt[2]; break;
    case F::None: break;
    }
    if (focus)
        focus->setFocus();
    return false;
}

bool RentalWindow::beforeSave()
{
    m_notes = {};
    const auto prepared = prepareRentalSave(ctx().db(), ctx().prompt(), note());
    if (!prepared)
        return false;
    m_prepared = *prepared;
    return true;
}

bool RentalWindow::writeRows(Db&, const QString&, const AuditStart&)
{
    // The rental save writes its rows itself (runSave).
    return false;
}

DocumentOutcome RentalWindow::runSave(AuditEngine& engine, const DocumentSave& save)
{
    const RentalChange change =
        SaveRentalNote(engine, note(), save.isNew, save.loadedFingerprint, save.today, m_prepared);
    m_notes = change.notes;
    return change.outcome;
}

DocumentOutcome RentalWindow::runDelete(AuditEngine& engine, const QString& key, const QByteArray& fingerprint)
{
    const RentalChange change = DeleteRentalNote(engine, key, fingerprint);
    m_notes = change.notes;
    return change.outcome;
}

void RentalWindow::afterSave(const DocumentOutcome& outcome)
{
    m_notes.show(ctx().prompt(), true);
    m_notes = {};
    m_txt[0]->setText(outcome.key);
    if (outcome.depth != 0) {
        MakeTempTable(ctx().db(), ctx().session(), kRentalTable);
        ctx().prompt().message(QStringLiteral("保存成功，审核通过后方可打印！"));
        return;
    }
    if (!fillPrintFromStored())
        return;
    if (ctx().prompt().ask(QStringLiteral("是否打印租赁单")))
        ShowReport(ctx(), ctx().session().printTable(), printTemplate(kRentalReport));
}

void RentalWindow::afterDelete()
{
    m_notes.show(ctx().prompt(), true);
    m_notes = {};
}

void RentalWindow::reportRefusal(const DocumentOutcome& outcome)
{
    if (!m_notes.error.isEmpty()) {
        m_notes.show(ctx().prompt(), false);
        ctx().prompt().message(kStockFailed);
    } else {
        ctx().prompt().message(outcome.message);
    }
    m_notes = {};
}

bool RentalWindow::loadDocument(const QString& key)
{
    // Header, lines and lock come from the database, not from the list row.
    const std::optional<RentalNote> stored = LoadRentalNote(ctx().db(), key);
    if (!stored) {
        ctx().prompt().message(kNotFound);
        return false;
    }
    const RentalHeader& h = stored->header;
    m_txt[0]->setText(h.number);
    m_txt[1]->setText(h.date);
    m_txt[2]->setText(h.remark);
    m_txt[3]->setText(h.maker);
    const QString boxes[] = {h.site, h.lessor, h.type, h.handler, h.contract};
    for (int i = 0; i < 5; ++i) {
        if (m_cmb[i]->findText(boxes[i]) < 0)
            m_cmb[i]->addItem(boxes[i]);
        m_cmb[i]->setCurrentText(boxes[i]);
    }
    if (m_plan->findText(h.plan) < 0)
        m_plan->addItem(h.plan);
    m_plan->setCurrentText(h.plan);
    m_lines->clearLines();
    if (stored->lines.size() > m_lines->dataRows())
        m_lines->setDataRows(int(stored->lines.size()));
    int row = 1;
    for (const RentalLine& l : stored->lines) {
        const QStringList cells{l.category2, l.name, l.spec, l.unit, plainNumber(l.qty), plainNumber(l.total),
                                plainNumber(l.dailyRent), l.warehouse};
        for (int c = 0; c < cells.size(); ++c)
            m_lines->setCell(row, c + 1, cells[c]);
        ++row;
    }
    m_lines->grid()->setTopRow(1);
    return true;
}

void RentalWindow::afterLoad()
{
    fillPrintFromStored();
}

bool RentalWindow::fillPrintFromStored()
{
    const QString key = loadedKey().isEmpty() ? documentKey() : loadedKey();
    const std::optional<RentalNote> stored = key.isEmpty() ? std::nullopt : LoadRentalNote(ctx().db(), key);
    if (!stored) {
        MakeTempTable(ctx().db(), ctx().session(), kRentalTable);
        return false;
    }
    AuditEngine e = engine();
    if (fillRentalPrint(ctx().db(), ctx().session(), *stored, e.trail(*rentalKind().audit, key), false) ==
        RentalPrintFill::Failed) {
        ctx().prompt().message(QStringLiteral("打印数据出错！"), kPromptCaption, Prompt::Icon::None);
        return false;
    }
    return true;
}

void RentalWindow::print()
{
    if (!fillPrintFromStored()) {
        ctx().prompt().message(QStringLiteral("没有查询的数据系统无法打印！"), kPromptCaption, Prompt::Icon::None);
        return;
    }
    ShowReport(ctx(), ctx().session().printTable(), printTemplate(kRentalReport));
}

void RentalWindow::runQuery()
{
    docquery::applyQueryOutcome(*this, docquery::openDocQuery(ctx(), kQueryCode, this));
}

QList<QStringList> RentalWindow::listRowsFor(const QString& key)
{
    QList<QStringList> rows;
    ctx().db().forEach(QStringLiteral("select distinct 编号, 工地名称, 姓名, 业务类型, 日期, 经办人, 制单人, 备注 from 租赁明细表 "
                                      "where 编号 = ?"),
                       {key.trimmed()}, [&](const QSqlQuery& q) {
                           QStringList row;
                           for (int i = 0; i < 8; ++i)
                               row << (q.value(i).isNull() ? QString() : q.value(i).toString());
                           rows << row;
                       });
    return rows;
}

QString RentalWindow::documentKey() const
{
    return m_txt[0]->text().trimmed();
}

void RentalWindow::setDocumentKey(const QString& key)
{
    m_txt[0]->setText(key);
}

QString RentalWindow::documentSite() const
{
    return m_cmb[0]->currentText().trimmed();
}

void RentalWindow::importPlan()
{
    pickers::LineImportRequest request;
    request.code = kImportCode;
    request.site = m_cmb[0]->currentText();
    pickers::openLineImport(ctx(), request, *this, this);
}

void RentalWindow::pickMaterials()
{
    matpick::StockPickRequest request;
    request.mode = kPickMode;
    request.lines = this;
    request.businessType = [this] { return m_cmb[2]->currentText(); };
    matpick::openClSelect(ctx(), request, this);
}

void RentalWindow::showLines(const QList<GridRow>& lines, bool keepOthers)
{
    if (!keepOthers)
        m_lines->resetRows(kLineRows);
    for (int i = 0; i < lines.size(); ++i) {
        const int row = i + 1 > m_lines->dataRows() ? m_lines->appendLineRow() : i + 1;
        for (int c = 0; c < RentalColumnCount; ++c)
            // A contract's lines keep the 数量 and 库房名称 already typed.
            if (!keepOthers || (c != ColQty && c != ColWarehouse))
                setLineCell(row, c, lines[i].value(c));
    }
}

void RentalWindow::choosePlan()
{
    if (m_cmb[0]->currentText().trimmed().isEmpty()) {
        ctx().prompt().message(QStringLiteral("请选择工地名称！"));
        return;
    }
    const auto plan = importRentalPlan(ctx().db(), m_plan->currentText());
    if (!plan)
        return;
    m_planFlags = plan->flags;
    showLines(plan->lines, false);
    if (!plan->message.isEmpty()) {
        ctx().prompt().message(plan->message);
        m_plan->setCurrentIndex(-1);
    }
}

void RentalWindow::chooseContract()
{
    const auto chosen = pickers::pickOne(ctx(), {51, QStringLiteral("合同选取"), true}, this);
    const QString number = chosen ? chosen->r1.trimmed() : QString();
    m_cmb[4]->setCurrentText(number);
    if (m_cmb[4]->currentText() != number) {
        m_cmb[4]->addItem(number);
        m_cmb[4]->setCurrentText(number);
    }
    const QString lessor = chosen ? chosen->r2 : QString();
    if (m_cmb[1]->findText(lessor) < 0)
        m_cmb[1]->addItem(lessor);
    m_cmb[1]->setCurrentText(lessor);
    m_lines->setEnabled(true);
    if (number.isEmpty())
        return;
    const auto flags = rentalContractFlags(ctx().db(), number);
    if (!flags)
        return;
    m_contractFlags = *flags;
    if (!m_plan->currentText().trimmed().isEmpty()) {
        QList<GridRow> current;
        for (int r = 1; r <= lineRowCount(); ++r) {
            GridRow row;
            for (int c = 0; c < RentalColumnCount; ++c)
                row << lineCell(r, c);
            current << row;
        }
        const auto check = checkAgainstContract(ctx().db(), number, current, m_planFlags, m_contractFlags);
        if (!check)
            return;
        showLines(check->lines, false);
        if (!check->message.isEmpty()) {
            ctx().prompt().message(check->message);
            m_lines->setEnabled(false);
        }
        return;
    }
    if (const auto lines = importRentalContract(ctx().db(), number))
        showLines(*lines, true);
}

void registerRentalEntryWindow(WindowRegistry& registry)
{
    registry.add(kWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new RentalWindow(ctx, args, parent);
    });
    registry.addTrait(kWindow, kReopensRejected);
}

} // namespace yq::rentals
