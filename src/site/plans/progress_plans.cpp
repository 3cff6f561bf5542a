#include "site/plans/progress_plans.h"

#include "db/dialect.h"
#include "db/statement.h"
#include "db/transaction.h"
#include "files/attachments.h"
#include "numbering/doc_numbers.h"
#include "session/session.h"

#include <functional>

namespace yq::site {

namespace {

const DocNumberKind kPlanNumbers{QStringLiteral("进度表"), QStringLiteral("JD")};

PlanWrite refused(const QString& why)
{
    return {PlanWrite::Status::Refused, why, {}};
}

PlanWrite failed(const QString& why)
{
    return {PlanWrite::Status::Failed, why, {}};
}

PlanWrite done(const QString& number)
{
    return {PlanWrite::Status::Done, {}, number};
}

// The plan columns as stored (from its first row), read under the plan's
// lock, with the change lock checked again: what is checked is what the
// write changes.
struct StoredPlan {
    PlanWrite check;
    QString date, site, name, maker, note;
};

StoredPlan lockStoredPlan(Db& db, const Session& session, const QString& number)
{
    StoredPlan plan;
    if (!dialect::lockForTransaction(db, QStringLiteral("进度表|") + number)) {
        plan.check = failed(db.lastError());
        return plan;
    }
    const Rows stored = db.rows(QStringLiteral("select 日期, 工地名称, 进度计划名称, 编制人, 备注, 归档状态 from 进度表"
                                               " where 编号 = ? order by 文件名称, 文件扩展名") +
                                    dialect::limit(1) + dialect::forUpdate(db.backend()),
                                {number});
    if (!stored.ok) {
        plan.check = failed(db.lastError());
        return plan;
    }
    if (stored.empty()) {
        plan.check = refused(doc_msg::kChanged);
        return plan;
    }
    const QSqlRecord& r = stored[0];
    plan = {done(number), r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
            r.value(3).toString(), r.value(4).toString()};
    if (r.value(5).toString().trimmed() == kArchived)
        plan.check = refused(kArchivedLocked);
    else if (planLocked({}, plan.maker, session.curUserName))
        plan.check = refused(kPlanMakerOnly);
    return plan;
}

const QString kInsertFile = QStringLiteral(
    "insert into 进度表 (编号, 日期, 工地名称, 进度计划名称, 文件名称, 文件扩展名, 文件内容, 上传日期, 编制人, 备注, 归档状态)"
    " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

bool sameFile(const PlanFile& a, const PlanFile& b)
{
    return a.name.trimmed() == b.name.trimmed() && a.ext.trimmed() == b.ext.trimmed();
}

// A change of a stored plan: one transaction, under the plan's lock checked
// again; the change answers done, refused or failed.
PlanWrite changeStoredPlan(Db& db, const Session& session, const QString& number,
                           const std::function<PlanWrite(const StoredPlan&)>& change)
{
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok())
        return failed(db.lastError());
    const StoredPlan plan = lockStoredPlan(db, session, number);
    if (!plan.check.done())
        return plan.check;
    const PlanWrite changed = change(plan);
    if (!changed.done())
        return changed;
    if (!tx.commit())
        return failed(db.lastError());
    return done(number);
}

// Done when the statements ran, else the database's failure.
PlanWrite ran(Db& db, bool ok)
{
    return ok ? done({}) : failed(db.lastError());
}

} // namespace

PlanList queryPlans(Db& db, const Session& session, const PlanFilter& filter)
{
    db.keepAlive();
    FileSearch where(db, session.sites.sites());
    where.equals("工地名称", filter.site.trimmed());
    where.equals("编号", filter.number.trimmed());
    where.equals("编制人", filter.maker);
    where.notBefore("日期", filter.from.trimmed());
    where.notAfter("日期", filter.to.trimmed());
    if (session.djFindbz == 1) {
        where.sql += QStringLiteral(" and 编制人 = ?");
        where.args << session.curUserName;
    }
    PlanList list;
    list.ok = db.forEach(QStringLiteral("select distinct 编号, 工地名称, 日期, 进度计划名称, 备注, 编制人, 归档状态, 归档人"
                                        " from 进度表 where") +
                             where.sql + QStringLiteral(" order by 日期, 编号"),
                         where.args, [&](const QSqlQuery& q) {
                             PlanRow row;
                             QString* cells[] = {&row.number, &row.site,  &row.date,         &row.name,
                                                 &row.note,   &row.maker, &row.archiveState, &row.archiver};
                             for (int i = 0; i < 8; ++i)
                                 *cells[i] = q.value(i).toString();
                             list.rows.append(row);
                         });
    if (!list.ok)
        list.error = db.lastError();
    return list;
}

PlanFiles loadPlanFiles(Db& db, const QString& number)
{
    PlanFiles out;
    out.ok = db.forEach(QStringLiteral("select 文件名称, 文件扩展名, 上传日期 from 进度表 where 编号 = ?"
                                       " order by 文件名称, 文件扩展名"),
                        {number.trimmed()}, [&](const QSqlQuery& q) {
                            out.files.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), {}});
                        });
    if (!out.ok)
        out.error = db.lastError();
    return out;
}

PlanCheck checkPlan(const PlanFields& f)
{
    using F = PlanCheck::Field;
    if (f.number.isEmpty())
        return {QStringLiteral("编号不能为空！"), F::Number};
    if (f.site.isEmpty())
        return {QStringLiteral("工地名称不能为空！"), F::Site};
    if (f.name.isEmpty())
        return {QStringLiteral("进度计划名称不能为空！"), F::Name};
    if (f.maker.isEmpty())
        return {QStringLiteral("编制人不能为空！"), F::Maker};
    return {};
}

bool planLocked(const QString& archiveState, const QString& maker, const QString& user)
{
    return archiveState.trimmed() == kArchived || (user != Session::kSuperUser && maker.trimmed() != user);
}

PlanWrite savePlan(Db& db, const Session& session, const QDate& today, PlanState state, const PlanFields& f,
                   const QList<PlanFile>& newFiles)
{
    const QString date = f.date.trimmed();
    db.keepAlive();
    if (state == PlanState::Stored)
        return changeStoredPlan(db, session, f.number.trimmed(), [&](const StoredPlan&) {
            return ran(db, db.exec(QStringLiteral("update 进度表 set 工地名称 = ?, 进度计划名称 = ?, 日期 = ?, 备注 = ?,"
                                                  " 归档状态 = ? where 编号 = ?"),
                                   {f.site.trimmed(), f.name.trimmed(), date, f.note.trimmed(), kNotArchived,
                                    f.number.trimmed()}) >= 1);
        });

    if (newFiles.isEmpty())
        return refused(kNoPlanFiles);
    // Every file is read before the transaction begins, and refused whole.
    QList<QByteArray> contents;
    for (int i = 0; i < newFiles.size(); ++i) {
        for (int j = 0; j < i; ++j)
            if (sameFile(newFiles[i], newFiles[j]))
                return refused(kSameFileName);
        const FileBytes file = readFileLimited(newFiles[i].path, kPlanFileLimit);
        if (file.result.status == FileResult::Status::TooLarge)
            return refused(file.result.message);
        if (!file.result.ok())
            return failed(newFiles[i].path + QStringLiteral("：") + file.result.message);
        contents << file.bytes;
    }
    Transaction tx(db);
    if (!tx.ok())
        return failed(db.lastError());
    // Another copy may have started a plan since 添加 showed this number.
    const QString number = takeDocNo(db, today, kPlanNumbers);
    if (number.isEmpty())
        return refused(QStringLiteral("今天的进度计划编号已经用完，进度计划没有保存！"));
    Statement insert(db, kInsertFile);
    for (int i = 0; i < newFiles.size(); ++i) {
        const PlanFile& file = newFiles[i];
        if (insert.exec({number, date, f.site.trimmed(), f.name.trimmed(), file.name.trimmed(), file.ext.trimmed(),
                         contents[i], file.uploaded.trimmed(), f.maker.trimmed(), f.note.trimmed(), kNotArchived}) != 1)
            return failed(db.lastError());
    }
    if (!tx.commit())
        return failed(db.lastError());
    return done(number);
}

PlanWrite addPlanFile(Db& db, const Session& session, const QDate& today, const QString& number, const QString& path)
{
    const FileBytes file = readFileLimited(path, kPlanFileLimit);
    if (file.result.status == FileResult::Status::TooLarge)
        return refused(file.result.message);
    if (!file.result.ok())
        return failed(file.result.message);
    const QString name = FileBaseName(path);
    const QString ext = FileExt(path);
    return changeStoredPlan(db, session, number.trimmed(), [&](const StoredPlan& plan) {
        const Rows same = db.rows(QStringLiteral("select 1 from 进度表 where 编号 = ? and 文件名称 = ? and 文件扩展名 = ?"),
                                  {number.trimmed(), name, ext});
        if (!same.ok || !same.empty())
            return same.ok ? refused(kSameFileName) : failed(db.lastError());
        // The plan columns come from the stored rows, not from the sheet's unsaved fields.
        return ran(db, db.exec(kInsertFile, {number.trimmed(), plan.date, plan.site, plan.name, name, ext, file.bytes,
                                             today.toString(QStringLiteral("yyyy-MM-dd")), plan.maker, plan.note,
                                             kNotArchived}) == 1);
    });
}

PlanWrite deletePlanFile(Db& db, const Session& session, const QString& number, const QString& name, const QString& ext)
{
    return changeStoredPlan(db, session, number.trimmed(), [&](const StoredPlan&) {
        return ran(db, db.exec(QStringLiteral("delete from 进度表 where 编号 = ? and 文件名称 = ? and 文件扩展名 = ?"),
                               {number.trimmed(), name.trimmed(), ext.trimmed()}) >= 0);
    });
}

PlanWrite deletePlan(Db& db, const Session& session, const QString& number)
{
    return changeStoredPlan(db, session, number.trimmed(), [&](const StoredPlan&) {
        return ran(db, db.exec(QStringLiteral("delete from 进度表 where 编号 = ?"), {number.trimmed()}) >= 0 &&
                           deleteAttachmentsOf(db, number));
    });
}

FileResult openPlanFile(Db& db, const AppPaths& paths, Shell& shell, const QString& number, const QString& name,
                        const QString& ext)
{
    return openFirstStoredFile(
        db, paths, shell,
        QStringLiteral("select 文件名称, 文件内容, 文件扩展名 from 进度表 where 编号 = ? and 文件名称 = ? and 文件扩展名 = ?"),
        {number.trimmed(), name.trimmed(), ext.trimmed()},
        QStringLiteral("进度表中没有该文件：") + name.trimmed() + ext.trimmed());
}

} // namespace yq::site
