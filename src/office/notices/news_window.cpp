#include "office/notices/news_window.h"

#include "documents/ui/attachment_panel.h"
#include "numbering/doc_numbers.h"
#include "office/notices/notices.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/enter_navigation.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "ui/screen_fit.h"
#include "util/date_text.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace yq::office {

namespace {

const QString kListFormat = QStringLiteral("^序号|^信息编号|<信息名称|^登记日期");
// The number column takes a whole "NEWS" number.
constexpr std::initializer_list<int> kListWidths = {500, 1900, 2000, 1100};
const QString kRecipientFormat = QStringLiteral("^序号|^账户名称");
const QString kDay = QStringLiteral("yyyy-MM-dd");

QLineEdit* readOnlyLine(const QString& name, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    return e;
}

} // namespace

NewsWindow::NewsWindow(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmNews"));
    setWindowTitle(QStringLiteral("信息发布管理"));
    auto* outer = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const char* captions[] = {"添加", "保存", "删除", "刷新", "退出"};
    for (int i = 0; i < 5; ++i) {
        QAction* key = bar->addAction(QString::fromUtf8(captions[i]));
        connect(key, &QAction::triggered, this, [this, i] { toolbarClick(i + 1); });
        m_keys << key;
    }
    outer->addWidget(bar);

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab"));
    m_tabs->setMaximumWidth(600);
    const char* tabCaptions[] = {"正在发布", "待发布"};
    for (int i = 0; i < 2; ++i) {
        m_lists[i] = new ListGrid(QStringLiteral("MSF(%1)").arg(i), kListFormat, m_tabs);
        m_lists[i]->setColWidthsTwips(kListWidths);
        m_tabs->addTab(m_lists[i], QString::fromUtf8(tabCaptions[i]));
        connect(m_lists[i], &QAbstractItemView::clicked, this, [this, i] { chooseNotice(i, m_lists[i]->currentRow()); });
    }
    body->addWidget(m_tabs);
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("Picture1(1)"));
    buildPanel(m_panel);
    body->addWidget(m_panel, 1);

    clearFields();
    FillCombo(ctx.db(), m_group, QStringLiteral("select GroupName from 部门表"));
    m_group->setCurrentIndex(-1);
    m_panel->setEnabled(false);
    setKeys(true, true, false, true);
    loadNoticeLists();
    installEnterNavigation(this);
    fitToScreen(this, {1280, 780});
}

void NewsWindow::buildPanel(QWidget* panel)
{
    auto* grid = new QGridLayout(panel);
    int row = 0;
    auto label = [&](const char* text, int r, int c) { grid->addWidget(new QLabel(QString::fromUtf8(text), panel), r, c); };

    m_number = readOnlyLine(QStringLiteral("TxtNews(0)"), panel);
    m_publisher = readOnlyLine(QStringLiteral("TxtNews(3)"), panel);
    label("信息编号：", row, 0);
    grid->addWidget(m_number, row, 1);
    label("信息发布人：", row, 2);
    grid->addWidget(m_publisher, row++, 3);

    m_title = new QLineEdit(panel);
    m_title->setObjectName(QStringLiteral("TxtNews(1)"));
    label("信息名称：", row, 0);
    grid->addWidget(m_title, row++, 1, 1, 3);

    m_date = readOnlyLine(QStringLiteral("TxtNews(4)"), panel);
    m_datePicker = new QDateEdit(m_ctx.clock().today(), panel);
    m_datePicker->setObjectName(QStringLiteral("DTP(2)"));
    m_datePicker->setCalendarPopup(true);
    m_datePicker->setDisplayFormat(kDay);
    connect(m_datePicker, &QDateEdit::dateChanged, this, [this](const QDate& d) { m_date->setText(d.toString(kDay)); });
    auto* dateLine = new QHBoxLayout;
    dateLine->addWidget(m_date, 1);
    dateLine->addWidget(m_datePicker);
    label("填写日期：", row, 0);
    grid->addLayout(dateLine, row, 1);
    m_state = new QComboBox(panel);
    m_state->setObjectName(QStringLiteral("CmbNews"));
    m_state->addItems({kNoticePublished, kNoticeWaiting});
    label("信息状态：", row, 2);
    grid->addWidget(m_state, row++, 3);

    m_text = new QPlainTextEdit(panel);
    m_text->setObjectName(QStringLiteral("TxtNews(2)"));
    m_text->setMaximumHeight(150);
    label("信息内容：", row, 0);
    grid->addWidget(m_text, row++, 1, 1, 3);

    // Recipients: a group's users on the left, the recipient grid on the right.
    m_group = new QComboBox(panel);
    m_group->setObjectName(QStringLiteral("CmbYhz"));
    label("用户组：", row, 0);
    grid->addWidget(m_group, row, 1);
    label("信息发布给：", row++, 2);
    auto* usersBox = new QVBoxLayout;
    m_users = new QListWidget(panel);
    m_users->setObjectName(QStringLiteral("List"));
    usersBox->addWidget(m_users, 1);
    auto* ticks = new QHBoxLayout;
    m_tickAll = new QRadioButton(QStringLiteral("全选"), panel);
    m_tickAll->setObjectName(QStringLiteral("Opt(1)"));
    m_untickAll = new QRadioButton(QStringLiteral("清除"), panel);
    m_untickAll->setObjectName(QStringLiteral("Opt(2)"));
    auto* add = new QPushButton(QStringLiteral("确定"), panel);
    add->setObjectName(QStringLiteral("Cmd(0)"));
    ticks->addWidget(m_tickAll);
    ticks->addWidget(m_untickAll);
    ticks->addStretch();
    ticks->addWidget(add);
    usersBox->addLayout(ticks);
    grid->addLayout(usersBox, row, 0, 1, 2);
    auto* recipientsBox = new QVBoxLayout;
    m_recipients = new ListGrid(QStringLiteral("MSF2"), kRecipientFormat, panel);
    m_recipients->setColWidthsTwips({600, 2500});
    recipientsBox->addWidget(m_recipients, 1);
    auto* deleteRow = new QPushButton(QStringLiteral("删除行"), panel);
    deleteRow->setObjectName(QStringLiteral("CmbDeleteRow"));
    recipientsBox->addWidget(deleteRow, 0, Qt::AlignRight);
    grid->addLayout(recipientsBox, row++, 2, 1, 2);

    m_readBy = readOnlyLine(QStringLiteral("TxtNews(5)"), panel);
    label("已阅读：", row, 0);
    grid->addWidget(m_readBy, row++, 1, 1, 3);

    auto* tabs = new QTabWidget(panel);
    tabs->setObjectName(QStringLiteral("TabStrip1"));
    // The publisher is the only one who sees the notice here: he deletes any of its files.
    m_files = new AttachmentPanel(m_ctx, {.maxBytes = kAttachmentLimit, .deleteRule = DeleteRule::AnyUser}, tabs);
    tabs->addTab(m_files, QStringLiteral("消息附件"));
    grid->addWidget(tabs, row, 0, 1, 4);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    connect(m_group, &QComboBox::activated, this, [this] { chooseGroup(m_group->currentText()); });
    connect(m_tickAll, &QRadioButton::clicked, this, [this] { tickAll(true); });
    connect(m_untickAll, &QRadioButton::clicked, this, [this] { tickAll(false); });
    connect(add, &QPushButton::clicked, this, &NewsWindow::addTickedRecipients);
    connect(deleteRow, &QPushButton::clicked, this, &NewsWindow::deleteRecipientRow);
}

void NewsWindow::setKeys(bool add, bool save, bool del, bool refresh)
{
    m_keys[0]->setEnabled(add);
    m_keys[1]->setEnabled(save);
    m_keys[2]->setEnabled(del);
    m_keys[3]->setEnabled(refresh);
}

void NewsWindow::clearFields()
{
    for (QLineEdit* e : {m_number, m_title, m_publisher, m_date, m_readBy})
        e->clear();
    m_text->clear();
    m_state->setCurrentIndex(-1);
    m_recipients->clearRows();
    tickAll(false);
}

void NewsWindow::tickAll(bool on)
{
    for (int i = 0; i < m_users->count(); ++i)
        m_users->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

bool NewsWindow::anyTicked() const
{
    for (int i = 0; i < m_users->count(); ++i)
        if (m_users->item(i)->checkState() == Qt::Checked)
            return true;
    return false;
}

void NewsWindow::loadNoticeLists()
{
    const OwnNoticeLists lists = listOwnNotices(m_ctx.db(), m_ctx.session().curUserName);
    const QList<OwnNotice>* sources[] = {&lists.published, &lists.waiting};
    for (int i = 0; i < 2; ++i) {
        const QSignalBlocker quiet(m_lists[i]);
        m_lists[i]->clearRows();
        QList<QStringList> rows;
        for (const OwnNotice& n : *sources[i])
            rows.append({n.number, n.title, n.date});
        m_lists[i]->appendRows(rows);
    }
}

void NewsWindow::chooseGroup(const QString& group)
{
    m_users->clear();
    FillList(m_ctx.db(), m_users,
             QStringLiteral("select PersonName from 用户表 where GroupID = (select GroupID from 部门表 where GroupName = ?)"),
             {group.trimmed()});
    for (int i = 0; i < m_users->count(); ++i) {
        m_users->item(i)->setFlags(m_users->item(i)->flags() | Qt::ItemIsUserCheckable);
        m_users->item(i)->setCheckState(Qt::Unchecked);
    }
    m_tickAll->setAutoExclusive(false);
    m_tickAll->setChecked(false);
    m_untickAll->setChecked(false);
    m_tickAll->setAutoExclusive(true);
}

void NewsWindow::addTickedRecipients()
{
    for (int i = 0; i < m_users->count(); ++i)
        if (m_users->item(i)->checkState() == Qt::Checked)
            m_recipients->appendRow({m_users->item(i)->text()});
}

void NewsWindow::deleteRecipientRow()
{
    const int rows = m_recipients->dataRows();
    if (rows == 0)
        return;
    if (rows == 1) {
        m_recipients->clearRows();
        return;
    }
    const int current = m_recipients->currentRow();
    if (current < 1)
        return;
    m_recipients->removeRow(current);
    for (int r = 1; r <= m_recipients->dataRows(); ++r)
        m_recipients->setText(r, 0, QString::number(r));
}

void NewsWindow::chooseNotice(int list, int row)
{
    m_mode = Mode::Editing;
    clearFields();
    if (row < 1)
        return;
    const NoticeDetail d = loadNotice(m_ctx.db(), m_lists[list]->text(row, 1));
    m_number->setText(m_lists[list]->text(row, 1));
    m_title->setText(m_lists[list]->text(row, 2));
    m_date->setText(m_lists[list]->text(row, 3));
    if (!d.found)
        return;
    m_text->setPlainText(d.text);
    m_state->setCurrentIndex(m_state->findText(d.state));
    m_publisher->setText(d.publisher);
    const QStringList names = d.recipientText.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int i = 0; i < m_users->count(); ++i)
        if (names.contains(m_users->item(i)->text()))
            m_users->item(i)->setCheckState(Qt::Checked);
    for (const QString& name : d.recipients)
        m_recipients->appendRow({name});
    m_readBy->setText(d.readBy.join(QLatin1Char(',')));
    m_files->setDocument(d.number, kNoticeAttachmentSite);
    m_files->setUnsavedNew(false);
    m_files->reload();
    setKeys(false, true, true, true);
    m_panel->setEnabled(true);
    m_files->setCanUpload(true);
    m_files->setCanDelete(true);
}

void NewsWindow::toolbarClick(int key)
{
    m_editMode = false;
    m_files->setUnsavedNew(false);
    switch (key) {
    case 1: {
        m_mode = Mode::Adding;
        setKeys(true, true, false, true);
        clearFields();
        m_publisher->setText(m_ctx.session().curUserName);
        m_panel->setEnabled(true);
        m_number->setText(NewDocNo4b(m_ctx.db(), m_ctx.clock().today(), kNoticeTable, kNoticePrefix));
        m_date->setText(m_ctx.clock().today().toString(kDay));
        m_editMode = true;
        m_files->clear();
        m_files->setDocument(QString(), kNoticeAttachmentSite);
        m_files->setUnsavedNew(true);
        m_files->setCanUpload(true);
        m_files->setCanDelete(true);
        m_title->setFocus();
        break;
    }
    case 2:
        save();
        break;
    case 3:
        remove();
        break;
    case 4:
        setKeys(true, true, false, true);
        clearFields();
        m_mode = Mode::Idle;
        m_panel->setEnabled(false);
        break;
    case 5:
        close();
        break;
    default:
        break;
    }
}

void NewsWindow::save()
{
    NoticeDraft draft;
    draft.number = m_number->text();
    draft.title = m_title->text();
    draft.text = m_text->toPlainText();
    draft.date = QDate::fromString(storedDate(m_date->text()), kDay);
    draft.state = m_state->currentText();
    for (int r = 1; r <= m_recipients->dataRows(); ++r)
        draft.recipients << m_recipients->text(r, 1);
    if (const auto problem = checkNotice(draft, anyTicked())) {
        m_ctx.prompt().message(problem->message);
        using F = NoticeProblem::Field;
        if (problem->focus == F::Title)
            m_title->setFocus();
        else if (problem->focus == F::Text)
            m_text->setFocus();
        else if (problem->focus == F::Date)
            m_datePicker->setFocus();
        else if (problem->focus == F::State)
            m_state->setFocus();
        return;
    }
    const QString user = m_ctx.session().curUserName;
    NoticeWrite w;
    if (m_mode == Mode::Adding) {
        w = saveNewNotice(m_ctx.db(), m_ctx.clock().today(), user, draft);
        m_number->setText(w.number);
    } else if (m_mode == Mode::Editing) {
        w = saveEditedNotice(m_ctx.db(), user, draft);
    } else {
        return; // nothing to write while idle
    }
    finishWrite(w);
}

void NewsWindow::finishWrite(const NoticeWrite& w)
{
    if (!w.ok) {
        if (!w.message.isEmpty())
            m_ctx.prompt().message(w.message);
        return;
    }
    loadNoticeLists();
    setKeys(true, false, false, true);
    clearFields();
    m_files->clear();
    m_files->setDocument(QString(), kNoticeAttachmentSite);
}

void NewsWindow::remove()
{
    m_mode = Mode::Deleting;
    if (m_number->text().isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("请在左边的信息列表中选择要操作的信息！"));
        return;
    }
    finishWrite(deleteNotice(m_ctx.db(), m_ctx.session().curUserName, m_number->text()));
}

void NewsWindow::closeEvent(QCloseEvent* event)
{
    if (m_editMode && !m_ctx.prompt().ask(QStringLiteral("您添加或修改的数据未保存，确认放弃保存吗?"))) {
        event->ignore();
        return;
    }
    m_editMode = false;
    event->accept();
}

} // namespace yq::office
