#include "people/day_sheet_tab.h"

#include "people/attendance_import.h"
#include "people/people_texts.h"
#include "people/people_widgets.h"
#include "people/typed_values.h"
#include "pickers/batch/batch_open.h"
#include "pickers/batch/batch_targets.h"
#include "pickers/batch/list_sources.h"
#include "seams/prompt.h"
#include "seams/clock.h"
#include "session/app_context.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "ui/sheet_file_picker.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace yq::people {

namespace {

const QColor kFixedColour(192, 192, 192);

bool isFigureCol(int col)
{
    return col >= kFirstFigureCol && col <= kLastFigureCol;
}

} // namespace

DaySheetTab::DaySheetTab(AppContext& ctx, QWidget* parent) : QWidget(parent), m_ctx(ctx)
{
    auto* outer = new QVBoxLayout(this);
    m_bar = keyBar(QStringLiteral("TobarKQ"),
                   {QStringLiteral("添加"), QStringLiteral("保存"), QStringLiteral("查询"), QStringLiteral("刷新"),
                    QStringLiteral("导入")},
                   this);
    outer->addWidget(m_bar);
    for (int n = 1; n <= 5; ++n)
        connect(key(m_bar, n), &QAction::triggered, this, [this, n] { keyPressed(n); });

    m_frame = new QGroupBox(QStringLiteral("考勤参数设定"), this);
    m_frame->setObjectName(QStringLiteral("Frm1"));
    buildFrame(m_frame);
    outer->addWidget(m_frame);

    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("Pic1"));
    auto* panel = new QVBoxLayout(m_panel);
    panel->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    m_head = label(QString(), m_panel, QStringLiteral("LabHead"));
    top->addWidget(m_head, 1);
    QPushButton* cmd[4] = {};
    const QStringList captions = {QStringLiteral("确定"), QStringLiteral("重置"), QStringLiteral("增加"),
                                  QStringLiteral("删除行")};
    for (int i = 0; i < 4; ++i) {
        cmd[i] = new QPushButton(captions[i], i < 2 ? static_cast<QWidget*>(m_frame) : m_panel);
        cmd[i]->setObjectName(QStringLiteral("Cmd(%1)").arg(i));
        cmd[i]->setFocusPolicy(Qt::NoFocus);
    }
    top->addWidget(cmd[2]);
    top->addWidget(cmd[3]);
    panel->addLayout(top);
    m_grid = new ListGrid(QStringLiteral("MSH"), kDaySheetFormat, m_panel);
    m_grid->setFixedCols(0);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->horizontalHeader()->setSectionsClickable(false);
    m_grid->setColWidthsTwips({1800, 1800, 800, 800, 800, 800, 1400, 3200, 1400, 3200});
    m_grid->setMinimumSize(1120, 380);
    panel->addWidget(m_grid, 1);
    auto* frameGrid = static_cast<QGridLayout*>(m_frame->layout());
    auto* frameKeys = new QHBoxLayout;
    frameKeys->addWidget(cmd[0]);
    frameKeys->addWidget(cmd[1]);
    frameKeys->addStretch();
    frameGrid->addLayout(frameKeys, 0, 8);
    outer->addWidget(m_panel, 1);
    outer->addWidget(label(QStringLiteral("注意：考勤明细可以通过回车键切换及换行"), this, QStringLiteral("Label6")));

    m_editor = new QLineEdit(m_grid->viewport());
    m_editor->setObjectName(QStringLiteral("TxtIn"));
    m_editor->hide();
    new EventHook(m_editor, [this](QEvent* e) { return editorKey(e); });
    onFocusIn(m_editor, [this] { m_editRow = m_grid->currentRow(); });
    onFocusOut(m_editor, [this] { CommitCellEdit(); });
    new EventHook(m_grid->viewport(), [this](QEvent* e) { return gridPress(e); });
    connect(m_grid, &ListGrid::clicked, this, [this] { OpenCellEditor(); });

    connect(cmd[0], &QPushButton::clicked, this, &DaySheetTab::LoadDaySheet);
    connect(cmd[1], &QPushButton::clicked, this, &DaySheetTab::resetBoxes);
    connect(cmd[2], &QPushButton::clicked, this, &DaySheetTab::addPersons);
    connect(cmd[3], &QPushButton::clicked, this, &DaySheetTab::deleteRow);
}

void DaySheetTab::buildFrame(QWidget* frame)
{
    auto* g = new QGridLayout(frame);
    m_site = comboBox(QStringLiteral("CmbKq(0)"), frame);
    // Only the site picker names the site: never a site outside the user's.
    m_site->setEnabled(false);
    QToolButton* siteKey = pickButton(QStringLiteral("cmdgd(0)"), frame, QStringLiteral("选择工地"));
    connect(siteKey, &QToolButton::clicked, this, [this] { pickSiteInto(m_ctx, 35, m_site); });
    m_dept = comboBox(QStringLiteral("CmbKq(1)"), frame);
    refillOnFocus(m_ctx, m_dept, QStringLiteral("select 名称 from 工种"));
    m_name = comboBox(QStringLiteral("CmbKq(2)"), frame);
    whenEntered(m_name, [this] {
        const QString site = m_site->currentText().trimmed();
        if (m_dept->currentText().isEmpty())
            FillCombo(m_ctx.db(), m_name,
                      QStringLiteral("select distinct 姓名 from 员工表 where 工地名称 = ? or 工地名称 = '' or 工地名称 is null"),
                      {site});
        else
            FillCombo(m_ctx.db(), m_name,
                      QStringLiteral("select distinct 姓名 from 员工表 where (工种 = ? and 工地名称 = ?) or 工地名称 = '' "
                                     "or 工地名称 is null"),
                      {m_dept->currentText().trimmed(), site});
    });
    m_nameLabel = label(QStringLiteral("姓名"), frame, QStringLiteral("Label5(0)"));
    m_date = textBox(QStringLiteral("TxtKq"), frame);
    m_picker = linkPicker(new QDateEdit(m_ctx.clock().today(), frame), QStringLiteral("DTPKqdj"), m_date);
    g->addWidget(label(QStringLiteral("工地名称"), frame), 0, 0);
    g->addWidget(withButtons(m_site, {siteKey}), 0, 1);
    g->addWidget(label(QStringLiteral("部门"), frame), 0, 2);
    g->addWidget(m_dept, 0, 3);
    g->addWidget(m_nameLabel, 0, 4);
    g->addWidget(m_name, 0, 5);
    g->addWidget(label(QStringLiteral("考勤日期："), frame), 0, 6);
    g->addWidget(withButtons(m_date, {m_picker}), 0, 7);
    g->setColumnStretch(1, 3);
    g->setColumnStretch(3, 2);
    g->setColumnStretch(5, 2);
    g->setColumnStretch(7, 2);
}

void DaySheetTab::init()
{
    m_sheetMode = 0;
    m_loadKind = 0;
    setKeys(true, false, true, true);
    clearSheet();
    m_site->setEditText({});
    m_dept->setEditText({});
    m_date->clear();
    m_head->clear();
    setPickerDate(m_picker, m_ctx.clock().today());
    m_editor->clear();
    m_editor->hide();
    showName(false);
    setWorking(false);
}

void DaySheetTab::setKeys(bool add, bool save, bool query, bool refresh)
{
    key(m_bar, Add)->setEnabled(add);
    key(m_bar, Save)->setEnabled(save);
    key(m_bar, Query)->setEnabled(query);
    key(m_bar, Refresh)->setEnabled(refresh);
}

void DaySheetTab::setWorking(bool on)
{
    m_frame->setEnabled(on);
    m_panel->setEnabled(on);
}

void DaySheetTab::showName(bool on)
{
    m_nameLabel->setVisible(on);
    m_name->setVisible(on);
}

void DaySheetTab::clearSheet()
{
    m_editor->hide();
    m_grid->clearRows();
    m_origins.clear();
    m_loaded.reset();
}

void DaySheetTab::colourFixed(int fromRow)
{
    for (int r = fromRow; r <= m_grid->dataRows(); ++r)
        for (int c : {int(Dept), int(Name)})
            m_grid->setCellColor(r, c, kFixedColour);
}

// Rows the picker appended are persons added on the sheet.
void DaySheetTab::afterPick(int rowsBefore)
{
    while (m_origins.size() < m_grid->dataRows())
        m_origins << std::nullopt;
    colourFixed(rowsBefore + 1);
}

QList<SheetLine> DaySheetTab::sheetLines() const
{
    QList<SheetLine> lines;
    for (int r = 1; r <= m_grid->dataRows(); ++r) {
        // The sheet ends at the first row without a department.
        if (m_grid->text(r, Dept).isEmpty())
            break;
        SheetLine line;
        for (int c = 0; c < SheetCols; ++c)
            line.cells << m_grid->text(r, c);
        line.stored = m_origins.value(r - 1);
        lines << line;
    }
    return lines;
}

std::optional<DayKey> DaySheetTab::boxesDay(bool checkSite)
{
    if (checkSite && m_site->currentText().trimmed().isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("工地名称不能为空，请选择工地名称！"));
        return std::nullopt;
    }
    if (m_date->text().trimmed().isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("考勤日期不能为空！,请选择考勤日期！"));
        m_date->setFocus();
        return std::nullopt;
    }
    const QDate day = readTypedDate(m_date->text());
    if (!day.isValid()) {
        m_ctx.prompt().message(kBadDate);
        m_date->setFocus();
        return std::nullopt;
    }
    return DayKey{m_site->currentText().trimmed(), day};
}

void DaySheetTab::LoadDaySheet()
{
    const std::optional<DayKey> key = boxesDay(true);
    if (!key)
        return;
    m_ctx.db().keepAlive();
    if (m_loadKind == 1) {
        clearSheet();
        batch::ListGridTarget target(m_grid);
        batch::PersonPickRequest r{6};
        r.source = batch::employeesOfSite(key->site, m_dept->currentText());
        r.showTickAll = true;
        r.targets.grid = &target;
        batch::openPersonPicker(m_ctx, r, window());
        afterPick(0);
    } else if (m_loadKind == 2) {
        clearSheet();
        const LoadedDay day = loadDay(m_ctx.db(), *key, m_dept->currentText(), m_name->currentText());
        if (!day.ok)
            return;
        if (day.lines.isEmpty()) {
            m_ctx.prompt().message(QStringLiteral("对不起，没有符合条件的记录，请重新选择适合的条件查询！"));
            return;
        }
        m_head->setText(day.title);
        QList<QStringList> rows;
        for (const SheetLine& line : day.lines) {
            rows << line.cells;
            m_origins << line.stored;
        }
        m_grid->appendRows(rows);
        colourFixed(1);
        m_loaded = key;
    }
}

void DaySheetTab::resetBoxes()
{
    m_site->setEditText({});
    m_dept->setEditText({});
    m_name->setEditText({});
    m_date->clear();
}

void DaySheetTab::addPersons()
{
    const int before = m_grid->dataRows();
    batch::ListGridTarget target(m_grid);
    batch::PersonPickRequest r{6};
    r.source = batch::employeeList();
    r.targets.grid = &target;
    batch::openPersonPicker(m_ctx, r, window());
    afterPick(before);
}

void DaySheetTab::deleteRow()
{
    const int row = m_grid->currentRow();
    if (m_sheetMode == 0 || row < 1 || row > m_grid->dataRows())
        return;
    m_editor->hide();
    const std::optional<StoredPerson> stored = m_origins.value(row - 1);
    // Only a row read from the table has a stored day to delete.
    if (m_sheetMode == 2 && stored && m_loaded) {
        const SheetSave r = deletePersonDay(m_ctx.db(), *m_loaded, *stored);
        if (r.status != SheetStatus::Saved) {
            m_ctx.prompt().message(r.message);
            return;
        }
        // Other rows of that stored person-day have nothing stored now.
        for (auto& o : m_origins)
            if (o && o->dept == stored->dept && o->name == stored->name)
                o.reset();
    }
    m_grid->removeRow(row);
    m_origins.removeAt(row - 1);
}

void DaySheetTab::keyPressed(int n)
{
    switch (n) {
    case Add: startNewDay(); break;
    case Save: save(); break;
    case Query: startChanging(); break;
    case Refresh: refresh(); break;
    case Import: import(); break;
    default: break;
    }
}

void DaySheetTab::startNewDay()
{
    setWorking(true);
    m_sheetMode = 1;
    m_site->setEditText({});
    m_dept->setEditText({});
    setPickerDate(m_picker, m_ctx.clock().today());
    m_date->setText(dateText(m_ctx.clock().today()));
    setKeys(false, true, false, true);
    m_loadKind = 1;
    showName(false);
    // Rows kept from a stored day are a new day's rows now.
    for (auto& o : m_origins)
        o.reset();
    m_loaded.reset();
}

void DaySheetTab::startChanging()
{
    setKeys(false, true, true, true);
    showName(true);
    m_loadKind = 2;
    setWorking(true);
    m_sheetMode = 2;
}

void DaySheetTab::refresh()
{
    m_sheetMode = 0;
    clearSheet();
    setKeys(true, false, true, true);
    showName(false);
    setWorking(false);
}

void DaySheetTab::save()
{
    CommitCellEdit();
    // A stored day read into the sheet is saved to that day, whatever the
    // boxes say now; otherwise the boxes name it.
    std::optional<DayKey> key;
    if (m_sheetMode == 2 && m_loaded) {
        key = m_loaded;
    } else {
        if (m_site->currentText().isEmpty()) {
            m_ctx.prompt().message(QStringLiteral("工地名称不能为空！"));
            return;
        }
        key = boxesDay(false);
        if (!key)
            return;
        m_date->setText(dateText(key->day));
    }
    m_ctx.db().keepAlive();
    const SheetSave r = saveDay(m_ctx.db(), *key, sheetLines());
    if (r.status != SheetStatus::Saved) {
        m_ctx.prompt().message(r.message, r.status == SheetStatus::Exists ? kAppTitle : kPromptCaption);
        return;
    }
    m_sheetMode = 0;
    showName(false);
    clearSheet();
    m_site->setEditText({});
    m_dept->setEditText({});
    m_date->clear();
    setKeys(true, false, true, true);
    setWorking(false);
    if (m_ctx.prompt().ask(kSaved))
        startNewDay();
}

void DaySheetTab::import()
{
    const QString file = ChooseImportFile(m_ctx, kAttendanceImportExplanation, window());
    if (file.isEmpty())
        return;
    const ImportOutcome r = importAttendance(m_ctx.db(), m_ctx.session(), file);
    m_ctx.prompt().message(r.message, r.ok ? kAppTitle : kPromptCaption);
}

void DaySheetTab::OpenCellEditor()
{
    m_editRow = m_grid->currentRow();
    m_editCol = m_grid->currentCol();
    if (!isFigureCol(m_editCol) || m_editRow < 1) {
        m_editor->hide();
        return;
    }
    const QRect cell = m_grid->visualRect(m_grid->gridModel()->index(m_editRow - 1, m_editCol));
    m_editor->setGeometry(cell);
    m_editor->setText(m_grid->text(m_editRow, m_editCol));
    m_editor->show();
    m_editor->setFocus(Qt::OtherFocusReason);
    m_editor->selectAll();
}

void DaySheetTab::CommitCellEdit()
{
    if (!m_editor->isVisible() || m_editRow < 1 || m_editRow > m_grid->dataRows())
        return;
    m_grid->setText(m_editRow, m_editCol, committedFigure(m_editor->text()));
    // A row without a department keeps no values.
    if (m_grid->text(m_editRow, Dept).isEmpty())
        for (int c = Present; c < SheetCols; ++c)
            m_grid->setText(m_editRow, c, {});
    m_editor->hide();
}

bool DaySheetTab::editorKey(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        m_grid->setText(m_editRow, m_editCol, m_editor->text());
        const auto [row, col] = nextFigureCell(m_grid->currentRow(), m_grid->currentCol(), m_grid->dataRows());
        m_grid->setCurrentIndex(m_grid->gridModel()->index(row - 1, col));
        m_grid->scrollTo(m_grid->currentIndex());
        OpenCellEditor();
        return true;
    }
    const QString text = k->text();
    if (k->key() == Qt::Key_Backspace)
        return false;
    if (text.size() == 1 && ((text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9')) || text[0] == QLatin1Char('.')))
        return false;
    // Keys without a character move the caret; every other key is refused,
    // the copy and paste shortcuts and Esc included.
    if (text.isEmpty() && !k->matches(QKeySequence::Paste) && !k->matches(QKeySequence::Cut))
        return false;
    m_ctx.prompt().message(QStringLiteral("必须为数字!"));
    return true;
}

bool DaySheetTab::gridPress(QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    const QModelIndex at = m_grid->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (!at.isValid() || at.column() > Name)
        return false;
    // The name columns are fixed: the click leaves the current cell and
    // acts on it.
    CommitCellEdit();
    OpenCellEditor();
    return true;
}

} // namespace yq::people
