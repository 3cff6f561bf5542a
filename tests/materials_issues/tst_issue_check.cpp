// The checks before an issue note is saved, as one table of cases for both
// issue windows.
#include "materials/issues/issue_check.h"

#include <QtTest>

using namespace yq;
using namespace yq::issues;

Q_DECLARE_METATYPE(yq::issues::IssueHeader)
Q_DECLARE_METATYPE(yq::issues::IssueCheck::Focus)

namespace {

IssueHeader goodHeader()
{
    return {"CK230105001", "2023-01-05", "一号工地", "木工班", "主体", "李四", "", "张三"};
}

GridRow row(const QString& warehouse, const QString& name = "钢筋", const QString& spec = "Φ12",
            const QString& qty = "1", const QString& category = "大材")
{
    return {"", warehouse, category, "", name, spec, "吨", qty, "50", ""};
}

const QString kLineGap = kGapMessage;

} // namespace

class TstIssueCheck : public QObject {
    Q_OBJECT

private slots:
    void validation_data()
    {
        QTest::addColumn<IssueHeader>("header");
        QTest::addColumn<QList<GridRow>>("rows");
        QTest::addColumn<bool>("borrowing"); // the rules of 材料借用登记
        QTest::addColumn<QString>("message");
        QTest::addColumn<IssueCheck::Focus>("focus");
        using F = IssueCheck::Focus;
        const QList<GridRow> one{row("一号库")};
        auto with = [](auto change) {
            IssueHeader h = goodHeader();
            change(h);
            return h;
        };

        QTest::newRow("passes") << goodHeader() << one << false << "" << F::None;
        QTest::newRow("site: the unit box takes the focus")
            << with([](IssueHeader& h) { h.site = "  "; }) << one << false << "工地名称不能为空！" << F::Unit;
        QTest::newRow("site, borrowing: the site box")
            << with([](IssueHeader& h) { h.site = ""; }) << one << true << "工地名称不能为空！" << F::Site;
        QTest::newRow("unit") << with([](IssueHeader& h) { h.unit = ""; }) << one << false << "领料部门不能为空！"
                              << F::Unit;
        QTest::newRow("stage") << with([](IssueHeader& h) { h.stage = " "; }) << one << false << "工程进度不能为空！"
                               << F::Stage;
        QTest::newRow("picker") << with([](IssueHeader& h) { h.picker = ""; }) << one << false << "领料人不能为空！"
                                << F::Picker;
        QTest::newRow("no date") << with([](IssueHeader& h) { h.date = ""; }) << one << false << "出库日期不能为空！"
                                 << F::Date;
        QTest::newRow("30 February") << with([](IssueHeader& h) { h.date = "2023-02-30"; }) << one << false
                                     << "日期格式输入不正确，正确格式\r\n应为( ####-##-##)。" << F::Date;
        QTest::newRow("short date passes") << with([](IssueHeader& h) { h.date = "2023-2-5"; }) << one << true << ""
                                           << F::None;
        QTest::newRow("remark of 100") << with([](IssueHeader& h) { h.remark = QString(100, 'x'); }) << one << false
                                       << "" << F::None;
        QTest::newRow("remark of 101") << with([](IssueHeader& h) { h.remark = QString(98, 'x') + "   "; }) << one
                                       << false << "备注字数超限制，字符不能大于100,中间的每个空格都算一个字符)"
                                       << F::Remark;
        QTest::newRow("no line") << goodHeader() << QList<GridRow>{row("")} << false << kLineGap << F::None;
        QTest::newRow("line 1 empty, line 2 filled")
            << goodHeader() << QList<GridRow>{row(""), row("一号库")} << true << kLineGap << F::None;
        QTest::newRow("row 3 without quantity")
            << goodHeader() << QList<GridRow>{row("一号库", "a"), row("一号库", "b"), row("一号库", "c", "", "")}
            << false << "第3行存在(一级类别,品名,数量)为空的情况，请检查！" << F::None;
        QTest::newRow("row 1 without category")
            << goodHeader() << QList<GridRow>{row("一号库", "a", "", "1", "")} << true
            << "第1行存在(一级类别,品名,数量)为空的情况，请检查！" << F::None;
        QTest::newRow("one-row gap") << goodHeader()
                                     << QList<GridRow>{row("一号库", "a"), row("一号库", "b"), row(""), row("一号库", "c")}
                                     << false << kLineGap << F::None;
        QTest::newRow("two-row gap") << goodHeader()
                                     << QList<GridRow>{row("一号库", "a"), row(""), row(""), row("一号库", "c")}
                                     << false << kLineGap << F::None;
        QTest::newRow("two-row gap, borrowing")
            << goodHeader() << QList<GridRow>{row("一号库", "a"), row(""), row(""), row("一号库", "c")} << true
            << kLineGap << F::None;
        QTest::newRow("every row filled") << goodHeader() << QList<GridRow>{row("一号库", "a"), row("二号库", "a")}
                                          << false << "" << F::None;
        QTest::newRow("duplicate, trimmed")
            << goodHeader() << QList<GridRow>{row("一号库", "钢筋"), row("二号库", "钢筋"), row(" 一号库", "钢筋 ")}
            << false << "材料‘一号库钢筋Φ12’重复,请检查!" << F::None;
        QTest::newRow("A+BC is not AB+C")
            << goodHeader() << QList<GridRow>{row("A", "BC", ""), row("AB", "C", "")} << false << "" << F::None;
        QTest::newRow("case counts") << goodHeader() << QList<GridRow>{row("一号库", "abc"), row("一号库", "ABC")}
                                     << true << "" << F::None;
    }

    void validation()
    {
        QFETCH(IssueHeader, header);
        QFETCH(QList<GridRow>, rows);
        QFETCH(bool, borrowing);
        QFETCH(QString, message);
        QFETCH(IssueCheck::Focus, focus);
        const IssueCheckRules rules = borrowing ? IssueCheckRules{true, false} : IssueCheckRules{false, true};
        const IssueCheck c = validateIssueNote(header, rows, rules);
        QCOMPARE(c.ok, message.isEmpty());
        QCOMPARE(c.message, message);
        QCOMPARE(c.focus, focus);
        if (c.ok)
            QCOMPARE(c.date.size(), 10);
    }
};

QTEST_GUILESS_MAIN(TstIssueCheck)
#include "tst_issue_check.moc"
