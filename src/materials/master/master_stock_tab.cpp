// The stock tab of 原材料参数设置: stock rows per warehouse, the category tree, the import.
#include "materials/master/material_master_window.h"

#include "materials/master/master_window_texts.h"
#include "db/db.h"
#include "lookups/lookups.h"
#include "materials/master/stock_import.h"
#include "materials/master/stock_items.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "sheets/sheet_reader.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "ui/sheet_file_picker.h"
#include "util/numbers.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>

namespace yq {

using namespace master_texts;

namespace {

QString categoryKey(const QString& category, const QString& subCategory = {})
{
    QString key = kRootKey + QLatin1Char(',') + category;
    if (!subCategory.isEmpty())
        key += QLatin1Char(',') + subCategory;
    return key;
}

} // namespace

void MaterialMasterWindow::LoadCategoryTree()
{
    m_tree->clear();
    auto* root = new QTreeWidgetItem(m_tree, {m_cmb->currentText()});
    root->setData(0, Qt::UserRole, kRootKey);
    for (const CategoryNode& node : categoryTree(m_ctx.db(), m_cmb->currentText())) {
        auto* category = new QTreeWidgetItem(root, {node.category});
        category->setData(0, Qt::UserRole, categoryKey(node.category));
        for (const QString& sub : node.subCategories) {
            auto* second = new QTreeWidgetItem(category, {sub});
            second->setData(0, Qt::UserRole, categoryKey(node.category, sub));
        }
    }
    root->setExpanded(true);
}

void MaterialMasterWindow::nodeClicked(QTreeWidgetItem* node)
{
    m_tabs->setCurrentIndex(Stock);
    clearStockFields();
    const QString key = node->data(0, Qt::UserRole).toString();
    if (key.size() < 4)
        return;
    const QStringList parts = (key.mid(3) + QLatin1Char(',')).split(QLatin1Char(','));
    const StockList list = listStockItems(m_ctx.db(), m_cmb->currentText(), parts.value(0), parts.value(1));
    m_msfSL->clearRows();
    QList<QStringList> rows;
    rows.reserve(list.rows.size());
    for (const StockListRow& row : list.rows)
        rows << row.cells;
    m_msfSL->appendRows(rows);
}

void MaterialMasterWindow::chooseStockRow(int row)
{
    if (row < 1)
        return;
    const std::array<QLineEdit*, 10> texts{m_txtSL[0], nullptr, nullptr, nullptr, m_txtSL[1],
                                           m_txtSL[2], nullptr, nullptr, m_txtSL[4], m_txtSL[3]};
    const std::array<QComboBox*, 10> boxes{nullptr, m_cmbSL[0], m_cmbSL[3], m_cmbSL[1], nullptr,
                                           nullptr, m_cmbSL[4], m_cmbSL[2], nullptr, nullptr};
    for (int col = 0; col < 10; ++col) {
        const QString cell = m_msfSL->text(row, col).trimmed();
        if (texts[col])
            texts[col]->setText(cell); // 金额 last: the stored amount stays
        else
            boxes[col]->setEditText(cell);
    }
    setKeys(m_keysSL, {1, 2, 3, 4, 5, 6}, {});
    m_txtSL[0]->setEnabled(false);
    m_rowKfNo = 0;
    if (!m_cmbSL[2]->currentText().trimmed().isEmpty()) {
        const auto no = warehouseOfBox();
        m_rowKfNo = no.value_or(0);
    }
    m_op[Stock] = OpState::Editing;
}

std::optional<int> MaterialMasterWindow::warehouseOfBox()
{
    const QString name = m_cmbSL[2]->currentText().trimmed();
    if (name.isEmpty())
        return 0;
    const auto no = GetNoByName(m_ctx.db(), m_ctx.prompt(), NoByName::Warehouse, name);
    if (!no || no->isEmpty()) {
        m_ctx.prompt().message(kNotRegistered);
        return std::nullopt;
    }
    return wholeOf(*no);
}

void MaterialMasterWindow::addStockKey()
{
    m_op[Stock] = OpState::Adding;
    for (QLineEdit* e : {m_txtSL[1], m_txtSL[2], m_txtSL[3], m_txtSL[4]})
        e->clear();
    m_cmbSL[4]->setEditText(QString());
    m_txtSL[0]->setEnabled(true);
    m_proposedStockNo = highestNoPlusOne(m_ctx.db(), QStringLiteral("材料规格表"));
    m_txtSL[0]->setText(QString::number(*m_proposedStockNo));
    setKeys(m_keysSL, {4, 5, 6}, {1, 2, 3});
    m_txtSL[0]->setFocus();
}

void MaterialMasterWindow::deleteStockKey()
{
    m_op[Stock] = OpState::Deleting;
    if (!saveStock())
        return;
    if (const int row = m_msfSL->currentRow(); row >= 1)
        m_msfSL->removeRow(row);
}

void MaterialMasterWindow::saveStockKey()
{
    if (m_txtSL[2]->text().isEmpty())
        m_txtSL[2]->setText(QStringLiteral("0"));
    if (!ValidateCurrentTab() || !SaveCurrentTab())
        return;
    if (m_ctx.prompt().ask(kSaved, kAppTitle)) {
        addStockKey();
        return;
    }
    for (QLineEdit* e : {m_txtSL[1], m_txtSL[2], m_txtSL[4], m_txtSL[3], m_txtSL[0]})
        e->clear();
    m_cmbSL[4]->setEditText(QString());
    m_cmbSL[2]->setEditText(QString());
    setKeys(m_keysSL, {1, 4, 5, 6}, {2, 3});
}

bool MaterialMasterWindow::saveStock()
{
    const OpState op = m_op[Stock];
    if (op == OpState::Idle)
        return false;
    if (!warehouseOfBox())
        return false;
    const auto number = wholeNumber(leadingNumber(m_txtSL[0]->text()));
    if (!number)
        return refuse(m_txtSL[0], QStringLiteral("编号超出范围！"));
    StockWrite w;
    w.op = op;
    w.rowWarehouseNo = m_rowKfNo;
    w.scope = m_ctx.session().warehouses;
    if (op == OpState::Adding)
        w.proposedNo = m_proposedStockNo;
    StockItem& it = w.item;
    it.number = *number;
    it.category = m_cmbSL[0]->currentText().trimmed();
    it.subCategory = m_cmbSL[3]->currentText().trimmed();
    it.name = m_cmbSL[1]->currentText().trimmed();
    it.spec = m_txtSL[1]->text().trimmed();
    it.unit = m_cmbSL[4]->currentText().trimmed();
    it.quantity = leadingNumber(m_txtSL[2]->text());
    it.averagePrice = leadingNumber(m_txtSL[4]->text());
    it.amount = leadingNumber(m_txtSL[3]->text());
    it.warehouse = m_cmbSL[2]->currentText().trimmed();

    const StockSaved saved = saveStockItem(m_ctx.db(), w);
    switch (saved.status) {
    case StockSaveStatus::Saved:
        if (op == OpState::Adding && saved.number != *number)
            m_txtSL[0]->setText(QString::number(saved.number));
        return true;
    case StockSaveStatus::DuplicateOnAdd:
        m_ctx.prompt().message(QStringLiteral("您添加材料信息在本材料库房中已经存在，请核实"));
        break;
    case StockSaveStatus::DuplicateOnModify:
        m_ctx.prompt().message(QStringLiteral("您修改的材料信息在本材料库房中已经存在，请核实"));
        break;
    case StockSaveStatus::UnknownWarehouse:
        m_ctx.prompt().message(kNotRegistered);
        break;
    case StockSaveStatus::NotFound:
        m_ctx.prompt().message(kGone);
        break;
    case StockSaveStatus::OutOfScope:
        m_ctx.prompt().message(kNotYourWarehouse);
        break;
    case StockSaveStatus::NothingToSave:
    case StockSaveStatus::Failed:
        break;
    }
    return false;
}

void MaterialMasterWindow::fillWarehouseChoices()
{
    const SqlClause mine = m_ctx.session().warehouses.in(QStringLiteral("编号"));
    FillCombo(m_ctx.db(), m_cmbSL[2], QStringLiteral("select 名称 from 库房信息表 where") + mine.sql +
                                          QStringLiteral(" order by 编号"),
              mine.args);
}

void MaterialMasterWindow::fillStockCombo(int index)
{
    Db& db = m_ctx.db();
    const QString category = m_cmbSL[0]->currentText().trimmed();
    switch (index) {
    case 0:
        FillCombo(db, m_cmbSL[0], QStringLiteral("select distinct 类别 from 材料信息"));
        break;
    case 3:
        if (category.isEmpty()) {
            m_ctx.prompt().message(kChooseCategory);
            break;
        }
        FillCombo(db, m_cmbSL[3], QStringLiteral("select distinct 类别2 from 材料信息 where 类别 = ?"), {category});
        break;
    case 1: {
        if (category.isEmpty()) {
            m_ctx.prompt().message(kChooseCategory);
            break;
        }
        QString sql = QStringLiteral("select 品名 from 材料信息 where 类别 = ?");
        Args args{category};
        if (const QString sub = m_cmbSL[3]->currentText().trimmed(); !sub.isEmpty()) {
            sql += QStringLiteral(" and 类别2 = ?");
            args << sub;
        }
        FillCombo(db, m_cmbSL[1], sql, args);
        break;
    }
    case 2:
        fillWarehouseChoices();
        break;
    default:
        break; // the unit is typed
    }
}

void MaterialMasterWindow::updateAmount()
{
    m_txtSL[3]->setText(plainNumber(leadingNumber(m_txtSL[2]->text()) * leadingNumber(m_txtSL[4]->text())));
}

void MaterialMasterWindow::importKey()
{
    const QString file = ChooseImportFile(m_ctx, kImportExplanation, this);
    if (file.isEmpty())
        return;
    const StockImportResult result = ImportStockWorkbook(m_ctx.db(), file, &m_ctx.session().warehouses);
    m_ctx.prompt().message(result.ok ? QStringLiteral("数据导入成功！") : result.message, kAppTitle);
}

void MaterialMasterWindow::queryKey()
{
    if (m_hooks.queryStock)
        m_hooks.queryStock(m_ctx, m_msfSL);
    setKeys(m_keysSL, {4, 5, 6}, {1, 2, 3});
}

} // namespace yq
