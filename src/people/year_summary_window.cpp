#include "people/year_summary_window.h"

#include "people/attendance_prints.h"
#include "people/attendance_summaries.h"
#include "people/people_texts.h"
#include "people/people_widgets.h"
#include "people/summary_sheets.h"
#include "people/typed_values.h"
#include "report/show_report.h"
#include "seams/prompt.h"
#include "seams/clock.h"
#include "session/app_context.h"
#include "ui/list_grid.h"
#include "ui/screen_fit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace yq::people {

namespace {

void sheetLayout(ListGrid* grid)
{
    grid->setFormat(yearSheetFormat());
    grid->setColWidthsTwips({500, 1200, 1200, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600});
}

} // namespace

YearSummaryWindow::YearSummaryWindow(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmKqZhHz"));
    setWindowTitle(QStringLiteral("考勤年度汇总"));
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("考勤查询汇总条件"), this);
    frame->setObjectName(QStringLiteral("Frm2"));
    auto* g = new QGridLayout(frame);
    m_cmb[0] = comboBox(QStringLiteral("CmbHz(0)"), frame);
    const SqlClause mine = ctx.session().sites.in(QStringLiteral("工地名称"));
    refillOnFocus(ctx, m_cmb[0], QStringLiteral("select distinct(工地名称) from 工地名称 where") + mine.sql,
                  [mine] { return mine.args; });
    m_cmb[1] = comboBox(QStringLiteral("CmbHz(1)"), frame);
    refillOnFocus(ctx, m_cmb[1], QStringLiteral("select 名称 from 工种"));
    m_cmb[2] = comboBox(QStringLiteral("CmbHz(2)"), frame, yearItems(2007, ctx.clock().today()));
    m_cmb[2]->setMinimumWidth(80);
    g->addWidget(label(QStringLiteral("工地名称："), frame), 0, 0);
    g->addWidget(m_cmb[0], 0, 1);
    g->addWidget(label(QStringLiteral("部门："), frame), 0, 2);
    g->addWidget(m_cmb[1], 0, 3);
    g->addWidget(label(QStringLiteral("汇总时间："), frame), 0, 4);
    g->addWidget(m_cmb[2], 0, 5);
    g->addWidget(label(QStringLiteral("年"), frame), 0, 6);
    auto* keys = new QHBoxLayout;
    const QStringList captions = {QStringLiteral("确定"), QStringLiteral("重置"), QStringLiteral("打印")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(captions[i], frame);
        b->setObjectName(QStringLiteral("CmdHz(%1)").arg(i));
        keys->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (i == 0)
                summarise();
            else if (i == 1)
                reset();
            else
                print();
        });
    }
    keys->addStretch();
    g->addLayout(keys, 1, 0, 1, 7);
    g->addWidget(label(QStringLiteral("说明：查询汇总出来的每天考勤包括正常出勤加上加班"), frame), 2, 0, 1, 7);
    g->setColumnStretch(1, 3);
    g->setColumnStretch(3, 2);
    outer->addWidget(frame);
    m_title = titleLabel(QStringLiteral("工地名称"), this, QStringLiteral("LabHz"), 3);
    outer->addWidget(m_title);
    m_grid = new ListGrid(QStringLiteral("MSFHz"), yearSheetFormat(), this);
    sheetLayout(m_grid);
    m_grid->setMinimumSize(880, 380);
    outer->addWidget(m_grid, 1);
    shadeFields(this);
    reset();
    centreOnScreen(this);
}

void YearSummaryWindow::summarise()
{
    m_grid->clearRows();
    m_lines.clear();
    const QString site = m_cmb[0]->currentText();
    if (site.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("工地名称不能为空！"));
        m_cmb[0]->setFocus();
        return;
    }
    const QString year = m_cmb[2]->currentText();
    if (year.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("汇总的年份不能为空！"));
        m_cmb[2]->setFocus();
        return;
    }
    m_title->setText(site.trimmed() + year.trimmed() + QStringLiteral("年考勤汇总"));
    sheetLayout(m_grid);
    m_ctx.db().keepAlive();
    const auto lines = yearSummary(m_ctx.db(), m_ctx.session(), {site, m_cmb[1]->currentText(), typedWhole(year)});
    if (!lines)
        return;
    m_lines = *lines;
    showSheetLines(m_grid, m_lines);
}

void YearSummaryWindow::reset()
{
    for (QComboBox* b : m_cmb)
        b->setEditText({});
}

void YearSummaryWindow::print()
{
    printSheetLines(m_ctx, m_lines, fillYearPrint, QStringLiteral("kqndhz.rpt"), m_title->text());
}

} // namespace yq::people
