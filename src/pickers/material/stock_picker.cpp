#include "pickers/material/stock_picker.h"

#include "db/db.h"
#include "pickers/batch/material_modes.h"
#include "pickers/batch/material_picker.h"
#include "pickers/material/hand_over.h"
#include "session/scopes.h"

namespace yq::matpick {

StockPicker::StockPicker(Db& db, const Session& session, StockPickRequest request, const PickerMode& mode)
    : m_db(db), m_session(session), m_request(std::move(request)), m_mode(mode)
{
}

QStringList StockPicker::headers()
{
    return batch::materialHeaders(batch::MaterialLayout::Designed);
}

void StockPicker::columnClick(int col)
{
    batch::sortMaterialRows(m_rows, col);
}

batch::ConfirmOutcome StockPicker::ok()
{
    return handOver(m_mode.handOver, m_rows, m_request, warehouseNow());
}

batch::ConfirmOutcome StockPicker::doubleClick(int row)
{
    if (row < 0 || row >= m_rows.count())
        return {};
    m_rows.flipFlag();
    m_rows.setTicked(row, true);
    return ok();
}

batch::ListSource StockPicker::modeQuery(const QList<SqlClause>& where) const
{
    batch::ListSource s;
    s.select = QStringLiteral("select ") + m_mode.columns.join(QStringLiteral(", ")) + QStringLiteral(" from 材料规格表");
    switch (m_mode.stock) {
    case StockCondition::Any: break;
    case StockCondition::Positive: s.conditions << SqlClause{QStringLiteral("数量 > 0"), {}}; break;
    case StockCondition::NonZero: s.conditions << SqlClause{QStringLiteral("数量 <> 0"), {}}; break;
    }
    s.conditions << where;
    s.orderBy = QStringLiteral("类别2, 品名");
    batch::searchAsMaterials(s);
    return s;
}

SqlClause StockPicker::warehouseNamed(const QString& name)
{
    return {QStringLiteral("库房编号 = (select 编号 from 库房信息表 where 名称 = ?)"), {name}};
}

bool StockPicker::listNode(const QString& warehouse, const TreeNode& node)
{
    QList<SqlClause> where{warehouseNamed(warehouse)};
    // A node without a category stands for the opener's whole category class.
    if (!node.category.trimmed().isEmpty())
        where << SqlClause{QStringLiteral("类别 = ?"), {node.category}};
    else
        where << inList(QStringLiteral("类别"), classCategories(int(m_request.categoryClass)));
    if (!node.category2.trimmed().isEmpty())
        where << SqlClause{QStringLiteral("类别2 = ?"), {node.category2}};
    m_query = modeQuery(where);
    m_queryWarehouse = warehouse;
    if (!loadList(std::nullopt))
        return false;
    m_nodeChosen = true;
    return true;
}

bool StockPicker::loadList(const std::optional<QString>& keyword)
{
    return batch::readMaterialRows(m_db, m_query, keyword, batch::MaterialLayout::Designed, m_mode.shown,
                                   m_queryWarehouse, m_rows);
}

} // namespace yq::matpick
