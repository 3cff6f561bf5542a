#include "office/notices/news_window.h"
#include "office/notices/notice_reader_window.h"
#include "office/notices/notices.h"
#include "office_fixture.h"
#include "ui/list_grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace yq;
using namespace yq::office;
using namespace yq::test;

namespace {

QString notice(OfficeFixture& f, const QString& publisher, const QString& title, const QStringList& to, int day)
{
    NoticeDraft d{{}, title, QStringLiteral("正文"), QDate(2023, 1, day), kNoticePublished, to};
    return saveNewNotice(f.db(), QDate(2023, 1, day), publisher, d).number;
}

} // namespace

class TstNoticeWindows : public QObject {
    Q_OBJECT

private slots:
    void publishEditAndDelete()
    {
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        NewsWindow w(f.ctx);
        auto* number = w.findChild<QLineEdit*>("TxtNews(0)");
        QVERIFY(number->isReadOnly());
        w.toolbarClick(1);
        QCOMPARE(number->text(), QStringLiteral("NEWS230105001"));
        QCOMPARE(w.findChild<QLineEdit*>("TxtNews(3)")->text(), QStringLiteral("张三"));
        QCOMPARE(w.findChild<QLineEdit*>("TxtNews(4)")->text(), QStringLiteral("2023-01-05"));
        f.chooser.paths = {f.makeFile("a.jpg", 10)};
        w.findChild<QPushButton*>("Cmd(1)")->click();
        QCOMPARE(f.prompt.texts(), QStringList{"您新增的单据还没有保存，请保存单据后，再上传附件！"});

        w.findChild<QLineEdit*>("TxtNews(1)")->setText(QStringLiteral("开会"));
        w.findChild<QPlainTextEdit*>("TxtNews(2)")->setPlainText(QStringLiteral("明天九点"));
        w.findChild<QComboBox*>("CmbNews")->setCurrentIndex(0);
        w.toolbarClick(2);
        QCOMPARE(f.prompt.texts().last(), QStringLiteral("请选择发布对象！"));
        w.chooseGroup(QStringLiteral("管理员"));
        auto* users = w.findChild<QListWidget*>("List");
        QVERIFY(users->count() >= 3);
        const QList<QListWidgetItem*> li = users->findItems(QStringLiteral("李四"), Qt::MatchExactly);
        QCOMPARE(li.size(), 1);
        li.first()->setCheckState(Qt::Checked);
        w.addTickedRecipients();
        w.addTickedRecipients();
        QCOMPARE(w.findChild<ListGrid*>("MSF2")->dataRows(), 2);
        w.toolbarClick(2);
        QCOMPARE(w.findChild<ListGrid*>("MSF(0)")->dataRows(), 1);
        QVERIFY(!w.editMode());
        QCOMPARE(loadNotice(f.db(), "NEWS230105001").recipientText, QStringLiteral("李四,李四,"));

        // Chosen from the list: ticks follow the recipients of the group shown.
        w.chooseNotice(0, 1);
        QCOMPARE(number->text(), QStringLiteral("NEWS230105001"));
        QCOMPARE(li.first()->checkState(), Qt::Checked);
        QCOMPARE(w.findChild<ListGrid*>("MSF2")->dataRows(), 2);
        f.chooser.paths = {f.makeFile("plan.jpg", 10)};
        w.findChild<QPushButton*>("Cmd(1)")->click();
        QCOMPARE(f.count("select count(*) from 附件表 where ID = 'NEWS230105001' and 工地名称 = 'News'"), 1);

        w.toolbarClick(3);
        QCOMPARE(w.findChild<ListGrid*>("MSF(0)")->dataRows(), 0);
        QCOMPARE(f.count("select count(*) from 附件表"), 0);
        w.toolbarClick(3);
        QCOMPARE(f.prompt.texts().last(), QStringLiteral("请在左边的信息列表中选择要操作的信息！"));
    }

    void closingAfterAddAsks()
    {
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        NewsWindow w(f.ctx);
        w.show();
        w.toolbarClick(1);
        f.prompt.answers = {false};
        QVERIFY(!w.close());
        QCOMPARE(f.prompt.texts().last(), QStringLiteral("您添加或修改的数据未保存，确认放弃保存吗?"));
        w.toolbarClick(5); // a toolbar key ends the editing first: no question
        QVERIFY(!w.isVisible());
        QCOMPARE(f.prompt.shown.size(), 1);
    }

    void unreadWindowShowsAndMarksTheLatestFirst()
    {
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        const QString older = notice(f, "李四", "旧", {"张三"}, 3);
        const QString newer = notice(f, "李四", "新", {"张三"}, 4);
        NoticeReaderWindow w(f.ctx, NoticeReaderWindow::Kind::Unread);
        QCOMPARE(w.position(), 1);
        QCOMPARE(w.findChild<QLineEdit*>("TxtNews(0)")->text(), newer);
        QCOMPARE(w.findChild<QPlainTextEdit*>("TxtNews(2)")->toPlainText(), QStringLiteral("    正文"));
        QCOMPARE(f.count("select 阅读标志 from 信息阅读表 where 信息编号 = ?", {newer}), 1);
        QCOMPARE(f.count("select 阅读标志 from 信息阅读表 where 信息编号 = ?", {older}), 0);
        w.next();
        w.next();
        QCOMPARE(w.position(), 2);
        QCOMPARE(f.count("select 阅读标志 from 信息阅读表 where 信息编号 = ?", {older}), 1);
        w.previous();
        QCOMPARE(w.findChild<QLineEdit*>("TxtNews(0)")->text(), newer);
    }

    void historyKeepsReadNoticesAndChecksDates()
    {
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        const QString no = notice(f, "李四", "旧", {"张三"}, 3);
        QVERIFY(markNoticeRead(f.db(), "张三", no, QDate(2023, 1, 3)));
        NoticeReaderWindow w(f.ctx, NoticeReaderWindow::Kind::History);
        QCOMPARE(w.findChild<ListGrid*>("MSF")->dataRows(), 1);
        QCOMPARE(f.db().firstValue("select 阅读日期 from 信息阅读表").toString(), QStringLiteral("2023-01-03"));
        w.findChild<QLineEdit*>("Txtfind(0)")->setText(QStringLiteral("abc"));
        w.query();
        QCOMPARE(f.prompt.texts(), QStringList{"日期格式输入不正确，正确格式\n应为( ####-##-##)。"});
        w.findChild<QLineEdit*>("Txtfind(0)")->setText(QStringLiteral("2023-1-4"));
        w.query();
        QCOMPARE(w.findChild<ListGrid*>("MSF")->dataRows(), 0);
        // The notice shown before stays in the boxes.
        QCOMPARE(w.findChild<QLineEdit*>("TxtNews(0)")->text(), no);
    }
};

QTEST_MAIN(TstNoticeWindows)
#include "tst_notice_windows.moc"
