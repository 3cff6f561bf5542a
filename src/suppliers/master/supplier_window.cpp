#include "suppliers/master/supplier_window.h"

#include "session/app_context.h"
#include "ui/field_events.h"
#include "suppliers/master/payment_page.h"
#include "suppliers/master/price_page.h"
#include "suppliers/master/settlement_frame.h"
#include "suppliers/master/supplier_page.h"
#include "suppliers/master/supplier_register.h"
#include "suppliers/master/vehicle_page.h"
#include "ui/enter_navigation.h"
#include "ui/list_grid.h"
#include "ui/window_registry.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace yq::suppliers {

SupplierWindow::SupplierWindow(AppContext& ctx, const WindowArgs& args, SupplierPickers pickers, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_pickers(std::move(pickers))
{
    setObjectName(QStringLiteral("供应商管理"));
    setWindowTitle(QStringLiteral("供应商管理"));
    auto* outer = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Either key closes the window.
    bar->addAction(QStringLiteral("查询"), this, &QDialog::reject);
    bar->addAction(QStringLiteral("退出"), this, &QDialog::reject);
    outer->addWidget(bar);
    auto* body = new QHBoxLayout;
    outer->addLayout(body);

    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("Pic1(0)"));
    auto* inner = new QWidget(left);
    inner->setObjectName(QStringLiteral("Pic1(2)"));
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(inner);
    auto* innerLayout = new QVBoxLayout(inner);
    auto* title = new QLabel(QStringLiteral("功能选择区"), inner);
    title->setObjectName(QStringLiteral("lblTitle(3)"));
    innerLayout->addWidget(title);
    m_tree = new QTreeWidget(inner);
    m_tree->setObjectName(QStringLiteral("Tree"));
    m_tree->setHeaderHidden(true);
    innerLayout->addWidget(m_tree);
    auto* listLabel = new QLabel(QStringLiteral("供应商列表："), inner);
    listLabel->setObjectName(QStringLiteral("Label3(0)"));
    innerLayout->addWidget(listLabel);
    m_list = new ListGrid(QStringLiteral("MSF"), SupplierRegister::kSideListFormat, inner);
    m_list->setFixedCols(0);
    innerLayout->addWidget(m_list, 1);
    left->setMaximumWidth(360);
    body->addWidget(left);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab"));
    m_supplierPage = new SupplierPage(ctx, m_tabs);
    m_vehiclePage = new VehiclePage(ctx, m_pickers, m_tabs);
    m_pricePage = new PricePage(ctx, m_pickers, m_tabs);
    m_paymentPage = new PaymentPage(ctx, m_pickers, m_tabs);
    m_settlementFrame = new SettlementFrame(ctx, m_pickers, m_tabs);
    m_tabs->addTab(m_supplierPage, QStringLiteral("供应商登记"));
    m_tabs->addTab(m_vehiclePage, QStringLiteral("供应商运输工具设置"));
    m_tabs->addTab(m_pricePage, QStringLiteral("供应商原材料价格设置"));
    m_tabs->addTab(m_paymentPage, QStringLiteral("_"));
    m_tabs->addTab(m_settlementFrame, QStringLiteral("_"));
    body->addWidget(m_tabs, 1);
    resize(1200, 760);

    connect(m_supplierPage, &SupplierPage::suppliersChanged, this, &SupplierWindow::LoadSupplierList);
    connect(m_list, &ListGrid::currentRowChanged, this, &SupplierWindow::listClicked);
    connect(m_list, &ListGrid::clicked, this, [this] { listClicked(m_list->currentRow()); });
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { nodeClick(node); });

    BuildSupplierTree();
    applyTabRights(args);

    // Every input box and combo box shows where the focus is.
    for (QWidget* field : findChildren<QWidget*>()) {
        const bool inner = qobject_cast<QComboBox*>(field->parentWidget()) ||
                           qobject_cast<QAbstractSpinBox*>(field->parentWidget());
        if ((qobject_cast<QLineEdit*>(field) && !inner) || qobject_cast<QComboBox*>(field))
            shadeOnFocus(field);
    }
    installEnterNavigation(this);
}

void SupplierWindow::BuildSupplierTree()
{
    auto* root = new QTreeWidgetItem(m_tree, {QStringLiteral("供应商管理")});
    root->setData(0, Qt::UserRole, QStringLiteral("bh01"));
    const std::pair<const char*, const char*> children[] = {
        {"bh001", "供应商信息登记"}, {"bh002", "供应商运输工具登记"}, {"bh003", "供应商原材料价格设置"}};
    for (const auto& [key, text] : children) {
        auto* node = new QTreeWidgetItem(root, {QString::fromUtf8(text)});
        node->setData(0, Qt::UserRole, QString::fromLatin1(key));
    }
    m_list->setColWidthsTwips({800, 1200, 2500});
    LoadSupplierList();
    ResetSupplierWindow();
    root->setExpanded(true);
}

void SupplierWindow::ResetSupplierWindow()
{
    m_supplierPage->reset();
    m_tabs->setCurrentIndex(0);
    m_vehiclePage->reset();
    m_pricePage->reset();
    m_paymentPage->reset();
    m_settlementFrame->reset();
}

void SupplierWindow::LoadSupplierList()
{
    const QSignalBlocker block(m_list);
    m_list->clearRows();
    m_list->appendRows(SupplierRegister(m_ctx.db()).sideList());
}

void SupplierWindow::listClicked(int row)
{
    if (row < 1 || row > m_list->dataRows())
        return;
    const int number = m_list->text(row, 0).trimmed().toInt();
    m_supplierPage->showOnly(number);
    m_vehiclePage->showSupplier(number);
    m_pricePage->showSupplier(m_list->text(row, 2).trimmed());
}

void SupplierWindow::nodeClick(QTreeWidgetItem* node)
{
    if (!node)
        return;
    const QString key = node->data(0, Qt::UserRole).toString().mid(2);
    const int tab = QStringList{QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("003")}.indexOf(key);
    if (tab >= 0 && m_tabs->isTabVisible(tab))
        m_tabs->setCurrentIndex(tab);
}

void SupplierWindow::applyTabRights(const WindowArgs& args)
{
    const Session& session = m_ctx.session();
    const int from = args.tabFrom > 0 ? args.tabFrom : kFirstTabSlot;
    const int to = args.tabTo > 0 ? args.tabTo : kFirstTabSlot + kTabCount - 1;
    for (int tab = 0; tab < kTabCount; ++tab) {
        const int slot = kFirstTabSlot + tab;
        m_tabs->setTabVisible(tab, slot >= from && slot <= to && session.tabAllowed(slot));
    }
    const int wanted = args.values.value(QStringLiteral("tab"), 0).toInt();
    if (wanted >= 0 && wanted < kTabCount && m_tabs->isTabVisible(wanted))
        m_tabs->setCurrentIndex(wanted);
    else
        for (int tab = 0; tab < kTabCount; ++tab)
            if (m_tabs->isTabVisible(tab)) {
                m_tabs->setCurrentIndex(tab);
                break;
            }
}

} // namespace yq::suppliers
