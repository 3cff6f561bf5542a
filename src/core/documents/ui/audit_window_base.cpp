#include "documents/ui/audit_window_base.h"

#include "documents/audit_depth.h"
#include "documents/audit_history.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/enter_navigation.h"
#include "ui/list_grid.h"
#include "ui/screen_fit.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace yq {

namespace {

const QString kPassed = QStringLiteral("通过");
const QString kRejected = QStringLiteral("未通过");
constexpr int kOpinionLimit = 200;

} // namespace

AuditWindowBase::AuditWindowBase(AppContext& ctx, const WindowArgs& args, AuditWindowSpec spec, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_spec(std::move(spec))
{
    m_level = std::clamp(args.auditLevel, 1, 6);
    setObjectName(m_spec.name);
    setWindowTitle(args.caption.isEmpty() ? m_spec.kind->caption(m_level) : args.caption);
    buildFrame(args);
}

void AuditWindowBase::buildFrame(const WindowArgs&)
{
    auto* outer = new QVBoxLayout(this);
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const QStringList captions{QStringLiteral("审核"), QStringLiteral("反审核"), QStringLiteral("打印"),
                               QStringLiteral("重置"), QStringLiteral("退出")};
    for (int i = 0; i < captions.size(); ++i) {
        QAction* a = m_toolbar->addAction(captions[i]);
        connect(a, &QAction::triggered, this, [this, i] {
            switch (i) {
            case 0:
                decide();
                break;
            case 1:
                withdraw();
                break;
            case 2:
                print();
                break;
            case 3:
                resetWindow();
                break;
            default:
                close();
            }
        });
    }
    outer->addWidget(m_toolbar);

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    auto* lists = new QWidget(this);
    lists->setObjectName(QStringLiteral("Picture2"));
    auto* listsLayout = new QVBoxLayout(lists);
    listsLayout->setContentsMargins(0, 0, 0, 0);
    m_listTabs = new QTabWidget(lists);
    m_listTabs->setObjectName(QStringLiteral("SSTab"));
    m_listTabs->addTab(buildList(0, QStringLiteral("注：待审核显示本用户有权限审核的单据")), QStringLiteral("待审核"));
    m_listTabs->addTab(buildList(1, QStringLiteral("注：已审核显示由本用户所审核的的单据")), QStringLiteral("已审核"));
    listsLayout->addWidget(m_listTabs);
    lists->setMinimumWidth(330);
    lists->setMaximumWidth(420);
    body->addWidget(lists);

    auto* detail = new QWidget(this);
    detail->setObjectName(QStringLiteral("Picture1(1)"));
    auto* detailLayout = new QVBoxLayout(detail);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    m_docHost = new QWidget(detail);
    detailLayout->addWidget(m_docHost, 1);

    auto* lower = new QHBoxLayout;
    auto* files = new QTabWidget(detail);
    files->setObjectName(QStringLiteral("TabStrip1"));
    m_attach = new AttachmentPanel(m_ctx, m_spec.attachmentRules, files);
    files->addTab(m_attach, QStringLiteral("附件"));
    if (m_spec.attachments == AuditWindowSpec::Attachments::View)
        for (const char* key : {"Cmd(1)", "Cmd(3)"})
            m_attach->findChild<QWidget*>(QString::fromLatin1(key))->hide();
    files->setVisible(m_spec.attachments != AuditWindowSpec::Attachments::None);
    lower->addWidget(files, 1);
    buildDecisionPanel(detail);
    // The history stays at hand while the decided panel is disabled.
    auto* side = new QVBoxLayout;
    side->addWidget(m_panel, 1);
    side->addWidget(m_history);
    lower->addLayout(side);
    detailLayout->addLayout(lower);
    body->addWidget(detail, 1);
}

QWidget* AuditWindowBase::buildList(int index, const QString& note)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    m_search[index] = new QLineEdit(page);
    m_search[index]->setObjectName(QStringLiteral("TxtMh(%1)").arg(index));
    m_search[index]->setPlaceholderText(QStringLiteral("编号或工地名称"));
    m_search[index]->setMaxLength(255);
    layout->addWidget(m_search[index]);
    m_grids[index] = new ListGrid(QStringLiteral("MSF(%1)").arg(index), m_spec.listFormat, page);
    m_grids[index]->setColWidthsTwips({});
    for (int c = 0; c < m_spec.listWidths.size(); ++c)
        m_grids[index]->setColWidthTwips(c, m_spec.listWidths[c]);
    layout->addWidget(m_grids[index], 1);
    auto* label = new QLabel(note, page);
    label->setObjectName(QStringLiteral("Label3(%1)").arg(index));
    label->setWordWrap(true);
    layout->addWidget(label);
    connect(m_search[index], &QLineEdit::textChanged, this, [this, index] { fillList(index); });
    connect(m_grids[index], &ListGrid::clicked, this,
            [this, index] { showListRow(index, m_grids[index]->currentRow()); });
    return page;
}

void AuditWindowBase::buildDecisionPanel(QWidget* parent)
{
    m_panel = new QFrame(parent);
    m_panel->setObjectName(QStringLiteral("FrmSh"));
    m_panel->setFrameShape(QFrame::StyledPanel);
    auto* form = new QFormLayout(m_panel);
    m_state = new QComboBox(m_panel);
    m_state->setObjectName(QStringLiteral("CmbSh"));
    m_state->addItems({kPassed, kRejected});
    m_auditor = new QLineEdit(m_panel);
    m_auditor->setObjectName(QStringLiteral("TxtSh(1)"));
    m_auditor->setReadOnly(true);
    m_date = new QLineEdit(m_panel);
    m_date->setObjectName(QStringLiteral("TxtSh(2)"));
    m_date->setReadOnly(true);
    m_picker = new QDateEdit(m_ctx.clock().today(), m_panel);
    m_picker->setObjectName(QStringLiteral("DTP"));
    m_picker->setCalendarPopup(true);
    m_picker->setDisplayFormat(QStringLiteral("yy-MM-dd"));
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(m_date, 1);
    dateRow->addWidget(m_picker);
    m_opinion = new QPlainTextEdit(m_panel);
    m_opinion->setObjectName(QStringLiteral("TxtSh(3)"));
    m_opinion->setMaximumHeight(80);
    connect(m_opinion, &QPlainTextEdit::textChanged, this, [this] {
        // The opinion holds at most 200 characters.
        const QString t = m_opinion->toPlainText();
        if (t.size() > kOpinionLimit) {
            const QSignalBlocker block(m_opinion);
            m_opinion->setPlainText(t.left(kOpinionLimit));
            m_opinion->moveCursor(QTextCursor::End);
        }
    });
    connect(m_picker, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { m_date->setText(d.toString(QStringLiteral("yyyy-MM-dd"))); });
    form->addRow(QStringLiteral("审核状态："), m_state);
    form->addRow(QStringLiteral("审核人:"), m_auditor);
    form->addRow(QStringLiteral("审核日期:"), dateRow);
    form->addRow(QStringLiteral("审核意见："), m_opinion);
    m_history = new QPushButton(QStringLiteral("审核历史"), parent);
    m_history->setObjectName(QStringLiteral("CmdShls"));
    connect(m_history, &QPushButton::clicked, this, [this] {
        if (!m_shown) {
            m_ctx.prompt().message(QStringLiteral("请在数据列表里选择要查看的单据！"));
            return;
        }
        const AuditKind& k = kind();
        AuditHistoryKey history = k.hasSite() ? AuditHistoryKey::ofSiteDocument(m_shown->key, m_shown->site)
                                              : AuditHistoryKey::ofNumber(m_shown->key);
        if (k.hasSubKey())
            history = AuditHistoryKey::ofContractPart(m_shown->key, m_shown->subKey.value_or(0), k.logTag,
                                                      m_shown->site);
        if (k.historyByTag)
            history.tag = k.logTag;
        showAuditHistory(m_ctx, history);
    });
    m_panel->setMinimumWidth(300);
}

void AuditWindowBase::finishSetup()
{
    clearShown();
    m_listTabs->setCurrentIndex(0);
    reloadLists();
    installEnterNavigation(this);
    fitToScreen(this);
}

AuditEngine AuditWindowBase::engine() const
{
    return AuditEngine(m_ctx.db(), m_ctx.session());
}

QAction* AuditWindowBase::key(int position) const
{
    const QList<QAction*> actions = m_toolbar->actions();
    return position >= 1 && position <= actions.size() ? actions[position - 1] : nullptr;
}

void AuditWindowBase::pressKey(int position)
{
    if (QAction* a = key(position); a && a->isEnabled())
        a->trigger();
}

QStringList AuditWindowBase::listCells(const AuditListRow& row) const
{
    return {row.key, row.site};
}

void AuditWindowBase::reloadLists()
{
    m_ctx.db().keepAlive();
    fillList(0);
    fillList(1);
}

void AuditWindowBase::fillList(int index)
{
    AuditEngine e = engine();
    const AuditListFilter filter{m_search[index]->text().trimmed(), {}};
    m_rows[index] = index == 0 ? e.pending(kind(), m_level, filter) : e.decided(kind(), m_level, filter);
    prepareListCells(index, m_rows[index]);
    QList<QStringList> cells;
    cells.reserve(m_rows[index].size());
    for (const AuditListRow& r : m_rows[index])
        cells << listCells(r);
    const QSignalBlocker block(m_grids[index]);
    m_grids[index]->clearRows();
    m_grids[index]->appendRows(cells);
}

void AuditWindowBase::clearShown()
{
    m_shown.reset();
    m_trail = {};
    m_fingerprint.clear();
    clearDocument();
    m_state->setCurrentIndex(-1);
    m_auditor->clear();
    m_date->clear();
    m_opinion->clear();
    m_attach->clear();
    m_attach->setDocument({}, {});
    // Nothing to decide or withdraw while no document is shown.
    key(1)->setEnabled(false);
    key(2)->setEnabled(false);
}

bool AuditWindowBase::showListRow(int list, int row)
{
    if (list < 0 || list > 1 || row < 1 || row > m_rows[list].size())
        return false;
    clearShown();
    const AuditListRow doc = m_rows[list][row - 1];
    m_ctx.db().keepAlive();
    if (!showDocument(doc))
        return false;
    AuditEngine e = engine();
    m_shown = doc;
    m_shownList = list;
    m_trail = e.trail(kind(), doc.key, doc.subKey);
    m_fingerprint = e.fingerprint(kind(), doc.key, doc.subKey);
    setDecisionPanel(m_trail.levels[m_level - 1]);
    if (!kind().priceHideFunction.isEmpty())
        hidePrices(AuditDepth::switchActs(m_ctx.db(), doc.site.trimmed(), kind().priceHideFunction, m_level));
    key(3)->setEnabled(m_trail.state == 1);

    const bool own = m_spec.attachments == AuditWindowSpec::Attachments::OwnOnPending && list == 0;
    m_attach->setDocument(doc.key, doc.site);
    m_attach->setUnsavedNew(false);
    m_attach->setCanUpload(own);
    m_attach->setCanDelete(own);
    m_attach->findChild<QWidget*>(QStringLiteral("Cmd(1)"))->setVisible(own);
    m_attach->findChild<QWidget*>(QStringLiteral("Cmd(3)"))->setVisible(own);
    if (m_spec.attachments != AuditWindowSpec::Attachments::None)
        m_attach->reload();
    return true;
}

void AuditWindowBase::setDecisionPanel(const AuditLevelView& level)
{
    const QString state = level.state.trimmed();
    if (state != kPassed) {
        key(1)->setEnabled(true);
        key(2)->setEnabled(false);
        m_panel->setEnabled(true);
        m_state->setCurrentText(kPassed);
        m_auditor->setText(m_ctx.session().curUserName);
        const QDate today = m_ctx.clock().today();
        m_picker->setDate(today);
        m_date->setText(today.toString(QStringLiteral("yyyy-MM-dd")));
        m_opinion->setPlainText(level.opinion);
        return;
    }
    key(1)->setEnabled(false);
    const QString user = m_ctx.session().curUserName.trimmed();
    key(2)->setEnabled(level.auditor.trimmed() == user || m_ctx.session().isSuperUser());
    m_panel->setEnabled(false);
    m_state->setCurrentText(state);
    m_auditor->setText(level.auditor);
    m_date->setText(level.date);
    m_opinion->setPlainText(level.opinion);
}

void AuditWindowBase::decide()
{
    if (!m_shown) {
        m_ctx.prompt().message(kind().noDocumentMessage);
        return;
    }
    const QString decision = m_state->currentText().trimmed();
    if (decision.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("审核状态不能为空！"));
        m_state->setFocus();
        return;
    }
    if (m_auditor->text().trimmed().isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("审核人不能为空！"));
        return;
    }
    if (m_date->text().trimmed().isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("审核日期不能为空！"));
        m_date->setFocus();
        return;
    }
    if (!beforeDecision(decision))
        return;
    const AuditRules& rules = auditRulesFor(kind());
    AuditDecision asked{m_level, decision, m_opinion->toPlainText().trimmed(), false};
    const DocRef ref{&kind(), m_shown->key, m_shown->subKey, m_shown->site};
    if (rules.beforeDecide && !rules.beforeDecide(m_ctx.db(), m_ctx.session(), m_ctx.prompt(), ref, asked))
        return;
    AuditEngine e = engine();
    const AuditResult r = e.decide(kind(), m_shown->key, m_shown->subKey, m_level, decision, asked.opinion,
                                   m_date->text().trimmed(), m_fingerprint, decisionFields());
    switch (r.outcome) {
    case AuditOutcome::Done:
        afterDecision(r, decision);
        clearShown();
        m_search[0]->clear();
        m_search[1]->clear();
        reloadLists();
        return;
    case AuditOutcome::AlreadyDecided:
        m_ctx.prompt().message(r.message, kAppTitle);
        clearShown();
        reloadLists();
        return;
    case AuditOutcome::Changed:
        m_ctx.prompt().message(r.message);
        clearShown();
        reloadLists();
        return;
    case AuditOutcome::Refused:
    case AuditOutcome::Failed:
        if (!r.message.isEmpty())
            m_ctx.prompt().message(r.message);
        return;
    }
}

void AuditWindowBase::withdraw()
{
    if (!m_shown)
        return;
    if (!m_ctx.prompt().ask(kind().withdrawQuestion, QStringLiteral("警告")))
        return;
    AuditEngine e = engine();
    const AuditResult r =
        e.withdraw(kind(), m_shown->key, m_shown->subKey, m_level, m_opinion->toPlainText().trimmed());
    if (r.ok() || r.outcome == AuditOutcome::Changed) {
        if (!r.ok())
            m_ctx.prompt().message(r.message);
        clearShown();
        if (r.ok()) {
            m_search[0]->clear();
            m_search[1]->clear();
        }
        reloadLists();
        return;
    }
    if (!r.message.isEmpty())
        m_ctx.prompt().message(r.message);
}

void AuditWindowBase::resetWindow()
{
    clearShown();
    const QSignalBlocker b0(m_search[0]);
    const QSignalBlocker b1(m_search[1]);
    m_search[0]->clear();
    m_search[1]->clear();
    reloadLists();
}

void AuditWindowBase::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
}

} // namespace yq
