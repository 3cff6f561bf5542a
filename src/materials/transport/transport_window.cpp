#include "materials/transport/transport_window.h"

#include "db/db.h"
#include "materials/transport/transport_audit_window.h"
#include "materials/transport/transport_print.h"
#include "materials/transport/transport_store.h"
#include "pickers/batch/batch_open.h"
#include "pickers/doc_query/query_opener.h"
#include "pickers/generic/generic_picker.h"
#include "print/work_table.h"
#include "report/show_report.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "session/scopes.h"
#include "session/session.h"
#include "ui/field_events.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace yq::transport {

namespace {

const QString kWindow = QStringLiteral("运输登记");
constexpr int kQueryCode = 5;
constexpr int kSiteBatchMode = 81;
constexpr int kCarrierPickMode = 16;

EntryWindowSpec transportSpec()
{
    EntryWindowSpec s;
    s.name = kWindow;
    s.caption = kWindow;
    s.kind = transportKind();
    s.keys = {{EntryKey::Query, QStringLiteral("查找")},   {EntryKey::New, QStringLiteral("添加")},
              {EntryKey::Delete, QStringLiteral("删除")},  {EntryKey::Save, QStringLiteral("保存")},
              {EntryKey::Print, QStringLiteral("打印")},   {EntryKey::Reset, QStringLiteral("重置")},
              {EntryKey::Calculator, QStringLiteral("计算器")}, {EntryKey::Exit, QStringLiteral("退出")}};
    s.listFormat = QStringLiteral(
        "^序号|^编号|^发生日期|^运输人|^始发地|^目的地|^数量|^运力工具|^备注|^工地名称|^单价|^金额|^付款标志|^单位|^付款方式|"
        "^银行|^银行账号|^经办人|^制单人|^状态|^级别|^审核状态|^审核人|^审核日期|^审核意见|^审核状态2|^审核人2|^审核日期2|"
        "^审核意见2|^审核状态3|^审核人3|^审核日期3|^审核意见3|^审核状态4|^审核人4|^审核日期4|^审核意见4|^审核状态5|"
        "^审核人5|^审核日期5|^审核意见5|^审核状态6|^审核人6|^审核日期6|^审核意见6");
    s.listWidths = {600, 1400, 1200, 2000, 1500, 1500, 800, 1200, 1500, 2000, 800, 1000, 900, 600, 900, 1500, 1800};
    s.listHint = QStringLiteral("注意：用鼠标双击想要查看的记录，系统将自动显示该记录");
    s.attachmentRules = {5242880, DeleteRule::AnyUser, AttachmentRules{}.fileFilter};
    s.paperChoice = true;
    return s;
}

QLineEdit* textBox(const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    shadeOnFocus(box);
    return box;
}

QComboBox* comboBox(const QString& name, const QStringList& items, QWidget* parent, bool editable = true)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(editable);
    box->addItems(items);
    box->setCurrentIndex(-1);
    shadeOnFocus(box);
    return box;
}

// The quantity and price boxes take digits and "." only.
void figuresOnly(QWidget* box, Prompt& prompt)
{
    new EventHook(box, [&prompt](QEvent* e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
            k->key() == Qt::Key_Tab || t.isEmpty())
            return false;
        if (t == QStringLiteral(".") || (t.size() == 1 && t.at(0).isDigit()))
            return false;
        prompt.message(kNotNumber);
        return true;
    });
}

} // namespace

TransportWindow::TransportWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent)
    : EntryWindowBase(ctx, args, transportSpec(), parent)
{
    auto* layout = new QVBoxLayout(documentPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QStringLiteral("运力登记"), documentPanel());
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold"));
    layout->addWidget(title);

    auto* panel = new QWidget(documentPanel());
    auto* grid = new QGridLayout(panel);
    for (int i = 0; i < 9; ++i)
        if (i != 5)
            m_txt[i] = textBox(QStringLiteral("Txt(%1)").arg(i), panel);
    m_txt[0]->setReadOnly(true);
    m_txt[8]->setReadOnly(true);
    m_remark = new QPlainTextEdit(panel);
    m_remark->setObjectName(QStringLiteral("Txt(5)"));
    m_remark->setTabChangesFocus(true);
    m_remark->setMaximumHeight(60);
    m_cmb[0] = comboBox(QStringLiteral("Cmb(0)"), {}, panel);
    m_cmb[1] = comboBox(QStringLiteral("Cmb(1)"), {}, panel);
    m_cmb[2] = comboBox(QStringLiteral("Cmb(2)"), {}, panel);
    m_cmb[3] = comboBox(QStringLiteral("Cmb(3)"), {}, panel);
    m_cmb[4] = comboBox(QStringLiteral("Cmb(4)"), {kPaid, kUnpaid}, panel, false);
    m_cmb[5] = comboBox(QStringLiteral("Cmb(5)"), {QStringLiteral("车"), QStringLiteral("吨"), QStringLiteral("次")},
                        panel);
    m_mode = comboBox(QStringLiteral("CmbFkFs"),
                      {kCash, QStringLiteral("支票"), QStringLiteral("汇票"), QStringLiteral("网银"), QStringLiteral("微信"),
                       QStringLiteral("支付宝")},
                      panel, false);
    m_bank = comboBox(QStringLiteral("CmbBank"), {}, panel);
    m_bankNo = textBox(QStringLiteral("TxtBankNo"), panel);
    m_picker = new QDateEdit(ctx.clock().today(), panel);
    m_picker->setObjectName(QStringLiteral("DTP"));
    m_picker->setCalendarPopup(true);
    auto makeButton = [panel](const QString& name) {
        auto* b = new QPushButton(QStringLiteral("..."), panel);
        b->setObjectName(name);
        b->setFixedWidth(30);
        return b;
    };
    auto* site = makeButton(QStringLiteral("cmdgd"));
    auto* carrier = makeButton(QStringLiteral("Cmdgys"));
    auto* find = makeButton(QStringLiteral("CmdFind"));
    m_findBank = find;

    auto cell = [panel](const QString& label, QWidget* box, QWidget* extra = nullptr, bool required = false) {
        auto* w = new QWidget(panel);
        auto* row = new QHBoxLayout(w);
        row->setContentsMargins(0, 0, 0, 0);
        auto* l = new QLabel(label, w);
        l->setMinimumWidth(110);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(l);
        row->addWidget(box, 1);
        if (extra)
            row->addWidget(extra);
        auto* mark = new QLabel(required ? QStringLiteral("*") : QString(), w);
        mark->setStyleSheet(QStringLiteral("color: red"));
        mark->setFixedWidth(10);
        row->addWidget(mark);
        return w;
    };
    grid->addWidget(cell(QStringLiteral("编号："), m_txt[0]), 0, 0);
    grid->addWidget(cell(QStringLiteral("发生日期："), m_txt[1], m_picker), 0, 1);
    grid->addWidget(cell(QStringLiteral("工地名称:"), m_cmb[2], site, true), 0, 2);
    grid->addWidget(cell(QStringLiteral("运输单位或运输人"), m_cmb[0], carrier, true), 1, 0);
    grid->addWidget(cell(QStringLiteral("运输工具"), m_cmb[1], nullptr, true), 1, 1);
    grid->addWidget(cell(QStringLiteral("始发地"), m_txt[2]), 1, 2);
    grid->addWidget(cell(QStringLiteral("目的地"), m_txt[3]), 2, 0);
    grid->addWidget(cell(QStringLiteral("数量:"), m_txt[4], nullptr, true), 2, 1);
    grid->addWidget(cell(QStringLiteral("单价"), m_cmb[3], nullptr, true), 2, 2);
    grid->addWidget(cell(QStringLiteral("单位"), m_cmb[5], nullptr, true), 3, 0);
    grid->addWidget(cell(QStringLiteral("金额:"), m_txt[6], nullptr, true), 3, 1);
    grid->addWidget(cell(QStringLiteral("付款标志:"), m_cmb[4], nullptr, true), 3, 2);
    grid->addWidget(cell(QStringLiteral("付款方式："), m_mode), 4, 0);
    grid->addWidget(cell(QStringLiteral("银行："), m_bank, find), 4, 1);
    grid->addWidget(cell(QStringLiteral("银行帐号："), m_bankNo), 4, 2);
    grid->addWidget(cell(QStringLiteral("经办人："), m_txt[7], nullptr, true), 5, 0);
    grid->addWidget(cell(QStringLiteral("制单人"), m_txt[8]), 5, 1);
    grid->addWidget(cell(QStringLiteral("备注："), m_remark), 6, 0, 1, 3);
    auto* note = new QLabel(QStringLiteral("注：长期合作的运输单位或运输人，在原材料供应商管理中登记"), panel);
    grid->addWidget(note, 7, 0, 1, 3);
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 1);
    layout->addWidget(panel);
    layout->addStretch(1);

    figuresOnly(m_txt[4], ctx.prompt());
    figuresOnly(m_cmb[3], ctx.prompt());
    connect(m_picker, &QDateEdit::userDateChanged, this,
            [this](const QDate& d) { m_txt[1]->setText(d.toString(QStringLiteral("yyyy-MM-dd"))); });
    connect(m_cmb[4], &QComboBox::activated, this, [this] { applyPaymentRule(); });
    connect(m_mode, &QComboBox::activated, this, [this] { applyPaymentRule(); });
    // The hauliers and the user's sites are listed afresh on entering their box.
    new EventHook(m_cmb[0], [this](QEvent* e) {
        if (e->type() == QEvent::FocusIn) {
            const QString text = m_cmb[0]->currentText();
            m_cmb[0]->clear();
            this->ctx().db().forEach(QStringLiteral("select 供应商名称 from 原材料供应商 where 类别 like '___1' and 供应商名称 is not null"),
                               {}, [this](const QSqlQuery& q) { m_cmb[0]->addItem(q.value(0).toString().trimmed()); });
            m_cmb[0]->setEditText(text);
        } else if (e->type() == QEvent::FocusOut) {
            fillCarrierLists();
        }
        return false;
    });
    new EventHook(m_cmb[2], [this](QEvent* e) {
        if (e->type() == QEvent::FocusIn) {
            const QString text = m_cmb[2]->currentText();
            m_cmb[2]->clear();
            const SqlClause where = this->ctx().session().sites.in(QStringLiteral("工地名称"));
            this->ctx().db().forEach(QStringLiteral("select 工地名称 from 工地名称 where") + where.sql, where.args,
                               [this](const QSqlQuery& q) { m_cmb[2]->addItem(q.value(0).toString().trimmed()); });
            m_cmb[2]->setEditText(text);
        }
        return false;
    });
    // Leaving the price proposes 数量 × 单价.
    new EventHook(m_cmb[3], [this](QEvent* e) {
        if (e->type() == QEvent::FocusOut) {
            const QString amount = proposeTransportAmount(m_txt[4]->text(), m_cmb[3]->currentText());
            if (!amount.isEmpty())
                m_txt[6]->setText(amount);
        }
        return false;
    });
    connect(site, &QPushButton::clicked, this,
            [this] { batch::pickPersonInto(this->ctx(), kSiteBatchMode, m_cmb[2], this); });
    connect(carrier, &QPushButton::clicked, this, [this] {
        const auto chosen = pickers::pickOne(this->ctx(), {kCarrierPickMode, QStringLiteral("供应商选取")}, this);
        m_cmb[0]->setEditText(chosen ? chosen->r1 : QString());
        fillCarrierLists();
    });
    connect(find, &QPushButton::clicked, this, [this] {
        const auto chosen = pickers::pickOne(this->ctx(), {0, {}, false}, this);
        m_bank->setEditText(chosen ? chosen->r1 : QString());
        m_bankNo->setText(chosen ? chosen->r2 : QString());
    });
    finishSetup();
}

// The carrier's vehicles and their average prices.
void TransportWindow::fillCarrierLists()
{
    const QString vehicle = m_cmb[1]->currentText();
    const QString price = m_cmb[3]->currentText();
    m_cmb[1]->clear();
    m_cmb[3]->clear();
    ctx().db().forEach(QStringLiteral("select t.运输工具, t.运力平均单价 from 运输工具表 t, 原材料供应商 s "
                                      "where t.供应商编号 = s.编号 and s.供应商名称 = ?"),
                       {m_cmb[0]->currentText().trimmed()}, [this](const QSqlQuery& q) {
                           if (!q.value(0).isNull())
                               m_cmb[1]->addItem(q.value(0).toString().trimmed());
                           if (!q.value(1).isNull())
                               m_cmb[3]->addItem(q.value(1).toString().trimmed());
                       });
    m_cmb[1]->setEditText(vehicle);
    m_cmb[3]->setEditText(price);
}

void TransportWindow::applyPaymentRule()
{
    const bool paid = m_cmb[4]->currentText().trimmed() != kUnpaid;
    m_mode->setEnabled(paid);
    m_bank->setEnabled(paid);
    m_bankNo->setEnabled(paid);
    m_findBank->setEnabled(paid && m_mode->currentText().trimmed() != kCash);
}

TransportJob TransportWindow::job() const
{
    TransportJob j;
    j.number = m_txt[0]->text();
    j.date = m_txt[1]->text();
    j.origin = m_txt[2]->text();
    j.destination = m_txt[3]->text();
    j.qty = m_txt[4]->text();
    j.remark = m_remark->toPlainText();
    j.amount = m_txt[6]->text();
    j.handler = m_txt[7]->text();
    j.maker = m_txt[8]->text();
    j.carrier = m_cmb[0]->currentText();
    j.vehicle = m_cmb[1]->currentText();
    j.site = m_cmb[2]->currentText();
    j.price = m_cmb[3]->currentText();
    j.paidFlag = m_cmb[4]->currentText();
    j.unit = m_cmb[5]->currentText();
    j.payMode = m_mode->currentText();
    j.bank = m_bank->currentText();
    j.bankAccount = m_bankNo->text();
    return j;
}

void TransportWindow::clearDocument()
{
    for (QLineEdit* box : m_txt)
        if (box)
            box->clear();
    m_remark->clear();
    for (QComboBox* box : {m_cmb[0], m_cmb[1], m_cmb[2], m_cmb[3], m_cmb[4], m_cmb[5], m_mode, m_bank}) {
        box->setCurrentIndex(-1);
        if (box->isEditable())
            box->setEditText({});
    }
    m_bankNo->clear();
    applyPaymentRule();
}

void TransportWindow::prepareNew(const QString& shownNumber)
{
    m_txt[0]->setText(shownNumber);
    const QDate today = ctx().clock().today();
    m_picker->setDate(today);
    m_txt[1]->setText(today.toString(QStringLiteral("yyyy-MM-dd")));
    m_txt[7]->setText(ctx().session().curUserName);
    m_txt[8]->setText(ctx().session().curUserName);
    m_cmb[0]->setFocus();
}

bool TransportWindow::checkInput()
{
    const TransportCheck check = CheckYlInput(job());
    if (check.ok) {
        m_txt[1]->setText(check.date);
        return true;
    }
    ctx().prompt().message(check.message);
    if (auto* w = findChild<QWidget*>(check.focus))
        w->setFocus();
    return false;
}

bool TransportWindow::beforeSave()
{
    m_pending = job();
    return confirmTransportBudget(ctx().db(), ctx().prompt(), m_pending, isNewDocument());
}

bool TransportWindow::writeRows(Db& db, const QString& key, const AuditStart& audit)
{
    return WriteTransportRow(db, key, m_pending, audit);
}

void TransportWindow::afterSave(const DocumentOutcome& outcome)
{
    if (outcome.depth != 0) {
        MakeTempTable(ctx().db(), ctx().session(), kTransportTable);
        ctx().prompt().message(QStringLiteral("审核通过后，方可打印！"));
        return;
    }
    if (!fillPrint(outcome.key))
        return;
    if (ctx().prompt().ask(QStringLiteral("是否打印运输单?")))
        showNote();
}

void TransportWindow::showNote()
{
    ShowReport(ctx(), ctx().session().printTable(), printTemplate(kTransportReport),
               {{QStringLiteral("JbPerson"), ctx().session().curUserName}});
}

bool TransportWindow::loadDocument(const QString& key)
{
    const auto stored = LoadTransportRecord(ctx().db(), key);
    if (!stored) {
        ctx().prompt().message(QStringLiteral("对不起，没有您要查询的结果！"));
        return false;
    }
    const TransportJob& j = stored->job;
    m_txt[0]->setText(j.number);
    m_txt[1]->setText(j.date);
    m_txt[2]->setText(j.origin);
    m_txt[3]->setText(j.destination);
    m_txt[4]->setText(j.qty);
    m_remark->setPlainText(j.remark);
    m_txt[6]->setText(j.amount);
    m_txt[7]->setText(j.handler);
    m_txt[8]->setText(j.maker);
    m_cmb[0]->setEditText(j.carrier);
    m_cmb[1]->setEditText(j.vehicle);
    m_cmb[2]->setEditText(j.site);
    m_cmb[3]->setEditText(j.price);
    m_cmb[4]->setCurrentText(j.paidFlag);
    m_cmb[5]->setEditText(j.unit);
    m_mode->setCurrentText(j.payMode);
    m_bank->setEditText(j.bank);
    m_bankNo->setText(j.bankAccount);
    const QDate d = QDate::fromString(j.date, QStringLiteral("yyyy-MM-dd"));
    if (d.isValid())
        m_picker->setDate(d);
    applyPaymentRule();
    fillPrint(key);
    return true;
}

bool TransportWindow::fillPrint(const QString& key)
{
    if (!FillYlPrint(ctx().db(), ctx().session(), key)) {
        ctx().prompt().message(QStringLiteral("打印数据出错！"));
        return false;
    }
    return true;
}

void TransportWindow::print()
{
    const QString key = loadedKey();
    if (key.isEmpty() || !FillYlPrint(ctx().db(), ctx().session(), key)) {
        ctx().prompt().message(QStringLiteral("没有查询的数据系统无法打印！"));
        return;
    }
    showNote();
}

void TransportWindow::runQuery()
{
    setKeyEnabled(EntryKey::New, false);
    setKeyEnabled(EntryKey::Print, true);
    docquery::applyQueryOutcome(*this, docquery::openCondQuery(ctx(), kQueryCode, this));
}

QList<QStringList> TransportWindow::listRowsFor(const QString& key)
{
    const QStringList row = transportListRow(ctx().db(), key);
    if (row.isEmpty())
        return {};
    return {row};
}

QString TransportWindow::documentKey() const
{
    return m_txt[0]->text().trimmed();
}

void TransportWindow::setDocumentKey(const QString& key)
{
    m_txt[0]->setText(key);
}

QString TransportWindow::documentSite() const
{
    return m_cmb[2]->currentText().trimmed();
}

void registerTransportWindows(WindowRegistry& registry)
{
    registerTransportRules();
    registry.add(kWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new TransportWindow(ctx, args, parent);
    });
    registry.addTrait(kWindow, kReopensRejected);
    registerTransportAuditWindow(registry);
}

} // namespace yq::transport
