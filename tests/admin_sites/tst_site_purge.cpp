// Purging a site: only that site's rows go, in every table that exists yet;
// a failure midway keeps everything; contract texts go after the commit;
// deleting a project purges each of its sites.
#include "admin/sites/site_purge.h"
#include "db/database_setup.h"
#include "db/dialect.h"
#include "support/app_fixture.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace yq;
using namespace yq::sites;

class TstSitePurge : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::AppFixture> f;

    void exec(const QString& sql, const Args& args = {}) { QVERIFY2(f->db().exec(sql, args) >= 0, qPrintable(sql)); }
    // Tables other areas own, made here with the columns the purge reads when
    // they do not exist yet.
    void ensureTable(const QString& table, const QString& columns)
    {
        QVERIFY2(test::ensureTable(f->db(), table, columns), qPrintable(table));
    }
    QStringList column(const QString& table, const QString& col)
    {
        QStringList out;
        for (const QSqlRecord& r : f->db().rows(QString("select %1 from %2").arg(col, table)))
            out << r.value(0).toString();
        out.sort();
        return out;
    }
    QString contractFile(const QString& number) { return f->ctx.paths().programFile("Contract/" + number + ".doc"); }

    // Sites 1 "一号" and 2 "A一号" of project XM1, each with contracts, plans,
    // units, grants and mobile records.
    void twoSites()
    {
        ensureTable("合同索赔表", "合同编号 TEXT");
        ensureTable("合同计量计价表", "编号 TEXT, 合同编号 TEXT");
        ensureTable("合同计量计价明细表", "编号 TEXT");
        ensureTable("qv_aq", "aqid INT, xmName TEXT");
        ensureTable("qv_aqzg", "aqId INT, zgfileid TEXT, fhfileid TEXT");
        ensureTable("qv_fileRelation", "businessid TEXT, fileid TEXT");
        ensureTable("qv_file", "fileid TEXT");
        ensureTable("qv_hy", "hyid TEXT, xmName TEXT");
        ensureTable("qv_hyjy_file", "hyid TEXT, relfileid TEXT");
        exec("insert into 工程项目表 (工程项目编号, 工程项目名称) values ('XM1', '一期')");
        const QStringList names{"一号", "A一号"};
        for (int i = 0; i < 2; ++i) {
            const QString s = names[i];
            const QString k = QString::number(i + 1);
            exec("insert into 工地名称 (工地编号, 工地名称, 工程项目编号) values (?, ?, 'XM1')", {i + 1, s});
            exec("insert into 合同表 (编号, 工程名称) values (?, ?)", {"C" + k, s});
            exec("insert into 合同索赔表 (合同编号) values (?)", {"C" + k});
            exec("insert into 合同计量计价表 (编号, 合同编号) values (?, ?)", {"JJ" + k, "C" + k});
            exec("insert into 合同计量计价明细表 (编号) values (?)", {"JJ" + k});
            exec("insert into 供销合同表 (编号, 工地名称) values (?, ?)", {"P" + k, s});
            exec("insert into 供销合同明细表 (合同编号) values (?)", {"P" + k});
            exec("insert into 采购计划表 (编号, 工地名称) values (?, ?)", {"JH" + k, s});
            exec("insert into 采购计划审核表 (计划编号) values (?)", {"JH" + k});
            exec("insert into 材料入库表 (编号, 工地名称) values (?, ?)", {"RK" + k, s});
            exec("insert into 资金流水表 (工地名称) values (?)", {s});
            exec("insert into 审核日志表 (编号, 工地名称) values (?, ?)", {"RK" + k, s});
            exec("insert into 承包商 (工地编号, 承包商编号, 承包商名称) values (?, 1, '木工班')", {i + 1});
            exec("insert into 提货人 (工地编号, 承包商编号, 提货人编号, 提货人姓名) values (?, 1, 1, '张三')", {i + 1});
            exec("insert into 工程进度表 (工地编号, 进度编号, 进度标志) values (?, 1, '基础')", {i + 1});
            exec("insert into 用户权限分拆表 (UserID, QxType, QxName) values ('010001', 1, ?)", {s});
            // Mobile records: an issue with a rectification and files on all three links.
            exec("insert into qv_aq (aqid, xmName) values (?, ?)", {i + 1, s});
            exec("insert into qv_aqzg (aqId, zgfileid, fhfileid) values (?, ?, ?)", {i + 1, "z" + k, "f" + k});
            for (const QString& b : {"z" + k, "f" + k, k})
                exec("insert into qv_fileRelation (businessid, fileid) values (?, ?)", {b, "F" + b});
            exec("insert into qv_hy (hyid, xmName) values (?, ?)", {"h" + k, s});
            exec("insert into qv_hyjy_file (hyid, relfileid) values (?, ?)", {"h" + k, "r" + k});
            for (const QString& b : {"h" + k, "r" + k})
                exec("insert into qv_fileRelation (businessid, fileid) values (?, ?)", {b, "F" + b});
        }
        for (const QSqlRecord& r : f->db().rows("select fileid from qv_fileRelation"))
            exec("insert into qv_file (fileid) values (?)", {r.value(0)});
        exec("insert into 用户权限分拆表 (UserID, QxType, QxName) values ('010001', 2, '一号')");
        exec("insert into 用户表 (PersonID, PersonName, GdList) values ('010002', '甲', 'A一号,一号,二号,')");
        exec("insert into 用户表 (PersonID, PersonName, GdList) values ('010003', '乙', null)");
        exec("insert into 用户表 (PersonID, PersonName, GdList) values ('010004', '丙', '二号,')");
        QDir(f->ctx.paths().programDir()).mkpath("Contract");
        for (const char* c : {"C1", "C2"}) {
            QFile file(contractFile(c));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    // Row counts of the fixture's tables and the users' site lists.
    QStringList snapshot()
    {
        QStringList out;
        for (const char* t : {"工地名称", "合同表", "合同索赔表", "合同计量计价表", "合同计量计价明细表", "供销合同表",
                              "供销合同明细表", "采购计划表", "采购计划审核表", "材料入库表", "资金流水表", "审核日志表",
                              "承包商", "提货人", "工程进度表", "用户权限分拆表", "qv_aq", "qv_aqzg",
                              "qv_fileRelation", "qv_file", "qv_hy", "qv_hyjy_file"})
            out << QString("%1 %2").arg(t).arg(f->db().firstValue(QString("select count(*) from %1").arg(t)).toInt());
        out << column("用户表", "GdList");
        return out;
    }

private slots:
    void init()
    {
        f = std::make_unique<test::AppFixture>();
        YQ_REQUIRE_DB(*f);
    }
    void cleanup()
    {
        QFile::remove(contractFile("C1"));
        QFile::remove(contractFile("C2"));
        f.reset();
    }

    void siteListEntries_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("similar name stays") << "A一号,一号,二号," << "A一号,二号,";
        QTest::newRow("only entry") << "一号," << "";
        QTest::newRow("without the site") << "二号," << "二号,";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("no trailing comma") << "二号,一号" << "二号";
        QTest::newRow("twice") << "一号,二号,一号," << "二号,";
    }
    void siteListEntries()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QCOMPARE(dropSiteFromList(before, "一号"), after);
    }

    void onlyThePurgedSiteGoes()
    {
        twoSites();
        QVERIFY(PurgeSite(f->ctx, 1));
        QCOMPARE(f->prompt.texts(), QStringList{"您已经成功删除一号工地所有信息！"});
        QCOMPARE(column("工地名称", "工地名称"), QStringList{"A一号"});
        QCOMPARE(column("合同表", "编号"), QStringList{"C2"});
        QCOMPARE(column("合同索赔表", "合同编号"), QStringList{"C2"});
        QCOMPARE(column("合同计量计价表", "编号"), QStringList{"JJ2"});
        QCOMPARE(column("合同计量计价明细表", "编号"), QStringList{"JJ2"});
        QCOMPARE(column("供销合同明细表", "合同编号"), QStringList{"P2"});
        QCOMPARE(column("采购计划审核表", "计划编号"), QStringList{"JH2"});
        QCOMPARE(column("材料入库表", "工地名称"), QStringList{"A一号"});
        QCOMPARE(column("资金流水表", "工地名称"), QStringList{"A一号"});
        QCOMPARE(column("审核日志表", "编号"), QStringList{"RK2"});
        for (const char* t : {"承包商", "提货人", "工程进度表"})
            QCOMPARE(column(t, "工地编号"), QStringList{"2"});
        // Site grants go, a warehouse that happens to share the name stays.
        QCOMPARE(column("用户权限分拆表", "QxType || ':' || QxName"), (QStringList{"1:A一号", "2:一号"}));
        QCOMPARE(column("用户表", "PersonID || ':' || coalesce(GdList, 'null')"),
                 (QStringList{"010001:null", "010002:A一号,二号,", "010003:null", "010004:二号,"}));
        QCOMPARE(column("qv_aq", "aqid"), QStringList{"2"});
        QCOMPARE(column("qv_aqzg", "aqId"), QStringList{"2"});
        QCOMPARE(column("qv_hy", "hyid"), QStringList{"h2"});
        QCOMPARE(column("qv_hyjy_file", "relfileid"), QStringList{"r2"});
        QCOMPARE(column("qv_fileRelation", "businessid"), (QStringList{"2", "f2", "h2", "r2", "z2"}));
        QCOMPARE(column("qv_file", "fileid"), (QStringList{"F2", "Ff2", "Fh2", "Fr2", "Fz2"}));
        QVERIFY(!QFile::exists(contractFile("C1")));
        QVERIFY(QFile::exists(contractFile("C2")));
    }

    void failureMidwayKeepsEverything()
    {
        twoSites();
        // A table of the purge list that no area has made yet, made without its site column.
        const QList<PurgeStep>& steps = purgeSteps();
        QString broken;
        for (qsizetype i = steps.size() / 2; i < steps.size() && broken.isEmpty(); ++i)
            if (steps[i].where == "工地名称=?" && !dialect::tableExists(f->db(), steps[i].table))
                broken = steps[i].table;
        if (broken.isEmpty())
            QSKIP("every table of the purge exists");
        exec(QString("create table %1 (编号 TEXT)").arg(broken));
        const QStringList before = snapshot();
        QVERIFY(!PurgeSite(f->ctx, 1));
        QCOMPARE(f->prompt.texts(), QStringList{"错误删除工地数据"});
        QCOMPARE(snapshot(), before);
        QVERIFY(QFile::exists(contractFile("C1")));
    }

    void siteWithoutANameIsNotPurged()
    {
        twoSites();
        exec("insert into 工地名称 (工地编号, 工地名称, 工程项目编号) values (3, ' ', 'XM1')");
        exec("insert into 资金流水表 (工地名称) values (' ')");
        const QStringList before = snapshot();
        QVERIFY(!PurgeSite(f->ctx, 3));
        QVERIFY(!PurgeSite(f->ctx, 99));
        QCOMPARE(snapshot(), before);
        // In a project the other sites are purged, the project row stays.
        f->prompt.shown.clear();
        QVERIFY(!DeleteProject(f->ctx, " XM1 "));
        QCOMPARE(f->prompt.texts(), (QStringList{"您已经成功删除一号工地所有信息！", "您已经成功删除A一号工地所有信息！",
                                                 "错误删除工地数据", "工程项目删除失败！请稍后再试"}));
        QCOMPARE(column("工地名称", "工地编号"), QStringList{"3"});
        QCOMPARE(column("工程项目表", "工程项目编号"), QStringList{"XM1"});
    }

    void deletingAProject()
    {
        twoSites();
        // A closed site and a site outside the user's scope are purged alike.
        exec("update 工地名称 set 完结标志=0 where 工地编号=1");
        f->signIn(kSuperUserId, {"一号"});
        exec("insert into 工程项目表 (工程项目编号, 工程项目名称) values ('XM2', '二期')");
        exec("insert into 工地名称 (工地编号, 工地名称, 工程项目编号) values (5, '别的项目的工地', 'XM2')");
        QVERIFY(DeleteProject(f->ctx, "XM1"));
        QCOMPARE(f->prompt.texts().size(), 2);
        QCOMPARE(column("工地名称", "工地编号"), QStringList{"5"});
        QCOMPARE(column("合同表", "编号"), QStringList{});
        QCOMPARE(column("工程项目表", "工程项目编号"), QStringList{"XM2"});
        // A project without sites goes without a message.
        f->prompt.shown.clear();
        exec("insert into 工程项目表 (工程项目编号, 工程项目名称) values ('XM3', '三期')");
        QVERIFY(DeleteProject(f->ctx, "XM3"));
        QVERIFY(f->prompt.shown.isEmpty());
        QCOMPARE(column("工程项目表", "工程项目编号"), QStringList{"XM2"});
    }
};

QTEST_MAIN(TstSitePurge)
#include "tst_site_purge.moc"
