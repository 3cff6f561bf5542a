#include "people/employee_query_window.h"

#include "people/employees.h"
#include "people/people_texts.h"
#include "people/people_widgets.h"
#include "print/work_table.h"
#include "report/show_report.h"
#include "seams/prompt.h"
#include "seams/clock.h"
#include "session/app_context.h"
#include "ui/enter_navigation.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "ui/screen_fit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace yq::people {

namespace {

const QString kBadQueryDate = QStringLiteral("日期格式输入不正确，正确格式\n应为( ####-##-##)。");

} // namespace

EmployeeQueryWindow::EmployeeQueryWindow(AppContext& ctx, int mode, ListGrid* registerList, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_mode(mode), m_list(registerList)
{
    setObjectName(QStringLiteral("FrmTy"));
    setWindowTitle(QStringLiteral("员工报表"));
    auto* outer = new QVBoxLayout(this);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Picture1"));
    auto* g = new QGridLayout(panel);
    outer->addWidget(panel);
    for (int i = 0; i < 4; ++i)
        m_cmb[i] = comboBox(QStringLiteral("Cmb(%1)").arg(i), panel);
    m_cmb[1]->addItems({QStringLiteral("日工资"), QStringLiteral("月工资"), QStringLiteral("年工资")});
    m_cmb[1]->setCurrentIndex(-1);
    const SqlClause mine = ctx.session().sites.in(QStringLiteral("工地名称"));
    refillOnFocus(ctx, m_cmb[2], QStringLiteral("select 工地名称 from 工地名称 where") + mine.sql, [mine] { return mine.args; });
    refillOnFocus(ctx, m_cmb[0], QStringLiteral("select distinct(名称) from 工种 "));
    // Names of the user's sites, of the chosen site and department.
    {
        QComboBox* site = m_cmb[2];
        QComboBox* trade = m_cmb[0];
        QComboBox* name = m_cmb[3];
        auto fill = [this, site, trade, name, mine] {
            QString sql = QStringLiteral("select 姓名 from 员工表 where") + mine.sql;
            Args args = mine.args;
            if (!site->currentText().trimmed().isEmpty()) {
                sql += QStringLiteral(" and 工地名称 = ?");
                args << site->currentText().trimmed();
            }
            if (!trade->currentText().trimmed().isEmpty()) {
                sql += QStringLiteral(" and 工种 = ?");
                args << trade->currentText().trimmed();
            }
            FillCombo(m_ctx.db(), name, sql, args);
        };
        whenEntered(name, fill);
    }
    const QDate today = ctx.clock().today();
    QDateEdit* pickers[2] = {};
    for (int i = 0; i < 2; ++i) {
        m_txt[i + 2] = textBox(QStringLiteral("Txt(%1)").arg(i + 2), panel);
        pickers[i] = linkPicker(new QDateEdit(today, panel), QStringLiteral("DTP(%1)").arg(i), m_txt[i + 2]);
    }
    g->addWidget(label(QStringLiteral("工地名称"), panel), 0, 0);
    g->addWidget(m_cmb[2], 0, 1);
    g->addWidget(label(QStringLiteral("姓名"), panel), 0, 2);
    g->addWidget(m_cmb[3], 0, 3);
    g->addWidget(label(QStringLiteral("部门"), panel), 1, 0);
    g->addWidget(m_cmb[0], 1, 1);
    g->addWidget(label(QStringLiteral("工资类型"), panel), 1, 2);
    g->addWidget(m_cmb[1], 1, 3);
    g->addWidget(label(QStringLiteral("到岗开始日期"), panel), 2, 0);
    g->addWidget(withButtons(m_txt[2], {pickers[0]}), 2, 1);
    g->addWidget(label(QStringLiteral("到岗结束日期"), panel), 2, 2);
    g->addWidget(withButtons(m_txt[3], {pickers[1]}), 2, 3);
    auto* keys = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("Command2"));
    auto* quit = new QPushButton(QStringLiteral("退出"), this);
    quit->setObjectName(QStringLiteral("Command3"));
    keys->addStretch();
    keys->addWidget(ok);
    keys->addWidget(quit);
    outer->addLayout(keys);
    const QList<QWidget*> order = {m_cmb[2], m_cmb[3], m_cmb[0], m_cmb[1], m_txt[2], m_txt[3], ok, quit};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    connect(ok, &QPushButton::clicked, this, &EmployeeQueryWindow::run);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    shadeFields(this);
    installEnterNavigation(this);
    centreOnScreen(this);
}

void EmployeeQueryWindow::run()
{
    EmployeeQuery q;
    q.site = m_cmb[2]->currentText();
    q.trade = m_cmb[0]->currentText();
    q.wageType = m_cmb[1]->currentText();
    q.name = m_cmb[3]->currentText();
    q.startFrom = m_txt[2]->text();
    q.startTo = m_txt[3]->text();
    const EmployeeFilter filter = employeeFilter(m_ctx.session(), q);
    if (filter.badDate) {
        m_ctx.prompt().message(kBadQueryDate);
        m_txt[filter.badDate + 1]->setFocus();
        return;
    }
    if (m_mode == 1) {
        if (!m_list)
            return;
        m_list->clearRows();
        setEmployeeListLayout(m_list);
        const QList<QStringList> rows = queryEmployees(m_ctx.db(), filter);
        if (rows.isEmpty()) {
            m_ctx.prompt().message(kNoResult);
            return;
        }
        m_list->appendRows(rows);
    } else if (m_mode == 2) {
        const int rows = fillEmployeePrint(m_ctx.db(), m_ctx.session(), filter);
        if (rows < 0) {
            m_ctx.prompt().message(kDbFailed);
            return;
        }
        if (rows == 0) {
            m_ctx.prompt().message(kNoResult);
            return;
        }
        ShowReport(m_ctx, m_ctx.session().printTable(), QStringLiteral("YGmx.rpt"));
    }
}

void EmployeeQueryWindow::done(int result)
{
    DropTempTable(m_ctx.db(), m_ctx.session());
    QDialog::done(result);
}

} // namespace yq::people
