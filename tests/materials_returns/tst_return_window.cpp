// 材料退库登记 driven through its controls: a note saved with the amount a
// batch pick left empty worked out, reloaded, and the return's own refusals.
#include "documents/ui/line_grid.h"
#include "documents/ui/list_panel.h"
#include "issue_fixture.h"
#include "materials/returns/return_store.h"
#include "materials/returns/return_window.h"
#include "support/window_helpers.h"
#include "ui/list_grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace yq;
using namespace yq::issues;
using namespace yq::returns;

namespace {

void fillHeader(IssueWindow& w)
{
    test::child<QComboBox>(w, "Cmb(0)")->setEditText(test::kSite);
    test::child<QComboBox>(w, "Cmb(1)")->setEditText("木工班");
    test::child<QComboBox>(w, "Cmb(2)")->setEditText("主体");
    test::child<QComboBox>(w, "Cmb(3)")->setEditText("李四");
}

void fillLine(IssueWindow& w, int row, const QStringList& cells)
{
    for (int c = 0; c < cells.size(); ++c)
        w.lines()->setCell(row, c + 1, cells[c]);
}

} // namespace

class TstReturnWindow : public QObject {
    Q_OBJECT

private slots:
    void savedReloadedAndRefused()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        test::seedIssueStock(f);
        Db& db = f.db();
        IssueWindow w(f.ctx, {}, returnEntryVariant());
        QCOMPARE(w.objectName(), QString("材料退库登记"));
        QCOMPARE(w.windowTitle(), QString("材料退库登记"));
        QVERIFY(!test::child<QPushButton>(w, "CmdDrk")->isVisibleTo(&w));
        test::press(w, "Toolbar1", 2);
        QCOMPARE(test::child<QLineEdit>(w, "Txt(0)")->text(), QString("TK230105001"));
        fillHeader(w);

        // A quantity of 0 is refused with the line selected; nothing written.
        fillLine(w, 1, {"一号库", "大材", "", "钢筋", "Φ12", "吨", "0", "50", ""});
        test::press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts(), QStringList{kQtyNotPositive});
        QCOMPARE(w.lines()->grid()->currentIndex().row() + 1, 1);
        QCOMPARE(db.firstValue("select count(*) from 材料退库表").toInt(), 0);

        // A batch-picked line without an amount gets quantity × price, shown.
        f.prompt.shown.clear();
        fillLine(w, 1, {"一号库", "大材", "", "钢筋", "Φ12", "吨", "4", "52.5", ""});
        f.prompt.answers = {false}; // 是否打印退库单
        test::press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts(), QStringList{"是否打印退库单"});
        QCOMPARE(db.firstValue("select 金额 from 材料退库表 where 编号 = 'TK230105001'").toDouble(), 210.0);
        QCOMPARE(test::stockOf(db, 1), (QList<double>{104, 5210, 50}));

        auto* list = w.findChild<ListPanel*>("Picture2");
        list->setRows(noteListRows(db, returnKind(), "TK230105001"));
        list->showList();
        QVERIFY(w.loadListRow(1));
        QCOMPARE(w.lines()->cell(1, ColAmount), QString("210"));
        QCOMPARE(test::child<QLineEdit>(w, "Txt(3)")->text(), QString("张三"));
        QVERIFY(test::key(w, "Toolbar1", 4)->isEnabled());
    }
};

QTEST_MAIN(TstReturnWindow)
#include "tst_return_window.moc"
