#include "office/files/library_window.h"

#include "files/attachments.h"
#include "office/files/library.h"
#include "office/files/library_conditions_dialog.h"
#include "office/files/library_grid.h"
#include "pickers/generic/generic_picker.h"
#include "seams/clock.h"
#include "seams/file_chooser.h"
#include "seams/modal_runner.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/list_fill.h"
#include "ui/field_events.h"
#include "ui/list_grid.h"
#include "ui/screen_fit.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace yq::office {

namespace {

enum Col { ColId = 1, ColUploader = 8 };
const QString kFileFilter = QStringLiteral("(*.jpg *.png *.jpeg *.bmp *.gif);;All files(*.*)");

} // namespace

LibraryWindow::LibraryWindow(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmFileGl"));
    setWindowTitle(QStringLiteral("文件管理"));
    auto* outer = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(bar->addAction(QStringLiteral("查找")), &QAction::triggered, this, &LibraryWindow::find);
    connect(bar->addAction(QStringLiteral("重置")), &QAction::triggered, this, &LibraryWindow::reset);
    connect(bar->addAction(QStringLiteral("退出")), &QAction::triggered, this, &QDialog::reject);
    outer->addWidget(bar);
    auto* title = new QLabel(QStringLiteral("文件管理"), this);
    title->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold;"));
    outer->addWidget(title, 0, Qt::AlignHCenter);

    auto* form = new QGridLayout;
    const char* labels[] = {"工地名称：", "一级目录：", "二级目录："};
    for (int i = 0; i < 3; ++i) {
        m_boxes[i] = new QComboBox(this);
        m_boxes[i]->setObjectName(QStringLiteral("CmbFk(%1)").arg(i));
        m_boxes[i]->setEditable(i > 0);
        m_boxes[i]->setInsertPolicy(QComboBox::NoInsert);
        m_boxes[i]->setMinimumWidth(220);
        form->addWidget(new QLabel(QString::fromUtf8(labels[i]), this), 0, i * 2);
        form->addWidget(m_boxes[i], 0, i * 2 + 1);
    }
    // The site comes only from the picker.
    auto* siteRow = new QHBoxLayout;
    siteRow->setSpacing(0);
    form->removeWidget(m_boxes[0]);
    siteRow->addWidget(m_boxes[0], 1);
    auto* siteButton = new QToolButton(this);
    siteButton->setObjectName(QStringLiteral("cmdgd"));
    siteButton->setText(QStringLiteral("…"));
    siteRow->addWidget(siteButton);
    form->addLayout(siteRow, 0, 1);
    m_note = new QPlainTextEdit(this);
    m_note->setObjectName(QStringLiteral("TxtFK"));
    m_note->setMaximumHeight(60);
    form->addWidget(new QLabel(QStringLiteral("备注"), this), 1, 0);
    form->addWidget(m_note, 1, 1, 1, 5);
    outer->addLayout(form);

    auto* buttons = new QHBoxLayout;
    const std::pair<int, const char*> files[] = {{1, "导入"}, {3, "删除"}, {2, "查看"}};
    QPushButton* made[4] = {};
    for (const auto& [index, caption] : files) {
        made[index] = new QPushButton(QString::fromUtf8(caption), this);
        made[index]->setObjectName(QStringLiteral("Cmd(%1)").arg(index));
        buttons->addWidget(made[index]);
    }
    buttons->addStretch();
    outer->addLayout(buttons);
    outer->addWidget(new QLabel(QStringLiteral("文件列表"), this));
    m_grid = new ListGrid(QStringLiteral("MSFFj"), kLibraryFormat, this);
    resetLibraryGrid(*m_grid);
    outer->addWidget(m_grid, 1);

    connect(siteButton, &QToolButton::clicked, this, &LibraryWindow::pickSite);
    connect(made[1], &QPushButton::clicked, this, &LibraryWindow::addFile);
    connect(made[2], &QPushButton::clicked, this, &LibraryWindow::openFile);
    connect(made[3], &QPushButton::clicked, this, &LibraryWindow::deleteFile);
    connect(m_grid, &ListGrid::rowDoubleClicked, this, &LibraryWindow::openFile);
    onFocusIn(m_boxes[1], [this] { fillFirstLevel(); });
    onFocusIn(m_boxes[2], [this] { fillSecondLevel(); });
    fitToScreen(this, {1200, 720});
}

void LibraryWindow::reset()
{
    for (QComboBox* box : m_boxes) {
        box->setCurrentIndex(-1);
        if (box->isEditable())
            box->clearEditText();
    }
    m_boxes[0]->clear();
    m_note->clear();
}

void LibraryWindow::pickSite()
{
    const auto chosen = pickers::pickOne(m_ctx, {33, QStringLiteral("工地选取")}, this);
    m_boxes[0]->clear();
    if (chosen)
        m_boxes[0]->addItem(chosen->r1);
}

void LibraryWindow::fillFirstLevel()
{
    const QString site = m_boxes[0]->currentText().trimmed();
    if (site.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("请选择工地名称！！"));
        return;
    }
    FillCombo(m_ctx.db(), m_boxes[1],
              QStringLiteral("select distinct 一级目录 from 文件目录表 where 工地名称 = ? or 工地名称 = ''"), {site});
}

void LibraryWindow::fillSecondLevel()
{
    const QString site = m_boxes[0]->currentText().trimmed();
    const QString first = m_boxes[1]->currentText().trimmed();
    if (site.isEmpty() || first.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("工地名称和一级目录不能为空！"));
        return;
    }
    FillCombo(m_ctx.db(), m_boxes[2],
              QStringLiteral("select distinct 二级目录 from 文件目录表 where 一级目录 = ? and (工地名称 = ? or 工地名称 = '')"),
              {first, site});
}

void LibraryWindow::addFile()
{
    Prompt& prompt = m_ctx.prompt();
    if (m_boxes[0]->currentText().isEmpty()) {
        prompt.message(QStringLiteral("工地名称不能为空！"));
        return;
    }
    if (m_boxes[1]->currentText().isEmpty()) {
        prompt.message(QStringLiteral("一级目录不能为空！"));
        m_boxes[1]->setFocus();
        return;
    }
    FileChooser* chooser = m_ctx.fileChooser();
    const QString path = chooser ? chooser->openFile(this, QString(), QString(), kFileFilter) : QString();
    if (path.isEmpty())
        return;
    const QDate today = m_ctx.clock().today();
    LibraryFileRow row{QString(), m_boxes[0]->currentText().trimmed(), m_boxes[1]->currentText().trimmed(),
                       m_boxes[2]->currentText().trimmed(), FileBaseName(path), FileExt(path), today,
                       m_ctx.session().curUserName, m_note->toPlainText().trimmed()};
    const FileResult stored = SaveFiles(m_ctx.db(), today, path, row);
    if (!stored.ok()) {
        reportFileResult(prompt, stored, kSaveAttachmentFailed);
        return;
    }
    // Listed only once stored, under the id the store took.
    row.id = stored.storedId;
    m_grid->appendRow(libraryGridRow(row));
}

int LibraryWindow::chosenRow() const
{
    const int row = m_grid->currentRow();
    return row >= 1 && !m_grid->text(row, 0).isEmpty() ? row : 0;
}

void LibraryWindow::openFile()
{
    const int row = chosenRow();
    if (row == 0 || !m_ctx.shell())
        return;
    const FileResult opened = OpenLibraryFile(m_ctx.db(), m_ctx.paths(), *m_ctx.shell(), m_grid->text(row, ColId));
    reportFileResult(m_ctx.prompt(), opened, QStringLiteral("找不到附件！"));
}

void LibraryWindow::deleteFile()
{
    const int row = chosenRow();
    if (row == 0)
        return;
    const DeleteOutcome outcome = deleteFromLibrary(m_ctx.db(), m_ctx.session(), m_grid->text(row, ColId));
    if (outcome == DeleteOutcome::Failed) {
        reportFileResult(m_ctx.prompt(), FileResult::failure(m_ctx.db().lastError()));
        return;
    }
    // Someone else's file stays, without a word; a file gone meanwhile leaves the list.
    if (outcome == DeleteOutcome::Deleted || outcome == DeleteOutcome::NotFound)
        m_grid->removeRow(row);
    renumber();
}

void LibraryWindow::renumber()
{
    for (int r = 1; r <= m_grid->dataRows(); ++r)
        m_grid->setText(r, 0, QString::number(r));
}

void LibraryWindow::showFound(const LibraryFileList& found)
{
    resetLibraryGrid(*m_grid);
    appendLibraryFiles(*m_grid, found, m_ctx.prompt());
}

void LibraryWindow::find()
{
    LibraryConditionsDialog dialog(m_ctx, [this](const LibraryFileList& found) { showFound(found); }, this);
    m_ctx.modalRunner().run(dialog);
}

} // namespace yq::office
