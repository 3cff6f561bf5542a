// The site parameters window through its controls: opening, loading tree
// nodes, adding and handing over a site, projects with their password,
// deleting, the three lists of a site, and the key rules.
#include "admin/oppwd/op_passwords.h"
#include "admin/sites/site_window.h"
#include "support/app_fixture.h"
#include "ui/list_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

using namespace yq;

class TstSiteWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::AppFixture> f;
    std::unique_ptr<SiteWindow> w;

    void exec(const QString& sql, const Args& args = {}) { QVERIFY2(f->db().exec(sql, args) >= 0, qPrintable(sql)); }
    template <class T = QLineEdit> T* c(const QString& name) const
    {
        T* found = w->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    void click(int i) { c<QPushButton>(QString("Command1(%1)").arg(i))->click(); }
    QTreeWidgetItem* node(const QString& key) const
    {
        QTreeWidgetItemIterator it(c<QTreeWidget>("Tree"));
        for (; *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == key)
                return *it;
        return nullptr;
    }
    QStringList rows(int grid) const
    {
        auto* g = c<ListGrid>(QString("Fgd1(%1)").arg(grid));
        QStringList out;
        for (int r = 1; r <= g->dataRows(); ++r)
            out << g->rowTexts(r).join('|');
        return out;
    }
    void clickRow(int grid, int row)
    {
        auto* g = c<ListGrid>(QString("Fgd1(%1)").arg(grid));
        g->setCurrentRow(row);
        emit g->clicked(g->model()->index(row - 1, 0));
    }
    // The operation-password prompt answered with a password.
    void typePassword(const QString& password)
    {
        f->modal.steps << [password](QDialog& d) {
            d.findChild<QLineEdit*>("TxtPassword")->setText(password);
            d.findChild<QPushButton*>("Cmd2(1)")->click();
            if (d.result() != QDialog::Accepted)
                d.reject();
            return d.result();
        };
    }
    void open() { w = std::make_unique<SiteWindow>(f->ctx); }

private slots:
    void init()
    {
        f = std::make_unique<test::AppFixture>();
        YQ_REQUIRE_DB(*f);
        exec("insert into 分包商 (编号, 分包商名称, 公司下属标志) values ('FBS001', '总公司', 1)");
        exec("insert into 工程项目表 (工程项目编号, 工程项目名称, 所属公司, 材料费预算) values ('XM1', '一期', 'FBS001', 5000)");
        exec("insert into 工程项目表 (工程项目编号, 工程项目名称) values ('XM2', '二期')");
        exec("insert into 工地名称 (工地编号, 工地名称, 工程项目编号, 结构, 建筑面积, 开始日期, 竣工日期, 材料入库流程,"
             " 材料控制流程, 人工费预警开关, 人工费预警比例, 省份) values (1, '一号', 'XM1', '框架', 1200.5, '2023-01-01',"
             " '2023-12-31', '根据采购计划入库', 2, 1, 80, '江苏省')");
        exec("insert into 工地名称 (工地编号, 工地名称, 工程项目编号) values (2, '二号', 'XM2')");
        exec("insert into 承包商 (工地编号, 承包商编号, 承包商名称) values (1, 1, '木工班'), (1, 2, '钢筋班')");
        exec("insert into 提货人 (工地编号, 承包商编号, 提货人编号, 提货人姓名) values (1, 1, 1, '张三')");
        exec("insert into 工程进度表 (工地编号, 进度编号, 进度标志) values (1, 1, '基础')");
        for (const QString& type : {op_type::kChangeProject, op_type::kDeleteSite, op_type::kDeleteProject})
            QVERIFY(setOpPassword(f->db(), type, "pw") || addOpPassword(f->db(), type, "pw") == OpPasswordSave::Saved);
        f->signIn("010001", {"一号", "二号"});
        open();
    }
    void cleanup()
    {
        w.reset();
        QCOMPARE(f->prompt.unexpected, 0);
        QCOMPARE(f->modal.unexpected, 0);
        f.reset();
    }

    void opening()
    {
        QCOMPARE(w->objectName(), QString("gdcs"));
        QCOMPARE(w->windowTitle(), QString("工地参数设置"));
        QCOMPARE(c<QTabWidget>("STab")->currentIndex(), 0);
        QVERIFY(!c<QPushButton>("Command1(9)")->isEnabled());
        QVERIFY(!c<QPushButton>("Command1(10)")->isEnabled());
        QVERIFY(c<QPushButton>("Command1(8)")->isEnabled());
        QCOMPARE(w->editState(), 0);
        QVERIFY(node("Bh")->isExpanded());
        QCOMPARE(node("bhFBS001")->child(0)->text(0), QString("一期"));
        QCOMPARE(node("bhXM2")->parent(), node("Bh"));
        QCOMPARE(c<QComboBox>("Cmbxz(0)")->count(), 34);
    }

    void loadingNodes()
    {
        w->loadNode(node("bhXM1"));
        QCOMPARE(c("Txtxm(0)")->text(), QString("XM1"));
        QCOMPARE(c("Txtxm(1)")->text(), QString("一期"));
        QCOMPARE(c<QComboBox>("CmbGs")->currentText(), QString("总公司"));
        QCOMPARE(c("Txtxm(9)")->text(), QString("5000"));
        QCOMPARE(c("Txtxm(10)")->text(), QString("0"));
        QCOMPARE(w->editState(), 2);

        w->loadNode(node("bh1"));
        QCOMPARE(c<QTabWidget>("STab")->currentIndex(), 1);
        QCOMPARE(c("Text1(0)")->text(), QString("1"));
        QCOMPARE(c("Text1(1)")->text(), QString("一号"));
        QVERIFY(!c("Text1(1)")->isEnabled());
        QCOMPARE(c("Text1(8)")->text(), QString("1200.5"));
        QCOMPARE(c("Txtxm(0)")->text(), QString());
        QCOMPARE(c("TxtRq(1)")->text(), QString("2023-12-31"));
        QVERIFY(c<QRadioButton>("Opt(2)")->isChecked());
        QVERIFY(c<QCheckBox>("CkYj(1)")->isChecked());
        QCOMPARE(c("TxtYj(1)")->text(), QString("80"));
        QCOMPARE(c("TxtssXM")->text(), QString("一期"));
        QCOMPARE(c<QComboBox>("Cmbxz(0)")->currentText(), QString("江苏省"));
        QCOMPARE(rows(1), (QStringList{"1|木工班", "2|钢筋班"}));
        QCOMPARE(rows(3), QStringList{"1|基础"});
        QVERIFY(c<QPushButton>("Command1(9)")->isEnabled());

        // A site without a control mode stops loading before its lists.
        exec("update 工地名称 set 材料控制流程=null where 工地编号=2");
        w->loadNode(node("bhFBS001"));
        QCOMPARE(c("Text1(0)")->text(), QString());
        QVERIFY(rows(1).isEmpty());
        w->loadNode(node("bh2"));
        QCOMPARE(c("Text1(1)")->text(), QString("二号"));
        QCOMPARE(c("TxtssXM")->text(), QString());
        QCOMPARE(c<QTabWidget>("STab")->currentIndex(), 1);
    }

    void addingASiteHandsItOver()
    {
        const QString name = "O'Neil 工地";
        click(0);
        QCOMPARE(w->editState(), 1);
        QCOMPARE(c("Text1(0)")->text(), QString("3"));
        QCOMPARE(c("TxtRq(0)")->text(), QString("2023-01-05"));
        c("Text1(1)")->setText(name);
        c("TxtRq(1)")->setText("2023-06-30");
        c<QComboBox>("CmbRkLc")->setEditText("不根据采购计划入库");
        // The project comes from the picker.
        f->modal.steps << [](QDialog& d) {
            auto* grid = d.findChild<ListGrid*>("MSF");
            grid->setCurrentRow(2);
            d.findChild<QToolButton*>("Cmd1")->click();
            return d.result();
        };
        c<QToolButton>("Cmdxm")->click();
        QCOMPARE(c("TxtssXM")->text(), QString("二期"));
        f->prompt.answers = {true, false};
        click(1);
        QCOMPARE(f->prompt.texts(), (QStringList{"是否让当前用户管理该工地？", "保存成功，是否继续添加下一条记录?"}));
        QCOMPARE(f->prompt.shown[0].caption, kAppTitle);
        QVERIFY(f->db().exists("select 1 from 工地名称 where 工地编号=3 and 工地名称=? and 工程项目编号='XM2'", {name}));
        QVERIFY(f->ctx.session().sites.contains(name));
        QVERIFY(node("bh3"));  // the tree was reloaded and the user now sees it
        QCOMPARE(c("Text1(1)")->text(), QString());

        // Closing the picker without a choice empties the project; the save then asks for one.
        f->modal.steps << [](QDialog& d) { return d.result(); };
        c<QToolButton>("Cmdxm")->click();
        QCOMPARE(c("TxtssXM")->text(), QString());
        f->prompt.shown.clear();
        click(1);
        QCOMPARE(f->prompt.texts(), QStringList{"工地名称不能为空！"});
    }

    void saveWithNothingToSave()
    {
        c("Text1(1)")->setText("新工地");
        c("TxtRq(0)")->setText("2023-01-01");
        c("TxtRq(1)")->setText("2023-02-01");
        c<QComboBox>("CmbRkLc")->setEditText("根据采购计划入库");
        c("TxtssXM")->setText("一期");
        click(1);
        QCOMPARE(f->prompt.texts(), QStringList{"没有需要保存的记录，请先点击【添加】或选择要修改的记录！"});
        QVERIFY(!f->db().exists("select 1 from 工地名称 where 工地名称='新工地'"));
        f->prompt.shown.clear();
        click(5);
        QCOMPARE(f->prompt.texts(), QStringList{"工程项目编号不能为空！"});
    }

    void projects()
    {
        click(2);
        QVERIFY(c("Txtxm(0)")->isEnabled());
        c("Txtxm(0)")->setText("XM3");
        c("Txtxm(1)")->setText("三期");
        f->prompt.answers = {false};
        click(5);
        QCOMPARE(f->prompt.texts(), (QStringList{"保存成功，是否继续添加下一条记录?", "项目保存成功！"}));
        QVERIFY(node("bhXM3"));
        QCOMPARE(w->editState(), 0);

        // A change asks the password and keeps the loaded project's number.
        w->loadNode(node("bhXM3"));
        QVERIFY(!c("Txtxm(0)")->isEnabled());
        c("Txtxm(1)")->setText("一期");
        f->prompt.shown.clear();
        click(5);
        QCOMPARE(f->prompt.texts(), QStringList{"该工程项目名称已经存在！"});
        c("Txtxm(1)")->setText("三期改");
        typePassword("wrong");
        f->prompt.shown.clear();
        click(5);
        QCOMPARE(f->prompt.texts(), QStringList{"操作密码不正确,请检查！"});
        QVERIFY(f->db().exists("select 1 from 工程项目表 where 工程项目名称='三期'"));
        w->loadNode(node("bhXM3"));
        c("Txtxm(1)")->setText("三期改");
        typePassword("pw");
        f->prompt.shown.clear();
        click(5);
        QCOMPARE(f->prompt.texts(), QStringList{"项目保存成功！"});
        QVERIFY(f->db().exists("select 1 from 工程项目表 where 工程项目编号='XM3' and 工程项目名称='三期改'"));
    }

    void deletingASiteAndAProject()
    {
        click(14);  // refresh: nothing shown
        c<QPushButton>("Command1(9)")->setEnabled(true);
        click(9);
        QCOMPARE(f->prompt.texts(), QStringList{"请先在左边目录树中选择要删除的工地！"});

        w->loadNode(node("bh1"));
        f->prompt.shown.clear();
        f->modal.steps << [](QDialog& d) { return d.result(); };  // password prompt closed
        click(9);
        QVERIFY(f->prompt.shown.isEmpty());
        typePassword("pw");
        f->prompt.answers = {false};
        click(9);
        QVERIFY(f->db().exists("select 1 from 工地名称 where 工地编号=1"));
        typePassword("pw");
        f->prompt.answers = {true};
        f->prompt.shown.clear();
        click(9);
        QCOMPARE(f->prompt.texts(), (QStringList{"您将删除该工地在本软件上的所有信息，删除后将不可恢复，请慎用，您确定要删除吗？",
                                                 "您已经成功删除一号工地所有信息！"}));
        QVERIFY(!f->db().exists("select 1 from 工地名称 where 工地编号=1"));
        QVERIFY(!f->db().exists("select 1 from 承包商 where 工地编号=1"));
        QVERIFY(c<ListGrid>("Fgd1(0)")->isVisibleTo(w.get()));
        QCOMPARE(rows(0), QStringList{"2|二号||0||||0||"});
        QCOMPARE(c("Text1(0)")->text(), QString());

        w->loadNode(node("bhXM2"));
        typePassword("pw");
        f->prompt.answers = {true};
        f->prompt.shown.clear();
        click(8);
        QCOMPARE(f->prompt.texts().last(), QString("您已经成功删除二号工地所有信息！"));
        QVERIFY(!f->db().exists("select 1 from 工程项目表 where 工程项目编号='XM2'"));
        QVERIFY(!node("bhXM2"));
    }

    void unitsPickersAndStages()
    {
        click(3);
        QCOMPARE(f->prompt.texts(), QStringList{"请先在左边目录树中选择要设置的工地！"});
        w->loadNode(node("bh1"));
        f->prompt.shown.clear();
        click(3);
        QCOMPARE(c("Text1(2)")->text(), QString("3"));
        c("Text1(3)")->setText(" 水电班 ");
        f->prompt.answers = {false};
        click(4);
        QCOMPARE(rows(1), (QStringList{"1|木工班", "2|钢筋班", "3|水电班"}));
        QVERIFY(!c<QPushButton>("Command1(10)")->isEnabled());

        // Pickers of the unit clicked; a name once per unit.
        clickRow(1, 1);
        QCOMPARE(c("Text1(3)")->text(), QString("木工班"));
        QCOMPARE(rows(2), QStringList{"1|张三"});
        click(6);
        QCOMPARE(c("Text1(6)")->text(), QString("2"));
        c("Text1(4)")->setText("张三");
        f->prompt.shown.clear();
        click(7);
        QCOMPARE(f->prompt.texts(), QStringList{"对不起次领料人已经设置，请重新设置！"});
        c("Text1(4)")->setText("李四");
        f->prompt.answers = {false};
        click(7);
        QCOMPARE(rows(2), (QStringList{"1|张三", "2|李四"}));
        QCOMPARE(f->prompt.shown.last().caption, kPromptCaption);

        // Deleting the unit takes its pickers, without asking.
        clickRow(1, 1);
        f->prompt.shown.clear();
        click(10);
        QVERIFY(f->prompt.shown.isEmpty());
        QCOMPARE(rows(1), (QStringList{"2|钢筋班", "3|水电班"}));
        QVERIFY(!f->db().exists("select 1 from 提货人 where 工地编号=1 and 承包商编号=1"));

        click(12);
        c("Text1(12)")->setText("主体");
        f->prompt.answers = {true};
        click(13);
        QCOMPARE(c("Text1(11)")->text(), QString("3"));  // Yes starts the next one
        QCOMPARE(rows(3), (QStringList{"1|基础", "2|主体"}));
        clickRow(3, 1);
        click(15);
        QCOMPARE(rows(3), QStringList{"2|主体"});
    }

    void keyRulesAndReceiptFlow()
    {
        QLineEdit* budget = c("Txtxm(9)");
        budget->setFocus();
        QTest::keyClicks(budget, "12.5");
        QTest::keyClick(budget, Qt::Key_A);
        QTest::keyClick(budget, Qt::Key_Minus);
        QTest::keyClick(budget, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(budget->text(), QString("12.5"));
        QCOMPARE(f->prompt.texts(), (QStringList{"必须为数字", "必须为数字", "必须为数字"}));
        f->prompt.shown.clear();
        QTest::keyClick(c("TxtYj(0)"), Qt::Key_X);
        QCOMPARE(f->prompt.texts(), QStringList{"必须为数字!"});

        auto* flow = c<QComboBox>("CmbRkLc");
        c<QRadioButton>("Opt(3)")->setChecked(true);
        flow->setCurrentIndex(0);
        emit flow->activated(0);
        QVERIFY(c<QRadioButton>("Opt(0)")->isChecked());
        c<QRadioButton>("Opt(1)")->setChecked(true);
        emit flow->activated(0);
        QVERIFY(c<QRadioButton>("Opt(1)")->isChecked());
    }

    void auditSettingsForTheSuperUserOnly()
    {
        f->windows.add("FrmShJb", [](AppContext&, const WindowArgs&, QWidget*) {
            auto* d = new QDialog;
            d->setObjectName("FrmShJb");
            return d;
        });
        f->modal.steps << [](QDialog& d) { return d.result(); };
        c<QPushButton>("CmdSh")->click();
        QCOMPARE(f->modal.shownNames, QStringList{"FrmShJb"});
        exec("insert into 用户表 (PersonID, PersonName) values ('010002', 'Kolva')");
        f->signIn("010002");
        c<QPushButton>("CmdSh")->click();
        QCOMPARE(f->prompt.texts(), QStringList{"只有超级用户kolva有该功能快速设置权限！如果疑问请咨询软件管理员！"});
    }
};

QTEST_MAIN(TstSiteWindow)
#include "tst_site_window.moc"
