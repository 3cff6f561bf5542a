// The keys of the users window: adding, deleting and saving users and
// groups, the copy tools, and the mobile-account steps of a save or delete.
#include "seams/prompt.h"
#include "admin/directory/mobile_accounts.h"
#include "admin/rights/check_list.h"
#include "admin/rights/rights_store.h"
#include "admin/users/users_window.h"
#include "db/database_setup.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/window_registry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

namespace yq {

namespace {

const QString kSuperUserRefusal =
    QStringLiteral("该用户为超级用户，拥有完全权限，请不要删除，您可以重新设置密码以确保安全！");
const QString kNetworkDown = QStringLiteral("网络中断，请稍后在试！");

QString withoutLineBreaks(const QString& text)
{
    QString out = text;
    return out.remove(QStringLiteral("\r\n"));
}

} // namespace

bool UsersWindow::checkInput()
{
    if (m_groupName->text().isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("组不能为空！"));
        return false;
    }
    m_gdList.clear();
    for (const QString& site : tickedTexts(*m_sites))
        m_gdList += site + QLatin1Char(',');
    if (m_gdList.isEmpty())
        m_ctx.prompt().message(QStringLiteral("没有给该用户设置工地权限，后续可能无法操作业务！"));
    m_kfList.clear();
    for (const QString& name : tickedTexts(*m_warehouses))
        m_kfList += QString::number(m_codes.codeOfName(name)) + QLatin1Char(',');
    return true;
}

UserRecord UsersWindow::userFromForm() const
{
    UserRecord u;
    u.personId = m_userId->text().trimmed();
    u.personName = m_userName->text().trimmed();
    u.password = m_password->text().trimmed();
    u.groupId = u.personId.left(2);
    u.gdList = m_gdList;
    u.kfList = m_kfList;
    u.djFindbz = m_ckFind->isChecked() ? 1 : 0;
    u.displayDp = m_ckDp->isChecked() ? 1 : 0;
    u.qxbz = m_ckKq->isChecked() ? 1 : 0;
    for (int c = 1; c <= kFunctionCategories; ++c)
        u.functions[c] = tickedTexts(*m_functions[c]);
    u.sites = tickedTexts(*m_sites);
    for (const QString& name : tickedTexts(*m_warehouses))
        u.warehouses << m_codes.codeOfName(name);
    return u;
}

void UsersWindow::addUser()
{
    m_editMode = 1;
    setListsEnabled({m_functions[1], m_sites, m_warehouses, m_functions[13], m_functions[2], m_functions[3],
                     m_functions[5], m_functions[6], m_functions[7], m_functions[8], m_functions[4], m_functions[10],
                     m_functions[11], m_functions[9]},
                    true);
    m_password->clear();
    m_userName->setFocus();
    m_rightsTabs->setCurrentIndex(0);
    const QString group = m_groupId->text().trimmed();
    if (group.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("请先选择所在组!"));
        return;
    }
    // A full group gets no id at all rather than a short one.
    const QString id = newPersonId(m_ctx.db(), group);
    if (id.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("该用户组的用户编号已用完，不能再添加用户！"));
        return;
    }
    m_userKeys[1]->setEnabled(false);
    m_userKeys[2]->setEnabled(false);
    m_userKeys[3]->setEnabled(true);
    m_userKeys[4]->setEnabled(true);
    loadLists();
    setListsEnabled({m_functions[1], m_functions[13], m_functions[12], m_functions[14]}, true);
    m_userId->setText(id);
    m_ckMob->setChecked(false);
    m_ckKq->setChecked(false);
    m_mobId.clear();
    m_mobLookupFor.clear();
    m_userName->clear();
    m_userName->setFocus();
}

void UsersWindow::deleteUser()
{
    m_editMode = 3;
    if (!checkInput())
        return;
    if (m_userName->text().isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("用户名不能为空！"), kAppTitle);
        return;
    }
    if (m_userName->text() == kSuperUserName) {
        m_ctx.prompt().message(kSuperUserRefusal);
        return;
    }
    m_userName->setText(withoutLineBreaks(m_userName->text()));
    ensureMobileLookup();
    const SaveResult r = SaveUser(m_ctx.db(), userFromForm(), UserSaveMode::Delete);
    if (r == SaveResult::SuperUserKept) {
        m_ctx.prompt().message(kSuperUserRefusal);
        return;
    }
    if (r != SaveResult::Saved) {
        m_ctx.prompt().message(QStringLiteral("操作数据库失败或网络中断,请稍后再试！"));
        load();
        return;
    }
    if (!deleteMobileAccount())
        return;
    resetUserForm();
    for (QLineEdit* box : {m_userId, m_userName, m_password})
        box->clear();
    m_ckMob->setChecked(false);
    refreshUserTree();
}

void UsersWindow::saveUser()
{
    // Only a new or a loaded user is saved: after a delete request the mode
    // is 3, which must never turn a save into a delete.
    if (m_editMode != 1 && m_editMode != 2)
        return;
    // A group click shows the group's first user without his rights: saving
    // that would wipe them.
    if (m_editMode == 2 && !m_userLoaded) {
        m_ctx.prompt().message(QStringLiteral("请先在用户列表中选择要修改的用户！"));
        return;
    }
    if (!checkInput())
        return;
    const QString name = m_userName->text().trimmed();
    if (name.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("用户姓名不能为空！"));
        return;
    }
    const bool taken = m_editMode == 1 ? userNameTaken(m_ctx.db(), name)
                                       : userNameTaken(m_ctx.db(), name, m_userId->text().trimmed());
    if (taken) {
        m_ctx.prompt().message(QStringLiteral("该名称已经存在！"));
        return;
    }
    const QString kolvaRename = QStringLiteral("超级用户kolva用户名不能修改！");
    if (m_editMode == 2 && m_loadedUserName == kSuperUserName && name != kSuperUserName) {
        m_ctx.prompt().message(kolvaRename);
        return;
    }
    if (m_editMode == 2)
        ensureMobileLookup();
    const bool newAccount = m_ckMob->isChecked() && (m_editMode == 1 || m_mobId.trimmed().isEmpty());
    if (newAccount && m_mobile && m_mobile->connected() && m_password->text().trimmed().isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("注册手机端需要登录密码，请输入用户密码！"));
        m_password->setFocus();
        return;
    }
    const SaveResult r = SaveUser(m_ctx.db(), userFromForm(), UserSaveMode(m_editMode));
    if (r == SaveResult::SuperUserKept) {
        m_ctx.prompt().message(kolvaRename);
        return;
    }
    if (r != SaveResult::Saved) {
        m_ctx.prompt().message(kNetworkDown);
        load();
        return;
    }
    if (!saveMobileAccount())
        return;
    if (m_ctx.prompt().ask(QStringLiteral("保存成功，是否继续添加下一条记录?"), kAppTitle)) {
        addUser();
        return;
    }
    resetUserForm();
    refreshUserTree();
}

void UsersWindow::openCopyTool(const QString& caption, int panel)
{
    WindowArgs args;
    args.caption = caption;
    args.values = {{QStringLiteral("panel"), panel}};
    m_ctx.windows().openModal(QStringLiteral("复制"), m_ctx, args, this);
    load();
}

void UsersWindow::addGroup()
{
    setListsEnabled({m_functions[1], m_sites, m_warehouses, m_functions[13]}, false);
    const QString id = newGroupId(m_ctx.db());
    if (id.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("用户组编号已用完，不能再添加用户组！"));
        return;
    }
    m_groupKeys[1]->setEnabled(false);
    m_groupKeys[2]->setEnabled(false);
    m_groupKeys[3]->setEnabled(true);
    m_groupKeys[4]->setEnabled(true);
    m_groupId->setText(id);
    m_groupName->clear();
    m_groupName->setFocus();
    loadLists();
    m_editMode = 1;
}

void UsersWindow::deleteGroup()
{
    const QString id = m_groupId->text().trimmed();
    if (m_groupName->text().trimmed() == QStringLiteral("管理员")) {
        m_ctx.prompt().message(QStringLiteral("系统中的管理员组不能删除！"));
        return;
    }
    if (!id.isEmpty() && id == m_ctx.session().curGroupId.trimmed()) {
        m_ctx.prompt().message(QStringLiteral("当前用户不能删除自己所在组! "));
        refreshUserTree();
        m_editMode = 3;
        return;
    }
    if (id.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("组编号为空,不能删除!"));
        return;
    }
    if (groupHoldsSuperUser(m_ctx.db(), id)) {
        m_ctx.prompt().message(kSuperUserRefusal);
        return;
    }
    if (!m_ctx.prompt().ask(QStringLiteral("删除该用户组将删除该用户下面的所有用户,您确定要删除吗?")))
        return;
    const SaveResult r = DeleteGroup(m_ctx.db(), id);
    if (r == SaveResult::SuperUserKept)
        m_ctx.prompt().message(kSuperUserRefusal);
    else if (r != SaveResult::Saved)
        m_ctx.prompt().message(QStringLiteral("删除失败!"));
    refreshUserTree();
    m_editMode = 3;
}

void UsersWindow::saveGroup()
{
    const QString name = m_groupName->text().trimmed();
    if (m_editMode == 1 && GroupExists(m_ctx.db(), name)) {
        m_ctx.prompt().message(QStringLiteral("该名称已经存在！"));
        return;
    }
    m_groupName->setText(withoutLineBreaks(m_groupName->text()));
    if (SaveGroup(m_ctx.db(), m_groupId->text().trimmed(), m_groupName->text().trimmed(), m_editMode)) {
        resetUserForm();
        refreshUserTree();
        return;
    }
    m_ctx.prompt().message(kNetworkDown);
    load();
}

void UsersWindow::ensureMobileLookup()
{
    // The account values belong to the user the last lookup ran for; a user
    // shown by a group click is looked up now instead.
    const QString id = m_userId->text().trimmed();
    if (m_mobLookupFor != id) {
        const bool ticked = m_ckMob->isChecked();
        const bool attendance = m_ckKq->isChecked();
        lookUpMobile(id, m_loadedUserName.isEmpty() ? m_userName->text() : m_loadedUserName);
        m_ckMob->setChecked(ticked);
        m_ckKq->setChecked(attendance);
    }
}

bool UsersWindow::saveMobileAccount()
{
    if (!m_mobile || !m_mobile->connected())
        return !m_ckMob->isChecked() && m_mobId.isEmpty();
    const QString name = m_userName->text().trimmed();
    const QString password = m_password->text().trimmed();
    const int qxbz = m_ckKq->isChecked() ? 1 : 0;
    if (m_editMode == 1 || m_mobId.trimmed().isEmpty()) {
        if (!m_ckMob->isChecked())
            return true;
        const QDate today = m_ctx.clock().today();
        const QString id = m_mobile->newId(today);
        if (id.isEmpty()) {
            m_ctx.prompt().message(QStringLiteral("今日手机端帐号编号已用完，请明天再注册！"));
            return false;
        }
        if (!m_mobile->insertAccount(id, name, password, qxbz, m_ctx.session().curUserName, today))
            return false;
        m_mobId = id;
        m_mobState = 2;
        m_mobLookupFor = m_userId->text().trimmed();
        return true;
    }
    if (m_ckMob->isChecked())
        return m_mobile->updateAccount(m_mobId, name, qxbz,
                                       password.isEmpty() ? std::nullopt : std::optional<QString>(password));
    if (!m_mobile->deleteAccount(m_mobId))
        return false;
    m_mobId.clear();
    m_mobState = 1;
    return true;
}

bool UsersWindow::deleteMobileAccount()
{
    if (m_mobState != 2 || m_mobId.trimmed().isEmpty())
        return true;
    if (!m_mobile || !m_mobile->deleteAccount(m_mobId))
        return false;
    m_mobId.clear();
    m_mobState = 1;
    return true;
}

} // namespace yq
