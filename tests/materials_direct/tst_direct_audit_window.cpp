// The direct-delivery audit window: its caption, the delivery shown from its
// stored rows, price hiding at the one level the site names, the buttons
// after a show that read nothing, the print only at the last level, and the
// uploader-only delete of attachments.
#include "direct_audit_fixture.h"
#include "materials/direct_audit/direct_audit_window.h"
#include "report/report_runner.h"
#include "support/window_helpers.h"
#include "ui/list_grid.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace yq;
using namespace yq::test;

namespace {

std::unique_ptr<direct::DirectAuditWindow> openAt(AppFixture& f, int level)
{
    WindowArgs args;
    args.auditLevel = level;
    return std::make_unique<direct::DirectAuditWindow>(f.ctx, args);
}

QString box(QWidget& w, int i)
{
    return child<QLineEdit>(w, QStringLiteral("Txt(%1)").arg(i))->text();
}

} // namespace

class TstDirectAuditWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { direct::registerDirectDeliveryRules(); }

    // The pending delivery shown with its header, lines ("无" for no unit)
    // and total; the decision key approves it and the lists move on.
    void showAndDecide()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        useSession(f, "赵六");
        DirectDoc d;
        d.depth = 2;
        d.offset = QVariant();
        d.paidOnSpot = 1;
        QVERIFY(insertDirect(f.db(), d));
        auto w = openAt(f, 1);
        QCOMPARE(w->windowTitle(), QString("材料直进直出一级审核"));
        QVERIFY(!key(*w, "Toolbar1", 1)->isEnabled());
        QVERIFY(w->showListRow(0, 1));
        QCOMPARE(box(*w, 1), d.number);
        QCOMPARE(box(*w, 2), kDirectSite);
        QCOMPARE(box(*w, 5), QString("某建材"));
        QCOMPARE(box(*w, 12), QString("1200.3"));
        QCOMPARE(box(*w, 18), QString("0"));
        QCOMPARE(box(*w, 13), QString("木工班"));
        QVERIFY(child<QCheckBox>(*w, "CkXf")->isChecked());
        QCOMPARE(w->lineGrid()->text(2, 3), QString("水泥"));
        QCOMPARE(w->lineGrid()->text(2, 5), QString("无"));
        QCOMPARE(w->lineGrid()->text(1, 8), QString("900.1"));
        QVERIFY(key(*w, "Toolbar1", 1)->isEnabled());
        QVERIFY(!key(*w, "Toolbar1", 3)->isEnabled());
        QCOMPARE(child<QLineEdit>(*w, "TxtSh(1)")->text(), QString("赵六"));

        press(*w, "Toolbar1", 1);
        QCOMPARE(f.prompt.texts(), QStringList());
        QCOMPARE(child<ListGrid>(*w, "MSF(0)")->dataRows(), 0);
        QCOMPARE(child<ListGrid>(*w, "MSF(1)")->text(1, 1), d.number);
        QCOMPARE(box(*w, 1), QString());
        for (int k : {1, 2, 3})
            QVERIFY(!key(*w, "Toolbar1", k)->isEnabled());
    }

    // A delivery deleted after the lists were read: refused, nothing to decide.
    void goneSinceListed()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        useSession(f, "赵六");
        QVERIFY(insertDirect(f.db(), DirectDoc{}));
        auto w = openAt(f, 1);
        f.db().exec("delete from 大材直进直出表");
        QVERIFY(!w->showListRow(0, 1));
        QCOMPARE(f.prompt.texts(), QStringList{"该记录已被他人修改或删除，请刷新后再操作！"});
        for (int k : {1, 2, 3})
            QVERIFY(!key(*w, "Toolbar1", k)->isEnabled());
    }

    void priceHiding_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("switchLevel");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("below") << 1 << 2 << false;
        QTest::newRow("at") << 2 << 2 << true;
        QTest::newRow("above") << 3 << 2 << false;
        QTest::newRow("switch 0") << 2 << 0 << false;
    }
    void priceHiding()
    {
        QFETCH(int, level);
        QFETCH(int, switchLevel);
        QFETCH(bool, hidden);
        AppFixture f;
        YQ_REQUIRE_DB(f);
        useSession(f, "赵六");
        DirectDoc d;
        d.passed = level - 1;
        QVERIFY(insertDirect(f.db(), d));
        f.db().exec("insert into 功能审核级别表 (工地名称, 功能名称, 审核级别) values (?, '材料直进直出价格隐藏', ?)",
                    {kDirectSite, switchLevel});
        auto w = openAt(f, level);
        w->show();
        QVERIFY(w->showListRow(0, 1));
        QCOMPARE(w->pricesHidden(), hidden);
        QCOMPARE(w->lineGrid()->columnWidth(7) == 0, hidden);
        QCOMPARE(w->lineGrid()->columnWidth(8) == 0, hidden);
        QCOMPARE(child<QLineEdit>(*w, "Txt(12)")->isVisible(), !hidden);
        QCOMPARE(child<QLineEdit>(*w, "Txt(18)")->isVisible(), !hidden);
        QCOMPARE(w->lineGrid()->text(1, 8), QString("900.1")); // the values stay
    }

    // Print only in the window of the last level once it has passed, read at
    // the click; the print rows carry all six auditors and "无" for no unit.
    void printAtTheLastLevel()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        useSession(f, "王五");
        DirectDoc d;
        d.depth = 2;
        d.passed = 2;
        QVERIFY(insertDirect(f.db(), d));
        auto w1 = openAt(f, 1);
        QVERIFY(w1->showListRow(1, 1));
        press(*w1, "Toolbar1", 3);
        QCOMPARE(f.prompt.texts(), QStringList{"此审核流程尚未完成，只能在最后一级实现打印！"});

        f.prompt.shown.clear();
        const QString reportDir = f.ctx.paths().resourceFile("report");
        QVERIFY(QDir().mkpath(reportDir));
        QFile::remove(QDir(reportDir).filePath("rkdDczjzc.json"));
        QVERIFY(QFile::copy(QStringLiteral(YQ_RESOURCES "/report/rkdDczjzc.json"),
                            QDir(reportDir).filePath("rkdDczjzc.json")));
        QTemporaryDir out;
        PdfReportRunner runner(out.path());
        f.ctx.setReportRunner(&runner);
        f.modal.steps = {[](QDialog&) { return int(QDialog::Rejected); }}; // the paper: as before
        auto w2 = openAt(f, 2);
        QVERIFY(w2->showListRow(1, 1));
        QVERIFY(child<QWidget>(*w2, "CmdShls")->isEnabled()); // history of a decided level too
        press(*w2, "Toolbar1", 3);
        QCOMPARE(f.prompt.texts(), QStringList());
        const QString table = f.ctx.session().printTable();
        QCOMPARE(countOf(f.db(), QString("select count(*) from %1 where 审核人 = '王五' and 审核人2 = '王五' and "
                                         "审核意见2 = '同意2' and coalesce(审核人3, '') = ''")
                                     .arg(table)),
                 2);
        QCOMPARE(countOf(f.db(), QString("select count(*) from %1 where 单位 = '无'").arg(table)), 1);
        QCOMPARE(runner.shown.size(), 1);
        const QString text = runner.shown.first().text();
        for (const char* part : {"材料直进直出单", "ZJK230105001", "螺纹钢", "王五", "某建材"})
            QVERIFY2(text.contains(QString::fromUtf8(part)), part);

        // Withdrawn on another connection since it was shown: refused.
        std::unique_ptr<Db> other = f.t.connect();
        other->exec("update 大材直进直出表 set 审核状态2 = '未审核', 状态 = 0");
        press(*w2, "Toolbar1", 3);
        QCOMPARE(f.prompt.texts(), QStringList{"此审核流程尚未完成，只能在最后一级实现打印！"});
    }

    // Only the uploader deletes an attachment, the super-user included; the
    // refusal carries the program's title.
    void uploaderOnlyDelete()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        useSession(f, "kolva");
        QVERIFY(insertDirect(f.db(), DirectDoc{}));
        f.db().exec("insert into 附件表 (ID, 文件名称, 文件扩展名, 上传日期, 上传人, 工地名称) values "
                    "('ZJK230105001', '发票', '.jpg', '2023-01-05', '赵六', ?)",
                    {kDirectSite});
        auto w = openAt(f, 1);
        QVERIFY(w->showListRow(0, 1));
        auto* grid = child<ListGrid>(*w, "MSFFj");
        QCOMPARE(grid->dataRows(), 1);
        grid->setCurrentRow(1);
        click(*w, "Cmd(3)");
        QCOMPARE(f.prompt.shown.size(), 1);
        QCOMPARE(f.prompt.shown.first().text, QString("只有附件上传人可以删除附件！"));
        QCOMPARE(f.prompt.shown.first().caption, QString("砚桥云"));
        QCOMPARE(countOf(f.db(), "select count(*) from 附件表"), 1);
    }
};

QTEST_MAIN(TstDirectAuditWindow)
#include "tst_direct_audit_window.moc"
