#include "pickers/material/stock_picker_window.h"

#include "pickers/batch/pick_list_view.h"
#include "pickers/batch/pick_rows_model.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/screen_fit.h"
#include "ui/window_registry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace yq::matpick {

namespace {

const QString kMaterialSetup = QStringLiteral("原材料参数设置");
constexpr int kColumnTwips = 1440;
constexpr int kNodeRole = Qt::UserRole + 1;

QPushButton* key(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

StockPickerWindow::StockPickerWindow(AppContext& ctx, std::unique_ptr<StockPicker> picker, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_picker(std::move(picker))
{
    resize(1000, 560);
    m_ok = key(QStringLiteral("Cmd(0)"), QStringLiteral("确定"), this);
    m_exit = key(QStringLiteral("Cmd(1)"), QStringLiteral("退出"), this);
    m_add = key(QStringLiteral("CmdAdd"), QStringLiteral("增加"), this);
    // Without the master data window in this program there is nothing to add with.
    m_add->setVisible(ctx.windows().has(kMaterialSetup));

    m_keywordLabel = new QLabel(QStringLiteral("材料编号或二级类或品名关键字快速搜索"), this);
    m_keywordLabel->setObjectName(QStringLiteral("LabPm"));
    m_keyword = new QLineEdit(this);
    m_keyword->setObjectName(QStringLiteral("TxtPm"));
    m_keywordLabel->hide();
    m_keyword->hide();

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("Tree"));
    m_tree->setHeaderHidden(true);
    m_model = new batch::PickRowsModel(m_picker->rows(), this);
    m_model->setHeaders(StockPicker::headers());
    m_list = batch::makePickListView(m_model, this, [this](int col) { m_picker->columnClick(col); });
    batch::setColumnWidthsTwips(m_list, QList<int>(StockPicker::headers().size(), kColumnTwips));

    auto* keysBar = new QWidget(this);
    keysBar->setObjectName(QStringLiteral("VsToolBar1(0)"));
    m_keys = new QHBoxLayout(keysBar);
    m_keys->setContentsMargins(0, 0, 0, 0);
    auto* stripBar = new QWidget(this);
    stripBar->setObjectName(QStringLiteral("VsToolBar1(1)"));
    m_strip = new QHBoxLayout(stripBar);
    m_strip->setContentsMargins(0, 0, 0, 0);
    m_strip->addWidget(m_keywordLabel);
    m_strip->addWidget(m_keyword, 1);

    auto* split = new QSplitter(this);
    split->addWidget(m_tree);
    split->addWidget(m_list);
    split->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(keysBar);
    layout->addWidget(stripBar);
    layout->addWidget(split, 1);

    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_picker->ok();
        m_model->ticksChanged();
    });
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_add, &QPushButton::clicked, this, [this] { addMaterials(); });
    connect(m_keyword, &QLineEdit::textChanged, this, [this](const QString& text) { keywordChanged(text); });
    connect(m_tree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { nodeClicked(item->data(0, kNodeRole).toInt()); });
    connect(m_list, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        m_picker->doubleClick(index.row());
        m_model->ticksChanged();
    });
}

void StockPickerWindow::placeKeys(const QList<QPushButton*>& order)
{
    for (QPushButton* b : order)
        m_keys->addWidget(b);
    m_keys->addWidget(batch::makePickHint(this), 1);
}

void StockPickerWindow::showTree()
{
    m_tree->clear();
    const QList<TreeNode>& nodes = m_picker->tree();
    const QIcon root = style()->standardIcon(QStyle::SP_DriveHDIcon);
    const QIcon category = style()->standardIcon(QStyle::SP_DirIcon);
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < nodes.size(); ++i) {
        const TreeNode& n = nodes[i];
        auto* item = n.parent < 0 ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(items[n.parent]);
        item->setText(0, n.text);
        item->setIcon(0, n.image == 1 ? root : category);
        item->setData(0, Qt::UserRole, n.key);
        item->setData(0, kNodeRole, i);
        items << item;
    }
    if (!items.isEmpty())
        items.first()->setExpanded(true);
}

void StockPickerWindow::showList()
{
    m_model->rowsReplaced();
    centre();
}

void StockPickerWindow::showKeyword()
{
    m_keywordLabel->show();
    m_keyword->show();
}

void StockPickerWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    centre();
}

void StockPickerWindow::centre()
{
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        centreOnScreen(this);
}

void StockPickerWindow::addMaterials()
{
    if (!m_ctx.session().canAddCl) {
        m_ctx.prompt().message(QStringLiteral("您没有添加材料信息库的权限！"), kAppTitle);
        return;
    }
    // The stock-item tab, without its name-pick key.
    WindowArgs args;
    args.values.insert(QStringLiteral("tab"), 2);
    args.values.insert(QStringLiteral("showNamePick"), false);
    m_ctx.windows().openModal(kMaterialSetup, m_ctx, args, this);
    reload();
}

} // namespace yq::matpick
