#include "site/plans/plan_window.h"

#include "files/attachments.h"
#include "numbering/doc_numbers.h"
#include "pickers/batch/batch_open.h"
#include "pickers/generic/generic_picker.h"
#include "seams/clock.h"
#include "seams/file_chooser.h"
#include "seams/prompt.h"
#include "seams/shell.h"
#include "session/app_context.h"
#include "site/plans/plan_sheet.h"
#include "ui/enter_navigation.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "ui/screen_fit.h"
#include "util/file_names.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace yq::site {

namespace {

const QString kListFormat = QStringLiteral("^序号|^编号|^工地名称|^日期|^进度计划名称|^备注|^编制人|^归档状态|^归档人");
enum Key { Find, Add, Delete, Save, Reset, Exit };

} // namespace

PlanWindow::PlanWindow(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmJdGl"));
    setWindowTitle(QStringLiteral("计划进度管理"));
    auto* outer = new QVBoxLayout(this);
    auto* bars = new QHBoxLayout;
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const char* captions[] = {"查找", "添加", "删除", "保存", "重置", "退出"};
    for (int i = 0; i < 6; ++i) {
        QAction* key = bar->addAction(QString::fromUtf8(captions[i]));
        connect(key, &QAction::triggered, this, [this, i] { toolbarClick(i + 1); });
        m_keys << key;
    }
    bars->addWidget(bar);
    for (int i = 1; i <= 2; ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("Command2(%1)").arg(i));
        button->setText(i == 1 ? QStringLiteral("上一条") : QStringLiteral("下一条"));
        (i == 1 ? m_prev : m_next) = button;
        bars->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, i] { step(i == 1 ? -1 : 1); });
    }
    m_toolbar2 = new QToolBar(this);
    m_toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    m_toolbar2->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(m_toolbar2->addAction(QStringLiteral("查询结果")), &QAction::triggered, this,
            [this] { setQueryPanelVisible(true); });
    bars->addWidget(m_toolbar2);
    bars->addStretch();
    outer->addLayout(bars);

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    m_queryPanel = buildQueryPanel();
    body->addWidget(m_queryPanel, 1);
    m_sheet = new PlanSheetPanel(this);
    m_sheet->setToday(ctx.clock().today());
    body->addWidget(m_sheet, 1);

    connect(m_sheet->siteButton(), &QPushButton::clicked, this, &PlanWindow::pickSheetSite);
    for (int i = 1; i <= 4; ++i)
        connect(m_sheet->fileButton(i), &QPushButton::clicked, this, [this, i] { fileButton(i); });
    connect(m_sheet->files(), &ListGrid::rowDoubleClicked, this, [this] { fileButton(2); });
    // Without a scheduling program installed there is nothing to start.
    m_sheet->fileButton(4)->setVisible(!ctx.install.schedulerProgram.isEmpty());

    // Loading: nothing listed until the user queries, nothing to save yet.
    m_toolbar2->setVisible(false);
    setQueryPanelVisible(false);
    setStepping(false);
    m_keys[Delete]->setEnabled(false);
    m_keys[Save]->setEnabled(false);
    m_keys[Reset]->setEnabled(false);
    m_sheet->setEnabled(false);

    for (QWidget* field : findChildren<QWidget*>())
        if ((qobject_cast<QLineEdit*>(field) && !qobject_cast<QComboBox*>(field->parentWidget()) &&
             !qobject_cast<QDateEdit*>(field->parentWidget())) ||
            qobject_cast<QComboBox*>(field))
            shadeOnFocus(field);
    installEnterNavigation(this);
    fitToScreen(this);
}

QSize PlanWindow::sizeHint() const
{
    return {1100, 720};
}

QWidget* PlanWindow::buildQueryPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Picture2"));
    auto* layout = new QVBoxLayout(panel);
    auto* grid = new QGridLayout;
    const char* captions[] = {"工地名称", "进度计划编号", "制单人："};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(QString::fromUtf8(captions[i]), panel), i, 0);
        m_filters[i] = new QComboBox(panel);
        m_filters[i]->setObjectName(QStringLiteral("Cmbfind(%1)").arg(i));
        m_filters[i]->setEditable(true);
        m_filters[i]->setInsertPolicy(QComboBox::NoInsert);
        grid->addWidget(m_filters[i], i, 1);
    }
    auto* pickSite = new QToolButton(panel);
    pickSite->setObjectName(QStringLiteral("CmdLoad2"));
    pickSite->setText(QStringLiteral("…"));
    grid->addWidget(pickSite, 0, 2);
    const char* dateCaptions[] = {"开始日期：", "结束日期："};
    for (int i = 0; i < 2; ++i) {
        grid->addWidget(new QLabel(QString::fromUtf8(dateCaptions[i]), panel), i, 3);
        m_dates[i] = new QLineEdit(panel);
        m_dates[i]->setObjectName(QStringLiteral("Txtfind(%1)").arg(i));
        grid->addWidget(m_dates[i], i, 4);
        auto* picker = new QDateEdit(panel);
        picker->setObjectName(QStringLiteral("DTP(%1)").arg(i));
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        picker->setDate(m_ctx.clock().today());
        grid->addWidget(picker, i, 5);
        QLineEdit* box = m_dates[i];
        connect(picker, &QDateEdit::dateChanged, this,
                [box](const QDate& d) { box->setText(d.toString(QStringLiteral("yyyy-MM-dd"))); });
    }
    auto* find = new QPushButton(QStringLiteral("查询"), panel);
    find->setObjectName(QStringLiteral("Button1"));
    grid->addWidget(find, 2, 4);
    auto* hide = new QPushButton(QStringLiteral("隐藏"), panel);
    hide->setObjectName(QStringLiteral("VsNetBut1"));
    grid->addWidget(hide, 2, 5);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    layout->addLayout(grid);
    m_list = new ListGrid(QStringLiteral("MSF"), kListFormat, panel);
    m_list->setColWidthsTwips({800, 1800, 1500, 1500, 2000, 2000});
    layout->addWidget(m_list, 1);
    layout->addWidget(new QLabel(QStringLiteral("注意：用鼠标双击想要查看的单据，系统将自动显示单据的明细"), panel));

    connect(find, &QPushButton::clicked, this, &PlanWindow::query);
    connect(hide, &QPushButton::clicked, this, [this] { setQueryPanelVisible(false); });
    connect(m_list, &ListGrid::rowDoubleClicked, this, &PlanWindow::openRow);
    connect(pickSite, &QToolButton::clicked, this, [this] {
        batch::ComboTarget target(m_filters[0]);
        batch::PersonPickRequest request{136};
        request.targets.text = &target;
        batch::openPersonPicker(m_ctx, request, this);
    });
    // The number list is of the chosen site; the maker list of every plan.
    onFocusIn(m_filters[1], [this] {
        const QString site = m_filters[0]->currentText().trimmed();
        if (site.isEmpty()) {
            m_ctx.prompt().message(QStringLiteral("请选择工地名称！"));
            return;
        }
        const QString typed = m_filters[1]->currentText();
        FillCombo(m_ctx.db(), m_filters[1], QStringLiteral("select distinct 编号 from 进度表 where 工地名称 = ? order by 编号"),
                  {site});
        m_filters[1]->setCurrentText(typed);
    });
    onFocusIn(m_filters[2], [this] {
        const QString typed = m_filters[2]->currentText();
        FillCombo(m_ctx.db(), m_filters[2], QStringLiteral("select distinct 编制人 from 进度表 order by 编制人"));
        m_filters[2]->setCurrentText(typed);
    });
    return panel;
}

void PlanWindow::setQueryPanelVisible(bool on)
{
    // The list lies over the sheet while it is shown.
    m_queryPanel->setVisible(on);
    m_sheet->setVisible(!on);
}

void PlanWindow::setStepping(bool visible)
{
    m_prev->setVisible(visible);
    m_next->setVisible(visible);
}

void PlanWindow::query()
{
    const QSignalBlocker quiet(m_list);
    m_list->clearRows();
    m_list->setFormat(kListFormat);
    m_list->setColWidthsTwips({800, 1800, 1500, 1500, 2000, 2000});
    const PlanFilter filter{m_filters[0]->currentText(), m_filters[1]->currentText(), m_filters[2]->currentText(),
                            m_dates[0]->text(), m_dates[1]->text()};
    const PlanList plans = queryPlans(m_ctx.db(), m_ctx.session(), filter);
    if (!plans.ok)
        return;
    if (plans.rows.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("系统没有查询到记录！"));
        return;
    }
    QList<QStringList> rows;
    for (const PlanRow& p : plans.rows)
        rows.append({p.number, p.site, p.date, p.name, p.note, p.maker, p.archiveState, p.archiver});
    m_list->appendRows(rows);
}

void PlanWindow::openRow(int row)
{
    if (row < 1 || row > m_list->dataRows())
        return;
    m_sheet->clear();
    m_sheet->setFields({m_list->text(row, 1), m_list->text(row, 2), m_list->text(row, 3), m_list->text(row, 4),
                        m_list->text(row, 5), m_list->text(row, 6)});
    m_sheet->setArchive(m_list->text(row, 7), m_list->text(row, 8));
    showFiles(m_list->text(row, 1));
    setLocked(planLocked(m_list->text(row, 7), m_list->text(row, 6), m_ctx.session().curUserName));
    setQueryPanelVisible(false);
    m_sheet->setEnabled(true);
    m_opMode = 2;
    m_list->setCurrentRow(row);
    m_curRow = row;
    setStepping(m_list->dataRows() >= 2);
}

void PlanWindow::step(int delta)
{
    const int row = m_curRow + delta;
    if (row < 1) {
        m_ctx.prompt().message(QStringLiteral("已经到了第一条！"));
        return;
    }
    if (row > m_list->dataRows()) {
        m_ctx.prompt().message(QStringLiteral("已经到了最后一条！"));
        return;
    }
    openRow(row);
}

void PlanWindow::showFiles(const QString& number)
{
    const PlanFiles files = loadPlanFiles(m_ctx.db(), number);
    m_sheet->showFiles(files.files);
}

void PlanWindow::setLocked(bool locked)
{
    m_keys[Delete]->setEnabled(!locked);
    m_keys[Save]->setEnabled(!locked);
    for (int i : {1, 3, 4})
        m_sheet->fileButton(i)->setEnabled(!locked);
}

void PlanWindow::toolbarClick(int index)
{
    setQueryPanelVisible(false);
    m_editMode = false;
    switch (index - 1) {
    case Find:
        setStepping(false);
        for (QComboBox* box : m_filters)
            box->setCurrentText({});
        for (QLineEdit* box : m_dates)
            box->clear();
        clearPlan();
        setQueryPanelVisible(true);
        m_toolbar2->setVisible(true);
        break;
    case Add:
        newPlan();
        break;
    case Delete:
        deletePlan();
        break;
    case Save:
        savePlan();
        break;
    case Reset:
        setStepping(false);
        m_sheet->setEnabled(false);
        clearPlan();
        break;
    case Exit:
        QDialog::reject();
        break;
    default:
        break;
    }
}

void PlanWindow::clearPlan()
{
    m_sheet->clear();
    for (QAction* key : m_keys)
        key->setEnabled(true);
    for (int i : {1, 3, 4})
        m_sheet->fileButton(i)->setEnabled(true);
    setQueryPanelVisible(false);
    m_sheet->initFiles();
}

void PlanWindow::newPlan()
{
    m_opMode = 1;
    m_sheet->clear();
    const QDate today = m_ctx.clock().today();
    m_sheet->setDate(today);
    m_sheet->setFields({peekDocNo(m_ctx.db(), today, {QStringLiteral("进度表"), QStringLiteral("JD")}), {},
                        today.toString(QStringLiteral("yyyy-MM-dd")), {}, {}, m_ctx.session().curUserName});
    m_sheet->initFiles();
    setStepping(false);
    m_keys[Find]->setEnabled(false);
    m_keys[Add]->setEnabled(false);
    m_keys[Delete]->setEnabled(false);
    for (Key k : {Save, Reset, Exit})
        m_keys[k]->setEnabled(true);
    for (int i : {1, 3, 4})
        m_sheet->fileButton(i)->setEnabled(true);
    m_editMode = true;
    m_sheet->setEnabled(true);
    pickSheetSite();
}

void PlanWindow::pickSheetSite()
{
    // Closing the picker without a choice empties the site.
    const auto chosen = pickers::pickOne(m_ctx, {4, QStringLiteral("工地选取")}, this);
    m_sheet->setSite(chosen ? chosen->r1 : QString());
}

bool PlanWindow::report(const PlanWrite& write)
{
    if (write.done())
        return true;
    if (write.status == PlanWrite::Status::Failed)
        m_ctx.prompt().message(write.message, QStringLiteral("Error"), Prompt::Icon::Information);
    else
        m_ctx.prompt().message(write.message);
    return false;
}

void PlanWindow::deletePlan()
{
    // Only a stored plan can be deleted.
    if (m_opMode != 2)
        return;
    if (!m_ctx.prompt().ask(QStringLiteral("确定要删除该进度计划吗？")))
        return;
    m_opMode = 3;
    if (!report(site::deletePlan(m_ctx.db(), m_ctx.session(), m_sheet->fields().number))) {
        m_opMode = 2;
        return;
    }
    m_ctx.prompt().message(kDeleted);
    m_editMode = false;
    clearPlan();
    m_opMode = 0;
}

void PlanWindow::savePlan()
{
    const PlanFields fields = m_sheet->fields();
    const PlanCheck check = checkPlan(fields);
    if (!check.message.isEmpty()) {
        m_ctx.prompt().message(check.message);
        m_sheet->focus(check.focus);
        return;
    }
    if (m_opMode != 1 && m_opMode != 2)
        return;
    const PlanState state = m_opMode == 1 ? PlanState::New : PlanState::Stored;
    const PlanWrite saved = site::savePlan(m_ctx.db(), m_ctx.session(), m_ctx.clock().today(), state, fields,
                                           state == PlanState::New ? m_sheet->pendingFiles() : QList<PlanFile>{});
    if (!report(saved))
        return;
    // The plan is stored from now on: its files are those of the table.
    m_sheet->setNumber(saved.number);
    if (state == PlanState::New)
        m_sheet->setArchive(kNotArchived, {});
    showFiles(saved.number);
    m_opMode = 2;
    m_ctx.prompt().message(kPlanSaved);
    for (Key k : {Find, Add, Delete, Reset, Exit})
        m_keys[k]->setEnabled(true);
    m_keys[Save]->setEnabled(false);
    m_editMode = false;
}

void PlanWindow::fileButton(int index)
{
    switch (index) {
    case 1:
        addFile();
        break;
    case 2:
        viewFile();
        break;
    case 3:
        deleteFile();
        break;
    case 4:
        startScheduler();
        break;
    default:
        break;
    }
}

void PlanWindow::addFile()
{
    const QString number = m_sheet->fields().number.trimmed();
    if (number.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("请添加或查询进度计划再进行导入操作！"));
        return;
    }
    FileChooser* chooser = m_ctx.fileChooser();
    if (!chooser)
        return;
    const QString path = chooser->openFile(this, QStringLiteral("导入"), {}, QStringLiteral("所有文件 (*)"));
    if (path.isEmpty())
        return;
    if (m_opMode == 2) {
        const PlanWrite stored = addPlanFile(m_ctx.db(), m_ctx.session(), m_ctx.clock().today(), number, path);
        if (!report(stored)) {
            if (stored.status == PlanWrite::Status::Failed)
                m_ctx.prompt().message(kSaveAttachmentFailed);
            return;
        }
        showFiles(number);
        return;
    }
    // A new plan's files wait in the grid until it is saved; the size is
    // tested now, so that nothing too large waits for the save.
    const FileBytes file = readFileLimited(path, kPlanFileLimit);
    if (!file.result.ok()) {
        reportFileResult(m_ctx.prompt(), file.result);
        return;
    }
    const PlanFile pending{FileBaseName(path), FileExt(path), m_ctx.clock().today().toString(QStringLiteral("yyyy-MM-dd")),
                           path};
    for (const PlanFile& f : m_sheet->pendingFiles())
        if (f.name == pending.name && f.ext == pending.ext) {
            m_ctx.prompt().message(kSameFileName);
            return;
        }
    m_sheet->appendPending(pending);
}

void PlanWindow::viewFile()
{
    ListGrid* files = m_sheet->files();
    const int row = files->currentRow();
    if (row < 1 || files->text(row, 0).isEmpty() || !m_ctx.shell())
        return;
    const FileResult opened = openPlanFile(m_ctx.db(), m_ctx.paths(), *m_ctx.shell(), m_sheet->fields().number,
                                           files->text(row, 1), files->text(row, 2));
    reportFileResult(m_ctx.prompt(), opened, kAttachmentNotFound);
}

void PlanWindow::deleteFile()
{
    ListGrid* files = m_sheet->files();
    const int row = files->currentRow();
    if (row < 1 || files->text(row, 0).isEmpty())
        return;
    if (!files->text(row, 4).isEmpty()) {
        // Not stored yet: it only leaves the grid.
        QList<PlanFile> pending = m_sheet->pendingFiles();
        pending.removeAt(row - 1);
        m_sheet->showFiles(pending);
        return;
    }
    const QString number = m_sheet->fields().number;
    if (!report(deletePlanFile(m_ctx.db(), m_ctx.session(), number, files->text(row, 1), files->text(row, 2))))
        return;
    showFiles(number);
}

void PlanWindow::startScheduler()
{
    Shell* shell = m_ctx.shell();
    const QString name = cleanFileName(m_ctx.install.schedulerProgram);
    if (!shell || name.isEmpty())
        return;
    const QString program = m_ctx.paths().programFile(name);
    if (!QFileInfo(program).isFile() || !shell->start(program))
        m_ctx.prompt().message(QStringLiteral("无法启动进度计划编制程序：") + program);
}

void PlanWindow::reject()
{
    if (m_editMode && !m_ctx.prompt().ask(kUnsavedQuestion))
        return;
    m_editMode = false;
    QDialog::reject();
}

} // namespace yq::site
