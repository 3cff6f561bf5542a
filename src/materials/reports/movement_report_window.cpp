#include "materials/reports/movement_report_window.h"

#include "db/db.h"
#include "pickers/batch/batch_open.h"
#include "pickers/generic/generic_picker.h"
#include "report/show_report.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "session/session.h"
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

MovementReportWindow::MovementReportWindow(AppContext& ctx, const QString& window, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_kind(movementReportKind(window))
{
    const bool purchase = m_kind.panel == Panel::Purchase;
    setObjectName(m_kind.window);
    setWindowTitle(m_kind.caption);
    auto* layout = new QVBoxLayout(this);

    if (purchase) {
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
    }

    auto* grid = new QGridLayout;
    int row = 0;
    const auto addRow = [&](const QString& label, QWidget* field, QWidget* button = nullptr) {
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(field, row, 1);
        if (button)
            grid->addWidget(button, row, 2);
        ++row;
    };
    const auto smallButton = [this](const QString& name) {
        auto* b = namedButton(name, QStringLiteral("…"), this);
        b->setMaximumWidth(32);
        return b;
    };
    m_project = namedTextBox(QStringLiteral("Cmbxm"), this);
    m_project->setReadOnly(true);
    m_project->setEnabled(false);
    auto* projectButton = smallButton(QStringLiteral("Cmdxm"));
    addRow(QStringLiteral("项目名称"), m_project, projectButton);
    QPushButton* siteButton = nullptr;
    if (purchase) {
        m_site = namedCombo(QStringLiteral("CmbGd"), this, true);
        siteButton = smallButton(QStringLiteral("cmdgd"));
    } else {
        // Only a listed site can be chosen.
        m_site = new QComboBox(this);
        m_site->setObjectName(QStringLiteral("Combo1(2)"));
        m_site->setMinimumWidth(260);
        shadeOnFocus(m_site);
    }
    addRow(QStringLiteral("工地名称"), m_site, siteButton);
    for (const PanelBox& b : m_kind.boxes) {
        QComboBox* combo = namedCombo(b.object, this);
        m_boxes.insert(int(b.role), combo);
        QPushButton* button = nullptr;
        if (b.role == BoxRole::Supplier) {
            button = smallButton(QStringLiteral("Cmdgys"));
            combo->lineEdit()->setReadOnly(true);
            connect(button, &QPushButton::clicked, this, &MovementReportWindow::pickSupplier);
        }
        addRow(b.label, combo, button);
        connectBox(b, combo);
    }
    m_from = namedTextBox(purchase ? QStringLiteral("Txt(2)") : QStringLiteral("Txt(0)"), this);
    m_to = namedTextBox(purchase ? QStringLiteral("Txt(3)") : QStringLiteral("Txt(1)"), this);
    auto* fromButton = namedButton(purchase ? QStringLiteral("DTP(2)") : QStringLiteral("DTP(0)"), QStringLiteral("…"), this);
    auto* toButton = namedButton(purchase ? QStringLiteral("DTP(3)") : QStringLiteral("DTP(1)"), QStringLiteral("…"), this);
    for (QLineEdit* box : {m_from, m_to}) {
        shadeOnFocus(box);
        box->setText(m_ctx.clock().today().toString(QStringLiteral("yyyy-MM-dd")));
    }
    addRow(QStringLiteral("开始日期"), m_from, fromButton);
    addRow(QStringLiteral("结束日期"), m_to, toButton);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    if (m_kind.modes.size() > 1) {
        auto* frame = new QGroupBox(QStringLiteral("报表显示方式"), this);
        frame->setObjectName(QStringLiteral("Frame1"));
        auto* modes = new QHBoxLayout(frame);
        for (int i = 0; i < m_kind.modes.size(); ++i) {
            auto* option = new QRadioButton(m_kind.modes[i].caption, frame);
            option->setObjectName(QStringLiteral("Optfs(%1)").arg(i));
            option->setChecked(i == 0);
            if (i == 0)
                m_firstMode = option;
            modes->addWidget(option);
        }
        layout->addWidget(frame);
    }

    auto* buttons = new QHBoxLayout;
    auto* ok = namedButton(purchase ? QStringLiteral("Command2") : QStringLiteral("cmd"), QStringLiteral("确定"), this);
    auto* exit = namedButton(purchase ? QStringLiteral("Command3") : QStringLiteral("cmd1"), QStringLiteral("退出"), this);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(exit);
    layout->addLayout(buttons);

    fillLists();
    connect(projectButton, &QPushButton::clicked, this, &MovementReportWindow::pickProject);
    if (siteButton)
        connect(siteButton, &QPushButton::clicked, this,
                [this] { batch::pickPersonInto(m_ctx, m_kind.siteBatchMode, m_site, this); });
    connect(fromButton, &QPushButton::clicked, this, [this] { pickDateInto(m_ctx, m_from); });
    connect(toButton, &QPushButton::clicked, this, [this] { pickDateInto(m_ctx, m_to); });
    connect(ok, &QPushButton::clicked, this, &MovementReportWindow::run);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    installEnterNavigation(this);
    resize(520, purchase ? 640 : 520);
}

void MovementReportWindow::connectBox(const PanelBox& box, QComboBox* combo)
{
    switch (box.role) {
    case BoxRole::Unit:
        if (m_kind.panel == Panel::Stock)
            onFocusIn(combo, [this] { refillUnits(); });
        break;
    case BoxRole::Handler: onFocusIn(combo, [this] { refillHandlers(); }); break;
    case BoxRole::Stage: onFocusIn(combo, [this] { refillStages(); }); break;
    case BoxRole::Category2: onFocusIn(combo, [this] { refillSubCategories(); }); break;
    case BoxRole::Name: onFocusIn(combo, [this] { refillNames(); }); break;
    case BoxRole::Spec: onFocusIn(combo, [this] { refillSpecs(); }); break;
    case BoxRole::Supplier:
    case BoxRole::Buyer:
    case BoxRole::Category: break;
    }
}

QString MovementReportWindow::textOf(BoxRole role) const
{
    const QComboBox* box = boxOf(role);
    return box ? trimmedText(box) : QString();
}

int MovementReportWindow::mode() const
{
    return m_firstMode && !m_firstMode->isChecked() ? 1 : 0;
}

void MovementReportWindow::fillLists()
{
    Db& db = m_ctx.db();
    const SqlClause scope = m_ctx.session().sites.in(QStringLiteral("工地名称"));
    FillCombo(db, m_site, QStringLiteral("select 工地名称 from 工地名称 where ") + scope.sql + QStringLiteral(" order by 工地名称"),
              scope.args);
    m_site->setCurrentIndex(-1);
    if (m_site->isEditable())
        m_site->setEditText({});
    FillCombo(db, boxOf(BoxRole::Category), QStringLiteral("select distinct 类别 from 材料品名表"));
    if (QComboBox* supplier = boxOf(BoxRole::Supplier); supplier && m_kind.table != QStringLiteral("大材直进直出表"))
        FillCombo(db, supplier,
                  QStringLiteral("select distinct 供应商名称 from 原材料供应商 where 类别 like '1___' order by 供应商名称"));
    if (m_kind.panel == Panel::Purchase && boxOf(BoxRole::Unit)) {
        FillCombo(db, boxOf(BoxRole::Unit), QStringLiteral("select distinct 承包商名称 from 承包商"));
        FillComboKeep(db, boxOf(BoxRole::Unit), QStringLiteral("select 名称 from 工种"));
    }
    if (m_kind.panel == Panel::Purchase && boxOf(BoxRole::Handler))
        FillCombo(db, boxOf(BoxRole::Handler), QStringLiteral("select distinct 提货人姓名 from 提货人"));
    if (boxOf(BoxRole::Buyer))
        FillCombo(db, boxOf(BoxRole::Buyer), QStringLiteral("select 姓名 from 员工表"));
    for (QComboBox* box : std::as_const(m_boxes))
        box->setEditText({});
}

// The receiving units of the site the box names now, then every trade: a
// trade can stand as the receiving department.
void MovementReportWindow::refillUnits()
{
    QComboBox* box = boxOf(BoxRole::Unit);
    const QString site = trimmedText(m_site);
    if (site.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("工地名称不能为空，请选择工地名称！"));
        m_site->setFocus();
        return;
    }
    const QString text = box->currentText();
    Db& db = m_ctx.db();
    FillCombo(db, box,
              QStringLiteral("select 承包商名称 from 承包商 where 工地编号 in (select 工地编号 from 工地名称 where 工地名称 = ?)"),
              {site});
    FillComboKeep(db, box, QStringLiteral("select 名称 from 工种"));
    box->setEditText(text);
}

// Collectors of the unit and site the boxes name now (not those of an
// earlier visit), then the employees of a trade chosen as department.
void MovementReportWindow::refillHandlers()
{
    QComboBox* box = boxOf(BoxRole::Handler);
    const QString text = box->currentText();
    const QString unit = textOf(BoxRole::Unit);
    Db& db = m_ctx.db();
    if (m_kind.panel == Panel::Purchase) {
        FillCombo(db, box, QStringLiteral("select distinct 提货人姓名 from 提货人"));
    } else {
        const QString site = trimmedText(m_site);
        if (site.isEmpty() || unit.isEmpty()) {
            box->clear();
            m_ctx.prompt().message(m_kind.handlerMessage);
            return;
        }
        FillCombo(db, box,
                  QStringLiteral("select 提货人姓名 from 提货人 where 工地编号 in (select 工地编号 from 工地名称 where 工地名称 = ?) "
                                 "and 承包商编号 in (select 承包商编号 from 承包商 where 承包商名称 = ? and 工地编号 in "
                                 "(select 工地编号 from 工地名称 where 工地名称 = ?))"),
                  {site, unit, site});
    }
    FillComboKeep(db, box, QStringLiteral("select 姓名 from 员工表 where 工种 = ?"), {unit});
    box->setEditText(text);
}

void MovementReportWindow::refillStages()
{
    QComboBox* box = boxOf(BoxRole::Stage);
    const QString site = trimmedText(m_site);
    if (m_kind.panel == Panel::Stock && site.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("请选择工地名称！"));
        m_site->setFocus();
        return;
    }
    const QString text = box->currentText();
    FillCombo(m_ctx.db(), box,
              QStringLiteral("select 进度标志 from 工程进度表 where 工地编号 in (select 工地编号 from 工地名称 where "
                             "工地名称 = ?) order by 进度标志"),
              {site});
    box->setEditText(text);
}

void MovementReportWindow::refillSubCategories()
{
    QComboBox* box = boxOf(BoxRole::Category2);
    const QString text = box->currentText();
    const QString category = textOf(BoxRole::Category);
    if (!category.isEmpty()) {
        FillCombo(m_ctx.db(), box, QStringLiteral("select distinct 类别2 from 材料品名表 where 类别 = ?"), {category});
    } else if (m_kind.summary && m_kind.panel == Panel::Purchase) {
        FillCombo(m_ctx.db(), box, QStringLiteral("select distinct 类别2 from 材料品名表"));
    } else {
        m_ctx.prompt().message(QStringLiteral("请先选择一级类别！"));
        return;
    }
    box->setEditText(text);
}

void MovementReportWindow::refillNames()
{
    QComboBox* box = boxOf(BoxRole::Name);
    const QString text = box->currentText();
    const QString category = textOf(BoxRole::Category);
    const QString category2 = textOf(BoxRole::Category2);
    if (category.isEmpty())
        FillCombo(m_ctx.db(), box, QStringLiteral("select distinct 品名 from 材料品名表"));
    else if (category2.isEmpty())
        FillCombo(m_ctx.db(), box, QStringLiteral("select distinct 品名 from 材料品名表 where 类别 = ?"), {category});
    else
        FillCombo(m_ctx.db(), box, QStringLiteral("select distinct 品名 from 材料品名表 where 类别 = ? and 类别2 = ?"),
                  {category, category2});
    box->setEditText(text);
}

void MovementReportWindow::refillSpecs()
{
    QComboBox* box = boxOf(BoxRole::Spec);
    const QString name = textOf(BoxRole::Name);
    if (name.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("请选择品名！"));
        boxOf(BoxRole::Name)->setFocus();
        return;
    }
    const QString text = box->currentText();
    const QString category = textOf(BoxRole::Category);
    if (category.isEmpty())
        FillCombo(m_ctx.db(), box, QStringLiteral("select distinct 规格 from 材料规格表 where 品名 = ?"), {name});
    else
        FillCombo(m_ctx.db(), box, QStringLiteral("select distinct 规格 from 材料规格表 where 品名 = ? and 类别 = ?"),
                  {name, category});
    box->setEditText(text);
}

void MovementReportWindow::pickProject()
{
    // Closing the picker without a choice clears the project.
    const auto chosen = pickers::pickOne(m_ctx, {m_kind.projectMode, QStringLiteral("项目选取")}, this);
    m_project->setText(chosen ? chosen->r1 : QString());
}

void MovementReportWindow::pickSupplier()
{
    const auto chosen = pickers::pickOne(m_ctx, {m_kind.supplierMode, QStringLiteral("供应商选取")}, this);
    boxOf(BoxRole::Supplier)->setEditText(chosen ? chosen->r1 : QString());
}

MovementFilter MovementReportWindow::filter() const
{
    MovementFilter f;
    f.project = m_project->text();
    f.site = m_site->currentText();
    for (const PanelBox& b : m_kind.boxes)
        f.boxes.append({b.column, boxOf(b.role)->currentText()});
    if (m_payment) {
        switch (m_payment->checkedId()) {
        case 1: f.payment = MovementFilter::Payment::Paid; break;
        case 2: f.payment = MovementFilter::Payment::Unpaid; break;
        case 3: f.payment = MovementFilter::Payment::OnSpot; break;
        default: f.payment = MovementFilter::Payment::All;
        }
    }
    f.returnsOnly = m_returns && m_returns->isChecked();
    f.startDate = m_from->text();
    f.endDate = m_to->text();
    return f;
}

bool MovementReportWindow::run()
{
    const MovementWhere where =
        buildMovementWhere(m_ctx.db(), m_ctx.session(), filter(), m_kind.filterColumns());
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
    const int rows = buildMovementReport(m_ctx.db(), m_ctx.session(), m_kind, where.where, mode());
    if (rows < 0) {
        m_ctx.prompt().message(QStringLiteral("建立查询表失败，请稍后再试！"));
        return false;
    }
    if (rows == 0 && !m_kind.noRows.isEmpty()) {
        m_ctx.prompt().message(m_kind.noRows);
        return false;
    }
    return ShowReport(m_ctx, movementReportTable(m_ctx.session(), m_kind, mode()), m_kind.modes.value(mode()).tpl,
                      {{m_kind.formula, movementPeriodText(where)}});
}

void registerMovementReportWindows(WindowRegistry& registry)
{
    for (const MovementReportKind& kind : movementReportKinds()) {
        const QString name = kind.window;
        registry.add(name, [name](AppContext& ctx, const WindowArgs&, QWidget* parent) {
            return new MovementReportWindow(ctx, name, parent);
        });
    }
}

} // namespace yq::reports
