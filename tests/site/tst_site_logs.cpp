// Construction logs without their window: starting a log, saving and
// showing it by its key, read marks, the recorder and archive locks checked
// inside the writes, deleting with the attachments, lists and queries.
#include "site/logs/site_logs.h"
#include "site_fixture.h"
#include "support/test_db.h"

#include <QtTest>

using namespace yq;
using namespace yq::site;

class TstSiteLogs : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestDb> t;
    Db& db() { return t->db(); }
    QString readers(const LogKey& k)
    {
        return db().firstValue("select 已阅人 from 施工日志表 where 工地名称 = ? and 日期 = ? and 记录人 = ?",
                               {k.site, k.date, k.recorder})
            .toString();
    }
    static LogSheet filledSheet(const LogKey& key, const QString& production)
    {
        LogSheet s = sheetForDate(key.site, key.date, key.recorder);
        for (int i = 0; i < kLogTextCount; ++i)
            s.texts[i] = QStringLiteral(" 值%1 ").arg(i);
        s.texts[10] = production;
        return s;
    }

private slots:
    void init()
    {
        t = std::make_unique<test::TestDb>();
        YQ_REQUIRE_DB(*t);
    }
    void cleanup() { t.reset(); }

    // The dialog's OK: what it refuses, what it accepts and how it dates it.
    void newLogCheck_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text"); // the message, or the accepted date
        const int ok = int(NewLogCheck::Status::Accepted);
        const int no = int(NewLogCheck::Status::Refused);
        const int dup = int(NewLogCheck::Status::Duplicate);
        QTest::newRow("no site") << "" << "2023-01-05" << no << "请选择工地名称！";
        QTest::newRow("blanks only") << "   " << "2023-01-05" << no << "请选择工地名称！";
        QTest::newRow("not his site") << "三号" << "2023-01-05" << no << "您没有该工地的操作权限！";
        QTest::newRow("no date") << "一号" << " " << no << "日期不能为空，请选择或输入日期！";
        QTest::newRow("no such day") << "一号" << "2023-02-30" << no << "日期格式不正确，真确的格式应该为：yyyy-mm-dd";
        QTest::newRow("not a date") << "一号" << "明天" << no << "日期格式不正确，真确的格式应该为：yyyy-mm-dd";
        QTest::newRow("slashes") << " 一号 " << "2023/1/5" << ok << "2023-01-05";
        QTest::newRow("written out") << "一号" << "2023年1月8日" << ok << "2023-01-08";
        QTest::newRow("his own day") << "一号" << "2023-1-6" << dup
                                     << "您在：一号这个工地2023-01-06这个日期，已经填写过施工日志，不能重复填写。请查询！";
        QTest::newRow("another's day") << "一号" << "2023-01-07" << ok << "2023-01-07";
    }
    void newLogCheck()
    {
        QFETCH(QString, site);
        QFETCH(QString, date);
        QFETCH(int, status);
        QFETCH(QString, text);
        QVERIFY(test::storeLog(db(), "一号", "2023-01-06", "张三"));
        QVERIFY(test::storeLog(db(), "一号", "2023-01-07", "李四"));
        const NewLogCheck check = checkNewLog(db(), test::siteSession("张三"), site, date);
        QCOMPARE(int(check.status), status);
        if (check.status == NewLogCheck::Status::Accepted) {
            QCOMPARE(check.key, (LogKey{"一号", text, "张三"}));
        } else {
            QCOMPARE(check.message, text);
        }
    }

    // A new log is inserted once under its key and then saved by that key:
    // the date parts come from the key, the texts trimmed, other logs untouched.
    void saveAndShowByKey()
    {
        const Session s = test::siteSession("张三");
        const LogKey key{"一号", "2023-01-05", "张三"};
        QVERIFY(test::storeLog(db(), "一号", "2023-01-06", "张三", "未归档", "明天的"));
        QVERIFY(saveLog(db(), s, key, LogState::New, filledSheet(key, "浇筑")).done());
        std::optional<StoredLog> stored = loadLog(db(), key);
        QVERIFY(stored);
        QCOMPARE(stored->sheet.year + stored->sheet.month + stored->sheet.day + stored->sheet.weekday,
                 QString("20230105四"));
        QCOMPARE(stored->sheet.texts[0], QString("值0"));
        QCOMPARE(stored->sheet.texts[10], QString("浇筑"));
        QCOMPARE(stored->archiveState, QString("未归档"));
        QVERIFY(stored->readers.isEmpty());

        // A second run of the same user starting the same log meets the key taken.
        const LogWrite again = saveLog(db(), s, key, LogState::New, filledSheet(key, "重复"));
        QCOMPARE(int(again.status), int(LogWrite::Status::Refused));
        QVERIFY(again.message.startsWith("您在：一号这个工地2023-01-05这个日期"));

        // Whatever the sheet's date boxes say, the stored key decides the row.
        LogSheet edited = filledSheet(key, "养护");
        edited.day = "06";
        QVERIFY(saveLog(db(), s, key, LogState::Stored, edited).done());
        QCOMPARE(loadLog(db(), key)->sheet.texts[10], QString("养护"));
        QCOMPARE(loadLog(db(), {"一号", "2023-01-06", "张三"})->sheet.texts[10], QString("明天的"));
        QCOMPARE(test::countOf(db(), "select count(*) from 施工日志表"), 2);
    }

    void recordsOver500Refused()
    {
        const LogKey key{"一号", "2023-01-05", "张三"};
        LogSheet sheet = filledSheet(key, QString(500, QChar(u'字')));
        sheet.texts[12] = QString(501, QChar(u'料'));
        const LogWrite w = saveLog(db(), test::siteSession("张三"), key, LogState::New, sheet);
        QCOMPARE(w.message, QString("材料、构件进场记录不能超过500个字！"));
        QCOMPARE(test::countOf(db(), "select count(*) from 施工日志表"), 0);
        sheet.texts[12] = QString(500, QChar(u'料'));
        QVERIFY(saveLog(db(), test::siteSession("张三"), key, LogState::New, sheet).done());
    }

    // Marks: once per user, whole names only, and two runs never lose one.
    void readMarks()
    {
        const LogKey key{"一号", "2023-01-05", "张三"};
        QVERIFY(test::storeLog(db(), key.site, key.date, key.recorder));
        QVERIFY(markLogRead(db(), key, "张三"));
        QVERIFY(markLogRead(db(), key, "张三"));
        QCOMPARE(readers(key), QString("张三,"));
        QVERIFY(markLogRead(db(), key, "AB"));
        QVERIFY(markLogRead(db(), key, "B"));
        QVERIFY(markLogRead(db(), key, "A"));
        QVERIFY(markLogRead(db(), key, "b"));
        QCOMPARE(readers(key), QString("张三,AB,B,A,b,"));

        std::unique_ptr<Db> other = t->connect();
        QVERIFY(other);
        QVERIFY(markLogRead(db(), key, "王五"));
        QVERIFY(markLogRead(*other, key, "赵六"));
        QCOMPARE(readers(key), QString("张三,AB,B,A,b,王五,赵六,"));
    }

    // Whatever the buttons showed, the write itself refuses a log that is not
    // the user's, that was archived or deleted meanwhile.
    void locksCheckedInsideWrites_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("archive");
        QTest::addColumn<bool>("gone");
        QTest::addColumn<QString>("saveMessage");
        QTest::addColumn<QString>("deleteMessage");
        QTest::newRow("archived meanwhile") << "张三" << "已归档" << false << "该记录已经归档，不能修改或删除！"
                                           << "该记录已经归档，不能修改或删除！";
        QTest::newRow("another recorder") << "kolva" << "未归档" << false << "只有记录人本人才能修改或删除该施工日志！"
                                          << "只有记录人本人才能修改或删除该施工日志！";
        QTest::newRow("deleted meanwhile") << "张三" << "未归档" << true
                                           << "该记录已被他人修改或删除，请刷新后再操作！" << "";
    }
    void locksCheckedInsideWrites()
    {
        QFETCH(QString, user);
        QFETCH(QString, archive);
        QFETCH(bool, gone);
        QFETCH(QString, saveMessage);
        QFETCH(QString, deleteMessage);
        const LogKey key{"一号", "2023-01-05", "张三"};
        QVERIFY(test::storeLog(db(), key.site, key.date, key.recorder, archive, "原样"));
        db().exec("insert into 附件表 (ID, 文件名称, 文件扩展名, 内容) values (?, '照片', '.jpg', ?)",
                  {key.attachmentId(), QByteArray("jpg")});
        if (gone)
            db().exec("delete from 施工日志表");
        const Session s = test::siteSession(user);
        const LogWrite saved = saveLog(db(), s, key, LogState::Stored, filledSheet(key, "改过"));
        QCOMPARE(saved.message, saveMessage);
        QVERIFY(!saved.done());
        const LogWrite deleted = deleteLog(db(), s, key);
        QCOMPARE(deleted.message, deleteMessage);
        QCOMPARE(deleted.done(), deleteMessage.isEmpty());
        if (!gone)
            QCOMPARE(loadLog(db(), key)->sheet.texts[10], QString("原样"));
        QCOMPARE(test::countOf(db(), "select count(*) from 附件表"), deleted.done() ? 0 : 1);
    }

    // A log goes with its own attachments only, in one step.
    void deleteTakesAttachments()
    {
        const LogKey key{"一号", "2023-01-05", "张三"};
        const LogKey next{"一号", "2023-01-06", "张三"};
        QVERIFY(test::storeLog(db(), key.site, key.date, key.recorder));
        QVERIFY(test::storeLog(db(), next.site, next.date, next.recorder));
        for (const LogKey& k : {key, key, next})
            db().exec("insert into 附件表 (ID, 文件名称, 文件扩展名, 内容) values (?, ?, '.jpg', ?)",
                      {k.attachmentId(), k.date, QByteArray("jpg")});
        QCOMPARE(key.attachmentId(), QString("一号2023-01-05张三"));
        QVERIFY(deleteLog(db(), test::siteSession("张三"), key).done());
        QVERIFY(!loadLog(db(), key));
        QVERIFY(loadLog(db(), next));
        QCOMPARE(test::countOf(db(), "select count(*) from 附件表 where ID = ?", {next.attachmentId()}), 1);
        QCOMPARE(test::countOf(db(), "select count(*) from 附件表"), 1);
    }

    // The site list shows every recorder's logs of a site in the user's scope;
    // the query takes a date range (ends included) and honours DjFindbz.
    void listsAndQueries()
    {
        for (const auto& [date, recorder] : {std::pair{"2023-01-07", "李四"}, {"2023-01-05", "张三"},
                                             {"2023-01-06", "李四"}, {"2023-01-09", "张三"}})
            QVERIFY(test::storeLog(db(), "一号", date, recorder));
        QVERIFY(test::storeLog(db(), "二号", "2023-01-06", "张三"));
        const auto dates = [](const LogList& l) {
            QStringList out;
            for (const LogListRow& r : l.rows)
                out << r.date + r.recorder;
            return out.join(' ');
        };
        const Session mine = test::siteSession("张三");
        QCOMPARE(dates(listSiteLogs(db(), mine, " 一号 ")),
                 QString("2023-01-05张三 2023-01-06李四 2023-01-07李四 2023-01-09张三"));
        QCOMPARE(listSiteLogs(db(), mine, "三号").message, QString("您没有该工地的操作权限！"));
        QCOMPARE(dates(queryLogs(db(), mine, "一号", "2023-01-06", "2023-01-09")),
                 QString("2023-01-06李四 2023-01-07李四 2023-01-09张三"));
        QCOMPARE(dates(queryLogs(db(), test::siteSession("张三", {"一号"}, 1), "一号", "2023-01-01", "2023-01-31")),
                 QString("2023-01-05张三 2023-01-09张三"));
        QVERIFY(queryLogs(db(), mine, "一号", "2023-01-10", "2023-01-01").rows.isEmpty());
        QCOMPARE(queryLogs(db(), test::siteSession("张三", {"一号"}), "二号", "2023-01-01", "2023-01-31").message,
                 QString("您没有该工地的操作权限！"));
    }
};

QTEST_MAIN(TstSiteLogs)
#include "tst_site_logs.moc"
