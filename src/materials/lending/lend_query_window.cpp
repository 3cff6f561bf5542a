#include "materials/lending/lend_query_window.h"

#include "db/db.h"
#include "materials/lending/lend_query.h"
#include "materials/lending/lending.h"
#include "pickers/batch/batch_open.h"
#include "seams/file_chooser.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/blank_date_edit.h"
#include "ui/field_events.h"
#include "ui/grid_export.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "ui/screen_fit.h"
#include "ui/value_text.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolBar>
#include <QVBoxLayout>

namespace yq::lending {

namespace {

const QString kFormat = QStringLiteral("^序号|^编号|^借用日期|^品名|^规格|^借用数量|^已还数量|^借用人|^最终归还人|^归还标志|"
                                       "^工地名称|^借(领)用部门|^制单人");

} // namespace

LendQueryWindow::LendQueryWindow(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("借用查询"));
    setWindowTitle(QStringLiteral("借(领)用查询"));
    auto* outer = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const QStringList keys = {"查询", "清空", "数据导出", "明细", "退出"};
    for (int i = 0; i < keys.size(); ++i) {
        QAction* a = bar->addAction(keys[i]);
        connect(a, &QAction::triggered, this, [this, i] { pressKey(i + 1); });
    }
    bar->actions()[3]->setEnabled(false);
    outer->addWidget(bar);

    auto* form = new QGridLayout;
    const QStringList labels = {"工地名称", "借(领)用部门", "借用单编号", "品名", "规格", "借用人", "归还人", "归还标志"};
    for (int i = 0; i < 8; ++i) {
        auto* box = new QComboBox(this);
        box->setObjectName(QStringLiteral("Cmb(%1)").arg(i));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumContentsLength(10);
        m_boxes << box;
        auto* l = new QLabel(labels[i], this);
        l->setBuddy(box);
        form->addWidget(l, i / 5, (i % 5) * 2);
        form->addWidget(box, i / 5, (i % 5) * 2 + 1);
    }
    m_boxes[0]->lineEdit()->setReadOnly(true);
    auto* site = new QPushButton(QStringLiteral("..."), this);
    site->setObjectName(QStringLiteral("cmdgd"));
    site->setFixedWidth(32);
    connect(site, &QPushButton::clicked, this, [this] { batch::pickPersonInto(m_ctx, 65, m_boxes[0], this); });
    form->addWidget(site, 2, 0);
    m_boxes[7]->addItems({kOpen, kReturned});
    onFocusIn(m_boxes[1], [this] { fillOnFocus(1); });
    onFocusIn(m_boxes[2], [this] { fillOnFocus(2); });
    const QStringList dateLabels = {"借用日期", "归还日期"};
    for (int i = 0; i < 2; ++i) {
        m_dtp[i] = new BlankDateEdit(this);
        m_dtp[i]->setObjectName(QStringLiteral("DTP(%1)").arg(i + 1));
        m_dtp[i]->setCalendarPopup(true);
        m_dates[i] = new QLineEdit(this);
        m_dates[i]->setObjectName(QStringLiteral("Txt(%1)").arg(i + 1));
        m_dates[i]->hide();
        connect(m_dtp[i], &QDateEdit::dateChanged, this, [this, i](const QDate& d) {
            m_dtp[i]->setBlank(false);
            m_dates[i]->setText(d.toString(QStringLiteral("yyyy-MM-dd")));
        });
        form->addWidget(new QLabel(dateLabels[i], this), 1, 6 + i * 2);
        form->addWidget(m_dtp[i], 1, 7 + i * 2);
    }
    outer->addLayout(form);
    auto* hint = new QLabel(QStringLiteral("如果不选择查询条件将查询所有借用单据"), this);
    hint->setStyleSheet(QStringLiteral("color: red;"));
    outer->addWidget(hint);
    m_grid = new ListGrid(QStringLiteral("MSF"), kFormat, this);
    outer->addWidget(m_grid, 1);
    setMinimumSize(1300, 700);
    centreOnScreen(this);
    resetList();
    clearConditions();
    Db& db = m_ctx.db();
    FillCombo(db, m_boxes[1], QStringLiteral("select distinct 承包商名称 from 承包商"));
    FillComboKeep(db, m_boxes[1], QStringLiteral("select 名称 from 工种"));
    FillCombo(db, m_boxes[2], QStringLiteral("select 编号 from 借用表 order by 编号"));
    FillCombo(db, m_boxes[3], QStringLiteral("select distinct 品名 from 材料品名表 where 类别 = '零星材料'"));
    FillCombo(db, m_boxes[5], QStringLiteral("select 提货人姓名 from 提货人"));
    FillCombo(db, m_boxes[6], QStringLiteral("select 提货人姓名 from 提货人"));
    for (QComboBox* b : m_boxes)
        b->setEditText({});
}

void LendQueryWindow::pressKey(int index)
{
    switch (index) {
    case 1:
        resetList();
        if (runQuery())
            clearConditions();
        break;
    case 2:
        clearConditions();
        resetList();
        break;
    case 3:
        exportList();
        break;
    case 5:
        close();
        break;
    default:
        break;
    }
}

void LendQueryWindow::clearConditions()
{
    for (QComboBox* b : m_boxes)
        b->setEditText({});
    for (int i = 0; i < 2; ++i) {
        m_dates[i]->clear();
        QSignalBlocker block(m_dtp[i]);
        m_dtp[i]->setDate(m_ctx.clock().today());
        m_dtp[i]->setBlank(true);
    }
}

void LendQueryWindow::resetList()
{
    m_grid->clearRows();
    m_grid->setColWidthsTwips({800, 1500, 1200, 1200, 2000, 1000, 1000, 1200, 1200, 900, 2200, 2000, 1200});
}

bool LendQueryWindow::runQuery()
{
    LendFilter f;
    f.site = m_boxes[0]->currentText();
    f.department = m_boxes[1]->currentText();
    f.number = m_boxes[2]->currentText();
    f.name = m_boxes[3]->currentText();
    f.spec = m_boxes[4]->currentText();
    f.borrower = m_boxes[5]->currentText();
    f.returner = m_boxes[6]->currentText();
    f.flag = m_boxes[7]->currentText();
    f.lendDate = m_dates[0]->text();
    f.returnDate = m_dates[1]->text();
    const SqlClause where = lendCondition(m_ctx.session(), f);
    QList<QStringList> rows;
    m_ctx.db().keepAlive();
    const bool ok = m_ctx.db().forEach(
        "select 编号, 日期, 品名, 规格, 数量, 已还数量, 经手人, 归还人, 归还标志, 工地名称, 承包商名称, 制单人 from 借用表" +
            where.sql + " order by 日期, 编号",
        where.args, [&rows](const QSqlQuery& q) {
            QStringList cells;
            for (int c = 0; c < 12; ++c)
                cells << valueText(q.value(c));
            rows << cells;
        });
    if (!ok) {
        m_ctx.prompt().message(QStringLiteral("显示明细表出错，请稍后在试！"));
        return false;
    }
    m_grid->appendRows(rows);
    m_grid->stripe();
    return true;
}

void LendQueryWindow::fillOnFocus(int index)
{
    const QString site = m_boxes[0]->currentText().trimmed();
    const QString department = m_boxes[1]->currentText().trimmed();
    Db& db = m_ctx.db();
    if (index == 1 && !site.isEmpty()) {
        FillCombo(db, m_boxes[1],
                  QStringLiteral("select 承包商名称 from 承包商 where 工地编号 = (select 工地编号 from 工地名称 where 工地名称 = ?)"),
                  {site});
        m_boxes[1]->setEditText({});
    } else if (index == 2 && (!site.isEmpty() || !department.isEmpty())) {
        QString sql = QStringLiteral("select 编号 from 借用表 where 1=1");
        Args args;
        if (!site.isEmpty()) {
            sql += QStringLiteral(" and 工地名称 = ?");
            args << site;
        }
        if (!department.isEmpty()) {
            sql += QStringLiteral(" and 承包商名称 = ?");
            args << department;
        }
        FillCombo(db, m_boxes[2], sql + QStringLiteral(" order by 编号"), args);
        m_boxes[2]->setEditText({});
    }
}

void LendQueryWindow::exportList()
{
    if (!m_ctx.fileChooser())
        return;
    const QString path = m_ctx.fileChooser()->saveFile(this, QStringLiteral("保存文件的路径及文件名..."), QString(),
                                                       QStringLiteral("Excel 文件 (*.xlsx);;所有文件 (*.*)"));
    if (path.isEmpty())
        return;
    m_ctx.prompt().message(GridToExcel(*m_grid, path) ? QStringLiteral("数据导出成功！")
                                                      : QStringLiteral("由于某种原因，导出数据失败，请梢后在试！"));
}

} // namespace yq::lending
