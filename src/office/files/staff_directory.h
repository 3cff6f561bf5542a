#pragma once

#include "session/scopes.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace yq {
class Db;
struct Session;
}

namespace yq::office {

// The staff directory of the search window ("我的通讯录"): employees of 员工表
// by site and trade, or by part of their name or site.

inline const QString kStaffFormat =
    QStringLiteral("序号|^员工编号|^姓名|^电话|^部门|^到岗日期|^身份证|^工资类型|^基本工资|^工地名称|^银行|^银行账号|^范围外打卡");

struct StaffSite {
    QString site;
    QStringList trades; // distinct 工种 of its employees
};
// The user's sites, each with its trades, in the order read.
QList<StaffSite> staffTree(Db& db, const Session& session);
// One site with its trades (the site button).
StaffSite staffSite(Db& db, const QString& site);

// The conditions of a listing.
SqlClause staffOfTrade(const QString& site, const QString& trade);
SqlClause staffOfSite(const QString& site);
SqlClause staffOfAllSites(const Session& session);
// 姓名 or 工地名称 contains the text, within the user's sites.
SqlClause staffSearch(const Session& session, const QString& text);

struct StaffListing {
    bool ok = false;
    QString error;
    QList<QStringList> rows; // the list's columns after 序号
};
// Lists the staff; a listing that finds rows also refills the user's print
// work table with them (one that finds none leaves it as it was).
StaffListing listStaff(Db& db, const Session& session, const SqlClause& where);

} // namespace yq::office
