#include "pickers/material/cl_select.h"

#include "db/db.h"
#include "pickers/material/category_tree.h"
#include "session/session.h"

namespace yq::matpick {

ClSelect::ClSelect(Db& db, const Session& session, StockPickRequest request)
    : StockPicker(db, session, request, *findMode(clSelectModes(), request.mode))
{
}

void ClSelect::load()
{
    m_rows.clear();
    m_rows.fillDone();
    m_box.clear();
    m_nodeChosen = false;
}

bool ClSelect::fixedWarehouse() const
{
    return m_mode.mode == 46;
}

SqlClause ClSelect::warehouseNamesQuery() const
{
    const SqlClause scope = m_session.warehouses.in(QStringLiteral("编号"));
    return {QStringLiteral("select 名称 from 库房信息表 where") + scope.sql + QStringLiteral(" order by 编号"), scope.args};
}

void ClSelect::chooseWarehouse(const QString& name)
{
    m_box = name;
    m_boxNo.reset();
    const QVariant no = m_db.firstValue(QStringLiteral("select 编号 from 库房信息表 where 名称 = ?"), {name.trimmed()});
    if (!isNothing(no))
        m_boxNo = no.toInt();
    buildTree();
}

void ClSelect::buildTree()
{
    m_tree.clear();
    TreeNode root;
    root.key = QStringLiteral("bh");
    root.text = m_box;
    root.image = 1;
    root.isRoot = true;
    m_tree << root;
    if (!m_boxNo)
        return;
    const Rows pairs = m_db.rows(QStringLiteral("select distinct 类别, 类别2 from 材料类别 where 库房编号 = ?"), {*m_boxNo});
    addCategoryNodes(m_tree, 0, categoryGroups(pairs.records));
}

bool ClSelect::nodeClick(int node)
{
    if (node < 0 || node >= m_tree.size() || m_tree[node].isRoot)
        return true;
    return listNode(m_box.trimmed(), m_tree[node]);
}

ClSelect::Search ClSelect::search(const QString& keyword)
{
    if (m_box.trimmed().isEmpty())
        return Search::NoWarehouse;
    if (!m_nodeChosen) {
        // The chosen warehouse as a whole; an unknown name lists nothing.
        const SqlClause warehouse = m_boxNo ? SqlClause{QStringLiteral("库房编号 = ?"), {*m_boxNo}}
                                            : SqlClause{QStringLiteral("1 = 0"), {}};
        m_query = modeQuery({warehouse});
        m_queryWarehouse = m_box.trimmed();
    }
    // After a node click its query, also when another warehouse was chosen
    // since: its rows keep the warehouse they come from.
    return loadList(keyword) ? Search::Listed : Search::Failed;
}

} // namespace yq::matpick
