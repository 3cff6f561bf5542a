#include "app/main_windows/query_tree.h"

#include <QHash>
#include <QTreeWidget>

namespace yq {

namespace {

struct Group {
    const char* key;
    const char* text;
    int image;
    QStringList queries;
};

const QVector<Group>& groups()
{
    static const QVector<Group> g = {
        {"Ry", "人员查询", 1, {"员工信息查询", "班组考核查询", "供应商信息查询", "总分包合同主体查询"}},
        {"Cl", "材料查询", 2,
         {"材料入库查询", "材料出库查询", "材料退库查询", "材料直进直出查询", "租赁周转材料查询", "租赁机械设备查询",
          "原材料调拨查询", "材料库存查询", "材料综合查询"}},
        {"Cw", "财务查询", 3,
         {"员工工资查询", "员工结算查询", "供应商付款查询", "供应商结算查询", "总分包合同付款查询", "总分包合同结算查询",
          "其它支出查询", "收款查询", "罚款明细查询", "借款明细查询", "银行存取款查询", "单位往来查询",
          "现金日记账查询", "银行日记账查询"}},
        {"Qt", "其它查询", 4,
         {"运力查询", "总分包合同查询", "总分包合同变更查询", "总分包合同索赔查询", "总包合同奖励查询",
          "总分包合同计量计价查询", "材料采购计划执行情况查询", "材料采购计划综合查询", "材料预算执行情况查询",
          "材料预算综合查询", "固定资产统计", "供销采购合同综合查询", "原材料价格查询"}},
    };
    return g;
}

} // namespace

QVector<QueryTreeNode> planQueryTree(const QStringList& rightsRows, bool withFileQuery)
{
    QVector<QueryTreeNode> out;
    for (const Group& g : groups())
        out.append({QString(), QString::fromLatin1(g.key), QString::fromUtf8(g.text), g.image});
    int position = 0;
    for (const QString& stored : rightsRows) {
        ++position;
        const QString name = stored.trimmed();
        for (const Group& g : groups()) {
            const bool fileQuery = withFileQuery && QLatin1String(g.key) == QLatin1String("Qt")
                                   && name == QStringLiteral("文件查询");
            if (g.queries.contains(name) || fileQuery) {
                const QString root = QString::fromLatin1(g.key);
                out.append({root, root + QString::number(position), stored, g.image});
                break;
            }
        }
    }
    return out;
}

void fillQueryTree(QTreeWidget& tree, const QVector<QueryTreeNode>& nodes)
{
    tree.clear();
    QHash<QString, QTreeWidgetItem*> roots;
    for (const QueryTreeNode& n : nodes) {
        QTreeWidgetItem* item = n.parentKey.isEmpty() ? new QTreeWidgetItem(&tree)
                                                      : new QTreeWidgetItem(roots.value(n.parentKey));
        item->setText(0, n.text);
        item->setData(0, Qt::UserRole, n.key);
        item->setData(0, Qt::UserRole + 1, n.image);
        if (n.parentKey.isEmpty())
            roots.insert(n.key, item);
    }
    tree.expandAll();
}

} // namespace yq
