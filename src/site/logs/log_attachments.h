#pragma once

#include "site/logs/site_logs.h"

#include <QWidget>

#include <optional>

class QPushButton;

namespace yq {
class AppContext;
class ListGrid;
}

namespace yq::site {

// The tab "日志附件": the attachment grid `MSFFj` of the log in the sheet
// with `Cmd(1)` "导入", `Cmd(2)` "查看" and `Cmd(3)` "删除". Files are stored
// and removed at once, under the log's attachment id, whoever uploaded them.
class LogAttachmentPanel : public QWidget {
    Q_OBJECT
public:
    explicit LogAttachmentPanel(AppContext& ctx, QWidget* parent = nullptr);

    // The log whose files the panel shows (nullopt: no log in the sheet).
    void setOwner(const std::optional<LogKey>& key) { m_owner = key; }
    // Empties the grid to its header (ClearAttachmentGrid).
    void clearGrid();
    // Lists the owner's stored files.
    void list();
    // "导入" and "删除" follow the log's lock; "查看" is always usable.
    void setChangeable(bool on);

    void add();
    void view();
    void remove();

    ListGrid* grid() const { return m_grid; }

private:
    AppContext& m_ctx;
    ListGrid* m_grid = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    std::optional<LogKey> m_owner;
};

} // namespace yq::site
