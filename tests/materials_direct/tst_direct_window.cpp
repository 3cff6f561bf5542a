// The direct-delivery window driven through its controls: a document
// entered with a gap refused, saved at depth 0 with its print offer, loaded
// from the list, its lines' arithmetic, and deleted with printing disabled.
#include "direct_fixture.h"
#include "documents/ui/line_grid.h"
#include "documents/ui/list_panel.h"
#include "materials/direct/direct_window.h"
#include "support/app_fixture.h"
#include "support/window_helpers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using namespace yq;
using namespace yq::direct;

namespace {

QString keyStates(QWidget& w)
{
    QString s;
    for (int n = 1; n <= 5; ++n)
        s += test::key(w, "Toolbar1", n)->isEnabled() ? '1' : '0';
    return s;
}

void fillLine(LineGrid* lines, int row, const QStringList& cells)
{
    for (int c = 1; c < cells.size(); ++c)
        lines->setCell(row, c, cells[c]);
}

} // namespace

class TstDirectWindow : public QObject {
    Q_OBJECT

private slots:
    void enterSaveLoadDelete()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        Db& db = f.db();
        test::seedDirectWorld(db);
        test::setDepth(db, 0);
        Session s = f.ctx.session();
        s.sites = SiteScope({test::kSite});
        s.warehouses = WarehouseScope({1, 2});
        f.ctx.setSession(s);

        DirectWindow w(f.ctx, {});
        QCOMPARE(w.windowTitle(), QString("材料直进直出管理"));
        QCOMPARE(keyStates(w), QString("11000"));
        test::press(w, "Toolbar1", 2);
        QCOMPARE(test::child<QLineEdit>(w, "Txt(0)")->text(), QString("ZJK230105001"));
        QCOMPARE(test::child<QLineEdit>(w, "Txt(4)")->text(), QString("kolva"));

        w.setSite(test::kSite);
        test::child<QComboBox>(w, "Cmb(1)")->setEditText("某某建材");
        auto* flag = test::child<QComboBox>(w, "Cmb(2)");
        flag->setCurrentText("已付");
        emit flag->activated(flag->currentIndex());
        QVERIFY(test::child<QCheckBox>(w, "CkXfbz")->isChecked());
        auto* mode = test::child<QComboBox>(w, "CmbFkFs");
        mode->setCurrentText("现金");
        emit mode->activated(mode->currentIndex());
        test::child<QCheckBox>(w, "CkXfbz")->setChecked(false);
        test::child<QComboBox>(w, "Cmb(4)")->setEditText("木工班");
        test::child<QComboBox>(w, "Cmb(5)")->setEditText("王五");

        // The line editors: 金额 from 数量 × 单价, 单价 from 金额 as "0.0000".
        fillLine(w.lines(), 1, {"1", "一号库", "大材", "钢材", "螺纹钢", "Φ12", "吨"});
        w.lines()->committed(1, ColQty, "2");
        w.lines()->committed(1, ColPrice, "4000");
        QCOMPARE(w.lines()->cell(1, ColAmount), QString("8000"));
        w.lines()->committed(1, ColAmount, "8001");
        QCOMPARE(w.lines()->cell(1, ColPrice), QString("4000.5000"));
        w.lines()->committed(1, ColAmount, "8000");
        fillLine(w.lines(), 2, {"2", "二号库", "大材", "", "中砂", "细", "方", "", "5"});
        w.lines()->committed(2, ColQty, "10");
        QCOMPARE(w.lines()->cell(2, ColAmount), QString("50"));
        QCOMPARE(test::child<QLineEdit>(w, "Txt(2)")->text(), QString("8050"));
        // A line typed below a gap is refused, not dropped.
        fillLine(w.lines(), 4, {"4", "二号库", "大材", "", "中砂", "细", "方", "1", "5", "5"});
        test::press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts(), QStringList{"单据明细必须顺序填写不能空行或隔行填写！"});
        for (int c = 1; c < LineColCount; ++c)
            w.lines()->setCell(4, c, {});

        f.prompt.shown.clear();
        // The material missing from 二号库's catalogue: not created; then no print.
        f.prompt.answers = {false, false};
        test::press(w, "Toolbar1", 4);
        QCOMPARE(f.prompt.texts().last(), QString("是否打印直进直出单据"));
        QCOMPARE(f.prompt.unexpected, 0);
        QCOMPARE(keyStates(w), QString("11000"));
        QCOMPARE(test::countOf(db, "select count(*) from 大材直进直出表 where 编号 = 'ZJK230105001' and 状态 = 1"), 2);
        QCOMPARE(db.firstValue("select 贷方金额 from 资金流水表 where 单据编号 = 'ZJK230105001'").toDouble(), 8050.0);

        auto* list = w.findChild<ListPanel*>("Picture2");
        list->setRows({directListRow(*loadDirectDoc(db, "ZJK230105001"))});
        list->showList();
        QVERIFY(w.loadListRow(1));
        QCOMPARE(keyStates(w), QString("11111"));
        QCOMPARE(test::child<QComboBox>(w, "Cmb(5)")->currentText(), QString("王五"));
        QCOMPARE(w.lines()->cell(2, ColName), QString("中砂"));
        QCOMPARE(test::child<QLineEdit>(w, "Txt(2)")->text(), QString("8050"));

        f.prompt.shown.clear();
        f.prompt.answers = {true}; // the delete question
        test::press(w, "Toolbar1", 3);
        QCOMPARE(test::countOf(db, "select count(*) from 大材直进直出表"), 0);
        QCOMPARE(test::countOf(db, "select count(*) from 资金流水表"), 0);
        QVERIFY(!test::key(w, "Toolbar1", 5)->isEnabled());
    }

    // Another user's document shows locked: no delete, no save.
    void otherUsersDocumentLocked()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        Db& db = f.db();
        test::seedDirectWorld(db);
        test::setDepth(db, 0);
        Session other = test::directSession("赵六");
        AuditEngine e(db, other);
        DirectSave doc = test::docOf({test::steel(1, 4000)});
        doc.header.maker = "赵六";
        const DirectSaveResult saved = saveDirectDoc(e, doc);
        QVERIFY(saved.ok());
        Session s = f.ctx.session();
        s.curUserName = "张三";
        s.sites = SiteScope({test::kSite});
        f.ctx.setSession(s);
        DirectWindow w(f.ctx, {});
        auto* list = w.findChild<ListPanel*>("Picture2");
        list->setRows({directListRow(*loadDirectDoc(db, saved.outcome.key))});
        list->showList();
        QVERIFY(w.loadListRow(1));
        QVERIFY(!test::key(w, "Toolbar1", 3)->isEnabled());
        QVERIFY(!test::key(w, "Toolbar1", 4)->isEnabled());
        QVERIFY(test::key(w, "Toolbar1", 5)->isEnabled());
    }
};

QTEST_MAIN(TstDirectWindow)
#include "tst_direct_window.moc"
