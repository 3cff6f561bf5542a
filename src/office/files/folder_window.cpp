#include "office/files/folder_window.h"

#include "office/files/folder_pairs.h"
#include "pickers/batch/batch_open.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/field_events.h"
#include "ui/list_grid.h"
#include "ui/screen_fit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace yq::office {

namespace {

// The pair's key rides along in a hidden last column, so sorting keeps it.
const QString kFormat = QStringLiteral("序号|一级目录|二级目录|工地名称|编号");
enum Col { ColFolder1 = 1, ColFolder2 = 2, ColSite = 3, ColId = 4 };

QComboBox* editableBox(const QString& name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumWidth(200);
    return box;
}

} // namespace

FolderWindow::FolderWindow(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmFileSz"));
    setWindowTitle(QStringLiteral("文件目录设置"));
    auto* outer = new QHBoxLayout(this);
    auto* boxes = new QGridLayout;
    m_site = editableBox(QStringLiteral("CmbGD"), this);
    auto* siteButton = new QToolButton(this);
    siteButton->setObjectName(QStringLiteral("CmdLoad2"));
    siteButton->setText(QStringLiteral("…"));
    m_folder1 = editableBox(QStringLiteral("Cmb1"), this);
    m_folder2 = editableBox(QStringLiteral("Cmb2"), this);
    m_id = new QLineEdit(this);
    m_id->setObjectName(QStringLiteral("Txt(0)"));
    m_id->setVisible(false);
    boxes->addWidget(new QLabel(QStringLiteral("工地名称"), this), 0, 0);
    boxes->addWidget(m_site, 0, 1);
    boxes->addWidget(siteButton, 0, 2);
    boxes->addWidget(new QLabel(QStringLiteral("一级目录"), this), 1, 0);
    boxes->addWidget(m_folder1, 1, 1, 1, 2);
    boxes->addWidget(new QLabel(QStringLiteral("二级目录"), this), 2, 0);
    boxes->addWidget(m_folder2, 2, 1, 1, 2);
    const char* captions[] = {"添加", "删除", "保存", "退出"};
    for (int i = 0; i < 4; ++i) {
        m_buttons[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        m_buttons[i]->setObjectName(QStringLiteral("Cmd(%1)").arg(i));
        boxes->addWidget(m_buttons[i], 3 + i / 2, i % 2 == 0 ? 0 : 1);
    }
    boxes->setRowStretch(5, 1);
    outer->addLayout(boxes);
    m_grid = new ListGrid(QStringLiteral("MSF"), kFormat, this);
    m_grid->setColWidthsTwips({800, 1500, 2000, 2000});
    m_grid->setColumnHidden(ColId, true);
    outer->addWidget(m_grid, 1);

    connect(siteButton, &QToolButton::clicked, this, &FolderWindow::pickSite);
    connect(m_buttons[0], &QPushButton::clicked, this, &FolderWindow::add);
    connect(m_buttons[1], &QPushButton::clicked, this, &FolderWindow::removePair);
    connect(m_buttons[2], &QPushButton::clicked, this, &FolderWindow::save);
    connect(m_buttons[3], &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &ListGrid::currentRowChanged, this, &FolderWindow::selectRow);
    connect(m_grid, &QAbstractItemView::clicked, this, [this] { selectRow(m_grid->currentRow()); });
    onFocusIn(m_folder1, [this] { fillFirstLevel(); });
    onFocusIn(m_folder2, [this] { fillSecondLevel(); });
    fitToScreen(this, {1000, 420});
    refresh();
}

void FolderWindow::refresh()
{
    m_saveMode = 0;
    const QSignalBlocker quiet(m_grid);
    m_grid->clearRows();
    QList<QStringList> rows;
    for (const FolderPair& p : listFolderPairs(m_ctx.db(), m_ctx.session()).rows)
        rows.append({p.folder1, p.folder2, p.site, p.id});
    m_grid->appendRows(rows);
    m_grid->setCurrentRow(0);
    for (QPushButton* b : {m_buttons[0], m_buttons[1], m_buttons[2]})
        b->setEnabled(true);
    centreOnScreen(this);
}

void FolderWindow::selectRow(int row)
{
    if (m_grid->dataRows() == 0 || row < 1)
        return;
    m_folder1->setEditText(m_grid->text(row, ColFolder1).trimmed());
    m_folder2->setEditText(m_grid->text(row, ColFolder2).trimmed());
    m_site->setEditText(m_grid->text(row, ColSite).trimmed());
    m_id->setText(m_grid->text(row, ColId));
    m_saveMode = 2;
}

void FolderWindow::pickSite()
{
    batch::pickPersonInto(m_ctx, 144, m_site, this);
}

void FolderWindow::fillFirstLevel()
{
    const QSignalBlocker quiet(m_folder1);
    m_folder1->clear();
    m_folder1->addItems(firstLevelChoices(m_ctx.db(), m_ctx.session(), m_site->currentText()));
    m_folder1->setCurrentIndex(-1);
    m_folder1->clearEditText();
}

void FolderWindow::fillSecondLevel()
{
    const QString first = m_folder1->currentText().trimmed();
    if (first.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("一级目录不能为空！"));
        return;
    }
    const QSignalBlocker quiet(m_folder2);
    m_folder2->clear();
    m_folder2->addItems(secondLevelChoices(first));
    m_folder2->setCurrentIndex(-1);
    m_folder2->clearEditText();
}

void FolderWindow::add()
{
    m_id->clear();
    m_folder1->clearEditText();
    m_folder2->clearEditText();
    m_saveMode = 1;
    m_buttons[1]->setEnabled(false);
    m_folder1->setFocus();
}

void FolderWindow::removePair()
{
    if (m_folder2->currentText().trimmed().isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("您没有选择要删除的记录，不能删除！"));
        return;
    }
    const FolderWrite w = deleteFolderPair(m_ctx.db(), m_ctx.session(),
                                           {m_site->currentText(), m_folder1->currentText(), m_folder2->currentText()});
    if (w == FolderWrite::Written)
        refresh();
    else if (!folderWriteMessage(w).isEmpty())
        m_ctx.prompt().message(folderWriteMessage(w));
}

void FolderWindow::save()
{
    if (m_saveMode == 0) {
        refresh();
        return;
    }
    const FolderEntry entry{m_site->currentText(), m_folder1->currentText(), m_folder2->currentText()};
    const FolderWrite w =
        saveFolderPair(m_ctx.db(), m_ctx.session(), m_saveMode == 1 ? QString() : m_id->text(), entry);
    if (w == FolderWrite::Written) {
        refresh();
        return;
    }
    if (!folderWriteMessage(w).isEmpty())
        m_ctx.prompt().message(folderWriteMessage(w));
}

} // namespace yq::office
