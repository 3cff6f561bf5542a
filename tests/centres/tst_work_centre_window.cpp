// The work centre window: dispatch of a clicked item, reopening a rejected
// document in its entry window, the pop-up switch and the main windows'
// pending-work checks.
#include "app/main_windows/alerts.h"
#include "centres/work_centre/work_centre_window.h"
#include "centres/work_centre/work_dispatch.h"
#include "documents/audit_kinds.h"
#include "documents/ui/entry_window_base.h"
#include "documents/ui/list_panel.h"
#include "pickers/doc_query/document_rows.h"
#include "planning/budgets/budget_window.h"
#include "rights/function_catalog.h"
#include "support/window_helpers.h"
#include "ui/list_grid.h"
#include "work_fixture.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace yq;
using namespace yq::test;
using namespace yq::workcentre;

namespace {

QStringList gridItems(QWidget& w)
{
    auto* grid = child<ListGrid>(w, "MSF");
    QStringList out;
    for (int r = 1; r <= grid->dataRows(); ++r)
        out << grid->text(r, 1) + "|" + grid->text(r, 2) + "|" + grid->text(r, 3);
    return out;
}

void useWorkSession(AppFixture& f)
{
    QCOMPARE(f.db().exec("insert into 用户表 (PersonID, PersonName, GroupID, DjFindbz, DisplayDp, DisplayTk) "
                         "values (?, ?, '01', 0, 0, 0)",
                         {kUserId, kUser}),
             1);
    f.ctx.setSession(workSession());
}

} // namespace

class TstWorkCentreWindow : public QObject {
    Q_OBJECT
private slots:
    // Every audit item opens its kind's audit window at its level with its
    // caption; contract payments drop the "款".
    void auditItemsOpenTheirWindow()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        QList<OpenedWindow> opened;
        int expected = 0;
        for (const AuditKind& kind : auditKinds()) {
            if (kind.window.isEmpty())
                continue;
            registerStandIn(f.windows, kind.window, &opened);
            for (int level = 1; level <= 6; ++level) {
                f.modal.steps << [](QDialog&) { return 0; };
                QVERIFY(dispatchWorkItem(f.ctx, {"", kind.rightName(level), ""}, nullptr) == Dispatched::Done);
                const OpenedWindow& w = opened.at(expected++);
                QCOMPARE(w.name, kind.window);
                QCOMPARE(w.level, level);
                QCOMPARE(w.caption, kind.index == 14 ? "总分包合同付" + auditLevelSuffix(level) : kind.rightName(level));
            }
        }
        QCOMPARE(expected, 31 * 6);
        QCOMPARE(f.modal.shownNames.size(), expected);
        // Texts one blank or one word away are no items: nothing opens.
        for (const char* text : {"材料预算一级审核", "材料入库一级审核 ", "材料入库审核未通过 ", "总（分）包合同变更审核未通过"})
            QVERIFY(dispatchWorkItem(f.ctx, {"K", QString::fromUtf8(text), ""}, nullptr) == Dispatched::Done);
        QCOMPARE(opened.size(), expected);
        QCOMPARE(f.modal.unexpected, 0);
    }

    // Only the clicked item leaves, also when the list was built again
    // while its window was open.
    void clickRemovesTheClickedItem()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        useWorkSession(f);
        registerStandIn(f.windows, "FrmDcRkSh", nullptr);
        grant(f.db(), {"材料入库一级审核"});
        for (const char* no : {"RK1", "RK2", "RK3"})
            storeReceipt(f.db(), no, {});
        WorkCentreWindow w(f.ctx);
        QCOMPARE(w.workCount(), 3);
        const QStringList before = gridItems(w);
        f.modal.steps << [&](QDialog& audit) {
            [&] { QCOMPARE(audit.objectName(), QString("FrmDcRkSh")); }();
            storeReceipt(f.db(), "RK0", {});
            w.reload();
            return 0;
        };
        w.clickRow(2);
        QStringList after = gridItems(w);
        QCOMPARE(after.size(), 3);
        QVERIFY(!after.contains(before[1]));
        QVERIFY(after.contains("RK0|材料入库一级审核|"));

        // The last item: the list keeps its header only.
        WorkCentreWindow one(f.ctx);
        while (child<ListGrid>(one, "MSF")->dataRows() > 0) {
            f.modal.steps << [](QDialog&) { return 0; };
            one.clickRow(1);
        }
        one.clickRow(1); // a click on the bare header does nothing
        QCOMPARE(f.modal.unexpected, 0);
    }

    // A rejected budget opens listed in the budget window, ready for the
    // double-click; one deleted meanwhile gives the message and an empty list.
    void reopenRejectedBudget()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        useWorkSession(f);
        budgets::registerBudgetWindows(f.windows);
        grant(f.db(), {"预算管理"});
        storeBudget(f.db(), "YS'1", {2, "通过 未通过"});
        WorkCentreWindow w(f.ctx);
        QCOMPARE(gridItems(w), QStringList{"YS'1|材料预算审核未通过|"});
        f.modal.steps << [&](QDialog& budget) {
            [&] {
                auto* list = child<ListPanel>(budget, "Picture2");
                QVERIFY(list->isVisibleTo(&budget));
                QCOMPARE(list->grid()->rowTexts(1).mid(1),
                         QStringList({"YS'1", kSite, "主体", "2023-01-04", kUser, "", "基础"}));
                QVERIFY(static_cast<EntryWindowBase&>(budget).loadListRow(1));
                QCOMPARE(child<QLineEdit>(budget, "Txt(0)")->text(), QString("YS'1"));
            }();
            return 0;
        };
        w.clickRow(1);
        QCOMPARE(w.workCount(), 1); // the count of the build
        QVERIFY(gridItems(w).isEmpty());

        w.reload();
        QCOMPARE(f.db().exec("delete from 材料预算表"), 2);
        f.modal.steps << [&](QDialog& budget) {
            [&] { QCOMPARE(child<ListPanel>(budget, "Picture2")->grid()->dataRows(), 0); }();
            return 0;
        };
        w.clickRow(1);
        QCOMPARE(f.prompt.texts(), QStringList{"对不起，没有您要查询的结果！"});
        QCOMPARE(f.modal.unexpected, 0);
    }

    // The receipt window lists a rejected note as the receipt query does:
    // one row for its lines, the 19 header columns, key bound and trimmed.
    void receiptRowsForReopen()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        storeReceipt(f.db(), "RK'1", {1, "未通过", kUser, kSite, 5});
        const auto rows = docquery::documentRows(f.db(), 2, " RK'1 ");
        QVERIFY(rows);
        QCOMPARE(rows->size(), 1);
        QCOMPARE(rows->first().size(), 19);
        QCOMPARE(rows->first().first(), QString("RK'1"));
        QCOMPARE(rows->first().last(), QString("1")); // 现付标志
        QCOMPARE(docquery::documentRows(f.db(), 2, "RK9")->size(), 0);
        QVERIFY(!docquery::documentRows(f.db(), 99, "RK'1"));
    }

    // What the entry window is handed, and a window that cannot read the
    // document: not shown, the item stays.
    void reopenArgumentsAndFailure()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        const WindowArgs change = reopenArgs({" HT-1 ", "总(分)包合同变更审核未通过", " 3 "});
        QCOMPARE(change.values.value("reopenKey").toString(), QString("HT-1"));
        QCOMPARE(change.values.value("reopenMachineNo").toString(), QString("3"));
        QVERIFY(!reopenArgs({"RK1", "材料入库审核未通过", ""}).values.contains("reopenMachineNo"));

        useWorkSession(f);
        registerStandIn(f.windows, "FrmDcRkSh", nullptr);
        f.windows.add("建材入库登记", [](AppContext&, const WindowArgs&, QWidget* parent) -> QDialog* {
            auto* w = new QDialog(parent);
            w->setProperty("reopenFailed", true);
            return w;
        });
        f.windows.addTrait("建材入库登记", kReopensRejected);
        grant(f.db(), {"材料入库管理"});
        storeReceipt(f.db(), "RK1", {1, "未通过"});
        WorkCentreWindow w(f.ctx);
        w.clickRow(1);
        QCOMPARE(gridItems(w), QStringList{"RK1|材料入库审核未通过|"});
        QVERIFY(f.modal.shownNames.isEmpty());
    }

    // The pop-up switch is the user's own, by his id.
    void popUpSwitchByPersonId()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        useWorkSession(f);
        QCOMPARE(f.db().exec("insert into 用户表 (PersonID, PersonName, GroupID, DisplayTk) values ('U8', ?, '01', 0)",
                             {kUser}),
                 1);
        WorkCentreWindow w(f.ctx);
        auto* box = child<QCheckBox>(w, "CK");
        QVERIFY(!box->isChecked());
        box->click();
        QCOMPARE(f.db().firstValue("select DisplayTk from 用户表 where PersonID = ?", {kUserId}).toInt(), 1);
        QCOMPARE(f.db().firstValue("select DisplayTk from 用户表 where PersonID = 'U8'").toInt(), 0);
        QCOMPARE(f.ctx.session().displayTk, 1);
        QVERIFY(WorkCentreWindow(f.ctx).findChild<QCheckBox*>("CK")->isChecked());

        // A write that changes nothing is told, and nothing changes.
        Session gone = f.ctx.session();
        gone.curUserId = "U9";
        f.ctx.setSession(gone);
        box->click();
        QCOMPARE(f.prompt.texts(), QStringList{"操作数据库失败或网络中断,请稍后再试！"});
        QVERIFY(box->isChecked());
        QCOMPARE(f.ctx.session().displayTk, 1);
    }

    // The main windows' checks count what the work centre lists, and a check
    // while the work centre is open opens no second one.
    void checksCountTheList()
    {
        AppFixture f;
        YQ_REQUIRE_DB(f);
        useWorkSession(f);
        registerWorkCentreWindows(f.windows);
        registerStandIn(f.windows, "FrmDcRkSh", nullptr);
        grant(f.db(), {"材料入库一级审核", "材料入库二级审核"});
        storeReceipt(f.db(), "RK1", {});
        storeReceipt(f.db(), "RK2", {2, "通过", kUser, kSite, 5});
        PendingWork work = checkPendingWorkItems(f.ctx, nullptr);
        QCOMPARE(work.count, 2);
        QCOMPARE(gridItems(*work.workCentre).size(), 2);

        QWidget owner;
        QWidget picture(&owner);
        AlertController alerts(f.ctx, &picture, &owner);
        alerts.wait = nullptr;
        QList<int> counts;
        alerts.onWorkCount = [&](int n) { counts << n; };
        f.modal.steps << [&](QDialog& centre) {
            centre.show();
            storeReceipt(f.db(), "RK3", {});
            alerts.checkPendingWork();
            centre.hide();
            return 0;
        };
        alerts.checkPendingWork();
        QCOMPARE(counts, QList<int>({2, 3}));
        QCOMPARE(f.modal.shownNames, QStringList{"FrmDjShZx"});
    }
};

QTEST_MAIN(TstWorkCentreWindow)
#include "tst_work_centre_window.moc"
