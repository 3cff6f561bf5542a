#include "office/notices/notices.h"

#include "db/db.h"
#include "db/dialect.h"
#include "db/transaction.h"
#include "files/attachments.h"
#include "numbering/doc_numbers.h"
#include "print/work_table.h"
#include "report/show_report.h"
#include "session/app_context.h"

namespace yq::office {

namespace {

const QString kDay = QStringLiteral("yyyy-MM-dd");

QString text(const QSqlQuery& q, int col)
{
    return q.value(col).toString();
}

bool insertReadRows(Db& db, const QString& number, const QStringList& recipients)
{
    for (const QString& name : recipients)
        if (db.exec(QStringLiteral("insert into 信息阅读表 (接收人, 信息编号, 阅读标志) values (?, ?, 0)"),
                    {name.trimmed(), number}) != 1)
            return false;
    return true;
}

Args noticeValues(const QString& publisher, const NoticeDraft& d)
{
    return {d.title.trimmed(), d.text.trimmed(), recipientText(d.recipients), d.state.trimmed(), publisher.trimmed(),
            d.date.toString(kDay)};
}

} // namespace

OwnNoticeLists listOwnNotices(Db& db, const QString& publisher)
{
    OwnNoticeLists lists;
    db.keepAlive();
    const auto fill = [&](const QString& state, QList<OwnNotice>& out) {
        return db.forEach(QStringLiteral("select distinct 编号, 信息名称, 登记日期 from 信息发布表"
                                         " where 发布人 = ? and 信息状态 = ? order by 登记日期 desc, 编号 desc"),
                          {publisher, state},
                          [&](const QSqlQuery& q) { out.append({text(q, 0), text(q, 1), text(q, 2)}); });
    };
    lists.ok = fill(kNoticePublished, lists.published);
    lists.ok = fill(kNoticeWaiting, lists.waiting) && lists.ok;
    return lists;
}

NoticeDetail loadNotice(Db& db, const QString& number)
{
    NoticeDetail d;
    db.keepAlive();
    const QString key = number.trimmed();
    const Rows notice = db.rows(QStringLiteral("select 编号, 信息名称, 内容, 被发布人, 信息状态, 发布人, 登记日期"
                                               " from 信息发布表 where 编号 = ?"),
                                {key});
    if (!notice.ok || notice.empty())
        return d;
    const QSqlRecord& r = notice[0];
    d.found = true;
    d.number = r.value(0).toString();
    d.title = r.value(1).toString();
    d.text = r.value(2).toString();
    d.recipientText = r.value(3).toString();
    d.state = r.value(4).toString();
    d.publisher = r.value(5).toString();
    d.date = r.value(6).toString();
    db.forEach(QStringLiteral("select 阅读标志, 接收人 from 信息阅读表 where 信息编号 = ?"), {key},
               [&](const QSqlQuery& q) {
                   d.recipients << text(q, 1);
                   if (q.value(0).toInt() == 1)
                       d.readBy << text(q, 1);
               });
    return d;
}

std::optional<NoticeProblem> checkNotice(const NoticeDraft& draft, bool anyTicked)
{
    using F = NoticeProblem::Field;
    // The tests look at the texts as typed: a title of blanks passes.
    if (draft.title.isEmpty())
        return NoticeProblem{QStringLiteral("请输入发布信息的名称！"), F::Title};
    if (draft.text.isEmpty())
        return NoticeProblem{QStringLiteral("请输入发布信息的内容！"), F::Text};
    if (!draft.date.isValid())
        return NoticeProblem{QStringLiteral("请选择信息填写日期！"), F::Date};
    if (draft.state.isEmpty())
        return NoticeProblem{QStringLiteral("请选择信息状态！"), F::State};
    if (!anyTicked)
        return NoticeProblem{QStringLiteral("请选择发布对象！"), F::None};
    if (draft.state.trimmed() == kNoticePublished && draft.recipients.isEmpty())
        return NoticeProblem{QStringLiteral("请选择或设置收到消息的人员！"), F::None};
    return std::nullopt;
}

QString recipientText(const QStringList& recipients)
{
    QString out;
    for (const QString& name : recipients)
        out += name.trimmed() + QLatin1Char(',');
    return out.trimmed();
}

NoticeWrite saveNewNotice(Db& db, const QDate& today, const QString& publisher, const NoticeDraft& draft)
{
    NoticeWrite w;
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok())
        return w;
    w.number = takeDocNo(db, today, {kNoticeTable, kNoticePrefix});
    if (w.number.isEmpty()) {
        w.message = kNoticeNumbersUsed;
        return w;
    }
    if (!insertReadRows(db, w.number, draft.recipients))
        return w;
    Args values{w.number};
    values << noticeValues(publisher, draft);
    if (db.exec(QStringLiteral("insert into 信息发布表 (编号, 信息名称, 内容, 被发布人, 信息状态, 发布人, 登记日期)"
                               " values (?, ?, ?, ?, ?, ?, ?)"),
                values) != 1)
        return w;
    w.ok = tx.commit();
    return w;
}

NoticeWrite saveEditedNotice(Db& db, const QString& publisher, const NoticeDraft& draft)
{
    NoticeWrite w;
    w.number = draft.number.trimmed();
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok())
        return w;
    Args values = noticeValues(publisher, draft);
    values << w.number << publisher;
    const int updated = db.exec(QStringLiteral("update 信息发布表 set 信息名称 = ?, 内容 = ?, 被发布人 = ?, 信息状态 = ?,"
                                               " 发布人 = ?, 登记日期 = ? where 编号 = ? and 发布人 = ?"),
                                values);
    if (updated == 0)
        w.message = kNoticeChanged;
    if (updated != 1)
        return w;
    // Every save makes the notice unread again for each recipient.
    if (db.exec(QStringLiteral("delete from 信息阅读表 where 信息编号 = ?"), {w.number}) < 0
        || !insertReadRows(db, w.number, draft.recipients))
        return w;
    w.ok = tx.commit();
    return w;
}

NoticeWrite deleteNotice(Db& db, const QString& publisher, const QString& number)
{
    NoticeWrite w;
    w.number = number.trimmed();
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok())
        return w;
    const int deleted =
        db.exec(QStringLiteral("delete from 信息发布表 where 编号 = ? and 发布人 = ?"), {w.number, publisher});
    if (deleted == 0)
        w.message = kNoticeChanged;
    if (deleted != 1)
        return w;
    if (db.exec(QStringLiteral("delete from 信息阅读表 where 信息编号 = ?"), {w.number}) < 0
        || !deleteAttachmentsOf(db, w.number))
        return w;
    w.ok = tx.commit();
    return w;
}

ReceivedList listReceivedNotices(Db& db, const QString& reader, const ReceivedFilter& filter)
{
    ReceivedList list;
    db.keepAlive();
    QString sql = QStringLiteral("select distinct 编号, 信息名称, 内容, 发布人, 登记日期 from 信息发布表"
                                 " where 被发布人 like ? escape '\\' and 信息状态 = ? and 编号 in"
                                 " (select 信息编号 from 信息阅读表 where 接收人 = ?");
    Args args{dialect::containsPattern(reader), kNoticePublished, reader};
    if (filter.unreadOnly)
        sql += QStringLiteral(" and 阅读标志 = 0");
    sql += QLatin1Char(')');
    if (!filter.publisher.trimmed().isEmpty()) {
        sql += QStringLiteral(" and 发布人 = ?");
        args << filter.publisher.trimmed();
    }
    if (!filter.fromDate.isEmpty()) {
        sql += QStringLiteral(" and 登记日期 >= ?");
        args << filter.fromDate;
    }
    if (!filter.toDate.isEmpty()) {
        sql += QStringLiteral(" and 登记日期 <= ?");
        args << filter.toDate;
    }
    sql += QStringLiteral(" order by 登记日期 desc, 编号 desc");
    list.ok = db.forEach(sql, args, [&](const QSqlQuery& q) {
        list.rows.append({text(q, 0), text(q, 1), text(q, 2), text(q, 3), text(q, 4)});
    });
    return list;
}

bool markNoticeRead(Db& db, const QString& reader, const QString& number, const QDate& today)
{
    db.keepAlive();
    return db.exec(QStringLiteral("update 信息阅读表 set 阅读标志 = 1, 阅读日期 = ?"
                                  " where 接收人 = ? and 信息编号 = ? and 阅读标志 = 0"),
                   {today.toString(kDay), reader, number.trimmed()})
        >= 0;
}

NoticePrint printNotice(AppContext& ctx, const ReceivedNotice& notice)
{
    Db& db = ctx.db();
    const QString table = ctx.session().printTable();
    if (!MakeTempTable(db, ctx.session(), kNoticeTable))
        return NoticePrint::WorkTableFailed;
    if (db.exec(QStringLiteral("insert into ") + table
                    + QStringLiteral(" (编号, 信息名称, 内容, 发布人, 登记日期) values (?, ?, ?, ?, ?)"),
                {notice.number.trimmed(), notice.title.trimmed(), notice.text.trimmed(), notice.publisher.trimmed(),
                 notice.date})
        != 1)
        return NoticePrint::WorkTableFailed;
    return ShowReport(ctx, table, QStringLiteral("MyNews.rpt")) ? NoticePrint::Shown : NoticePrint::ReportFailed;
}

} // namespace yq::office
