#include "materials/issues/issue_window.h"

#include "db/db.h"
#include "documents/ui/line_grid.h"
#include "documents/ui/list_panel.h"
#include "materials/issues/issue_audit_window.h"
#include "materials/issues/issue_print.h"
#include "materials/issues/issue_store.h"
#include "pickers/doc_query/query_opener.h"
#include "pickers/line_import/line_import.h"
#include "pickers/material/stock_picker_open.h"
#include "print/work_table.h"
#include "report/show_report.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/list_grid.h"
#include "sheets/sheet_reader.h"
#include "util/numbers.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace yq::issues {

namespace {

constexpr int kLineRows = 99;
constexpr int kImportCode = 18;
const QString kNotFound = QStringLiteral("对不起，没有您要查询的结果！");

EntryWindowSpec specOf(const IssueWindowVariant& v)
{
    EntryWindowSpec s;
    s.name = v.name;
    s.caption = v.caption;
    s.kind = v.store->kind();
    s.keys = {{EntryKey::Query, QStringLiteral("查找")},   {EntryKey::New, QStringLiteral("添加")},
              {EntryKey::Delete, QStringLiteral("删除")},  {EntryKey::Save, QStringLiteral("保存")},
              {EntryKey::Print, QStringLiteral("打印")},   {EntryKey::Reset, QStringLiteral("重置")},
              {EntryKey::Calculator, QStringLiteral("计算器")}, {EntryKey::Exit, QStringLiteral("退出")}};
    s.listFormat = v.listFormat;
    s.listWidths = {1200, 2500, 2500, 3500, 1500, 2500, 2000, 2000, 1800};
    s.listHint = v.listHint;
    s.attachments = s.kind.audited();
    s.attachmentRules = {10 * kMiB, DeleteRule::AnyUser, AttachmentRules{}.fileFilter};
    s.paperChoice = true;
    return s;
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

const IssueWindowVariant& issueEntryVariant()
{
    static const IssueWindowVariant v{
        QStringLiteral("大材出库登记"),
        QStringLiteral("材料出库登记"),
        QStringLiteral("材料出库单"),
        true,
        true,
        {false, true},
        {QStringLiteral("注意：1、用户只能修改或删除自己所填写的单据（审核通过不能修改），其它用户只有查看和打印的权限"),
         QStringLiteral("2、材料明细表中的 数量、单价和金额可以通过回车键切换及换行")}};
    return v;
}

const IssueWindowVariant& borrowEntryVariant()
{
    static const IssueWindowVariant v{
        QStringLiteral("FrmCljy"),
        QStringLiteral("材料借用登记"),
        QStringLiteral("材料借用单"),
        false,
        false,
        {true, false},
        {QStringLiteral("注：1、当添加一笔出库单时，系统将自动显示该种材料的最多可出库数量，并显示在总量中。"),
         QStringLiteral("2、如果是远程访问，建议不要使用批量选取功能，直接在列表中填写。")}};
    return v;
}

IssueWindow::IssueWindow(AppContext& ctx, const WindowArgs& args, const IssueWindowVariant& variant, QWidget* parent)
    : EntryWindowBase(ctx, args, specOf(variant), parent), m_variant(variant)
{
    auto* layout = new QVBoxLayout(documentPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(noteTitle(variant.title, documentPanel()));
    m_header = new IssueHeaderFields(ctx, variant.captions, documentPanel());
    layout->addWidget(m_header);
    buildLines(documentPanel());
    if (!variant.history)
        if (auto* history = findChild<QPushButton*>(QStringLiteral("CmdShls")))
            history->hide();
    finishSetup();
}

void IssueWindow::buildLines(QWidget* panel)
{
    auto* layout = static_cast<QVBoxLayout*>(panel->layout());
    if (m_variant.lineSources) {
        auto* tools = new QHBoxLayout;
        auto* batch = button(QStringLiteral("CmdPl"), QStringLiteral("批量选择"), panel);
        auto* import = button(QStringLiteral("CmdDrk"), QStringLiteral("入库导入"), panel);
        auto* addRow = button(QStringLiteral("CmdAddRow"), QStringLiteral("增加行"), panel);
        auto* deleteRow = button(QStringLiteral("CmbDeleteRow"), QStringLiteral("删除行"), panel);
        for (QPushButton* b : {batch, import, addRow, deleteRow})
            tools->addWidget(b);
        import->setVisible(m_variant.receiptImport);
        tools->addStretch(1);
        layout->addLayout(tools);
        connect(batch, &QPushButton::clicked, this, &IssueWindow::pickMaterials);
        connect(import, &QPushButton::clicked, this, &IssueWindow::importReceipt);
        // The grid exists below; the buttons act on it when pressed.
        connect(addRow, &QPushButton::clicked, this, [this] { m_lines->insertRowBelowCurrent(); });
        connect(deleteRow, &QPushButton::clicked, this, [this] { m_lines->removeCurrentRow(); });
    }
    m_lines = makeIssueLineGrid(ctx(), kLineRows, panel);
    layout->addWidget(m_lines, 1);
    wireIssueLineEditing(*m_lines, ctx(), [this] { return isNewDocument(); }, m_variant.lineRules);
    connect(m_header, &IssueHeaderFields::entered, m_lines, &LineGrid::hideEditors);
    auto* notes = new QLabel(m_variant.notes.join(QLatin1Char('\n')), panel);
    notes->setObjectName(QStringLiteral("LabNotes"));
    layout->addWidget(notes);
}

IssueNote IssueWindow::note() const
{
    return {m_header->header(), linesOfGrid(m_lines->rowsText())};
}

void IssueWindow::clearDocument()
{
    m_header->clear();
    m_header->numberBox()->setEnabled(true);
    m_lines->hideEditors();
    m_lines->clearLines();
}

void IssueWindow::prepareNew(const QString& shownNumber)
{
    m_header->startNew(shownNumber, ctx().clock().today(), ctx().session().curUserName);
    m_lines->grid()->setTopRow(1);
}

bool IssueWindow::checkInput()
{
    if (m_variant.lineRules.amountFollowsTyping)
        fillEmptyAmounts();
    const IssueCheck check = validateIssueNote(m_header->header(), m_lines->rowsText(), m_variant.checks);
    if (check.ok) {
        m_header->setDate(check.date);
        return true;
    }
    ctx().prompt().message(check.message, kPromptCaption, check.icon);
    if (check.row > 0)
        m_lines->focusCell(check.row, ColQty);
    using F = IssueCheck::Focus;
    switch (check.focus) {
    case F::Site:
        m_header->siteBox()->setFocus();
        break;
    case F::Unit:
        m_header->unitBox()->setFocus();
        break;
    case F::Stage:
        m_header->stageBox()->setFocus();
        break;
    case F::Picker:
        m_header->pickerBox()->setFocus();
        break;
    case F::Date:
        m_header->dateBox()->setFocus();
        break;
    case F::Remark:
        m_header->remarkBox()->setFocus();
        break;
    case F::None:
        break;
    }
    return false;
}

bool IssueWindow::beforeSave()
{
    m_notes = {};
    m_pending = note();
    return prepareIssueSave(ctx().db(), ctx().prompt(), ctx().session(), m_pending);
}

// Lines picked in a batch come without an amount; stored as 0 it would drag
// the average price down, so it is worked out where it can be seen.
void IssueWindow::fillEmptyAmounts()
{
    for (int r = 1; r <= m_lines->dataRows(); ++r) {
        if (m_lines->cell(r, ColWarehouse).trimmed().isEmpty())
            break;
        if (!m_lines->cell(r, ColAmount).trimmed().isEmpty())
            continue;
        const QString qty = m_lines->cell(r, ColQty).trimmed();
        const QString price = m_lines->cell(r, ColPrice).trimmed();
        if (!qty.isEmpty() && !price.isEmpty())
            m_lines->setCell(r, ColAmount, plainNumber(round15(leadingNumber(qty) * leadingNumber(price))));
    }
}

bool IssueWindow::writeRows(Db& db, const QString& key, const AuditStart& audit)
{
    return writeNoteRows(db, m_variant.store->kind(), key, m_pending, audit);
}

bool IssueWindow::postAtSave(Db& db, const DocRef& ref)
{
    return m_variant.store->post(db, ref.key, m_notes);
}

bool IssueWindow::unpostAtSave(Db& db, const DocRef& ref)
{
    return m_variant.store->reverse(db, ref.key, m_notes);
}

void IssueWindow::afterSave(const DocumentOutcome& outcome)
{
    m_notes.show(ctx().prompt(), true);
    m_notes = {};
    m_lines->grid()->setTopRow(1);
    if (outcome.depth != 0) {
        MakeTempTable(ctx().db(), ctx().session(), spec().kind.table);
        ctx().prompt().message(QStringLiteral("审核通过后方可打印！"));
        return;
    }
    if (!fillPrintFromStored())
        return;
    if (ctx().prompt().ask(m_variant.printQuestion))
        ShowReport(ctx(), ctx().session().printTable(), printTemplate(m_variant.report));
}

void IssueWindow::reportRefusal(const DocumentOutcome& outcome)
{
    if (!m_notes.error.isEmpty()) {
        m_notes.show(ctx().prompt(), false);
        ctx().prompt().message(kStockFailed);
    } else {
        ctx().prompt().message(outcome.message);
    }
    m_notes = {};
    // A note changed or locked by someone else since it was shown: show it as it is now.
    using S = DocumentOutcome::Status;
    if ((outcome.status == S::Changed || outcome.status == S::Locked) && !loadedKey().isEmpty() &&
        listPanel()->curRow() > 0)
        loadListRow(listPanel()->curRow());
}

void IssueWindow::afterDelete()
{
    m_notes.show(ctx().prompt(), true);
    m_notes = {};
    m_lines->grid()->setTopRow(1);
}

bool IssueWindow::loadDocument(const QString& key)
{
    const std::optional<IssueNote> stored = loadLineNote(ctx().db(), spec().kind, key);
    if (!stored) {
        ctx().prompt().message(kNotFound);
        dropVanishedListRow(key);
        return false;
    }
    m_header->setHeader(stored->header);
    if (stored->lines.size() > m_lines->dataRows())
        m_lines->setDataRows(static_cast<int>(stored->lines.size()));
    int row = 1;
    for (const IssueLine& l : stored->lines) {
        const QStringList cells{l.warehouse, l.category, l.category2, l.name, l.spec, l.unit,
                                plainNumber(l.qty), plainNumber(l.price), plainNumber(l.amount)};
        for (int c = 0; c < cells.size(); ++c)
            m_lines->setCell(row, c + 1, cells[c]);
        ++row;
    }
    m_lines->grid()->setTopRow(1);
    m_header->numberBox()->setEnabled(false);
    return true;
}

void IssueWindow::dropVanishedListRow(const QString& key)
{
    ListGrid* grid = listPanel()->grid();
    QList<QStringList> rows;
    for (int r = 1; r <= grid->dataRows(); ++r)
        if (grid->text(r, 1).trimmed() != key.trimmed())
            rows << grid->rowTexts(r).mid(1);
    listPanel()->setRows(rows);
    listPanel()->showList();
}

void IssueWindow::afterLoad()
{
    fillPrintFromStored();
}

// The print rows are always those of the stored note now shown, never what
// an earlier query or a deleted note left in the work table.
bool IssueWindow::fillPrintFromStored()
{
    const QString key = loadedKey();
    const DocumentKind& kind = spec().kind;
    const std::optional<IssueNote> stored = key.isEmpty() ? std::nullopt : loadLineNote(ctx().db(), kind, key);
    if (!stored) {
        MakeTempTable(ctx().db(), ctx().session(), kind.table);
        return false;
    }
    std::optional<AuditTrailView> trail;
    if (kind.audited()) {
        AuditEngine e = engine();
        trail = e.trail(*kind.audit, key);
    }
    if (fillNotePrint(ctx().db(), ctx().session(), kind.table, *stored, trail ? &*trail : nullptr) ==
        IssuePrintFill::Failed) {
        ctx().prompt().message(QStringLiteral("打印数据出错！"), kPromptCaption, Prompt::Icon::None);
        return false;
    }
    return true;
}

void IssueWindow::print()
{
    if (!fillPrintFromStored()) {
        ctx().prompt().message(QStringLiteral("没有查询的数据系统无法打印！"), kPromptCaption, Prompt::Icon::None);
        return;
    }
    ShowReport(ctx(), ctx().session().printTable(), printTemplate(m_variant.report));
}

void IssueWindow::runQuery()
{
    setKeyEnabled(EntryKey::New, false);
    setKeyEnabled(EntryKey::Print, true);
    docquery::applyQueryOutcome(*this, docquery::openDocQuery(ctx(), m_variant.queryCode, this));
}

QList<QStringList> IssueWindow::listRowsFor(const QString& key)
{
    return noteListRows(ctx().db(), spec().kind, key);
}

QString IssueWindow::documentKey() const
{
    return m_header->numberBox()->text().trimmed();
}

void IssueWindow::setDocumentKey(const QString& key)
{
    m_header->setNumber(key);
}

QString IssueWindow::documentSite() const
{
    return m_header->siteBox()->currentText().trimmed();
}

void IssueWindow::importReceipt()
{
    pickers::LineImportRequest request;
    request.code = kImportCode;
    request.site = m_header->siteBox()->currentText();
    pickers::openLineImport(ctx(), request, *m_lines, this);
}

void IssueWindow::pickMaterials()
{
    matpick::StockPickRequest request;
    request.mode = m_variant.batchMode;
    request.categoryClass = matpick::CategoryClass::Major;
    request.lines = m_lines;
    matpick::openClSelect(ctx(), request, this);
}

void registerIssueWindows(WindowRegistry& registry)
{
    for (const IssueWindowVariant* v : {&issueEntryVariant(), &borrowEntryVariant()})
        registry.add(v->name, [v](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
            return new IssueWindow(ctx, args, *v, parent);
        });
    registry.addTrait(issueEntryVariant().name, kReopensRejected);
    registerIssueAuditWindow(registry);
}

} // namespace yq::issues
