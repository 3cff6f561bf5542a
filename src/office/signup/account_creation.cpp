#include "office/signup/account_creation.h"

#include "admin/directory/mobile_accounts.h"
#include "admin/rights/rights_store.h"
#include "db/database_setup.h"
#include "db/db.h"
#include "db/dialect.h"
#include "db/transaction.h"
#include "numbering/doc_numbers.h"
#include "office/signup/signup_config.h"
#include "office/signup/verification_code.h"
#include "rights/function_catalog.h"
#include "security/password_hash.h"
#include "settings/conn_settings.h"

namespace yq {

namespace {

const QString kSiteList = QStringLiteral("请选择管理的工地！");
// The rights strings of a signed-up user: every function but the 3rd and 5th,
// every query flag.
const QString kFunctionList = [] {
    QString s(222, QLatin1Char('1'));
    s[2] = QLatin1Char('0');
    s[4] = QLatin1Char('0');
    return s;
}();
const QString kFindList(24, QLatin1Char('1'));
const QString kWarehouseList = QStringLiteral("1,2,3,");

QString groupIdOf(Db& db, const QString& groupName)
{
    // The box offers the names as stored, spaces and all.
    const QVariant id = db.firstValue(QStringLiteral("select GroupID from 部门表 where trim(GroupName) = ?"),
                                      {groupName.trimmed()});
    return isNothing(id) ? QString() : id.toString();
}

UserRecord userRecord(const SignUpForm& f, const QString& personId, const QString& groupId, const QString& hash)
{
    UserRecord u;
    u.personId = personId;
    u.personName = f.userName;
    u.passwordHash = hash;
    u.groupId = groupId;
    u.gdList = f.sites.join(QLatin1Char(',')) + QLatin1Char(',');
    u.kfList = kWarehouseList;
    u.sites = f.sites;
    u.warehouses = {1};
    for (const FunctionEntry& e : functionCatalog())
        u.functions[e.category] << e.name;
    return u;
}

bool insertEmployee(Db& db, const QString& number, const SignUpForm& f, const QDate& today)
{
    return db.exec(QStringLiteral("insert into 员工表(编号,姓名,身份证,工种,电话,住址,到岗日期,工资类型,基本工资,"
                                  "欠款金额,备注,工地名称,银行,银行帐号) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                   {number, f.userName, QString(), QStringLiteral("项目部"), f.phone.trimmed(), QString(),
                    today.toString(QStringLiteral("yyyy-MM-dd")), QStringLiteral("年工资"), 0, 0, QString(),
                    QString(), QString(), QString()})
        > 0;
}

// The directory row, committed on its own; its id, or empty with the outcome set.
QString writeDirectoryRow(MobileDirectory& directory, const SignUpCentre& centre, const SignUpForm& f,
                          const QDate& today, SignUpOutcome& outcome)
{
    outcome = SignUpOutcome::SaveFailed;
    Db* dir = directory.db();
    if (!dir)
        return {};
    Transaction tx(*dir);
    if (!tx.ok() || !dialect::lockForTransaction(*dir, QStringLiteral("qv_usertable.id")))
        return {};
    const QString id = directory.newId(today);
    if (id.isEmpty()) {
        outcome = SignUpOutcome::NumberingFailed;
        return {};
    }
    const ConnSettings server{centre.catalog, centre.login, centre.password, centre.server};
    // The mobile side's password form is the password as typed.
    if (dir->exec(QStringLiteral("insert into qv_usertable(id,company,userid,user_key,pssword,db_ip,db_name,db_user,"
                                 "db_password,db_port,jbr,zcrq,phone) values (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                  {id, centre.company, f.userName, centre.key, f.password, server.host(), centre.catalog,
                   centre.login, centre.password, centre.port, kSuperUserName,
                   today.toString(QStringLiteral("yyyy-MM-dd")), f.phone.trimmed()})
            <= 0
        || !tx.commit())
        return {};
    outcome = SignUpOutcome::Created;
    return id;
}

} // namespace

QString checkSignUp(VerificationCode& code, Db* business, const SignUpForm& f)
{
    switch (code.check(f.phone, f.typedCode)) {
    case VerificationCode::Check::NotSent:
        return QStringLiteral("请先获取验证码！");
    case VerificationCode::Check::Wrong:
        return QStringLiteral("验证码错误！");
    case VerificationCode::Check::Passed:
        break;
    }
    if (f.userName.isEmpty())
        return QStringLiteral("用户名不能为空！");
    // Sign-in trims what is typed: a password of blanks would be no password.
    if (f.password.trimmed().isEmpty())
        return QStringLiteral("密码不能为空！");
    if (business && userNameTaken(*business, f.userName))
        return QStringLiteral("此用户名已经存在请检查！");
    // The site list is stored joined by commas: a name ending in one cannot be told apart.
    if (f.sites.isEmpty() || f.sites.last().endsWith(QLatin1Char(',')))
        return kSiteList;
    if (!business || groupIdOf(*business, f.groupName).isEmpty())
        return QStringLiteral("请选择用户组！");
    return {};
}

SignUpResult createAccount(Db& business, MobileDirectory& directory, const SignUpCentre& centre,
                           const SignUpForm& f, const QDate& today)
{
    SignUpResult out;
    if (!directory.db())
        return out;
    // Sign-in compares the trimmed password; hashing is slow on purpose, so before the locks.
    const QString hash = hashPassword(f.password.trimmed());
    if (hash.isEmpty())
        return out;

    Transaction tx(business);
    if (!tx.ok() || !dialect::lockForTransaction(business, QStringLiteral("signup|用户表")))
        return out;
    if (userNameTaken(business, f.userName)) {
        out.outcome = SignUpOutcome::NameTaken;
        return out;
    }
    const QString groupId = groupIdOf(business, f.groupName);
    if (groupId.isEmpty()) {
        out.outcome = SignUpOutcome::NoGroup;
        return out;
    }
    out.personId = newPersonId(business, groupId);
    out.employeeNo = out.personId.isEmpty() ? QString() : takeMasterNo(business, QStringLiteral("员工表"), QStringLiteral("ZC"));
    if (out.employeeNo.isEmpty()) {
        out.outcome = SignUpOutcome::NumberingFailed;
        return out;
    }
    if (SaveUser(business, userRecord(f, out.personId, groupId, hash), UserSaveMode::Add) != SaveResult::Saved
        || business.exec(QStringLiteral("update 用户表 set Functionlist = ?, FindList = ? where PersonID = ?"),
                         {kFunctionList, kFindList, out.personId})
               != 1
        || !insertEmployee(business, out.employeeNo, f, today))
        return out;

    out.directoryId = writeDirectoryRow(directory, centre, f, today, out.outcome);
    if (out.directoryId.isEmpty())
        return out;
    if (!tx.commit()) {
        directory.deleteAccount(out.directoryId);
        out.outcome = SignUpOutcome::SaveFailed;
        return out;
    }
    out.outcome = SignUpOutcome::Created;
    return out;
}

QString signUpFailureText(SignUpOutcome outcome, const QString& supportPhone)
{
    switch (outcome) {
    case SignUpOutcome::Created:
        return {};
    case SignUpOutcome::NameTaken:
        return QStringLiteral("此用户名已经存在请检查！");
    case SignUpOutcome::NoGroup:
        return QStringLiteral("请选择用户组！");
    case SignUpOutcome::NumberingFailed:
        return QStringLiteral("获取用户编号失败请联系开发商") + supportPhone + QStringLiteral("！");
    case SignUpOutcome::SaveFailed:
        break;
    }
    return QStringLiteral("保存用户业务服务器失败，请联系开发商") + supportPhone + QStringLiteral("！");
}

QString signUpSuccessText(const SignUpForm& f, const QString& key)
{
    const QString masked(f.password.size(), QLatin1Char('*'));
    return QStringList{QStringLiteral("注册成功！"),
                       QStringLiteral("1、电脑端："),
                       QStringLiteral("用户组：选择：") + f.groupName,
                       QStringLiteral("用户名：选择带有【") + f.userName + QStringLiteral("】的账号"),
                       QStringLiteral("密码：") + masked + QStringLiteral("选择工地点击进入即可"),
                       QStringLiteral("2、手机端："),
                       QStringLiteral("用户名：") + f.userName,
                       QStringLiteral("密码：") + masked,
                       QStringLiteral("key：") + key,
                       QStringLiteral("【请截图或用手机拍下注册信息】")}
        .join(QLatin1Char('\n'));
}

} // namespace yq
