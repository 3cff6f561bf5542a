#include "materials/analysis/site_summary_window.h"

#include "materials/analysis/analysis_window_parts.h"
#include "pickers/batch/batch_open.h"
#include "pickers/batch/batch_targets.h"
#include "pickers/material/stock_picker_open.h"
#include "report/show_report.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/blank_date_edit.h"
#include "ui/field_events.h"
#include "ui/grouped_header.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "ui/screen_fit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace yq::analysis {

namespace {

const QString kFormat = QStringLiteral("^序号|^类别|^品名|^规格|^单位|^入库总量|^入库单价|^入库金额|^出库总量|^出库单价|"
                                       "^出库金额|^退库总量|^退库单价|^退库金额");
const QString kNoRows = QStringLiteral("列表中没有查询数据，请检查！");
const QString kSecondNeedsFirst = QStringLiteral("如果想通过查询二级类别，请选择要查询的大类！");

QStringList groups()
{
    QStringList g(5);
    for (const char* s : {"入库汇总", "出库汇总", "退库汇总"})
        g << QString::fromUtf8(s) << QString::fromUtf8(s) << QString::fromUtf8(s);
    return g;
}

} // namespace

SiteSummaryWindow::SiteSummaryWindow(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("工地材料综合查询"));
    setWindowTitle(QStringLiteral("工地材料综合查询"));
    auto* outer = new QVBoxLayout(this);
    QToolBar* bar = analysisToolbar(this, {QStringLiteral("查询"), QStringLiteral("清空"), QStringLiteral("打印"),
                                           QStringLiteral("明细"), QStringLiteral("退出")},
                                    [this](int i) { pressKey(i); });
    bar->actions().at(3)->setVisible(stockDetailAvailable(ctx));
    outer->addWidget(bar);

    auto* form = new QGridLayout;
    const QStringList labels = {QStringLiteral("工地名称"), QStringLiteral("一级类别"), QStringLiteral("二级类别"),
                                QStringLiteral("材料名称")};
    for (int i = 0; i < 4; ++i) {
        QComboBox* box = conditionBox(QStringLiteral("Cmb(%1)").arg(i), this);
        m_boxes << box;
        onFocusIn(box, [this, i] { fillOnFocus(i); });
        auto* l = new QLabel(labels[i], this);
        l->setBuddy(box);
        form->addWidget(l, i / 2, (i % 2) * 3);
        form->addWidget(box, i / 2, (i % 2) * 3 + 1);
    }
    auto* siteButton = new QPushButton(QStringLiteral("..."), this);
    siteButton->setObjectName(QStringLiteral("Cmdgd"));
    siteButton->setFixedWidth(32);
    connect(siteButton, &QPushButton::clicked, this, [this] { batch::pickPersonInto(m_ctx, 47, m_boxes[0], this); });
    form->addWidget(siteButton, 0, 2);
    auto* materialButton = new QPushButton(QStringLiteral("..."), this);
    materialButton->setObjectName(QStringLiteral("CmdLoad"));
    materialButton->setFixedWidth(32);
    connect(materialButton, &QPushButton::clicked, this, [this] {
        batch::ComboTarget c1(m_boxes[1]), c2(m_boxes[2]), c3(m_boxes[3]);
        matpick::StockPickRequest request;
        request.mode = 33;
        request.categoryClass = matpick::CategoryClass::Any;
        request.fields = {{QStringLiteral("Cmb(1)"), &c1}, {QStringLiteral("Cmb(2)"), &c2}, {QStringLiteral("Cmb(3)"), &c3}};
        matpick::openClSelect(m_ctx, request, this);
    });
    form->addWidget(materialButton, 1, 5);
    const QStringList dateLabels = {QStringLiteral("开始日期："), QStringLiteral("结束日期：")};
    for (int i = 0; i < 2; ++i) {
        m_dtp[i] = new BlankDateEdit(this);
        m_dtp[i]->setObjectName(QStringLiteral("DTP(%1)").arg(i + 1));
        m_dtp[i]->setCalendarPopup(true);
        m_dates[i] = new QLineEdit(this);
        m_dates[i]->setObjectName(QStringLiteral("Txt(%1)").arg(i + 1));
        m_dates[i]->setReadOnly(true);
        m_dates[i]->hide();
        connect(m_dtp[i], &QDateEdit::dateChanged, this, [this, i](const QDate& d) {
            m_dtp[i]->setBlank(false);
            m_dates[i]->setText(d.toString(QStringLiteral("yyyy-MM-dd")));
        });
        auto* l = new QLabel(dateLabels[i], this);
        form->addWidget(l, 2, i * 3);
        form->addWidget(m_dtp[i], 2, i * 3 + 1);
    }
    form->setColumnStretch(1, 1);
    form->setColumnStretch(4, 1);
    outer->addLayout(form);

    m_grid = new ListGrid(QStringLiteral("MSF"), kFormat, this);
    installGroupedHeader(m_grid, groups());
    m_grid->setColWidthsTwips({800, 1000, 1500, 1200, 800, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1200});
    connect(m_grid, &ListGrid::currentRowChanged, this, [this](int row) { highlightRow(m_grid, m_hiRow, row); });
    connect(m_grid, &ListGrid::rowDoubleClicked, this, [this](int row) { showDetail(row); });
    m_busy = busyBanner(this);
    outer->addWidget(m_busy);
    outer->addWidget(m_grid, 1);
    outer->addWidget(new QLabel(QStringLiteral("注意：1、如果想查看某种材料的进出明细则首先在列表中选择要查看的材料然后点击菜单上的"
                                               "明细按钮或者直接用鼠标双击要查看的材料"),
                                this));
    outer->addWidget(new QLabel(QStringLiteral("2、入库和出库汇总中包含直进直出材料，调拨入库和调拨出库"), this));
    setMinimumSize(1200, 700);
    initQuery();
}

void SiteSummaryWindow::pressKey(int index)
{
    switch (index) {
    case 1:
        runQuery();
        break;
    case 2:
        initQuery();
        break;
    case 3:
        print();
        break;
    case 4:
        showDetail(m_grid->currentRow());
        break;
    case 5:
        close();
        break;
    default:
        break;
    }
}

void SiteSummaryWindow::initQuery()
{
    centreOnScreen(this);
    for (QComboBox* b : m_boxes)
        b->setEditText({});
    for (int i = 0; i < 2; ++i) {
        m_dates[i]->clear();
        QSignalBlocker block(m_dtp[i]);
        m_dtp[i]->setDate(m_ctx.clock().now().date());
        m_dtp[i]->setBlank(true);
    }
    m_grid->clearRows();
    m_grid->setDataRows(50);
    m_hiRow = 0;
}

void SiteSummaryWindow::fillOnFocus(int index)
{
    Db& db = m_ctx.db();
    QComboBox* box = m_boxes[index];
    const QString first = m_boxes[1]->currentText().trimmed();
    const QString second = m_boxes[2]->currentText().trimmed();
    switch (index) {
    case 0: {
        const SqlClause scope = m_ctx.session().sites.in(QStringLiteral("工地名称"));
        FillCombo(db, box, QStringLiteral("select 工地名称 from 工地名称 where") + scope.sql, scope.args);
        break;
    }
    case 1:
        FillCombo(db, box, QStringLiteral("select distinct 类别 from 材料规格表"));
        break;
    case 2:
        if (first.isEmpty()) {
            m_ctx.prompt().message(kSecondNeedsFirst);
            m_boxes[1]->setFocus();
            return;
        }
        FillCombo(db, box, QStringLiteral("select distinct 类别2 from 材料品名表 where 类别 = ?"), {first});
        break;
    case 3:
        if (!first.isEmpty() && !second.isEmpty())
            FillCombo(db, box, QStringLiteral("select distinct 品名 from 材料品名表 where 类别 = ? and 类别2 = ?"),
                      {first, second});
        else if (!first.isEmpty())
            FillCombo(db, box, QStringLiteral("select distinct 品名 from 材料品名表 where 类别 = ?"), {first});
        else if (!second.isEmpty())
            FillCombo(db, box, QStringLiteral("select distinct 品名 from 材料品名表 where 类别2 = ?"), {second});
        else
            FillCombo(db, box, QStringLiteral("select distinct 品名 from 材料品名表"));
        break;
    default:
        break;
    }
}

void SiteSummaryWindow::runQuery()
{
    const QString site = m_boxes[0]->currentText().trimmed();
    if (site.isEmpty()) {
        m_ctx.prompt().message(kSiteRequired);
        return;
    }
    m_busy->show();
    QApplication::processEvents();
    SummaryFilter f{site, m_boxes[1]->currentText(), m_boxes[3]->currentText(), m_dates[0]->text(),
                    m_dates[1]->text()};
    SiteSummary s = siteSummary(m_ctx.db(), f);
    if (!s.ok) {
        m_busy->hide();
        return;
    }
    m_site = site;
    m_rows = s.rows;
    m_hiRow = 0;
    m_grid->clearRows();
    QList<QStringList> rows;
    int n = 0;
    for (const SummaryRow& r : m_rows)
        rows << summaryCells(r, ++n).mid(1);
    rows << summaryTotals(m_rows).mid(1);
    m_grid->appendRows(rows);
    m_grid->setText(m_grid->dataRows(), 0, QStringLiteral("合计："));
    writeSummaryTable(m_ctx.db(), m_ctx.session(), m_site, m_rows);
    m_busy->hide();
    if (m_rows.isEmpty())
        m_ctx.prompt().message(kNoRows, kAppTitle);
}

void SiteSummaryWindow::print()
{
    if (m_grid->text(1, 1).isEmpty() || m_rows.isEmpty()) {
        m_ctx.prompt().message(kNothingToPrint);
        return;
    }
    // Another window may have used the work table since the query.
    if (!writeSummaryTable(m_ctx.db(), m_ctx.session(), m_site, m_rows))
        return;
    ShowReport(m_ctx, m_ctx.session().printTable(), QStringLiteral("GdClZh.rpt"));
}

void SiteSummaryWindow::showDetail(int row)
{
    if (row < 1 || m_site.isEmpty())
        return;
    openStockDetail(m_ctx, m_grid, row, m_site, this);
}

} // namespace yq::analysis
