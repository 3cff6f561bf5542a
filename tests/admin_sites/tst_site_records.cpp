// Sites and projects: numbers typed in boxes, tree node kinds, free site
// numbers, the save checks, adding and changing rows, handing a new site over.
#include "admin/rights/tree_nodes.h"
#include "admin/sites/org_tree.h"
#include "admin/sites/projects.h"
#include "admin/sites/site_numbers.h"
#include "admin/sites/sites.h"
#include "support/app_fixture.h"

#include <QtTest>

using namespace yq;
using namespace yq::sites;

class TstSiteRecords : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::AppFixture> f;

    void addSites(const QList<int>& numbers)
    {
        for (int n : numbers)
            QCOMPARE(f->db().exec("insert into 工地名称 (工地编号, 工地名称) values (?, ?)", {n, QString("工地%1").arg(n)}),
                     1);
    }
    void insertProject(const QString& number, const QString& name)
    {
        QCOMPARE(f->db().exec("insert into 工程项目表 (工程项目编号, 工程项目名称) values (?, ?)", {number, name}), 1);
    }
    static SiteForm validSite()
    {
        SiteForm s;
        s.number = "7";
        s.name = "一号工地";
        s.startDate = "2023-01-05";
        s.endDate = "2023/12/1";
        s.receiptFlow = kPlanFlow;
        s.projectName = "一期";
        return s;
    }

private slots:
    void init()
    {
        f = std::make_unique<test::AppFixture>();
        YQ_REQUIRE_DB(*f);
    }
    void cleanup() { f.reset(); }

    void typedNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("leading");
        QTest::addColumn<bool>("whole");
        QTest::newRow("unit after number") << "12元" << 12.0 << false;
        QTest::newRow("letters") << "abc" << 0.0 << false;
        QTest::newRow("blank") << "  " << 0.0 << false;
        QTest::newRow("blanks around") << " 1.5 " << 1.5 << true;
        QTest::newRow("leading zeros") << "001" << 1.0 << true;
        QTest::newRow("negative") << "-3" << -3.0 << true;
        QTest::newRow("exponent") << "1e3" << 1000.0 << true;
        QTest::newRow("thousands") << "1,000" << 1.0 << true;
        QTest::newRow("two points") << "1.2.3" << 1.2 << false;
        QTest::newRow("project code") << "XM001" << 0.0 << false;
        QTest::newRow("dash inside") << "A-1" << 0.0 << false;
    }
    void typedNumbers()
    {
        QFETCH(QString, text);
        QFETCH(double, leading);
        QFETCH(bool, whole);
        QCOMPARE(typedFigure(text), leading);
        QCOMPARE(readsAsNumber(text), whole);
    }

    void nodeKinds_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("kind");
        QTest::newRow("company") << "bhFBS001" << int(NodeKind::Company);
        QTest::newRow("project FBS-like is a company") << "bhFBSXM" << int(NodeKind::Company);
        QTest::newRow("project") << "bhXM001" << int(NodeKind::Project);
        QTest::newRow("project with dash") << "bhA-1" << int(NodeKind::Project);
        QTest::newRow("root") << "Bh" << int(NodeKind::Project);
        QTest::newRow("site") << "bh12" << int(NodeKind::Site);
    }
    void nodeKinds()
    {
        QFETCH(QString, key);
        QFETCH(int, kind);
        QCOMPARE(int(nodeKind(nodeCode(key))), kind);
    }

    void freeSiteNumbers_data()
    {
        QTest::addColumn<QList<int>>("existing");
        QTest::addColumn<int>("free");
        QTest::addColumn<int>("next");
        QTest::newRow("no site") << QList<int>{} << 1 << 1;
        QTest::newRow("gap") << QList<int>{1, 2, 4} << 3 << 3;
        QTest::newRow("gap below the first is not used") << QList<int>{3, 4} << 5 << 5;
        QTest::newRow("first gap after a number") << QList<int>{3, 4, 6} << 5 << 5;
        QTest::newRow("above 32767 falls back to the highest") << QList<int>{32767} << 0 << 32768;
    }
    void freeSiteNumbers()
    {
        QFETCH(QList<int>, existing);
        QFETCH(int, free);
        QFETCH(int, next);
        addSites(existing);
        QCOMPARE(FreeSiteNo(f->db()), free);
        QCOMPARE(nextSiteNo(f->db()), next);
    }

    void siteChecks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("control");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString dateMessage = "日期格式输入不正确，正确格式\r\n应为( ####-##-##)。";
        QTest::newRow("all good") << "" << "" << 0 << "" << "";
        QTest::newRow("name of blanks") << "name" << "  " << 0 << "工地名称不能为空！" << "Text1(1)";
        QTest::newRow("name of a line break") << "name" << "\r\n" << 0 << "工地名称不能为空！" << "Text1(1)";
        QTest::newRow("start blank") << "start" << " " << 0 << "开始日期不能为空！" << "TxtRq(0)";
        QTest::newRow("end blank") << "end" << "" << 0 << "计划竣工日期不能为空！" << "TxtRq(1)";
        QTest::newRow("start no date") << "start" << "2023-13-01" << 0 << dateMessage << "TxtRq(0)";
        QTest::newRow("end no date") << "end" << "明年" << 0 << dateMessage << "TxtRq(1)";
        QTest::newRow("flow blank") << "flow" << " " << 0 << "请选择材料入库流程！" << "CmbRkLc";
        QTest::newRow("no project") << "project" << "" << 0 << "请选择该工地所属的上层项目名称！" << "";
        QTest::newRow("plan flow, receipt control")
            << "" << "" << 3
            << "根据采购计划入库，材料控制流程只能选择：【不控制】或【预算控制计划超量仅提示】或【预算控制计划不允许超量】"
            << "";
        QTest::newRow("free flow, plan control")
            << "flow" << kFreeFlow << 2
            << "不根据采购计划入库，材料控制流程只能选择：【不控制】或【预算控制入库超量仅提示】或【预算控制入库不允许超量】"
            << "";
        QTest::newRow("free flow, no control") << "flow" << kFreeFlow << 0 << "" << "";
        QTest::newRow("other flow passes") << "flow" << "其它" << 4 << "" << "";
        QTest::newRow("switch on, ratio blank")
            << "ratio2" << " " << 0 << "请设置预警开关打开的预算项所对应的预警比例！" << "TxtYj(2)";
        QTest::newRow("switch on, ratio 0.0")
            << "ratio0" << "0.0" << 0 << "请设置预警开关打开的预算项所对应的预警比例！" << "TxtYj(0)";
        QTest::newRow("switch on, negative ratio passes") << "ratio1" << "-5" << 0 << "" << "";
    }
    void siteChecks()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(int, control);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        SiteForm s = validSite();
        s.controlIndex = control;
        if (field == "name") s.name = value;
        if (field == "start") s.startDate = value;
        if (field == "end") s.endDate = value;
        if (field == "flow") s.receiptFlow = value;
        if (field == "project") s.projectName = value;
        if (field.startsWith("ratio")) {
            const int i = field.right(1).toInt();
            s.warnOn[i] = true;
            s.warnRatios[i] = value;
        }
        const auto problem = checkSite(s);
        QCOMPARE(problem ? problem->message : QString(), message);
        QCOMPARE(problem ? problem->focus : QString(), focus);
    }

    void addAndChangeASite()
    {
        insertProject("XM1", "一期");
        addSites({7});
        SiteForm s = validSite();
        s.name = "二号\r\n工地 ";
        s.quantity = "1200平方米";
        s.unit = "平方米";
        s.headBudgets = {"100", "", "x", "2.5"};
        s.warnOn[1] = true;
        s.warnRatios = {"", "80", "", ""};
        s.controlIndex = 2;
        s.address = " 长街 ";
        const SiteSave added = saveSite(f->db(), StateNew, s);
        QCOMPARE(added.outcome, SiteSave::Saved);
        QCOMPARE(added.number, 8);  // 7 is taken: numbered again
        auto row = siteRow(f->db(), 8);
        QVERIFY(row);
        QCOMPARE(row->value("工地名称").toString(), QString("二号工地"));
        QCOMPARE(row->value("工程项目编号").toString(), QString("XM1"));
        QCOMPARE(row->value("建筑面积").toDouble(), 1200.0);
        QCOMPARE(row->value("竣工日期").toString(), QString("2023-12-01"));
        QCOMPARE(row->value("材料控制流程").toInt(), 2);
        QCOMPARE(row->value("其它费预算").toDouble(), 2.5);
        QCOMPARE(row->value("人工费预警开关").toInt(), 1);
        QCOMPARE(row->value("人工费预警比例").toDouble(), 80.0);
        QCOMPARE(row->value("材料费预警比例").toDouble(), 0.0);
        QCOMPARE(row->value("项目地址").toString(), QString("长街"));
        QCOMPARE(row->value("完结标志").toInt(), 1);
        QCOMPARE(row->value("开拓标志").toInt(), 1);

        QCOMPARE(saveSite(f->db(), StateNew, s).outcome, SiteSave::NameTaken);

        s.number = "8";
        s.projectName = "没有的项目";
        s.address = " 短街 ";
        QCOMPARE(saveSite(f->db(), StateLoaded, s).outcome, SiteSave::Saved);
        row = siteRow(f->db(), 8);
        QCOMPARE(row->value("工程项目编号").toString(), QString());
        QCOMPARE(row->value("项目地址").toString(), QString(" 短街 "));

        s.number = "99";
        QCOMPARE(saveSite(f->db(), StateLoaded, s).outcome, SiteSave::NothingToSave);
        QCOMPARE(saveSite(f->db(), StateNone, s).outcome, SiteSave::NothingToSave);
        QCOMPARE(f->db().firstValue("select count(*) from 工地名称").toInt(), 2);
    }

    void newSiteHandedToTheUser()
    {
        const QString name = "O'Brien's 工地";
        addSites({1});
        QCOMPARE(f->db().exec("update 工地名称 set 工地名称=? where 工地编号=1", {name}), 1);
        f->db().exec("update 用户表 set GdList='老工地,' where PersonID=?", {f->ctx.session().curUserId});
        QVERIFY(handOverSite(f->ctx, name));
        QCOMPARE(f->db().firstValue("select GdList from 用户表 where PersonID=?", {f->ctx.session().curUserId}).toString(),
                 "老工地," + name + ",");
        QVERIFY(f->db().exists("select 1 from 用户权限分拆表 where UserID=? and UserName='kolva' and QxType=1 and QxName=?"
                               " and WJBz=1",
                               {f->ctx.session().curUserId, name}));
        QVERIFY(f->ctx.session().sites.contains(name));
        const SqlClause c = f->ctx.session().sites.in("工地名称");
        QCOMPARE(f->db().firstValue("select 工地编号 from 工地名称 where" + c.sql, c.args).toInt(), 1);
    }

    void projectChecks_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters and digits") << "XM001" << "一期" << "";
        QTest::newRow("dash") << "A-1" << "一期" << "";
        for (const char* n : {"001", "12", "1.5", "-3", "1e3", " 12 "})
            QTest::addRow("numeric %s", n) << n << "一期" << "工程项目编号必须是任意字符与数字的任意组合！";
        QTest::newRow("number blank") << "  " << "一期" << "工程项目编号不能为空！";
        QTest::newRow("name blank") << "XM1" << " " << "工程项目名称不能为空！";
    }
    void projectChecks()
    {
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(QString, message);
        ProjectForm p;
        p.number = number;
        p.name = name;
        const auto problem = checkProject(p);
        QCOMPARE(problem ? problem->message : QString(), message);
    }

    void addAndChangeProjects()
    {
        QCOMPARE(f->db().exec("insert into 分包商 (编号, 分包商名称, 公司下属标志) values ('FBS001', '总公司', 1)"), 1);
        ProjectForm p;
        p.number = "XM1\r\n";
        p.name = " 一期 ";
        p.parties = {"建设", "甲", "110", "监理", "乙", "120", "承建"};
        p.budgets = {"12万", "abc", "", "3"};
        p.company = " 总公司 ";
        QCOMPARE(addProject(f->db(), p).outcome, ProjectSave::Saved);
        auto row = projectRow(f->db(), "XM1");
        QVERIFY(row);
        QCOMPARE(row->value("工程项目名称").toString(), QString("一期"));
        QCOMPARE(row->value("材料费预算").toDouble(), 12.0);
        QCOMPARE(row->value("人工费预算").toDouble(), 0.0);
        QCOMPARE(row->value("所属公司").toString(), QString("FBS001"));
        QCOMPARE(row->value("完结标志").toInt(), 1);

        QCOMPARE(addProject(f->db(), p).outcome, ProjectSave::NumberTaken);
        p.number = "XM2";
        QCOMPARE(addProject(f->db(), p).outcome, ProjectSave::NameTaken);
        p.name = "二期";
        p.company = "没有的公司";
        QCOMPARE(addProject(f->db(), p).outcome, ProjectSave::Saved);
        QCOMPARE(projectRow(f->db(), "XM2")->value("所属公司").toString(), QString());

        // A change keeps the loaded project's number and cannot take another's name.
        p.number = "XM9";
        p.name = "一期";
        QCOMPARE(updateProject(f->db(), "XM2", p).outcome, ProjectSave::NameTaken);
        p.name = "二期改";
        p.budgets = {"1", "2", "3", "4"};
        QCOMPARE(updateProject(f->db(), "XM2", p).outcome, ProjectSave::Saved);
        QCOMPARE(projectRow(f->db(), "XM2")->value("工程项目名称").toString(), QString("二期改"));
        QCOMPARE(projectRow(f->db(), "XM1")->value("工程项目名称").toString(), QString("一期"));
        QVERIFY(!projectRow(f->db(), "XM9"));
        QCOMPARE(updateProject(f->db(), "XM2", p).outcome, ProjectSave::Saved);  // its own name again
        p.name = "三期";
        QCOMPARE(updateProject(f->db(), "XM7", p).outcome, ProjectSave::NothingToSave);
    }
};

QTEST_MAIN(TstSiteRecords)
#include "tst_site_records.moc"
