#pragma once

#include "db/db.h"
#include "site/record_texts.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace yq {
struct Session;
}

namespace yq::site {

// A construction log is one row of 施工日志表 per site, day and recorder.
struct LogKey {
    QString site;
    QString date; // "yyyy-mm-dd"
    QString recorder;

    // The id its attachments are stored under in 附件表.
    QString attachmentId() const { return site + date + recorder; }
    bool operator==(const LogKey&) const = default;
};

// The fourteen texts of the sheet between the date and the recorder, in the
// order of their columns (and of the export's bookmarks).
inline const QStringList kLogTextColumns = {
    QStringLiteral("白天天气"),     QStringLiteral("夜间天气"),     QStringLiteral("白天风力"),
    QStringLiteral("夜间风力"),     QStringLiteral("白天最高气温"), QStringLiteral("白天最低气温"),
    QStringLiteral("夜间最高气温"), QStringLiteral("夜间最低气温"), QStringLiteral("白天备注"),
    QStringLiteral("夜间备注"),     QStringLiteral("生产记录"),     QStringLiteral("技术安全记录"),
    QStringLiteral("材料进场记录"), QStringLiteral("工程负责人")};
inline constexpr int kLogTextCount = 14;
// The three records: at most 500 characters each.
inline constexpr int kFirstRecord = 10;
inline constexpr int kRecordMaxChars = 500;

// One log as the sheet shows it.
struct LogSheet {
    QString site;
    QString year, month, day, weekday;
    std::array<QString, kLogTextCount> texts;
    QString recorder;
};

struct StoredLog {
    LogSheet sheet;
    QString date; // 日期 as stored
    QString archiveState, archiver, archiveDate;
    QString readers; // 已阅人
};

// A log's list row ("日期|^年|^月|^日|^记录人"); with the listed site it is the key.
struct LogListRow {
    QString date, year, month, day, recorder;
};

struct LogList {
    bool ok = false;
    QString message; // why nothing was listed (scope refusal, failure)
    QList<LogListRow> rows;
};

// Every log of a site of the user's scope, by 年, 月, 日 (all recorders).
LogList listSiteLogs(Db& db, const Session& session, const QString& site);

// The logs of a site of the user's scope from one day to another (both
// "yyyy-mm-dd", both included); with DjFindbz only the user's own.
LogList queryLogs(Db& db, const Session& session, const QString& site, const QString& from, const QString& to);

// The stored log of a key; nullopt when there is none (or the read failed).
std::optional<StoredLog> loadLog(Db& db, const LogKey& key);

// Adds "user," to the log's readers unless the whole name is already among
// them. One conditional update, so marks of two runs never overwrite each
// other. False when the statement failed.
bool markLogRead(Db& db, const LogKey& key, const QString& user);

// Only the recorder may change his log, and nobody an archived one.
bool logLocked(const StoredLog& log, const QString& user);

// How a write went: done, refused with a message, or failed (the database's
// own description in message).
struct LogWrite {
    enum class Status { Done, Refused, Failed };
    Status status = Status::Failed;
    QString message;
    bool done() const { return status == Status::Done; }
};

// New: the key came from the new-log dialog and is inserted with "未归档"
// when it is still free. Stored: the row of the key is updated (the
// fourteen texts and the recorder), after the recorder and the archive
// state were checked again. One transaction either way.
enum class LogState { New, Stored };
LogWrite saveLog(Db& db, const Session& session, const LogKey& key, LogState state, const LogSheet& sheet);

// Deletes the log and its attachments in one transaction, after the same
// checks as a save.
LogWrite deleteLog(Db& db, const Session& session, const LogKey& key);

// The new-log dialog's OK: the site (of the user's scope) and the date of a
// log the user has not written yet.
struct NewLogCheck {
    enum class Status { Accepted, Refused, Duplicate };
    enum class Field { None, Site, Date };
    Status status = Status::Refused;
    QString message;
    Field focus = Field::None;
    LogKey key; // Accepted: the new log's key
};
NewLogCheck checkNewLog(Db& db, const Session& session, const QString& siteText, const QString& typedDate);

// 1 Sunday "日", 2 "一" … 7 "六"; any other number "".
QString WeekdayChar(int weekdayFromSunday);
// The sheet's year, month, day and weekday of a "yyyy-mm-dd" date.
LogSheet sheetForDate(const QString& site, const QString& date, const QString& recorder);

inline const QString kLogSaved = QStringLiteral("施工日志保存成功！");
inline const QString kFillAllFields = QStringLiteral("填写项目不能为空！");
inline const QString kRecorderOnly = QStringLiteral("只有记录人本人才能修改或删除该施工日志！");

} // namespace yq::site
