#pragma once

#include <QString>
#include <QVector>

namespace yq {

class Db;

// The notices of the office area (信息发布表 with one 信息阅读表 row per
// recipient) as the main windows read them. Until that area's tables exist
// the readers find nothing.

// Whether a published notice addressed to the user waits unread.
bool hasUnreadNotices(Db& db, const QString& userName);

struct NoticeRow {
    QString number;  // 编号
    QString title;   // 信息名称
    QString author;  // 发布人
    QString date;    // 登记日期
};

// The latest 20 published notices addressed to the user, read or not,
// newest first.
QVector<NoticeRow> latestNotices(Db& db, const QString& userName);

} // namespace yq
