#include "pickers/material/cl_select_window.h"

#include "pickers/batch/pick_rows_model.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/list_fill.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace yq::matpick {

ClSelectWindow::ClSelectWindow(AppContext& ctx, StockPickRequest request, QWidget* parent)
    : StockPickerWindow(ctx, std::make_unique<ClSelect>(ctx.db(), ctx.session(), std::move(request)), parent)
{
    m_cl = static_cast<ClSelect*>(m_picker.get());
    setObjectName(QStringLiteral("FrmClSelect"));
    setWindowTitle(QStringLiteral("材料批量选取"));
    placeKeys({m_ok, m_exit, m_add});

    auto* label = new QLabel(QStringLiteral("请选择库房"), this);
    label->setObjectName(QStringLiteral("Label2"));
    m_box = new QComboBox(this);
    m_box->setObjectName(QStringLiteral("Cmb"));
    m_box->setMinimumContentsLength(12);
    m_strip->insertWidget(0, label);
    m_strip->insertWidget(1, m_box);
    connect(m_box, &QComboBox::activated, this, [this](int index) {
        m_cl->chooseWarehouse(m_box->itemText(index));
        showTree();
    });
    reload();
}

void ClSelectWindow::reload()
{
    if (m_cl->fixedWarehouse()) {
        m_box->clear();
        m_box->addItem(m_cl->request().sourceWarehouse);
    } else {
        const SqlClause q = m_cl->warehouseNamesQuery();
        FillCombo(m_ctx.db(), m_box, q.sql, q.args);
    }
    m_box->setCurrentIndex(-1);
    m_cl->load();
    showList();
    showKeyword();
}

void ClSelectWindow::nodeClicked(int node)
{
    m_cl->nodeClick(node);
    showList();
}

void ClSelectWindow::keywordChanged(const QString& text)
{
    if (m_cl->search(text) == ClSelect::Search::NoWarehouse) {
        m_ctx.prompt().message(QStringLiteral("请选择库房再进行模糊查询！"));
        return;
    }
    showList();
}

} // namespace yq::matpick
