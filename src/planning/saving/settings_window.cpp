#include "planning/saving/settings_window.h"

#include "pickers/batch/batch_open.h"
#include "pickers/batch/batch_targets.h"
#include "pickers/batch/person_picker.h"
#include "planning/saving/cell_editor.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "sheets/sheet_reader.h"
#include "ui/enter_navigation.h"
#include "ui/list_grid.h"
#include "ui/screen_fit.h"
#include "ui/window_registry.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace yq::saving {

namespace {

const QString kEditFormat = QStringLiteral("^序号|部门|^员工编号|^姓名|^节材奖惩比例(%)");
const QString kListFormat = QStringLiteral("^序号|^工地名称|部门|^员工编号|^姓名|^节材奖惩比例（%）|^经办人");

QPushButton* smallButton(const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(QStringLiteral("…"), parent);
    b->setObjectName(name);
    b->setMaximumWidth(32);
    return b;
}

} // namespace

SettingsWindow::SettingsWindow(AppContext& ctx, const WindowArgs&, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(kSettingsWindow);
    setWindowTitle(QStringLiteral("员工节材设置"));
    build();
    resetAreas();
    installEnterNavigation(this);
    fitToScreen(this);
}

void SettingsWindow::build()
{
    auto* outer = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Tobar"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const QStringList captions{"查询", "添加", "保存", "删除", "刷新", "退出"};
    for (int i = 0; i < captions.size(); ++i)
        connect(m_toolbar->addAction(captions[i]), &QAction::triggered, this, [this, i] { pressKey(i + 1); });
    bar->addWidget(m_toolbar, 1);
    m_prev = new QPushButton(QStringLiteral("上一条"), this);
    m_prev->setObjectName(QStringLiteral("Command2(1)"));
    m_next = new QPushButton(QStringLiteral("下一条"), this);
    m_next->setObjectName(QStringLiteral("Command2(2)"));
    connect(m_prev, &QPushButton::clicked, this, [this] { step(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] { step(1); });
    m_results = new QToolBar(this);
    m_results->setObjectName(QStringLiteral("Toolbar2"));
    m_results->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(m_results->addAction(QStringLiteral("查询结果")), &QAction::triggered, this, [this] {
        m_find->show();
    });
    bar->addWidget(m_prev);
    bar->addWidget(m_next);
    bar->addWidget(m_results);
    m_prev->hide();
    m_next->hide();
    m_results->hide();
    outer->addLayout(bar);

    auto* body = new QGridLayout;
    // The edit area.
    auto* edit = new QWidget(this);
    edit->setObjectName(QStringLiteral("Pic1(0)"));
    auto* editLayout = new QVBoxLayout(edit);
    auto* top = new QHBoxLayout;
    m_site = new QComboBox(edit);
    m_site->setObjectName(QStringLiteral("Cmb"));
    m_site->setEditable(true);
    m_site->lineEdit()->setReadOnly(true);
    m_site->setMinimumWidth(220);
    auto* siteButton = smallButton(QStringLiteral("cmdgd(0)"), edit);
    connect(siteButton, &QPushButton::clicked, this, [this] { pickSite(false); });
    auto* add = new QPushButton(QStringLiteral("增加人员"), edit);
    add->setObjectName(QStringLiteral("Cmd(2)"));
    connect(add, &QPushButton::clicked, this, &SettingsWindow::addPeople);
    auto* remove = new QPushButton(QStringLiteral("删除行"), edit);
    remove->setObjectName(QStringLiteral("Cmd(3)"));
    connect(remove, &QPushButton::clicked, this, &SettingsWindow::deleteRow);
    m_handler = new QLineEdit(edit);
    m_handler->setObjectName(QStringLiteral("Txt"));
    m_handler->setReadOnly(true);
    top->addWidget(new QLabel(QStringLiteral("工地名称"), edit));
    top->addWidget(m_site, 1);
    top->addWidget(siteButton);
    top->addWidget(new QLabel(QStringLiteral("*"), edit));
    top->addWidget(add);
    top->addWidget(remove);
    top->addWidget(new QLabel(QStringLiteral("经办制单人"), edit));
    top->addWidget(m_handler);
    editLayout->addLayout(top);
    m_grid = new ListGrid(QStringLiteral("MSH"), kEditFormat, edit);
    m_editor = new CellEditor(m_grid, {4}, m_ctx.prompt());
    connect(m_editor, &CellEditor::committed, this, [this](int row, int) {
        // A row without 部门 counts as a blank row.
        if (m_grid->text(row, 1).trimmed().isEmpty())
            for (int c = 2; c <= 4; ++c)
                m_grid->setText(row, c, {});
    });
    editLayout->addWidget(m_grid, 1);
    body->addWidget(edit, 0, 0);

    // The query panel over it.
    m_find = new QFrame(this);
    m_find->setObjectName(QStringLiteral("Pic"));
    m_find->setFrameShape(QFrame::StyledPanel);
    m_find->setAutoFillBackground(true);
    auto* findLayout = new QVBoxLayout(m_find);
    auto* conds = new QHBoxLayout;
    m_findSite = new QComboBox(m_find);
    m_findSite->setObjectName(QStringLiteral("Cmbfind(0)"));
    m_findSite->setEditable(true);
    m_findSite->setMinimumWidth(200);
    m_findName = new QComboBox(m_find);
    m_findName->setObjectName(QStringLiteral("Cmbfind(1)"));
    m_findName->setEditable(true);
    auto* findSiteButton = smallButton(QStringLiteral("cmdgd(1)"), m_find);
    connect(findSiteButton, &QPushButton::clicked, this, [this] { pickSite(true); });
    auto* run = new QPushButton(QStringLiteral("查询"), m_find);
    run->setObjectName(QStringLiteral("Button1"));
    connect(run, &QPushButton::clicked, this, &SettingsWindow::runList);
    auto* close = new QPushButton(QStringLiteral("×"), m_find);
    close->setObjectName(QStringLiteral("VsNetBut1"));
    close->setMaximumWidth(32);
    connect(close, &QPushButton::clicked, m_find, &QWidget::hide);
    conds->addWidget(new QLabel(QStringLiteral("工地名称："), m_find));
    conds->addWidget(m_findSite, 1);
    conds->addWidget(findSiteButton);
    conds->addWidget(new QLabel(QStringLiteral("员工姓名："), m_find));
    conds->addWidget(m_findName, 1);
    conds->addWidget(run);
    conds->addWidget(close);
    findLayout->addLayout(conds);
    m_list = new ListGrid(QStringLiteral("MSF"), kListFormat, m_find);
    connect(m_list, &ListGrid::rowDoubleClicked, this, [this](int row) { openListRow(row); });
    findLayout->addWidget(m_list, 1);
    findLayout->addWidget(new QLabel(QStringLiteral("注意：用鼠标双击想要查看的单据，系统将自动显示单据的明细"), m_find));
    body->addWidget(m_find, 0, 0);
    outer->addLayout(body, 1);
}

void SettingsWindow::resetAreas()
{
    m_editor->forget();
    m_grid->clearRows();
    m_grid->setColWidthsTwips({600, 1800, 1200, 1200, 2500});
    m_site->setEditText({});
    m_list->clearRows();
    m_list->setColWidthsTwips({800, 2000, 1500, 2000, 2500, 1900});
    m_find->hide();
}

void SettingsWindow::setKeys(bool queryNew, bool saveDelete)
{
    const QList<QAction*> keys = m_toolbar->actions();
    keys[0]->setEnabled(queryNew);
    keys[1]->setEnabled(queryNew);
    keys[2]->setEnabled(saveDelete);
    keys[3]->setEnabled(saveDelete);
}

void SettingsWindow::pressKey(int position)
{
    switch (position) {
    case 1:
        setKeys(true, !m_locked);
        m_find->setEnabled(true);
        m_find->show();
        m_find->raise();
        return;
    case 2:
        m_mode = SettingsMode::Add;
        m_locked = false;
        m_opened.clear();
        m_site->setEditText({});
        setKeys(false, true);
        m_handler->setText(m_ctx.session().curUserName);
        return;
    case 3:
        save();
        return;
    case 4: {
        const QString site = m_site->currentText().trimmed();
        if (site.isEmpty()) {
            m_ctx.prompt().message(QStringLiteral("工地名称不能为空！"));
            return;
        }
        if (!DeleteSettings(m_ctx.db(), site)) {
            m_ctx.prompt().message(QStringLiteral("操作数据库失败或网络中断,请稍后再试！"));
            return;
        }
        resetAreas();
        return;
    }
    case 5:
        m_mode = SettingsMode::None;
        m_locked = false;
        m_opened.clear();
        resetAreas();
        m_results->hide();
        setKeys(true, true);
        return;
    case 6:
        close();
        return;
    default:
        return;
    }
}

void SettingsWindow::runList()
{
    m_list->clearRows();
    const QList<QStringList> rows = SettingsListRows(m_ctx.db(), m_ctx.session(), m_findSite->currentText().trimmed(),
                                                     m_findName->currentText());
    if (rows.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("系统没有查询到记录！"));
        return;
    }
    m_list->appendRows(rows);
}

bool SettingsWindow::openListRow(int row)
{
    if (row < 1 || row > m_list->dataRows())
        return false;
    const QString site = m_list->text(row, 1).trimmed();
    m_site->setEditText(site);
    m_handler->setText(m_list->text(row, 6).trimmed());
    SiteSettings stored;
    if (!LoadSettings(m_ctx.db(), site, stored))
        return false;
    m_editor->forget();
    m_grid->clearRows();
    QList<QStringList> rows;
    for (const SettingRow& r : stored.rows)
        rows << QStringList{r.dept, r.employeeNo, r.name, QString::number(r.ratio)};
    m_grid->appendRows(rows);
    m_opened = stored.fingerprint;
    const QString user = m_ctx.session().curUserName;
    m_locked = !m_ctx.session().isSuperUser() && user != m_handler->text().trimmed();
    setKeys(m_toolbar->actions()[0]->isEnabled(), !m_locked);
    m_mode = SettingsMode::Edit;
    m_find->hide();
    m_find->setEnabled(true);
    m_results->show();
    m_listRow = row;
    if (m_list->dataRows() >= 2) {
        m_prev->show();
        m_next->show();
    }
    return true;
}

void SettingsWindow::step(int direction)
{
    const int target = m_listRow + direction;
    if (direction < 0 && m_listRow <= 1) {
        m_ctx.prompt().message(QStringLiteral("已经到了第一条！"));
        return;
    }
    if (direction > 0 && m_listRow >= m_list->dataRows()) {
        m_ctx.prompt().message(QStringLiteral("已经到了最后一条！"));
        return;
    }
    m_list->setCurrentRow(target);
    openListRow(target);
}

void SettingsWindow::addPeople()
{
    if (m_grid->dataRows() == 1 && m_grid->text(1, 1).trimmed().isEmpty())
        m_grid->clearRows();
    batch::ListGridTarget target(m_grid);
    batch::PersonPickRequest request;
    request.mode = 147;
    request.hideConfirm = true;
    request.targets.grid = &target;
    batch::openPersonPicker(m_ctx, request, this);
}

void SettingsWindow::deleteRow()
{
    // The grid only: the save replaces the site's stored rows.
    const int row = m_grid->currentRow();
    if (m_mode == SettingsMode::None || row < 1 || row > m_grid->dataRows())
        return;
    m_editor->forget();
    m_grid->removeRow(row);
}

QList<SettingRow> SettingsWindow::gridRows() const
{
    QList<SettingRow> rows;
    for (int r = 1; r <= m_grid->dataRows(); ++r)
        rows << SettingRow{m_grid->text(r, 1), m_grid->text(r, 2), m_grid->text(r, 3), leadingNumber(m_grid->text(r, 4))};
    return rows;
}

bool SettingsWindow::save()
{
    m_editor->commit();
    const QString site = m_site->currentText().trimmed();
    if (site.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("工地名称不能为空！"));
        return false;
    }
    // A save in no mode stores the rows as a new entry.
    const SettingsSave request{m_mode == SettingsMode::Edit ? SettingsMode::Edit : SettingsMode::Add, site,
                               m_handler->text(), gridRows(), m_opened};
    bool saved = false;
    const QString refusal = SaveSettings(m_ctx.db(), m_ctx.session(), request, saved);
    if (!saved) {
        if (!refusal.isEmpty())
            m_ctx.prompt().message(refusal, refusal == kSettingExists ? kAppTitle : kPromptCaption);
        return false;
    }
    m_editor->forget();
    m_grid->clearRows();
    m_site->setEditText({});
    setKeys(true, true);
    m_find->setEnabled(false);
    m_mode = SettingsMode::Edit;
    m_opened.clear();
    if (m_ctx.prompt().ask(QStringLiteral("保存成功，是否继续添加下一条记录?")))
        pressKey(2);
    return true;
}

void SettingsWindow::pickSite(bool forFind)
{
    batch::ComboTarget target(forFind ? m_findSite : m_site);
    batch::PersonPickRequest request;
    request.mode = forFind ? 149 : 148;
    request.targets.text = &target;
    batch::openPersonPicker(m_ctx, request, this);
    if (!forFind && m_mode == SettingsMode::Edit) {
        // Another site chosen in edit mode: its stored rows are the ones replaced.
        SiteSettings now;
        if (LoadSettings(m_ctx.db(), m_site->currentText(), now))
            m_opened = now.fingerprint;
    }
}

void registerSettingsWindow(WindowRegistry& registry)
{
    registry.add(kSettingsWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new SettingsWindow(ctx, args, parent);
    });
}

} // namespace yq::saving
