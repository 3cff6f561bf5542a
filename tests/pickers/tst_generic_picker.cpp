// The picker dialog: choosing with OK or a double-click, the keyword box, the
// add button through the user's rights, and filling a caller's fields.
#include "pickers/generic/generic_picker.h"
#include "support/app_fixture.h"
#include "ui/list_grid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

using namespace yq;
using namespace yq::pickers;

class TstGenericPicker : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::AppFixture> f;

    void exec(const QString& sql, const Args& args = {}) { QVERIFY2(f->db().exec(sql, args) >= 0, qPrintable(sql)); }
    static ListGrid& grid(QDialog& d) { return *d.findChild<ListGrid*>("MSF"); }
    static QStringList rows(ListGrid& g)
    {
        QStringList out;
        for (int r = 1; r <= g.dataRows(); ++r)
            out << g.rowTexts(r).join('|');
        return out;
    }
    // Opens the picker; the step works the dialog as the user would.
    std::optional<PickResult> pick(PickRequest request, std::function<void(QDialog&)> user)
    {
        f->modal.steps << [user](QDialog& d) {
            user(d);
            return d.result();
        };
        return pickOne(f->ctx, request);
    }

private slots:
    void init()
    {
        f = std::make_unique<test::AppFixture>();
        YQ_REQUIRE_DB(*f);
        exec("insert into 工程项目表 (工程项目编号, 工程项目名称, 完结标志) values ('XM1', '一期', 1), ('XM2', '二期', 1),"
             " ('XM3', '旧项目', 0)");
        exec("insert into 分包商 (编号, 分包商名称, 地址, 邮政编号, 电话, 法人代表, 法人职务) values"
             " ('FBS001', '总公司', '大道1号', '200000', '120', '李', '董事长')");
        exec("insert into 工地名称 (工地编号, 工地名称) values (1, '一号'), (2, '二号')");
        f->signIn("010001", {"一号", "二号"});
    }
    void cleanup() { f.reset(); }

    void okAndDoubleClick()
    {
        const auto byOk = pick({39, "项目选取"}, [](QDialog& d) {
            QCOMPARE(d.windowTitle(), QString("项目选取"));
            // The hint is on the dialog, not folded away into a menu.
            d.show();
            auto* hint = d.findChild<QLabel*>("Label1(1)");
            QVERIFY(hint && hint->isVisible());
            QVERIFY(d.rect().contains(QRect(hint->mapTo(&d, QPoint(0, 0)), hint->size())));
            QCOMPARE(grid(d).text(0, 1), QString("工程项目名称"));
            QCOMPARE(rows(grid(d)), (QStringList{"XM1|一期", "XM2|二期"}));
            d.findChild<QToolButton*>("Cmd1")->click();  // no row chosen yet: stays open
            QCOMPARE(d.result(), int(QDialog::Rejected));
            grid(d).setCurrentRow(2);
            d.findChild<QToolButton*>("Cmd1")->click();
        });
        QVERIFY(byOk);
        QCOMPARE(byOk->r1, QString("二期"));
        QCOMPARE(byOk->cells, (QStringList{"XM2", "二期"}));

        const auto byDoubleClick = pick({39}, [](QDialog& d) {
            QCOMPARE(d.windowTitle(), QString("银行帐号查询"));
            grid(d).setCurrentRow(1);
            emit grid(d).rowDoubleClicked(1);
        });
        QVERIFY(byDoubleClick);
        QCOMPARE(byDoubleClick->r1, QString("一期"));

        QVERIFY(!pick({39}, [](QDialog&) {}));  // closed without a choice
    }

    void keywordNarrowsTheList()
    {
        const auto chosen = pick({4}, [](QDialog& d) {
            auto* box = d.findChild<QLineEdit*>("TxtPm");
            box->setText("二");
            QCOMPARE(rows(grid(d)), QStringList{"2|二号"});
            box->setText("");
            QCOMPARE(rows(grid(d)).size(), 2);
            box->setText("号");
            grid(d).setCurrentRow(1);
            d.findChild<QToolButton*>("Cmd1")->click();
        });
        QVERIFY(chosen);
        QVERIFY(chosen->r1.endsWith("号"));
    }

    void addButtonFollowsTheRights()
    {
        f->windows.add("gdcs", [](AppContext&, const WindowArgs&, QWidget*) {
            auto* w = new QDialog;
            w->setObjectName("gdcs");
            return w;
        });
        exec("insert into 用户表 (PersonID, PersonName) values ('010002', '张三')");
        f->signIn("010002", {"一号", "二号"});
        // Without the right: the refusal, and the whole list again while the keyword stays.
        pick({4}, [this](QDialog& d) {
            d.findChild<QLineEdit*>("TxtPm")->setText("二");
            d.findChild<QToolButton*>("CmdAdd")->click();
            QCOMPARE(d.findChild<QLineEdit*>("TxtPm")->text(), QString("二"));
            QCOMPARE(rows(grid(d)).size(), 2);
        });
        QCOMPARE(f->prompt.texts(), QStringList{"您没有添加工地的权限!"});
        QCOMPARE(f->modal.shownNames, QStringList{"银行帐号查询"});

        // With it: the site window opens, and a site added there is listed at once.
        exec("insert into 用户权限明细表 (用户编号, 功能名称) values ('010002', '工地参数设置')");
        f->signIn("010002", {"一号", "二号", "三号"});
        f->prompt.shown.clear();
        f->modal.steps << [this](QDialog& d) {
            f->modal.steps.prepend([this](QDialog& opened) {
                exec("insert into 工地名称 (工地编号, 工地名称) values (3, '三号')");
                return opened.result();
            });
            d.findChild<QToolButton*>("CmdAdd")->click();
            [&] { QCOMPARE(rows(grid(d)).size(), 3); }();
            return d.result();
        };
        pickOne(f->ctx, {4});
        QVERIFY(f->prompt.shown.isEmpty());
        QCOMPARE(f->modal.shownNames.mid(1), (QStringList{"银行帐号查询", "gdcs"}));

        // Modes without an add window, and a hidden button.
        pick({39, {}, false}, [](QDialog& d) {
            QVERIFY(d.findChild<QToolButton*>("CmdAdd")->isHidden());
            d.findChild<QToolButton*>("CmdAdd")->click();
        });
        QVERIFY(f->prompt.shown.isEmpty());
    }

    void fillsTheCallersFields()
    {
        const auto chosen = pick({21}, [](QDialog& d) {
            QCOMPARE(grid(d).cols(), 7);
            grid(d).setCurrentRow(1);
            d.findChild<QToolButton*>("Cmd1")->click();
        });
        QVERIFY(chosen);
        QWidget caller;
        auto* name = new QComboBox(&caller);
        name->setObjectName("Cmb(2)");
        name->setEditable(true);
        QList<QLineEdit*> boxes;
        for (int i = 8; i <= 12; ++i) {
            boxes << new QLineEdit(&caller);
            boxes.last()->setObjectName(QString("Txt(%1)").arg(i));
        }
        fillCallerFields(caller, 21, *chosen);
        QCOMPARE(name->currentText(), QString("总公司"));
        QStringList details;
        for (QLineEdit* b : boxes)
            details << b->text();
        QCOMPARE(details, (QStringList{"大道1号", "200000", "120", "李", "董事长"}));
    }

    void noListForAnUnknownMode()
    {
        pick({58}, [](QDialog& d) {
            QCOMPARE(grid(d).cols(), 0);
            d.findChild<QToolButton*>("Cmd1")->click();
            QCOMPARE(d.result(), int(QDialog::Rejected));
        });
    }
};

QTEST_MAIN(TstGenericPicker)
#include "tst_generic_picker.moc"
