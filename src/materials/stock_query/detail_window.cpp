#include "materials/stock_query/detail_window.h"

#include "materials/stock_query/export_path.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/grid_export.h"
#include "ui/list_grid.h"

#include <QAction>
#include <QGridLayout>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace yq::movement {

namespace {

const QColor kTitleShade(192, 192, 192);

} // namespace

std::optional<MovementKey> keyOfArgs(const WindowArgs& args)
{
    const QVariantMap& v = args.values;
    const bool byWarehouse = v.contains(QStringLiteral("库房名称"));
    const bool bySite = v.contains(QStringLiteral("工地名称"));
    if (byWarehouse == bySite)
        return std::nullopt;
    MovementKey key;
    key.category = v.value(QStringLiteral("类别")).toString();
    key.name = v.value(QStringLiteral("品名")).toString();
    key.spec = v.value(QStringLiteral("规格")).toString();
    if (byWarehouse)
        key.warehouse = v.value(QStringLiteral("库房名称")).toString();
    else
        key.site = v.value(QStringLiteral("工地名称")).toString();
    return key;
}

DetailWindow::DetailWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(kDetailWindow);
    auto* outer = new QVBoxLayout(this);
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(m_toolbar->addAction(QStringLiteral("数据导出")), &QAction::triggered, this, &DetailWindow::exportGrid);
    connect(m_toolbar->addAction(QStringLiteral("退出")), &QAction::triggered, this, &QDialog::accept);
    outer->addWidget(m_toolbar);

    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("Picture2"));
    auto* stack = new QGridLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);
    m_grid = new ListGrid(QStringLiteral("MSF"), layoutFormat(Layout::Ordinary), area);
    stack->addWidget(m_grid, 0, 0);
    m_banner = new QPushButton(QStringLiteral("       系统正在导出数据，请稍后。。。。。。。。。"), area);
    m_banner->setObjectName(QStringLiteral("Cmd(6)"));
    m_banner->setStyleSheet(QStringLiteral("background-color: #C0C0FF; font: bold 15.75pt \"宋体\";"));
    m_banner->setMinimumHeight(90);
    m_banner->hide();
    stack->addWidget(m_banner, 0, 0, Qt::AlignCenter);
    outer->addWidget(area, 1);

    if (const std::optional<MovementKey> key = keyOfArgs(args))
        show(*key);
}

void DetailWindow::show(const MovementKey& key)
{
    const MovementDetail detail = movementDetail(m_ctx.db(), m_ctx.session(), key);
    const Layout layout = detail.layout;
    m_grid->clearRows();
    // Later sections use more columns than the header names.
    QString format = layoutFormat(layout);
    for (int c = static_cast<int>(format.count(QLatin1Char('|'))) + 1; c < layoutColumns(layout); ++c)
        format += QStringLiteral("|<");
    m_grid->setFormat(format);
    m_grid->setFixedCols(0);
    if (layout == Layout::Rented)
        m_grid->setColWidthsTwips({2000, 1800, 2000, 1000, 2000, 1500, 1900, 1050, 1300, 1300, 1200, 1200});
    else
        m_grid->setColWidthsTwips({1000, 1800, 1900, 1500, 1000, 1800, 1400, 1300, 1800, 2100, 1200, 2100, 1200, 1200});
    const QList<DetailGridRow> rows = detailGridRows(key.name, detail);
    QList<QStringList> cells;
    cells.reserve(rows.size());
    for (const DetailGridRow& r : rows)
        cells << r.cells;
    m_grid->appendRows(cells);
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].title)
            m_grid->setRowColor(i + 1, kTitleShade);
    if (!detail.ok)
        m_ctx.prompt().message(QStringLiteral("显示明细出错！"));
}

void DetailWindow::exportGrid()
{
    stockquery::exportGridWithStatus(m_ctx, *m_grid, m_banner, this);
}

void registerDetailWindow(WindowRegistry& registry)
{
    registry.add(kDetailWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new DetailWindow(ctx, args, parent);
    });
}

} // namespace yq::movement
