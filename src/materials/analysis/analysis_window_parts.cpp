#include "materials/analysis/analysis_window_parts.h"

#include "session/app_context.h"
#include "ui/list_grid.h"
#include "ui/window_registry.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QToolBar>

namespace yq::analysis {

QToolBar* analysisToolbar(QWidget* parent, const QStringList& captions, std::function<void(int)> pressed)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (int i = 0; i < captions.size(); ++i) {
        QAction* a = bar->addAction(captions[i]);
        a->setObjectName(captions[i]);
        QObject::connect(a, &QAction::triggered, bar, [pressed, i] { pressed(i + 1); });
    }
    return bar;
}

QPushButton* busyBanner(QWidget* parent)
{
    auto* b = new QPushButton(kBusyCaption, parent);
    b->setObjectName(QStringLiteral("Cmd"));
    b->setEnabled(false);
    b->hide();
    return b;
}

QComboBox* conditionBox(const QString& name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumContentsLength(12);
    return box;
}

void highlightRow(ListGrid* grid, int& hiRow, int row)
{
    if (hiRow >= 1 && hiRow <= grid->dataRows())
        for (int c = 1; c < grid->cols(); ++c)
            grid->setCellColor(hiRow, c, QColor(255, 255, 255));
    if (row >= 1 && row <= grid->dataRows())
        for (int c = 1; c < grid->cols(); ++c)
            grid->setCellColor(row, c, QColor(128, 128, 255));
    hiRow = row;
}

bool stockDetailAvailable(AppContext& ctx)
{
    return ctx.windows().has(kStockDetailWindow);
}

bool openStockDetail(AppContext& ctx, const ListGrid* grid, int row, const QString& site, QWidget* parent)
{
    if (!stockDetailAvailable(ctx) || row < 1)
        return false;
    WindowArgs args;
    args.values.insert(QStringLiteral("类别"), grid->text(row, 1));
    args.values.insert(QStringLiteral("品名"), grid->text(row, 2));
    args.values.insert(QStringLiteral("规格"), grid->text(row, 3));
    args.values.insert(QStringLiteral("工地名称"), site.trimmed());
    return ctx.windows().openModal(kStockDetailWindow, ctx, args, parent) >= 0;
}

} // namespace yq::analysis
