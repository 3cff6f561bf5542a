#include "materials/analysis/usage_chart_window.h"

#include "documents/line_sink.h"
#include "pickers/material/stock_picker_open.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "ui/screen_fit.h"
#include "util/numbers.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>

namespace yq::analysis {

namespace {

// MSF2 as the picker sees it: each ticked item is appended as a row whose
// column 1 is the material name; a name already listed is not added again.
class MaterialSink : public LineSink {
public:
    explicit MaterialSink(UsageChartWindow& w) : m_w(w) {}
    int lineRowCount() const override { return m_w.materials()->dataRows(); }
    QString lineCell(int row, int col) const override { return m_w.materials()->text(row, col); }
    int appendLineRow() override { return m_w.materials()->dataRows() + 1; }
    void setLineCell(int row, int col, const QString& text) override
    {
        if (col == 1 && row == m_w.materials()->dataRows() + 1)
            m_w.addMaterial(text);
    }

private:
    UsageChartWindow& m_w;
};

} // namespace

void fillUsageChart(QChart* chart, const UsageTable& t)
{
    chart->removeAllSeries();
    for (QAbstractAxis* a : chart->axes())
        chart->removeAxis(a);
    auto* series = new QBarSeries;
    for (int m = 0; m < t.materials.size(); ++m) {
        auto* set = new QBarSet(t.materials[m]);
        for (int s = 0; s < t.stages.size(); ++s)
            *set << t.value(s, m);
        series->append(set);
    }
    chart->addSeries(series);
    chart->legend()->setVisible(true);
    // Without stages there is nothing to measure: no axes.
    if (t.stages.isEmpty())
        return;
    auto* x = new QBarCategoryAxis;
    x->append(t.stages);
    x->setTitleText(QStringLiteral("工程进度"));
    auto* y = new QValueAxis;
    y->setTitleText(QStringLiteral("用料量（吨或车）"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
}

UsageChartWindow::UsageChartWindow(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("原材料使用直观图"));
    setWindowTitle(QStringLiteral("原材料使用直观图"));
    auto* outer = new QVBoxLayout(this);

    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("原材料使用直观图"));
    m_chart = new QChartView(chart, this);
    m_chart->setObjectName(QStringLiteral("MSChart1"));
    m_chart->setMinimumHeight(320);
    UsageTable empty;
    fillUsageChart(chart, empty);
    outer->addWidget(m_chart, 3);

    auto* strip = new QGridLayout;
    strip->addWidget(new QLabel(QStringLiteral("请选择工地名称"), this), 0, 0);
    m_site = new QComboBox(this);
    m_site->setObjectName(QStringLiteral("CmbGd"));
    m_site->setEditable(true);
    m_site->setInsertPolicy(QComboBox::NoInsert);
    m_site->setMinimumContentsLength(16);
    onFocusIn(m_site, [this] {
        const SqlClause scope = m_ctx.session().sites.in(QStringLiteral("工地名称"));
        FillCombo(m_ctx.db(), m_site, QStringLiteral("select 工地名称 from 工地名称 where") + scope.sql, scope.args);
    });
    connect(m_site, &QComboBox::activated, this, [this] { fillStages(); });
    strip->addWidget(m_site, 1, 0, Qt::AlignTop);
    strip->addWidget(new QLabel(QStringLiteral("材料类别选择"), this), 0, 1);
    auto* pick = new QPushButton(QStringLiteral("批量选择"), this);
    pick->setObjectName(QStringLiteral("CmdPl"));
    connect(pick, &QPushButton::clicked, this, [this] { pickMaterials(); });
    strip->addWidget(pick, 1, 1, Qt::AlignTop);
    m_materials = new ListGrid(QStringLiteral("MSF2"), QStringLiteral("^序号|^材料名称"), this);
    m_materials->setColWidthsTwips({600, 2500});
    m_materials->setMaximumHeight(160);
    strip->addWidget(m_materials, 0, 2, 2, 1);
    strip->addWidget(new QLabel(QStringLiteral("分部工程或进度选择"), this), 0, 3);
    m_stages = new QListWidget(this);
    m_stages->setObjectName(QStringLiteral("List2"));
    m_stages->setSelectionMode(QAbstractItemView::MultiSelection);
    m_stages->setMaximumHeight(160);
    strip->addWidget(m_stages, 0, 4, 2, 1);
    strip->setColumnStretch(2, 1);
    strip->setColumnStretch(4, 1);
    outer->addLayout(strip);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("对照表"), this));
    row->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    connect(ok, &QPushButton::clicked, this, [this] { build(); });
    row->addWidget(ok);
    outer->addLayout(row);
    m_table = new ListGrid(QStringLiteral("MSH"), QStringLiteral("^进度名称"), this);
    m_table->setFixedCols(0);
    outer->addWidget(m_table, 2);
    auto* note = new QLabel(QStringLiteral("注：该直观图针对出库,将统计出指定层的实际使用量（直进直出+出库-退库），"
                                           "一次最多统计100种材料"),
                            this);
    note->setObjectName(QStringLiteral("Label4"));
    outer->addWidget(note);
    resize(1200, 850);
    centreOnScreen(this);
}

QChart* UsageChartWindow::chart() const
{
    return m_chart->chart();
}

bool UsageChartWindow::addMaterial(const QString& name)
{
    QStringList names;
    for (int r = 1; r <= m_materials->dataRows(); ++r)
        names << m_materials->text(r, 1);
    if (!addChartMaterial(names, name))
        return false;
    m_materials->appendRow({name});
    return true;
}

void UsageChartWindow::fillStages()
{
    m_stages->clear();
    FillList(m_ctx.db(), m_stages,
             QStringLiteral("select p.进度标志 from 工程进度表 p join 工地名称 s on s.工地编号 = p.工地编号"
                            " where s.工地名称 = ? order by p.进度编号"),
             {m_site->currentText().trimmed()});
}

void UsageChartWindow::pickMaterials()
{
    MaterialSink sink(*this);
    matpick::StockPickRequest request;
    request.mode = 45;
    request.categoryClass = matpick::CategoryClass::Any;
    request.lines = &sink;
    matpick::openClSelect(m_ctx, request, this);
}

void UsageChartWindow::build()
{
    QStringList stages;
    for (int i = 0; i < m_stages->count(); ++i)
        if (m_stages->item(i)->isSelected())
            stages << m_stages->item(i)->text();
    if (stages.isEmpty()) {
        m_ctx.prompt().message(kChooseStage);
        return;
    }
    QStringList names;
    for (int r = 1; r <= m_materials->dataRows(); ++r)
        names << m_materials->text(r, 1);
    if (stages.size() > kMaxChartStages || names.size() > kMaxChartMaterials) {
        m_ctx.prompt().message(kTooManyForChart);
        return;
    }
    const std::optional<UsageTable> t = usageTable(m_ctx.db(), m_site->currentText(), stages, names);
    if (!t)
        return;
    QString format = QStringLiteral("^进度名称");
    for (const QString& n : names)
        format += QStringLiteral("|^") + n;
    m_table->clearRows();
    m_table->setFormat(format);
    for (int c = 0; c < m_table->cols(); ++c)
        m_table->setColWidthTwips(c, 1500);
    QList<QStringList> rows;
    for (int s = 0; s < t->stages.size(); ++s) {
        QStringList cells{t->stages[s]};
        for (int m = 0; m < names.size(); ++m)
            cells << plainNumber(t->value(s, m));
        rows << cells;
    }
    m_table->appendRows(rows);
    m_table->stripe();
    fillUsageChart(chart(), *t);
}

} // namespace yq::analysis
