#include "materials/analysis/analysis_window.h"

#include "materials/analysis/analysis_window_parts.h"
#include "pickers/batch/batch_open.h"
#include "report/show_report.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/field_events.h"
#include "ui/grouped_header.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "ui/screen_fit.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace yq::analysis {

namespace {

const QStringList kTemplates = {QStringLiteral("ysJhrkfx.rpt"), QStringLiteral("ysrksjfx.rpt"),
                                QStringLiteral("jhrksjfx.rpt"), QStringLiteral("ysjhrksjfx.rpt")};

const QString kFormat = QStringLiteral(
    "^序号|^类别|^品名|^规格|^单位|>预算数量|>预算单价|>预算金额|>计划数量|>计划单价|>计划金额|>超预算数量|>超预算金额|"
    ">入库数量|>入库单价|>入库金额|>超预算数量|>超预算金额|>超计划数量|>超计划金额|>实际用量|>实际单价|>实际金额|"
    ">超预算用量|>超预算金额|>超计划数量|>超计划金额");

QStringList groups()
{
    QStringList g(5);
    auto add = [&g](const char* name, int n) {
        for (int i = 0; i < n; ++i)
            g << QString::fromUtf8(name);
    };
    add("预算", 3);
    add("计划", 5);
    add("入库", 7);
    add("实际", 7);
    return g;
}

} // namespace

AnalysisWindow::AnalysisWindow(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmCLZhFx"));
    setWindowTitle(QStringLiteral("工地材料综合分析"));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(analysisToolbar(
        this, {QStringLiteral("查询"), QStringLiteral("清空"), QStringLiteral("打印"), QStringLiteral("退出")},
        [this](int i) { pressKey(i); }));

    auto* top = new QHBoxLayout;
    auto* form = new QGridLayout;
    for (int i = 0; i <= 5; ++i)
        m_boxes << conditionBox(QStringLiteral("Cmb(%1)").arg(i), this);
    // The site comes from the picker only.
    m_boxes[0]->setEnabled(false);
    auto place = [&](const QString& text, QComboBox* box, int row, int col) {
        auto* l = new QLabel(text, this);
        l->setBuddy(box);
        form->addWidget(l, row, col);
        form->addWidget(box, row, col + 1);
    };
    place(QStringLiteral("工地名称："), m_boxes[0], 0, 0);
    place(QStringLiteral("分部工程或进度："), m_boxes[5], 1, 0);
    place(QStringLiteral("大类："), m_boxes[1], 0, 3);
    place(QStringLiteral("材料名称"), m_boxes[3], 1, 3);
    for (int i : {1, 3, 5})
        onFocusIn(m_boxes[i], [this, i] { fillOnFocus(i); });
    auto* siteButton = new QPushButton(QStringLiteral("..."), this);
    siteButton->setObjectName(QStringLiteral("Cmdgd"));
    siteButton->setFixedWidth(32);
    connect(siteButton, &QPushButton::clicked, this, [this] { batch::pickPersonInto(m_ctx, 139, m_boxes[0], this); });
    form->addWidget(siteButton, 0, 2);
    auto* materialButton = new QPushButton(QStringLiteral("..."), this);
    materialButton->setObjectName(QStringLiteral("CmdLoad"));
    materialButton->setFixedWidth(32);
    connect(materialButton, &QPushButton::clicked, this, [this] { pickMaterial(); });
    form->addWidget(materialButton, 1, 5);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(4, 1);
    top->addLayout(form, 1);

    auto* frame = new QGroupBox(QStringLiteral("打印预览设置"), this);
    frame->setObjectName(QStringLiteral("Frm"));
    auto* opts = new QGridLayout(frame);
    const QStringList captions = {QStringLiteral("对比预算、计划和入库"), QStringLiteral("对比预算、入库和实际"),
                                  QStringLiteral("对比计划、入库和实际"), QStringLiteral("对比预算、计划、入库和实际")};
    for (int i = 0; i < 4; ++i) {
        auto* op = new QRadioButton(captions[i], frame);
        op->setObjectName(QStringLiteral("Op(%1)").arg(i));
        opts->addWidget(op, i / 2, i % 2);
        m_options << op;
    }
    m_options[0]->setChecked(true);
    top->addWidget(frame);
    outer->addLayout(top);

    m_grid = new ListGrid(QStringLiteral("MSF"), kFormat, this);
    installGroupedHeader(m_grid, groups());
    m_grid->setColWidthsTwips({700, 1000, 1500, 1200, 600, 850, 850, 1000, 850, 850, 1000, 1000, 1000, 1000,
                               1000, 1000, 1000, 1000, 1000, 1000, 850, 850, 1000, 1000, 1000, 1000, 1100});
    connect(m_grid, &ListGrid::currentRowChanged, this, [this](int row) { highlightRow(m_grid, m_hiRow, row); });
    connect(m_grid, &ListGrid::rowDoubleClicked, this, [this](int row) {
        if (!m_site.isEmpty())
            openStockDetail(m_ctx, m_grid, row, m_site, this);
    });
    m_busy = busyBanner(this);
    outer->addWidget(m_busy);
    outer->addWidget(m_grid, 1);
    outer->addWidget(new QLabel(QStringLiteral("注意：1、实际用量汇总中包含：直进直出材料+出库-退库"), this));
    setMinimumSize(1400, 700);
    initAnalysis();
}

QString AnalysisWindow::chosenTemplate() const
{
    for (int i = 0; i < m_options.size(); ++i)
        if (m_options[i]->isChecked())
            return kTemplates[i];
    return kTemplates[0];
}

void AnalysisWindow::pressKey(int index)
{
    switch (index) {
    case 1:
        runQuery();
        break;
    case 2:
        initAnalysis();
        break;
    case 3:
        print();
        break;
    case 4:
        close();
        break;
    default:
        break;
    }
}

void AnalysisWindow::initAnalysis()
{
    centreOnScreen(this);
    for (QComboBox* b : m_boxes)
        b->setEditText({});
    m_grid->clearRows();
    m_grid->setDataRows(48);
    m_hiRow = 0;
}

void AnalysisWindow::fillOnFocus(int index)
{
    Db& db = m_ctx.db();
    const QString category = m_boxes[1]->currentText().trimmed();
    if (index == 1)
        FillCombo(db, m_boxes[1], QStringLiteral("select distinct 类别 from 材料信息"));
    else if (index == 3 && category.isEmpty())
        FillCombo(db, m_boxes[3], QStringLiteral("select distinct 品名 from 材料信息"));
    else if (index == 3)
        FillCombo(db, m_boxes[3], QStringLiteral("select distinct 品名 from 材料信息 where 类别 = ?"), {category});
    else if (index == 5)
        FillCombo(db, m_boxes[5],
                  QStringLiteral("select p.进度标志 from 工程进度表 p join 工地名称 s on s.工地编号 = p.工地编号"
                                 " where s.工地名称 = ? order by p.进度标志"),
                  {m_boxes[0]->currentText().trimmed()});
}

void AnalysisWindow::pickMaterial()
{
    batch::pickStockNameInto(m_ctx, m_boxes[1]->currentText(), m_boxes[3], this);
}

void AnalysisWindow::runQuery()
{
    const QString site = m_boxes[0]->currentText().trimmed();
    if (site.isEmpty()) {
        m_ctx.prompt().message(kSiteRequired);
        return;
    }
    m_busy->show();
    QApplication::processEvents();
    AnalysisFilter f{site, m_boxes[5]->currentText(), m_boxes[3]->currentText(), m_boxes[1]->currentText()};
    MaterialAnalysis a = materialAnalysis(m_ctx.db(), f);
    if (a.ok) {
        m_site = site;
        m_rows = a.rows;
        m_hiRow = 0;
        // A run that finds nothing empties the list as well.
        m_grid->clearRows();
        QList<QStringList> rows;
        int n = 0;
        for (const AnalysisRow& r : m_rows)
            rows << analysisCells(r, ++n).mid(1);
        if (!m_rows.isEmpty())
            rows << analysisTotals(m_rows).mid(1);
        m_grid->appendRows(rows);
        if (!m_rows.isEmpty())
            m_grid->setText(m_grid->dataRows(), 0, QStringLiteral("合计："));
        writeAnalysisTable(m_ctx.db(), m_ctx.session(), m_site, m_rows);
    }
    m_busy->hide();
}

void AnalysisWindow::print()
{
    if (m_grid->text(1, 1).isEmpty() || m_rows.isEmpty()) {
        m_ctx.prompt().message(kNothingToPrint);
        return;
    }
    // Another window may have used the work table since the query.
    if (!writeAnalysisTable(m_ctx.db(), m_ctx.session(), m_site, m_rows))
        return;
    ShowReport(m_ctx, m_ctx.session().printTable(), chosenTemplate());
}

} // namespace yq::analysis
