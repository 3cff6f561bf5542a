#include "office/attachments/attachment_centre_window.h"

#include "office/attachments/attachment_centre.h"
#include "pickers/generic/generic_picker.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/list_grid.h"
#include "ui/screen_fit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace yq::office {

namespace {

const QString kFormat = QStringLiteral("^序号|^编号|文件名称|后缀名|^上传日期|^上传人|^工地名称");
constexpr std::initializer_list<int> kWidths = {600, 2000, 3500, 1500, 1800, 1800, 3000};

} // namespace

AttachmentCentreWindow::AttachmentCentreWindow(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmFjZx"));
    setWindowTitle(QStringLiteral("附件中心"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("VsToolBar1(1)"));
    auto* topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(0, 0, 0, 0);
    auto* siteLabel = new QLabel(QStringLiteral("工地名称"), top);
    siteLabel->setObjectName(QStringLiteral("Label2"));
    m_site = new QComboBox(top);
    m_site->setObjectName(QStringLiteral("Cmb"));
    m_site->setMinimumWidth(190);
    auto* siteButton = new QToolButton(top);
    siteButton->setObjectName(QStringLiteral("cmdgd"));
    siteButton->setText(QStringLiteral("…"));
    auto* nameLabel = new QLabel(QStringLiteral("文件名称模糊查询"), top);
    nameLabel->setObjectName(QStringLiteral("LabPm"));
    m_name = new QLineEdit(top);
    m_name->setObjectName(QStringLiteral("TxtPm"));
    m_name->setMinimumWidth(195);
    auto* view = new QPushButton(QStringLiteral("查看"), top);
    view->setObjectName(QStringLiteral("Cmd(0)"));
    topRow->addWidget(siteLabel);
    topRow->addWidget(m_site);
    topRow->addWidget(siteButton);
    topRow->addSpacing(16);
    topRow->addWidget(nameLabel);
    topRow->addWidget(m_name);
    topRow->addStretch();
    topRow->addWidget(view);
    outer->addWidget(top);

    auto* split = new QSplitter(this);
    m_tree = new QTreeWidget(split);
    m_tree->setObjectName(QStringLiteral("Tree"));
    m_tree->setHeaderHidden(true);
    m_grid = new ListGrid(QStringLiteral("MSFFj"), kFormat, split);
    m_grid->setColWidthsTwips(kWidths);
    split->addWidget(m_tree);
    split->addWidget(m_grid);
    split->setSizes({243, 928});
    outer->addWidget(split, 1);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("VsToolBar1(0)"));
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(0, 0, 0, 0);
    auto* quit = new QPushButton(QStringLiteral("退出"), bottom);
    quit->setObjectName(QStringLiteral("Cmd(1)"));
    bottomRow->addStretch();
    bottomRow->addWidget(quit);
    outer->addWidget(bottom);

    QList<QTreeWidgetItem*> made;
    for (const CentreNode& n : attachmentCentreTree()) {
        auto* item = n.area ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(made[n.parent]);
        item->setText(0, n.text);
        item->setData(0, Qt::UserRole, n.key);
        made << item;
    }
    m_tree->expandAll();

    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { clickNode(item); });
    connect(m_name, &QLineEdit::textEdited, this, &AttachmentCentreWindow::search);
    connect(m_grid, &ListGrid::rowDoubleClicked, this, &AttachmentCentreWindow::openChosen);
    connect(view, &QPushButton::clicked, this, &AttachmentCentreWindow::openChosen);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    connect(siteButton, &QToolButton::clicked, this, &AttachmentCentreWindow::pickSite);
    fitToScreen(this, {1174, 704});
}

void AttachmentCentreWindow::show(const AttachmentList& list)
{
    QList<QStringList> rows;
    for (const AttachmentRow& a : list.rows)
        rows.append({a.id, a.name, a.ext, a.uploaded.toString(QStringLiteral("yyyy-MM-dd")), a.uploader, a.site});
    m_grid->appendRows(rows);
    if (!list.ok)
        reportFileResult(m_ctx.prompt(), FileResult::failure(list.error));
}

void AttachmentCentreWindow::clickNode(QTreeWidgetItem* node)
{
    m_grid->clearRows();
    if (!node)
        return;
    if (const auto filter = centreNodeFilter(m_ctx.session(), node->text(0), m_site->currentText()))
        show(ListAttachmentsWhere(m_ctx.db(), *filter));
}

void AttachmentCentreWindow::search(const QString& text)
{
    if (m_site->currentText().isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("请选择工地名称！"));
        return;
    }
    m_grid->clearRows();
    show(ListAttachmentsWhere(m_ctx.db(), centreNameFilter(m_ctx.session(), text)));
}

void AttachmentCentreWindow::openChosen()
{
    const int row = m_grid->currentRow();
    if (row < 1 || m_grid->text(row, 0).isEmpty() || !m_ctx.shell())
        return;
    const FileResult opened = OpenAttachment(m_ctx.db(), m_ctx.paths(), *m_ctx.shell(), m_grid->text(row, 1),
                                             m_grid->text(row, 2), m_grid->text(row, 3));
    reportFileResult(m_ctx.prompt(), opened, kAttachmentNotFound);
}

void AttachmentCentreWindow::pickSite()
{
    const auto chosen = pickers::pickOne(m_ctx, {35, QStringLiteral("工地选取")}, this);
    m_site->clear();
    if (chosen)
        m_site->addItem(chosen->r1);
    m_grid->clearRows();
}

} // namespace yq::office
