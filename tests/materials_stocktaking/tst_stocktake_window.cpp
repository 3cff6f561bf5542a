// The stocktake window driven through its controls: a note of every stock
// row of a category, counted and saved; the keys of a note opened by
// another user.
#include "db/db.h"
#include "documents/ui/line_grid.h"
#include "materials/stocktaking/stocktake_window.h"
#include "session/session.h"
#include "support/app_fixture.h"
#include "support/window_helpers.h"
#include "ui/list_grid.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using namespace yq;
using namespace yq::stocktaking;

class TstStocktakeWindow : public QObject {
    Q_OBJECT

private slots:
    void countAndSave()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        Db& db = f.db();
        db.exec("insert into 库房信息表 (编号, 名称) values (1, '一号库')");
        db.exec("insert into 材料规格表 (编号, 类别, 类别2, 品名, 规格, 单位, 数量, 库房编号, 单位平均价格, 金额) values "
                "(1, '大材', '', '钢筋', 'Φ12', '吨', 10, 1, 50, 500), (2, '大材', '', '水泥', 'P42.5', '吨', 20, 1, 400, 8000), "
                "(3, '零星材料', '', '铁钉', '2寸', '盒', 5, 1, 3, 15)");
        StocktakeWindow w(f.ctx, {});
        QCOMPARE(w.windowTitle(), QString("库存盘点管理"));
        f.modal.steps = {[](QDialog&) { return int(QDialog::Rejected); }}; // the warehouse picker
        w.pressKey(2);
        QCOMPARE(w.box(0)->text(), QString("PD230105001"));
        QCOMPARE(w.lines()->dataRows(), 25);
        w.combo(2)->setEditText("一号库");
        w.combo(0)->setEditText("大材");
        w.combo(1)->setEditText("李四");
        QVERIFY(w.loadAll());
        QCOMPARE(w.lines()->dataRows(), 2);
        const int steel = w.lines()->cell(1, ColName) == "钢筋" ? 1 : 2;
        QCOMPARE(w.lines()->cell(steel, ColBookQty), QString("10"));
        QCOMPARE(w.lines()->cell(steel, ColCounted), QString());
        w.lines()->setCell(steel, ColCounted, "8");
        w.lines()->setCell(3 - steel, ColCounted, "20");
        f.prompt.answers = {false}; // print?
        w.pressKey(3);
        QCOMPARE(f.prompt.texts(), QStringList{"是否打印盘点单"});
        QCOMPARE(db.firstValue("select 数量 from 材料规格表 where 编号 = 1").toDouble(), 8.0);
        QCOMPARE(db.firstValue("select 金额 from 材料规格表 where 编号 = 1").toDouble(), 400.0);
        QCOMPARE(db.firstValue("select count(*) from 盘点表 where 编号 = 'PD230105001'").toInt(), 2);
        for (int k = 1; k <= 5; ++k)
            QVERIFY(test::key(w, "Toolbar1", k)->isEnabled());

        // Opened by someone else: viewable and printable, not savable.
        Session s = f.ctx.session();
        s.curUserName = "王五";
        f.ctx.setSession(s);
        w.list()->appendRow({"PD230105001", "大材", "2023-01-05", "李四", "", "kolva", "一号库"});
        QVERIFY(w.openListRow(1));
        QCOMPARE(w.lines()->cell(steel, ColCounted), QString("8"));
        QVERIFY(!test::key(w, "Toolbar1", 3)->isEnabled());
        QVERIFY(test::key(w, "Toolbar1", 4)->isEnabled());
    }
};

QTEST_MAIN(TstStocktakeWindow)
#include "tst_stocktake_window.moc"
