#include "admin/rights/tree_nodes.h"

#include "db/db.h"
#include "session/scopes.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QTreeWidget>

namespace yq {

namespace {

const QString kRootKey = QStringLiteral("Bh");

QString keyOf(const QString& code)
{
    return QStringLiteral("bh") + code;
}

// Adds nodes while keeping keys unique, as the tree control demands.
class NodeList {
public:
    explicit NodeList(const QString& rootText) { m_nodes.append({kRootKey, rootText, {}, 1}); m_keys.insert(kRootKey); }
    bool add(const QString& key, const QString& text, const QString& parent, int picture)
    {
        if (m_keys.contains(key))
            return false;
        m_keys.insert(key);
        m_nodes.append({key, text, parent, picture});
        return true;
    }
    QList<TreeNode> take() { return std::move(m_nodes); }

private:
    QList<TreeNode> m_nodes;
    QSet<QString> m_keys;
};

} // namespace

QString nodeCode(const QString& key)
{
    return key.mid(2);
}

QList<TreeNode> loadUserTree(Db& db)
{
    db.keepAlive();
    NodeList nodes(QStringLiteral("所有用户组"));
    QHash<QString, QList<QPair<QString, QString>>> usersOf;
    db.forEach(QStringLiteral("select PersonID, PersonName, GroupID from 用户表 order by PersonID"), {},
               [&](const QSqlQuery& q) {
                   usersOf[q.value(2).toString()].append({q.value(0).toString(), q.value(1).toString()});
               });
    db.forEach(QStringLiteral("select GroupID, GroupName from 部门表"), {}, [&](const QSqlQuery& q) {
        const QString groupKey = keyOf(q.value(0).toString());
        if (!nodes.add(groupKey, q.value(1).toString(), kRootKey, 1))
            return;
        for (const auto& user : usersOf.value(q.value(0).toString()))
            nodes.add(keyOf(user.first), user.second, groupKey, 2);
    });
    return nodes.take();
}

QList<TreeNode> loadSiteTree(Db& db, const SiteScope& scope)
{
    db.keepAlive();
    struct Project {
        QString code, name, company;
    };
    QList<QPair<QString, QString>> companies;
    QList<Project> projects;
    QHash<QString, QList<QPair<QString, QString>>> sitesOf;

    db.forEach(QStringLiteral("select 编号, 分包商名称 from 分包商 where 公司下属标志 = 1"), {},
               [&](const QSqlQuery& q) { companies.append({q.value(0).toString().trimmed(), q.value(1).toString()}); });
    db.forEach(QStringLiteral("select 工程项目编号, 工程项目名称, 所属公司 from 工程项目表 where 完结标志 = 1 "
                              "order by 工程项目编号"),
               {}, [&](const QSqlQuery& q) {
                   projects.append({q.value(0).toString().trimmed(), q.value(1).toString(),
                                    q.value(2).toString().trimmed()});
               });
    const SqlClause inScope = scope.in(QStringLiteral("工地名称"));
    db.forEach(QStringLiteral("select 工地编号, 工地名称, 工程项目编号 from 工地名称 where 完结标志 = 1 and")
                   + inScope.sql + QStringLiteral(" order by 工地编号"),
               inScope.args, [&](const QSqlQuery& q) {
                   sitesOf[q.value(2).toString().trimmed()].append({q.value(0).toString(), q.value(1).toString()});
               });

    NodeList nodes(QStringLiteral("组织结构目录树"));
    auto addProject = [&](const Project& p, const QString& parent, int picture) {
        const QString key = keyOf(p.code);
        if (!nodes.add(key, p.name, parent, picture))
            return;
        for (const auto& site : sitesOf.value(p.code))
            nodes.add(keyOf(site.first), site.second, key, 2);
    };
    for (const auto& company : companies) {
        const QString key = keyOf(company.first);
        if (!nodes.add(key, company.second, kRootKey, 1))
            continue;
        for (const Project& p : projects)
            if (p.company == company.first)
                addProject(p, key, 2);
    }
    for (const Project& p : projects)
        if (p.company.isEmpty())
            addProject(p, kRootKey, 1);
    return nodes.take();
}

void fillTree(QTreeWidget& tree, const QList<TreeNode>& nodes)
{
    tree.clear();
    QHash<QString, QTreeWidgetItem*> items;
    for (const TreeNode& n : nodes) {
        QTreeWidgetItem* parent = items.value(n.parentKey);
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&tree);
        item->setText(0, n.text);
        item->setData(0, Qt::UserRole, n.key);
        item->setData(0, Qt::UserRole + 1, n.picture);
        items.insert(n.key, item);
    }
}

} // namespace yq
