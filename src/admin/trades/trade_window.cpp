#include "admin/trades/trade_window.h"

#include "admin/grid_table.h"
#include "admin/trades/trades.h"
#include "seams/prompt.h"
#include "session/app_context.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace yq {

namespace {

enum Button { Add, Delete, Change, Save, Quit, Cancel };

} // namespace

TradeWindow::TradeWindow(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("职务设置"));
    setWindowTitle(QStringLiteral("部门设置"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("编号"), this), 0, 0);
    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("Txt(0)"));
    // The number is proposed and taken again at save; it is not typed.
    m_number->setReadOnly(true);
    layout->addWidget(m_number, 0, 1, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("部门"), this), 1, 0);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("Txt(1)"));
    layout->addWidget(m_name, 1, 1, 1, 3);

    const QStringList captions = {QStringLiteral("添加"), QStringLiteral("删除"), QStringLiteral("修改"),
                                  QStringLiteral("保存"), QStringLiteral("退出"), QStringLiteral("取消")};
    // Two rows of three: 添加 修改 删除 / 取消 保存 退出.
    const int cell[6][2] = {{2, 1}, {2, 3}, {2, 2}, {3, 2}, {3, 3}, {3, 1}};
    for (int i = 0; i < 6; ++i) {
        m_cmd[i] = new QPushButton(captions[i], this);
        m_cmd[i]->setObjectName(QStringLiteral("Cmd(%1)").arg(i));
        layout->addWidget(m_cmd[i], cell[i][0], cell[i][1]);
    }
    connect(m_cmd[Add], &QPushButton::clicked, this, &TradeWindow::add);
    connect(m_cmd[Delete], &QPushButton::clicked, this, &TradeWindow::remove);
    connect(m_cmd[Change], &QPushButton::clicked, this, &TradeWindow::change);
    connect(m_cmd[Save], &QPushButton::clicked, this, &TradeWindow::save);
    connect(m_cmd[Quit], &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cmd[Cancel], &QPushButton::clicked, this, &TradeWindow::reload);

    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("MSF"));
    layout->addWidget(m_grid, 0, 4, 4, 1);
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int) { chooseRow(row); });
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row, int) { chooseRow(row); });
    reload();
}

void TradeWindow::reload()
{
    m_mode = 0;
    const bool blocked = m_grid->blockSignals(true);
    setupGrid(*m_grid, {QStringLiteral("编号"), QStringLiteral("部门")}, {800, 3000});
    for (const Trade& t : listTrades(m_ctx.db()))
        appendGridRow(*m_grid, {QString::number(t.number), t.name});
    m_grid->blockSignals(blocked);
    for (int b : {Add, Delete, Change, Save})
        m_cmd[b]->setEnabled(true);
}

void TradeWindow::chooseRow(int row)
{
    if (row < 0 || row >= m_grid->rowCount())
        return;
    m_number->setText(m_grid->item(row, 0)->text().trimmed());
    m_name->setText(m_grid->item(row, 1) ? m_grid->item(row, 1)->text().trimmed() : QString());
}

void TradeWindow::add()
{
    m_name->clear();
    m_number->setText(QString::number(nextTradeNo(m_ctx.db())));
    m_name->setFocus();
    m_mode = 1;
    m_cmd[Delete]->setEnabled(false);
    m_cmd[Change]->setEnabled(false);
}

void TradeWindow::change()
{
    m_name->setFocus();
    m_cmd[Add]->setEnabled(false);
    m_cmd[Delete]->setEnabled(false);
    m_mode = 2;
}

void TradeWindow::save()
{
    const QString name = m_name->text().trimmed();
    if (tradeNameExists(m_ctx.db(), name)) {
        m_ctx.prompt().message(QStringLiteral("该工种名称已经存在，请检查！"));
        return;
    }
    TradeSave r = TradeSave::Saved;
    if (m_mode == 1) {
        int number = 0;
        r = addTrade(m_ctx.db(), name, &number);
        if (r == TradeSave::Saved)
            m_number->setText(QString::number(number));
    } else if (m_mode == 2) {
        r = renameTrade(m_ctx.db(), m_number->text().trimmed().toInt(), name);
    }
    if (r == TradeSave::NameTaken) {
        m_ctx.prompt().message(QStringLiteral("该工种名称已经存在，请检查！"));
        return;
    }
    if (r == TradeSave::Failed)
        return;
    reload();
}

void TradeWindow::remove()
{
    if (m_number->text().trimmed().isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("您没有选择要删除的记录，不能删除！"));
        return;
    }
    if (deleteTrade(m_ctx.db(), m_number->text().trimmed().toInt()))
        reload();
}

} // namespace yq
