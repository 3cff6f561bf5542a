// The launcher window: its category bar and panels, the buttons that open
// windows through the registry, re-login, the alerts, the badges and the end.
#include "app/launcher/launcher_window.h"
#include "app/main_windows/alerts.h"
#include "db/database_setup.h"
#include "db/db.h"
#include "db/dialect.h"
#include "main_test_support.h"
#include "ui/list_grid.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

using namespace yq;

class TstLauncherWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::AppFixture> f;
    std::unique_ptr<test::TestServices> s;
    test::MadeWindows made;

    std::unique_ptr<LauncherWindow> makeWindow(int displayDp = 0)
    {
        return std::make_unique<LauncherWindow>(f->ctx, s->services, displayDp);
    }
    QString text(QWidget& w, const QString& name)
    {
        if (auto* b = w.findChild<QAbstractButton*>(name))
            return b->text();
        auto* l = w.findChild<QLabel*>(name);
        return l ? l->text() : QStringLiteral("<none>");
    }
    bool shown(QWidget& w, const QString& name)
    {
        auto* c = w.findChild<QWidget*>(name);
        return c && c->isVisibleTo(&w);
    }
    void createNoticeTables()
    {
        QVERIFY(f->db().execSql("create table if not exists 信息发布表 (编号 text, 信息名称 text, 内容 text, 发布人 text,"
                                " 登记日期 text, 被发布人 text, 信息状态 text)"));
        QVERIFY(f->db().execSql("create table if not exists 信息阅读表 (信息编号 text, 接收人 text, 阅读标志 integer,"
                                " 阅读日期 text)"));
    }
    void addNotice(const QString& no, const QString& date, const QString& to, const QString& state, int read)
    {
        QCOMPARE(f->db().exec("insert into 信息发布表 (编号, 信息名称, 内容, 发布人, 登记日期, 被发布人, 信息状态)"
                              " values (?, ?, '正文', '张三', ?, ?, ?)",
                              {no, QStringLiteral("通知") + no, date, to, state}),
                 1);
        if (read >= 0)
            QCOMPARE(f->db().exec("insert into 信息阅读表 (信息编号, 接收人, 阅读标志) values (?, 'kolva', ?)", {no, read}), 1);
    }
    void placeSoundFile()
    {
        const QString file = f->ctx.paths().resourceFile("Sound/Sent.wav");
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("RIFF");
    }

private slots:
    void init()
    {
        f = std::make_unique<test::AppFixture>();
        YQ_REQUIRE_DB(*f);
        s = std::make_unique<test::TestServices>();
        made = {};
        f->windows.addMain("FrmMain", [](AppContext&, const WindowArgs&) { return nullptr; });
    }
    void cleanup()
    {
        s.reset();
        f.reset();
    }

    void categoryBarShowsOnePanelAtATime()
    {
        auto w = makeWindow();
        QCOMPARE(w->visiblePanel(), -1);
        QCOMPARE(text(*w, "Labbg"), QStringLiteral("办公管控"));
        w->clickCategory("Labry");
        QCOMPARE(w->visiblePanel(), 3);
        QVERIFY(shown(*w, "PicZcd(3)"));
        QVERIFY(!shown(*w, "PicDesk"));
        QCOMPARE(text(*w, "Labry"), QStringLiteral("人员管理    >"));
        QCOMPARE(text(*w, "Labbg"), QStringLiteral("办公管理"));
        QCOMPARE(text(*w, "Labkb"), QStringLiteral("项目看板"));
        QCOMPARE(w->findChild<QPushButton*>("Labry")->property("marked").toBool(), true);

        // Its close key uncovers the desk; the label stays marked.
        w->closePanel(12);
        QCOMPARE(w->visiblePanel(), 3);
        w->closePanel(3);
        QCOMPARE(w->visiblePanel(), -1);
        QVERIFY(shown(*w, "PicDesk"));
        QCOMPARE(text(*w, "Labry"), QStringLiteral("人员管理    >"));

        w->clickCategory("Labbb");
        QCOMPARE(w->visiblePanel(), 12);
        QCOMPARE(text(*w, "Labry"), QStringLiteral("人员管理"));
        // The link "工作台" shows the desk, "审核中心" the audit panel.
        w->clickLink(0);
        QCOMPARE(w->visiblePanel(), -1);
        QCOMPARE(text(*w, "Labbb"), QStringLiteral("报表中心    >"));
        w->clickLink(2);
        QCOMPARE(w->visiblePanel(), 11);
        QCOMPARE(text(*w, "LabSh"), QStringLiteral("审核中心    >"));
        // The dashboard label waits for the user's flag.
        w->clickCategory("Labkb");
        QCOMPARE(w->visiblePanel(), 11);
    }

    void buttonsOpenTheirRegisteredWindows()
    {
        made.add(f->windows, "供应商管理", test::withTabs("SSTab", 5));
        made.add(f->windows, "gdcs");
        auto w = makeWindow();
        // kolva holds every function: only those with a window appear.
        const QStringList base = w->plan().panel(1);
        const int suppliers = base.indexOf("供应商信息管理");
        const int sites = base.indexOf("工地参数设置");
        QVERIFY(suppliers >= 0 && sites >= 0);
        QVERIFY(w->panelButtonShown(0, suppliers));
        QVERIFY(w->panelButtonShown(0, sites));
        QVERIFY(!w->panelButtonShown(0, base.indexOf("用户及权限设置")));
        QVERIFY(w->panelButtonShown(2, w->plan().panel(3).indexOf("供应商信息管理")));
        QVERIFY(!w->panelButtonShown(2, w->plan().panel(3).indexOf("总分包合同登记管理")));

        QList<bool> tabs;
        QString current;
        f->modal.steps << [&](QDialog& d) {
            tabs = test::visibleTabs(d, "SSTab");
            current = QString::number(d.findChild<QTabWidget*>("SSTab")->currentIndex());
            return int(QDialog::Accepted);
        };
        w->alerts().setIdle(200);
        w->clickPanelButton(6, w->plan().panel(7).indexOf("供应商运输工具设置"));
        QCOMPARE(f->modal.shownNames, QStringList{"供应商管理"});
        QCOMPARE(tabs, (QList<bool>{true, true, true, false, false}));
        QCOMPARE(current, QStringLiteral("1"));
        QCOMPARE(made.args.last().tabFrom, 9);
        QCOMPARE(w->alerts().idleCount(), 0);

        // The site settings open without modality and keep the idle count.
        w->alerts().setIdle(50);
        w->clickPanelButton(0, sites);
        QCOMPARE(f->modal.shownNames.size(), 1);
        QCOMPARE(made.names.last(), QStringLiteral("gdcs"));
        QCOMPARE(w->alerts().idleCount(), 50);
        // A second click brings the same window forward.
        w->clickPanelButton(0, sites);
        QCOMPARE(made.names.count("gdcs"), 1);
    }

    void auditCentreOpensItsWindowsAtTheLevel()
    {
        for (const char* window : {"FrmDcRkSh", "材料预算审核管理", "工程合同变更审核管理"})
            made.add(f->windows, QString::fromUtf8(window));
        auto w = makeWindow();
        // kolva's 18 audits with windows and the six attendance audits that
        // only say they are not open yet fit one page.
        int shown = 0;
        for (int k = 0; k < 196; ++k)
            shown += w->panelButtonShown(11, k) ? 1 : 0;
        QCOMPARE(shown, 24);
        QVERIFY(w->findChild<QPushButton*>("Command2(1)")->isHidden());
        QVERIFY(w->findChild<QLabel*>("PanelEmpty(11)")->isHidden());
        QVERIFY(!w->findChild<QLabel*>("PanelEmpty(5)")->isHidden());

        const QStringList captions = w->plan().panel(12);
        f->modal.steps << [](QDialog&) { return 1; };
        w->clickPanelButton(11, captions.indexOf("预算五级审核"));
        QCOMPARE(made.names, QStringList{"材料预算审核管理"});
        QCOMPARE(made.args[0].auditLevel, 5);
        QCOMPARE(made.args[0].caption, QStringLiteral("材料预算五级审核"));
        w->clickPanelButton(11, captions.indexOf("员工考勤三级审核"));
        QCOMPARE(f->prompt.texts(), QStringList{"功能尚未开放！"});
        QCOMPARE(made.names.size(), 1);
    }

    void queryCentreFollowsTheRightsOfNow()
    {
        made.add(f->windows, "FrmCxZx", [](QDialog& d) { (new QTreeWidget(&d))->setObjectName("Tree"); });
        QVERIFY(f->db().execSql("delete from 用户权限明细表 where 功能类别 = 13 and 功能名称 <> '材料入库查询'"));
        auto w = makeWindow();
        w->clickCategory("Labcx");
        QCOMPARE(made.names, QStringList{"FrmCxZx"});
        QVERIFY(f->modal.shownNames.isEmpty());
        auto* tree = made.names.isEmpty() ? nullptr : w->findChild<QTreeWidget*>("Tree");
        QVERIFY(tree);
        QCOMPARE(tree->topLevelItemCount(), 4);
        QCOMPARE(tree->topLevelItem(1)->childCount(), 1);
        QCOMPARE(w->findChild<QPushButton*>("Labcx")->text(), QStringLiteral("查询中心    >"));
        // A right granted meanwhile shows at the next click, in the same window.
        QCOMPARE(f->db().exec("insert into 用户权限明细表 (用户编号, 功能类别, 功能名称) values ('010001', 13, '运力查询')"), 1);
        w->clickCategory("Labcx");
        QCOMPARE(made.names.size(), 1);
        QCOMPARE(tree->topLevelItem(3)->childCount(), 1);
    }

    void directoryAndWebLinks()
    {
        // A configured directory that cannot answer is reported once; the
        // desk works all the same.
        f->ctx.connConfig.mainDb = {"dir", "user", "pw", "dirhost"};
        f->ctx.connConfig.dbServerHost = "10.0.0.5,1433";
        f->ctx.connConfig.db.catalog = "vevivuru";
        s->services.openDirectory = [this] { return f->t.connect(); };
        {
            auto w = makeWindow(1);
            QCOMPARE(f->prompt.texts(), QStringList{"无法连接APP服务器不能注册移动端用户！"});
            QVERIFY(!w->directory());
            QVERIFY(w->alerts().firstActivationPending());
            w->clickCategory("Labkb");
            QCOMPARE(f->prompt.texts().size(), 2);
        }
        f->prompt.shown.clear();
        QVERIFY(f->db().execSql("create table if not exists qv_usertable (id text, db_ip text, db_Name text, userid text)"));
        QVERIFY(f->db().execSql("create table if not exists 客户表 (服务器IP text, 数据库名称 text, APP服务器 text,"
                                " BS端口号 text, BS版本 text)"));
        QCOMPARE(f->db().exec("insert into 客户表 values ('10.0.0.5', 'vevivuru', 'web.example', '9090', 'V8')"), 1);
        auto w = makeWindow(1);
        QVERIFY(f->prompt.shown.isEmpty());
        QVERIFY(w->directory());
        w->clickCategory("Labkb");
        QCOMPARE(w->findChild<QPushButton*>("Labkb")->text(), QStringLiteral("项目看板    >"));
        w->clickPicture(14);
        const QString token = QStringLiteral("44E13FDACD058606E8144013021C86E9");
        QCOMPARE(f->shell.opened, (QStringList{"http://web.example:8080/screen/?md5=" + token,
                                               "http://web.example:9090/V8/ExamineAction?act=login&md5=" + token}));
    }

    void deskPicturesOpenTheirWindows()
    {
        made.add(f->windows, "员工考勤管理", [](QDialog& d) {
            test::withTabs("SSTab1", 3)(d);
            (new QLineEdit(&d))->setObjectName("TxtW");
            (new QPushButton(&d))->setObjectName("CmdHz(3)");
        });
        made.add(f->windows, "FrmFilefind", [](QDialog& d) {
            (new QLabel(&d))->setObjectName("LabPm");
            for (int i = 0; i < 3; ++i)
                (new QPushButton(&d))->setObjectName(QStringLiteral("Cmd(%1)").arg(i));
        });
        auto w = makeWindow();
        // My attendance: the monthly summary of the user, without modality.
        w->clickPicture(8);
        QCOMPARE(made.names, QStringList{"员工考勤管理"});
        auto* attendance = w->findChild<QDialog*>("员工考勤管理");
        QVERIFY(attendance && attendance->isVisible());
        QCOMPARE(attendance->findChild<QLineEdit*>("TxtW")->text(), QStringLiteral("kolva"));
        QVERIFY(attendance->findChild<QPushButton*>("CmdHz(3)")->isHidden());
        QCOMPARE(test::visibleTabs(*attendance, "SSTab1"), (QList<bool>{false, true, false}));
        w->clickPicture(13);
        QCOMPARE(made.names.size(), 1);
        // The address book: the search window over the staff.
        bool printShown = false;
        f->modal.steps << [&](QDialog& d) {
            printShown = !d.findChild<QPushButton*>("Cmd(2)")->isHidden() && d.findChild<QPushButton*>("Cmd(0)")->isHidden();
            return 1;
        };
        w->clickPicture(7);
        QCOMPARE(made.args.last().values.value("BatchMode").toInt(), 2);
        QCOMPARE(made.args.last().caption, QStringLiteral("我的通讯录"));
        QVERIFY(printShown);
        // The mobile-only entries say so; "我的项目" does nothing.
        w->clickPicture(16);
        QCOMPARE(f->prompt.texts(), QStringList{"请在手机端操作！"});
        w->clickPicture(6);
        QCOMPARE(f->prompt.shown.size(), 1);
        attendance->close();
    }

    void kolvaOnlyEntriesRefuseOthers()
    {
        made.add(f->windows, "FrmShowGd");
        test::addUser(f->db(), "010002", "Kolva", "pw", {{1, "项目完结设置"}});
        f->signIn("010002");
        auto w = makeWindow();
        QVERIFY(w->panelButtonShown(0, 0));
        w->alerts().setIdle(9);
        w->clickPanelButton(0, 0);
        QCOMPARE(f->prompt.texts(), QStringList{"只有超级用户kolva才有权限使用该功能！"});
        QVERIFY(made.names.isEmpty());
        QCOMPARE(w->alerts().idleCount(), 9);
    }

    void reLoginReplacesTheSession()
    {
        made.add(f->windows, "采购计划管理");
        made.add(f->windows, "供应商管理", test::withTabs("SSTab", 5));
        test::addUser(f->db(), "010002", "张三", "secret", {{6, "采购计划管理"}});
        auto w = makeWindow();
        QCOMPARE(f->ctx.session().tabRights[9], 9);
        QVERIFY(f->ctx.session().canAddCl);

        bool boxesLocked = false;
        bool exitHidden = false;
        f->modal.steps << [&](QDialog& d) {
            auto& dialog = static_cast<SignInDialog&>(d);
            boxesLocked = !d.findChild<QCheckBox*>("CkFg1")->isEnabled() && !d.findChild<QCheckBox*>("CkFg2")->isEnabled();
            exitHidden = d.findChild<QPushButton*>("Command2")->isHidden();
            d.findChild<QComboBox*>("Cmb")->setEditText("010002  张三");
            d.findChild<QLineEdit*>("Text2")->setText("secret");
            dialog.signIn();
            return d.result();
        };
        w->reLogin();
        QVERIFY(boxesLocked);
        QVERIFY(exitHidden);
        QCOMPARE(f->ctx.session().curUserId, QStringLiteral("010002"));
        QCOMPARE(text(*w, "LabDCd(4)"), QStringLiteral("张三"));
        QCOMPARE(w->plan().panel(6), QStringList{"采购计划管理"});
        QVERIFY(w->plan().panel(1).isEmpty());
        QVERIFY(w->panelButtonShown(5, 0));
        QVERIFY(!w->panelButtonShown(0, 0));
        QCOMPARE(f->ctx.session().tabRights[9], 0);
        QVERIFY(!f->ctx.session().canAddCl);

        // A cancelled sign-in leaves everything as it was.
        f->modal.steps << [](QDialog&) { return int(QDialog::Rejected); };
        w->reLogin();
        QCOMPARE(f->ctx.session().curUserId, QStringLiteral("010002"));
    }

    void idleChecksComeAfter300Ticks_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("checks");
        QTest::addColumn<int>("after");
        QTest::newRow("300: no check yet") << 300 << false << 301;
        QTest::newRow("301: the checks") << 301 << true << 0;
        QTest::newRow("after the checks the count starts again") << 0 << false << 1;
    }
    void idleChecksComeAfter300Ticks()
    {
        QFETCH(int, start);
        QFETCH(bool, checks);
        QFETCH(int, after);
        IdleCounter c;
        c.reset(start);
        QCOMPARE(c.tick(), checks);
        QCOMPARE(c.count(), after);
        // From the load's count of 1 the first checks come at the 301st tick.
        IdleCounter load;
        load.reset(1);
        int ticks = 0;
        while (!load.tick())
            ++ticks;
        QCOMPARE(ticks + 1, 301);
    }

    void alertsForNoticesAndPendingWork_data()
    {
        QTest::addColumn<int>("workItems");
        QTest::addColumn<int>("displayTk");
        QTest::addColumn<bool>("listOpens");
        QTest::addColumn<QString>("badge");
        QTest::newRow("one item: no number, the list opens") << 1 << 0 << true << "";
        QTest::newRow("three items") << 3 << 0 << true << "3";
        QTest::newRow("DisplayTk keeps the list shut") << 3 << 1 << false << "3";
        QTest::newRow("nothing pending") << 0 << 0 << false << "";
    }
    void alertsForNoticesAndPendingWork()
    {
        QFETCH(int, workItems);
        QFETCH(int, displayTk);
        QFETCH(bool, listOpens);
        QFETCH(QString, badge);
        placeSoundFile();
        createNoticeTables();
        addNotice("1", "2023-01-04", "张三,kolva", "发布", 0);
        made.add(f->windows, "FrmDjShZx", [workItems](QDialog& d) { d.setProperty("WorkCount", workItems); });
        made.add(f->windows, "FrmNewsShow");
        Session session = f->ctx.session();
        session.displayTk = displayTk;
        f->ctx.setSession(session);
        auto w = makeWindow();
        int scheduled = 0;
        w->alerts().schedule = [&](int ms, std::function<void()> next) {
            QCOMPARE(ms, 1000);
            ++scheduled;
            next();
        };
        if (listOpens)
            f->modal.steps << [](QDialog&) { return int(QDialog::Accepted); };

        QVERIFY(w->alerts().firstActivationPending());
        w->activated();
        QVERIFY(!w->alerts().firstActivationPending());
        QCOMPARE(w->alerts().alertKind(), workItems > 0 ? 2 : 1);
        QVERIFY(w->alerts().blinking());
        QCOMPARE(s->sound.plays.size(), workItems > 0 ? 4 : 2);
        QCOMPARE(f->modal.shownNames.contains("FrmDjShZx"), listOpens);
        QCOMPARE(text(*w, "LabDCd(5)"), badge);
        QCOMPARE(shown(*w, "Shap(0)"), !badge.isEmpty());

        // A later activation checks nothing; the picture opens what was found.
        w->activated();
        QCOMPARE(s->sound.plays.size(), workItems > 0 ? 4 : 2);
        f->modal.steps << [](QDialog&) { return int(QDialog::Accepted); };
        w->clickPicture(0);
        QVERIFY(!w->alerts().blinking());
        QCOMPARE(f->modal.shownNames.last(), workItems > 0 ? QStringLiteral("FrmDjShZx") : QStringLiteral("FrmNewsShow"));
        QCOMPARE(f->modal.unexpected, 0);
    }

    void readNoticesRaiseNoAlert()
    {
        createNoticeTables();
        addNotice("1", "2023-01-04", "kolva", "发布", 1);
        addNotice("2", "2023-01-04", "kolva", "待发布", 0);
        addNotice("3", "2023-01-04", "kolva", "发布", -1);
        auto w = makeWindow();
        w->alerts().checkNewMessages();
        QCOMPARE(w->alerts().alertKind(), 0);
        QVERIFY(!w->alerts().blinking());
    }

    void noticeListShowsTheLatest20()
    {
        createNoticeTables();
        for (int i = 1; i <= 22; ++i)
            addNotice(QString::number(i), QStringLiteral("2023-01-%1").arg(i, 2, 10, QLatin1Char('0')), "kolva", "发布",
                      i % 2);
        addNotice("99", "2023-02-01", "张三", "发布", -1);
        made.add(f->windows, "FrmNewsShow2");
        auto w = makeWindow();
        QCOMPARE(w->notices().size(), 20);
        QCOMPARE(w->notices().first().number, QStringLiteral("22"));
        QCOMPARE(w->notices().last().number, QStringLiteral("3"));
        auto* grid = w->findChild<ListGrid*>("MSF");
        QCOMPARE(grid->dataRows(), 20);
        QCOMPARE(grid->text(1, 0), QStringLiteral("1"));
        QCOMPARE(grid->text(1, 1), QStringLiteral("22"));
        QCOMPARE(grid->text(1, 2), QStringLiteral("通知22"));
        QCOMPARE(grid->text(1, 4), QStringLiteral("2023-01-22"));
        // A double click opens the user's messages, not modally.
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(grid->viewport(), &click);
        QCOMPARE(made.names, QStringList{"FrmNewsShow2"});
        QVERIFY(f->modal.shownNames.isEmpty());
    }

    void todoBadgesCountTheUsersOpenItems()
    {
        Db& db = f->db();
        for (const char* t : {"qv_zl", "qv_aq", "qv_rw"})
            QVERIFY(db.execSql(QStringLiteral("create table if not exists %1 (flag text, fzrname text, username text,"
                                              " xmname text)")
                                   .arg(QLatin1String(t))));
        QVERIFY(db.execSql("create table if not exists qv_hy (joinId text, jssj text, flag text, xmname text)"));
        QVERIFY(db.execSql("create table if not exists qv_joinHy (joinId text, username text)"));
        QVERIFY(db.execSql("create table if not exists qv_oa_yw (uuid text, xjspr text, fqr text, gdmc text)"));
        QVERIFY(db.execSql("create table if not exists qv_oa_examine (uuid text, spr text)"));
        QVERIFY(db.execSql("create table if not exists qv_oa_cs (uuid text, csr text)"));
        auto exec = [&](const char* sql) { QVERIFY2(db.exec(QString::fromUtf8(sql)) >= 0, sql); };
        exec("insert into qv_zl values ('1', 'kolva', '张三', '一号工地'), ('2', '张三', 'kolva', '一号工地'),"
             " ('2', 'kolva', '张三', '一号工地'), ('1', 'kolva', '张三', '二号工地')");
        exec("insert into qv_hy values ('h1', '2023-01-05 09:31:00', '1', '一号工地'),"
             " ('h2', '2023-01-05 09:30:59', '1', '一号工地'), ('h3', '2023-01-06 08:00:00', '0', '一号工地')");
        exec("insert into qv_joinHy values ('h1', 'kolva'), ('h2', 'kolva'), ('h3', 'kolva')");
        exec("insert into qv_oa_yw (uuid, xjspr, fqr, gdmc) values ('u1', 'kolva', 'kolva', '一号工地'),"
             " ('u2', '张三', 'kolva', '一号工地')");
        exec("insert into qv_oa_examine (uuid, spr) values ('u1', 'kolva'), ('u1', 'kolva'), ('u2', 'kolva')");
        exec("insert into qv_oa_cs (uuid, csr) values ('u2', 'kolva'), ('u2', 'kolva')");
        f->signIn(kSuperUserId, {"一号工地"});
        auto w = makeWindow();
        QCOMPARE(text(*w, "LabDCd(11)"), QStringLiteral("2")); // quality: flag 1 for him, flag 2 his own
        QVERIFY(shown(*w, "Shap(6)"));
        QVERIFY(!shown(*w, "Shap(5)"));                         // safety: none
        QVERIFY(shown(*w, "Shap(7)"));                          // a meeting not yet over: marker only
        QCOMPARE(text(*w, "LabDCd(12)"), QString());
        QCOMPARE(text(*w, "LabDCd(6)"), QStringLiteral("1"));   // to approve
        QCOMPARE(text(*w, "LabDCd(7)"), QStringLiteral("2"));   // approved: each item once
        QCOMPARE(text(*w, "LabDCd(8)"), QStringLiteral("2"));   // copied twice
        QCOMPARE(text(*w, "LabDCd(9)"), QStringLiteral("2"));   // started by him
        QVERIFY(!shown(*w, "Shap(10)"));                        // the assessment tables are absent

        // With other sites the badges follow them.
        f->signIn(kSuperUserId, {"二号工地"});
        w->getNoticeCount();
        QCOMPARE(text(*w, "LabDCd(11)"), QStringLiteral("1"));
        QVERIFY(!shown(*w, "Shap(3)"));
    }

    void clockLineNamesTheWeekday()
    {
        QCOMPARE(LauncherWindow::clockLine(QDateTime(QDate(2023, 1, 1), QTime(8, 5, 9))),
                 QStringLiteral("今天是：2023-01-01 08:05:09 星期日"));
        QVERIFY(LauncherWindow::clockLine(QDateTime(QDate(2023, 1, 2), QTime(0, 0))).endsWith(" 星期一"));
    }

    void closingDropsTheWorkObjectsAndEndsTheRun()
    {
        auto w = makeWindow();
        const QString table = f->ctx.session().printTable();
        QVERIFY(f->db().execSql(dialect::createTempTableAs(table, "select * from 部门表 where 1=0")));
        w->close();
        QVERIFY(!dialect::tempTableExists(f->db(), table));
        QCOMPARE(s->ended, 1);
        QVERIFY(f->prompt.shown.isEmpty());
        // Without a work table the end is the same.
        auto second = makeWindow();
        second->close();
        QCOMPARE(s->ended, 2);
    }
};

QTEST_MAIN(TstLauncherWindow)
#include "tst_launcher_window.moc"
