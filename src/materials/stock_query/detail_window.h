#pragma once

#include "materials/stock_query/movement_detail.h"
#include "ui/window_registry.h"

#include <QDialog>

class QPushButton;
class QToolBar;

namespace yq {
class ListGrid;
}

namespace yq::movement {

inline const QString kDetailWindow = QStringLiteral("原材料库存明细");

// 原材料库存明细: the movements of one material, filled when it opens from
// WindowArgs::values 类别, 品名, 规格 and either 库房名称 (by warehouse) or
// 工地名称 (by site); exported to a workbook.
class DetailWindow : public QDialog {
    Q_OBJECT
public:
    DetailWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

    ListGrid* grid() const { return m_grid; }
    // Fills the grid; the opening does it from the arguments.
    void show(const MovementKey& key);
    // 数据导出 (dialogsave): a path from the save dialog, the banner telling how it went.
    void exportGrid();

    QSize sizeHint() const override { return QSize(1100, 760); }

private:
    AppContext& m_ctx;
    QToolBar* m_toolbar = nullptr;
    ListGrid* m_grid = nullptr; // MSF
    QPushButton* m_banner = nullptr; // Cmd(6)
};

// The key an opener's arguments name; nullopt unless exactly one of
// 库房名称 and 工地名称 is given.
std::optional<MovementKey> keyOfArgs(const WindowArgs& args);

void registerDetailWindow(WindowRegistry& registry);

} // namespace yq::movement
