#include "materials/reports/direct_report_window.h"

#include "db/db.h"
#include "materials/reports/direct_delivery_reports.h"
#include "pickers/batch/batch_open.h"
#include "pickers/generic/generic_picker.h"
#include "report/show_report.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/date_dialog.h"
#include "ui/enter_navigation.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "ui/named_widgets.h"
#include "ui/window_registry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace yq::reports {

namespace {

QComboBox* namedCombo(const QString& name, QWidget* parent, bool readOnly = false)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->lineEdit()->setReadOnly(readOnly);
    box->setMinimumWidth(260);
    shadeOnFocus(box);
    return box;
}

QString trimmedText(const QComboBox* box)
{
    return box->currentText().trimmed();
}

} // namespace

DirectReportWindow::DirectReportWindow(AppContext& ctx, Kind kind, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_kind(kind)
{
    const bool summary = kind == Kind::Summary;
    setObjectName(summary ? QStringLiteral("大材直进直出统计报表") : QStringLiteral("大材直进直出明细报表"));
    setWindowTitle(summary ? QStringLiteral("材料直进直出统计报表") : QStringLiteral("材料直进直出明细报表"));
    auto* layout = new QVBoxLayout(this);

    auto* payments = new QHBoxLayout;
    m_payment = new QButtonGroup(this);
    const QList<QPair<int, QString>> options = {{0, "全部"}, {1, "已付款"}, {3, "现付"}, {2, "未付款"}};
    for (const auto& [id, caption] : options) {
        auto* option = new QRadioButton(caption, this);
        option->setObjectName(QStringLiteral("Opt(%1)").arg(id));
        option->setChecked(id == 0);
        m_payment->addButton(option, id);
        payments->addWidget(option);
    }
    payments->addStretch(1);
    layout->addLayout(payments);
    m_returns = new QCheckBox(QStringLiteral("退货标志"), this);
    m_returns->setObjectName(QStringLiteral("Ck"));
    layout->addWidget(m_returns);

    auto* grid = new QGridLayout;
    int row = 0;
    const auto addRow = [&](const QString& label, QWidget* field, QWidget* button = nullptr) {
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(field, row, 1);
        if (button)
            grid->addWidget(button, row, 2);
        ++row;
    };
    m_project = namedTextBox(QStringLiteral("Cmbxm"), this);
    m_project->setReadOnly(true);
    m_project->setEnabled(false);
    auto* projectButton = namedButton(QStringLiteral("Cmdxm"), QStringLiteral("…"), this);
    m_site = namedCombo(QStringLiteral("CmbGd"), this, true);
    auto* siteButton = namedButton(QStringLiteral("cmdgd"), QStringLiteral("…"), this);
    m_supplier = namedCombo(QStringLiteral("Combo2"), this, true);
    auto* supplierButton = namedButton(QStringLiteral("Cmdgys"), QStringLiteral("…"), this);
    for (QPushButton* b : {projectButton, siteButton, supplierButton})
        b->setMaximumWidth(32);
    m_unit = namedCombo(QStringLiteral("Cmb(0)"), this);
    m_picker = namedCombo(QStringLiteral("Cmb(1)"), this);
    m_buyer = namedCombo(QStringLiteral("Cmb(2)"), this);
    m_category = namedCombo(QStringLiteral("Cmblb1"), this);
    m_category2 = namedCombo(QStringLiteral("CmbLb"), this);
    m_name = namedCombo(QStringLiteral("Combo1"), this);
    m_stage = namedCombo(QStringLiteral("Cmb(3)"), this);
    addRow(QStringLiteral("项目名称"), m_project, projectButton);
    addRow(QStringLiteral("工地名称"), m_site, siteButton);
    addRow(summary ? QStringLiteral("供应商姓名") : QStringLiteral("供应商名称"), m_supplier, supplierButton);
    addRow(QStringLiteral("领料部门"), m_unit);
    addRow(QStringLiteral("领料人"), m_picker);
    addRow(QStringLiteral("采购经办人"), m_buyer);
    addRow(QStringLiteral("一级类别"), m_category);
    addRow(QStringLiteral("二级类别"), m_category2);
    addRow(QStringLiteral("品名"), m_name);
    addRow(QStringLiteral("分部工程或进度"), m_stage);
    m_from = namedTextBox(QStringLiteral("Txt(2)"), this);
    m_to = namedTextBox(QStringLiteral("Txt(3)"), this);
    auto* fromButton = namedButton(QStringLiteral("DTP(0)"), QStringLiteral("…"), this);
    auto* toButton = namedButton(QStringLiteral("DTP(1)"), QStringLiteral("…"), this);
    for (QLineEdit* box : {m_from, m_to}) {
        shadeOnFocus(box);
        box->setText(m_ctx.clock().today().toString(QStringLiteral("yyyy-MM-dd")));
    }
    addRow(QStringLiteral("开始日期"), m_from, fromButton);
    addRow(QStringLiteral("结束日期"), m_to, toButton);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto* frame = new QGroupBox(QStringLiteral("报表显示方式"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* modes = new QHBoxLayout(frame);
    m_firstMode = new QRadioButton(summary ? QStringLiteral("按供应商分组统计") : QStringLiteral("按时间排序"), frame);
    m_firstMode->setObjectName(QStringLiteral("Optfs(0)"));
    m_firstMode->setChecked(true);
    auto* secondMode =
        new QRadioButton(summary ? QStringLiteral("合计所有供应商") : QStringLiteral("按供应商和品名分组"), frame);
    secondMode->setObjectName(QStringLiteral("Optfs(1)"));
    modes->addWidget(m_firstMode);
    modes->addWidget(secondMode);
    layout->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    auto* ok = namedButton(QStringLiteral("Command2"), QStringLiteral("确定"), this);
    auto* exit = namedButton(QStringLiteral("Command3"), QStringLiteral("退出"), this);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(exit);
    layout->addLayout(buttons);

    fillLists();
    connect(projectButton, &QPushButton::clicked, this, &DirectReportWindow::pickProject);
    connect(supplierButton, &QPushButton::clicked, this, &DirectReportWindow::pickSupplier);
    connect(siteButton, &QPushButton::clicked, this, &DirectReportWindow::pickSite);
    connect(fromButton, &QPushButton::clicked, this, [this] { pickDateInto(m_ctx, m_from); });
    connect(toButton, &QPushButton::clicked, this, [this] { pickDateInto(m_ctx, m_to); });
    connect(ok, &QPushButton::clicked, this, &DirectReportWindow::run);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    onFocusIn(m_picker, [this] { refillPickers(); });
    onFocusIn(m_stage, [this] { refillStages(); });
    onFocusIn(m_category2, [this] { refillSubCategories(); });
    onFocusIn(m_name, [this] { refillNames(); });
    installEnterNavigation(this);
    resize(520, 640);
}

void DirectReportWindow::fillLists()
{
    Db& db = m_ctx.db();
    FillCombo(db, m_category, QStringLiteral("select distinct 类别 from 材料品名表"));
    FillCombo(db, m_unit, QStringLiteral("select distinct 承包商名称 from 承包商"));
    FillComboKeep(db, m_unit, QStringLiteral("select 名称 from 工种"));
    FillCombo(db, m_picker, QStringLiteral("select distinct 提货人姓名 from 提货人"));
    FillCombo(db, m_buyer, QStringLiteral("select 姓名 from 员工表"));
    for (QComboBox* box : {m_category, m_unit, m_picker, m_buyer})
        box->setEditText({});
}

// The collectors of the chosen receiving unit's trade, after the pickers
// loaded at start; refilled, not appended, so names never repeat.
void DirectReportWindow::refillPickers()
{
    const QString text = m_picker->currentText();
    Db& db = m_ctx.db();
    FillCombo(db, m_picker, QStringLiteral("select distinct 提货人姓名 from 提货人"));
    FillComboKeep(db, m_picker, QStringLiteral("select 姓名 from 员工表 where 工种 = ?"), {trimmedText(m_unit)});
    m_picker->setEditText(text);
}

void DirectReportWindow::refillStages()
{
    const QString text = m_stage->currentText();
    FillCombo(m_ctx.db(), m_stage,
              QStringLiteral("select 进度标志 from 工程进度表 where 工地编号 in (select 工地编号 from 工地名称 where "
                             "工地名称 = ?) order by 进度标志"),
              {trimmedText(m_site)});
    m_stage->setEditText(text);
}

void DirectReportWindow::refillSubCategories()
{
    const QString text = m_category2->currentText();
    const QString category = trimmedText(m_category);
    if (!category.isEmpty()) {
        FillCombo(m_ctx.db(), m_category2, QStringLiteral("select distinct 类别2 from 材料品名表 where 类别 = ?"),
                  {category});
    } else if (m_kind == Kind::Summary) {
        FillCombo(m_ctx.db(), m_category2, QStringLiteral("select distinct 类别2 from 材料品名表"));
    } else {
        m_ctx.prompt().message(QStringLiteral("请先选择一级类别！"));
        return;
    }
    m_category2->setEditText(text);
}

void DirectReportWindow::refillNames()
{
    const QString text = m_name->currentText();
    const QString category = trimmedText(m_category);
    const QString category2 = trimmedText(m_category2);
    if (category.isEmpty())
        FillCombo(m_ctx.db(), m_name, QStringLiteral("select distinct 品名 from 材料品名表"));
    else if (category2.isEmpty())
        FillCombo(m_ctx.db(), m_name, QStringLiteral("select 品名 from 材料品名表 where 类别 = ?"), {category});
    else
        FillCombo(m_ctx.db(), m_name, QStringLiteral("select 品名 from 材料品名表 where 类别 = ? and 类别2 = ?"),
                  {category, category2});
    m_name->setEditText(text);
}

void DirectReportWindow::pickProject()
{
    // Closing the picker without a choice clears the project.
    const auto chosen = pickers::pickOne(m_ctx, {39, QStringLiteral("项目选取")}, this);
    m_project->setText(chosen ? chosen->r1 : QString());
}

void DirectReportWindow::pickSupplier()
{
    const int mode = m_kind == Kind::Summary ? 6 : 5;
    const auto chosen = pickers::pickOne(m_ctx, {mode, QStringLiteral("供应商选取")}, this);
    m_supplier->setEditText(chosen ? chosen->r1 : QString());
}

void DirectReportWindow::pickSite()
{
    batch::pickPersonInto(m_ctx, m_kind == Kind::Summary ? 45 : 44, m_site, this);
}

MovementFilter DirectReportWindow::filter() const
{
    MovementFilter f;
    f.project = m_project->text();
    f.site = m_site->currentText();
    f.boxes = {{QStringLiteral("姓名"), m_supplier->currentText()},   {QStringLiteral("类别"), m_category->currentText()},
               {QStringLiteral("类别2"), m_category2->currentText()}, {QStringLiteral("品名"), m_name->currentText()},
               {QStringLiteral("施工单位"), m_unit->currentText()},    {QStringLiteral("领料人"), m_picker->currentText()},
               {QStringLiteral("采购人"), m_buyer->currentText()},     {QStringLiteral("进度标志"), m_stage->currentText()}};
    switch (m_payment->checkedId()) {
    case 1: f.payment = MovementFilter::Payment::Paid; break;
    case 2: f.payment = MovementFilter::Payment::Unpaid; break;
    case 3: f.payment = MovementFilter::Payment::OnSpot; break;
    default: f.payment = MovementFilter::Payment::All;
    }
    f.returnsOnly = m_returns->isChecked();
    f.startDate = m_from->text();
    f.endDate = m_to->text();
    return f;
}

bool DirectReportWindow::run()
{
    const MovementWhere where = buildMovementWhere(m_ctx.db(), m_ctx.session(), filter());
    switch (where.outcome) {
    case MovementWhere::Outcome::Ok: break;
    case MovementWhere::Outcome::NoProjectSites: m_ctx.prompt().message(kNoProjectSites); return false;
    case MovementWhere::Outcome::BadStartDate:
    case MovementWhere::Outcome::BadEndDate: {
        QLineEdit* box = where.outcome == MovementWhere::Outcome::BadStartDate ? m_from : m_to;
        m_ctx.prompt().message(kReportDateMessage);
        box->setFocus();
        box->selectAll();
        return false;
    }
    case MovementWhere::Outcome::Failed: return false;
    }
    const bool summary = m_kind == Kind::Summary;
    const int lines = summary ? buildDirectSummaryTables(m_ctx.db(), m_ctx.session(), where.where,
                                                         m_firstMode->isChecked() ? DirectSummaryMode::BySupplier
                                                                                  : DirectSummaryMode::AllSuppliers)
                              : buildDirectDetailTable(m_ctx.db(), m_ctx.session(), where.where);
    if (lines < 0)
        return false;
    if (lines == 0) {
        m_ctx.prompt().message(kNoReportRows);
        return false;
    }
    const QString table = summary ? directSummaryTable(m_ctx.session()) : m_ctx.session().printTable();
    const QString tpl = summary ? (m_firstMode->isChecked() ? kDirectSummaryBySupplier : kDirectSummaryAll)
                                : (m_firstMode->isChecked() ? kDirectDetailByDate : kDirectDetailGrouped);
    return ShowReport(m_ctx, table, tpl, {{QStringLiteral("Tjrq"), movementPeriodText(where)}});
}

void registerDirectReportWindows(WindowRegistry& registry)
{
    registry.add(QStringLiteral("大材直进直出明细报表"), [](AppContext& ctx, const WindowArgs&, QWidget* parent) {
        return new DirectReportWindow(ctx, DirectReportWindow::Kind::Detail, parent);
    });
    registry.add(QStringLiteral("大材直进直出统计报表"), [](AppContext& ctx, const WindowArgs&, QWidget* parent) {
        return new DirectReportWindow(ctx, DirectReportWindow::Kind::Summary, parent);
    });
}

} // namespace yq::reports
