// The classic window: its menus and toolbar opening registered windows, the
// audit drop-down, lock and unlock, the alerts, the price lookup, the
// condition lists of the query panel, the start page and the end.
#include "app/classic/classic_window.h"
#include "app/classic/price_lookup.h"
#include "app/classic/query_conditions.h"
#include "app/main_windows/alerts.h"
#include "db/database_setup.h"
#include "db/db.h"
#include "db/dialect.h"
#include "main_test_support.h"
#include "pickers/generic/generic_picker.h"
#include "ui/list_grid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace yq;

class TstClassicWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::AppFixture> f;
    std::unique_ptr<test::TestServices> s;
    test::MadeWindows made;

    std::unique_ptr<ClassicWindow> makeWindow(int displayDp = 0)
    {
        return std::make_unique<ClassicWindow>(f->ctx, s->services, displayDp);
    }
    bool itemShown(QWidget& w, const QString& name)
    {
        auto* a = w.findChild<QAction*>(name);
        return a && a->isVisible();
    }

private slots:
    void init()
    {
        f = std::make_unique<test::AppFixture>();
        YQ_REQUIRE_DB(*f);
        s = std::make_unique<test::TestServices>();
        made = {};
        f->windows.addMain("vevivuru", [](AppContext&, const WindowArgs&) { return nullptr; });
        f->windows.addMain("FrmMain", [](AppContext&, const WindowArgs&) { return nullptr; });
    }
    void cleanup()
    {
        s.reset();
        f.reset();
    }

    void menusOpenTheirWindows()
    {
        made.add(f->windows, "银行帐管理", test::withTabs("SSTab1", 3));
        made.add(f->windows, "gdcs");
        test::addUser(f->db(), "010002", "王五", "pw", {{1, "银行日记帐"}, {1, "工地参数设置"}, {1, "借款管理"}});
        f->signIn("010002");
        auto w = makeWindow();
        QVERIFY(itemShown(*w, "mnu_bankCK"));
        QVERIFY(itemShown(*w, "fileru"));
        QVERIFY(!itemShown(*w, "mnu_jk")); // its window is not built
        QVERIFY(!itemShown(*w, "mnu_Zhxx"));
        QVERIFY(!itemShown(*w, "yugong"));

        QList<bool> tabs;
        int current = -1;
        f->modal.steps << [&](QDialog& d) {
            tabs = test::visibleTabs(d, "SSTab1");
            current = d.findChild<QTabWidget*>("SSTab1")->currentIndex();
            return 1;
        };
        w->alerts().setIdle(120);
        w->runItem("mnu_bankCK");
        QCOMPARE(tabs, (QList<bool>{false, false, true}));
        QCOMPARE(current, 2);
        QCOMPARE(w->alerts().idleCount(), 0);
        // The site settings keep the idle count.
        f->modal.steps << [](QDialog&) { return 1; };
        w->alerts().setIdle(77);
        w->runItem("mnuGdCsh");
        QCOMPARE(made.names.last(), QStringLiteral("gdcs"));
        QCOMPARE(w->alerts().idleCount(), 77);
        // A hidden item cannot be run.
        w->runItem("mnu_jk");
        QCOMPARE(made.names.size(), 2);
    }

    void superUserItemRefusesALookAlike()
    {
        made.add(f->windows, "FrmShowGd");
        test::addUser(f->db(), "010002", "KOLVA", "pw", {{1, "项目完结设置"}});
        f->signIn("010002");
        auto w = makeWindow();
        w->alerts().setIdle(40);
        w->runItem("mnuinit");
        QCOMPARE(f->prompt.texts(), QStringList{"只有超级用户kolva才有权限使用该功能！"});
        QVERIFY(made.names.isEmpty());
        QCOMPARE(w->alerts().idleCount(), 40);
    }

    void auditEntriesOpenAtTheirLevel_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("keepsIdle");
        QTest::newRow("receipts at level 6") << "rk6" << "FrmDcRkSh" << "材料入库六级审核" << 6 << false;
        QTest::newRow("rewards and fines") << "fk1" << "FrmFkSh1" << "罚款一级审核" << 1 << false;
        QTest::newRow("plans above level 1 keep the count") << "jh3" << "采购计划审核管理" << "采购计划三级审核" << 3
                                                            << true;
    }
    void auditEntriesOpenAtTheirLevel()
    {
        QFETCH(QString, key);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(int, level);
        QFETCH(bool, keepsIdle);
        made.add(f->windows, window);
        auto w = makeWindow();
        f->modal.steps << [](QDialog&) { return 1; };
        w->alerts().setIdle(10);
        w->chooseEntry(key);
        QCOMPARE(made.names, QStringList{window});
        QCOMPARE(made.args[0].auditLevel, level);
        QCOMPARE(made.args[0].caption, caption);
        QCOMPARE(f->modal.shownNames, QStringList{window});
        QCOMPARE(w->alerts().idleCount(), keepsIdle ? 10 : 0);
        // The attendance entries do nothing and do not appear.
        QVERIFY(!itemShown(*w, "ygkq3"));
    }

    void lockAndUnlockAsAnotherUser()
    {
        made.add(f->windows, "用户管理");
        made.add(f->windows, "采购计划管理");
        test::addUser(f->db(), "010002", "张三", "secret", {{1, "采购计划管理"}});
        auto w = makeWindow();
        QVERIFY(itemShown(*w, "fileSZ"));
        w->clickKey(1);
        QVERIFY(w->isLocked());
        QVERIFY(!w->findChild<QAction*>("Toolbar1(8)")->isEnabled());
        QVERIFY(w->findChild<QAction*>("Toolbar1(3)")->isEnabled());
        w->runItem("fileSZ");
        QVERIFY(made.names.isEmpty());
        // A cancelled unlock leaves the window locked.
        f->modal.steps << [](QDialog&) { return int(QDialog::Rejected); };
        w->clickKey(2);
        QVERIFY(w->isLocked());

        QString caption;
        QString preset;
        f->modal.steps << [&](QDialog& d) {
            caption = d.windowTitle();
            preset = d.findChild<QComboBox*>("Cmb")->currentText();
            d.findChild<QComboBox*>("Cmb")->setEditText("010002  张三");
            d.findChild<QCheckBox*>("CkFg2")->click();
            d.findChild<QLineEdit*>("Text2")->setText("secret");
            static_cast<SignInDialog&>(d).signIn();
            return d.result();
        };
        w->clickKey(2);
        QCOMPARE(caption, QStringLiteral("解琐"));
        QCOMPARE(preset, QStringLiteral("010001  kolva"));
        QVERIFY(!w->isLocked());
        QCOMPARE(f->ctx.session().curUserName, QStringLiteral("张三"));
        QVERIFY(!itemShown(*w, "fileSZ"));
        QVERIFY(itemShown(*w, "mnu_JHdj"));
        QVERIFY(w->findChild<QAction*>("Toolbar1(8)")->isVisible());
        QCOMPARE(w->alerts().idleCount(), 0);
    }

    void unlockChoosingTheLauncherHandsOver()
    {
        int shown = 0;
        s->services.showMain = [&](int style) { shown = style; };
        auto w = makeWindow();
        f->modal.steps << [&](QDialog& d) {
            d.findChild<QLineEdit*>("Text2")->setText(test::TestDb::superUserPassword());
            static_cast<SignInDialog&>(d).signIn();
            return d.result();
        };
        w->clickKey(2);
        QCOMPARE(shown, int(SignInDialog::Launcher));
        QVERIFY(w->isHidden());
    }

    void pendingWorkPopsUpUnlessDisplayTk_data()
    {
        QTest::addColumn<int>("displayTk");
        QTest::newRow("pops up") << 0;
        QTest::newRow("DisplayTk set") << 1;
    }
    void pendingWorkPopsUpUnlessDisplayTk()
    {
        QFETCH(int, displayTk);
        made.add(f->windows, "FrmDjShZx", [](QDialog& d) { d.setProperty("WorkCount", 2); });
        Session session = f->ctx.session();
        session.displayTk = displayTk;
        f->ctx.setSession(session);
        auto w = makeWindow();
        if (displayTk == 0)
            f->modal.steps << [](QDialog&) { return 1; };
        // The idle rule: no check at 300, the checks at the next tick.
        w->alerts().setIdle(300);
        w->tick();
        QCOMPARE(w->alerts().idleCount(), 301);
        QCOMPARE(w->alerts().alertKind(), 0);
        w->tick();
        QCOMPARE(w->alerts().idleCount(), 0);
        QCOMPARE(w->alerts().alertKind(), 2);
        QVERIFY(w->alerts().blinking());
        QCOMPARE(f->modal.shownNames.contains("FrmDjShZx"), displayTk == 0);
        QCOMPARE(f->modal.unexpected, 0);
    }

    void closingWithoutAWorkTable()
    {
        auto w = makeWindow();
        QVERIFY(!dialect::tempTableExists(f->db(), f->ctx.session().printTable()));
        w->close();
        QCOMPARE(s->ended, 1);
        QVERIFY(f->prompt.shown.isEmpty());
    }

    void priceConditions_data()
    {
        QTest::addColumn<QString>("supplier");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spec");
        QTest::addColumn<bool>("built");
        QTest::addColumn<int>("found");
        QTest::newRow("nothing given") << "" << "" << "  " << false << 0;
        QTest::newRow("part of a name") << "" << "钢" << "" << true << 2;
        QTest::newRow("supplier and name") << "甲公司" << "钢" << "" << true << 1;
        QTest::newRow("an apostrophe") << "" << "O'Neil" << "" << true << 1;
        QTest::newRow("a percent sign is a character") << "" << "%" << "" << true << 0;
        QTest::newRow("规格") << "" << "" << "Φ12" << true << 1;
    }
    void priceConditions()
    {
        QFETCH(QString, supplier);
        QFETCH(QString, name);
        QFETCH(QString, spec);
        QFETCH(bool, built);
        QFETCH(int, found);
        Db& db = f->db();
        QVERIFY(db.exec("insert into 材料价格表 (供应商名称, 类别, 类别2, 品牌, 品名, 规格, 单位, 单位平均价格, 备注, 厂家,"
                        " 省份, 城市) values ('甲公司', '大材', '钢材', 'A', '螺纹钢', 'Φ12', '吨', 4100.5,"
                        " null, null, null, null), ('乙公司', '大材', '钢材', 'B', '钢管', 'Φ48', '根', 30, '无',"
                        " null, null, null), ('乙公司', '零星材料', '漆', 'C', 'O''Neil', '1L', '桶', 88, null, null,"
                        " null, null)")
                == 3);
        PriceConditions c;
        c.supplier = supplier;
        c.name = name;
        c.spec = spec;
        const auto query = buildPriceQuery(c, db.backend());
        QCOMPARE(query.has_value(), built);
        if (!query)
            return;
        const QVector<QStringList> rows = findPrices(db, *query);
        QCOMPARE(rows.size(), found);
        if (name == QStringLiteral("钢") && supplier.isEmpty()) {
            QCOMPARE(rows[0].size(), 12);
            QCOMPARE(rows[0][7], QStringLiteral("4100.5"));
            QCOMPARE(rows[0][8], QString());
        }
    }

    void priceLookupInTheWindow()
    {
        auto w = makeWindow();
        QCOMPARE(f->db().exec("insert into 材料价格表 (供应商名称, 品名) values ('甲', '钢管')"), 1);
        w->clickQueryNode("原材料价格查询");
        QCOMPARE(w->queryType(), QStringLiteral("原材料价格查询"));
        QVERIFY(w->findChild<QWidget*>("Frm2")->isVisibleTo(w.get()));
        // The second-level category wants the first.
        w->focusPriceBox(2);
        QCOMPARE(f->prompt.texts(), QStringList{"请先选择材料的一级类别"});
        w->findChild<QLineEdit*>("TxtJg(0)")->setText("钢");
        QCOMPARE(w->priceRows().size(), 1);
        auto* grid = w->findChild<ListGrid*>("MSH");
        QCOMPARE(grid->dataRows(), 1);
        QCOMPARE(grid->text(0, 1), QStringLiteral("供应商名称"));
        QCOMPARE(grid->text(1, 0), QStringLiteral("1"));
        QCOMPARE(grid->text(1, 1), QStringLiteral("甲"));
        QCOMPARE(grid->text(1, 5), QStringLiteral("钢管"));
        // The chosen row stands out from column 1 on.
        w->highlightRow(1);
        QCOMPARE(grid->cellColor(1, 2), QColor(128, 128, 255));

        // The export: cancelled, then into a workbook.
        test::FixedSaveChooser chooser;
        f->ctx.setFileChooser(&chooser);
        w->exportGrid();
        QCOMPARE(chooser.captions, QStringList{"保存文件的路径及文件名..."});
        QTemporaryDir dir;
        chooser.path = dir.filePath("价格.xlsx");
        w->exportGrid();
        QVERIFY(QFileInfo(chooser.path).size() > 0);
        QCOMPARE(w->findChild<QPushButton*>("Cmd")->text(), QStringLiteral("数据导出成功！"));
        // Emptying the only box keeps what the grid shows.
        w->findChild<QLineEdit*>("TxtJg(0)")->setText("");
        QCOMPARE(w->priceRows().size(), 1);
        w->hideQueryPanel();
        QVERIFY(!w->findChild<QWidget*>("FrmFind")->isVisibleTo(w.get()));
    }

    void supplierComesFromTheGenericPicker()
    {
        pickers::registerPickerWindows(f->windows);
        auto w = makeWindow();
        QCOMPARE(f->db().exec("insert into 材料价格表 (供应商名称, 品名) values ('甲公司', '钢管'), ('甲公司', '水泥')"), 2);
        QString caption;
        f->modal.steps << [&](QDialog& d) {
            caption = d.windowTitle();
            d.findChild<ListGrid*>()->setCurrentRow(1);
            static_cast<pickers::GenericPicker&>(d).choose();
            return 1;
        };
        w->pickSupplier();
        QCOMPARE(caption, QStringLiteral("供应商选取"));
        QCOMPARE(w->findChild<QComboBox*>("CmbJg(0)")->currentText(), QStringLiteral("甲公司"));
        // Closed without a choice, the box is emptied.
        f->modal.steps << [](QDialog&) { return 0; };
        w->pickSupplier();
        QCOMPARE(w->findChild<QComboBox*>("CmbJg(0)")->currentText(), QString());
    }

    void conditionListsByQueryType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QStringList>("expected"); // empty: the list is left alone
        QTest::newRow("receipts: material suppliers") << "材料入库查询" << "Combo1(0)" << QStringList{"材料商"};
        QTest::newRow("rental: lessors") << "租赁周转材料查询" << "Combo1(0)" << QStringList{"租赁商"};
        QTest::newRow("rental: rented materials only") << "租赁周转材料查询" << "Combo1(2)" << QStringList{"钢管"};
        QTest::newRow("receipts: every material") << "材料入库查询" << "Combo1(2)" << QStringList{"水泥", "钢管"};
        QTest::newRow("the sites of the run") << "材料直进直出查询" << "Combo1(3)" << QStringList{"一号工地"};
        QTest::newRow("department: never") << "材料入库查询" << "Combo1(1)" << QStringList{};
        QTest::newRow("another type") << "员工信息查询" << "Combo1(0)" << QStringList{};
    }
    void conditionListsByQueryType()
    {
        QFETCH(QString, type);
        QFETCH(QString, combo);
        QFETCH(QStringList, expected);
        Db& db = f->db();
        QVERIFY(db.exec("insert into 原材料供应商 (编号, 供应商名称, 类别) values ('1', '材料商', '1000'),"
                        " ('2', '租赁商', '0010')")
                == 2);
        QVERIFY(db.exec("insert into 工地名称 (工地编号, 工地名称) values (1, '一号工地'), (2, '二号工地')") == 2);
        QVERIFY(db.exec("insert into 材料品名表 (编号, 类别, 类别2, 品名) values (1, '大材', '水泥', '水泥'),"
                        " (2, '租赁材料', '钢管', '钢管')")
                == 2);
        f->signIn(kSuperUserId, {"一号工地"});
        const auto list = conditionList(type, combo, f->ctx.session());
        QCOMPARE(list.has_value(), !expected.isEmpty());
        if (!list)
            return;
        QStringList got;
        db.forEach(list->sql, list->args, [&](const QSqlQuery& q) { got << q.value(0).toString(); });
        got.sort();
        QCOMPARE(got, expected);
    }

    void startPageShowsTheChosenChart()
    {
        auto w = makeWindow();
        w->clickStartButton(3);
        QCOMPARE(w->markedStartButton(), -1); // no picture there: nothing changes
        QDir().mkpath(f->ctx.paths().resourceFile("LcPic"));
        QImage chart(20, 20, QImage::Format_RGB32);
        chart.fill(Qt::white);
        QVERIFY(chart.save(f->ctx.paths().resourceFile("LcPic/采购流程.jpg")));
        w->clickStartButton(3);
        QCOMPARE(w->markedStartButton(), 3);
        QVERIFY(w->findChild<QPushButton*>("Pc(3)")->property("marked").toBool());
        w->clickStartButton(0);
        QCOMPARE(w->markedStartButton(), 3);
        QVERIFY(!w->findChild<QPushButton*>("Pc(0)")->property("marked").toBool());
    }
};

QTEST_MAIN(TstClassicWindow)
#include "tst_classic_window.moc"
