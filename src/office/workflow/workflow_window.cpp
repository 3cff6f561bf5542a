#include "office/workflow/workflow_window.h"

#include "office/workflow/workflow.h"
#include "pickers/batch/batch_open.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/list_grid.h"
#include "ui/screen_fit.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace yq::office {

namespace {

const QString kFormat = QStringLiteral("^序号|^编号|^工地名称|^流程名称|^事由|^当前审批人|^下级审批人|^发起人|^发起日期");
const QString kDay = QStringLiteral("yyyy-MM-dd");
const QString kSuperUserOnly = QStringLiteral("只有超级用户kolva才有权限使用该功能！");

} // namespace

WorkflowWindow::WorkflowWindow(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmOA"));
    setWindowTitle(QStringLiteral("办公业务删除操作"));
    auto* outer = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(bar->addAction(QStringLiteral("刷新")), &QAction::triggered, this, &WorkflowWindow::clearAll);
    connect(bar->addAction(QStringLiteral("退出")), &QAction::triggered, this, &QDialog::reject);
    outer->addWidget(bar);

    auto* frame = new QGroupBox(QStringLiteral("查询条件"), this);
    frame->setObjectName(QStringLiteral("Frm"));
    auto* q = new QGridLayout(frame);
    m_site = new QComboBox(frame);
    m_site->setObjectName(QStringLiteral("Cmbfind"));
    m_site->setEditable(true);
    m_site->setInsertPolicy(QComboBox::NoInsert);
    m_site->setMinimumWidth(200);
    auto* siteButton = new QToolButton(frame);
    siteButton->setObjectName(QStringLiteral("cmdgd"));
    siteButton->setText(QStringLiteral("…"));
    m_process = new QComboBox(frame);
    m_process->setObjectName(QStringLiteral("CmbLcmc"));
    m_process->setEditable(true);
    m_process->setInsertPolicy(QComboBox::NoInsert);
    m_process->addItems({"请假", "加班", "出差", "外出", "招聘", "用车", "用印", "调薪", "备用金", "通用"});
    m_process->setCurrentIndex(-1);
    for (int i = 1; i <= 3; ++i) {
        m_find[i] = new QLineEdit(frame);
        m_find[i]->setObjectName(QStringLiteral("Txtfind(%1)").arg(i));
    }
    q->addWidget(new QLabel(QStringLiteral("工地名称："), frame), 0, 0);
    auto* siteRow = new QHBoxLayout;
    siteRow->setSpacing(0);
    siteRow->addWidget(m_site, 1);
    siteRow->addWidget(siteButton);
    q->addLayout(siteRow, 0, 1);
    q->addWidget(new QLabel(QStringLiteral("流程名称："), frame), 0, 2);
    q->addWidget(m_process, 0, 3);
    q->addWidget(new QLabel(QStringLiteral("发起人："), frame), 0, 4);
    q->addWidget(m_find[3], 0, 5);
    auto* dates = new QGroupBox(QStringLiteral("提交日期时间段"), frame);
    dates->setObjectName(QStringLiteral("Frm2(1)"));
    auto* d = new QHBoxLayout(dates);
    const char* dateLabels[] = {"开始日期：", "结束日期："};
    for (int i = 1; i <= 2; ++i) {
        auto* picker = new QDateEdit(ctx.clock().today(), dates);
        picker->setObjectName(QStringLiteral("DTP(%1)").arg(i));
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(kDay);
        QLineEdit* box = m_find[i];
        connect(picker, &QDateEdit::dateChanged, this, [box](const QDate& day) { box->setText(day.toString(kDay)); });
        d->addWidget(new QLabel(QString::fromUtf8(dateLabels[i - 1]), dates));
        d->addWidget(m_find[i]);
        d->addWidget(picker);
    }
    q->addWidget(dates, 1, 0, 1, 4);
    auto* find = new QPushButton(QStringLiteral("查询"), frame);
    find->setObjectName(QStringLiteral("Button1"));
    auto* refresh = new QPushButton(QStringLiteral("刷新"), frame);
    refresh->setObjectName(QStringLiteral("CmdSx"));
    q->addWidget(find, 1, 4);
    q->addWidget(refresh, 1, 5);
    outer->addWidget(frame);

    auto* detail = new QGroupBox(QStringLiteral("记录详情"), this);
    detail->setObjectName(QStringLiteral("Frame1"));
    auto* dg = new QGridLayout(detail);
    const char* labels[] = {"编码：", "工地名称：", "流程名称：", "事由描述：", "当前审批人：", "下级审批人：", "发起人：", "发起日期："};
    const int places[][2] = {{0, 0}, {0, 2}, {0, 4}, {2, 0}, {1, 0}, {1, 2}, {1, 4}, {1, 6}};
    for (int i = 0; i < 8; ++i) {
        dg->addWidget(new QLabel(QString::fromUtf8(labels[i]), detail), places[i][0], places[i][1]);
        if (i == 3) {
            m_reason = new QPlainTextEdit(detail);
            m_reason->setObjectName(QStringLiteral("Txt(3)"));
            m_reason->setMaximumHeight(60);
            dg->addWidget(m_reason, 2, 1, 1, 7);
            continue;
        }
        m_details[i] = new QLineEdit(detail);
        m_details[i]->setObjectName(QStringLiteral("Txt(%1)").arg(i));
        dg->addWidget(m_details[i], places[i][0], places[i][1] + 1);
    }
    outer->addWidget(detail);

    auto* listRow = new QHBoxLayout;
    listRow->addWidget(new QLabel(QStringLiteral("查询列表："), this));
    listRow->addStretch();
    auto* deleteAll = new QPushButton(QStringLiteral("全部删除"), this);
    deleteAll->setObjectName(QStringLiteral("Cmd(1)"));
    auto* deleteOne = new QPushButton(QStringLiteral("删除当前"), this);
    deleteOne->setObjectName(QStringLiteral("Cmd(0)"));
    listRow->addWidget(deleteAll);
    listRow->addWidget(deleteOne);
    outer->addLayout(listRow);
    m_grid = new ListGrid(QStringLiteral("MSF"), kFormat, this);
    m_grid->setColWidthsTwips({1000, 1800, 1900, 1500, 3500, 1500, 1500, 2500, 2500});
    outer->addWidget(m_grid, 1);

    connect(siteButton, &QToolButton::clicked, this, &WorkflowWindow::pickSite);
    connect(find, &QPushButton::clicked, this, &WorkflowWindow::query);
    connect(refresh, &QPushButton::clicked, this, &WorkflowWindow::clearAll);
    connect(deleteOne, &QPushButton::clicked, this, &WorkflowWindow::deleteCurrent);
    connect(deleteAll, &QPushButton::clicked, this, &WorkflowWindow::deleteListed);
    connect(m_grid, &QAbstractItemView::clicked, this, [this] { showRow(m_grid->currentRow()); });
    fitToScreen(this, {1300, 760});
}

void WorkflowWindow::blankDetails()
{
    for (QLineEdit* e : m_details)
        if (e)
            e->clear();
    m_reason->clear();
}

void WorkflowWindow::pickSite()
{
    batch::pickPersonInto(m_ctx, 140, m_site, this);
}

void WorkflowWindow::query()
{
    const WorkflowList list = queryWorkflow(m_ctx.db(), {m_site->currentText(), m_find[1]->text(), m_find[2]->text(),
                                                         m_process->currentText(), m_find[3]->text()});
    if (!list.message.isEmpty()) {
        m_ctx.prompt().message(list.message);
        if (list.badDateBox > 0)
            m_find[list.badDateBox]->setFocus();
        return;
    }
    m_grid->clearRows();
    if (list.ran && list.rows.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("系统没有查询到记录！"));
        return;
    }
    QList<QStringList> rows;
    for (const WorkflowItem& w : list.rows)
        rows.append({w.uuid, w.site, w.process, w.reason, w.approver, w.next, w.initiator, w.date});
    m_grid->appendRows(rows);
}

void WorkflowWindow::clearAll()
{
    blankDetails();
    for (int i = 1; i <= 3; ++i)
        m_find[i]->clear();
    m_site->setCurrentIndex(-1);
    m_site->clearEditText();
    m_process->setCurrentIndex(-1);
    m_process->clearEditText();
    m_grid->clearRows();
}

void WorkflowWindow::showRow(int row)
{
    if (row < 1)
        return;
    for (int i = 0; i < 8; ++i) {
        if (i == 3)
            m_reason->setPlainText(m_grid->text(row, 4));
        else
            m_details[i]->setText(m_grid->text(row, i + 1));
    }
}

void WorkflowWindow::deleteCurrent()
{
    const QString uuid = m_details[0]->text().trimmed();
    if (uuid.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("请在查询列表里选择要删除的记录！"));
        return;
    }
    if (!m_ctx.session().isSuperUser()) {
        m_ctx.prompt().message(kSuperUserOnly);
        return;
    }
    if (deleteWorkflowItems(m_ctx.db(), m_ctx.session(), {uuid}) < 0) {
        m_ctx.prompt().message(m_ctx.db().lastError(), QStringLiteral("Error"));
        return;
    }
    // The row of the deleted item leaves the list; the others keep their numbers.
    for (int r = m_grid->dataRows(); r >= 1; --r)
        if (m_grid->text(r, 1).trimmed() == uuid)
            m_grid->removeRow(r);
    blankDetails();
}

void WorkflowWindow::deleteListed()
{
    if (m_grid->dataRows() == 0 || m_grid->text(1, 1).trimmed().isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("查询列表里没有数据，请查询后再行删除操作！"));
        return;
    }
    if (!m_ctx.session().isSuperUser()) {
        m_ctx.prompt().message(kSuperUserOnly);
        return;
    }
    if (!m_ctx.prompt().ask(QStringLiteral("确定要删除查询列表中的全部记录吗？")))
        return;
    QStringList uuids;
    for (int r = 1; r <= m_grid->dataRows(); ++r)
        uuids << m_grid->text(r, 1);
    if (deleteWorkflowItems(m_ctx.db(), m_ctx.session(), uuids) < 0) {
        m_ctx.prompt().message(m_ctx.db().lastError(), QStringLiteral("Error"));
        return;
    }
    blankDetails();
    m_grid->clearRows();
}

} // namespace yq::office
