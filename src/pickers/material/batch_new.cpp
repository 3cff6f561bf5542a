#include "pickers/material/batch_new.h"

#include "db/db.h"
#include "pickers/material/category_tree.h"
#include "session/session.h"
#include "ui/value_text.h"

#include <QHash>

namespace yq::matpick {

BatchNew::BatchNew(Db& db, const Session& session, StockPickRequest request)
    : StockPicker(db, session, request, *findMode(batchNewModes(), request.mode))
{
}

void BatchNew::load()
{
    m_rows.clear();
    m_rows.fillDone();
    buildTree();
    m_nodeChosen = false;
}

void BatchNew::buildTree()
{
    m_tree.clear();
    TreeNode root;
    root.key = QStringLiteral("bh");
    root.text = QStringLiteral("所有库房");
    root.image = 1;
    root.isRoot = true;
    m_tree << root;

    const SqlClause scope = m_session.warehouses.in(QStringLiteral("编号"));
    const Rows warehouses = m_db.rows(
        QStringLiteral("select 编号, 名称 from 库房信息表 where") + scope.sql + QStringLiteral(" order by 编号"), scope.args);
    if (warehouses.empty())
        return;
    // The category pairs of all these warehouses at once, within the class.
    const SqlClause stockScope = m_session.warehouses.in(QStringLiteral("库房编号"));
    const SqlClause cls = inList(QStringLiteral("类别"), classCategories(int(m_request.categoryClass)));
    const Rows pairs = m_db.rows(QStringLiteral("select distinct 库房编号, 类别, 类别2 from 材料类别 where")
                                     + stockScope.sql + QStringLiteral(" and") + cls.sql,
                                 stockScope.args + cls.args);
    QHash<int, QList<QSqlRecord>> byWarehouse;
    for (const QSqlRecord& r : pairs)
        byWarehouse[r.value(QStringLiteral("库房编号")).toInt()] << r;

    for (const QSqlRecord& w : warehouses) {
        TreeNode node;
        node.warehouse = valueText(w.value(QStringLiteral("名称")));
        node.key = root.key + QLatin1Char(',') + node.warehouse;
        node.text = node.warehouse;
        node.parent = 0;
        node.image = 1;
        m_tree << node;
        addCategoryNodes(m_tree, int(m_tree.size()) - 1,
                         categoryGroups(byWarehouse.value(w.value(QStringLiteral("编号")).toInt())));
    }
}

bool BatchNew::nodeClick(int node)
{
    if (node < 0 || node >= m_tree.size() || m_tree[node].isRoot)
        return true;
    return listNode(m_tree[node].warehouse, m_tree[node]);
}

BatchNew::Search BatchNew::search(const QString& keyword)
{
    if (!m_nodeChosen)
        return Search::NoNode;
    return loadList(keyword) ? Search::Listed : Search::Failed;
}

} // namespace yq::matpick
