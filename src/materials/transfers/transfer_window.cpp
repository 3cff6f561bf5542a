#include "materials/transfers/transfer_window.h"

#include "db/db.h"
#include "documents/ui/line_grid.h"
#include "documents/ui/list_panel.h"
#include "files/stored_files.h"
#include "materials/issues/issue_header_fields.h"
#include "materials/transfers/transfer_audit_window.h"
#include "materials/transfers/transfer_check.h"
#include "materials/transfers/transfer_import.h"
#include "materials/transfers/transfer_query.h"
#include "pickers/batch/batch_open.h"
#include "pickers/material/stock_picker_open.h"
#include "print/work_table.h"
#include "report/show_report.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "sheets/sheet_reader.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "ui/sheet_file_picker.h"
#include "util/numbers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace yq::transfers {

namespace {

const QString kWindow = QStringLiteral("FrmDb");
constexpr int kLineRows = 99;
const char* const kLineFormat = "^序号|>类别|>二级类别|>品名|>规格|^单位|>调拨数量|>单价(元)|>金额(元)";
const QString kNotFound = QStringLiteral("对不起，没有您要查询的结果！");

EntryWindowSpec specOf()
{
    EntryWindowSpec s;
    s.name = kWindow;
    s.caption = QStringLiteral("材料调拨单");
    s.kind = transferKind();
    s.keys = {{EntryKey::Query, QStringLiteral("查找")},   {EntryKey::New, QStringLiteral("添加")},
              {EntryKey::Delete, QStringLiteral("删除")},  {EntryKey::Save, QStringLiteral("保存")},
              {EntryKey::Print, QStringLiteral("打印")},   {EntryKey::Reset, QStringLiteral("重置")},
              {EntryKey::Calculator, QStringLiteral("计算器")}, {EntryKey::Exit, QStringLiteral("退出")}};
    s.listFormat = transferListFormat();
    s.listWidths = transferListWidths();
    s.listHint = QStringLiteral("注意：用鼠标双击想要查看的调拨单，系统将自动显示该计划单的明细");
    s.attachmentRules = {kAttachmentLimit, DeleteRule::UploaderOnly, AttachmentRules{}.fileFilter};
    return s;
}

QString product(const QString& a, const QString& b)
{
    return plainNumber(round15(leadingNumber(a.trimmed()) * leadingNumber(b.trimmed())));
}

} // namespace

TransferWindow::TransferWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent)
    : EntryWindowBase(ctx, args, specOf(), parent)
{
    auto* layout = new QVBoxLayout(documentPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(issues::noteTitle(QStringLiteral("材料调拨单"), documentPanel()));
    buildHeader(documentPanel());
    buildLines(documentPanel());
    finishSetup();
}

void TransferWindow::buildHeader(QWidget* panel)
{
    auto* header = new QWidget(panel);
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    const QStringList labels{QStringLiteral("调拨单号："),    QStringLiteral("调拨日期："),
                             QStringLiteral("调出库房名称："), QStringLiteral("调出工地名称："),
                             QStringLiteral("调入库房名称："), QStringLiteral("调入工地名称："),
                             QStringLiteral("制单人："),      QStringLiteral("备注：")};
    for (int i = 0; i < 8; ++i) {
        m_txt[i] = new QLineEdit(header);
        m_txt[i]->setObjectName(QStringLiteral("Txt(%1)").arg(i));
        shadeOnFocus(m_txt[i]);
        onFocusIn(m_txt[i], [this] { m_lines->hideEditors(); });
    }
    for (int i : {0, 2, 3, 4, 5, 6})
        m_txt[i]->setReadOnly(true);
    m_txt[7]->setMaxLength(200);
    for (int i = 0; i < 2; ++i) {
        m_cmb[i] = new QComboBox(header);
        m_cmb[i]->setObjectName(QStringLiteral("Cmb(%1)").arg(i));
        m_cmb[i]->setEditable(true);
    }
    // Both lists are read anew at each visit; the typed name stays.
    onFocusIn(m_cmb[0], [this] {
        m_lines->hideEditors();
        const QString text = m_cmb[0]->currentText();
        FillCombo(ctx().db(), m_cmb[0], QStringLiteral("select distinct 姓名 from 员工表"));
        m_cmb[0]->setEditText(text);
    });
    onFocusIn(m_cmb[1], [this] {
        m_lines->hideEditors();
        const QString text = m_cmb[1]->currentText();
        FillCombo(ctx().db(), m_cmb[1],
                  QStringLiteral("select 提货人姓名 from 提货人 where 工地编号 = (select 工地编号 from 工地名称 "
                                 "where 工地名称 = ?)"),
                  {m_txt[5]->text().trimmed()});
        m_cmb[1]->setEditText(text);
    });
    // The site and warehouse boxes are filled through their picker keys.
    auto withKey = [this, header](int box, const QString& name, int mode) {
        auto* row = new QHBoxLayout;
        row->setSpacing(2);
        row->addWidget(m_txt[box], 1);
        auto* key = new QPushButton(QStringLiteral("…"), header);
        key->setObjectName(name);
        key->setFixedWidth(28);
        row->addWidget(key);
        connect(key, &QPushButton::clicked, this, [this, mode, box] { pickInto(mode, box); });
        return row;
    };
    auto label = [header](const QString& text) { return new QLabel(text, header); };
    grid->addWidget(label(labels[0]), 0, 0);
    grid->addWidget(m_txt[0], 0, 1);
    grid->addWidget(label(labels[1]), 0, 2);
    grid->addWidget(m_txt[1], 0, 3);
    grid->addWidget(label(QStringLiteral("调拨人：")), 0, 4);
    grid->addWidget(m_cmb[0], 0, 5);
    grid->addWidget(label(labels[3]), 1, 0);
    grid->addLayout(withKey(3, QStringLiteral("Cmdgd(0)"), 99), 1, 1);
    grid->addWidget(label(labels[2]), 1, 2);
    grid->addLayout(withKey(2, QStringLiteral("Cmdkf(0)"), 97), 1, 3);
    grid->addWidget(label(QStringLiteral("提货人：")), 1, 4);
    grid->addWidget(m_cmb[1], 1, 5);
    grid->addWidget(label(labels[5]), 2, 0);
    grid->addLayout(withKey(5, QStringLiteral("Cmdgd(1)"), 100), 2, 1);
    grid->addWidget(label(labels[4]), 2, 2);
    grid->addLayout(withKey(4, QStringLiteral("Cmdkf(1)"), 98), 2, 3);
    grid->addWidget(label(labels[6]), 2, 4);
    grid->addWidget(m_txt[6], 2, 5);
    grid->addWidget(label(labels[7]), 3, 0);
    grid->addWidget(m_txt[7], 3, 1, 1, 5);
    for (int c : {1, 3, 5})
        grid->setColumnStretch(c, 1);
    static_cast<QVBoxLayout*>(panel->layout())->addWidget(header);
}

void TransferWindow::buildLines(QWidget* panel)
{
    auto* layout = static_cast<QVBoxLayout*>(panel->layout());
    auto* tools = new QHBoxLayout;
    auto* load = new QPushButton(QStringLiteral("批量选择"), panel);
    load->setObjectName(QStringLiteral("CmdLoad"));
    auto* import = new QPushButton(QStringLiteral("导入"), panel);
    import->setObjectName(QStringLiteral("CmdInport"));
    tools->addWidget(load);
    tools->addWidget(import);
    tools->addStretch(1);
    layout->addLayout(tools);
    connect(load, &QPushButton::clicked, this, &TransferWindow::pickMaterials);
    connect(import, &QPushButton::clicked, this, &TransferWindow::importLines);

    using E = LineGrid::Editor;
    const LineGrid::Column none{E::None, {}};
    const LineGrid::Column number{E::Number, QStringLiteral("TxtIn")};
    m_lines = new LineGrid(ctx().prompt(), QString::fromUtf8(kLineFormat),
                           {none, none, none, none, none, none, number, number, number}, kLineRows, panel);
    m_lines->grid()->setColWidthsTwips({600, 1000, 1200, 1500, 1500, 600, 1200, 1200, 1400});
    layout->addWidget(m_lines, 1);
    LineGrid* g = m_lines;
    Prompt& prompt = ctx().prompt();
    g->beforeOpen = [g, &prompt](int row, int col) {
        if (col <= ColName)
            return col >= ColQty;
        if (g->cell(row, ColCategory).trimmed().isEmpty() && g->cell(row, ColName).trimmed().isEmpty()) {
            prompt.message(QStringLiteral("请通过批量选取选择类别或品名！"));
            return false;
        }
        return col >= ColQty;
    };
    // The amount follows quantity × price; opening it proposes the product.
    g->committed = [g](int row, int col, const QString&) {
        const QString qty = g->cell(row, ColQty);
        const QString price = g->cell(row, ColPrice);
        if (col == ColQty && !qty.trimmed().isEmpty() && !price.isEmpty())
            g->setCell(row, ColAmount, product(qty, price));
        if (col == ColPrice) {
            g->setCell(row, ColPrice, price.trimmed());
            if (leadingNumber(qty.trimmed()) != 0 && leadingNumber(price.trimmed()) != 0)
                g->setCell(row, ColAmount, product(qty, price));
        }
        if (col == ColAmount)
            g->setCell(row, ColAmount, g->cell(row, ColAmount).trimmed());
    };
    g->numberFocus = [g](int row, int col, QLineEdit* box) {
        if (col == ColAmount && !g->cell(row, ColQty).isEmpty() && !g->cell(row, ColPrice).isEmpty()) {
            box->setText(product(g->cell(row, ColQty), g->cell(row, ColPrice)));
            g->setCell(row, ColAmount, box->text());
        }
        box->selectAll();
    };
    g->nextCell = [g](int row, int col) -> std::optional<QPair<int, int>> {
        if (col == ColQty)
            return QPair<int, int>{row, ColPrice};
        if (col != ColPrice)
            return std::nullopt;
        if (row >= g->dataRows())
            return QPair<int, int>{1, ColQty};
        if (g->cell(row + 1, ColCategory).trimmed().isEmpty())
            return std::nullopt;
        return QPair<int, int>{row + 1, ColQty};
    };
    auto* notes = new QLabel(QStringLiteral("注意：1、用户只能修改或删除自己所填写的单据（审核通过不能修改），其它用户只有查看和打印的权限\n"
                                            "2、材料明细表中的 数量、单价和金额可以通过回车键切换及换行"),
                             panel);
    notes->setObjectName(QStringLiteral("LabNotes"));
    layout->addWidget(notes);
}

TransferNote TransferWindow::note() const
{
    TransferNote n;
    n.header = {m_txt[0]->text(), m_txt[1]->text(), m_txt[2]->text(), m_txt[3]->text(),
                m_txt[4]->text(), m_txt[5]->text(), m_txt[6]->text(), m_txt[7]->text(),
                m_cmb[0]->currentText(), m_cmb[1]->currentText()};
    n.lines = linesOfGrid(m_lines->rowsText());
    return n;
}

void TransferWindow::pickInto(int mode, int box)
{
    batch::LineEditTarget target(m_txt[box]);
    batch::PersonPickRequest request;
    request.mode = mode;
    request.targets.text = &target;
    batch::openPersonPicker(ctx(), request, this);
}

void TransferWindow::pickMaterials()
{
    m_lines->hideEditors();
    if (m_txt[2]->text().trimmed().isEmpty()) {
        ctx().prompt().message(QStringLiteral("请选择调出库房名称！"));
        return;
    }
    batch::LineEditTarget warehouse(m_txt[2]);
    matpick::StockPickRequest request;
    request.mode = 46;
    request.categoryClass = matpick::CategoryClass::Major;
    request.lines = m_lines;
    request.sourceWarehouse = m_txt[2]->text().trimmed();
    request.fields.insert(QStringLiteral("Txt(2)"), &warehouse);
    matpick::openClSelect(ctx(), request, this);
}

void TransferWindow::importLines()
{
    m_lines->hideEditors();
    const QString path = ChooseImportFile(ctx(), kImportExplanation, this);
    if (!path.isEmpty() && importWorkbook(path))
        ctx().prompt().message(QStringLiteral("数据导入成功！"), QString(), Prompt::Icon::None);
}

bool TransferWindow::importWorkbook(const QString& path)
{
    const TransferSheetRead read = readTransferSheet(path);
    if (!read.ok) {
        ctx().prompt().message(read.message, QString(), Prompt::Icon::None);
        return false;
    }
    placeTransferLines(*m_lines, read.lines);
    m_lines->renumber();
    return true;
}

void TransferWindow::clearDocument()
{
    for (QLineEdit* t : m_txt)
        t->clear();
    for (QComboBox* c : m_cmb)
        c->setEditText({});
    m_lines->hideEditors();
    m_lines->resetRows(kLineRows);
}

void TransferWindow::prepareNew(const QString& shownNumber)
{
    m_txt[0]->setText(shownNumber);
    m_txt[1]->setText(ctx().clock().today().toString(QStringLiteral("yyyy-MM-dd")));
    m_txt[6]->setText(ctx().session().curUserName);
    m_cmb[0]->setEditText(ctx().session().curUserName);
    m_lines->grid()->setTopRow(1);
}

bool TransferWindow::checkInput()
{
    m_lines->hideEditors();
    const TransferCheck check = validateTransfer(note().header, m_lines->rowsText());
    m_txt[7]->setText(check.remark);
    if (check.ok) {
        m_txt[1]->setText(check.date);
        return true;
    }
    ctx().prompt().message(check.message, kPromptCaption, check.icon);
    using F = TransferCheck::Focus;
    const QMap<F, int> boxes{{F::FromSite, 3}, {F::ToSite, 5}, {F::FromWarehouse, 2},
                             {F::ToWarehouse, 4}, {F::Date, 1},  {F::Remark, 7}};
    if (boxes.contains(check.focus))
        m_txt[boxes.value(check.focus)]->setFocus();
    return false;
}

bool TransferWindow::beforeSave()
{
    m_notes = {};
    m_pending = note();
    return prepareTransferSave(ctx().db(), ctx().prompt(), ctx().session(), m_pending, m_plan);
}

bool TransferWindow::writeRows(Db&, const QString&, const AuditStart&)
{
    return false; // runSave stores through saveTransfer
}

DocumentOutcome TransferWindow::runSave(AuditEngine& engine, const DocumentSave& save)
{
    m_pending.header.number = save.key;
    const TransferChange change =
        saveTransfer(engine, m_pending, save.isNew, save.loadedFingerprint, save.today, m_plan);
    m_notes = change.notes;
    return change.outcome;
}

DocumentOutcome TransferWindow::runDelete(AuditEngine& engine, const QString& key, const QByteArray& fingerprint)
{
    const TransferChange change = deleteTransfer(engine, key, fingerprint);
    m_notes = change.notes;
    return change.outcome;
}

void TransferWindow::afterSave(const DocumentOutcome& outcome)
{
    m_notes.show(ctx().prompt(), true);
    m_notes = {};
    m_lines->grid()->setTopRow(1);
    if (outcome.depth != 0) {
        ctx().prompt().message(QStringLiteral("审核通过后在进行打印！"));
        return;
    }
    if (ctx().prompt().ask(QStringLiteral("是否打印调拨单")) && fillPrint(outcome.key))
        ShowReport(ctx(), ctx().session().printTable(), kTransferReport);
}

void TransferWindow::reportRefusal(const DocumentOutcome& outcome)
{
    if (!m_notes.error.isEmpty()) {
        m_notes.show(ctx().prompt(), false);
        ctx().prompt().message(kStockFailed);
    } else if (!outcome.message.isEmpty()) {
        ctx().prompt().message(outcome.message);
    }
    m_notes = {};
}

void TransferWindow::afterDelete()
{
    m_notes.show(ctx().prompt(), true);
    m_notes = {};
}

bool TransferWindow::loadDocument(const QString& key)
{
    const std::optional<TransferNote> stored = loadTransfer(ctx().db(), key);
    if (!stored) {
        ctx().prompt().message(kNotFound);
        return false;
    }
    const TransferHeader& h = stored->header;
    const QString texts[8] = {h.number, h.date, h.fromWarehouse, h.fromSite, h.toWarehouse, h.toSite, h.maker, h.remark};
    for (int i = 0; i < 8; ++i)
        m_txt[i]->setText(texts[i]);
    m_cmb[0]->setEditText(h.mover);
    m_cmb[1]->setEditText(h.collector);
    m_lines->resetRows(std::max<int>(kLineRows, static_cast<int>(stored->lines.size())));
    int row = 1;
    for (const TransferLine& l : stored->lines) {
        const QStringList cells = cellsOf(l);
        for (int c = 0; c < cells.size(); ++c)
            m_lines->setCell(row, c + 1, cells[c]);
        ++row;
    }
    m_lines->grid()->setTopRow(1);
    return true;
}

// The print rows are those of the stored note, never what the window shows.
bool TransferWindow::fillPrint(const QString& key)
{
    Db& db = ctx().db();
    const QString table = ctx().session().printTable();
    if (!MakeTempTable(db, ctx().session(), kTransferTable) ||
        db.exec(QStringLiteral("insert into %1 select * from 材料调拨表 where 编号 = ?").arg(table), {key.trimmed()}) <= 0) {
        ctx().prompt().message(QStringLiteral("没有查询的数据系统无法打印！"), kPromptCaption, Prompt::Icon::None);
        return false;
    }
    return true;
}

void TransferWindow::print()
{
    if (loadedKey().isEmpty())
        return;
    if (loadedTrail().depth > 0 && loadedTrail().state != 1) {
        ctx().prompt().message(QStringLiteral("审核通过后在进行打印！"));
        return;
    }
    if (fillPrint(loadedKey()))
        ShowReport(ctx(), ctx().session().printTable(), printTemplate(kTransferReport));
}

void TransferWindow::afterLoad()
{
    // Printed only once in force, read from the stored rows.
    setKeyEnabled(EntryKey::Print, loadedTrail().state == 1);
}

void TransferWindow::runQuery()
{
    setKeyEnabled(EntryKey::New, false);
    setKeyEnabled(EntryKey::Print, true);
    const std::optional<QList<QStringList>> rows = openTransferQuery(ctx(), 3, this);
    if (rows)
        showFound(*rows);
}

void TransferWindow::showFound(const QList<QStringList>& rows)
{
    listPanel()->setRows(rows);
    listPanel()->showList();
}

QList<QStringList> TransferWindow::listRowsFor(const QString& key)
{
    return transferListRows(ctx().db(), key);
}

QString TransferWindow::documentKey() const
{
    return m_txt[0]->text().trimmed();
}

void TransferWindow::setDocumentKey(const QString& key)
{
    m_txt[0]->setText(key);
}

QString TransferWindow::documentSite() const
{
    return m_txt[3]->text().trimmed();
}

void registerTransferWindows(WindowRegistry& registry)
{
    registry.add(kWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new TransferWindow(ctx, args, parent);
    });
    registry.addTrait(kWindow, kReopensRejected);
    registerTransferAuditWindow(registry);
    registerTransferQueryWindow(registry);
}

} // namespace yq::transfers
