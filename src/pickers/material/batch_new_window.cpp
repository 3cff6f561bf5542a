#include "pickers/material/batch_new_window.h"

#include "seams/prompt.h"
#include "session/app_context.h"

namespace yq::matpick {

BatchNewWindow::BatchNewWindow(AppContext& ctx, StockPickRequest request, QWidget* parent)
    : StockPickerWindow(ctx, std::make_unique<BatchNew>(ctx.db(), ctx.session(), std::move(request)), parent)
{
    m_new = static_cast<BatchNew*>(m_picker.get());
    setObjectName(QStringLiteral("批量选取New"));
    setWindowTitle(QStringLiteral("批量选取New"));
    placeKeys({m_add, m_exit, m_ok});
    reload();
}

void BatchNewWindow::reload()
{
    m_new->load();
    showTree();
    showList();
    showKeyword();
}

void BatchNewWindow::nodeClicked(int node)
{
    m_new->nodeClick(node);
    showList();
}

void BatchNewWindow::keywordChanged(const QString& text)
{
    if (m_new->search(text) == BatchNew::Search::NoNode) {
        m_ctx.prompt().message(QStringLiteral("请用鼠标点击选择左侧目录树中的库房或材料类别再进行模糊查询！"));
        return;
    }
    showList();
}

} // namespace yq::matpick
