#include "site/logs/log_window.h"

#include "documents/ui/attachment_panel.h"
#include "files/stored_files.h"
#include "pickers/batch/batch_open.h"
#include "seams/clock.h"
#include "seams/modal_runner.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "util/date_text.h"
#include "site/logs/log_export.h"
#include "site/logs/log_sheet.h"
#include "site/logs/new_log_dialog.h"
#include "ui/enter_navigation.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "ui/screen_fit.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace yq::site {

namespace {

const QString kListFormat = QStringLiteral("日期|^年|^月|^日|^记录人");
// The date column is wide enough for a whole "yyyy-mm-dd".
constexpr std::initializer_list<int> kListWidths = {1300, 640, 450, 450, 850};
const QString kBadQueryDate = QStringLiteral("您输入或选择的日期格式不真确，正确的格式应为：yyyy-mm-dd");

} // namespace

LogWindow::LogWindow(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("施工日志管理"));
    setWindowTitle(QStringLiteral("施工日志管理"));
    auto* outer = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const char* captions[] = {"添加", "保存", "预览", "空日志", "删除", "模板修复", "退出"};
    for (int i = 0; i < 7; ++i) {
        QAction* key = bar->addAction(QString::fromUtf8(captions[i]));
        connect(key, &QAction::triggered, this, [this, i] { toolbarClick(i + 1); });
        m_keys << key;
    }
    outer->addWidget(bar);

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("Pic1(0)"));
    left->setMaximumWidth(350);
    buildLeft(left);
    body->addWidget(left);

    m_sheet = new LogSheetPanel(ctx.db(), this);
    m_files = new AttachmentPanel(ctx, {.maxBytes = 10 * kMiB}, m_sheet->tabs());
    m_sheet->tabs()->insertTab(0, m_files, QStringLiteral("日志附件"));
    m_sheet->tabs()->setCurrentIndex(0);
    body->addWidget(m_sheet, 1);
    // Nothing to edit until a log is shown or started.
    m_sheet->setEnabled(false);
    setLocked(true);

    for (QWidget* field : findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(field) || qobject_cast<QComboBox*>(field) || qobject_cast<QPlainTextEdit*>(field))
            if (!qobject_cast<QComboBox*>(field->parentWidget()) && !qobject_cast<QDateEdit*>(field->parentWidget()))
                shadeOnFocus(field);
    installEnterNavigation(this);
    resize(1220, 800);
    fitToScreen(this);
}

void LogWindow::buildLeft(QWidget* column)
{
    auto* grid = new QGridLayout(column);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    const auto siteRow = [&](const QString& caption, const QString& boxName, const QString& buttonName) {
        grid->addWidget(new QLabel(caption, column), row++, 0, 1, 2);
        auto* box = new QComboBox(column);
        box->setObjectName(boxName);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        grid->addWidget(box, row, 0);
        auto* button = new QToolButton(column);
        button->setObjectName(buttonName);
        button->setText(QStringLiteral("…"));
        grid->addWidget(button, row++, 1);
        return std::pair{box, button};
    };
    const auto [listBox, listButton] = siteRow(QStringLiteral("工地列表"), QStringLiteral("CmbRz(0)"),
                                               QStringLiteral("cmdgd(1)"));
    const auto [queryBox, queryButton] = siteRow(QStringLiteral("工地名称"), QStringLiteral("CmbGd"),
                                                 QStringLiteral("cmdgd(0)"));
    m_listSiteBox = listBox;
    m_querySite = queryBox;

    QLineEdit* dates[2];
    const char* dateCaptions[] = {"开始日期", "结束日期"};
    for (int i = 0; i < 2; ++i) {
        grid->addWidget(new QLabel(QString::fromUtf8(dateCaptions[i]), column), row, 0, 1, 2);
        ++row;
        auto* line = new QHBoxLayout;
        dates[i] = new QLineEdit(column);
        dates[i]->setObjectName(QStringLiteral("TxtRQ(%1)").arg(i));
        auto* picker = new QDateEdit(column);
        picker->setObjectName(QStringLiteral("DTP(%1)").arg(i));
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        picker->setDate(m_ctx.clock().today());
        line->addWidget(dates[i], 1);
        line->addWidget(picker);
        grid->addLayout(line, row++, 0, 1, 2);
        QLineEdit* box = dates[i];
        connect(picker, &QDateEdit::dateChanged, this,
                [box](const QDate& d) { box->setText(d.toString(QStringLiteral("yyyy-MM-dd"))); });
    }
    m_from = dates[0];
    m_to = dates[1];
    auto* find = new QPushButton(QStringLiteral("查询"), column);
    find->setObjectName(QStringLiteral("Cmdfind"));
    grid->addWidget(find, row++, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("日志列表"), column), row++, 0, 1, 2);
    m_list = new ListGrid(QStringLiteral("MSF"), kListFormat, column);
    m_list->setFixedCols(0);
    m_list->setColWidthsTwips(kListWidths);
    grid->addWidget(m_list, row, 0, 1, 2);
    grid->setRowStretch(row, 1);

    const SqlClause scope = m_ctx.session().sites.in(QStringLiteral("工地名称"));
    const QString sites = QStringLiteral("select 工地名称 from 工地名称 where") + scope.sql;
    for (QComboBox* box : {m_listSiteBox, m_querySite}) {
        FillCombo(m_ctx.db(), box, sites, scope.args);
        box->setCurrentIndex(-1);
        box->clearEditText();
    }

    connect(m_listSiteBox, &QComboBox::activated, this, [this] { listSiteLogs(); });
    connect(listButton, &QToolButton::clicked, this, [this] { pickSite(107, m_listSiteBox); });
    connect(queryButton, &QToolButton::clicked, this, [this] { pickSite(106, m_querySite); });
    connect(find, &QPushButton::clicked, this, &LogWindow::queryLogs);
    connect(m_list, &ListGrid::currentRowChanged, this, &LogWindow::showRow);
    connect(m_list, &ListGrid::clicked, this, [this] {
        // A click on another row also changes the current row; show once.
        const int row = m_list->currentRow();
        if (row >= 1 && !(m_mode == Mode::Shown && m_key == LogKey{m_listSite, m_list->text(row, 0), m_list->text(row, 4)}))
            showRow(row);
    });
}

void LogWindow::pickSite(int mode, QComboBox* target)
{
    batch::ComboTarget text(target);
    batch::PersonPickRequest request{mode};
    request.targets.text = &text;
    batch::openPersonPicker(m_ctx, request, this);
    // A site picked for the list is listed at once.
    if (target == m_listSiteBox && !target->currentText().trimmed().isEmpty())
        listSiteLogs();
}

void LogWindow::fillList(const QString& site, const QList<LogListRow>& rows)
{
    const QSignalBlocker quiet(m_list);
    m_list->clearRows();
    m_list->setFormat(kListFormat);
    m_list->setColWidthsTwips(kListWidths);
    QList<QStringList> cells;
    for (const LogListRow& r : rows)
        cells.append({r.date, r.year, r.month, r.day, r.recorder});
    m_list->appendRows(cells);
    m_list->setCurrentRow(0);
    m_listSite = site;
}

void LogWindow::listSiteLogs()
{
    const QString site = m_listSiteBox->currentText().trimmed();
    if (site.isEmpty())
        return;
    const LogList list = site::listSiteLogs(m_ctx.db(), m_ctx.session(), site);
    if (!list.ok) {
        m_ctx.prompt().message(list.message);
        return;
    }
    fillList(site, list.rows);
}

void LogWindow::queryLogs()
{
    Prompt& prompt = m_ctx.prompt();
    const QString site = m_querySite->currentText().trimmed();
    if (site.isEmpty()) {
        prompt.message(QStringLiteral("工地名称不能为空！"));
        return;
    }
    const std::pair<QLineEdit*, QString> empties[] = {{m_from, QStringLiteral("查询的开始日期不能为空！")},
                                                      {m_to, QStringLiteral("查询的结束日期不能为空！")}};
    for (const auto& [box, message] : empties)
        if (box->text().trimmed().isEmpty()) {
            prompt.message(message);
            box->setFocus();
            return;
        }
    const QString from = storedDate(m_from->text());
    const QString to = storedDate(m_to->text());
    if (from.isEmpty() || to.isEmpty()) {
        prompt.message(kBadQueryDate);
        (from.isEmpty() ? m_from : m_to)->setFocus();
        return;
    }
    const LogList list = site::queryLogs(m_ctx.db(), m_ctx.session(), site, from, to);
    if (!list.ok) {
        prompt.message(list.message);
        return;
    }
    if (list.rows.isEmpty()) {
        prompt.message(QStringLiteral("没有符合条件的施工日志！"));
        return;
    }
    m_listSiteBox->setCurrentText(site);
    fillList(site, list.rows);
}

void LogWindow::showRow(int row)
{
    if (row < 1 || row > m_list->dataRows())
        return;
    showLog({m_listSite, m_list->text(row, 0), m_list->text(row, 4)});
    m_sheet->setEnabled(true);
}

void LogWindow::showLog(const LogKey& key)
{
    clearSheet();
    const std::optional<StoredLog> log = loadLog(m_ctx.db(), key);
    if (!log) {
        m_mode = Mode::None;
        setLocked(true);
        m_files->setDocument({}, {});
        m_ctx.prompt().message(doc_msg::kChanged);
        return;
    }
    m_sheet->setSheet(log->sheet);
    m_sheet->setArchive(log->archiveState, log->archiver);
    // The readers as they were before this opening.
    m_sheet->setReaders(log->readers);
    m_mode = Mode::Shown;
    m_key = key;
    setLocked(logLocked(*log, m_ctx.session().curUserName));
    markLogRead(m_ctx.db(), key, m_ctx.session().curUserName);
    m_files->setDocument(key.attachmentId(), key.site);
    m_files->reload();
}

void LogWindow::setLocked(bool locked)
{
    m_keys[1]->setEnabled(!locked);
    m_keys[4]->setEnabled(!locked);
    m_files->setCanUpload(!locked);
    m_files->setCanDelete(!locked);
}

void LogWindow::clearSheet()
{
    m_sheet->clear();
    m_files->clear();
}

void LogWindow::toolbarClick(int index)
{
    m_editMode = false;
    switch (index) {
    case 1:
        addLog();
        break;
    case 2:
        saveLog();
        break;
    case 3:
        previewLog();
        break;
    case 4:
        openBlank();
        break;
    case 5:
        deleteLog();
        break;
    case 6:
        repairTemplate();
        break;
    case 7:
        QDialog::reject();
        break;
    default:
        break;
    }
}

void LogWindow::addLog()
{
    NewLogDialog dialog(m_ctx, this);
    m_ctx.modalRunner().run(dialog);
    m_sheet->setEnabled(true);
    if (!dialog.chosen())
        return;
    const LogKey key = *dialog.chosen();
    clearSheet();
    m_sheet->setSheet(sheetForDate(key.site, key.date, key.recorder));
    m_mode = Mode::New;
    m_key = key;
    setLocked(false);
    m_files->setDocument(key.attachmentId(), key.site);
    m_editMode = true;
    m_sheet->tabs()->setCurrentIndex(0);
}

void LogWindow::saveLog()
{
    if (QWidget* empty = m_sheet->firstEmptyHeadBox(); empty || m_mode == Mode::None) {
        m_ctx.prompt().message(kFillAllFields);
        if (empty)
            empty->setFocus();
        return;
    }
    const LogSheet sheet = m_sheet->sheet();
    const LogWrite saved =
        site::saveLog(m_ctx.db(), m_ctx.session(), m_key, m_mode == Mode::New ? LogState::New : LogState::Stored, sheet);
    if (!saved.done()) {
        const bool failed = saved.status == LogWrite::Status::Failed;
        m_ctx.prompt().message(failed ? QStringLiteral("施工日志保存失败：") + saved.message : saved.message);
        return;
    }
    if (m_mode == Mode::New)
        m_sheet->setArchive(kNotArchived, {});
    m_mode = Mode::Shown;
    m_ctx.prompt().message(kLogSaved);
    previewLog();
    listSiteLogs();
}

void LogWindow::previewLog()
{
    if (!m_ctx.shell())
        return;
    const LogFileOutcome exported = ExportLog(m_ctx.paths(), *m_ctx.shell(), m_sheet->sheet());
    if (!exported.ok)
        m_ctx.prompt().message(kExportFailed + exported.error);
}

void LogWindow::openBlank()
{
    m_ctx.prompt().message(kBlankLogHint);
    if (!m_ctx.shell())
        return;
    const LogFileOutcome opened = openBlankLog(m_ctx.paths(), *m_ctx.shell());
    if (!opened.ok)
        m_ctx.prompt().message(opened.error);
}

void LogWindow::deleteLog()
{
    if (m_mode == Mode::None || !m_sheet->headBoxesFilled(4)) {
        listSiteLogs();
        return;
    }
    const LogWrite gone = site::deleteLog(m_ctx.db(), m_ctx.session(), m_key);
    if (!gone.done()) {
        const bool failed = gone.status == LogWrite::Status::Failed;
        m_ctx.prompt().message(failed ? QStringLiteral("施工日志删除失败：") + gone.message : gone.message);
        return;
    }
    // The sheet keeps what it showed, now as a log not yet saved.
    m_mode = Mode::New;
    m_sheet->setArchive({}, {});
    m_files->clear();
    m_ctx.prompt().message(kDeleted);
    listSiteLogs();
}

void LogWindow::repairTemplate()
{
    if (!m_ctx.prompt().ask(kRepairQuestion, QStringLiteral("警告")))
        return;
    const LogFileOutcome repaired = repairLogTemplate(m_ctx.paths());
    m_ctx.prompt().message(repaired.ok ? kRepaired : QStringLiteral("模板修复失败：") + repaired.error);
}

void LogWindow::reject()
{
    if (m_editMode && !m_ctx.prompt().ask(kUnsavedQuestion))
        return;
    m_editMode = false;
    QDialog::reject();
}

} // namespace yq::site
