// The warehouse tab of 原材料参数设置: warehouses and the user's rights to them.
#include "materials/master/material_master_window.h"

#include "materials/master/master_window_texts.h"
#include "admin/oppwd/op_password_prompt.h"
#include "admin/oppwd/op_passwords.h"
#include "db/db.h"
#include "materials/master/warehouses.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"

#include <QAction>
#include <QLineEdit>

namespace yq {

using namespace master_texts;

void MaterialMasterWindow::LoadWarehouseGrid()
{
    m_msfKF->clearRows();
    const SqlClause mine = m_ctx.session().warehouses.in(QStringLiteral("编号"));
    FillGrid(m_ctx.db(), *m_msfKF, QStringLiteral("select 编号, 名称 from 库房信息表 where") + mine.sql + " order by 编号",
             mine.args);
}

void MaterialMasterWindow::chooseWarehouseRow(int row)
{
    if (row < 1)
        return;
    m_txtKF[0]->setText(m_msfKF->text(row, 0).trimmed());
    m_txtKF[1]->setText(m_msfKF->text(row, 1).trimmed());
    setKeys(m_keysKF, {1, 3, 4, 5}, {});
    m_op[Warehouses] = OpState::Editing;
}

void MaterialMasterWindow::addWarehouseKey()
{
    m_tabTag = QStringLiteral("KF");
    m_op[Warehouses] = OpState::Adding;
    m_txtKF[0]->clear();
    m_txtKF[1]->clear();
    m_txtKF[0]->setText(QString::number(proposeWarehouseNo(m_ctx.db())));
    setKeys(m_keysKF, {4, 5}, {1, 3});
    m_txtKF[1]->setFocus();
}

void MaterialMasterWindow::deleteWarehouseKey()
{
    m_tabTag = QStringLiteral("KF");
    m_op[Warehouses] = OpState::Deleting;
    if (SaveCurrentTab())
        ResetWindow();
}

void MaterialMasterWindow::saveWarehouseKey()
{
    m_tabTag = QStringLiteral("KF");
    if (!ValidateCurrentTab())
        return;
    if (m_op[Warehouses] != OpState::Deleting && warehouseNameExists(m_ctx.db(), m_txtKF[1]->text().trimmed())) {
        m_ctx.prompt().message(QStringLiteral("您添加或修改的库房已经存在，请核实"));
        return;
    }
    if (!SaveCurrentTab())
        return;
    ResetWindow();
    if (m_ctx.prompt().ask(kSaved, kAppTitle))
        addWarehouseKey();
}

bool MaterialMasterWindow::saveWarehouse()
{
    const int number = wholeOf(m_txtKF[0]->text().trimmed());
    const QString name = m_txtKF[1]->text().trimmed();
    switch (m_op[Warehouses]) {
    case OpState::Adding: {
        const bool grant = m_ctx.prompt().ask(QStringLiteral("是否让当前用户管理该库房物资？"), kAppTitle);
        return addWarehouse(m_ctx, number, name, grant).outcome == SaveOutcome::Saved;
    }
    case OpState::Editing: {
        const SaveOutcome outcome = renameWarehouse(m_ctx.db(), number, name);
        if (outcome == SaveOutcome::NotFound)
            m_ctx.prompt().message(kGone);
        return outcome == SaveOutcome::Saved;
    }
    case OpState::Deleting:
        if (!m_ctx.prompt().ask(
                QStringLiteral("您确认删除该库房吗,确认后将连同该库房材料库信息也一同被删除，请慎重操作？")))
            return false;
        // Closed without the right password: nothing deleted, the window is reset.
        if (!askOperationPassword(m_ctx, op_type::kDeleteWarehouse))
            return true;
        return deleteWarehouse(m_ctx, number) == SaveOutcome::Saved;
    case OpState::Idle:
        break;
    }
    return false;
}

} // namespace yq
