// The lending query dialog of the lending and return windows: which loans a
// query lists, in which order and with which quantity, the lists of its
// boxes, its messages, and what the opener receives.
#include "materials/rentals/rental_query_dialog.h"
#include "materials/rentals/rental_windows.h"
#include "support/app_fixture.h"
#include "support/window_helpers.h"
#include "ui/list_grid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace yq;
using namespace yq::rentals;
using namespace yq::test;

namespace {

const QString kSiteA = QStringLiteral("一号工地");
const QString kSiteB = QStringLiteral("二号工地");
const QString kSiteOut = QStringLiteral("外地工地");

struct Loan {
    const char* no;
    const char* date;
    const char* site;
    const char* material;
    const char* department;
    const char* person;
    double qty;
    QVariant returned; // 已还数量 (null allowed)
    const char* flag;
};

// JY1 … JY5 in the user's sites, JY6 outside them; JY3 is returned in full.
const Loan kLoans[] = {
    {"JY1", "2023-01-03", "一号工地", "扳手", "木工班", "张三", 10, 4.0, "未还"},
    {"JY2", "2023-01-01", "一号工地", "铁锹", "钢筋班", "李四", 5, QVariant(), "未还"},
    {"JY3", "2023-01-05", "二号工地", "扳手", "木工班", "张三", 2, 2.0, "已还"},
    {"JY4", "2023-01-04", "二号工地", "铁锹", "", "", 7, 0.0, "未还"},
    {"JY5", "2023-01-02", "一号工地", "扳手", "木工", "王五", 3, 1.0, "未还"},
    {"JY6", "2023-01-03", "外地工地", "扳手", "木工班", "张三", 9, 0.0, "未还"},
};

bool seed(AppFixture& fx)
{
    Db& db = fx.db();
    bool ok = true;
    const QString sites[] = {kSiteA, kSiteB, kSiteOut};
    for (int i = 0; i < 3; ++i)
        ok = ok && db.exec(QStringLiteral("insert into 工地名称 (工地编号, 工地名称) values (?, ?)"), {i + 1, sites[i]}) == 1;
    for (const Loan& l : kLoans)
        ok = ok && db.exec(QStringLiteral("insert into 借用表 (编号, 日期, 工地名称, 品名, 承包商名称, 经手人, 数量, 已还数量, "
                                          "归还标志, 规格, 单位, 制单人) values (?,?,?,?,?,?,?,?,?,'M12','把','kolva')"),
                           {QString::fromUtf8(l.no), QString::fromUtf8(l.date), QString::fromUtf8(l.site),
                            QString::fromUtf8(l.material), QString::fromUtf8(l.department), QString::fromUtf8(l.person),
                            l.qty, l.returned, QString::fromUtf8(l.flag)}) == 1;
    // Site A has the teams 木工班 and 钢筋班; the trades are 木工 and 电工.
    ok = ok && db.exec(QStringLiteral("insert into 承包商 (工地编号, 承包商编号, 承包商名称) values (1, 1, '木工班'), (1, 2, '钢筋班'), "
                                      "(2, 1, '油漆班')")) == 3;
    ok = ok && db.exec(QStringLiteral("insert into 工种 (编号, 名称) values (1, '木工'), (2, '电工')")) == 2;
    ok = ok && db.exec(QStringLiteral("insert into 提货人 (工地编号, 承包商编号, 提货人编号, 提货人姓名) values (1, 1, 1, '张三'), "
                                      "(1, 2, 1, '李四')")) == 2;
    ok = ok && db.exec(QStringLiteral("insert into 员工表 (编号, 姓名, 工种) values ('1', '王五', '木工'), ('2', '赵六', '电工')")) == 2;
    fx.signIn(QStringLiteral("010001"), {kSiteA, kSiteB});
    return ok;
}

QStringList column(const LendingListing& l, int cell)
{
    QStringList out;
    for (const QStringList& r : l.rows)
        out << r.value(cell);
    return out;
}

void focusIn(QWidget* w)
{
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(w, &in);
}

} // namespace

class TestRentalQuery : public QObject {
    Q_OBJECT
private slots:
    void listing_data();
    void listing();
    void returnModeShowsWhatIsOut();
    void dialogListsIntoTheOpener();
    void boxListsFollowSiteAndDepartment();
};

void TestRentalQuery::listing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<LendingConditions>("conditions");
    QTest::addColumn<QStringList>("numbers");

    QTest::newRow("no condition: the user's sites, oldest first") << 8 << LendingConditions{} << QStringList{"JY2", "JY5", "JY1", "JY4", "JY3"};
    QTest::newRow("return mode: open loans only") << 9 << LendingConditions{} << QStringList{"JY2", "JY5", "JY1", "JY4"};
    QTest::newRow("dates inclusive at both ends") << 8 << LendingConditions{.firstDate = "2023-1-2", .lastDate = "2023/01/04"}
                                                  << QStringList{"JY5", "JY1", "JY4"};
    QTest::newRow("site, trimmed") << 8 << LendingConditions{.site = " 二号工地 "} << QStringList{"JY4", "JY3"};
    QTest::newRow("a site outside the scope is still the named one") << 8 << LendingConditions{.site = kSiteOut} << QStringList{"JY6"};
    QTest::newRow("department and person") << 8 << LendingConditions{.department = "木工班", .person = "张三"} << QStringList{"JY1", "JY3"};
    QTest::newRow("material and number") << 8 << LendingConditions{.docNo = "JY5", .material = "扳手"} << QStringList{"JY5"};
    QTest::newRow("blanks match an empty column") << 8 << LendingConditions{.department = "  "} << QStringList{"JY4"};
    QTest::newRow("returned loan in return mode") << 9 << LendingConditions{.docNo = "JY3"} << QStringList{};
    QTest::newRow("quote in a value is only a value") << 8 << LendingConditions{.person = "x' or '1'='1"} << QStringList{};
}

void TestRentalQuery::listing()
{
    QFETCH(int, mode);
    QFETCH(LendingConditions, conditions);
    QFETCH(QStringList, numbers);
    AppFixture fx;
    QVERIFY2(fx.ok(), qPrintable(fx.error()));
    QVERIFY(seed(fx));
    const LendingListing l = listLendings(fx.db(), fx.ctx.session().sites, static_cast<LendingQueryMode>(mode), conditions);
    QCOMPARE(column(l, 0), numbers);
    QCOMPARE(int(l.status), int(numbers.isEmpty() ? LendingListing::Status::Empty : LendingListing::Status::Found));
    QCOMPARE(l.rowQty.size(), l.rows.size());
}

void TestRentalQuery::returnModeShowsWhatIsOut()
{
    AppFixture fx;
    QVERIFY2(fx.ok(), qPrintable(fx.error()));
    QVERIFY(seed(fx));
    const LendingListing lent = listLendings(fx.db(), fx.ctx.session().sites, LendingQueryMode::Lending, {.docNo = "JY1"});
    QCOMPARE(lent.rows.value(0),
             (QStringList{"JY1", "2023-01-03", "扳手", "M12", "10", "张三", "kolva", "未还", "", kSiteA, "木工班", "把", "", ""}));
    QCOMPARE(lent.rowQty, QList<double>{10});

    const LendingListing open = listLendings(fx.db(), fx.ctx.session().sites, LendingQueryMode::Return, {.material = "扳手"});
    QCOMPARE(column(open, 0), (QStringList{"JY5", "JY1"}));
    QCOMPARE(column(open, 4), (QStringList{"2", "6"})); // 10 lent, 4 back: 6 still out
    QCOMPARE(open.rows.value(1).size(), 16);
    QCOMPARE(open.rows.value(1).value(13), QStringLiteral("把"));
    // A loan whose returned quantity is unknown shows no outstanding quantity.
    const LendingListing unknown = listLendings(fx.db(), fx.ctx.session().sites, LendingQueryMode::Return, {.docNo = "JY2"});
    QCOMPARE(unknown.rows.value(0).value(4), QString());
}

void TestRentalQuery::dialogListsIntoTheOpener()
{
    AppFixture fx;
    QVERIFY2(fx.ok(), qPrintable(fx.error()));
    QVERIFY(seed(fx));
    rentals::registerRentalWindows(fx.windows);
    fx.clock.time = QDateTime(QDate(2023, 1, 3), QTime(9, 0));

    QWidget window;
    auto* msh = new ListGrid(QStringLiteral("MSH"), QStringLiteral("^序号|^编号|^日期|^品名|^规格|>数量|^领料人|^制单人|^归还标志|^备注|^工地名称|^借(领)用部门|^单位|^库房名称|^类别"), &window);
    msh->appendRow({QStringLiteral("旧")});
    QList<double> rowQty;
    QStringList seen;
    fx.modal.steps << [&](QDialog& d) {
        seen << d.windowTitle() << child<QLabel>(d, QStringLiteral("Label1(1)"))->text();
        // The first query covers today only.
        click(d, QStringLiteral("Cmd1(0)"));
        seen << QString::number(msh->dataRows()) << msh->text(1, 1);
        // After 重置 every field is empty: every loan of the user's sites.
        click(d, QStringLiteral("Cmd1(1)"));
        click(d, QStringLiteral("Cmd1(0)"));
        seen << QString::number(msh->dataRows()) << msh->text(1, 0) << msh->text(5, 1);
        // Nothing found: only the header stays.
        child<QLineEdit>(d, QStringLiteral("Txt(0)"))->setText(QStringLiteral("JY9"));
        click(d, QStringLiteral("Cmd1(0)"));
        seen << QString::number(msh->dataRows());
        child<QLineEdit>(d, QStringLiteral("Txt(0)"))->setText(QStringLiteral("JY5"));
        click(d, QStringLiteral("Cmd1(0)"));
        return int(QDialog::Rejected);
    };
    const LendingListing last = openRentalQuery(fx.ctx, LendingQueryMode::Lending, &window, [&](const LendingListing& l) {
        showLendings(*msh, l);
        rowQty = l.rowQty;
    });
    QCOMPARE(seen, (QStringList{"借用物资查询", "借(领)用部门", "1", "JY1", "5", "1", "JY3", "0"}));
    QCOMPARE(fx.prompt.texts(), QStringList{QStringLiteral("对不起，没有您要查询的结果！")});
    QCOMPARE(fx.modal.shownNames, QStringList{QStringLiteral("租赁材料查询")});
    // What the last query listed stays with the opener.
    QCOMPARE(int(last.status), int(LendingListing::Status::Found));
    QCOMPARE(msh->dataRows(), 1);
    QCOMPARE(msh->text(1, 1), QStringLiteral("JY5"));
    QCOMPARE(rowQty, QList<double>{3});
    QCOMPARE(last.rowQty, rowQty);
}

void TestRentalQuery::boxListsFollowSiteAndDepartment()
{
    AppFixture fx;
    QVERIFY2(fx.ok(), qPrintable(fx.error()));
    QVERIFY(seed(fx));
    RentalQueryDialog d(fx.ctx, LendingQueryMode::Return);
    QCOMPARE(child<QLabel>(d, QStringLiteral("Label1(1)"))->text(), QStringLiteral("归还部门"));
    auto* site = child<QComboBox>(d, QStringLiteral("Cmb(0)"));
    auto* department = child<QComboBox>(d, QStringLiteral("Cmb(1)"));
    auto* person = child<QComboBox>(d, QStringLiteral("Cmb(3)"));

    department->setEditText(QStringLiteral("留着"));
    focusIn(department);
    QCOMPARE(fx.prompt.texts(), QStringList{QStringLiteral("工地名称不能为空!")});
    QCOMPARE(department->currentText(), QStringLiteral("留着"));

    focusIn(site);
    QCOMPARE(comboItems(*site), (QStringList{kSiteA, kSiteB}));
    site->setCurrentIndex(0);
    focusIn(department);
    QCOMPARE(comboItems(*department), (QStringList{"木工班", "钢筋班", "木工", "电工"}));
    department->setEditText(QStringLiteral("木工班"));
    focusIn(person);
    QCOMPARE(comboItems(*person), QStringList{QStringLiteral("张三")});
    department->setEditText(QStringLiteral("木工"));
    focusIn(person);
    QCOMPARE(comboItems(*person), QStringList{QStringLiteral("王五")});

    focusIn(child<QComboBox>(d, QStringLiteral("Cmb(2)")));
    QCOMPARE(fx.prompt.texts().size(), 1);
}

QTEST_MAIN(TestRentalQuery)
#include "tst_rental_query.moc"
