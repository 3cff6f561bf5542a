// The progress plan window through its controls: key states from loading
// through 添加, saving and showing plans, the lock, stepping through the
// list, deleting, files of a new and of a stored plan, and 编制.
#include "site/plans/plan_window.h"
#include "site_fixture.h"
#include "support/window_helpers.h"
#include "ui/list_grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace yq;
using namespace yq::site;

class TstPlanWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::SiteAppFixture> f;
    std::unique_ptr<PlanWindow> w;
    QTemporaryDir dir;

    template <class T = QLineEdit> T* c(const QString& name) const
    {
        T* found = w->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    void open(const QString& user = "张三", const QString& scheduler = {})
    {
        w.reset();
        f = std::make_unique<test::SiteAppFixture>(user);
        f->ctx.install.schedulerProgram = scheduler;
        w = std::make_unique<PlanWindow>(f->ctx);
    }
    // The states of 查找, 添加, 删除, 保存, 重置, 退出 as "110001".
    QString keys() const
    {
        QString out;
        for (int n = 1; n <= 6; ++n)
            out += test::key(*w, "Toolbar1", n)->isEnabled() ? '1' : '0';
        return out;
    }
    // 导入, 删除 and 编制 of the file tab.
    QString fileKeys() const
    {
        QString out;
        for (int n : {1, 3, 4})
            out += c<QPushButton>(QString("Cmd(%1)").arg(n))->isEnabled() ? '1' : '0';
        return out;
    }
    QString localFile(const QString& name)
    {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write("plan " + name.toUtf8());
        return file.fileName();
    }
    // The generic site picker answered with a site, or closed without one.
    void pickSite(const QString& site)
    {
        f->modal.steps << [site](QDialog& d) {
            auto* grid = d.findChild<ListGrid*>("MSF");
            for (int r = 1; r <= grid->dataRows(); ++r)
                if (grid->rowTexts(r).contains(site))
                    grid->setCurrentRow(r);
            if (!site.isEmpty())
                d.findChild<QToolButton*>("Cmd1")->click();
            return d.result();
        };
    }
    void queryAll()
    {
        test::press(*w, "Toolbar1", 1);
        c<QPushButton>("Button1")->click();
    }

private slots:
    void init() { open(); }
    void cleanup()
    {
        w.reset();
        QCOMPARE(f->prompt.unexpected, 0);
        QCOMPARE(f->modal.unexpected, 0);
        f.reset();
    }

    // Loading, 添加 with its site picker, files waiting in the grid, the
    // close question, and the save that stores the plan under a new number.
    void addAndSave()
    {
        QCOMPARE(w->windowTitle(), QString("计划进度管理"));
        QCOMPARE(keys(), QString("110001"));
        QVERIFY(c<QWidget>("Picture2")->isHidden() && c<QWidget>("Toolbar2")->isHidden());
        QVERIFY(c<QPushButton>("Cmd(4)")->isHidden());

        pickSite("一号");
        test::press(*w, "Toolbar1", 2);
        QCOMPARE(f->modal.shownNames, QStringList({"银行帐号查询"}));
        QCOMPARE(QStringList({c("TxtFK(0)")->text(), c<QComboBox>("CmbFK(1)")->currentText(), c("TxtFK(1)")->text(),
                              c("TxtFK(4)")->text()}),
                 QStringList({"JD230105001", "一号", "2023-01-05", "张三"}));
        QCOMPARE(keys(), QString("000111"));
        QCOMPARE(w->opMode(), 1);
        QVERIFY(w->editMode());

        f->chooser.paths << localFile("plan.mpp") << localFile("plan.xls") << localFile("plan.mpp");
        for (int i = 0; i < 3; ++i)
            c<QPushButton>("Cmd(1)")->click();
        QCOMPARE(f->prompt.texts(), QStringList({"该进度计划已经有同名文件！"}));
        auto* files = c<ListGrid>("MSFFj");
        QCOMPARE(files->dataRows(), 2);
        QCOMPARE(files->text(2, 4), dir.filePath("plan.xls"));

        QSignalSpy closed(w.get(), &QDialog::rejected);
        f->prompt.answers << false;
        w->reject();
        QCOMPARE(closed.count(), 0);

        // Another copy took the shown number meanwhile: this plan takes the next.
        QVERIFY(test::storePlanFile(f->db(), "JD230105001", "二号", "2023-01-05", "李四", "x", ".mpp"));
        f->prompt.shown.clear();
        test::press(*w, "Toolbar1", 4);
        QCOMPARE(f->prompt.texts(), QStringList({"进度计划名称不能为空！"}));
        c("TxtFK(2)")->setText("主体结构进度");
        f->prompt.shown.clear();
        test::press(*w, "Toolbar1", 4);
        QCOMPARE(f->prompt.texts(), QStringList({"保存成功！"}));
        QCOMPARE(c("TxtFK(0)")->text(), QString("JD230105002"));
        QCOMPARE(test::countOf(f->db(), "select count(*) from 进度表 where 编号 = 'JD230105002' and 进度计划名称 = '主体结构进度'"),
                 2);
        QCOMPARE(keys(), QString("111011"));
        QCOMPARE(w->opMode(), 2);
        QVERIFY(files->text(1, 4).isEmpty());

        // A file added now is stored at once.
        f->chooser.paths << localFile("说明.doc");
        c<QPushButton>("Cmd(1)")->click();
        QCOMPARE(test::countOf(f->db(), "select count(*) from 进度表 where 编号 = 'JD230105002'"), 3);
        QCOMPARE(files->dataRows(), 3);
    }

    // Showing a plan applies the lock to the keys that change it.
    void showingLocks_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("archive");
        QTest::addColumn<bool>("changeable");
        QTest::newRow("own plan") << "张三" << "张三" << "未归档" << true;
        QTest::newRow("another's plan") << "张三" << "李四" << "未归档" << false;
        QTest::newRow("archived") << "张三" << "张三" << "已归档" << false;
        QTest::newRow("kolva") << "kolva" << "李四" << "未归档" << true;
        QTest::newRow("kolva, archived") << "kolva" << "李四" << "已归档" << false;
    }
    void showingLocks()
    {
        QFETCH(QString, user);
        QFETCH(QString, maker);
        QFETCH(QString, archive);
        QFETCH(bool, changeable);
        open(user, "scheduler");
        QVERIFY(test::storePlanFile(f->db(), "JD230101001", "一号", "2023-01-01", maker, "a", ".mpp", archive));
        queryAll();
        QVERIFY(c<QWidget>("Picture2")->isVisibleTo(w.get()));
        QCOMPARE(c<ListGrid>("MSF")->rowTexts(1),
                 QStringList({"1", "JD230101001", "一号", "2023-01-01", "主体进度", "", maker, archive, ""}));
        w->openRow(1);
        QVERIFY(c<QWidget>("Picture2")->isHidden());
        QCOMPARE(w->opMode(), 2);
        QCOMPARE(c<ListGrid>("MSFFj")->rowTexts(1).mid(1, 2), QStringList({"a", ".mpp"}));
        QCOMPARE(keys(), changeable ? QString("111111") : QString("110011"));
        QCOMPARE(fileKeys(), changeable ? QString("111") : QString("000"));
        QVERIFY(c<QPushButton>("Cmd(2)")->isEnabled());
    }

    void stepping()
    {
        for (const QString n : {"JD230101001", "JD230102001", "JD230103001"})
            QVERIFY(test::storePlanFile(f->db(), n, "一号", "2023-" + n.mid(4, 2) + "-" + n.mid(6, 2), "张三", "a", ".mpp"));
        queryAll();
        w->openRow(1);
        QVERIFY(c<QToolButton>("Command2(1)")->isVisibleTo(w.get()));
        c<QToolButton>("Command2(1)")->click();
        c<QToolButton>("Command2(2)")->click();
        c<QToolButton>("Command2(2)")->click();
        c<QToolButton>("Command2(2)")->click();
        QCOMPARE(f->prompt.texts(), QStringList({"已经到了第一条！", "已经到了最后一条！"}));
        QCOMPARE(c("TxtFK(0)")->text(), QString("JD230103001"));

        f->db().exec("delete from 进度表 where 编号 <> 'JD230101001'");
        queryAll();
        w->openRow(1);
        QVERIFY(!c<QToolButton>("Command2(1)")->isVisibleTo(w.get()));
    }

    // 删除 asks first; Yes removes the plan and clears the sheet.
    void deleting()
    {
        QVERIFY(test::storePlanFile(f->db(), "JD230101001", "一号", "2023-01-01", "张三", "a", ".mpp"));
        QVERIFY(test::storePlanFile(f->db(), "JD230101001", "一号", "2023-01-01", "张三", "b", ".mpp"));
        queryAll();
        w->openRow(1);
        f->prompt.answers << false << true;
        test::press(*w, "Toolbar1", 3);
        QCOMPARE(w->opMode(), 2);
        QCOMPARE(test::countOf(f->db(), "select count(*) from 进度表"), 2);
        test::press(*w, "Toolbar1", 3);
        QCOMPARE(f->prompt.texts().last(), QString("删除成功！"));
        QCOMPARE(test::countOf(f->db(), "select count(*) from 进度表"), 0);
        QVERIFY(c("TxtFK(0)")->text().isEmpty());
        QCOMPARE(w->opMode(), 0);
        QCOMPARE(keys(), QString("111111"));
    }

    // 编制 starts the scheduling program named in yanqiao.ini from the
    // program folder; a program that is not there is told.
    void scheduler()
    {
        open("张三", "planner.sh");
        QVERIFY(!c<QPushButton>("Cmd(4)")->isHidden());
        QVERIFY(test::storePlanFile(f->db(), "JD230101001", "一号", "2023-01-01", "张三", "a", ".mpp"));
        queryAll();
        w->openRow(1);
        c<QPushButton>("Cmd(4)")->click();
        QVERIFY(f->prompt.texts().value(0).startsWith("无法启动进度计划编制程序："));
        QFile program(f->ctx.paths().programFile("planner.sh"));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.close();
        c<QPushButton>("Cmd(4)")->click();
        QCOMPARE(f->shell.started, QStringList({program.fileName()}));
        program.remove();
    }
};

QTEST_MAIN(TstPlanWindow)
#include "tst_plan_window.moc"
