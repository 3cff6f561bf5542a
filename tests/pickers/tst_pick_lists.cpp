// The generic picker's lists: every list over one fixture, the keyword
// filter, the return rules, and the shape of the mode table.
#include "db/database_setup.h"
#include "pickers/generic/pick_query.h"
#include "support/app_fixture.h"

#include <QSet>
#include <QtTest>

using namespace yq;
using namespace yq::pickers;

class TstPickLists : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::AppFixture> f;

    void exec(const QString& sql, const Args& args = {}) { QVERIFY2(f->db().exec(sql, args) >= 0, qPrintable(sql)); }
    // Tables of areas not built yet, with the columns the picker reads.
    void ensureTable(const QString& table, const QString& columns)
    {
        QVERIFY2(test::ensureTable(f->db(), table, columns), qPrintable(table));
    }
    void insert(const QString& table, const QString& columns, const QList<Args>& rows)
    {
        const QString marks = QString("?,").repeated(columns.count(',') + 1).chopped(1);
        for (const Args& r : rows)
            exec(QString("insert into %1 (%2) values (%3)").arg(table, columns, marks), r);
    }
    // Rows sorted; in numbered lists the running numbers must count 1, 2, …
    // in grid order and are left out of the comparison.
    QStringList sortedRows(const PickTable& t, bool numbered)
    {
        QStringList out;
        for (int i = 0; i < t.rows.size(); ++i) {
            QStringList cells = t.rows[i];
            if (numbered) {
                if (cells.value(0) != QString::number(i + 1))
                    return {"bad running number " + cells.value(0)};
                cells[0] = "#";
            }
            out << cells.join('|');
        }
        out.sort();
        return out;
    }

private slots:
    // The lists only read: one fixture serves every case.
    void initTestCase()
    {
        f = std::make_unique<test::AppFixture>();
        YQ_REQUIRE_DB(*f);
        ensureTable("银行帐户", "编号 INT, 帐户 TEXT, 开户行 TEXT");
        ensureTable("合同结算表", "合同编号 TEXT, 工地名称 TEXT, 姓名 TEXT");
        ensureTable("付款进度表", "编号 TEXT, 进度名称 TEXT, 付款比例 REAL, 合同编号 TEXT, 完成标志 INT");
        ensureTable("立项表", "编号 TEXT, 工地名称 TEXT");
        insert("工地名称", "工地编号,工地名称,完结标志", {{1, "一号", 0}, {2, "二号", 1}, {3, "O'Neil工地", 1}});
        insert("银行帐户", "编号,帐户,开户行", {{1, "6222-01", "工商银行"}, {2, "6222-02", QVariant()}, {3, "x", "ABC银行"}});
        insert("原材料供应商", "编号,类别,供应商名称,银行,银行帐号,地址,邮政编号,电话,姓名,法人职务",
               {{1, "1000", "钢材公司", "建行", "62-1", "长街", "100000", "110", "王", "经理"},
                {2, "0100", "设备公司", {}, {}, {}, {}, {}, {}, {}},
                {3, "0010", "租赁公司", {}, {}, {}, {}, {}, {}, {}},
                {4, "0001", "运输公司", {}, {}, {}, {}, {}, {}, {}},
                {5, "1111", "全能公司", {}, {}, {}, {}, {}, {}, {}}});
        insert("分包商", "编号,分包商名称,地址,邮政编号,电话,法人代表,法人职务",
               {{"FBS001", "总公司", "大道1号", "200000", "120", "李", "董事长"},
                {"FBS002", "劳务队", {}, {}, {}, {}, {}}});
        insert("工程项目表", "工程项目编号,工程项目名称,完结标志", {{"XM1", "一期", 1}, {"XM2", "二期", 0}});
        insert("材料预算表", "编号,预算名称,工地名称",
               {{"YS1", "基础预算", "一号"}, {"YS1", "基础预算", "一号"}, {"YS2", "未审预算", "一号"},
                {"YS3", "二号预算", "二号"}});
        insert("采购计划审核表", "计划编号,状态", {{"YS1", 1}, {"YS2", 0}, {"YS3", 1}, {"JH1", 1}, {"JH2", 0}, {"JH3", 1}});
        insert("采购计划表", "编号,计划名称,工地名称",
               {{"JH1", "一月计划", "一号"}, {"JH2", "二月计划", "一号"}, {"JH3", "他人计划", "二号"}});
        insert("供销合同表", "编号,乙方,工地名称,合同类型,状态,结算标志",
               {{"GX1", "钢材公司", "一号", "材料采购合同", 1, 0}, {"GX2", "租赁公司", "O'Neil工地", "设备租赁合同", 1, 0},
                {"GX3", "租赁公司", "一号", "材料租赁合同", 1, 1}, {"GX4", "租赁公司", "二号", "材料租赁合同", 1, 0},
                {"GX5", "钢材公司", "一号", "材料采购合同", 0, 0}, {"GX6", "租赁公司", "O'Neil工地", "材料租赁合同", 1, 0}});
        insert("合同结算表", "合同编号,工地名称,姓名", {{"HT1", "二号", "劳务队"}, {"HT1", "二号", "劳务队"}});
        insert("材料价格表", "供应商名称", {{"钢材公司"}, {"钢材公司"}, {"设备公司"}});
        insert("材料入库表", "编号,姓名,工地名称,状态",
               {{"RK1", "钢材公司", "一号", 1}, {"RK1", "钢材公司", "一号", 1}, {"RK2", "设备公司", "一号", 0}});
        insert("付款进度表", "编号,进度名称,付款比例,合同编号,完成标志",
               {{"1", "主体完工", 30.0, "HT1", 1}, {"2", "竣工", 60.0, "HT1", 0}, {"3", "开工", 10.0, "HT9", 1}});
        insert("立项表", "编号,工地名称", {{"LX1", "一号"}, {"LX2", "二号"}});
        insert("用户表", "PersonID,PersonName", {{"010002", "张三"}});
        insert("合同表", "编号,工程名称,乙方编号,状态,结算标志",
               {{"HT1", "一号", "FBS002", 1, 1}, {"HT2", "一号", "FBS002", 1, 0}, {"HT3", "二号", "FBS002", 1, 1},
                {"HT4", "一号", "FBS002", 0, 1}});
        f->signIn(kSuperUserId, {"一号", "O'Neil工地"});
    }
    void cleanupTestCase() { f.reset(); }

    void modeTable()
    {
        QCOMPARE(pickModes().size(), 51);
        QCOMPARE(pickLists().size(), 27);
        QSet<int> listsUsed;
        for (const PickMode& m : pickModes()) {
            QVERIFY(m.mode >= 0 && m.mode <= 57);
            listsUsed << m.list;
            const int columns = pickLists()[m.list].layout.columns;
            for (const auto& r : m.returns)
                QVERIFY(r.second < columns);
            for (const auto& fill : m.fills)
                QVERIFY(fill.second < columns);
        }
        QCOMPARE(listsUsed.size(), 27);
        // No value in SQL text, not even a constant one: every value is bound.
        for (const PickList& l : pickLists())
            QVERIFY2(!l.condition.contains(u'\''), qPrintable(l.condition));
        for (int n : {2, 10, 11, 12, 17, 23, 24, 58, -1})
            QVERIFY(!pickMode(n));
        const PickTable none = loadPickTable(f->db(), f->ctx.session(), 58);
        QVERIFY(!none.ok);
        QCOMPARE(none.layout.columns, 0);
        QVERIFY(none.rows.isEmpty());
    }

    void lists_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caller");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("rows");
        auto row = [](const char* name, int mode, const char* caller, const char* format, int columns, QStringList rows) {
            QTest::newRow(name) << mode << QString(caller) << QString(format) << columns << rows;
        };
        row("bank accounts", 0, "", "^编号|<银行帐号|<银行名称", 3, {"1|6222-01|工商银行", "2|6222-02|", "3|x|ABC银行"});
        row("material suppliers", 1, "", "^编号|<供应商名称", 2, {"1|钢材公司", "5|全能公司"});
        row("fixed-asset suppliers", 9, "", "^编号|<供应商名称", 2, {"2|设备公司", "5|全能公司"});
        row("suppliers with bank", 3, "", "^编号|<供应商名称|<银行|<银行账号", 4,
            {"1|钢材公司|建行|62-1", "2|设备公司||", "3|租赁公司||", "4|运输公司||", "5|全能公司||"});
        row("sites in scope, closed ones too", 4, "", "^编号|<工地项目名称", 2, {"1|一号", "3|O'Neil工地"});
        row("rental suppliers", 13, "", "^编号|<供应商名称", 2, {"3|租赁公司", "5|全能公司"});
        row("projects in use", 39, "", "^编号|<工程项目名称", 2, {"XM1|一期"});
        row("contract parties", 15, "", "^编号|<分包商名称", 2, {"FBS001|总公司", "FBS002|劳务队"});
        row("transport suppliers", 16, "", "^编号|<供应商名称", 2, {"4|运输公司", "5|全能公司"});
        row("approved budgets of the caller's site", 18, "一号", "^预算编号|<预算名称", 2, {"YS1|基础预算"});
        row("budgets: the site is compared as given", 29, " 一号", "^预算编号|<预算名称", 2, {});
        row("suppliers with contacts", 19, "", "^编号|<供应商名称|^地址|^邮编|^电话|^法人|^法人职务", 7,
            {"1|钢材公司|长街|100000|110|王|经理", "2|设备公司|||||", "3|租赁公司|||||", "4|运输公司|||||",
             "5|全能公司|||||"});
        row("parties with contacts", 21, "", "^编号|<合同主体名称|^地址|^邮编|^电话|^法人|^法人职务", 7,
            {"FBS001|总公司|大道1号|200000|120|李|董事长", "FBS002|劳务队|||||"});
        row("contract settlements", 27, "", "^合同编号|<工地名称|^乙方名称", 3, {"HT1|二号|劳务队"});
        row("plans in scope", 25, "", "^计划编号|<计划名称|<工地名称", 3, {"JH1|一月计划|一号", "JH2|二月计划|一号"});
        row("supply contracts in scope", 26, "", "^编号|<乙方|<工地名称", 3,
            {"GX1|钢材公司|一号", "GX2|租赁公司|O'Neil工地", "GX3|租赁公司|一号", "GX5|钢材公司|一号",
             "GX6|租赁公司|O'Neil工地"});
        row("price-list suppliers", 30, "", "^序号|<供应商名称", 2, {"#|设备公司", "#|钢材公司"});
        row("approved plans of a site", 41, " 一号 ", " ^序号|^编号|<计划名称", 3, {"#|JH1|一月计划"});
        row("approved budgets of a site", 42, "一号", " ^序号|^编号|<预算名称", 3, {"#|YS1|基础预算"});
        row("receipts in force of a site", 43, "一号", " ^序号|^编号|<供应商名称", 3, {"#|RK1|钢材公司"});
        row("reached milestones of a contract", 44, "HT1 ", " ^序号|^付款进度编号|<进度名称|<付款比例", 4,
            {"#|1|主体完工|30"});
        row("project initiations in scope", 46, "", " ^序号|^编号|<项目名称", 3, {"#|LX1|一号"});
        row("users", 47, "", " ^序号|^编号|<用户名称", 4, {"#|010001|kolva|", "#|010002|张三|"});
        row("open supply contracts of a supplier", 49, " 钢材公司", "^序号|^合同编号|<乙方|<工地名称", 4,
            {"#|GX1|钢材公司|一号"});
        row("open equipment rentals", 50, "", "^序号|^合同编号|<乙方|<工地名称", 4, {"#|GX2|租赁公司|O'Neil工地"});
        row("open material rentals", 51, "", "^序号|^合同编号|<乙方|<工地名称", 4, {"#|GX6|租赁公司|O'Neil工地"});
        row("open engineering contracts", 52, "", "^序号|^合同编号|<乙方|<工地名称", 4, {"#|HT1|劳务队|一号"});
        row("engineering contracts in force", 55, "", "^序号|^合同编号|<乙方|<工地名称", 4,
            {"#|HT1|劳务队|一号", "#|HT2|劳务队|一号"});
    }
    void lists()
    {
        QFETCH(int, mode);
        QFETCH(QString, caller);
        QFETCH(QString, format);
        QFETCH(int, columns);
        QFETCH(QStringList, rows);
        const PickTable t = loadPickTable(f->db(), f->ctx.session(), mode, caller);
        QVERIFY2(t.ok, qPrintable(f->db().lastError()));
        QCOMPARE(t.layout.format, format);
        QCOMPARE(t.layout.columns, columns);
        const bool numbered = pickLists()[pickMode(mode)->list].numbered;
        QCOMPARE(sortedRows(t, numbered), rows);
    }

    void keywordFilter_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caller");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("inside the name") << 1 << "" << "材" << QStringList{"1|钢材公司"};
        QTest::newRow("blanks around") << 1 << "" << " 钢 " << QStringList{"1|钢材公司"};
        QTest::newRow("ignoring case") << 0 << "" << "abc" << QStringList{"3|x|ABC银行"};
        QTest::newRow("either keyword column") << 0 << "" << "-02" << QStringList{"2|6222-02|"};
        QTest::newRow("empty keyword") << 15 << "" << "" << QStringList{"FBS001|总公司", "FBS002|劳务队"};
        QTest::newRow("percent is a wildcard") << 1 << "" << "钢%司" << QStringList{"1|钢材公司"};
        QTest::newRow("underscore is a wildcard") << 15 << "" << "劳_队" << QStringList{"FBS002|劳务队"};
        QTest::newRow("apostrophe matches itself") << 4 << "" << "'N" << QStringList{"3|O'Neil工地"};
        QTest::newRow("backslash matches itself") << 4 << "" << "\\" << QStringList{};
        QTest::newRow("suppliers keep bank columns") << 3 << "" << "钢" << QStringList{"1|钢材公司|建行|62-1"};
        QTest::newRow("mode 32 shows two columns") << 32 << "" << "钢" << QStringList{"1|钢材公司"};
        QTest::newRow("finished projects never") << 14 << "" << "期" << QStringList{"XM1|一期"};
        QTest::newRow("plans stay in scope") << 25 << "" << "JH" << QStringList{"JH1|一月计划|一号", "JH2|二月计划|一号"};
        QTest::newRow("settlements by party") << 28 << "" << "劳务" << QStringList{"HT1|二号|劳务队"};
        QTest::newRow("budgets of the site") << 18 << "一号" << "基础" << QStringList{"YS1|基础预算"};
        QTest::newRow("initiations, four columns") << 46 << "" << "一" << QStringList{"#|LX1|一号|"};
        QTest::newRow("contracts of a padded supplier") << 48 << "钢材公司 " << "GX" << QStringList{"#|GX1|钢材公司|一号"};
        QTest::newRow("engineering contracts by party") << 55 << "" << "劳务" << QStringList{"#|HT1|劳务队|一号", "#|HT2|劳务队|一号"};
        QTest::newRow("no match") << 1 << "" << "木" << QStringList{};
    }
    void keywordFilter()
    {
        QFETCH(int, mode);
        QFETCH(QString, caller);
        QFETCH(QString, keyword);
        QFETCH(QStringList, rows);
        const PickTable t = loadPickTable(f->db(), f->ctx.session(), mode, caller, keyword);
        QVERIFY2(t.ok, qPrintable(f->db().lastError()));
        QCOMPARE(sortedRows(t, pickLists()[pickMode(mode)->list].numbered), rows);
    }

    void filteredLayouts()
    {
        const PickTable budgets = loadPickTable(f->db(), f->ctx.session(), 29, "一号", QString("基"));
        QCOMPARE(budgets.layout.widths, (QList<int>{3000, 4000}));
        QCOMPARE(loadPickTable(f->db(), f->ctx.session(), 29, "一号").layout.widths, (QList<int>{2500, 3500}));
        const PickTable initiations = loadPickTable(f->db(), f->ctx.session(), 46, {}, QString());
        QCOMPARE(initiations.layout.columns, 4);
        QCOMPARE(initiations.layout.widths, (QList<int>{650, 1500, 2500}));
        const PickTable names = loadPickTable(f->db(), f->ctx.session(), 32, {}, QString());
        QCOMPARE(names.layout.format, QString("^编号|<供应商名称"));
        QCOMPARE(loadPickTable(f->db(), f->ctx.session(), 32).layout.columns, 4);
    }

    void returnRules_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("returned");  // r1, r2, r3, bank, bankNo
        const QStringList row{"c0", "c1", "c2", "c3", "c4", "c5", "c6"};
        QTest::newRow("bank account") << 0 << row << QStringList{"c2", "c1", "", "", ""};
        QTest::newRow("supplier with bank") << 3 << row << QStringList{"c1", "", "", "c2", "c3"};
        QTest::newRow("supplier without bank") << 3 << QStringList{"1", "钢材公司", "", ""}
                                               << QStringList{"钢材公司", "", "", "", ""};
        QTest::newRow("budget") << 18 << row << QStringList{"c0", "", "", "", ""};
        QTest::newRow("settlement") << 28 << row << QStringList{"c0", "", "", "", ""};
        QTest::newRow("budget with name") << 29 << row << QStringList{"c0", "c1", "", "", ""};
        QTest::newRow("initiation") << 46 << row << QStringList{"c2", "", "", "", ""};
        QTest::newRow("user") << 47 << row << QStringList{"c2", "", "", "", ""};
        QTest::newRow("rental contract") << 51 << row << QStringList{"c1", "c2", "", "", ""};
        QTest::newRow("engineering contract") << 55 << row << QStringList{"c1", "c2", "c3", "", ""};
        QTest::newRow("price-list supplier") << 30 << row << QStringList{"c1", "", "", "", ""};
        QTest::newRow("project") << 39 << row << QStringList{"c1", "", "", "", ""};
        QTest::newRow("party into the caller's fields") << 19 << row << QStringList{"", "", "", "", ""};
    }
    void returnRules()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, returned);
        const PickResult r = pickResult(mode, cells);
        QCOMPARE((QStringList{r.r1, r.r2, r.r3, r.bank, r.bankNo}), returned);
        QCOMPARE(r.cells, cells);
    }
};

QTEST_MAIN(TstPickLists)
#include "tst_pick_lists.moc"
