#pragma once

#include "admin/sites/field_problem.h"

#include <QSqlRecord>
#include <QString>

#include <array>
#include <optional>

namespace yq {
class AppContext;
class Db;
}

namespace yq::sites {

// Edit state of the site window, shared by every record it edits.
enum EditState { StateNone = 0, StateNew = 1, StateLoaded = 2 };

inline const QString kPlanFlow = QStringLiteral("根据采购计划入库");
inline const QString kFreeFlow = QStringLiteral("不根据采购计划入库");

// The site tab as the user filled it (texts as typed).
struct SiteForm {
    QString number;       // Text1(0)
    QString name;         // Text1(1)
    QString floors;       // Text1(5)
    QString structure;    // Text1(7)
    QString quantity;     // Text1(8)
    QString address;      // Text1(9)
    QString budget;       // Text1(10)
    QString startDate;    // TxtRq(0)
    QString endDate;      // TxtRq(1)
    QString receiptFlow;  // CmbRkLc
    QString planAudit;    // CmbShLc
    QString unit;         // Cmbdw
    QString projectName;  // TxtssXM
    int controlIndex = 0; // Opt(0..4)
    std::array<QString, 4> headBudgets;  // Txtxm(13..16): material, labour, machinery, other
    std::array<bool, 4> warnOn{};        // CkYj(0..3)
    std::array<QString, 4> warnRatios;   // TxtYj(0..3)
    QString province, city, district;    // Cmbxz(0..2)
};

// The checks of a site save, in their order; nullopt when all pass.
std::optional<FieldProblem> checkSite(const SiteForm& form);

// The smallest number following a site number that is not itself one; 1
// with no site; 0 when there is none or it would pass 32767.
int FreeSiteNo(Db& db);
// The number "添加" shows: FreeSiteNo, else the highest number plus 1.
int nextSiteNo(Db& db);

struct SiteSave {
    enum Outcome { Saved, NameTaken, NothingToSave, Failed };
    Outcome outcome = Failed;
    int number = 0;  // the number the row has (an add renumbers a blank or taken number)
};

// Inserts (StateNew) or updates (StateLoaded) the site row from a form that
// passed checkSite. An add refuses a name in use and, in one transaction with
// the insert, takes the next free number when the shown one is blank or taken.
SiteSave saveSite(Db& db, int editState, const SiteForm& form);

// Hands a site just added to the signed-in user: his GdList and site grant
// (one transaction), then his running site scope.
bool handOverSite(AppContext& ctx, const QString& siteName);

// The site row by number.
std::optional<QSqlRecord> siteRow(Db& db, int number);
// 工程项目名称 of a project number; empty when there is none.
QString projectName(Db& db, const QString& projectNumber);
// 工程项目编号 of a project name, trimmed; empty when there is none.
QString projectNumberOf(Db& db, const QString& projectName);

} // namespace yq::sites
