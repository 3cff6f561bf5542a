// The two query dialogs' codes as data: the boxes a user filled, the site
// scope and the own-documents rule turned into one statement, and the rows
// that statement returns in each code's layout.
#include "pickers/doc_query/cond_query_codes.h"
#include "pickers/doc_query/doc_query_codes.h"
#include "pickers/doc_query/query_filter.h"
#include "pickers/doc_query/query_run.h"
#include "query_fixture.h"

#include <QtTest>

using namespace yq;
using namespace yq::docquery;
using namespace yq::test;

Q_DECLARE_METATYPE(yq::docquery::BoxValues)

namespace {

const QueryCode* codeOf(const QString& dialog, int code)
{
    return dialog == QLatin1String("doc") ? docQueryCode(code) : condQueryCode(code);
}

} // namespace

class TstQueryCodes : public QObject {
    Q_OBJECT

    AppFixture fx;

private slots:
    void initTestCase()
    {
        YQ_REQUIRE_DB(fx);
        QVERIFY(seedDocuments(fx));
        QVERIFY(insertRow(fx.db(), QStringLiteral("库房信息表"), {{"编号", 3}, {"名称", QStringLiteral("东库")}}));
        const QList<QVariantMap> stock = {
            {{"编号", 1}, {"类别", "大材"}, {"品名", "钢筋"}, {"规格", "12"}, {"库房编号", 3}, {"数量", 5.5}},
            {{"编号", 2}, {"类别", "大材"}, {"品名", "钢筋"}, {"规格", "14"}, {"库房编号", 9}, {"数量", QVariant()}},
            {{"编号", 3}, {"类别", "零星材料"}, {"品名", "铁钉"}, {"规格", "5"}, {"库房编号", QVariant()}}};
        for (const QVariantMap& r : stock)
            QVERIFY(insertRow(fx.db(), QStringLiteral("材料规格表"), r));
    }

    // Conditions → statement → rows: which documents each code lists, in
    // which order, with how many cells.
    void rows_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("code");
        QTest::addColumn<BoxValues>("boxes");
        QTest::addColumn<bool>("ownOnly");
        QTest::addColumn<QStringList>("numbers"); // cell 1 of each row ("refused": no statement)
        QTest::addColumn<int>("width");

        const BoxValues none;
        const struct {
            int code;
            const char* prefix;
            int width;
        } docCodes[] = {{2, "RK", 20}, {10, "JH", 12}, {14, "ZJK", 22}, {16, "CK", 9}, {18, "ZL", 38},
                        {19, "SBZL", 40}, {20, "YS", 8},  {21, "GXHT", 50}, {23, "TK", 9}};
        for (const auto& c : docCodes) {
            const QString p = QString::fromUtf8(c.prefix);
            QTest::addRow("doc %d: the user's sites by date", c.code)
                << "doc" << c.code << none << false << QStringList{p + "2", p + "1"} << c.width;
            QTest::addRow("doc %d: his own documents", c.code)
                << "doc" << c.code << none << true << QStringList{p + "1"} << c.width;
        }
        QTest::newRow("doc 2: a chosen site replaces the scope")
            << "doc" << 2 << BoxValues{{"Cmb(2)", kSiteB}} << false << QStringList{"RK2"} << 20;
        QTest::newRow("doc 2: a site outside the scope can be named only by the picker")
            << "doc" << 2 << BoxValues{{"Cmb(2)", kSiteOut}} << false << QStringList{"RK3"} << 20;
        QTest::newRow("doc 2: blanks around a value do not count")
            << "doc" << 2 << BoxValues{{"Cmb(0)", " RK1 "}} << false << QStringList{"RK1"} << 20;
        QTest::newRow("doc 2: start date, inclusive")
            << "doc" << 2 << BoxValues{{"Txt(1)", "2023-01-03"}} << false << QStringList{"RK1"} << 20;
        QTest::newRow("doc 2: end date written with slashes")
            << "doc" << 2 << BoxValues{{"Txt(2)", "2023/1/2"}} << false << QStringList{"RK2"} << 20;
        QTest::newRow("doc 2: start after end finds nothing")
            << "doc" << 2 << BoxValues{{"Txt(1)", "2023-01-04"}, {"Txt(2)", "2023-01-01"}} << false << QStringList{}
            << 20;
        QTest::newRow("doc 2: own documents and another maker find nothing")
            << "doc" << 2 << BoxValues{{"Cmb(5)", "张三"}} << true << QStringList{} << 20;
        QTest::newRow("doc 2: 现付 ticked") << "doc" << 2 << BoxValues{{"Ck", "1"}} << false << QStringList{} << 20;
        QTest::newRow("doc 11: only plans in force") << "doc" << 11 << none << false << QStringList{"JH1"} << 9;
        QTest::newRow("doc 12: only plans in force") << "doc" << 12 << none << false << QStringList{"JH1"} << 9;
        QTest::newRow("doc 13: no condition is refused") << "doc" << 13 << none << false << QStringList{"refused"} << 8;
        QTest::newRow("doc 13: no site scope")
            << "doc" << 13 << BoxValues{{"Cmb(0)", "PD3"}} << false << QStringList{"PD3"} << 8;
        QTest::newRow("doc 13: own documents alone make a condition")
            << "doc" << 13 << none << true << QStringList{"PD1", "PD3"} << 8;
        QTest::newRow("doc 13: stock-taker box compares 盘点人")
            << "doc" << 13 << BoxValues{{"Cmb(2)", "李四"}} << false << QStringList{} << 8;

        const struct {
            int code;
            const char* prefix;
            int width;
            bool own;
        } condCodes[] = {{1, "GZ", 39, true},  {3, "SK", 38, true},   {4, "QT", 40, true},  {5, "YL", 45, false},
                         {9, "GZJ", 47, true}, {10, "BZ", 10, true}, {11, "GZ", 36, true}};
        for (const auto& c : condCodes) {
            const QString p = QString::fromUtf8(c.prefix);
            QTest::addRow("cond %d: the user's sites by date", c.code)
                << "cond" << c.code << none << false << QStringList{p + "2", p + "1"} << c.width;
            QTest::addRow("cond %d: own documents", c.code)
                << "cond" << c.code << none << true
                << (c.own ? QStringList{p + "1"} : QStringList{p + "2", p + "1"}) << c.width;
        }
        QTest::newRow("cond 9: dates compare 结算日期")
            << "cond" << 9 << BoxValues{{"Txt(1)", "2023-01-03"}, {"Txt(2)", "2023-01-03"}} << false
            << QStringList{"GZJ1"} << 47;
        QTest::newRow("cond 1: blanks only compare with the empty text")
            << "cond" << 1 << BoxValues{{"Cmb(0)", "  "}} << false << QStringList{} << 39;
        QTest::newRow("cond 6: an empty panel is refused") << "cond" << 6 << none << false << QStringList{"refused"} << 0;
    }

    void rows()
    {
        QFETCH(QString, dialog);
        QFETCH(int, code);
        QFETCH(BoxValues, boxes);
        QFETCH(bool, ownOnly);
        QFETCH(QStringList, numbers);
        QFETCH(int, width);
        setOwnDocumentsOnly(fx, ownOnly);
        const QueryCode* c = codeOf(dialog, code);
        QVERIFY(c);
        const auto st = buildStatement(c->filter, boxes, fx.ctx.session());
        if (numbers == QStringList{"refused"}) {
            QVERIFY(!st);
            return;
        }
        QVERIFY(st);
        QVERIFY2(!st->sql.contains(kSiteA), "site names are bound, never spliced");
        const QueryOutcome out = runQuery(fx.db(), *c, *st);
        QCOMPARE(out.status, numbers.isEmpty() ? QueryStatus::Empty : QueryStatus::Found);
        QStringList found;
        for (int i = 0; i < out.rows.size(); ++i) {
            QCOMPARE(out.rows[i].size(), width);
            QCOMPARE(out.rows[i][0], QString::number(i + 1));
            found << out.rows[i][1];
        }
        QCOMPARE(found, numbers);
    }

    void statementText()
    {
        setOwnDocumentsOnly(fx, true);
        const auto st = buildStatement(docQueryCode(2)->filter, {{"Cmb(1)", "甲"}, {"Txt(1)", "2023-1-3"}},
                                       fx.ctx.session());
        QVERIFY(st);
        QCOMPARE(st->sql.mid(st->sql.indexOf(" where ")),
                 QStringLiteral(" where 姓名=? and 工地名称 in (?,?) and 日期>=? and 制单人=? order by 日期,编号"));
        QCOMPARE(st->args, (Args{"甲", kSiteA, kSiteB, "2023-01-03", "kolva"}));
        setOwnDocumentsOnly(fx, false);
    }

    // A plan's lines grouped into one row with their summed amount.
    void planTotal()
    {
        setOwnDocumentsOnly(fx, false);
        const QueryCode* c = docQueryCode(10);
        const QueryOutcome out = runQuery(fx.db(), *c, *buildStatement(c->filter, {{"Cmb(0)", "JH1"}}, fx.ctx.session()));
        QCOMPARE(out.rows.size(), 1);
        QCOMPARE(out.rows[0][9], QStringLiteral("42.5"));
        QCOMPARE(out.rows[0][2], kSiteA);
    }

    // Computed cells: contract state and level as numbers, transport payment
    // text, stock quantity and warehouse name.
    void computedCells()
    {
        setOwnDocumentsOnly(fx, false);
        Db& db = fx.db();
        QVERIFY(db.exec("update 供销合同表 set 状态=null, 级别=2 where 编号='GXHT1'") == 1);
        QVERIFY(db.exec("update 供销合同表 set 状态=1, 级别=null where 编号='GXHT2'") == 1);
        QVERIFY(db.exec("update 运力明细表 set 付款标志=null where 编号='YL1'") == 1);
        QVERIFY(db.exec("update 运力明细表 set 付款标志=1 where 编号='YL2'") == 1);

        const QueryCode* contracts = docQueryCode(21);
        QueryOutcome out = runQuery(db, *contracts, *buildStatement(contracts->filter, {}, fx.ctx.session()));
        QCOMPARE(out.rows.size(), 2);
        QCOMPARE(out.rows[0][1], QStringLiteral("GXHT2"));
        QCOMPARE(out.rows[0].mid(29, 2), (QStringList{"1", "0"}));
        QCOMPARE(out.rows[1].mid(29, 2), (QStringList{"0", "2"}));

        const QueryCode* transport = condQueryCode(5);
        out = runQuery(db, *transport, *buildStatement(transport->filter, {}, fx.ctx.session()));
        QCOMPARE(out.rows[0][12], QStringLiteral("已付"));
        QCOMPARE(out.rows[1][12], QString());
        QVERIFY(db.exec("update 运力明细表 set 付款标志=0 where 编号='YL1'") == 1);
        out = runQuery(db, *transport, *buildStatement(transport->filter, {}, fx.ctx.session()));
        QCOMPARE(out.rows[1][12], QStringLiteral("未付"));

        // The stock of the user's warehouses only (3 and the unregistered 9, not 4).
        const QueryCode* stock = condQueryCode(8);
        QVERIFY(insertRow(db, QStringLiteral("材料规格表"),
                          {{"编号", 4}, {"类别", "大材"}, {"品名", "钢筋"}, {"规格", "16"}, {"库房编号", 4}}));
        Session mine = fx.ctx.session();
        mine.warehouses = WarehouseScope({3, 9});
        out = runQuery(db, *stock, *buildStatement(stock->filter, {{"Cmb(5)", "大材"}}, mine));
        QVERIFY(!out.numbered);
        QCOMPARE(out.rows.size(), 2);
        QCOMPARE(out.rows[0], (QStringList{"1", "大材", "", "钢筋", "12", "5.5", "", "东库", "", "0"}));
        QCOMPARE(out.rows[1][5], QStringLiteral("0"));
        QCOMPARE(out.rows[1][7], QString()); // a warehouse number no warehouse has
        out = runQuery(db, *stock, *buildStatement(stock->filter, {{"Cmb(8)", "3"}}, mine));
        QCOMPARE(out.rows.size(), 1);
        out = runQuery(db, *stock, *buildStatement(stock->filter, {{"Cmb(8)", "4"}}, mine));
        QCOMPARE(out.rows.size(), 0);
    }

    void failingStatement()
    {
        const QueryCode* c = docQueryCode(2);
        const QueryOutcome out = runQuery(fx.db(), *c, SqlStatement{"select 编号 from 没有的表", {}});
        QCOMPARE(out.status, QueryStatus::Failed);
        QVERIFY(out.rows.isEmpty());
        // A layout naming a column the result lacks fails as a whole.
        const QueryOutcome lacking = runQuery(fx.db(), *c, SqlStatement{"select 编号 from 材料入库表", {}});
        QCOMPARE(lacking.status, QueryStatus::Failed);
        QVERIFY(lacking.rows.isEmpty());
    }

    void flags_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("tick"); // -1 none, 0, 1
        QTest::newRow("null") << QVariant() << -1;
        QTest::newRow("stored 1") << QVariant(1) << 1;
        QTest::newRow("stored 0") << QVariant(0) << 0;
        QTest::newRow("True") << QVariant("True") << 1;
        QTest::newRow("False") << QVariant("False") << 0;
        QTest::newRow("true is not True") << QVariant("true") << -1;
        QTest::newRow("other text") << QVariant("是") << -1;
    }

    void flags()
    {
        QFETCH(QVariant, value);
        QFETCH(int, tick);
        const auto t = flagTick(value);
        QCOMPARE(t.has_value() ? int(*t) : -1, tick);
    }
};

QTEST_MAIN(TstQueryCodes)
#include "tst_query_codes.moc"
