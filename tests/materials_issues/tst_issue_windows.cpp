// The two issue entry windows driven through their controls: the key states
// through a note's life, a borrowing note saved by its fields, and the
// printed note.
#include "documents/ui/line_grid.h"
#include "documents/ui/list_panel.h"
#include "issue_fixture.h"
#include "materials/issues/issue_store.h"
#include "materials/issues/issue_window.h"
#include "report/report_runner.h"
#include "support/window_helpers.h"
#include "ui/list_grid.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace yq;
using namespace yq::issues;

namespace {

int count(Db& db, const QString& sql, const Args& args = {})
{
    return db.firstValue(sql, args).toInt();
}

// The states of keys 1 to 5 (查找 … 打印) as "11000".
QString keyStates(QWidget& w)
{
    QString s;
    for (int n = 1; n <= 5; ++n)
        s += test::key(w, "Toolbar1", n)->isEnabled() ? '1' : '0';
    return s;
}

void fillNote(IssueWindow& w)
{
    test::child<QComboBox>(w, "Cmb(0)")->setEditText(test::kSite);
    test::child<QComboBox>(w, "Cmb(1)")->setEditText("木工班");
    test::child<QComboBox>(w, "Cmb(2)")->setEditText("主体");
    test::child<QComboBox>(w, "Cmb(3)")->setEditText("李四");
    const QStringList cells{"", "一号库", "大材", "", "钢筋", "Φ12", "吨", "30", "50", "1500"};
    for (int c = 1; c < cells.size(); ++c)
        w.lines()->setCell(1, c, cells[c]);
}

bool openListed(IssueWindow& w, Db& db, const QString& key)
{
    auto* list = w.findChild<ListPanel*>("Picture2");
    list->setRows(issueListRows(db, key));
    list->showList();
    return w.loadListRow(1);
}

} // namespace

class TstIssueWindows : public QObject {
    Q_OBJECT

private slots:
    // The key states after each step of a note's life, as a table.
    void keyStatesThroughALife()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::seedIssueStock(f);
        IssueWindow w(f.ctx, {}, issueEntryVariant());
        QCOMPARE(w.windowTitle(), QString("材料出库登记"));
        Db& db = f.db();
        struct Step {
            const char* name;
            std::function<void()> act;
            const char* keys;
        };
        const QList<Step> steps{
            {"opened", [] {}, "11000"},
            {"添加", [&] { test::press(w, "Toolbar1", 2); }, "00010"},
            {"保存",
             [&] {
                 fillNote(w);
                 f.prompt.answers = {false}; // 是否打印出库单
                 test::press(w, "Toolbar1", 4);
             },
             "11000"},
            {"查找", [&] { test::press(w, "Toolbar1", 1); }, "10001"},
            {"opened from the list", [&] { QVERIFY(openListed(w, db, "CK230105001")); }, "10111"},
            {"删除",
             [&] {
                 f.prompt.answers = {true};
                 test::press(w, "Toolbar1", 3);
             },
             "11001"},
            {"重置", [&] { test::press(w, "Toolbar1", 6); }, "11000"},
        };
        for (const Step& s : steps) {
            s.act();
            QVERIFY2(keyStates(w) == QString(s.keys), s.name);
        }
        QCOMPARE(f.prompt.texts(), (QStringList{"是否打印出库单", "您确认要删除该条记录吗！"}));
        QCOMPARE(count(db, "select count(*) from 材料出库表"), 0);
        QCOMPARE(test::stockOf(db, 1).first(), 100.0);
    }

    // 材料借用登记 saves through the same logic, from its own fields; it has
    // no line sources, row keys or history.
    void borrowingNoteSavedByItsControls()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::seedIssueStock(f);
        IssueWindow w(f.ctx, {}, borrowEntryVariant());
        QCOMPARE(w.objectName(), QString("FrmCljy"));
        QCOMPARE(w.windowTitle(), QString("材料借用登记"));
        QVERIFY(!w.findChild<QPushButton*>("CmdPl") && !w.findChild<QPushButton*>("CmdAddRow"));
        QVERIFY(!test::child<QPushButton>(w, "CmdShls")->isVisibleTo(&w));
        test::press(w, "Toolbar1", 2);
        fillNote(w);
        w.lines()->setCell(2, 1, "二号库"); // a line without category, name or quantity
        test::press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts(), QStringList{"第2行存在(一级类别,品名,数量)为空的情况，请检查！"});
        w.lines()->setCell(2, 1, "");
        f.prompt.shown.clear();
        test::setIssueDepth(f.db(), 1);
        test::press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts(), QStringList{"审核通过后方可打印！"});
        QCOMPARE(test::child<QLineEdit>(w, "Txt(0)")->text(), QString("CK230105001"));
        QCOMPARE(count(f.db(), "select count(*) from 材料出库表 where 编号 = 'CK230105001' and 提货人姓名 = '李四' and "
                               "总量 = 30 and 级别 = 1 and 审核状态 = '未审核' and 日期 = '2023-01-05'"),
                 1);
        QCOMPARE(test::stockOf(f.db(), 1), (QList<double>{70, 3500, 50}));
    }

    // A note saved in force prints the saved lines with the issue template.
    void printedNote()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::seedIssueStock(f);
        const QString reportDir = f.ctx.paths().resourceFile("report");
        QVERIFY(QDir().mkpath(reportDir));
        QFile::remove(QDir(reportDir).filePath("DcCkdBig.json"));
        QVERIFY(QFile::copy(QStringLiteral(YQ_RESOURCES "/report/DcCkdBig.json"), QDir(reportDir).filePath("DcCkdBig.json")));
        QTemporaryDir out;
        PdfReportRunner runner(out.path());
        f.ctx.setReportRunner(&runner);
        IssueWindow w(f.ctx, {}, issueEntryVariant());
        test::press(w, "Toolbar1", 2);
        fillNote(w);
        f.prompt.answers = {true};
        f.modal.steps = {[](QDialog&) { return int(QDialog::Rejected); }}; // paper: as before (A4)
        test::press(w, "Toolbar1", 4);
        QCOMPARE(runner.shown.size(), 1);
        const QString text = runner.shown.first().text();
        for (const char* part : {"材料出库单", "CK230105001", "木工班", "钢筋", "Φ12", "李四"})
            QVERIFY2(text.contains(QString::fromUtf8(part)), part);
        QVERIFY2(text.contains("1500.00") || text.contains("1,500.00"), qPrintable(text));
    }
};

QTEST_MAIN(TstIssueWindows)
#include "tst_issue_windows.moc"
