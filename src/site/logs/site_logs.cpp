#include "site/logs/site_logs.h"

#include "db/dialect.h"
#include "db/transaction.h"
#include "files/attachments.h"
#include "session/session.h"
#include "util/date_text.h"

#include <QDate>

namespace yq::site {

namespace {

const QString kListColumns = QStringLiteral("select 日期, 年, 月, 日, 记录人 from 施工日志表 where 工地名称 = ?");
const QString kListOrder = QStringLiteral(" order by 年, 月, 日, 记录人");
const QString kKeyWhere = QStringLiteral(" where 工地名称 = ? and 日期 = ? and 记录人 = ?");

Args keyArgs(const LogKey& key)
{
    return {key.site, key.date, key.recorder};
}

LogList readList(Db& db, const QString& sql, const Args& args)
{
    LogList list;
    list.ok = db.forEach(sql, args, [&](const QSqlQuery& q) {
        list.rows.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                          q.value(4).toString()});
    });
    if (!list.ok)
        list.message = db.lastError();
    return list;
}

LogWrite refused(const QString& why)
{
    return {LogWrite::Status::Refused, why};
}

LogWrite failed(Db& db)
{
    return {LogWrite::Status::Failed, db.lastError()};
}

const QString kRecordCaptions[] = {QStringLiteral("生产记录情况"), QStringLiteral("技术质量安全工作记录"),
                                   QStringLiteral("材料、构件进场记录")};

// The recorder and archive state as stored, read under the key's lock so
// that what is checked is what the write changes.
LogWrite checkStored(Db& db, const Session& session, const LogKey& key, bool mustExist)
{
    if (key.recorder != session.curUserName)
        return refused(kRecorderOnly);
    const Rows stored = db.rows(QStringLiteral("select 记录人, 归档状态 from 施工日志表") + kKeyWhere +
                                    dialect::forUpdate(db.backend()),
                                keyArgs(key));
    if (!stored.ok)
        return failed(db);
    if (stored.empty())
        return mustExist ? refused(doc_msg::kChanged) : LogWrite{LogWrite::Status::Done, {}};
    if (stored[0].value(1).toString().trimmed() == kArchived)
        return refused(kArchivedLocked);
    return {LogWrite::Status::Done, {}};
}

QString lockName(const LogKey& key)
{
    return QStringLiteral("施工日志表|%1|%2|%3").arg(key.site, key.date, key.recorder);
}

QString duplicateMessage(const LogKey& key)
{
    return QStringLiteral("您在：") + key.site + QStringLiteral("这个工地") + key.date +
           QStringLiteral("这个日期，已经填写过施工日志，不能重复填写。请查询！");
}

} // namespace

LogList listSiteLogs(Db& db, const Session& session, const QString& site)
{
    if (!session.sites.contains(site.trimmed()))
        return {false, kNoSiteRight, {}};
    db.keepAlive();
    return readList(db, kListColumns + kListOrder, {site.trimmed()});
}

LogList queryLogs(Db& db, const Session& session, const QString& site, const QString& from, const QString& to)
{
    if (!session.sites.contains(site.trimmed()))
        return {false, kNoSiteRight, {}};
    db.keepAlive();
    QString sql = kListColumns + QStringLiteral(" and 日期 >= ? and 日期 <= ?");
    Args args{site.trimmed(), from, to};
    if (session.djFindbz == 1) {
        sql += QStringLiteral(" and 记录人 = ?");
        args << session.curUserName;
    }
    return readList(db, sql + kListOrder, args);
}

std::optional<StoredLog> loadLog(Db& db, const LogKey& key)
{
    db.keepAlive();
    QString columns;
    for (const QString& c : kLogTextColumns)
        columns += QStringLiteral(", ") + c;
    const Rows found = db.rows(QStringLiteral("select 工地名称, 日期, 年, 月, 日, 星期") + columns +
                                   QStringLiteral(", 记录人, 归档状态, 归档人, 归档日期, 已阅人 from 施工日志表") + kKeyWhere,
                               keyArgs(key));
    if (!found.ok || found.empty())
        return std::nullopt;
    const QSqlRecord& r = found[0];
    StoredLog log;
    log.sheet.site = r.value(0).toString();
    log.date = r.value(1).toString();
    log.sheet.year = r.value(2).toString();
    log.sheet.month = r.value(3).toString();
    log.sheet.day = r.value(4).toString();
    log.sheet.weekday = r.value(5).toString();
    for (int i = 0; i < kLogTextCount; ++i)
        log.sheet.texts[i] = r.value(6 + i).toString();
    log.sheet.recorder = r.value(20).toString();
    log.archiveState = r.value(21).toString();
    log.archiver = r.value(22).toString();
    log.archiveDate = r.value(23).toString();
    log.readers = r.value(24).toString();
    return log;
}

bool markLogRead(Db& db, const LogKey& key, const QString& user)
{
    if (user.isEmpty())
        return true;
    // The marks are "name," after "name,"; with a comma put in front, a
    // user is marked exactly when ",name," occurs (so "AB," does not mark B).
    return db.exec(QStringLiteral("update 施工日志表 set 已阅人 = coalesce(已阅人, '') || ?") + kKeyWhere +
                       QStringLiteral(" and replace(',' || coalesce(已阅人, ''), ?, '') = ',' || coalesce(已阅人, '')"),
                   {user + QLatin1Char(','), key.site, key.date, key.recorder,
                    QLatin1Char(',') + user + QLatin1Char(',')}) >= 0;
}

bool logLocked(const StoredLog& log, const QString& user)
{
    return log.sheet.recorder.trimmed() != user || log.archiveState.trimmed() == kArchived;
}

LogWrite saveLog(Db& db, const Session& session, const LogKey& key, LogState state, const LogSheet& sheet)
{
    for (int i = kFirstRecord; i < kFirstRecord + 3; ++i)
        if (sheet.texts[i].trimmed().size() > kRecordMaxChars)
            return refused(kRecordCaptions[i - kFirstRecord] + QStringLiteral("不能超过500个字！"));
    if (state == LogState::New && !session.sites.contains(key.site))
        return refused(kNoSiteRight);
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok() || !dialect::lockForTransaction(db, lockName(key)))
        return failed(db);

    Args texts;
    for (const QString& t : sheet.texts)
        texts << t.trimmed();
    if (state == LogState::New) {
        if (key.recorder != session.curUserName)
            return refused(kRecorderOnly);
        const Rows taken = db.rows(QStringLiteral("select 1 from 施工日志表") + kKeyWhere, keyArgs(key));
        if (!taken.ok)
            return failed(db);
        if (!taken.empty())
            return refused(duplicateMessage(key));
        const LogSheet dated = sheetForDate(key.site, key.date, key.recorder);
        QString columns;
        for (const QString& c : kLogTextColumns)
            columns += c + QStringLiteral(", ");
        const Args args = Args{key.site, key.date, dated.year, dated.month, dated.day, dated.weekday} + texts +
                          Args{key.recorder, kNotArchived};
        const QString marks = QStringList(args.size(), QStringLiteral("?")).join(QStringLiteral(", "));
        if (db.exec(QStringLiteral("insert into 施工日志表 (工地名称, 日期, 年, 月, 日, 星期, ") + columns +
                        QStringLiteral("记录人, 归档状态) values (") + marks + QLatin1Char(')'),
                    args) != 1)
            return failed(db);
    } else {
        const LogWrite check = checkStored(db, session, key, true);
        if (!check.done())
            return check;
        QString sets;
        for (const QString& c : kLogTextColumns)
            sets += c + QStringLiteral(" = ?, ");
        if (db.exec(QStringLiteral("update 施工日志表 set ") + sets + QStringLiteral("记录人 = ?") + kKeyWhere,
                    texts + Args{key.recorder} + keyArgs(key)) != 1)
            return failed(db);
    }
    if (!tx.commit())
        return failed(db);
    return {LogWrite::Status::Done, {}};
}

LogWrite deleteLog(Db& db, const Session& session, const LogKey& key)
{
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok() || !dialect::lockForTransaction(db, lockName(key)))
        return failed(db);
    // A log never saved has no row; the files already attached to it go all the same.
    const LogWrite check = checkStored(db, session, key, false);
    if (!check.done())
        return check;
    if (db.exec(QStringLiteral("delete from 施工日志表") + kKeyWhere, keyArgs(key)) < 0 ||
        !deleteAttachmentsOf(db, key.attachmentId()) || !tx.commit())
        return failed(db);
    return {LogWrite::Status::Done, {}};
}

NewLogCheck checkNewLog(Db& db, const Session& session, const QString& siteText, const QString& typedDate)
{
    using S = NewLogCheck::Status;
    using F = NewLogCheck::Field;
    const QString site = siteText.trimmed();
    if (site.isEmpty())
        return {S::Refused, QStringLiteral("请选择工地名称！"), F::Site, {}};
    if (!session.sites.contains(site))
        return {S::Refused, kNoSiteRight, F::Site, {}};
    if (typedDate.trimmed().isEmpty())
        return {S::Refused, QStringLiteral("日期不能为空，请选择或输入日期！"), F::Date, {}};
    const QString date = storedDate(typedDate);
    if (date.isEmpty())
        return {S::Refused, QStringLiteral("日期格式不正确，真确的格式应该为：yyyy-mm-dd"), F::Date, {}};
    const LogKey key{site, date, session.curUserName};
    db.keepAlive();
    if (db.exists(QStringLiteral("select 1 from 施工日志表") + kKeyWhere, keyArgs(key)))
        return {S::Duplicate, duplicateMessage(key), F::None, key};
    return {S::Accepted, {}, F::None, key};
}

QString WeekdayChar(int weekdayFromSunday)
{
    static const QString names = QStringLiteral("日一二三四五六");
    if (weekdayFromSunday < 1 || weekdayFromSunday > 7)
        return {};
    return names.mid(weekdayFromSunday - 1, 1);
}

LogSheet sheetForDate(const QString& site, const QString& date, const QString& recorder)
{
    LogSheet sheet;
    sheet.site = site;
    sheet.year = date.mid(0, 4);
    sheet.month = date.mid(5, 2);
    sheet.day = date.mid(8, 2);
    const QDate d = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
    // Qt counts Monday 1 … Sunday 7.
    sheet.weekday = d.isValid() ? WeekdayChar(d.dayOfWeek() % 7 + 1) : QString();
    sheet.recorder = recorder;
    return sheet;
}

} // namespace yq::site
