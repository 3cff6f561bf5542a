// The checks before a budget is saved: every refusal in its order with its
// focus, dates in the forms users type, the remark's limit, lines that must
// follow each other without a gap, and repeats as (品名, 规格) pairs.
#include "planning/budgets/budget_input.h"

#include <QtTest>

using namespace yq;
using namespace yq::budgets;
using Focus = BudgetCheck::Focus;

Q_DECLARE_METATYPE(yq::budgets::BudgetCheck::Focus)

namespace {

// Grid rows from "类别|品名|规格|数量" specs; "" is an empty row.
QList<GridRow> grid(const QStringList& specs)
{
    QList<GridRow> rows;
    for (const QString& spec : specs) {
        const QStringList p = spec.split(QLatin1Char('|'));
        GridRow row(BudgetColumnCount);
        row[ColNo] = QString::number(rows.size() + 1);
        row[ColCategory] = p.value(0);
        row[ColName] = p.value(1);
        row[ColSpec] = p.value(2);
        row[ColQty] = p.value(3);
        rows << row;
    }
    return rows;
}

const QString kLine = QStringLiteral("大材|螺纹钢|Φ12|10");
const QString kLine2 = QStringLiteral("大材|水泥|P.O42.5|5");
const QString kLine3 = QStringLiteral("零星材料|铁钉|2寸|3");

} // namespace

class TstBudgetInput : public QObject {
    Q_OBJECT

private slots:
    void check_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<Focus>("focus");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("storedDate");
        QTest::addColumn<QString>("storedRemark");

        const QString dateMessage = QStringLiteral("日期格式输入不正确，正确格式\r\n应为( ####-##-##)。");
        const QString lineMessage = QStringLiteral("第2行存在(品名,数量)为空的情况，请检查！");
        const QString remarkMessage = QStringLiteral("备注字数超限制，字符不能大于100,中间的每个空格都算一个字符)");
        const QString ok;
        const QStringList good{kLine, kLine2};

        QTest::newRow("blank site and name: the site only")
            << " " << "" << "2023-01-05" << "" << good << "项目或工地名称不能为空！" << Focus::Site << 0 << 0 << "" << "";
        QTest::newRow("blank name") << "一号工地" << "  " << "2023-01-05" << "" << good << "预算名称不能为空！"
                                    << Focus::Name << 0 << 0 << "" << "";
        QTest::newRow("blank date") << "一号工地" << "主体" << " " << "" << good << "预算日期不能为空！" << Focus::Date
                                    << 0 << 0 << "" << "";
        QTest::newRow("no date") << "一号工地" << "主体" << "abc" << "" << good << dateMessage << Focus::Date << 0 << 0
                                 << "" << "";
        QTest::newRow("impossible date") << "一号工地" << "主体" << "2023-13-40" << "" << good << dateMessage
                                         << Focus::Date << 0 << 0 << "" << "";
        QTest::newRow("29 February of a common year") << "一号工地" << "主体" << "2023-02-29" << "" << good
                                                      << dateMessage << Focus::Date << 0 << 0 << "" << "";
        QTest::newRow("no line at all") << "一号工地" << "主体" << "2023-01-05" << "" << QStringList{}
                                        << kGapMessage << Focus::Remark << 0 << 0 << "" << "";
        QTest::newRow("first row empty, second filled")
            << "一号工地" << "主体" << "2023-01-05" << "" << QStringList{"", kLine} << kGapMessage << Focus::Remark
            << 0 << 0 << "" << "";
        QTest::newRow("first row's category only blanks")
            << "一号工地" << "主体" << "2023-01-05" << "" << QStringList{"  |螺纹钢|Φ12|10"} << kGapMessage
            << Focus::Remark << 0 << 0 << "" << "";
        QTest::newRow("remark of 101 characters")
            << "一号工地" << "主体" << "2023-01-05" << QString(101, u'备') << good << remarkMessage << Focus::Remark << 0
            << 0 << "" << "";
        QTest::newRow("remark of 99 characters and two blanks")
            << "一号工地" << "主体" << "2023-01-05" << QString(99, u'备') + "  " << good << remarkMessage
            << Focus::Remark << 0 << 0 << "" << "";
        QTest::newRow("remark of 100 characters") << "一号工地" << "主体" << "2023-01-05" << QString(100, u'备')
                                                  << good << ok << Focus::None << 0 << 0 << "2023-01-05"
                                                  << QString(100, u'备');
        QTest::newRow("blank remark becomes 无") << "一号工地" << "主体" << "2023-01-05" << "   " << good << ok
                                                << Focus::None << 0 << 0 << "2023-01-05" << "无";
        QTest::newRow("apostrophe and percent as typed")
            << "一号工地" << "主体" << "2023-01-05" << " it's 100% " << good << ok << Focus::None << 0 << 0
            << "2023-01-05" << "it's 100%";
        QTest::newRow("line without quantity")
            << "一号工地" << "主体" << "2023-01-05" << "" << QStringList{kLine, "大材|水泥|P.O42.5|"} << lineMessage
            << Focus::Cell << 2 << int(ColQty) << "" << "";
        QTest::newRow("quantity 0.00") << "一号工地" << "主体" << "2023-01-05" << ""
                                       << QStringList{kLine, "大材|水泥|P.O42.5|0.00"} << lineMessage << Focus::Cell
                                       << 2 << int(ColQty) << "" << "";
        QTest::newRow("quantity with a unit word")
            << "一号工地" << "主体" << "2023-01-05" << "" << QStringList{kLine, "大材|水泥|P.O42.5|12.5吨"}
            << lineMessage << Focus::Cell << 2 << int(ColQty) << "" << "";
        QTest::newRow("line without 品名") << "一号工地" << "主体" << "2023-01-05" << ""
                                           << QStringList{kLine, "大材| |P.O42.5|5"} << lineMessage << Focus::Cell << 2
                                           << int(ColName) << "" << "";
        QTest::newRow("negative quantity") << "一号工地" << "主体" << "2023-01-05" << ""
                                           << QStringList{kLine, "大材|水泥|P.O42.5|-5"} << ok << Focus::None << 0 << 0
                                           << "2023-01-05" << "无";
        QTest::newRow("empty row between lines")
            << "一号工地" << "主体" << "2023-01-05" << "" << QStringList{kLine, kLine2, kLine3, "", "大材|砂|中砂|1"}
            << kGapMessage << Focus::Cell << 4 << int(ColCategory) << "" << "";
        QTest::newRow("line two rows below the last one")
            << "一号工地" << "主体" << "2023-01-05" << "" << QStringList{kLine, kLine2, kLine3, "", "", "大材|砂|中砂|1"}
            << kGapMessage << Focus::Cell << 4 << int(ColCategory) << "" << "";
        QTest::newRow("empty rows after the lines")
            << "一号工地" << "主体" << "2023-01-05" << "" << QStringList{kLine, kLine2, "", ""} << ok << Focus::None << 0
            << 0 << "2023-01-05" << "无";
        QTest::newRow("the same material twice")
            << "一号工地" << "主体" << "2023-01-05" << "" << QStringList{"大材|钢管|48|1", kLine, "零星材料| 钢管 |48 |2"}
            << "材料‘钢管48’重复,请检查!" << Focus::Cell << 3 << int(ColName) << "" << "";
        QTest::newRow("钢管 48 is not 钢管4 8") << "一号工地" << "主体" << "2023-01-05" << ""
                                               << QStringList{"大材|钢管|48|1", "大材|钢管4|8|1"} << ok << Focus::None
                                               << 0 << 0 << "2023-01-05" << "无";
        for (const char* typed : {"2023/1/5", "2023.1.5", "20230105", "2023-1-5", " 2023年1月5日 "})
            QTest::addRow("date typed %s", typed) << "一号工地" << "主体" << typed << "" << good << ok << Focus::None
                                                  << 0 << 0 << "2023-01-05" << "无";
    }

    void check()
    {
        QFETCH(QString, site);
        QFETCH(QString, name);
        QFETCH(QString, date);
        QFETCH(QString, remark);
        QFETCH(QStringList, lines);
        QFETCH(QString, message);
        QFETCH(Focus, focus);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, storedDate);
        QFETCH(QString, storedRemark);

        BudgetHeader header;
        header.number = " YS230105001 ";
        header.site = site;
        header.name = name;
        header.date = date;
        header.remark = remark;
        const BudgetCheck c = CheckBudgetInput(header, grid(lines));
        QCOMPARE(c.message, message);
        QCOMPARE(c.ok, message.isEmpty());
        QCOMPARE(c.focus, focus);
        if (focus == Focus::Cell) {
            QCOMPARE(c.row, row);
            QCOMPARE(c.column, column);
        }
        if (c.ok) {
            QCOMPARE(c.header.date, storedDate);
            QCOMPARE(c.header.remark, storedRemark);
            QCOMPARE(c.header.number, QString("YS230105001"));
            QCOMPARE(c.header.site, site.trimmed());
        }
    }

    // The save stores the lines down to the first empty row, numbered 1 … n,
    // with an empty control flag as "否" and amounts to the fen.
    void linesOfTheGrid()
    {
        QList<GridRow> rows = grid({kLine, kLine2, "", kLine3});
        rows[0][ColCategory2] = " 钢材 ";
        rows[0][ColPrice] = "4000";
        rows[0][ColAmount] = "40000.005";
        rows[0][ColControl] = "是";
        rows[1][ColQty] = "12.5吨";
        const QList<BudgetLine> lines = linesOfGrid(rows);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].no, 1);
        QCOMPARE(lines[0].category2, QString(" 钢材 "));
        QCOMPARE(lines[0].amount, 40000.01);
        QCOMPARE(lines[0].control, QString("是"));
        QCOMPARE(lines[1].no, 2);
        QCOMPARE(lines[1].qty, 12.5);
        QCOMPARE(lines[1].price, 0.0);
        QCOMPARE(lines[1].control, QString("否"));
    }
};

QTEST_GUILESS_MAIN(TstBudgetInput)
#include "tst_budget_input.moc"
