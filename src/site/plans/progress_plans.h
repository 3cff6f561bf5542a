#pragma once

#include "db/db.h"
#include "files/stored_files.h"
#include "site/record_texts.h"

#include <QDate>
#include <QList>
#include <QString>

namespace yq {
class AppPaths;
class Shell;
struct Session;
}

namespace yq::site {

// A progress plan ("JD" number) is the set of its file rows in 进度表, each
// carrying the plan's columns; a file is addressed by its name and extension.
inline constexpr qint64 kPlanFileLimit = 5 * kMiB;

// The plan columns the sheet edits.
struct PlanFields {
    QString number, site, date, name, note, maker;
};

// A row of the plan list, in the order of its columns
// ("^序号|^编号|^工地名称|^日期|^进度计划名称|^备注|^编制人|^归档状态|^归档人").
struct PlanRow {
    QString number, site, date, name, note, maker, archiveState, archiver;
};

struct PlanFilter {
    QString site, number, maker, from, to; // empty texts take no part
};

struct PlanList {
    bool ok = false;
    QString error;
    QList<PlanRow> rows;
};

// The distinct plans of the user's sites under the filter, by 日期; with
// DjFindbz only the user's own. The stored files are never read.
PlanList queryPlans(Db& db, const Session& session, const PlanFilter& filter);

// One file of a plan; `path` is the local file of one not stored yet.
struct PlanFile {
    QString name, ext, uploaded, path;
};

struct PlanFiles {
    bool ok = false;
    QString error;
    QList<PlanFile> files;
};
PlanFiles loadPlanFiles(Db& db, const QString& number);

// The sheet's required fields, in order; empty message when all are there.
struct PlanCheck {
    enum class Field { None, Number, Site, Name, Maker };
    QString message;
    Field focus = Field::None;
};
PlanCheck checkPlan(const PlanFields& fields);

// Archived plans are locked for everybody, the others for all but their
// maker and kolva.
bool planLocked(const QString& archiveState, const QString& maker, const QString& user);

struct PlanWrite {
    enum class Status { Done, Refused, Failed };
    Status status = Status::Failed;
    QString message;
    QString number; // the plan's stored number
    bool done() const { return status == Status::Done; }
};

// New: the plan takes its number at save and stores all its files in one
// transaction (each read before it begins). Stored: the plan columns of all
// its rows are updated, after the lock was checked again.
enum class PlanState { New, Stored };
PlanWrite savePlan(Db& db, const Session& session, const QDate& today, PlanState state, const PlanFields& fields,
                   const QList<PlanFile>& newFiles = {});

// A file added to a stored plan is stored at once, with the plan columns
// of its stored rows.
PlanWrite addPlanFile(Db& db, const Session& session, const QDate& today, const QString& number,
                      const QString& path);
PlanWrite deletePlanFile(Db& db, const Session& session, const QString& number, const QString& name,
                         const QString& ext);
// All rows of the plan and its 附件表 rows, in one transaction.
PlanWrite deletePlan(Db& db, const Session& session, const QString& number);

// Writes the stored file to the private temporary folder and opens it.
FileResult openPlanFile(Db& db, const AppPaths& paths, Shell& shell, const QString& number, const QString& name,
                        const QString& ext);

inline const QString kPlanSaved = QStringLiteral("保存成功！");
inline const QString kSameFileName = QStringLiteral("该进度计划已经有同名文件！");
inline const QString kNoPlanFiles = QStringLiteral("请先导入进度计划文件后再保存！");
inline const QString kPlanMakerOnly = QStringLiteral("只有编制人才能修改或删除该进度计划！");

} // namespace yq::site
