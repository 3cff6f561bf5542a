#include "documents/ui/list_panel.h"

#include "seams/prompt.h"
#include "ui/list_grid.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace yq {

ListPanel::ListPanel(Prompt& prompt, QWidget* parent)
    : QWidget(parent), m_prompt(prompt), m_grid(new ListGrid(this)), m_hint(new QLabel(this)),
      m_toolbar(new QToolBar(this)), m_previous(new QPushButton(QStringLiteral("上一条"), this)),
      m_next(new QPushButton(QStringLiteral("下一条"), this))
{
    setObjectName(QStringLiteral("Picture2"));
    m_grid->setObjectName(QStringLiteral("MSF"));
    auto* title = new QLabel(QStringLiteral("数据显示区"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    m_hint->setWordWrap(true);
    m_hint->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title);
    layout->addWidget(m_hint);
    layout->addWidget(m_grid, 1);

    // Made here but placed by the window; hidden until they have a use.
    m_toolbar->setObjectName(QStringLiteral("Toolbar2"));
    connect(m_toolbar->addAction(QStringLiteral("查询结果")), &QAction::triggered, this, [this] { show(); });
    m_previous->setObjectName(QStringLiteral("Command2(1)"));
    m_next->setObjectName(QStringLiteral("Command2(2)"));
    for (QWidget* w : {static_cast<QWidget*>(m_toolbar), static_cast<QWidget*>(m_previous),
                       static_cast<QWidget*>(m_next)})
        w->hide();

    connect(m_grid, &ListGrid::rowDoubleClicked, this, &ListPanel::choose);
    connect(m_previous, &QPushButton::clicked, this, &ListPanel::stepPrevious);
    connect(m_next, &QPushButton::clicked, this, &ListPanel::stepNext);
}

void ListPanel::setHeader(const QString& format, const QList<int>& widthsTwips)
{
    m_grid->setFormat(format);
    for (int c = 0; c < widthsTwips.size(); ++c)
        m_grid->setColWidthTwips(c, widthsTwips[c]);
}

void ListPanel::setHint(const QString& hint)
{
    m_hint->setText(hint);
    m_hint->setVisible(!hint.isEmpty());
}

void ListPanel::forgetPosition()
{
    m_curRow = 0;
    m_rowCount = 0;
    m_previous->hide();
    m_next->hide();
}

void ListPanel::setRows(const QList<QStringList>& rows)
{
    clearRows();
    m_grid->appendRows(rows);
}

void ListPanel::clearRows()
{
    m_grid->clearRows();
    forgetPosition();
}

void ListPanel::showList()
{
    show();
    m_toolbar->show();
}

void ListPanel::hideAll()
{
    hide();
    m_toolbar->hide();
    m_previous->hide();
    m_next->hide();
}

void ListPanel::choose(int row)
{
    if (row >= 1 && row <= m_grid->dataRows())
        emit rowChosen(row);
}

void ListPanel::acceptChosen(int row)
{
    m_curRow = row;
    m_rowCount = m_grid->rows();
    hide();
    const bool several = m_grid->dataRows() >= 2;
    m_previous->setVisible(several);
    m_next->setVisible(several);
}

void ListPanel::stepPrevious()
{
    if (m_curRow <= 1) {
        m_prompt.message(QStringLiteral("已经到了第一条！"));
        return;
    }
    m_grid->setCurrentRow(m_curRow - 1);
    choose(m_curRow - 1);
}

void ListPanel::stepNext()
{
    if (m_curRow >= m_rowCount - 1) {
        m_prompt.message(QStringLiteral("已经到了最后一条！"));
        return;
    }
    m_grid->setCurrentRow(m_curRow + 1);
    choose(m_curRow + 1);
}

} // namespace yq
