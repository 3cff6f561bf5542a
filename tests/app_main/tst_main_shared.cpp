// What both main windows share: the web links with their token, the
// project-development rights, the query tree, the window opener and the sound.
#include "app/main_windows/alerts.h"
#include "app/main_windows/function_targets.h"
#include "app/main_windows/project_dev_rights.h"
#include "app/main_windows/query_tree.h"
#include "app/main_windows/web_links.h"
#include "app/main_windows/window_opener.h"
#include "db/database_setup.h"
#include "db/db.h"
#include "main_test_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>

using namespace yq;

class TstMainShared : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::AppFixture> f;

    void createDirectory(Db& db)
    {
        QVERIFY(db.execSql("create table if not exists 客户表 (服务器IP text, 数据库名称 text, APP服务器 text,"
                           " BS端口号 text, BS版本 text)"));
    }

private slots:
    void init()
    {
        f = std::make_unique<test::AppFixture>();
        YQ_REQUIRE_DB(*f);
    }
    void cleanup() { f.reset(); }

    void tokenAndServerHost()
    {
        QCOMPARE(webLoginToken("张三", "srv", "db1"), QStringLiteral("E332AF65026339F3A3AEFC2E31CB0265"));
        QCOMPARE(serverHostOf("10.0.0.5,1433"), QStringLiteral("10.0.0.5"));
        QCOMPARE(serverHostOf("dbhost"), QStringLiteral("dbhost"));
    }

    void addresses_data()
    {
        QTest::addColumn<QVariant>("server");
        QTest::addColumn<QVariant>("port");
        QTest::addColumn<QVariant>("path");
        QTest::addColumn<QString>("defaultHost");
        QTest::addColumn<QString>("web");
        QTest::addColumn<QString>("dashboard");
        QTest::newRow("row") << QVariant("app.example") << QVariant("9090") << QVariant("V8") << "def"
                             << "http://app.example:9090/V8/ExamineAction?act=login&md5=T"
                             << "http://app.example:8080/screen/?md5=T";
        QTest::newRow("nulls take the defaults") << QVariant() << QVariant() << QVariant() << "def"
                                                  << "http://def:8080/NEWQVSoft7/ExamineAction?act=login&md5=T"
                                                  << "http://def:8080/screen/?md5=T";
        QTest::newRow("no server to name") << QVariant() << QVariant() << QVariant() << "" << "" << "";
    }
    void addresses()
    {
        QFETCH(QVariant, server);
        QFETCH(QVariant, port);
        QFETCH(QVariant, path);
        QFETCH(QString, defaultHost);
        QFETCH(QString, web);
        QFETCH(QString, dashboard);
        const WebAppRow row{server, port, path};
        QCOMPARE(webAppAddress(row, defaultHost, "T"), web);
        QCOMPARE(dashboardAddress(row, defaultHost, "T"), dashboard);
    }

    void openWebPageFromTheDirectory()
    {
        f->ctx.connConfig.dbServerHost = "10.0.0.5,1433";
        f->ctx.connConfig.db.catalog = "vevivuru";
        // No directory at all.
        openWebPage(f->ctx, nullptr, true, "def");
        QCOMPARE(f->prompt.texts(), QStringList{kDirectoryUnreachable});
        // A directory without this database's row: a message, no "http://:8080".
        auto dir = f->t.connect();
        QVERIFY(dir);
        createDirectory(*dir);
        openWebPage(f->ctx, dir.get(), false, "");
        QCOMPARE(f->prompt.texts().last(), kWebAppUnknown);
        QVERIFY(f->shell.opened.isEmpty());
        QCOMPARE(dir->exec("insert into 客户表 values ('10.0.0.5', 'vevivuru', 'web.example', null, null)"), 1);
        openWebPage(f->ctx, dir.get(), false, "");
        openWebPage(f->ctx, dir.get(), true, "");
        const QString token = QStringLiteral("44E13FDACD058606E8144013021C86E9");
        QCOMPARE(f->shell.opened, (QStringList{"http://web.example:8080/NEWQVSoft7/ExamineAction?act=login&md5=" + token,
                                               "http://web.example:8080/screen/?md5=" + token}));
    }

    void projectDevPlan_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("toolbar1");
        QTest::addColumn<QList<int>>("toolbar2");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<bool>("query");
        QTest::newRow("none") << QStringList{} << QList<int>{} << QList<int>{} << QList<int>{} << false;
        QTest::newRow("initiation") << QStringList{"立项管理"} << QList<int>{1, 2, 3} << QList<int>{1} << QList<int>{}
                                    << false;
        QTest::newRow("query and the funds rights")
            << QStringList{"项目开拓综合查询", "其它支出管理", "收款管理"} << QList<int>{} << QList<int>{3, 4, 5, 6}
            << QList<int>{} << true;
        QTest::newRow("case and blanks count") << QStringList{"立项管理 ", "收款管理"} << QList<int>{} << QList<int>{4}
                                               << QList<int>{} << false;
        QTest::newRow("partners and milestones") << QStringList{"合作单位管理", "投标节点管理", "合作单位管理"}
                                                 << QList<int>{} << QList<int>{} << QList<int>{0, 1, 2, 3} << false;
    }
    void projectDevPlan()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<int>, toolbar1);
        QFETCH(QList<int>, toolbar2);
        QFETCH(QList<int>, buttons);
        QFETCH(bool, query);
        const ProjectDevPlan p = planProjectDevRights(names);
        QCOMPARE(p.toolbar1, QSet<int>(toolbar1.begin(), toolbar1.end()));
        QCOMPARE(p.toolbar2, QSet<int>(toolbar2.begin(), toolbar2.end()));
        QCOMPARE(p.vsBut, QSet<int>(buttons.begin(), buttons.end()));
        QCOMPARE(p.query, query);
    }

    void projectDevRightsAreReadAtEveryOpening()
    {
        test::MadeWindows made;
        made.add(f->windows, "FrmXmKt", [](QDialog& d) {
            for (const char* name : {"VsToolBar1", "VsToolBar2"}) {
                auto* bar = new QToolBar(&d);
                bar->setObjectName(QString::fromLatin1(name));
                for (int i = 1; i <= 8; ++i)
                    bar->addAction(QString::number(i));
            }
            for (int i = 0; i <= 10; ++i)
                (new QPushButton(&d))->setObjectName(QStringLiteral("VsBut(%1)").arg(i));
            (new QPushButton(&d))->setObjectName("VsNetBut2");
        });
        QVERIFY(f->db().execSql("delete from 用户权限明细表 where 用户编号 = '010001'"));
        QCOMPARE(f->db().exec("insert into 用户权限明细表 (用户编号, 功能类别, 功能名称) values ('010001', 2, '立项管理')"), 1);
        WindowOpener opener(f->ctx, nullptr, "砚桥云");
        QList<bool> enabled2;
        bool partners = true;
        bool print = false;
        f->modal.steps << [&](QDialog& d) {
            for (QAction* a : d.findChild<QToolBar*>("VsToolBar2")->actions())
                enabled2 << a->isEnabled();
            partners = !d.findChild<QWidget*>("VsBut(1)")->isHidden();
            print = !d.findChild<QWidget*>("VsBut(10)")->isHidden();
            return 1;
        };
        QCOMPARE(opener.run(*functionTarget("项目开拓综合查询")), WindowOpener::Result::Shown);
        QCOMPARE(enabled2, (QList<bool>{true, false, false, false, false, false, false, true}));
        QVERIFY(!partners);
        QVERIFY(print);
        // A right granted meanwhile counts at the next opening.
        QCOMPARE(f->db().exec("insert into 用户权限明细表 (用户编号, 功能类别, 功能名称) values ('010001', 2, '合作单位管理')"), 1);
        f->modal.steps << [&](QDialog& d) {
            partners = !d.findChild<QWidget*>("VsBut(1)")->isHidden();
            return 1;
        };
        opener.run(*functionTarget("立项管理"));
        QVERIFY(partners);
    }

    void queryTreePlacesQueryRights()
    {
        const QVector<QueryTreeNode> nodes =
            planQueryTree({"材料入库查询", "用户及权限设置", " 收款查询 ", "文件查询", "材料入库查询"}, false);
        QCOMPARE(nodes.size(), 7);
        QCOMPARE(nodes[4], (QueryTreeNode{"Cl", "Cl1", "材料入库查询", 2}));
        QCOMPARE(nodes[5], (QueryTreeNode{"Cw", "Cw3", " 收款查询 ", 3}));
        QCOMPARE(nodes[6], (QueryTreeNode{"Cl", "Cl5", "材料入库查询", 2}));
        const QVector<QueryTreeNode> classic = planQueryTree({"文件查询"}, true);
        QCOMPARE(classic.size(), 5);
        QCOMPARE(classic[4].parentKey, QStringLiteral("Qt"));
    }

    void tabRightsShowOnlyGrantedTabs()
    {
        test::MadeWindows made;
        made.add(f->windows, "固定资产管理", test::withTabs("SSTab1", 3));
        made.add(f->windows, "借款还款管理", test::withTabs("SSTab1", 3));
        Session s = f->ctx.session();
        s.tabRights = {};
        s.tabRights[17] = 17;
        s.tabRights[23] = 23;
        f->ctx.setSession(s);
        WindowOpener opener(f->ctx, nullptr, "砚桥云");
        QList<bool> tabs;
        int current = -1;
        auto look = [&](QDialog& d) {
            tabs = test::visibleTabs(d, "SSTab1");
            current = d.findChild<QTabWidget*>("SSTab1")->currentIndex();
            return 1;
        };
        // The usage statistics show their tab even without its slot.
        f->modal.steps << look;
        opener.run(*functionTarget("固定资产使用统计"));
        QCOMPARE(tabs, (QList<bool>{false, true, true}));
        QCOMPARE(current, 2);
        // The loan query shows only its own tab: slots 21 and 22 are never granted.
        f->modal.steps << look;
        opener.run(*functionTarget("借款还款查询"));
        QCOMPARE(tabs, (QList<bool>{false, false, true}));
        // A range whose slots are all 0 leaves every tab hidden.
        QTabWidget bare;
        bare.addTab(new QWidget, "a");
        bare.setTabVisible(0, false);
        ApplyTabRights(bare, f->ctx.session(), 24, 25, 24);
        QVERIFY(!bare.isTabVisible(0));
    }

    void playWavFile()
    {
        test::FakeSound sound;
        QList<int> waits;
        Scheduler now = [&](int ms, std::function<void()> next) {
            waits << ms;
            next();
        };
        PlayWavFile(sound, "/no/such/Sent.wav", 2, 800, now);
        QVERIFY(sound.plays.isEmpty());
        QDir().mkpath(f->ctx.paths().resourceFile("Sound"));
        const QString file = f->ctx.paths().resourceFile("Sound/Sent.wav");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.close();
        PlayWavFile(sound, file, 0, 800, now);
        QVERIFY(sound.plays.isEmpty());
        PlayWavFile(sound, file, 2, 800, now);
        QCOMPARE(sound.plays.size(), 2);
        QCOMPARE(waits, QList<int>{1000});
        // A sound still playing is not cut off.
        sound.playing = true;
        PlayWavFile(sound, file, 1, 2000, now);
        QCOMPARE(sound.plays.size(), 2);
    }
};

QTEST_MAIN(TstMainShared)
#include "tst_main_shared.moc"
