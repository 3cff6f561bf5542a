// The loss register driven through its controls: a note added, saved and
// listed, opened and changed; a failed delete leaves the note shown for a
// change, so the next "保存" deletes nothing; the query's site condition.
#include "db/db.h"
#include "materials/losses/loss_window.h"
#include "session/session.h"
#include "support/app_fixture.h"
#include "ui/list_grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QtTest>

using namespace yq;
using namespace yq::losses;

namespace {

void seed(test::AppFixture& f)
{
    f.db().exec("insert into 库房信息表 (编号, 名称) values (1, '一号库')");
    f.db().exec("insert into 材料规格表 (编号, 类别, 类别2, 品名, 规格, 单位, 数量, 库房编号, 单位平均价格, 金额) values "
                "(1, '大材', '', '钢筋', 'Φ12', '吨', 10, 1, 10, 100)");
    Session s = f.ctx.session();
    s.sites = SiteScope({"一号工地"});
    f.ctx.setSession(s);
}

QList<double> stock(Db& db)
{
    QList<double> out;
    db.forEach("select 数量, 金额, 单位平均价格 from 材料规格表 where 编号 = 1", {}, [&](const QSqlQuery& q) {
        out << q.value(0).toDouble() << q.value(1).toDouble() << q.value(2).toDouble();
    });
    return out;
}

void fill(LossWindow& w)
{
    const QStringList combos{"一号工地", "大材", "钢筋", "Φ12", "李四", "一号库"};
    for (int i = 0; i < combos.size(); ++i)
        w.combo(i)->setEditText(combos[i]);
    const QStringList texts{"", "吨", "3", "10.5", "31.5", ""};
    for (int i = 1; i < texts.size(); ++i)
        w.text(i)->setText(texts[i]);
}

} // namespace

class TstLossWindow : public QObject {
    Q_OBJECT

private slots:
    void registerLife()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        seed(f);
        Db& db = f.db();
        LossWindow w(f.ctx, {});
        f.modal.steps = {[](QDialog&) { return int(QDialog::Rejected); }}; // the site picker at "添加"
        w.pressKey(1);
        QCOMPARE(w.state(), LossWindow::State::Adding);
        QCOMPARE(w.text(0)->text(), QString("BS230105001"));
        fill(w);
        w.text(4)->clear();
        w.pressKey(4);
        QCOMPARE(f.prompt.texts(), QStringList{"填写项目不能为空！"});
        w.text(4)->setText("31.5");
        f.prompt.shown.clear();
        f.prompt.answers = {false}; // print?
        w.pressKey(4);
        QCOMPARE(f.prompt.texts(), QStringList{"您已成功保存该数据！是否打印报损单"});
        QCOMPARE(w.state(), LossWindow::State::Idle);
        QCOMPARE(stock(db), (QList<double>{7, 68.5, 9.786}));
        QCOMPARE(w.list()->dataRows(), 1);

        // A failed delete: the note stays for a change; "保存" deletes nothing.
        w.selectRow(w.list(), 1);
        QCOMPARE(w.state(), LossWindow::State::Changing);
        db.exec("update 库房信息表 set 名称 = '改名库'");
        f.prompt.shown.clear();
        w.pressKey(3);
        QCOMPARE(f.prompt.texts().last(), kStockFailed);
        QCOMPARE(w.state(), LossWindow::State::Changing);
        db.exec("update 库房信息表 set 名称 = '一号库'");
        f.prompt.shown.clear();
        f.prompt.answers = {false};
        w.text(2)->setText("2");
        w.text(4)->setText("21");
        w.pressKey(4);
        QCOMPARE(db.firstValue("select count(*) from 材料报损表 where 数量 = 2").toInt(), 1);
        QCOMPARE(stock(db).mid(0, 2), (QList<double>{8, 79}));

        // The query: without a site the user's sites, with one that site only.
        w.condition(0)->setEditText("二号工地");
        w.runQuery();
        QCOMPARE(w.found()->dataRows(), 0);
        w.condition(0)->setEditText("");
        w.runQuery();
        QCOMPARE(w.found()->dataRows(), 1);
        QCOMPARE(w.found()->text(1, 4), QString("钢筋"));
    }
};

QTEST_MAIN(TstLossWindow)
#include "tst_loss_window.moc"
