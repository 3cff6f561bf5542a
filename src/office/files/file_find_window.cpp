#include "office/files/file_find_window.h"

#include "office/files/library.h"
#include "office/files/library_grid.h"
#include "office/files/staff_directory.h"
#include "pickers/generic/generic_picker.h"
#include "report/show_report.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/list_grid.h"
#include "ui/screen_fit.h"
#include "ui/window_registry.h"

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

enum Role { KeyRole = Qt::UserRole, Folder1Role, Folder2Role };

} // namespace

FileFindWindow::FileFindWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_batchMode(args.values.value(QStringLiteral("BatchMode")).toInt())
{
    setObjectName(QStringLiteral("FrmFilefind"));
    setWindowTitle(args.caption.isEmpty() ? QStringLiteral("文件管理") : args.caption);
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* siteLabel = new QLabel(QStringLiteral("工地名称"), this);
    siteLabel->setObjectName(QStringLiteral("Label2"));
    m_site = new QComboBox(this);
    m_site->setObjectName(QStringLiteral("Cmb"));
    m_site->setMinimumWidth(200);
    auto* siteButton = new QToolButton(this);
    siteButton->setObjectName(QStringLiteral("cmdgd"));
    siteButton->setText(QStringLiteral("…"));
    auto* searchLabel = new QLabel(QStringLiteral("文件名称模糊查询"), this);
    searchLabel->setObjectName(QStringLiteral("LabPm"));
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("TxtPm"));
    m_search->setMinimumWidth(200);
    top->addWidget(siteLabel);
    top->addWidget(m_site);
    top->addWidget(siteButton);
    top->addSpacing(16);
    top->addWidget(searchLabel);
    top->addWidget(m_search);
    top->addStretch();
    const char* captions[] = {"查看", "退出", "打印"};
    QPushButton* buttons[3];
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        buttons[i]->setObjectName(QStringLiteral("Cmd(%1)").arg(i));
    }
    top->addWidget(buttons[0]);
    top->addWidget(buttons[2]);
    top->addWidget(buttons[1]);
    buttons[0]->setVisible(false);
    buttons[2]->setVisible(false);
    outer->addLayout(top);

    auto* split = new QSplitter(this);
    m_tree = new QTreeWidget(split);
    m_tree->setObjectName(QStringLiteral("Tree"));
    m_tree->setHeaderHidden(true);
    m_grid = new ListGrid(QStringLiteral("MSFFj"), fileMode() ? kLibraryFormat : kStaffFormat, split);
    split->addWidget(m_tree);
    split->addWidget(m_grid);
    split->setSizes({260, 900});
    outer->addWidget(split, 1);
    resetList();
    if (!fileMode())
        fillStaffTree();

    connect(siteButton, &QToolButton::clicked, this, &FileFindWindow::pickSite);
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { clickNode(item); });
    connect(m_search, &QLineEdit::textEdited, this, &FileFindWindow::searchChanged);
    connect(buttons[0], &QPushButton::clicked, this, &FileFindWindow::viewFile);
    connect(buttons[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons[2], &QPushButton::clicked, this, &FileFindWindow::printStaff);
    fitToScreen(this, {1180, 700});
}

void FileFindWindow::resetList()
{
    m_grid->clearRows();
    if (fileMode()) {
        resetLibraryGrid(*m_grid);
    } else {
        m_grid->setFormat(kStaffFormat);
        m_grid->setColWidthsTwips({600, 1800, 2000, 2000, 2500, 3000, 1200, 1800, 2500});
    }
}

void FileFindWindow::fillStaffTree()
{
    m_tree->clear();
    int trade = 0;
    int site = 0;
    for (const StaffSite& s : staffTree(m_ctx.db(), m_ctx.session())) {
        auto* node = new QTreeWidgetItem(m_tree, {s.site});
        node->setData(0, KeyRole, QStringLiteral("Gd%1").arg(++site));
        // Trade keys run on across the sites.
        for (const QString& t : s.trades) {
            auto* leaf = new QTreeWidgetItem(node, {t});
            leaf->setData(0, KeyRole, QStringLiteral("GdBm%1").arg(++trade));
        }
    }
    m_tree->expandAll();
}

void FileFindWindow::fillFolderTree()
{
    m_tree->clear();
    const QString site = m_site->currentText().trimmed();
    auto* root = new QTreeWidgetItem(m_tree, {m_site->currentText()});
    root->setData(0, KeyRole, QStringLiteral("bh"));
    QStringList firsts;
    m_ctx.db().forEach(QStringLiteral("select distinct 一级目录 from 文件目录表 where 工地名称 = ?"), {site},
                       [&](const QSqlQuery& q) { firsts << q.value(0).toString(); });
    for (const QString& first : firsts) {
        auto* node = new QTreeWidgetItem(root, {first});
        node->setData(0, KeyRole, QStringLiteral("bh,") + first);
        node->setData(0, Folder1Role, first);
        m_ctx.db().forEach(QStringLiteral("select distinct 二级目录 from 文件目录表 where 一级目录 = ? and 工地名称 = ?"),
                           {first, site}, [&](const QSqlQuery& q) {
                               const QString second = q.value(0).toString();
                               if (second.isEmpty())
                                   return;
                               auto* leaf = new QTreeWidgetItem(node, {second});
                               leaf->setData(0, KeyRole, QStringLiteral("bh,") + first + QLatin1Char(',') + second);
                               leaf->setData(0, Folder1Role, first);
                               leaf->setData(0, Folder2Role, second);
                           });
    }
    root->setExpanded(true);
}

void FileFindWindow::pickSite()
{
    const auto chosen = pickers::pickOne(m_ctx, {35, QStringLiteral("工地选取")}, this);
    setSite(chosen ? chosen->r1 : QString());
}

void FileFindWindow::setSite(const QString& site)
{
    m_site->clear();
    if (!site.isEmpty())
        m_site->addItem(site);
    m_grid->clearRows();
    if (fileMode()) {
        fillFolderTree();
        return;
    }
    // The staff tree then shows that site alone.
    m_tree->clear();
    if (site.isEmpty())
        return;
    const StaffSite s = staffSite(m_ctx.db(), site);
    auto* node = new QTreeWidgetItem(m_tree, {s.site});
    node->setData(0, KeyRole, QStringLiteral("Gd1"));
    int trade = 0;
    for (const QString& t : s.trades) {
        auto* leaf = new QTreeWidgetItem(node, {t});
        leaf->setData(0, KeyRole, QStringLiteral("GdBm%1").arg(++trade));
    }
    m_tree->expandAll();
}

void FileFindWindow::clickNode(QTreeWidgetItem* node)
{
    if (!node)
        return;
    const QString key = node->data(0, KeyRole).toString();
    if (!fileMode()) {
        if (key.startsWith(QStringLiteral("GdBm")) && node->parent())
            listStaffWhere(staffOfTrade(node->parent()->text(0), node->text(0)));
        else if (key.startsWith(QStringLiteral("Gd")))
            listStaffWhere(staffOfSite(node->text(0)));
        else
            listStaffWhere(staffOfAllSites(m_ctx.session()));
        return;
    }
    resetList();
    LibraryFilter filter;
    if (key.size() < 4) {
        filter.sites = m_ctx.session().sites.sites();
    } else {
        filter.sites = {m_site->currentText()};
        filter.folder1 = node->data(0, Folder1Role).toString();
        filter.folder2 = node->data(0, Folder2Role).toString();
    }
    showFiles(filter);
}

void FileFindWindow::showFiles(const LibraryFilter& filter)
{
    appendLibraryFiles(*m_grid, ListFiles(m_ctx.db(), filter), m_ctx.prompt());
}

void FileFindWindow::listStaffWhere(const SqlClause& where)
{
    const StaffListing listing = listStaff(m_ctx.db(), m_ctx.session(), where);
    m_grid->clearRows();
    m_grid->appendRows(listing.rows);
    if (!listing.ok)
        m_ctx.prompt().message(listing.error, QStringLiteral("Error"));
}

void FileFindWindow::searchChanged(const QString& text)
{
    if (fileMode()) {
        if (m_site->currentText().isEmpty()) {
            m_ctx.prompt().message(QStringLiteral("请选择工地名称！"));
            return;
        }
        resetList();
        LibraryFilter filter;
        filter.sites = m_ctx.session().sites.sites();
        filter.nameContains = text.trimmed();
        showFiles(filter);
    } else if (m_batchMode == 2) {
        listStaffWhere(staffSearch(m_ctx.session(), text));
    }
}

void FileFindWindow::viewFile()
{
    const int row = m_grid->currentRow();
    if (row < 1 || m_grid->text(row, 0).isEmpty() || !m_ctx.shell())
        return;
    const FileResult opened = OpenLibraryFile(m_ctx.db(), m_ctx.paths(), *m_ctx.shell(), m_grid->text(row, 1));
    reportFileResult(m_ctx.prompt(), opened, QStringLiteral("找不到附件！"));
}

void FileFindWindow::printStaff()
{
    if (m_grid->dataRows() == 0)
        return;
    ShowReport(m_ctx, m_ctx.session().printTable(), QStringLiteral("YGmx.rpt"));
}

} // namespace yq::office
