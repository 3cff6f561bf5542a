// The names tab of 原材料参数设置: the material name catalogue.
#include "materials/master/material_master_window.h"

#include "materials/master/master_window_texts.h"
#include "db/db.h"
#include "materials/master/material_names.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

namespace yq {

using namespace master_texts;

void MaterialMasterWindow::LoadNameGrid()
{
    m_msfPM->clearRows();
    FillGrid(m_ctx.db(), *m_msfPM, QStringLiteral("select 编号, 类别, 类别2, 品名 from 材料品名表 order by 编号"));
}

void MaterialMasterWindow::RefreshNames()
{
    LoadNameGrid();
    setKeys(m_keysPM, {1, 6}, {3, 4});
    m_op[Names] = OpState::Idle;
    m_tabTag = QStringLiteral("PM");
}

void MaterialMasterWindow::chooseNameRow(int row)
{
    if (row < 1)
        return;
    m_txtPM[0]->setText(m_msfPM->text(row, 0).trimmed());
    m_cmbPM[0]->setEditText(m_msfPM->text(row, 1).trimmed());
    m_cmbPM[1]->setEditText(m_msfPM->text(row, 2).trimmed());
    m_txtPM[1]->setText(m_msfPM->text(row, 3).trimmed());
    setKeys(m_keysPM, {1, 3, 4, 6}, {});
    m_op[Names] = OpState::Editing;
}

void MaterialMasterWindow::addNameKey()
{
    m_tabTag = QStringLiteral("PM");
    m_txtPM[0]->clear();
    m_txtPM[1]->clear();
    m_txtPM[0]->setText(QString::number(highestNoPlusOne(m_ctx.db(), QStringLiteral("材料品名表"))));
    m_op[Names] = OpState::Adding;
    setKeys(m_keysPM, {4, 6}, {1, 3});
    m_txtPM[1]->setFocus();
}

void MaterialMasterWindow::deleteNameKey()
{
    m_tabTag = QStringLiteral("PM");
    m_op[Names] = OpState::Deleting;
    if (SaveCurrentTab())
        RefreshNames();
}

void MaterialMasterWindow::saveNameKey()
{
    m_tabTag = QStringLiteral("PM");
    if (!ValidateCurrentTab())
        return;
    const OpState op = m_op[Names];
    if (op != OpState::Editing && op != OpState::Deleting &&
        materialNameExists(m_ctx.db(), m_txtPM[1]->text().trimmed())) {
        m_ctx.prompt().message(QStringLiteral("您添加或修改的品名已经存在，请核实"));
        return;
    }
    if (!SaveCurrentTab())
        return;
    RefreshNames();
    if (m_ctx.prompt().ask(kSaved, kAppTitle))
        addNameKey();
}

bool MaterialMasterWindow::saveName()
{
    MaterialName row;
    row.number = wholeOf(m_txtPM[0]->text());
    row.category = m_cmbPM[0]->currentText().trimmed();
    row.subCategory = m_cmbPM[1]->currentText().trimmed();
    SaveOutcome outcome = SaveOutcome::NothingToSave;
    switch (m_op[Names]) {
    case OpState::Adding: {
        row.name = m_txtPM[1]->text().trimmed();
        const NameSaved saved = addMaterialName(m_ctx.db(), row);
        if (saved.outcome == SaveOutcome::Saved)
            m_txtPM[0]->setText(QString::number(saved.number));
        outcome = saved.outcome;
        break;
    }
    case OpState::Editing:
        row.name = m_txtPM[1]->text(); // as typed
        outcome = modifyMaterialName(m_ctx.db(), row);
        break;
    case OpState::Deleting:
        outcome = deleteMaterialName(m_ctx.db(), row.number);
        break;
    case OpState::Idle:
        break;
    }
    if (outcome == SaveOutcome::NotFound)
        m_ctx.prompt().message(kGone);
    return outcome == SaveOutcome::Saved;
}

} // namespace yq
