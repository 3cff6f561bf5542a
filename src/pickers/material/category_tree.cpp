#include "pickers/material/category_tree.h"

#include "ui/grid_format.h"
#include "ui/value_text.h"

#include <algorithm>

namespace yq::matpick {

namespace {

bool before(const QString& a, const QString& b)
{
    return compareGeneric(a, b) < 0;
}

} // namespace

QList<CategoryGroup> categoryGroups(const QList<QSqlRecord>& records)
{
    QList<CategoryGroup> groups;
    for (const QSqlRecord& r : records) {
        const QString category = valueText(r.value(QStringLiteral("类别")));
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const CategoryGroup& g) { return g.category == category; });
        if (it == groups.end()) {
            groups.append({category, {}});
            it = groups.end() - 1;
        }
        const QString sub = valueText(r.value(QStringLiteral("类别2")));
        if (!sub.isEmpty() && !it->subs.contains(sub))
            it->subs << sub;
    }
    std::sort(groups.begin(), groups.end(),
              [](const CategoryGroup& a, const CategoryGroup& b) { return before(a.category, b.category); });
    for (CategoryGroup& g : groups)
        std::sort(g.subs.begin(), g.subs.end(), before);
    return groups;
}

void addCategoryNodes(QList<TreeNode>& tree, int parent, const QList<CategoryGroup>& groups)
{
    const TreeNode above = tree[parent];
    for (const CategoryGroup& g : groups) {
        TreeNode c;
        c.key = above.key + QLatin1Char(',') + g.category;
        c.text = g.category;
        c.parent = parent;
        c.warehouse = above.warehouse;
        c.category = g.category;
        tree << c;
        const int at = int(tree.size()) - 1;
        for (const QString& sub : g.subs) {
            TreeNode s = c;
            s.key = c.key + QLatin1Char(',') + sub;
            s.text = sub;
            s.parent = at;
            s.category2 = sub;
            tree << s;
        }
    }
}

} // namespace yq::matpick
