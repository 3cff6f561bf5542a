#include "admin/history/audit_history_window.h"

#include "admin/grid_table.h"
#include "documents/audit_history.h"
#include "session/app_context.h"

#include <QTableWidget>
#include <QVBoxLayout>

namespace yq {

AuditHistoryWindow::AuditHistoryWindow(AppContext& ctx, const AuditHistoryKey& key, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmShLs"));
    setWindowTitle(QStringLiteral("单据审核历史查询"));
    auto* grid = new QTableWidget(this);
    grid->setObjectName(QStringLiteral("MSF"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid);
    setupGrid(*grid,
              {QStringLiteral("序号"), QStringLiteral("审核日期"), QStringLiteral("审核状态"), QStringLiteral("审核人"),
               QStringLiteral("审核意见"), QStringLiteral("审核级别")},
              {800, 2000, 1200, 1300, 3600, 900});
    int n = 0;
    for (const AuditHistoryRow& r : readAuditHistory(ctx.db(), key))
        appendGridRow(*grid, {QString::number(++n), r.date, r.state, r.auditor, r.opinion, r.level});
    resize(700, 360);
}

} // namespace yq
