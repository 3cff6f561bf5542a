// Progress plans without their window: a new plan stored whole under a
// number taken at save, files keyed by name and extension, the lock checked
// inside every write, deleting with the plan's attachments, the plan query.
#include "seams/app_paths.h"
#include "site/plans/progress_plans.h"
#include "site_fixture.h"
#include "support/fakes.h"
#include "support/test_db.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace yq;
using namespace yq::site;

class TstProgressPlans : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestDb> t;
    std::unique_ptr<QTemporaryDir> dir;
    const QDate today{2023, 1, 5};
    Db& db() { return t->db(); }

    QString localFile(const QString& name, qint64 size = 10)
    {
        QFile f(dir->filePath(name));
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(QByteArray(size, 'x') + name.toUtf8());
        return f.fileName();
    }
    PlanFile pending(const QString& name, qint64 size = 10)
    {
        const QString path = localFile(name, size);
        return {FileBaseName(path), FileExt(path), "2023-01-05", path};
    }
    static PlanFields fields(const QString& maker = "张三")
    {
        return {"JD230105001", " 一号 ", "2023-01-04", " 主体进度 ", " 备注 ", maker};
    }
    QStringList files(const QString& number)
    {
        QStringList out;
        for (const PlanFile& f : loadPlanFiles(db(), number).files)
            out << f.name + f.ext;
        return out;
    }
    int rows(const QString& sql, const Args& args = {}) { return test::countOf(db(), sql, args); }

private slots:
    void init()
    {
        t = std::make_unique<test::TestDb>();
        YQ_REQUIRE_DB(*t);
        dir = std::make_unique<QTemporaryDir>();
    }
    void cleanup() { t.reset(); }

    // A new plan: number at save, every file in one go with the plan
    // columns; two files may share a name when their extensions differ.
    void newPlanStoredWhole()
    {
        const Session s = test::siteSession("张三");
        QVERIFY(test::storePlanFile(db(), "JD230105001", "二号", "2023-01-05", "李四", "旧", ".mpp"));
        const PlanWrite w = savePlan(db(), s, today, PlanState::New, fields(),
                                     {pending("plan.mpp"), pending("plan.xls"), pending("说明")});
        QVERIFY2(w.done(), qPrintable(w.message));
        QCOMPARE(w.number, QString("JD230105002"));
        QCOMPARE(files(w.number), QStringList({"plan.mpp", "plan.xls", "说明.txt"}));
        QCOMPARE(rows("select count(*) from 进度表 where 编号 = ? and 工地名称 = '一号' and 进度计划名称 = '主体进度'"
                      " and 日期 = '2023-01-04' and 编制人 = '张三' and 备注 = '备注' and 归档状态 = '未归档'",
                      {w.number}),
                 3);
        QCOMPARE(db().firstValue("select 文件内容 from 进度表 where 编号 = ? and 文件扩展名 = '.xls'", {w.number})
                     .toByteArray(),
                 QByteArray(10, 'x') + "plan.xls");

        // Deleting one file leaves its namesake of the other extension.
        QVERIFY(deletePlanFile(db(), s, w.number, "plan", ".mpp").done());
        QCOMPARE(files(w.number), QStringList({"plan.xls", "说明.txt"}));
        test::RecordingShell shell;
        const AppPaths paths(dir->path(), dir->path(), dir->filePath("tmp"));
        QVERIFY(openPlanFile(db(), paths, shell, w.number, "plan", ".xls").ok());
        QCOMPARE(shell.opened, QStringList({dir->filePath("tmp/plan.xls")}));
        QVERIFY(!openPlanFile(db(), paths, shell, w.number, "plan", ".mpp").ok());
    }

    // What a save refuses before anything is stored.
    void newPlanRefusals_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("message");
        QTest::newRow("no file") << QStringList() << qint64(1) << "请先导入进度计划文件后再保存！";
        QTest::newRow("same file twice") << QStringList({"a.mpp", "b.mpp", "a.mpp"}) << qint64(1)
                                         << "该进度计划已经有同名文件！";
        QTest::newRow("one byte over 5M") << QStringList({"a.mpp", "big.pdf"}) << qint64(5 * kMiB + 1)
                                          << "上传文件过大超过5M，如果是图片请用编辑图片软件(如:Picture Manager)，将文件缩小或用gif格式！";
    }
    void newPlanRefusals()
    {
        QFETCH(QStringList, names);
        QFETCH(qint64, size);
        QFETCH(QString, message);
        QList<PlanFile> list;
        for (const QString& n : names)
            list << pending(n, n == "big.pdf" ? size - 7 : 1);
        const PlanWrite w = savePlan(db(), test::siteSession("张三"), today, PlanState::New, fields(), list);
        QCOMPARE(int(w.status), int(PlanWrite::Status::Refused));
        QCOMPARE(w.message, message);
        QCOMPARE(rows("select count(*) from 进度表"), 0);
    }

    void checkOrder_data()
    {
        QTest::addColumn<int>("blank");
        QTest::addColumn<QString>("message");
        QTest::newRow("number") << 0 << "编号不能为空！";
        QTest::newRow("site") << 1 << "工地名称不能为空！";
        QTest::newRow("name") << 3 << "进度计划名称不能为空！";
        QTest::newRow("maker") << 5 << "编制人不能为空！";
    }
    void checkOrder()
    {
        QFETCH(int, blank);
        QFETCH(QString, message);
        PlanFields f = fields();
        QString* parts[] = {&f.number, &f.site, &f.date, &f.name, &f.note, &f.maker};
        parts[blank]->clear();
        QCOMPARE(checkPlan(f).message, message);
        QVERIFY(checkPlan(fields()).message.isEmpty());
    }

    // Two copies starting a plan the same day store two plans.
    void twoCopiesTwoNumbers()
    {
        std::unique_ptr<Db> other = t->connect();
        QVERIFY(other);
        const PlanWrite a = savePlan(db(), test::siteSession("张三"), today, PlanState::New, fields(), {pending("a.mpp")});
        const PlanWrite b =
            savePlan(*other, test::siteSession("李四"), today, PlanState::New, fields("李四"), {pending("b.mpp")});
        QVERIFY(a.done() && b.done());
        QCOMPARE(QStringList({a.number, b.number}), QStringList({"JD230105001", "JD230105002"}));
        QCOMPARE(files(a.number), QStringList({"a.mpp"}));
    }

    // A stored plan: the update, a file added at once with the stored plan
    // columns (not the sheet's), and the delete with its attachments.
    void storedPlanChanges()
    {
        const Session s = test::siteSession("张三");
        QVERIFY(test::storePlanFile(db(), "JD230101001", "一号", "2023-01-01", "张三", "a", ".mpp"));
        QVERIFY(test::storePlanFile(db(), "JD230101001", "一号", "2023-01-01", "张三", "b", ".xls"));
        QVERIFY(test::storePlanFile(db(), "JD230101002", "一号", "2023-01-01", "张三", "c", ".mpp"));
        db().exec("insert into 附件表 (ID, 文件名称, 文件扩展名) values ('JD230101001', '照片', '.jpg'),"
                  " ('JD230101002', '照片', '.jpg')");

        const PlanWrite added = addPlanFile(db(), s, today, "JD230101001", localFile("c.pdf"));
        QVERIFY2(added.done(), qPrintable(added.message));
        QCOMPARE(rows("select count(*) from 进度表 where 编号 = 'JD230101001' and 文件名称 = 'c' and 进度计划名称 = '主体进度'"
                      " and 日期 = '2023-01-01' and 上传日期 = '2023-01-05'"),
                 1);
        QCOMPARE(addPlanFile(db(), s, today, "JD230101001", localFile("a.mpp")).message,
                 QString("该进度计划已经有同名文件！"));

        PlanFields f = fields();
        f.number = "JD230101001";
        QVERIFY(savePlan(db(), s, today, PlanState::Stored, f).done());
        QCOMPARE(rows("select count(*) from 进度表 where 编号 = 'JD230101001' and 工地名称 = '一号' and 日期 = '2023-01-04'"
                      " and 进度计划名称 = '主体进度' and 备注 = '备注'"),
                 3);
        QCOMPARE(rows("select count(distinct 进度计划名称 || 日期) from 进度表 where 编号 = 'JD230101001'"), 1);

        QVERIFY(deletePlan(db(), s, "JD230101001").done());
        QCOMPARE(rows("select count(*) from 进度表"), 1);
        QCOMPARE(rows("select count(*) from 附件表"), 1);
        QCOMPARE(savePlan(db(), s, today, PlanState::Stored, f).message,
                 QString("该记录已被他人修改或删除，请刷新后再操作！"));
    }

    // Every write of a stored plan refuses an archived plan (also one archived
    // after it was shown) and another maker's plan, except for kolva.
    void locksInsideWrites_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("message");
        QTest::newRow("archived meanwhile") << "张三" << "已归档" << "该记录已经归档，不能修改或删除！";
        QTest::newRow("kolva on archived") << "kolva" << "已归档" << "该记录已经归档，不能修改或删除！";
        QTest::newRow("another maker") << "李四" << "未归档" << "只有编制人才能修改或删除该进度计划！";
        QTest::newRow("kolva") << "kolva" << "未归档" << "";
    }
    void locksInsideWrites()
    {
        QFETCH(QString, user);
        QFETCH(QString, archive);
        QFETCH(QString, message);
        QVERIFY(test::storePlanFile(db(), "JD230101001", "一号", "2023-01-01", "张三", "a", ".mpp", archive));
        const Session s = test::siteSession(user);
        PlanFields f = fields();
        f.number = "JD230101001";
        const QList<PlanWrite> writes = {addPlanFile(db(), s, today, f.number, localFile("b.xls")),
                                         savePlan(db(), s, today, PlanState::Stored, f),
                                         deletePlanFile(db(), s, f.number, "a", ".mpp"), deletePlan(db(), s, f.number)};
        for (const PlanWrite& w : writes)
            QCOMPARE(w.message, message);
        QCOMPARE(rows("select count(*) from 进度表"), message.isEmpty() ? 0 : 1);
        QCOMPARE(planLocked(archive, "张三", user), !message.isEmpty());
    }

    // Distinct plans of the user's sites by date; DjFindbz keeps his own.
    void query()
    {
        QVERIFY(test::storePlanFile(db(), "JD230103001", "一号", "2023-01-03", "李四", "a", ".mpp"));
        QVERIFY(test::storePlanFile(db(), "JD230103001", "一号", "2023-01-03", "李四", "b", ".mpp"));
        QVERIFY(test::storePlanFile(db(), "JD230101001", "一号", "2023-01-01", "张三", "a", ".mpp"));
        QVERIFY(test::storePlanFile(db(), "JD230102001", "二号", "2023-01-02", "张三", "a", ".mpp"));
        QVERIFY(test::storePlanFile(db(), "JD230102002", "三号", "2023-01-02", "张三", "a", ".mpp"));
        const auto numbers = [](const PlanList& l) {
            QStringList out;
            for (const PlanRow& r : l.rows)
                out << r.number;
            return out;
        };
        const Session s = test::siteSession("张三");
        QCOMPARE(numbers(queryPlans(db(), s, {})), QStringList({"JD230101001", "JD230102001", "JD230103001"}));
        QCOMPARE(numbers(queryPlans(db(), s, {" 一号 ", {}, {}, "2023-01-02", {}})), QStringList({"JD230103001"}));
        QCOMPARE(numbers(queryPlans(db(), s, {{}, {}, "李四", {}, "2023-01-03"})), QStringList({"JD230103001"}));
        QCOMPARE(numbers(queryPlans(db(), test::siteSession("张三", {"一号", "二号"}, 1), {})),
                 QStringList({"JD230101001", "JD230102001"}));
        const PlanRow r = queryPlans(db(), s, {{}, "JD230103001", {}, {}, {}}).rows.value(0);
        QCOMPARE(QStringList({r.number, r.site, r.date, r.name, r.maker, r.archiveState}),
                 QStringList({"JD230103001", "一号", "2023-01-03", "主体进度", "李四", "未归档"}));
    }
};

QTEST_MAIN(TstProgressPlans)
#include "tst_progress_plans.moc"
