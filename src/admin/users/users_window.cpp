#include "admin/users/users_window.h"

#include "admin/directory/directory_connection.h"
#include "admin/directory/mobile_accounts.h"
#include "admin/rights/check_list.h"
#include "admin/rights/rights_lists.h"
#include "admin/rights/tree_nodes.h"
#include "db/db.h"
#include "rights/function_catalog.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/enter_navigation.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace yq {

namespace {

// The check list of each function category, with its "全选" and "清除" buttons.
struct ListPlace {
    int category;
    const char* name;
    int selectAll;
    int clear;
};
constexpr ListPlace kFunctionLists[] = {
    {1, "List", 0, 1},      {2, "ListKt", 12, 13}, {3, "ListHt", 14, 15}, {5, "ListYs", 16, 17},
    {6, "ListJh", 18, 19},  {7, "ListCl", 20, 21}, {8, "ListJx", 22, 23}, {4, "ListRy", 24, 25},
    {10, "ListBg", 26, 27}, {11, "ListXc", 28, 29}, {9, "ListZj", 30, 31}, {12, "ListSh", 8, 9},
    {13, "ListFind", 2, 3}, {14, "ListBb", 10, 11},
};

// Functions listed both under 人员管理 and 办公管理: ticking one ticks the other.
const QStringList kAttendanceItems = {QStringLiteral("员工考勤管理"), QStringLiteral("员工月考勤汇总"),
                                      QStringLiteral("员工考勤记录删除管理")};

QLineEdit* textBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

} // namespace

UsersWindow::UsersWindow(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("用户管理"));
    setWindowTitle(QStringLiteral("用户管理"));
    buildLayout();
    installEnterNavigation(this);
    m_rightsTabs->setCurrentIndex(0);
    load();
}

UsersWindow::~UsersWindow() = default;

void UsersWindow::buildLayout()
{
    auto* outer = new QVBoxLayout(this);
    auto* toolbar1 = new QToolBar(this);
    toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    toolbar1->addAction(QStringLiteral("查询"));
    toolbar1->addAction(QStringLiteral("退出"), this, &QDialog::reject);
    outer->addWidget(toolbar1);

    auto* split = new QSplitter(Qt::Horizontal, this);
    outer->addWidget(split, 1);
    auto* left = new QWidget(split);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->addWidget(new QLabel(QStringLiteral("用户列表"), left));
    m_tree = new QTreeWidget(left);
    m_tree->setObjectName(QStringLiteral("Tree"));
    m_tree->setHeaderHidden(true);
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) { nodeClick(item); });
    leftLayout->addWidget(m_tree, 1);

    m_stab = new QTabWidget(left);
    m_stab->setObjectName(QStringLiteral("STab"));
    leftLayout->addWidget(m_stab);

    auto* groupTab = new QWidget(m_stab);
    auto* g = new QGridLayout(groupTab);
    g->addWidget(new QLabel(QStringLiteral("组编号"), groupTab), 0, 0);
    m_groupId = textBox(groupTab, QStringLiteral("Txt1(0)"));
    m_groupId->setReadOnly(true); // ids come from the numbering
    g->addWidget(m_groupId, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("组名称"), groupTab), 1, 0);
    m_groupName = textBox(groupTab, QStringLiteral("Txt1(1)"));
    g->addWidget(m_groupName, 1, 1);
    auto* groupBar = new QToolBar(groupTab);
    groupBar->setObjectName(QStringLiteral("TolbarYHZ"));
    m_groupKeys[1] = groupBar->addAction(QStringLiteral("添加"), this, &UsersWindow::addGroup);
    m_groupKeys[2] = groupBar->addAction(QStringLiteral("删除"), this, &UsersWindow::deleteGroup);
    m_groupKeys[3] = groupBar->addAction(QStringLiteral("保存"), this, &UsersWindow::saveGroup);
    m_groupKeys[4] = groupBar->addAction(QStringLiteral("刷新"), this, &UsersWindow::load);
    g->addWidget(groupBar, 2, 0, 1, 2);
    m_stab->addTab(groupTab, QStringLiteral("用户组设置"));

    auto* userTab = new QWidget(m_stab);
    auto* u = new QGridLayout(userTab);
    u->addWidget(new QLabel(QStringLiteral("用户编号"), userTab), 0, 0);
    m_userId = textBox(userTab, QStringLiteral("Txt2(0)"));
    m_userId->setReadOnly(true);
    u->addWidget(m_userId, 0, 1);
    u->addWidget(new QLabel(QStringLiteral("用户姓名"), userTab), 1, 0);
    m_userName = textBox(userTab, QStringLiteral("Txt2(1)"));
    u->addWidget(m_userName, 1, 1);
    u->addWidget(new QLabel(QStringLiteral("用户密码"), userTab), 2, 0);
    m_password = textBox(userTab, QStringLiteral("Txt2(2)"));
    m_password->setEchoMode(QLineEdit::Password);
    u->addWidget(m_password, 2, 1);
    u->addWidget(new QLabel(QStringLiteral("注：除特殊用户外,用户请采用实名制"), userTab), 3, 0, 1, 2);
    m_ckMob = new QCheckBox(QStringLiteral("同时注册手机端"), userTab);
    m_ckMob->setObjectName(QStringLiteral("CkMobBz"));
    m_ckKq = new QCheckBox(QStringLiteral("仅打考勤"), userTab);
    m_ckKq->setObjectName(QStringLiteral("CkKq"));
    u->addWidget(m_ckMob, 4, 0);
    u->addWidget(m_ckKq, 4, 1);
    auto* userBar = new QToolBar(userTab);
    userBar->setObjectName(QStringLiteral("TolbarYH"));
    m_userKeys[1] = userBar->addAction(QStringLiteral("添加"), this, &UsersWindow::addUser);
    m_userKeys[2] = userBar->addAction(QStringLiteral("删除"), this, &UsersWindow::deleteUser);
    m_userKeys[3] = userBar->addAction(QStringLiteral("保存"), this, &UsersWindow::saveUser);
    m_userKeys[4] = userBar->addAction(QStringLiteral("刷新"), this, &UsersWindow::load);
    m_userKeys[5] = userBar->addAction(QStringLiteral("复制"), this,
                                       [this] { openCopyTool(QStringLiteral("权限复制"), 2); });
    m_userKeys[6] = userBar->addAction(QStringLiteral("调组"), this,
                                       [this] { openCopyTool(QStringLiteral("调组操作"), 3); });
    u->addWidget(userBar, 5, 0, 1, 2);
    m_stab->addTab(userTab, QStringLiteral("用户设置"));

    m_rightsTabs = new QTabWidget(split);
    m_rightsTabs->setObjectName(QStringLiteral("SSTab1"));
    auto* tab0 = new QWidget(m_rightsTabs);
    auto* grid0 = new QGridLayout(tab0);
    auto* tab1 = new QWidget(m_rightsTabs);
    auto* grid1 = new QGridLayout(tab1);
    int placed0 = 0;
    int placed1 = 0;
    for (const ListPlace& p : kFunctionLists) {
        const bool first = p.category <= 11;
        const int n = first ? placed0++ : placed1++;
        m_functions[p.category] = addRightsList(first ? tab0 : tab1, first ? grid0 : grid1, (n / 6) * 3, n % 6,
                                                QString::fromLatin1(p.name), functionCategoryCaption(p.category),
                                                p.selectAll, p.clear);
    }
    m_ckFind = new QCheckBox(QStringLiteral("不允许查看他人的单据"), tab0);
    m_ckFind->setObjectName(QStringLiteral("CKfind"));
    m_ckDp = new QCheckBox(QStringLiteral("大屏展示(工程岫环)"), tab0);
    m_ckDp->setObjectName(QStringLiteral("CkDP"));
    grid0->addWidget(m_ckFind, 6, 0, 1, 2);
    grid0->addWidget(m_ckDp, 6, 2, 1, 2);
    m_sites = addRightsList(tab1, grid1, 0, 3, QStringLiteral("ListGd"), QStringLiteral("工地权限"), 4, 5);
    grid1->addWidget(new QLabel(QStringLiteral("若没有工地，则请在工地参数中设置"), tab1), 3, 3);
    m_warehouses = addRightsList(tab1, grid1, 0, 4, QStringLiteral("ListKf"), QStringLiteral("库房权限"), 6, 7);
    grid1->addWidget(new QLabel(QStringLiteral("如果没有库房,请在材料参数中设置"), tab1), 3, 4);
    m_rightsTabs->addTab(tab0, QStringLiteral("功能操作权限"));
    m_rightsTabs->addTab(tab1, QStringLiteral("审核权限、查询权限、报表权限、工地权限、库房权限"));

    for (QListWidget* list : {m_functions[4], m_functions[10]})
        connect(list, &QListWidget::itemChanged, this,
                [this, list](QListWidgetItem* item) { linkAttendanceItems(list, item); });
    left->setMinimumWidth(360);
    resize(1240, 760);
}

QListWidget* UsersWindow::addRightsList(QWidget* tab, QGridLayout* grid, int row, int column, const QString& name,
                                        const QString& title, int selectAll, int clear)
{
    grid->addWidget(new QLabel(title, tab), row, column);
    auto* list = new QListWidget(tab);
    list->setObjectName(name);
    grid->addWidget(list, row + 1, column);
    auto* buttons = new QHBoxLayout;
    for (const auto& [index, caption, ticked] :
         {std::tuple{selectAll, QStringLiteral("全选"), true}, std::tuple{clear, QStringLiteral("清除"), false}}) {
        auto* b = new QPushButton(caption, tab);
        b->setObjectName(QStringLiteral("Opt(%1)").arg(index));
        connect(b, &QPushButton::clicked, this, [list, on = ticked] { setAllTicked(*list, on); });
        buttons->addWidget(b);
    }
    grid->addLayout(buttons, row + 2, column);
    return list;
}

void UsersWindow::linkAttendanceItems(QListWidget* changed, QListWidgetItem* item)
{
    if (m_linking || !kAttendanceItems.contains(item->text()))
        return;
    QListWidget* other = changed == m_functions[4] ? m_functions[10] : m_functions[4];
    m_linking = true;
    for (int i = 0; i < other->count(); ++i)
        if (other->item(i)->text() == item->text())
            other->item(i)->setCheckState(item->checkState());
    m_linking = false;
}

QList<QListWidget*> UsersWindow::allLists() const
{
    QList<QListWidget*> lists;
    for (int c = 1; c <= kFunctionCategories; ++c)
        lists << m_functions[c];
    return lists << m_sites << m_warehouses;
}

void UsersWindow::setListsEnabled(const QList<QListWidget*>& lists, bool enabled)
{
    for (QListWidget* list : lists)
        list->setEnabled(enabled);
}

void UsersWindow::load()
{
    resetUserForm();
    refreshUserTree();
    prepareMobile();
}

void UsersWindow::resetUserForm()
{
    for (QAction* key : {m_groupKeys[1], m_groupKeys[4], m_userKeys[1], m_userKeys[4]})
        key->setEnabled(true);
    for (QAction* key : {m_groupKeys[2], m_groupKeys[3], m_userKeys[2], m_userKeys[3]})
        key->setEnabled(false);
    m_editMode = 0;
    for (QCheckBox* box : {m_ckFind, m_ckMob, m_ckKq})
        box->setChecked(false);
}

void UsersWindow::refreshUserTree()
{
    m_tree->setSortingEnabled(false);
    fillTree(*m_tree, loadUserTree(m_ctx.db()));
    m_tree->setSortingEnabled(true);
    m_tree->sortByColumn(0, Qt::AscendingOrder);
    m_tree->expandAll();
}

void UsersWindow::prepareMobile()
{
    m_mobState = 0;
    m_mobile.reset();
    auto directory = openDirectoryDb(m_ctx);
    const bool reached = directory != nullptr;
    m_mobile = std::make_unique<MobileDirectory>(std::move(directory), ownDatabaseFor(m_ctx.connConfig.db));
    if (!reached) {
        // Without a directory server the mobile functions are simply absent;
        // only a configured one that cannot be reached is worth a word.
        if (!m_ctx.connConfig.mainDb.host().isEmpty())
            m_ctx.prompt().message(QStringLiteral("无法连接APP服务器不能注册移动端用户！"));
        return;
    }
    m_mobile->readCompany();
}

void UsersWindow::loadLists()
{
    const auto functions = loadFunctions(m_ctx.db());
    for (int c = 1; c <= kFunctionCategories; ++c)
        fillCheckList(*m_functions[c], functions[c]);
    fillCheckList(*m_sites, loadOpenSites(m_ctx.db()));
    const QList<Warehouse> warehouses = loadWarehouses(m_ctx.db());
    QStringList names;
    for (const Warehouse& w : warehouses)
        names << w.name;
    fillCheckList(*m_warehouses, names);
    m_codes.fill(warehouses);
}

void UsersWindow::loadUserRights(const QString& id)
{
    m_ctx.db().keepAlive();
    loadLists();
    const UserGrants grants = loadUserGrants(m_ctx.db(), id);
    for (const QString& site : grants.sites)
        tickFirst(*m_sites, site);
    for (int number : grants.warehouses)
        tickFirst(*m_warehouses, m_codes.nameOfCode(number));
    for (const auto& [category, name] : grants.functions)
        tickFirst(*m_functions[category], name);
}

void UsersWindow::nodeClick(QTreeWidgetItem* item)
{
    if (!item)
        return;
    for (QLineEdit* box : {m_groupId, m_groupName, m_userId, m_userName, m_password})
        box->clear();
    m_ckFind->setChecked(false);
    m_ckDp->setChecked(false);
    m_rightsTabs->setCurrentIndex(0);
    const QString code = nodeCode(item->data(0, Qt::UserRole).toString());
    m_userLoaded = false;

    auto showFlags = [this](const QString& personId) {
        const UserFlags flags = loadUserFlags(m_ctx.db(), personId);
        m_ckFind->setChecked(flags.djFindbz);
        m_ckDp->setChecked(flags.displayDp);
        return flags;
    };
    if (code.isEmpty()) {
        m_stab->setCurrentIndex(0);
    } else if (code.size() == 2) {
        setListsEnabled(allLists(), false);
        m_groupId->setText(code);
        m_groupName->setText(item->text(0));
        m_groupName->setFocus();
        if (item->childCount() > 0) {
            QTreeWidgetItem* first = item->child(0);
            m_userId->setText(nodeCode(first->data(0, Qt::UserRole).toString()));
            m_userName->setText(first->text(0));
            if (!showFlags(m_userId->text()).found)
                return; // deleted by another copy meanwhile
        }
        m_stab->setCurrentIndex(0);
    } else if (code.size() == 6) {
        setListsEnabled(allLists(), true);
        m_userId->setText(code);
        m_userName->setText(item->text(0));
        const UserFlags flags = showFlags(code);
        if (!flags.found)
            return;
        if (QTreeWidgetItem* parent = item->parent()) {
            m_groupId->setText(nodeCode(parent->data(0, Qt::UserRole).toString()));
            m_groupName->setText(parent->text(0));
        }
        m_userName->setFocus();
        lookUpMobile(code, m_userName->text());
        // Without a mobile account the box shows the user's own flag, so that
        // saving him keeps it.
        if (m_mobState == 1)
            m_ckKq->setChecked(flags.attendanceOnly);
        m_stab->setCurrentIndex(1);
        m_userLoaded = true;
    }
    loadUserRights(code);
    for (int k = 1; k <= 4; ++k) {
        m_userKeys[k]->setEnabled(true);
        m_groupKeys[k]->setEnabled(true);
    }
    m_editMode = 2;
    m_loadedUserName = m_userName->text().trimmed();
}

void UsersWindow::lookUpMobile(const QString& personId, const QString& userName)
{
    m_mobId.clear();
    const auto account = m_mobile ? m_mobile->find(userName.trimmed()) : std::nullopt;
    m_ckMob->setChecked(account.has_value());
    m_ckKq->setChecked(account && account->qxbz == 1);
    m_mobState = account ? 2 : 1;
    if (account)
        m_mobId = account->id;
    m_mobLookupFor = personId;
}

} // namespace yq
