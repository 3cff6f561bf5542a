#include "materials/lending/return_window.h"

#include "db/db.h"
#include "materials/lending/lending.h"
#include "materials/rentals/rental_query_dialog.h"
#include "report/paper_dialog.h"
#include "report/show_report.h"
#include "seams/prompt.h"
#include "seams/shell.h"
#include "session/app_context.h"
#include "ui/field_events.h"
#include "ui/list_grid.h"
#include "ui/named_widgets.h"
#include "ui/screen_fit.h"
#include "sheets/sheet_reader.h"
#include "util/date_text.h"
#include "util/numbers.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace yq::lending {

namespace {

const QString kFormat = QStringLiteral("^序号|^编号|^日期|^品名|^规格|>数量|^借用人|^制单人|^归还标志|^备注|^工地名称|^归还部门|"
                                       "^归还人|^归还日期|^单位|^库房名称|^类别");
const QString kEmptyField = QStringLiteral("填写项目不能为空！");
const QString kNoReturnDate = QStringLiteral("归还日期不能为空！");
const QString kRemarkTooLong = QStringLiteral("备注字数超限制，字符不能大于100,中间的每个空格都算一个字符)");
const QString kNothingToPrint = QStringLiteral("没有查询的数据系统无法打印！");
const QString kRentalQuery = QStringLiteral("租赁材料查询");

} // namespace

ReturnWindow::ReturnWindow(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("归还登记"));
    setWindowTitle(QStringLiteral("归还登记"));
    auto* outer = new QVBoxLayout(this);
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const QStringList keys = {"查找", "添加", "删除", "归还", "打印", "重置", "计算器", "退出"};
    for (int i = 0; i < keys.size(); ++i) {
        QAction* a = m_toolbar->addAction(keys[i]);
        connect(a, &QAction::triggered, this, [this, i] { pressKey(i + 1); });
    }
    m_toolbar->actions()[6]->setVisible(!ctx.install.calculator.isEmpty());
    outer->addWidget(m_toolbar);
    outer->addWidget(headingLabel(QStringLiteral("归还登记"), this));

    auto* form = new QGridLayout;
    auto text = [this](int i) {
        QLineEdit* e = namedTextBox(QStringLiteral("Txt(%1)").arg(i), this);
        m_txt.insert(i, e);
        return e;
    };
    auto combo = [this](int i) {
        auto* c = new QComboBox(this);
        c->setObjectName(QStringLiteral("Cmb(%1)").arg(i));
        c->setEditable(true);
        m_cmb.insert(i, c);
        return c;
    };
    auto place = [&](const QString& label, QWidget* w, int row, int col, bool display) {
        auto* l = new QLabel(label, this);
        l->setBuddy(w);
        form->addWidget(l, row, col * 2);
        form->addWidget(w, row, col * 2 + 1);
        if (display)
            w->setEnabled(false);
    };
    place("机器编号：", text(0), 0, 0, true);
    place("借用日期：", text(1), 0, 1, false);
    place("品名", combo(0), 1, 0, true);
    place("规格", combo(1), 1, 1, true);
    place("单位", combo(7), 1, 2, true);
    place("数量", text(2), 1, 3, false);
    place("工地名称", combo(3), 2, 0, true);
    place("归还部门", combo(4), 2, 1, true);
    place("借用人", combo(5), 2, 2, true);
    place("制单人", text(4), 2, 3, false);
    place("归还标志", combo(2), 3, 0, false);
    place("归还人", combo(6), 3, 1, false);
    place("归还日期", text(3), 3, 2, false);
    place("库房名称", text(6), 3, 3, true);
    place("材料类别", text(7), 4, 0, true);
    cmb(2)->addItems({kOpen, kReturned});
    m_remark = new QTextEdit(this);
    m_remark->setObjectName(QStringLiteral("Txt(5)"));
    m_remark->setMaximumHeight(60);
    auto* remarkLabel = new QLabel(QStringLiteral("备注："), this);
    form->addWidget(remarkLabel, 5, 0);
    form->addWidget(m_remark, 5, 1, 1, 7);
    acceptNumericKeys(box(2), ctx.prompt());
    onFocusIn(box(2), [this] {
        if (cmb(0)->currentText().isEmpty() || cmb(1)->currentText().isEmpty())
            m_ctx.prompt().message(QStringLiteral("出库物资的品名和规格不能为空！"));
    });
    outer->addLayout(form);

    auto* caption = new QLabel(QStringLiteral("未还列表(归还时在此列表中选择要归还的物品)"), this);
    outer->addWidget(caption);
    m_grid = new ListGrid(QStringLiteral("MSH"), kFormat, this);
    m_grid->setColWidthsTwips({1000, 1300, 1400, 1000, 1000, 1400, 1400, 1300, 1300, 1300, 1500, 2000, 1500, 2000, 1500,
                               1500, 1500});
    connect(m_grid, &ListGrid::currentRowChanged, this, [this](int row) { chooseRow(row); });
    connect(m_grid, &ListGrid::rowDoubleClicked, this, [this](int row) { chooseRow(row); });
    outer->addWidget(m_grid, 1);
    setMinimumSize(1300, 700);
    load();
}

void ReturnWindow::load()
{
    centreOnScreen(this);
    for (auto it = m_txt.begin(); it != m_txt.end(); ++it)
        it.value()->clear();
    m_remark->clear();
    for (auto it = m_cmb.begin(); it != m_cmb.end(); ++it)
        if (it.key() != 6)
            it.value()->setEditText({});
    const QList<QAction*> a = m_toolbar->actions();
    a[0]->setEnabled(true);
    a[1]->setEnabled(true);
    a[2]->setEnabled(false);
    a[3]->setEnabled(false);
    a[4]->setEnabled(false);
    m_queried = false;
    m_chosenRow = 0;
    loadOpenLoans();
}

void ReturnWindow::loadOpenLoans()
{
    m_grid->clearRows();
    QList<QStringList> rows;
    for (const LoanRow& r : openLoans(m_ctx.db(), m_ctx.session())) {
        const LendLine& l = r.line;
        rows << QStringList{l.number, l.date,       l.name,     l.spec,       plainNumber(r.open()), l.borrower,
                            l.maker,  l.flag,       l.remark,   l.site,       l.department,          r.returner,
                            r.returnDate, l.unit,   l.warehouse, l.category};
    }
    m_grid->appendRows(rows);
    m_grid->stripe();
}

void ReturnWindow::chooseRow(int row)
{
    if (row < 1 || row > m_grid->dataRows())
        return;
    const QList<std::pair<int, QWidget*>> map = {{1, box(0)},  {2, box(1)},  {3, cmb(0)}, {4, cmb(1)}, {5, box(2)},
                                                 {6, cmb(5)},  {7, box(4)},  {8, cmb(2)}, {10, cmb(3)}, {11, cmb(4)},
                                                 {12, cmb(6)}, {13, box(3)}, {14, cmb(7)}, {15, box(6)}, {16, box(7)}};
    for (const auto& [col, w] : map) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(m_grid->text(row, col));
        else if (auto* c = qobject_cast<QComboBox*>(w))
            c->setEditText(m_grid->text(row, col));
    }
    m_remark->setPlainText(m_grid->text(row, 9));
    m_chosenRow = row;
    m_toolbar->actions()[3]->setEnabled(true);
    m_toolbar->actions()[4]->setEnabled(true);
}

void ReturnWindow::pressKey(int index)
{
    switch (index) {
    case 1:
        query();
        break;
    case 4:
        if (validate())
            giveBack();
        break;
    case 5:
        print();
        break;
    case 6:
        load();
        break;
    case 7:
        if (m_ctx.shell() && !m_ctx.install.calculator.isEmpty())
            m_ctx.shell()->start(m_ctx.install.calculator);
        break;
    case 8:
        close();
        break;
    default:
        break;
    }
}

void ReturnWindow::query()
{
    const QList<QAction*> a = m_toolbar->actions();
    a[1]->setEnabled(false);
    a[2]->setEnabled(true);
    a[3]->setEnabled(true);
    a[4]->setEnabled(true);
    rentals::openRentalQuery(m_ctx, rentals::LendingQueryMode::Return, this,
        [this](const rentals::LendingListing& l) { rentals::showLendings(*m_grid, l); });
    m_chosenRow = 0;
    m_queried = true;
}

bool ReturnWindow::validate()
{
    QList<QWidget*> required = {box(0), box(1), box(2), box(4), cmb(0), cmb(2), cmb(3), cmb(4), cmb(5), cmb(6), cmb(7)};
    for (QWidget* w : required) {
        const QString t = qobject_cast<QLineEdit*>(w) ? static_cast<QLineEdit*>(w)->text()
                                                       : static_cast<QComboBox*>(w)->currentText();
        if (t.isEmpty()) {
            m_ctx.prompt().message(kEmptyField);
            w->setFocus();
            return false;
        }
    }
    if (box(3)->text().isEmpty()) {
        m_ctx.prompt().message(kNoReturnDate);
        box(3)->setFocus();
        return false;
    }
    if (m_remark->toPlainText().size() > 100) {
        m_ctx.prompt().message(kRemarkTooLong);
        m_remark->setFocus();
        return false;
    }
    return true;
}

void ReturnWindow::giveBack()
{
    ReturnInput in;
    in.number = box(0)->text();
    in.qty = leadingNumber(box(2)->text().trimmed());
    in.flag = cmb(2)->currentText();
    in.returner = cmb(6)->currentText();
    in.returnDate = storedDate(box(3)->text());
    in.remark = m_remark->toPlainText();
    in.maker = box(4)->text();
    in.date = storedDate(box(1)->text());
    if (in.returnDate.isEmpty() || in.date.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("日期格式不正确，请检查！"));
        return;
    }
    const LendOutcome o = returnLoan(m_ctx.db(), m_ctx.session(), in);
    if (!o.ok) {
        o.notes.show(m_ctx.prompt(), false);
        if (!o.message.isEmpty())
            m_ctx.prompt().message(o.message);
        return;
    }
    if (m_grid->dataRows() == 1)
        m_grid->clearRows();
    else
        m_grid->removeRow(m_chosenRow);
    m_chosenRow = 0;
    const QList<QAction*> a = m_toolbar->actions();
    a[0]->setEnabled(true);
    a[1]->setEnabled(true);
    a[4]->setEnabled(true);
    a[2]->setEnabled(false);
    a[3]->setEnabled(false);
    for (int i = 0; i <= 7; ++i)
        if (i != 5)
            box(i)->clear();
    m_remark->clear();
    for (int i = 0; i <= 6; ++i)
        cmb(i)->setEditText({});
    if (m_ctx.prompt().ask(QStringLiteral("是否打归还单"))) {
        ShowReport(m_ctx, m_ctx.session().printTable(), paperTemplate(QStringLiteral("gh.rpt"), ChoosePaper(m_ctx, this)));
        m_queried = false;
    }
}

void ReturnWindow::print()
{
    const QString number = box(0)->text().trimmed();
    // The chosen line with the quantity in its box; without one, the last
    // return's note as this window wrote it.
    if (!number.isEmpty()) {
        if (!fillLendPrint(m_ctx.db(), m_ctx.session(), {number}) ||
            m_ctx.db().exec("update " + m_ctx.session().printTable() + " set 数量 = ?",
                            {leadingNumber(box(2)->text().trimmed())}) < 0) {
            m_ctx.prompt().message(QStringLiteral("打印数据出错！"));
            return;
        }
    } else if (m_queried) {
        m_ctx.prompt().message(kNothingToPrint);
        return;
    }
    ShowReport(m_ctx, m_ctx.session().printTable(), paperTemplate(QStringLiteral("gh.rpt"), ChoosePaper(m_ctx, this)));
    m_queried = false;
}

} // namespace yq::lending
