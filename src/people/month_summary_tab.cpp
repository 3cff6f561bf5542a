#include "people/month_summary_tab.h"

#include "people/attendance_prints.h"
#include "people/attendance_summaries.h"
#include "people/people_texts.h"
#include "people/people_widgets.h"
#include "people/summary_sheets.h"
#include "people/people_windows.h"
#include "people/typed_values.h"
#include "report/show_report.h"
#include "seams/prompt.h"
#include "seams/clock.h"
#include "session/app_context.h"
#include "ui/list_grid.h"
#include "ui/window_registry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace yq::people {

namespace {

const QColor kFixedColour(224, 224, 224);

// The sheet's header, widths and fixed columns, as every query sets them.
void sheetLayout(ListGrid* grid)
{
    grid->setFormat(monthSheetFormat());
    grid->setColWidthTwips(0, 500);
    grid->setColWidthTwips(1, 2300);
    grid->setColWidthTwips(2, 1200);
    grid->setColWidthTwips(3, 1100);
    // Wide enough for a day such as 1.5 to show whole.
    for (int c = 4; c <= 34; ++c)
        grid->setColWidthTwips(c, 500);
    grid->resizeColumnToContents(35);
}

} // namespace

MonthSummaryTab::MonthSummaryTab(AppContext& ctx, QWidget* parent) : QWidget(parent), m_ctx(ctx)
{
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("考勤查询汇总条件"), this);
    frame->setObjectName(QStringLiteral("Frm2"));
    auto* g = new QGridLayout(frame);
    m_cmb[0] = comboBox(QStringLiteral("CmbHz(0)"), frame);
    m_cmb[0]->setEnabled(false);
    m_cmb[1] = comboBox(QStringLiteral("CmbHz(1)"), frame);
    refillOnFocus(ctx, m_cmb[1], QStringLiteral("select 名称 from 工种"));
    m_cmb[2] = comboBox(QStringLiteral("CmbHz(2)"), frame, yearItems(2007, ctx.clock().today()));
    m_cmb[3] = comboBox(QStringLiteral("CmbHz(3)"), frame, monthItems());
    QToolButton* siteKey = pickButton(QStringLiteral("cmdgd(1)"), frame, QStringLiteral("选择工地"));
    connect(siteKey, &QToolButton::clicked, this, [this] { pickSiteInto(m_ctx, 36, m_cmb[0]); });
    m_person = textBox(QStringLiteral("TxtW"), frame);
    m_person->hide();
    g->addWidget(label(QStringLiteral("工地名称"), frame), 0, 0);
    g->addWidget(withButtons(m_cmb[0], {siteKey}), 0, 1);
    g->addWidget(label(QStringLiteral("部门"), frame), 0, 2);
    g->addWidget(m_cmb[1], 0, 3);
    g->addWidget(label(QStringLiteral("汇总时间："), frame), 0, 4);
    m_cmb[2]->setMinimumWidth(80);
    m_cmb[3]->setMinimumWidth(56);
    g->addWidget(m_cmb[2], 0, 5);
    g->addWidget(label(QStringLiteral("年"), frame), 0, 6);
    g->addWidget(m_cmb[3], 0, 7);
    g->addWidget(label(QStringLiteral("月"), frame), 0, 8);
    auto* keys = new QHBoxLayout;
    const QStringList captions = {QStringLiteral("确定"), QStringLiteral("重置"), QStringLiteral("打印"),
                                  QStringLiteral("年度汇总"), QStringLiteral("明细打印")};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(captions[i], frame);
        b->setObjectName(QStringLiteral("CmdHz(%1)").arg(i));
        keys->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] {
            switch (i) {
            case 0: query(); break;
            case 1: reset(); break;
            case 2: printSheet(); break;
            case 3: m_ctx.windows().openModal(kYearSummaryWindow, m_ctx, {}, window()); break;
            case 4: printDetail(); break;
            default: break;
            }
        });
    }
    keys->addStretch();
    g->addLayout(keys, 1, 0, 1, 9);
    g->addWidget(label(QStringLiteral("说明：查询汇总出来的每天考勤包括正常出勤加上加班"), frame), 2, 0, 1, 9);
    g->setColumnStretch(1, 3);
    g->setColumnStretch(3, 2);
    outer->addWidget(frame);

    auto* picture = new QWidget(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    auto* p = new QVBoxLayout(picture);
    p->setContentsMargins(0, 0, 0, 0);
    m_title = titleLabel(QStringLiteral("工地名称"), picture, QStringLiteral("LabHz"), 3);
    p->addWidget(m_title);
    m_grid = new ListGrid(QStringLiteral("MSFHz"), monthSheetFormat(), picture);
    sheetLayout(m_grid);
    m_grid->setMinimumSize(1120, 400);
    p->addWidget(m_grid, 1);
    outer->addWidget(picture, 1);
}

void MonthSummaryTab::query()
{
    m_grid->clearRows();
    m_lines.clear();
    const QString yearText = m_cmb[2]->currentText();
    if (yearText.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("汇总的年份不能为空！"));
        m_cmb[2]->setFocus();
        return;
    }
    const QString monthText = m_cmb[3]->currentText();
    if (monthText.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("汇总的月份不能为空！"));
        m_cmb[3]->setFocus();
        return;
    }
    MonthQuery q;
    q.site = m_cmb[0]->currentText();
    q.dept = m_cmb[1]->currentText();
    q.year = typedWhole(yearText);
    q.month = typedWhole(monthText);
    q.person = m_person->text();
    m_title->setText(q.site.trimmed() + yearText.trimmed() + QStringLiteral("年") + monthText.trimmed() +
                     QStringLiteral("月份考勤"));
    sheetLayout(m_grid);
    m_ctx.db().keepAlive();
    const auto lines = monthSummary(m_ctx.db(), m_ctx.session(), q);
    if (!lines)
        return;
    m_lines = *lines;
    showSheetLines(m_grid, m_lines);
    for (int r = 1; r <= m_grid->dataRows(); ++r)
        for (int c = 1; c <= 3; ++c)
            m_grid->setCellColor(r, c, kFixedColour);
}

void MonthSummaryTab::reset()
{
    for (QComboBox* b : m_cmb)
        b->setEditText({});
}

void MonthSummaryTab::printSheet()
{
    printSheetLines(m_ctx, m_lines, fillMonthPrint, QStringLiteral("kqhz.rpt"), m_title->text());
}

void MonthSummaryTab::printDetail()
{
    if (!HasPrinter(m_ctx))
        return;
    // The boxes as they stand, whatever the sheet shows.
    DetailQuery q;
    q.site = m_cmb[0]->currentText();
    q.dept = m_cmb[1]->currentText();
    if (!m_cmb[2]->currentText().trimmed().isEmpty())
        q.year = typedWhole(m_cmb[2]->currentText());
    if (!m_cmb[3]->currentText().trimmed().isEmpty())
        q.month = typedWhole(m_cmb[3]->currentText());
    q.person = m_person->text();
    const int rows = fillDetailPrint(m_ctx.db(), m_ctx.session(), q);
    if (rows < 0) {
        m_ctx.prompt().message(kDbFailed);
        return;
    }
    if (rows == 0) {
        m_ctx.prompt().message(kNothingToPrint);
        return;
    }
    ShowReport(m_ctx, m_ctx.session().printTable(), QStringLiteral("KqMx.rpt"));
}

} // namespace yq::people
