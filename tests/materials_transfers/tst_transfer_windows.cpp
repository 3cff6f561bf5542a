// The transfer windows driven through their controls: the entry window
// through a note's life and its refusals, the audit window's decisions and
// refusals, and the transfer query in both modes.
#include "documents/audit_engine.h"
#include "documents/ui/line_grid.h"
#include "documents/ui/list_panel.h"
#include "materials/transfers/transfer_audit_window.h"
#include "materials/transfers/transfer_query.h"
#include "materials/transfers/transfer_query_window.h"
#include "materials/transfers/transfer_store.h"
#include "materials/transfers/transfer_window.h"
#include "report/report_runner.h"
#include "support/window_helpers.h"
#include "transfer_fixture.h"
#include "ui/list_grid.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace yq;
using namespace yq::transfers;

namespace {

int count(Db& db, const QString& sql, const Args& args = {})
{
    return db.firstValue(sql, args).toInt();
}

QString keyStates(QWidget& w)
{
    QString s;
    for (int n = 1; n <= 5; ++n)
        s += test::key(w, "Toolbar1", n)->isEnabled() ? '1' : '0';
    return s;
}

void fillNote(TransferWindow& w)
{
    const QStringList boxes{"", "2023-01-05", "一号库", test::kFromSite, "二号库", test::kToSite};
    for (int i = 1; i < boxes.size(); ++i)
        w.box(i)->setText(boxes[i]);
    w.person(1)->setEditText("李四");
    const QStringList cells{"", "大材", "", "钢筋", "Φ12", "吨", "4", "10.5", "42"};
    for (int c = 1; c < cells.size(); ++c)
        w.lines()->setCell(1, c, cells[c]);
}

QString saveAtDepth(test::AppFixture& f, int depth)
{
    test::setTransferDepth(f.db(), depth);
    const TransferNote n = test::transferNote({test::transferLine("钢筋", "Φ12", 4, 10.5)});
    TransferPlan plan;
    if (!prepareTransferSave(f.db(), f.prompt, f.ctx.session(), n, plan))
        return {};
    AuditEngine e(f.db(), f.ctx.session());
    const TransferChange c = saveTransfer(e, n, true, {}, QDate(2023, 1, 5), plan);
    return c.outcome.ok() ? c.outcome.key : QString();
}

std::unique_ptr<TransferAuditWindow> auditAt(test::AppFixture& f, int level)
{
    WindowArgs args;
    args.auditLevel = level;
    return std::make_unique<TransferAuditWindow>(f.ctx, args);
}

} // namespace

class TstTransferWindows : public QObject {
    Q_OBJECT

private slots:
    // New, save, query, open from the list, delete: the key states, the
    // print question at depth 0, and the stock back where it began.
    void entryThroughALife()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::seedTransferStock(f);
        f.ctx.windows().add(kTransferQueryWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
            return new TransferQueryWindow(ctx, args, parent);
        });
        Db& db = f.db();
        TransferWindow w(f.ctx, {});
        QCOMPARE(w.windowTitle(), QString("材料调拨单"));
        QCOMPARE(keyStates(w), QString("11000"));
        test::press(w, "Toolbar1", 2);
        QCOMPARE(w.box(0)->text(), QString("DB230105001"));
        QCOMPARE(w.person(0)->currentText(), QString("张三"));
        QCOMPARE(keyStates(w), QString("00010"));

        // Bad input: the message, nothing written.
        test::press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts(), QStringList{"调出工地名称不能为空！"});
        QVERIFY(w.box(3)->hasFocus() || !w.isVisible());
        fillNote(w);
        w.lines()->setCell(2, 1, "大材");
        w.lines()->setCell(2, 3, "水泥");
        w.lines()->setCell(2, 6, "1.2.3");
        f.prompt.shown.clear();
        test::press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts(), QStringList{"第2行存在(品名,数量)为空的情况，请检查！"});
        QCOMPARE(w.box(7)->text(), QString("无"));
        for (int c = 1; c <= 8; ++c)
            w.lines()->setCell(2, c, {});

        f.prompt.shown.clear();
        f.prompt.answers = {false}; // 是否打印调拨单
        test::press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts(), QStringList{"是否打印调拨单"});
        QCOMPARE(keyStates(w), QString("11000"));
        QCOMPARE(count(db, "select count(*) from 材料调拨表 where 编号 = 'DB230105001' and 提货人 = '李四' and 数量 = 4 "
                           "and 金额 = 42 and 备注 = '无' and 日期 = '2023-01-05'"),
                 1);
        QCOMPARE(test::stockOf(db, 1), (QList<double>{10, 100, 10}));

        // 查找: the query lists the note; opening it shows the stored lines.
        f.modal.steps = {[](QDialog& d) {
            static_cast<TransferQueryWindow&>(d).box(2)->setEditText(test::kFromSite);
            static_cast<TransferQueryWindow&>(d).confirm();
            return d.result();
        }};
        test::press(w, "Toolbar1", 1);
        auto* list = w.findChild<ListPanel*>("Picture2");
        QCOMPARE(list->grid()->dataRows(), 1);
        QCOMPARE(list->grid()->text(1, 1), QString("DB230105001"));
        QCOMPARE(list->grid()->text(1, 8), QString("李四"));
        QVERIFY(w.loadListRow(1));
        QCOMPARE(w.lines()->cell(1, 6), QString("4"));
        QCOMPARE(w.box(5)->text(), test::kToSite);
        QCOMPARE(keyStates(w), QString("10111"));

        f.prompt.shown.clear();
        f.prompt.answers = {true};
        test::press(w, "Toolbar1", 3);
        QCOMPARE(f.prompt.texts(), QStringList{"您确认要删除该条记录吗！"});
        QCOMPARE(count(db, "select count(*) from 材料调拨表"), 0);
        QCOMPARE(test::stockOf(db, 1), (QList<double>{14, 142, 10.143}));
        QCOMPARE(test::stockOf(db, 3), (QList<double>{0, 0, 10.5}));
    }

    // 调拨人 lists every employee; 提货人 the pickers of the to-site only,
    // read at each visit; a typed name stays.
    void personListsFollowTheToSite()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::seedTransferStock(f);
        Db& db = f.db();
        QVERIFY(db.exec("insert into 员工表 (编号, 姓名) values ('1', '张三'), ('2', '李四')") == 2);
        QVERIFY(db.exec("insert into 工地名称 (工地编号, 工地名称) values (7, ?), (8, '三号工地')", {test::kToSite}) == 2);
        QVERIFY(db.exec("insert into 提货人 (工地编号, 承包商编号, 提货人编号, 提货人姓名) values "
                        "(7, 1, 1, '赵六'), (8, 1, 1, '钱七')") == 2);
        TransferWindow w(f.ctx, {});
        test::press(w, "Toolbar1", 2);
        const auto visit = [](QWidget* box) {
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(box, &in);
        };
        w.person(1)->setEditText("孙八");
        for (const auto& [site, names] : {std::pair{test::kToSite, QStringList{"赵六"}},
                                          std::pair{QString("无此工地"), QStringList{}}}) {
            w.box(5)->setText(site);
            visit(w.person(1));
            QCOMPARE(test::comboItems(*w.person(1)), names);
            QCOMPARE(w.person(1)->currentText(), QString("孙八"));
        }
        visit(w.person(0));
        QCOMPARE(test::comboItems(*w.person(0)).size(), 2);
        QCOMPARE(w.person(0)->currentText(), QString("张三"));
    }

    // Waiting for an audit: no print offer; the line grid's amount follows
    // quantity × price; an empty row's cells refuse the editor.
    void auditedSaveAndLineEditing()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::seedTransferStock(f);
        test::setTransferDepth(f.db(), 2);
        TransferWindow w(f.ctx, {});
        test::press(w, "Toolbar1", 2);
        fillNote(w);
        w.lines()->setCell(1, 8, "");
        w.lines()->committed(1, ColQty, "4");
        QCOMPARE(w.lines()->cell(1, ColAmount), QString("42"));
        w.lines()->setCell(1, ColQty, "3");
        w.lines()->committed(1, ColQty, "3");
        QCOMPARE(w.lines()->cell(1, ColAmount), QString("31.5"));
        QVERIFY(!w.lines()->beforeOpen(5, ColSpec));
        QVERIFY(!w.lines()->beforeOpen(5, ColName));
        QCOMPARE(f.prompt.texts(), QStringList{"请通过批量选取选择类别或品名！"});
        f.prompt.shown.clear();
        test::press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts(), QStringList{"审核通过后在进行打印！"});
        QCOMPARE(count(f.db(), "select count(*) from 材料调拨表 where 状态 = 0 and 级别 = 2 and 审核状态 = '未审核'"), 1);
        QCOMPARE(test::stockOf(f.db(), 3), (QList<double>{3, 31.5, 10.5}));
    }

    // The audit window: lists by level on the source site, a decision that
    // moves no stock and puts the note in force at its last level, the
    // withdrawal refusal, and the print of a note in force.
    void auditDecisions()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::seedTransferStock(f, "王五");
        const QString key = saveAtDepth(f, 2);
        QVERIFY(!key.isEmpty());
        const QList<double> stock = test::stockOf(f.db(), 1);
        auto w1 = auditAt(f, 1);
        QCOMPARE(w1->windowTitle(), QString("材料调拨一级审核"));
        QCOMPARE(transferKind().audit->noDocumentMessage, QString("编号不能为空，请选择您要审核的调拨单！"));
        QCOMPARE(test::child<ListGrid>(*w1, "MSF(0)")->text(1, 1), key);
        QVERIFY(w1->showListRow(0, 1));
        QCOMPARE(w1->box(7)->text(), QString("李四"));
        QCOMPARE(w1->lineGrid()->text(1, 6), QString("4"));
        test::press(*w1, "Toolbar1", 1);
        auto w2 = auditAt(f, 2);
        QVERIFY(w2->showListRow(0, 1));
        test::press(*w2, "Toolbar1", 1);
        QCOMPARE(count(f.db(), "select count(*) from 材料调拨表 where 状态 = 1 and 审核状态2 = '通过'"), 1);
        QCOMPARE(count(f.db(), "select count(*) from 审核日志表 where 标识 = 'DB' and 编号 = ?", {key}), 2);
        QCOMPARE(test::stockOf(f.db(), 1), stock);
        QVERIFY(f.prompt.texts().isEmpty());

        auto back = auditAt(f, 1);
        QVERIFY(back->showListRow(1, 1));
        f.prompt.answers = {true};
        test::press(*back, "Toolbar1", 2);
        QCOMPARE(f.prompt.shown.first().caption, QString("警告"));
        QCOMPARE(f.prompt.texts().last(), QString("该调拨二级审核已经通过，无法反审核一级！"));

        const QString reportDir = f.ctx.paths().resourceFile("report");
        QVERIFY(QDir().mkpath(reportDir));
        QFile::remove(QDir(reportDir).filePath("cldb.json"));
        QVERIFY(QFile::copy(QStringLiteral(YQ_RESOURCES "/report/cldb.json"), QDir(reportDir).filePath("cldb.json")));
        QTemporaryDir out;
        PdfReportRunner runner(out.path());
        f.ctx.setReportRunner(&runner);
        f.modal.steps = {[](QDialog&) { return int(QDialog::Rejected); }}; // paper: A4
        QVERIFY(w2->showListRow(1, 1));
        test::press(*w2, "Toolbar1", 3);
        QCOMPARE(runner.shown.size(), 1);
        const QString text = runner.shown.first().text();
        for (const char* part : {"材料调拨单", "钢筋", "李四", "二号工地"})
            QVERIFY2(text.contains(QString::fromUtf8(part)), part);
    }

    // The query's conditions bound as values; report mode's heading.
    void queryConditions()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::seedTransferStock(f);
        QVERIFY(!saveAtDepth(f, 0).isEmpty());
        f.db().exec("update 材料调拨表 set 日期 = '2023-01-03'");
        QVERIFY(!saveAtDepth(f, 0).isEmpty());
        struct Case {
            int box;
            QString value;
            QString from, to;
            int found;
        };
        const QList<Case> cases{{-1, "", "", "", 2},          {3, "钢筋", "", "", 2},
                                {3, "钢筋' or '1'='1", "", "", 0}, {-1, "", "2023-01-04", "", 1},
                                {-1, "", "", "2023/1/3", 1},  {6, test::kToSite, "2023-01-03", "2023-01-05", 2},
                                {9, "零星材料", "", "", 0}};
        for (const Case& c : cases) {
            TransferConditions cond;
            if (c.box >= 0)
                cond.boxes[c.box] = c.value;
            cond.from = c.from;
            cond.to = c.to;
            const auto rows = findTransfers(f.db(), cond);
            QVERIFY(rows);
            QCOMPARE(rows->size(), c.found);
        }
        TransferConditions later;
        later.from = "2023-01-04";
        QCOMPARE(fillTransferDetail(f.db(), f.ctx.session(), later), 1);
        QCOMPARE(statDateText(later, QDate(2023, 2, 1)), QString("统计日期：2023-01-04至2023-02-01"));
        TransferConditions until;
        until.to = "2023-1-3";
        QCOMPARE(statDateText(until, QDate(2023, 2, 1)), QString("统计日期：至2023-01-03"));
    }
};

QTEST_MAIN(TstTransferWindows)
#include "tst_transfer_windows.moc"
