#include "materials/machinery/machine_window.h"

#include "db/db.h"
#include "documents/ui/line_grid.h"
#include "documents/ui/list_panel.h"
#include "materials/machinery/machine_audit_window.h"
#include "materials/machinery/machine_print.h"
#include "materials/machinery/machine_store.h"
#include "materials/payments/paid_documents.h"
#include "pickers/batch/batch_open.h"
#include "pickers/doc_query/query_opener.h"
#include "pickers/generic/generic_picker.h"
#include "print/work_table.h"
#include "report/show_report.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "sheets/sheet_reader.h"
#include "ui/field_events.h"
#include "ui/list_grid.h"
#include "util/date_text.h"
#include "util/money.h"
#include "util/numbers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace yq::machinery {

namespace {

const QString kWindow = QStringLiteral("租赁机械设备管理");
constexpr int kLineRows = 50;
constexpr int kQueryCode = 19;
constexpr int kSiteBatchMode = 108;
// The grid's columns after its row numbers.
constexpr int kFirst = 1;

EntryWindowSpec machineSpec()
{
    EntryWindowSpec s;
    s.name = kWindow;
    s.caption = kWindow;
    s.kind = machineKind();
    s.keys = {{EntryKey::Query, QStringLiteral("查找")},   {EntryKey::New, QStringLiteral("添加")},
              {EntryKey::Delete, QStringLiteral("删除")},  {EntryKey::Save, QStringLiteral("保存")},
              {EntryKey::Print, QStringLiteral("打印")},   {EntryKey::Reset, QStringLiteral("重置")},
              {EntryKey::Calculator, QStringLiteral("计算器")}, {EntryKey::Exit, QStringLiteral("退出")}};
    s.listFormat = QStringLiteral(
        "^序号|^单据编号|^工地名称|^登记日期|^租赁商|^付款标志|^支付方式|^银行|^银行账号|^经办人|^制单人|^备注|^结算标志|"
        "^状态|^级别|^审核状态|^审核人|^审核日期|^审核意见|^审核状态2|^审核人2|^审核日期2|^审核意见2|^审核状态3|^审核人3|"
        "^审核日期3|^审核意见3|^审核状态4|^审核人4|^审核日期4|^审核意见4|^审核状态5|^审核人5|^审核日期5|^审核意见5|"
        "^审核状态6|^审核人6|^审核日期6|^审核意见6|^合同编号");
    s.listWidths = {600, 1500, 2000, 1200, 2000, 900, 900, 1500, 1800, 1000, 1000, 2000, 900, 600, 600};
    s.listHint = QStringLiteral("注意：用鼠标双击想要查看的入库单，系统将自动显示该设备租赁明细明细");
    s.attachmentRules = {5242880, DeleteRule::AnyUser, AttachmentRules{}.fileFilter};
    s.attachmentsFollowLock = false;
    s.deleteCaption = QStringLiteral("砚桥云提示");
    return s;
}

QLineEdit* textBox(const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    shadeOnFocus(box);
    return box;
}

QComboBox* comboBox(const QString& name, const QStringList& items, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->addItems(items);
    box->setCurrentIndex(-1);
    shadeOnFocus(box);
    return box;
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

MachineWindow::MachineWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent)
    : EntryWindowBase(ctx, args, machineSpec(), parent)
{
    auto* layout = new QVBoxLayout(documentPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QStringLiteral("机械设备租赁管理"), documentPanel());
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold"));
    layout->addWidget(title);
    layout->addWidget(buildHeader(documentPanel()));
    buildLines(documentPanel());
    finishSetup();
}

QWidget* MachineWindow::buildHeader(QWidget* parent)
{
    auto* header = new QWidget(parent);
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 5; ++i)
        m_txt[i] = textBox(QStringLiteral("Txt(%1)").arg(i), header);
    m_txt[0]->setReadOnly(true);
    m_txt[4]->setReadOnly(true);
    m_cmb[0] = comboBox(QStringLiteral("Cmb(0)"), {}, header);
    m_cmb[1] = comboBox(QStringLiteral("Cmb(1)"), {}, header);
    m_cmb[2] = comboBox(QStringLiteral("Cmb(2)"), {kUnpaid, kPaid}, header);
    m_cmb[2]->setEditable(false);
    m_cmb[3] = comboBox(QStringLiteral("Cmb(3)"), {}, header);
    m_cmb[4] = comboBox(QStringLiteral("Cmb(4)"), {kCash, QStringLiteral("支票"), QStringLiteral("汇票")}, header);
    m_cmb[5] = comboBox(QStringLiteral("Cmb(5)"), {}, header);
    m_bank = textBox(QStringLiteral("TxtBank"), header);
    m_bankNo = textBox(QStringLiteral("TxtBankNo"), header);
    m_picker = new QDateEdit(ctx().clock().today(), header);
    m_picker->setObjectName(QStringLiteral("DTP"));
    m_picker->setCalendarPopup(true);
    m_settled = new QLabel(header);
    m_settled->setObjectName(QStringLiteral("LabSh"));
    m_settled->setStyleSheet(QStringLiteral("color: red"));
    auto* site = button(QStringLiteral("cmdgd(0)"), QStringLiteral("..."), header);
    auto* lessor = button(QStringLiteral("cmdgd(1)"), QStringLiteral("..."), header);
    auto* findBank = button(QStringLiteral("CmdFind"), QStringLiteral("..."), header);
    auto* contract = button(QStringLiteral("CmdHt"), QStringLiteral("..."), header);
    m_findBank = findBank;
    for (QPushButton* b : {site, lessor, findBank, contract})
        b->setFixedWidth(30);

    auto cell = [header](const QString& label, QWidget* box, QWidget* extra = nullptr) {
        return payments::labelledField(header, label, box, extra);
    };
    grid->addWidget(cell(QStringLiteral("编号："), m_txt[0]), 0, 0);
    grid->addWidget(cell(QStringLiteral("办理日期："), m_txt[1], m_picker), 0, 1);
    grid->addWidget(cell(QStringLiteral("工地名称："), m_cmb[0], site), 0, 2);
    grid->addWidget(cell(QStringLiteral("租赁商"), m_cmb[1], lessor), 0, 3);
    grid->addWidget(cell(QStringLiteral("付款标志："), m_cmb[2]), 1, 0);
    grid->addWidget(cell(QStringLiteral("付款方式："), m_cmb[4]), 1, 1);
    grid->addWidget(cell(QStringLiteral("银行："), m_bank, findBank), 1, 2);
    grid->addWidget(cell(QStringLiteral("银行帐号"), m_bankNo), 1, 3);
    grid->addWidget(cell(QStringLiteral("经办人："), m_cmb[3]), 2, 0);
    grid->addWidget(cell(QStringLiteral("制单人"), m_txt[4]), 2, 1);
    grid->addWidget(cell(QStringLiteral("租金合计："), m_txt[2]), 2, 2);
    grid->addWidget(cell(QStringLiteral("供销合同："), m_cmb[5], contract), 2, 3);
    grid->addWidget(cell(QStringLiteral("备注："), m_txt[3]), 3, 0, 1, 3);
    grid->addWidget(m_settled, 3, 3);
    for (int c = 0; c < 4; ++c)
        grid->setColumnStretch(c, 1);

    connect(m_picker, &QDateEdit::userDateChanged, this,
            [this](const QDate& d) { m_txt[1]->setText(d.toString(QStringLiteral("yyyy-MM-dd"))); });
    connect(m_cmb[2], &QComboBox::activated, this, [this] { applyPaymentRule(); });
    connect(m_cmb[4], &QComboBox::activated, this, [this] { applyPaymentRule(); });
    new EventHook(m_cmb[3], [this](QEvent* e) {
        if (e->type() == QEvent::FocusIn) {
            const QString text = m_cmb[3]->currentText();
            m_cmb[3]->clear();
            ctx().db().forEach(QStringLiteral("select 姓名 from 员工表 where 姓名 is not null"), {},
                               [this](const QSqlQuery& q) { m_cmb[3]->addItem(q.value(0).toString().trimmed()); });
            m_cmb[3]->setEditText(text);
        }
        return false;
    });
    new EventHook(m_txt[2], [this](QEvent* e) {
        if (e->type() == QEvent::FocusIn)
            recomputeTotal();
        return false;
    });
    connect(site, &QPushButton::clicked, this,
            [this] { batch::pickPersonInto(ctx(), kSiteBatchMode, m_cmb[0], this); });
    connect(lessor, &QPushButton::clicked, this, [this] {
        const auto chosen = pickers::pickOne(ctx(), {13, QStringLiteral("供应商选取")}, this);
        m_cmb[1]->setEditText(chosen ? chosen->r1 : QString());
    });
    connect(findBank, &QPushButton::clicked, this, [this] {
        const auto chosen = pickers::pickOne(ctx(), {0, {}, false}, this);
        m_bank->setText(chosen ? chosen->r1 : QString());
        m_bankNo->setText(chosen ? chosen->r2 : QString());
    });
    connect(contract, &QPushButton::clicked, this, &MachineWindow::importContract);
    return header;
}

void MachineWindow::buildLines(QWidget* parent)
{
    using E = LineGrid::Editor;
    m_lines = new LineGrid(
        ctx().prompt(),
        QStringLiteral("^序号|^设备名称|^规格|^单位|^租赁数量|^计价方式|^单价|^计价数量|^起租日期|^结束日期|^租赁金额"),
        {{},
         {E::Combo, QStringLiteral("CmbIn(0)")},
         {E::Combo, QStringLiteral("CmbIn(1)")},
         {E::Combo, QStringLiteral("CmbIn(2)")},
         {E::Number, QStringLiteral("TxtIn(0)")},
         {E::Combo, QStringLiteral("CmbIn(3)")},
         {E::Number, QStringLiteral("TxtIn(1)")},
         {E::Number, QStringLiteral("TxtIn(2)")},
         {E::Date, QStringLiteral("DTPIn(0)")},
         {E::Date, QStringLiteral("DTPIn(1)")},
         {E::Number, QStringLiteral("TxtIn(3)")}},
        kLineRows, parent);
    m_lines->grid()->setColWidthsTwips({500, 1500, 1700, 800, 900, 900, 800, 900, 1500, 1500, 1300});
    m_lines->combo(QStringLiteral("CmbIn(2)"))->addItems({QStringLiteral("台"), QStringLiteral("辆")});
    m_lines->combo(QStringLiteral("CmbIn(3)"))
        ->addItems({QStringLiteral("分钟"), QStringLiteral("小时"), QStringLiteral("台班"), QStringLiteral("天"),
                    QStringLiteral("月"), QStringLiteral("季度"), QStringLiteral("年")});
    m_lines->fillList = [this](int, int col, QComboBox* editor) {
        if (col != kFirst + ColName)
            return true;
        // The built-in names, then those of saved notes, each once.
        if (m_names.isEmpty())
            m_names = builtInMachineNames();
        for (const QString& n : machineNames(ctx().db()))
            if (!n.isEmpty() && !m_names.contains(n))
                m_names << n;
        const QString text = editor->currentText();
        editor->clear();
        editor->addItems(m_names);
        editor->setEditText(text);
        return true;
    };
    m_lines->numberFocus = [this](int row, int col, QLineEdit* editor) {
        if (col != kFirst + ColAmount)
            return;
        const QString proposed = proposeAmount(m_lines->rowsText().value(row - 1).mid(kFirst));
        if (!proposed.isEmpty())
            editor->setText(proposed);
    };
    m_lines->committed = [this](int, int col, const QString&) {
        if (col == kFirst + ColAmount)
            recomputeTotal();
    };
    auto* tools = new QHBoxLayout;
    auto* deleteRow = button(QStringLiteral("CmbDeleteRow"), QStringLiteral("删除行"), parent);
    tools->addWidget(deleteRow);
    tools->addStretch(1);
    connect(deleteRow, &QPushButton::clicked, this, [this] {
        m_lines->removeCurrentRow();
        recomputeTotal();
    });
    auto* layout = static_cast<QVBoxLayout*>(parent->layout());
    layout->addLayout(tools);
    layout->addWidget(m_lines, 1);
}

QList<GridRow> MachineWindow::gridRows() const
{
    QList<GridRow> rows;
    for (const QStringList& r : m_lines->rowsText())
        rows << r.mid(kFirst);
    return rows;
}

MachineNote MachineWindow::note() const
{
    MachineNote n;
    MachineHeader& h = n.header;
    h.number = m_txt[0]->text();
    h.date = m_txt[1]->text();
    h.site = m_cmb[0]->currentText();
    h.lessor = m_cmb[1]->currentText();
    h.paidFlag = m_cmb[2]->currentText();
    h.handler = m_cmb[3]->currentText();
    h.payMode = m_cmb[4]->currentText();
    h.contractNo = m_cmb[5]->currentText();
    h.bank = m_bank->text();
    h.bankAccount = m_bankNo->text();
    h.maker = m_txt[4]->text();
    h.remark = m_txt[3]->text();
    n.lines = machineLinesOfGrid(gridRows());
    return n;
}

// The total of the lines that will be saved: the rows down to the first
// unnamed one.
void MachineWindow::recomputeTotal()
{
    qint64 total = 0;
    for (const MachineLine& l : machineLinesOfGrid(gridRows()))
        total += toCents(l.amount);
    m_txt[2]->setText(plainNumber(centsToYuan(total)));
}

void MachineWindow::applyPaymentRule()
{
    const bool paid = m_cmb[2]->currentText().trimmed() == kPaid;
    const bool cash = m_cmb[4]->currentText().trimmed() == kCash;
    m_cmb[4]->setEnabled(paid);
    for (QWidget* w : {m_findBank, static_cast<QWidget*>(m_bank), static_cast<QWidget*>(m_bankNo)})
        w->setEnabled(paid && !cash);
}

void MachineWindow::importContract()
{
    const auto chosen = pickers::pickOne(ctx(), {50, QStringLiteral("合同选取")}, this);
    m_cmb[5]->setEditText(chosen ? chosen->r1 : QString());
    m_cmb[1]->setEditText(chosen ? chosen->r2 : QString());
    if (!chosen)
        return;
    const QList<MachineLine> lines = importRentalContract(ctx().db(), chosen->r1);
    int row = 1;
    for (const MachineLine& l : lines) {
        if (row > m_lines->dataRows())
            m_lines->appendLineRow();
        m_lines->setCell(row, kFirst + ColName, l.name);
        m_lines->setCell(row, kFirst + ColSpec, l.spec);
        m_lines->setCell(row, kFirst + ColUnit, l.unit);
        m_lines->setCell(row, kFirst + ColQty, plainNumber(l.qty));
        m_lines->setCell(row, kFirst + ColPrice, plainNumber(l.price));
        m_lines->setCell(row, kFirst + ColBilled, plainNumber(l.billed));
        ++row;
    }
}

void MachineWindow::clearDocument()
{
    for (QLineEdit* box : m_txt)
        box->clear();
    for (QComboBox* box : m_cmb) {
        box->setCurrentIndex(-1);
        if (box->isEditable())
            box->setEditText({});
    }
    m_bank->clear();
    m_bankNo->clear();
    m_settled->hide();
    m_lines->hideEditors();
    m_lines->clearLines();
    applyPaymentRule();
}

void MachineWindow::prepareNew(const QString& shownNumber)
{
    m_txt[0]->setText(shownNumber);
    const QDate today = ctx().clock().today();
    m_picker->setDate(today);
    m_txt[1]->setText(today.toString(QStringLiteral("yyyy-MM-dd")));
    m_txt[4]->setText(ctx().session().curUserName);
    m_cmb[2]->setCurrentText(kUnpaid);
    applyPaymentRule();
}

bool MachineWindow::checkInput()
{
    m_lines->hideEditors();
    const MachineCheck check = ValidateMachineNoteHeader(note().header, gridRows());
    if (check.ok) {
        m_txt[1]->setText(check.date);
        return true;
    }
    ctx().prompt().message(check.message, kPromptCaption, check.plain ? Prompt::Icon::None : Prompt::Icon::Information);
    if (!check.focus.isEmpty())
        if (auto* w = findChild<QWidget*>(check.focus))
            w->setFocus();
    return false;
}

bool MachineWindow::beforeSave()
{
    m_pending = note();
    recomputeTotal();
    return confirmMachineBudget(ctx().db(), ctx().prompt(), m_pending, isNewDocument());
}

bool MachineWindow::writeRows(Db& db, const QString& key, const AuditStart& audit)
{
    return WriteMachineRows(db, key, m_pending, audit);
}

void MachineWindow::afterSave(const DocumentOutcome& outcome)
{
    if (outcome.depth != 0) {
        MakeTempTable(ctx().db(), ctx().session(), kMachineTable);
        ctx().prompt().message(QStringLiteral("保存成功，审核通过后方可打印！"), kPromptCaption, Prompt::Icon::None);
        return;
    }
    if (!fillPrint(outcome.key))
        return;
    if (ctx().prompt().ask(QStringLiteral("是否打印设备租赁单？")))
        ShowReport(ctx(), ctx().session().printTable(), kMachineReport);
}

bool MachineWindow::loadDocument(const QString& key)
{
    const auto stored = LoadMachineNote(ctx().db(), key);
    if (!stored) {
        ctx().prompt().message(QStringLiteral("对不起，没有您要查询的结果！"));
        return false;
    }
    const MachineHeader& h = stored->note.header;
    m_txt[0]->setText(h.number);
    m_txt[1]->setText(h.date);
    m_txt[3]->setText(h.remark);
    m_txt[4]->setText(h.maker);
    m_cmb[0]->setEditText(h.site);
    m_cmb[1]->setEditText(h.lessor);
    m_cmb[2]->setCurrentText(h.paidFlag);
    m_cmb[3]->setEditText(h.handler);
    m_cmb[4]->setEditText(h.payMode);
    m_cmb[5]->setEditText(h.contractNo);
    m_bank->setText(h.bank);
    m_bankNo->setText(h.bankAccount);
    const QDate d = QDate::fromString(h.date, QStringLiteral("yyyy-MM-dd"));
    if (d.isValid())
        m_picker->setDate(d);
    if (stored->note.lines.size() > m_lines->dataRows())
        m_lines->setDataRows(static_cast<int>(stored->note.lines.size()));
    int row = 1;
    for (const MachineLine& l : stored->note.lines) {
        const GridRow cells = gridRowOf(l);
        for (int c = 0; c < cells.size(); ++c)
            m_lines->setCell(row, kFirst + c, cells[c]);
        ++row;
    }
    m_txt[2]->setText(plainNumber(centsToYuan(machineTotalCents(ctx().db(), key))));
    m_settled->setText(stored->settled != 0 ? QStringLiteral("已结算") : QStringLiteral("未结算"));
    m_settled->show();
    applyPaymentRule();
    fillPrint(key);
    return true;
}

void MachineWindow::setLocked(bool locked)
{
    m_lines->setEnabled(!locked);
}

bool MachineWindow::fillPrint(const QString& key)
{
    if (!FillMachinePrint(ctx().db(), ctx().session(), key)) {
        ctx().prompt().message(QStringLiteral("打印数据出错！"), kPromptCaption, Prompt::Icon::None);
        return false;
    }
    return true;
}

void MachineWindow::print()
{
    const QString key = loadedKey();
    if (key.isEmpty() || !FillMachinePrint(ctx().db(), ctx().session(), key)) {
        ctx().prompt().message(QStringLiteral("没有查询的数据系统无法打印！"), kPromptCaption, Prompt::Icon::None);
        return;
    }
    ShowReport(ctx(), ctx().session().printTable(), kMachineReport);
}

void MachineWindow::runQuery()
{
    setKeyEnabled(EntryKey::Print, true);
    docquery::applyQueryOutcome(*this, docquery::openDocQuery(ctx(), kQueryCode, this));
}

QList<QStringList> MachineWindow::listRowsFor(const QString& key)
{
    const QStringList row = machineListRow(ctx().db(), key);
    if (row.isEmpty())
        return {};
    return {row};
}

QString MachineWindow::documentKey() const
{
    return m_txt[0]->text().trimmed();
}

void MachineWindow::setDocumentKey(const QString& key)
{
    m_txt[0]->setText(key);
}

QString MachineWindow::documentSite() const
{
    return m_cmb[0]->currentText().trimmed();
}

void registerMachineWindows(WindowRegistry& registry)
{
    registerMachineRules();
    registry.add(kWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new MachineWindow(ctx, args, parent);
    });
    registry.addTrait(kWindow, kReopensRejected);
    registerMachineAuditWindow(registry);
}

} // namespace yq::machinery
