#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {
class AppContext;
class Db;
}

namespace yq::office {

// The notice store: 信息发布表 (one notice) and 信息阅读表 (one read row per
// recipient). Only the publishing window writes notices and read rows; the
// two reading windows set read marks.

inline const QString kNoticePublished = QStringLiteral("发布");
inline const QString kNoticeWaiting = QStringLiteral("待发布");
inline const QString kNoticeTable = QStringLiteral("信息发布表");
inline const QString kNoticePrefix = QStringLiteral("NEWS");
// Notices file their attachments under this site name.
inline const QString kNoticeAttachmentSite = QStringLiteral("News");
inline const QString kNoticeChanged = QStringLiteral("该记录已被他人修改或删除，请刷新后再操作！");
inline const QString kNoticeNumbersUsed = QStringLiteral("今日信息编号已用完，请明天再发布！");

// One line of the publisher's own lists.
struct OwnNotice {
    QString number;
    QString title;
    QString date;
};
struct OwnNoticeLists {
    bool ok = false;
    QList<OwnNotice> published; // "正在发布"
    QList<OwnNotice> waiting;   // "待发布"
};
// The publisher's notices by state, latest 登记日期 first.
OwnNoticeLists listOwnNotices(Db& db, const QString& publisher);

// A notice as the publishing window loads it: its own columns, its read rows
// in the order stored and the names of those who have read it.
struct NoticeDetail {
    bool found = false;
    QString number;
    QString title;
    QString text;
    QString recipientText; // 被发布人
    QString state;
    QString publisher;
    QString date;
    QStringList recipients; // one per read row
    QStringList readBy;     // the recipients whose 阅读标志 is 1
};
NoticeDetail loadNotice(Db& db, const QString& number);

// What a save writes, from the window's fields (texts as typed).
struct NoticeDraft {
    QString number; // the notice being edited; ignored for a new one
    QString title;
    QString text;
    QDate date;
    QString state;
    QStringList recipients; // the recipient grid in its order
};

// The window's checks before a save, in order; which field takes the focus.
struct NoticeProblem {
    enum class Field { None, Title, Text, Date, State };
    QString message;
    Field focus = Field::None;
};
// anyTicked: whether a user of the group list is ticked.
std::optional<NoticeProblem> checkNotice(const NoticeDraft& draft, bool anyTicked);

// The recipient text: each name followed by a comma, the whole trimmed.
QString recipientText(const QStringList& recipients);

struct NoticeWrite {
    bool ok = false;
    QString number;  // the number the save computed (also after a failure)
    QString message; // for the user when it is not silent ("" = fail silently)
};
// Numbers the notice again inside the transaction and writes the read rows
// (阅读标志 0, grid order) and the notice, all or nothing.
NoticeWrite saveNewNotice(Db& db, const QDate& today, const QString& publisher, const NoticeDraft& draft);
// Rewrites the read rows (so every recipient has it unread again) and the
// notice, only when it is still there and the publisher's.
NoticeWrite saveEditedNotice(Db& db, const QString& publisher, const NoticeDraft& draft);
// The notice, its read rows and its attachments together, only the publisher's.
NoticeWrite deleteNotice(Db& db, const QString& publisher, const QString& number);

// A notice addressed to the reader: published, his name in the recipient
// text, and a read row of his own.
struct ReceivedNotice {
    QString number;
    QString title;
    QString text;
    QString publisher;
    QString date;
};
struct ReceivedFilter {
    bool unreadOnly = false;
    QString publisher; // 发布人 equals (trimmed; "" takes no part)
    QString fromDate;  // "yyyy-mm-dd", inclusive; "" no limit
    QString toDate;
};
struct ReceivedList {
    bool ok = false;
    QList<ReceivedNotice> rows; // latest 登记日期 first
};
ReceivedList listReceivedNotices(Db& db, const QString& reader, const ReceivedFilter& filter = {});

// Marks the reader's unread read rows of the notice as read today; a row read
// before keeps its first reading day. False when the statement failed.
bool markNoticeRead(Db& db, const QString& reader, const QString& number, const QDate& today);

// Copies the shown notice into the user's work table and previews it
// ("MyNews.rpt"). A work table that cannot be made or filled ends the print
// silently; a report that cannot be shown is the caller's "打印失败！".
enum class NoticePrint { Shown, WorkTableFailed, ReportFailed };
NoticePrint printNotice(AppContext& ctx, const ReceivedNotice& notice);

} // namespace yq::office
