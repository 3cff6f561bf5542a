#include "admin/oppwd/op_password_window.h"

#include "admin/grid_table.h"
#include "admin/oppwd/op_passwords.h"
#include "db/database_setup.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/enter_navigation.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolBar>

namespace yq {

OpPasswordWindow::OpPasswordWindow(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("重要功能操作密码设置"));
    setWindowTitle(QStringLiteral("重要功能操作密码设置"));
    auto* layout = new QGridLayout(this);

    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("TobarYG"));
    m_add = toolbar->addAction(QStringLiteral("添加"), this, &OpPasswordWindow::startAdd);
    m_delete = toolbar->addAction(QStringLiteral("删除"), this, &OpPasswordWindow::remove);
    m_save = toolbar->addAction(QStringLiteral("保存"), this, &OpPasswordWindow::save);
    toolbar->addAction(QStringLiteral("刷新"), this, &OpPasswordWindow::reset);
    toolbar->addAction(QStringLiteral("退出"), this, &QDialog::reject);
    layout->addWidget(toolbar, 0, 0, 1, 3);

    auto* heading = new QLabel(QStringLiteral("重要功能操作密码设置"), this);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading, 1, 0, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("<font color=red>*</font>操作功能名称"), this), 2, 0);
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("Cmb"));
    m_type->addItems(operationPasswordTypes());
    layout->addWidget(m_type, 2, 1, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("<font color=red>*</font>操作密码："), this), 3, 0);
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("Txt"));
    m_password->setEchoMode(QLineEdit::Password);
    layout->addWidget(m_password, 3, 1, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("注：1.操作功能名称只能在下拉框中选择，不能自行设置"), this), 4, 0, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("2.给用户操作后，为了确保数据安全，请更改这里的操作密码"), this), 5, 0, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("已经设置列表："), this), 6, 0, 1, 3);
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("MSF"));
    layout->addWidget(m_grid, 7, 0, 1, 3);
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int) { chooseRow(row); });
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row, int) {
        if (row >= 0)
            chooseRow(row);
    });
    installEnterNavigation(this);
    resize(560, 480);
    reset();
}

void OpPasswordWindow::setKeys(bool add, bool del, bool save)
{
    m_add->setEnabled(add);
    m_delete->setEnabled(del);
    m_save->setEnabled(save);
}

void OpPasswordWindow::fillList()
{
    const bool blocked = m_grid->blockSignals(true);
    setupGrid(*m_grid, {QStringLiteral("编号"), QStringLiteral("操作功能名称"), QStringLiteral("操作密码 ")},
              {1500, 4000, 2500});
    int n = 0;
    // The stored password never reaches the screen, not even as its hash.
    for (const QString& type : listOpPasswordTypes(m_ctx.db()))
        appendGridRow(*m_grid, {QString::number(++n), type, QStringLiteral("******")});
    m_grid->blockSignals(blocked);
}

void OpPasswordWindow::reset()
{
    m_type->setCurrentIndex(-1);
    m_type->setEnabled(true);
    m_password->clear();
    setKeys(true, false, false);
    m_mode = Mode::Idle;
    fillList();
}

void OpPasswordWindow::startAdd()
{
    reset();
    m_mode = Mode::Add;
    setKeys(false, false, true);
    m_type->setFocus();
}

void OpPasswordWindow::chooseRow(int row)
{
    if (row < 0 || row >= m_grid->rowCount() || !m_grid->item(row, 1))
        return;
    m_type->setCurrentText(m_grid->item(row, 1)->text());
    m_type->setEnabled(false);
    m_password->clear();
    setKeys(false, true, true);
    m_mode = Mode::Change;
}

void OpPasswordWindow::save()
{
    if (m_mode == Mode::Idle)
        return;
    if (m_password->text().trimmed().isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("操作密码不能为空！"));
        m_password->setFocus();
        return;
    }
    const QString type = m_type->currentText().trimmed();
    if (type.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("操作功能名称不能为空！"));
        m_type->setFocus();
        return;
    }
    if (m_mode == Mode::Add) {
        const OpPasswordSave r = addOpPassword(m_ctx.db(), type, m_password->text());
        if (r == OpPasswordSave::AlreadySet) {
            m_ctx.prompt().message(QStringLiteral("该操作功能已经设置请检查！"));
            return;
        }
        if (r == OpPasswordSave::Failed)
            return;
    } else if (!setOpPassword(m_ctx.db(), type, m_password->text())) {
        return;
    }
    reset();
    if (m_ctx.prompt().ask(QStringLiteral("保存成功，是否继续添加下一条记录?")))
        startAdd();
}

void OpPasswordWindow::remove()
{
    if (m_mode != Mode::Change)
        return;
    deleteOpPassword(m_ctx.db(), m_type->currentText().trimmed());
    reset();
}

} // namespace yq
