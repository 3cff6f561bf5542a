#pragma once

#include "admin/rights/rights_store.h"
#include "admin/rights/warehouse_codes.h"

#include <QDialog>

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QGridLayout;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace yq {

class AppContext;
class MobileDirectory;

// 用户管理: groups and users with their function rights, site and warehouse
// scope, flags and mobile accounts.
class UsersWindow : public QDialog {
    Q_OBJECT
public:
    explicit UsersWindow(AppContext& ctx, QWidget* parent = nullptr);
    ~UsersWindow() override;

    // 0 idle, 1 adding, 2 editing what the tree click loaded, 3 a delete was asked.
    int editMode() const { return m_editMode; }
    // The user's mobile account as the last lookup found it: 0 not looked up, 1 none, 2 one.
    int mobileAccountState() const { return m_mobState; }

    // A click on a node of the tree (also what tests call).
    void nodeClick(QTreeWidgetItem* item);

private:
    // Layout.
    void buildLayout();
    QListWidget* addRightsList(QWidget* tab, QGridLayout* grid, int row, int column, const QString& name,
                               const QString& title, int selectAll, int clear);
    void linkAttendanceItems(QListWidget* changed, QListWidgetItem* item);

    // Loading.
    void load();
    void resetUserForm();
    void refreshUserTree();
    void prepareMobile();
    void loadLists();
    void loadUserRights(const QString& id);
    void setListsEnabled(const QList<QListWidget*>& lists, bool enabled);
    QList<QListWidget*> allLists() const;

    // Keys.
    bool checkInput();
    UserRecord userFromForm() const;
    void addUser();
    void deleteUser();
    void saveUser();
    void openCopyTool(const QString& caption, int panel);
    void addGroup();
    void deleteGroup();
    void saveGroup();

    // Mobile accounts.
    void lookUpMobile(const QString& personId, const QString& userName);
    void ensureMobileLookup();
    bool saveMobileAccount();
    bool deleteMobileAccount();

    AppContext& m_ctx;
    WarehouseCodeTable m_codes;
    std::unique_ptr<MobileDirectory> m_mobile;
    int m_editMode = 0;
    QString m_loadedUserName;
    int m_mobState = 0;
    QString m_mobId;
    QString m_mobLookupFor;   // the PersonID the account values describe
    bool m_linking = false;
    bool m_userLoaded = false;   // the tree click loaded a user with his rights
    QString m_gdList;
    QString m_kfList;

    QTreeWidget* m_tree = nullptr;
    QTabWidget* m_stab = nullptr;
    QTabWidget* m_rightsTabs = nullptr;
    QLineEdit* m_groupId = nullptr;
    QLineEdit* m_groupName = nullptr;
    QLineEdit* m_userId = nullptr;
    QLineEdit* m_userName = nullptr;
    QLineEdit* m_password = nullptr;
    QCheckBox* m_ckMob = nullptr;
    QCheckBox* m_ckKq = nullptr;
    QCheckBox* m_ckFind = nullptr;
    QCheckBox* m_ckDp = nullptr;
    std::array<QListWidget*, kFunctionCategories + 1> m_functions{};
    QListWidget* m_sites = nullptr;
    QListWidget* m_warehouses = nullptr;
    std::array<QAction*, 7> m_userKeys{};   // 1..6
    std::array<QAction*, 5> m_groupKeys{};  // 1..4
};

} // namespace yq
