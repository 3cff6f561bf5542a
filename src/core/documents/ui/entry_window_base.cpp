#include "documents/ui/entry_window_base.h"

#include "documents/audit_history.h"
#include "documents/ui/audit_trail_panel.h"
#include "documents/ui/list_panel.h"
#include "report/paper_dialog.h"
#include "report/show_report.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "seams/shell.h"
#include "session/app_context.h"
#include "ui/enter_navigation.h"
#include "ui/list_grid.h"
#include "ui/screen_fit.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace yq {

namespace {

constexpr int kTrailTab = 0;
constexpr int kAttachmentTab = 1;

} // namespace

EntryWindowBase::EntryWindowBase(AppContext& ctx, const WindowArgs& args, EntryWindowSpec spec, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_args(args), m_spec(std::move(spec))
{
    setObjectName(m_spec.name);
    setWindowTitle(args.caption.isEmpty() ? m_spec.caption : args.caption);
    buildFrame();
}

void EntryWindowBase::buildFrame()
{
    auto* outer = new QVBoxLayout(this);
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const ToolbarKey& k : m_spec.keys) {
        QAction* a = m_toolbar->addAction(k.caption);
        const bool noCalculator = k.role == EntryKey::Calculator && m_ctx.install.calculator.isEmpty();
        a->setVisible(!k.hidden && !noCalculator);
        connect(a, &QAction::triggered, this, [this, k] { keyPressed(k); });
        m_keys.append({k, a});
    }
    outer->addWidget(m_toolbar);

    m_list = new ListPanel(m_ctx.prompt(), this);
    m_list->setHeader(m_spec.listFormat, m_spec.listWidths);
    if (!m_spec.listHint.isEmpty())
        m_list->setHint(m_spec.listHint);
    auto* stepRow = new QHBoxLayout;
    stepRow->addWidget(m_list->toolbar());
    stepRow->addWidget(m_list->previousButton());
    stepRow->addWidget(m_list->nextButton());
    stepRow->addStretch(1);
    outer->addLayout(stepRow);

    // The list panel lies over the document panel while it is shown.
    auto* area = new QWidget(this);
    auto* stack = new QGridLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);
    m_docPanel = new QWidget(area);
    m_docPanel->setObjectName(QStringLiteral("Picture1(0)"));
    auto* docLayout = new QVBoxLayout(m_docPanel);
    docLayout->setContentsMargins(0, 0, 0, 0);
    m_docHost = new QWidget(m_docPanel);
    docLayout->addWidget(m_docHost, 3);

    m_tabs = new QTabWidget(m_docPanel);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_trail = new AuditTrailPanel(m_tabs);
    m_attach = new AttachmentPanel(m_ctx, m_spec.attachmentRules, m_tabs);
    m_tabs->addTab(m_trail, QStringLiteral("审核状态"));
    m_tabs->addTab(m_attach, QStringLiteral("附件"));
    m_tabs->setTabVisible(kAttachmentTab, m_spec.attachments);
    m_tabs->setTabVisible(kTrailTab, m_spec.kind.audited());
    m_history = new QPushButton(QStringLiteral("审核历史"), m_tabs);
    m_history->setObjectName(QStringLiteral("CmdShls"));
    m_history->setVisible(m_spec.kind.audited());
    m_tabs->setCornerWidget(m_history);
    connect(m_history, &QPushButton::clicked, this, &EntryWindowBase::showHistory);
    docLayout->addWidget(m_tabs, 1);
    // A kind without audit and attachments shows no empty tab frame.
    m_tabs->setVisible(m_spec.attachments || m_spec.kind.audited());

    stack->addWidget(m_docPanel, 0, 0);
    stack->addWidget(m_list, 0, 0);
    m_list->setAutoFillBackground(true); // it covers the document panel
    m_list->raise();
    outer->addWidget(area, 1);

    connect(m_list, &ListPanel::rowChosen, this, [this](int row) { loadListRow(row); });
}

void EntryWindowBase::finishSetup()
{
    doReset();
    installEnterNavigation(this);
    fitToScreen(this);
    reopenFromArgs();
}

AuditEngine EntryWindowBase::engine() const
{
    return AuditEngine(m_ctx.db(), m_ctx.session());
}

QAction* EntryWindowBase::keyAction(EntryKey role) const
{
    for (const auto& [k, a] : m_keys)
        if (k.role == role)
            return a;
    return nullptr;
}

void EntryWindowBase::setKeyEnabled(EntryKey role, bool on)
{
    if (QAction* a = keyAction(role))
        a->setEnabled(on);
}

bool EntryWindowBase::trailShown() const
{
    return m_trail->findChild<QWidget*>(QStringLiteral("FrmSh"))->isVisibleTo(m_trail);
}

QString EntryWindowBase::listKey(int row) const
{
    return m_list->grid()->text(row, 1).trimmed();
}

bool EntryWindowBase::postAtSave(Db&, const DocRef&)
{
    return true;
}

bool EntryWindowBase::unpostAtSave(Db&, const DocRef&)
{
    return true;
}

void EntryWindowBase::afterSave(const DocumentOutcome&) {}

void EntryWindowBase::pressKey(EntryKey role)
{
    for (const auto& [k, a] : m_keys)
        if (k.role == role) {
            if (a->isEnabled())
                a->trigger();
            return;
        }
}

void EntryWindowBase::keyPressed(const ToolbarKey& key)
{
    // Every key ends the unsaved state first; only "new" starts it again.
    m_editMode = false;
    switch (key.role) {
    case EntryKey::Query:
        doQuery();
        break;
    case EntryKey::New:
        doNew();
        break;
    case EntryKey::Delete:
        doDelete();
        break;
    case EntryKey::Save:
        doSave();
        break;
    case EntryKey::Print:
        print();
        break;
    case EntryKey::Reset:
        doReset();
        break;
    case EntryKey::Calculator:
        if (m_ctx.shell() && !m_ctx.install.calculator.isEmpty())
            m_ctx.shell()->start(m_ctx.install.calculator);
        break;
    case EntryKey::Exit:
        close();
        break;
    case EntryKey::Audit:
    case EntryKey::Withdraw:
        break;
    case EntryKey::Custom:
        customKey(key.customId);
        break;
    }
}

void EntryWindowBase::clearAll()
{
    clearDocument();
    m_trail->clear();
    m_trailView = {};
    m_attach->clear();
    m_attach->setCanUpload(true);
    m_attach->setCanDelete(true);
    m_docPanel->setEnabled(true);
    setLocked(false);
}

void EntryWindowBase::doQuery()
{
    setKeyEnabled(EntryKey::New, true);
    setKeyEnabled(EntryKey::Delete, false);
    setKeyEnabled(EntryKey::Save, false);
    setKeyEnabled(EntryKey::Print, false);
    m_list->previousButton()->hide();
    m_list->nextButton()->hide();
    runQuery();
    m_attach->clear();
}

void EntryWindowBase::doNew()
{
    m_isNew = true;
    m_loadedKey.clear();
    m_fingerprint.clear();
    clearAll();
    setKeyEnabled(EntryKey::Query, false);
    setKeyEnabled(EntryKey::New, false);
    setKeyEnabled(EntryKey::Delete, false);
    setKeyEnabled(EntryKey::Print, false);
    setKeyEnabled(EntryKey::Save, true);
    m_list->hideAll();
    m_drawnKey = peekDocNo(m_ctx.db(), m_ctx.clock().today(), m_spec.kind.number);
    prepareNew(m_drawnKey);
    m_tabs->setCurrentIndex(kAttachmentTab);
    m_attach->setDocument({}, {});
    m_attach->setUnsavedNew(true);
    m_editMode = true;
}

void EntryWindowBase::doDelete()
{
    const QString key = documentKey().trimmed();
    if (key.isEmpty() || m_isNew)
        return;
    // Kinds whose delete asks nothing leave the question empty.
    if (!m_spec.deleteQuestion.isEmpty() && !m_ctx.prompt().ask(m_spec.deleteQuestion, m_spec.deleteCaption))
        return;
    AuditEngine e = engine();
    m_refusal.clear();
    const DocumentOutcome gone = runDelete(e, key, m_fingerprint);
    if (!gone.ok()) {
        reportRefusal(gone);
        return;
    }
    clearAll();
    m_loadedKey.clear();
    m_fingerprint.clear();
    setKeyEnabled(EntryKey::Query, true);
    setKeyEnabled(EntryKey::New, true);
    setKeyEnabled(EntryKey::Print, true);
    setKeyEnabled(EntryKey::Delete, false);
    setKeyEnabled(EntryKey::Save, false);
    afterDelete();
}

DocumentOutcome EntryWindowBase::runSave(AuditEngine& engine, const DocumentSave& save)
{
    return saveDocument(engine, save);
}

DocumentOutcome EntryWindowBase::runDelete(AuditEngine& engine, const QString& key, const QByteArray& fingerprint)
{
    return deleteDocument(
        engine, m_spec.kind, key, documentSubKey(), fingerprint,
        [this](Db& db, const DocRef& ref) { return mayDelete(db, ref) && unpostAtSave(db, ref); }, attachmentKey(key));
}

void EntryWindowBase::reportRefusal(const DocumentOutcome& outcome)
{
    m_ctx.prompt().message(m_refusal.isEmpty() ? outcome.message : m_refusal);
}

void EntryWindowBase::doSave()
{
    if (!checkInput() || !beforeSave())
        return;
    DocumentSave save;
    save.kind = &m_spec.kind;
    save.isNew = m_isNew;
    save.key = m_isNew ? documentKey() : m_loadedKey;
    save.subKey = documentSubKey();
    save.site = documentSite();
    save.today = m_ctx.clock().today();
    save.loadedFingerprint = m_fingerprint;
    save.keepShownKey = m_spec.keepShownKey;
    save.drawnKey = m_drawnKey;
    save.takenMessage = m_spec.takenMessage;
    save.writeRows = [this](Db& db, const QString& key, const AuditStart& audit) { return writeRows(db, key, audit); };
    save.writeRefusal = [this] { return writeRefusal(); };
    save.postAtSave = [this](Db& db, const DocRef& ref) { return postAtSave(db, ref); };
    save.unpostAtSave = [this](Db& db, const DocRef& ref) { return unpostAtSave(db, ref); };
    AuditEngine e = engine();
    m_refusal.clear();
    const DocumentOutcome saved = runSave(e, save);
    if (!saved.ok()) {
        reportRefusal(saved);
        return;
    }
    m_isNew = false;
    m_loadedKey = saved.key;
    m_fingerprint = saved.fingerprint;
    setDocumentKey(saved.key);
    setKeyEnabled(EntryKey::Query, true);
    setKeyEnabled(EntryKey::New, true);
    setKeyEnabled(EntryKey::Delete, false);
    setKeyEnabled(EntryKey::Save, false);
    setKeyEnabled(EntryKey::Print, false);
    m_attach->setDocument(attachmentKey(saved.key), documentSite().trimmed());
    m_attach->setUnsavedNew(false);
    afterSave(saved);
}

void EntryWindowBase::doReset()
{
    m_isNew = false;
    m_loadedKey.clear();
    m_fingerprint.clear();
    clearAll();
    setKeyEnabled(EntryKey::Query, true);
    setKeyEnabled(EntryKey::New, true);
    setKeyEnabled(EntryKey::Delete, false);
    setKeyEnabled(EntryKey::Save, false);
    setKeyEnabled(EntryKey::Print, false);
    m_list->hideAll();
    m_tabs->setCurrentIndex(m_spec.attachments ? kAttachmentTab : kTrailTab);
    m_attach->setDocument({}, {});
    m_attach->setUnsavedNew(false);
    m_docPanel->setEnabled(false);
}

bool EntryWindowBase::loadListRow(int row)
{
    if (row < 1 || row > m_list->grid()->dataRows())
        return false;
    const QString key = listKey(row);
    if (key.isEmpty())
        return false;
    clearAll();
    if (!loadDocument(key))
        return false;
    m_isNew = false;
    m_loadedKey = key;
    AuditEngine e = engine();
    m_fingerprint = e.fingerprint(m_spec.kind, key, documentSubKey());

    bool printable = true;
    if (const AuditKind* audit = m_spec.kind.audit) {
        m_trailView = e.trail(*audit, key, documentSubKey());
        if (m_trail->showTrail(m_trailView))
            m_tabs->setCurrentIndex(kAttachmentTab);
        else
            m_tabs->setCurrentIndex(kTrailTab);
        printable = m_trailView.state == 1;
    }
    m_locked = e.editable(m_spec.kind, key, documentSubKey()) != EditState::Editable;
    setKeyEnabled(EntryKey::Delete, !m_locked);
    setKeyEnabled(EntryKey::Save, !m_locked);
    setKeyEnabled(EntryKey::Print, printable);
    setLocked(m_locked);
    m_attach->setDocument(attachmentKey(key), documentSite().trimmed());
    m_attach->setUnsavedNew(false);
    const bool filesOpen = !m_locked || !m_spec.attachmentsFollowLock;
    m_attach->setCanUpload(filesOpen);
    m_attach->setCanDelete(filesOpen);
    m_attach->reload();
    m_docPanel->setEnabled(true);
    afterLoad();
    m_list->acceptChosen(row);
    return true;
}

void EntryWindowBase::showHistory()
{
    const QString key = documentKey().trimmed();
    if (key.isEmpty() || m_isNew) {
        m_ctx.prompt().message(m_spec.noHistoryMessage);
        return;
    }
    AuditHistoryKey history = m_spec.kind.siteColumn.isEmpty()
                                  ? AuditHistoryKey::ofNumber(key)
                                  : AuditHistoryKey::ofSiteDocument(key, documentSite().trimmed());
    if (m_spec.kind.audit && m_spec.kind.audit->hasSubKey())
        history = AuditHistoryKey::ofContractPart(key, documentSubKey().value_or(0), m_spec.kind.audit->logTag,
                                                  documentSite().trimmed());
    if (m_spec.kind.audit && m_spec.kind.audit->historyByTag)
        history.tag = m_spec.kind.audit->logTag;
    showAuditHistory(m_ctx, history);
}

QString EntryWindowBase::printTemplate(const QString& plainTemplate)
{
    if (!m_spec.paperChoice)
        return plainTemplate;
    return paperTemplate(plainTemplate, ChoosePaper(m_ctx, this));
}

void EntryWindowBase::reopenFromArgs()
{
    const QString key = m_args.values.value(QStringLiteral("reopenKey")).toString().trimmed();
    if (key.isEmpty())
        return;
    // Kinds keyed by contract and entry number need a whole number too; any
    // other machine number finds nothing.
    std::optional<QList<QStringList>> rows = QList<QStringList>{};
    if (m_spec.kind.subKeyColumn.isEmpty()) {
        rows = reopenRows(key, std::nullopt);
    } else {
        bool ok = false;
        const int machineNo = m_args.values.value(QStringLiteral("reopenMachineNo")).toString().trimmed().toInt(&ok);
        if (ok)
            rows = reopenRows(key, machineNo);
    }
    if (!rows) {
        setProperty("reopenFailed", true);
        return;
    }
    if (rows->isEmpty() && m_spec.kind.audit && !m_spec.kind.audit->reopenMessage.isEmpty())
        m_ctx.prompt().message(m_spec.kind.audit->reopenMessage);
    m_list->setRows(*rows);
    m_list->showList();
}

bool EntryWindowBase::mayClose()
{
    if (!m_editMode || m_closing)
        return true;
    if (!m_ctx.prompt().ask(m_spec.closeQuestion))
        return false;
    m_editMode = false;
    return true;
}

void EntryWindowBase::closeEvent(QCloseEvent* event)
{
    if (!mayClose()) {
        event->ignore();
        return;
    }
    m_closing = true;
    QDialog::closeEvent(event);
}

void EntryWindowBase::reject()
{
    if (!mayClose())
        return;
    m_closing = true;
    QDialog::reject();
}

} // namespace yq
