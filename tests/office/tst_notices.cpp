#include "app/main_windows/notices.h"
#include "files/attachments.h"
#include "office/notices/notices.h"
#include "office_fixture.h"

#include <QtTest>

Q_DECLARE_METATYPE(yq::office::NoticeDraft)
Q_DECLARE_METATYPE(yq::office::ReceivedFilter)

using namespace yq;
using namespace yq::office;
using namespace yq::test;

namespace {

const QDate kDay(2023, 1, 5);

NoticeDraft draft(const QStringList& recipients, const QString& state = kNoticePublished)
{
    return {QString(), QStringLiteral("通知"), QStringLiteral("明天开会"), kDay, state, recipients};
}

} // namespace

class TstNotices : public QObject {
    Q_OBJECT

private slots:
    void checksRunInOrder_data()
    {
        QTest::addColumn<NoticeDraft>("d");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("message");
        NoticeDraft ok = draft({"李四"});
        NoticeDraft noTitle = ok, blanksTitle = ok, noText = ok, noDate = ok, noState = ok, waitingAlone = ok,
                    publishedAlone = ok;
        noTitle.title.clear();
        blanksTitle.title = QStringLiteral("  ");
        noText.text.clear();
        noDate.date = QDate();
        noState.state.clear();
        waitingAlone.state = kNoticeWaiting;
        waitingAlone.recipients.clear();
        publishedAlone.recipients.clear();
        QTest::newRow("complete") << ok << true << QString();
        QTest::newRow("no title") << noTitle << true << QStringLiteral("请输入发布信息的名称！");
        QTest::newRow("title of blanks passes") << blanksTitle << true << QString();
        QTest::newRow("no text") << noText << true << QStringLiteral("请输入发布信息的内容！");
        QTest::newRow("no date") << noDate << true << QStringLiteral("请选择信息填写日期！");
        QTest::newRow("no state") << noState << true << QStringLiteral("请选择信息状态！");
        QTest::newRow("nobody ticked, rows in the grid") << ok << false << QStringLiteral("请选择发布对象！");
        QTest::newRow("waiting without recipients") << waitingAlone << true << QString();
        QTest::newRow("published without recipients") << publishedAlone << true
                                                       << QStringLiteral("请选择或设置收到消息的人员！");
    }
    void checksRunInOrder()
    {
        QFETCH(NoticeDraft, d);
        QFETCH(bool, ticked);
        QFETCH(QString, message);
        const auto problem = checkNotice(d, ticked);
        QCOMPARE(problem ? problem->message : QString(), message);
    }

    void newNoticeKeepsGridOrderAndRepeats()
    {
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        const NoticeWrite w = saveNewNotice(f.db(), kDay, QStringLiteral("张三"), draft({"张三丰", "李四", "李四"}));
        QVERIFY(w.ok);
        QCOMPARE(w.number, QStringLiteral("NEWS230105001"));
        const NoticeDetail d = loadNotice(f.db(), w.number);
        QCOMPARE(d.recipientText, QStringLiteral("张三丰,李四,李四,"));
        QCOMPARE(d.recipients, (QStringList{"张三丰", "李四", "李四"}));
        QCOMPARE(d.date, QStringLiteral("2023-01-05"));
        QCOMPARE(f.count("select count(*) from 信息阅读表 where 信息编号 = ? and 阅读标志 = 0", {w.number}), 3);
    }

    void editMakesItUnreadAgainAndOnlyForThePublisher()
    {
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        NoticeDraft d = draft({"李四", "王五"});
        d.number = saveNewNotice(f.db(), kDay, QStringLiteral("张三"), d).number;
        QVERIFY(markNoticeRead(f.db(), QStringLiteral("李四"), d.number, kDay));
        QCOMPARE(loadNotice(f.db(), d.number).readBy, QStringList{"李四"});

        // Someone else's edit (or one of a notice gone meanwhile) writes nothing.
        d.title = QStringLiteral("改过");
        const NoticeWrite other = saveEditedNotice(f.db(), QStringLiteral("李四"), d);
        QVERIFY(!other.ok);
        QCOMPARE(other.message, kNoticeChanged);
        QCOMPARE(loadNotice(f.db(), d.number).title, QStringLiteral("通知"));
        QCOMPARE(loadNotice(f.db(), d.number).readBy, QStringList{"李四"});

        QVERIFY(saveEditedNotice(f.db(), QStringLiteral("张三"), d).ok);
        const NoticeDetail after = loadNotice(f.db(), d.number);
        QCOMPARE(after.title, QStringLiteral("改过"));
        QVERIFY(after.readBy.isEmpty());
        QCOMPARE(f.count("select count(*) from 信息阅读表 where 信息编号 = ? and 阅读日期 is null", {d.number}), 2);
    }

    void deleteTakesReadRowsAndAttachments()
    {
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        const QString no = saveNewNotice(f.db(), kDay, QStringLiteral("张三"), draft({"李四"})).number;
        for (const char* name : {"a.jpg", "a.png"})
            QVERIFY(SaveAttachments(f.db(), f.makeFile(QString::fromUtf8(name), 10),
                                    {no, QStringLiteral("a"), QString::fromUtf8(name).mid(1), kDay, "张三", kNoticeAttachmentSite})
                        .ok());
        const NoticeWrite refused = deleteNotice(f.db(), QStringLiteral("李四"), no);
        QCOMPARE(refused.message, kNoticeChanged);
        QCOMPARE(f.count("select count(*) from 附件表 where ID = ?", {no}), 2);
        QVERIFY(deleteNotice(f.db(), QStringLiteral("张三"), no).ok);
        for (const char* table : {"select count(*) from 信息发布表 where 编号 = ?",
                                  "select count(*) from 信息阅读表 where 信息编号 = ?",
                                  "select count(*) from 附件表 where ID = ?"})
            QCOMPARE(f.count(QString::fromUtf8(table), {no}), 0);
    }

    void readersMatchWholeNamesAndPublishedNotices()
    {
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        saveNewNotice(f.db(), kDay, QStringLiteral("李四"), draft({"张三丰"}));
        const QString waiting =
            saveNewNotice(f.db(), kDay, QStringLiteral("李四"), draft({"张三"}, kNoticeWaiting)).number;
        // 张三 is part of 张三丰's name, but has no read row of his own; the waiting one is not out yet.
        QVERIFY(!hasUnreadNotices(f.db(), QStringLiteral("张三")));
        QVERIFY(listReceivedNotices(f.db(), QStringLiteral("张三")).rows.isEmpty());
        QVERIFY(hasUnreadNotices(f.db(), QStringLiteral("张三丰")));
        QCOMPARE(listReceivedNotices(f.db(), QStringLiteral("张三丰"), {.unreadOnly = true}).rows.size(), 1);

        NoticeDraft d = draft({"张三"});
        d.number = waiting;
        QVERIFY(saveEditedNotice(f.db(), QStringLiteral("李四"), d).ok);
        QVERIFY(hasUnreadNotices(f.db(), QStringLiteral("张三")));
    }

    void readingKeepsTheFirstDay()
    {
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        const QString no = saveNewNotice(f.db(), kDay, QStringLiteral("张三"), draft({"李四"})).number;
        QVERIFY(markNoticeRead(f.db(), QStringLiteral("李四"), no, kDay));
        QVERIFY(markNoticeRead(f.db(), QStringLiteral("李四"), no, kDay.addDays(3)));
        QCOMPARE(f.db().firstValue("select 阅读日期 from 信息阅读表 where 信息编号 = ?", {no}).toString(),
                 QStringLiteral("2023-01-05"));
        QVERIFY(listReceivedNotices(f.db(), QStringLiteral("李四"), {.unreadOnly = true}).rows.isEmpty());
        QCOMPARE(listReceivedNotices(f.db(), QStringLiteral("李四")).rows.size(), 1);
    }

    void historyFilter_data()
    {
        QTest::addColumn<ReceivedFilter>("filter");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("none") << ReceivedFilter{} << QStringList{"三", "二", "一"};
        QTest::newRow("publisher") << ReceivedFilter{false, QStringLiteral(" 王五 "), {}, {}} << QStringList{"二"};
        QTest::newRow("from, inclusive") << ReceivedFilter{false, {}, "2023-01-06", {}} << QStringList{"三", "二"};
        QTest::newRow("to, inclusive") << ReceivedFilter{false, {}, {}, "2023-01-06"} << QStringList{"二", "一"};
    }
    void historyFilter()
    {
        QFETCH(ReceivedFilter, filter);
        QFETCH(QStringList, titles);
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        const std::tuple<const char*, const char*, int> notices[] = {{"一", "张三", 0}, {"二", "王五", 1}, {"三", "张三", 2}};
        for (const auto& [title, publisher, day] : notices) {
            NoticeDraft d = draft({"李四"});
            d.title = QString::fromUtf8(title);
            d.date = kDay.addDays(day);
            QVERIFY(saveNewNotice(f.db(), kDay, QString::fromUtf8(publisher), d).ok);
        }
        QStringList got;
        for (const ReceivedNotice& n : listReceivedNotices(f.db(), QStringLiteral("李四"), filter).rows)
            got << n.title;
        QCOMPARE(got, titles);
    }

    void twoCopiesNumberApartAndTheDayRunsOut()
    {
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        std::unique_ptr<Db> other = f.t.connect();
        QVERIFY(other);
        QCOMPARE(saveNewNotice(f.db(), kDay, QStringLiteral("张三"), draft({"李四"})).number,
                 QStringLiteral("NEWS230105001"));
        QCOMPARE(saveNewNotice(*other, kDay, QStringLiteral("李四"), draft({"张三"})).number,
                 QStringLiteral("NEWS230105002"));
        QCOMPARE(f.db().exec("update 信息发布表 set 编号 = 'NEWS230105999' where 编号 = 'NEWS230105002'"), 1);
        const NoticeWrite full = saveNewNotice(f.db(), kDay, QStringLiteral("张三"), draft({"李四"}));
        QVERIFY(!full.ok);
        QCOMPARE(full.message, kNoticeNumbersUsed);
        QCOMPARE(f.count("select count(*) from 信息发布表"), 2);
        QCOMPARE(f.count("select count(*) from 信息阅读表"), 2);
    }

    void attachmentLimitIsFiveMebibytes()
    {
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        const AttachmentRow row{QStringLiteral("NEWS230105001"), "a", ".jpg", kDay, "张三", kNoticeAttachmentSite};
        QVERIFY(SaveAttachments(f.db(), f.makeFile("exact.jpg", 5242880), row).ok());
        const FileResult over = SaveAttachments(f.db(), f.makeFile("over.jpg", 5242881), row);
        QCOMPARE(over.status, FileResult::Status::TooLarge);
        QCOMPARE(f.count("select count(*) from 附件表"), 1);
    }
};


QTEST_GUILESS_MAIN(TstNotices)
#include "tst_notices.moc"
