#include "admin/sites/site_window.h"

#include "admin/oppwd/op_password_prompt.h"
#include "admin/oppwd/op_passwords.h"
#include "admin/regions/region_boxes.h"
#include "admin/regions/region_catalogue.h"
#include "admin/rights/tree_nodes.h"
#include "admin/sites/org_tree.h"
#include "admin/sites/projects.h"
#include "admin/sites/site_lists.h"
#include "admin/sites/site_numbers.h"
#include "admin/sites/site_purge.h"
#include "admin/sites/sites.h"
#include "db/db.h"
#include "pickers/generic/generic_picker.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/enter_navigation.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "ui/screen_fit.h"
#include "ui/window_registry.h"
#include "util/numbers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace yq {

using namespace sites;

namespace {

const QString kSiteListFormat =
    QStringLiteral("^工地编号|<工地名称|^结构|建筑面积|项目地址|开始日期|竣工日期 |预算金额|材料入库流程 |");
const QString kUnitsFormat = QStringLiteral("^编号|<领料单位 ");
const QString kPickersFormat = QStringLiteral("^编号|^姓名");
const QString kStagesFormat = QStringLiteral("^进度编号|^进度名称");
const QString kSaveAndContinue = QStringLiteral("保存成功，是否继续添加下一条记录?");
const QString kChooseSite = QStringLiteral("请先在左边目录树中选择要设置的工地！");
const QString kFocusStyle = QStringLiteral(":focus { background-color: %1; }").arg(kFocusShade.name());

QString shown(const QVariant& v)
{
    return isNothing(v) ? QString() : v.toString();
}

QString shownNumber(const QVariant& v)
{
    return isNothing(v) ? QStringLiteral("0") : plainNumber(v.toDouble());
}

QPushButton* button(const QString& caption, int index, std::array<QPushButton*, 17>& all, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QStringLiteral("Command1(%1)").arg(index));
    b->setAutoDefault(false);
    all[index] = b;
    return b;
}

QLineEdit* lineEdit(const QString& name, QWidget* parent, int maxLength = 0)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

QComboBox* combo(const QString& name, QWidget* parent, const QStringList& items = {})
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->addItems(items);
    c->setCurrentIndex(-1);
    c->clearEditText();
    return c;
}

void fillGrid(ListGrid& grid, const QList<NumberedName>& entries)
{
    QList<QStringList> rows;
    for (const NumberedName& e : entries)
        rows.append({QString::number(e.number), e.name});
    grid.appendRows(rows);
}

} // namespace

// Receiving units and progress stages of the shown site: number, name and
// the three buttons of each panel.
struct SiteWindow::SitePanel {
    const SiteListKind& kind;
    int numberBox;  // Text1(n)
    int nameBox;
    std::array<int, 3> buttons;  // new, save, delete
    QString emptyName;
};

const SiteWindow::SitePanel& SiteWindow::unitsPanel()
{
    static const SitePanel p{unitsKind(), 2, 3, {3, 4, 10}, QStringLiteral("施工单位名称不能为空！")};
    return p;
}

const SiteWindow::SitePanel& SiteWindow::stagesPanel()
{
    static const SitePanel p{stagesKind(), 11, 12, {12, 13, 15}, QStringLiteral("进度名称不能为空！")};
    return p;
}

SiteWindow::SiteWindow(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("gdcs"));
    setWindowTitle(QStringLiteral("工地参数设置"));
    buildLayout();
    installEnterNavigation(this);

    m_editState = StateNone;
    m_cmd[9]->setEnabled(false);
    m_cmd[10]->setEnabled(false);
    reloadTree();
    m_grids[1]->setFormat(kUnitsFormat);
    m_grids[1]->setColWidthsTwips({800, 2800});
    m_grids[2]->setFormat(kPickersFormat);
    m_grids[2]->setColWidthsTwips({800, 2100});
    m_grids[3]->setFormat(kStagesFormat);
    m_grids[3]->setColWidthsTwips({800, 2600});
    blankDates();
    m_tab->setCurrentIndex(0);
}

// ---------------------------------------------------------------- layout

void SiteWindow::buildLayout()
{
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 10, 11, 12})
        m_text1[i] = lineEdit(QStringLiteral("Text1(%1)").arg(i), this);
    m_text1[0]->setMaxLength(10);
    m_text1[1]->setMaxLength(50);
    m_text1[3]->setMaxLength(20);
    m_text1[4]->setMaxLength(20);
    m_text1[12]->setMaxLength(10);
    m_text1[5]->hide();  // storeys: kept, never shown
    for (int i : {0, 2, 6, 11})
        m_text1[i]->setEnabled(false);
    for (int i = 0; i < 17; ++i)
        m_txtxm[i] = lineEdit(QStringLiteral("Txtxm(%1)").arg(i), this);
    m_txtxm[0]->setMaxLength(15);
    m_txtxm[0]->setEnabled(false);
    m_txtxm[1]->setMaxLength(25);
    for (int i = 9; i <= 16; ++i) {
        m_txtxm[i]->setMaxLength(15);
        m_txtxm[i]->setAlignment(Qt::AlignRight);
        numbersOnly(m_txtxm[i], QStringLiteral("必须为数字"));
    }
    for (int i : {8, 10}) {
        m_text1[i]->setMaxLength(25);
        m_text1[i]->setAlignment(Qt::AlignRight);
        numbersOnly(m_text1[i], QStringLiteral("必须为数字"));
    }
    for (int i = 0; i < 4; ++i) {
        m_ratio[i] = lineEdit(QStringLiteral("TxtYj(%1)").arg(i), this);
        m_ratio[i]->setAlignment(Qt::AlignRight);
        numbersOnly(m_ratio[i], QStringLiteral("必须为数字!"));
        m_warn[i] = new QCheckBox(QStringLiteral("预警开关"), this);
        m_warn[i]->setObjectName(QStringLiteral("CkYj(%1)").arg(i));
    }
    m_structure = new QPlainTextEdit(this);
    m_structure->setObjectName(QStringLiteral("Text1(7)"));
    m_address = new QPlainTextEdit(this);
    m_address->setObjectName(QStringLiteral("Text1(9)"));
    for (QPlainTextEdit* e : {m_structure, m_address}) {
        e->setMaximumHeight(48);
        connect(e, &QPlainTextEdit::textChanged, e, [e] {
            if (e->toPlainText().size() > 25)
                e->setPlainText(e->toPlainText().left(25));
        });
    }
    for (int i = 0; i < 2; ++i) {
        m_date[i] = lineEdit(QStringLiteral("TxtRq(%1)").arg(i), this);
        m_datePicker[i] = new QDateEdit(m_ctx.clock().today(), this);
        m_datePicker[i]->setObjectName(QStringLiteral("DTP(%1)").arg(i));
        m_datePicker[i]->setCalendarPopup(true);
        m_datePicker[i]->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        connect(m_datePicker[i], &QDateEdit::dateChanged, this,
                [this, i](QDate d) { m_date[i]->setText(d.toString(QStringLiteral("yyyy-MM-dd"))); });
    }
    m_company = combo(QStringLiteral("CmbGs"), this);
    m_projectCombo = combo(QStringLiteral("CmbSsXm"), this);
    m_projectName = lineEdit(QStringLiteral("TxtssXM"), this, 25);
    m_projectName->setEnabled(false);
    m_unit = combo(QStringLiteral("Cmbdw"), this, {"平方米", "立方米", "公里数", "千瓦"});
    m_flow = combo(QStringLiteral("CmbRkLc"), this, {kPlanFlow, kFreeFlow});
    m_planAudit = combo(QStringLiteral("CmbShLc"), this, {"需要审核", "不需要审核"});
    m_planAudit->hide();
    m_region[0] = combo(QStringLiteral("Cmbxz(0)"), this, RegionCatalogue::provinces());
    m_region[1] = combo(QStringLiteral("Cmbxz(1)"), this);
    m_region[2] = combo(QStringLiteral("Cmbxz(2)"), this);
    connectRegionBoxes(m_region[0], m_region[1], m_region[2]);
    for (QWidget* w : std::initializer_list<QWidget*>{m_text1[0], m_text1[1], m_text1[2], m_text1[3], m_text1[4],
                                                      m_text1[6], m_text1[8], m_text1[10], m_text1[11], m_text1[12],
                                                      m_structure, m_address, m_date[0], m_date[1], m_flow})
        w->setStyleSheet(kFocusStyle);

    // The company and project boxes are filled afresh each time they are entered.
    const auto refillOnFocus = [this](QComboBox* box, QString sql) {
        const auto hook = [this, box, sql](QEvent* e) {
            if (e->type() == QEvent::FocusIn)
                FillCombo(m_ctx.db(), box, sql);
            return false;
        };
        new EventHook(box, hook);
        new EventHook(box->lineEdit(), hook);
    };
    refillOnFocus(m_company, QStringLiteral("select 分包商名称 from 分包商 where 公司下属标志=1"));
    refillOnFocus(m_projectCombo, QStringLiteral("select 工程项目名称 from 工程项目表"));
    connect(m_projectCombo, &QComboBox::textActivated, m_projectName, &QLineEdit::setText);
    connect(m_projectCombo->lineEdit(), &QLineEdit::textEdited, m_projectName, &QLineEdit::setText);
    connect(m_flow, &QComboBox::activated, this, &SiteWindow::receiptFlowClicked);
    new EventHook(m_flow->lineEdit(), [this](QEvent* e) {
        if (e->type() == QEvent::MouseButtonDblClick)
            m_opt[0]->setChecked(true);
        return false;
    });

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("Tree"));
    m_tree->setHeaderHidden(true);
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { loadNode(item); });

    for (int i = 0; i < 4; ++i) {
        m_grids[i] = new ListGrid(this);
        m_grids[i]->setObjectName(QStringLiteral("Fgd1(%1)").arg(i));
        m_grids[i]->setFixedCols(0);  // the first column is the record's own number
        if (i > 0)
            connect(m_grids[i], &QAbstractItemView::clicked, this, [this, i] { listClicked(i); });
    }
    m_grids[0]->hide();

    m_tab = new QTabWidget(this);
    m_tab->setObjectName(QStringLiteral("STab"));
    // The pages scroll on small screens instead of pushing the window off them.
    m_tab->addTab(scrollable(buildProjectTab()), QStringLiteral("工程项目设置"));
    m_tab->addTab(scrollable(buildSiteTab()), QStringLiteral("工地设置"));

    auto* middle = new QVBoxLayout;
    middle->addWidget(m_grids[0]);
    middle->addWidget(m_tree, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(m_tab, 3);
    top->addLayout(middle, 1);
    top->addWidget(scrollable(buildListsPanel()), 3);
    auto* root = new QVBoxLayout(this);
    root->addLayout(top, 1);
    for (const char* line : {"操作说明：1、先进行工程项目设置，然后再进行工地设置（分为2层第一层是项目在项目下面设置工地）",
                             "2、施工单位、领料人和工程进度设置都是首先在目录树中子项中选择要操作的工地，然后在对应设置栏中进行操作",
                             "3、工地名称一旦确定请不要轻易更改"})
        root->addWidget(new QLabel(QString::fromUtf8(line), this));
}

QWidget* SiteWindow::buildProjectTab()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout;
    const QStringList labels{"工程项目编号 *", "工程项目名称 *", "建设单位", "建设方代表", "建设方联系电话",
                             "监理单位", "监理方代表", "监理方联系电话", "承建单位"};
    for (int i = 0; i < labels.size(); ++i)
        form->addRow(labels[i], m_txtxm[i]);
    form->addRow(QStringLiteral("所属公司"), m_company);
    auto* note = new QLabel(QStringLiteral("备注:所属公司在【参数设置】=》公司及合同主体设置 "), page);
    note->setStyleSheet(QStringLiteral("color: red"));
    form->addRow(QString(), note);
    auto* budgets = new QGroupBox(QStringLiteral("项目总预算设置"), page);
    auto* budgetForm = new QFormLayout(budgets);
    const QStringList heads{"项目材料总预算", "项目人工费总预算", "项目机械费总预算", "项目其它费用总预算"};
    for (int i = 0; i < 4; ++i) {
        auto* row = new QHBoxLayout;
        row->addWidget(m_txtxm[9 + i]);
        row->addWidget(new QLabel(QStringLiteral("元"), budgets));
        budgetForm->addRow(heads[i], row);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button(QStringLiteral("添加"), 2, m_cmd, page));
    buttons->addWidget(button(QStringLiteral("保存"), 5, m_cmd, page));
    buttons->addWidget(button(QStringLiteral("删除"), 8, m_cmd, page));
    buttons->addWidget(button(QStringLiteral("刷新"), 16, m_cmd, page));
    connect(m_cmd[2], &QPushButton::clicked, this, &SiteWindow::newProject);
    connect(m_cmd[5], &QPushButton::clicked, this, &SiteWindow::saveProject);
    connect(m_cmd[8], &QPushButton::clicked, this, &SiteWindow::deleteProject);
    connect(m_cmd[16], &QPushButton::clicked, this, &SiteWindow::refreshProject);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(budgets);
    layout->addStretch();
    layout->addLayout(buttons);
    return page;
}

QWidget* SiteWindow::buildSiteTab()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("工地编号 *"), m_text1[0]);
    form->addRow(QStringLiteral("工地名称 *"), m_text1[1]);
    auto* budget = new QHBoxLayout;
    budget->addWidget(m_text1[10]);
    budget->addWidget(new QLabel(QStringLiteral("元"), page));
    form->addRow(QStringLiteral("总预算金额"), budget);
    form->addRow(QStringLiteral("结构"), m_structure);
    auto* project = new QHBoxLayout;
    project->addWidget(m_projectName);
    project->addWidget(m_projectCombo);
    auto* pick = new QToolButton(page);
    pick->setObjectName(QStringLiteral("Cmdxm"));
    pick->setText(QStringLiteral("…"));
    connect(pick, &QToolButton::clicked, this, &SiteWindow::chooseProject);
    project->addWidget(pick);
    form->addRow(QStringLiteral("所属工程项目 *"), project);
    auto* quantity = new QHBoxLayout;
    quantity->addWidget(m_text1[8]);
    quantity->addWidget(m_unit);
    form->addRow(QStringLiteral("总工程量"), quantity);
    form->addRow(QStringLiteral("材料入库流程设置 *"), m_flow);
    auto* region = new QHBoxLayout;
    for (int i = 0; i < 3; ++i)
        region->addWidget(m_region[i]);
    form->addRow(QStringLiteral("省份/城市/区县"), region);
    auto* control = new QGroupBox(QStringLiteral("材料控制流程设置 *"), page);
    auto* controlLayout = new QVBoxLayout(control);
    auto* group = new QButtonGroup(this);
    const QStringList options{"不控制", "预算控制计划超量仅提示", "预算控制计划不允许超量", "预算控制入库超量仅提示",
                              "预算控制入库不允许超量"};
    for (int i = 0; i < 5; ++i) {
        m_opt[i] = new QRadioButton(options[i], control);
        m_opt[i]->setObjectName(QStringLiteral("Opt(%1)").arg(i));
        group->addButton(m_opt[i], i);
        controlLayout->addWidget(m_opt[i]);
    }
    form->addRow(control);
    form->addRow(QStringLiteral("详细地址"), m_address);
    for (int i = 0; i < 2; ++i) {
        auto* date = new QHBoxLayout;
        date->addWidget(m_date[i]);
        date->addWidget(m_datePicker[i]);
        form->addRow(i == 0 ? QStringLiteral("开始日期 *") : QStringLiteral("竣工日期"), date);
    }
    auto* budgets = new QGroupBox(QStringLiteral("工地预算设置"), page);
    auto* budgetForm = new QFormLayout(budgets);
    const QStringList heads{"工地材料总预算", "工地人工费总预算", "工地机械费总预算", "其它费用总预算"};
    for (int i = 0; i < 4; ++i) {
        auto* row = new QHBoxLayout;
        row->addWidget(m_txtxm[13 + i]);
        row->addWidget(new QLabel(QStringLiteral("元"), budgets));
        row->addWidget(m_warn[i]);
        row->addWidget(new QLabel(QStringLiteral("预警比例"), budgets));
        row->addWidget(m_ratio[i]);
        row->addWidget(new QLabel(QStringLiteral("%"), budgets));
        budgetForm->addRow(heads[i], row);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button(QStringLiteral("添加"), 0, m_cmd, page));
    buttons->addWidget(button(QStringLiteral("保存"), 1, m_cmd, page));
    buttons->addWidget(button(QStringLiteral("删除"), 9, m_cmd, page));
    buttons->addWidget(button(QStringLiteral("刷新"), 14, m_cmd, page));
    auto* audit = new QPushButton(QStringLiteral("审核级别设置"), page);
    audit->setObjectName(QStringLiteral("CmdSh"));
    audit->setAutoDefault(false);
    buttons->addWidget(audit);
    connect(m_cmd[0], &QPushButton::clicked, this, &SiteWindow::newSite);
    connect(m_cmd[1], &QPushButton::clicked, this, &SiteWindow::saveSite);
    connect(m_cmd[9], &QPushButton::clicked, this, &SiteWindow::deleteSite);
    connect(m_cmd[14], &QPushButton::clicked, this, &SiteWindow::refreshSite);
    connect(audit, &QPushButton::clicked, this, &SiteWindow::auditSettings);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(budgets);
    layout->addLayout(buttons);
    return page;
}

QWidget* SiteWindow::buildListsPanel()
{
    auto* panel = new QWidget(this);
    const auto section = [&](const QString& heading, ListGrid* grid, QLineEdit* number, const QString& nameLabel,
                             QLineEdit* name, std::array<int, 3> cmds, const QString& note) {
        auto* box = new QGroupBox(heading, panel);
        auto* fields = new QFormLayout;
        fields->addRow(QStringLiteral("编号"), number);
        fields->addRow(nameLabel, name);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(button(QStringLiteral("添加"), cmds[0], m_cmd, box));
        buttons->addWidget(button(QStringLiteral("保存"), cmds[1], m_cmd, box));
        buttons->addWidget(button(QStringLiteral("删除"), cmds[2], m_cmd, box));
        auto* layout = new QVBoxLayout(box);
        layout->addWidget(grid, 1);
        layout->addLayout(fields);
        layout->addLayout(buttons);
        if (!note.isEmpty()) {
            auto* label = new QLabel(note, box);
            label->setWordWrap(true);
            layout->addWidget(label);
        }
        return box;
    };
    auto* top = new QHBoxLayout;
    top->addWidget(section(QStringLiteral("领料单位或领料部门设置"), m_grids[1], m_text1[2], QStringLiteral("领料单位"),
                           m_text1[3], {3, 4, 10}, QStringLiteral("注：这里的分包商与分包合同中的乙方相对应")));
    top->addWidget(section(QStringLiteral("领料人设置"), m_grids[2], m_text1[6], QStringLiteral("姓名"), m_text1[4],
                           {6, 7, 11}, {}));
    auto* layout = new QVBoxLayout(panel);
    layout->addLayout(top, 1);
    layout->addWidget(section(QStringLiteral("分部工程或进度设置"), m_grids[3], m_text1[11], QStringLiteral("名称"),
                              m_text1[12], {12, 13, 15},
                              QStringLiteral("注意：在材料出库和原材料使用直观图，成本统计中将使用到，便于统计和查询每个进度材料的"
                                             "使用量。")),
                      1);
    const std::pair<int, void (SiteWindow::*)()> actions[] = {
        {10, &SiteWindow::deleteUnit}, {6, &SiteWindow::newPicker}, {7, &SiteWindow::savePicker},
        {11, &SiteWindow::deletePicker}, {15, &SiteWindow::deleteStage}};
    for (const auto& [index, action] : actions)
        connect(m_cmd[index], &QPushButton::clicked, this, action);
    for (const SitePanel* p : {&unitsPanel(), &stagesPanel()}) {
        connect(m_cmd[p->buttons[0]], &QPushButton::clicked, this, [this, p] { newEntry(*p); });
        connect(m_cmd[p->buttons[1]], &QPushButton::clicked, this, [this, p] { saveEntryOf(*p); });
    }
    return panel;
}

// Budget, quantity and ratio boxes take digits, the point, Backspace and
// Enter; any other typed key is refused with a message.
void SiteWindow::numbersOnly(QLineEdit* box, const QString& message)
{
    new EventHook(box, [this, message](QEvent* e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        switch (k->key()) {
        case Qt::Key_Backspace: case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Tab: case Qt::Key_Backtab:
        case Qt::Key_Delete: case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Home: case Qt::Key_End:
        case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt:
        case Qt::Key_Meta:
            return false;
        default:
            break;
        }
        const QString t = k->text();
        if (!(k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier))) {
            if (t.isEmpty())
                return false;  // function keys and the like
            if (t.size() == 1 && (t[0].isDigit() || t[0] == QLatin1Char('.')))
                return false;
        }
        m_ctx.prompt().message(message);
        return true;
    });
}

// ---------------------------------------------------------------- helpers

QString SiteWindow::text1(int i) const
{
    if (i == 7)
        return m_structure->toPlainText();
    if (i == 9)
        return m_address->toPlainText();
    return m_text1[i]->text();
}

void SiteWindow::setText1(int i, const QString& text)
{
    if (i == 7)
        m_structure->setPlainText(text);
    else if (i == 9)
        m_address->setPlainText(text);
    else
        m_text1[i]->setText(text);
}

void SiteWindow::clearText1(std::initializer_list<int> indices)
{
    for (int i : indices)
        setText1(i, QString());
}

void SiteWindow::clearTxtxm(int from, int to)
{
    for (int i = from; i <= to; ++i)
        m_txtxm[i]->clear();
}

void SiteWindow::blankDates()
{
    for (int i = 0; i < 2; ++i) {
        const QSignalBlocker block(m_datePicker[i]);
        m_datePicker[i]->setDate(m_ctx.clock().today());
        m_date[i]->clear();
    }
}

void SiteWindow::reloadTree()
{
    fillTree(*m_tree, loadSiteTree(m_ctx.db(), m_ctx.session().sites));
    clearTxtxm(0, 16);
    m_company->clearEditText();
    for (QComboBox* c : m_region)
        c->clearEditText();
    if (m_tree->topLevelItemCount() > 0)
        m_tree->topLevelItem(0)->setExpanded(true);
    m_loadedProject.clear();
}

void SiteWindow::loadSiteList()
{
    ListGrid& grid = *m_grids[0];
    grid.clearRows();
    grid.setFormat(kSiteListFormat);
    grid.setColWidthsTwips({800, 2000, 1200, 1500, 1500, 1500, 1500, 1500, 1500});
    m_ctx.db().keepAlive();
    const SqlClause scope = m_ctx.session().sites.in(QStringLiteral("工地名称"));
    const Rows rows = m_ctx.db().rows(QStringLiteral("select 工地编号,工地名称,结构,建筑面积,项目地址,开始日期,竣工日期,"
                                                     "预算金额,材料入库流程,单位 from 工地名称 where") +
                                          scope.sql + QStringLiteral(" order by 工地编号"),
                                      scope.args);
    if (!rows.ok)
        return;
    QList<QStringList> cells;
    for (const QSqlRecord& r : rows)
        cells.append({shown(r.value(0)), shown(r.value(1)), shown(r.value(2)), shownNumber(r.value(3)),
                      shown(r.value(4)), shown(r.value(5)), shown(r.value(6)), shownNumber(r.value(7)),
                      shown(r.value(8)), shown(r.value(9))});
    grid.appendRows(cells);
    grid.setEnabled(true);
    m_grids[1]->setEnabled(!rows.empty());
    clearText1({0, 1, 5, 7, 8, 9, 10});
    blankDates();
    m_flow->clearEditText();
    m_unit->clearEditText();
    clearTxtxm(13, 16);
    grid.show();
}

void SiteWindow::resetSiteList()
{
    loadSiteList();
    clearText1({0, 1, 5, 7, 8, 9, 10});
    blankDates();
}

void SiteWindow::receiptFlowClicked()
{
    const QString flow = m_flow->currentText().trimmed();
    if (flow == kPlanFlow && (m_opt[3]->isChecked() || m_opt[4]->isChecked()))
        m_opt[0]->setChecked(true);
    else if (flow == kFreeFlow && (m_opt[1]->isChecked() || m_opt[2]->isChecked()))
        m_opt[0]->setChecked(true);
}

// ---------------------------------------------------------------- tree

void SiteWindow::loadNode(QTreeWidgetItem* node)
{
    if (!node)
        return;
    clearTxtxm(0, 16);
    clearText1({0, 1, 5, 7, 8, 9, 10});
    m_date[0]->clear();
    m_date[1]->clear();
    m_flow->clearEditText();
    m_projectCombo->clearEditText();
    m_projectName->clear();
    for (QComboBox* c : m_region)
        c->clearEditText();
    m_text1[1]->setEnabled(false);
    for (int i = 1; i < 4; ++i)
        m_grids[i]->clearRows();
    m_loadedProject.clear();
    m_txtxm[0]->setEnabled(false);  // a loaded project keeps its number

    const QString number = nodeCode(node->data(0, Qt::UserRole).toString());
    const NodeKind kind = nodeKind(number);
    if (kind == NodeKind::Company)
        return;
    Db& db = m_ctx.db();
    db.keepAlive();
    if (kind == NodeKind::Project) {
        m_txtxm[0]->setText(number);
        m_txtxm[1]->setText(node->text(0));
        if (const auto row = projectRow(db, number)) {
            const QStringList parties{"建设单位", "建设单位代表", "建设单位联系电话", "监理单位", "监理单位代表",
                                      "监理单位联系电话", "承建单位"};
            for (int i = 0; i < parties.size(); ++i)
                m_txtxm[2 + i]->setText(shown(row->value(parties[i])));
            const QString company = shown(row->value(QStringLiteral("所属公司")));
            if (!company.isEmpty())
                m_company->setEditText(companyName(db, company));
            const QStringList budgets{"材料费预算", "人工费预算", "机械费预算", "其它费预算"};
            for (int i = 0; i < 4; ++i)
                m_txtxm[9 + i]->setText(shownNumber(row->value(budgets[i])));
            m_cmd[8]->setEnabled(true);
            m_loadedProject = number;
        }
        m_tab->setCurrentIndex(0);
        m_editState = StateLoaded;
        return;
    }
    m_text1[0]->setText(number);
    m_text1[1]->setText(node->text(0));
    if (const auto row = siteRow(db, leadingInt(number))) {
        const auto v = [&](const char* column) { return row->value(QString::fromUtf8(column)); };
        setText1(7, shown(v("结构")));
        setText1(8, shownNumber(v("建筑面积")));
        setText1(9, shown(v("项目地址")));
        m_date[0]->setText(shown(v("开始日期")));
        m_date[1]->setText(shown(v("竣工日期")));
        setText1(10, shownNumber(v("预算金额")));
        m_flow->setEditText(shown(v("材料入库流程")));
        m_planAudit->setEditText(shown(v("计划审核流程")));
        const char* heads[] = {"材料费", "人工费", "机械费", "其它费"};
        for (int i = 0; i < 4; ++i)
            m_txtxm[13 + i]->setText(shownNumber(v((QByteArray(heads[i]) + "预算").constData())));
        for (int i = 0; i < 4; ++i) {
            m_warn[i]->setChecked(v((QByteArray(heads[i]) + "预警开关").constData()).toInt() == 1);
            m_ratio[i]->setText(shownNumber(v((QByteArray(heads[i]) + "预警比例").constData())));
        }
        m_unit->setEditText(shown(v("单位")));
        // A control mode that is missing or unknown ends the load here, as a
        // value the options cannot take.
        const QVariant control = v("材料控制流程");
        const int index = leadingInt(control.toString());
        if (isNothing(control) || index < 0 || index > 4)
            return;
        m_opt[index]->setChecked(true);
        if (!isNothing(v("工程项目编号"))) {
            const QString project = projectName(db, v("工程项目编号").toString());
            m_projectCombo->setEditText(project);
            m_projectName->setText(project);
        }
        m_region[0]->setEditText(shown(v("省份")));
        m_region[1]->setEditText(shown(v("城市")));
        m_region[2]->setEditText(shown(v("区县")));
        loadUnitsAndStages();
    }
    m_editState = StateLoaded;
    m_tab->setCurrentIndex(1);
}

// ---------------------------------------------------------------- sites

void SiteWindow::newSite()
{
    m_editState = StateNew;
    clearText1({0, 1});
    m_text1[1]->setEnabled(true);
    clearText1({5, 7, 8, 9, 10});
    m_date[0]->clear();
    m_date[1]->clear();
    clearTxtxm(13, 16);
    m_date[0]->setText(m_ctx.clock().today().toString(QStringLiteral("yyyy-MM-dd")));
    for (QComboBox* c : {m_flow, m_projectCombo, m_planAudit, m_unit, m_company, m_region[0], m_region[1], m_region[2]})
        c->clearEditText();
    m_projectName->clear();
    m_opt[0]->setChecked(true);
    for (int i = 0; i < 4; ++i) {
        m_ratio[i]->clear();
        m_warn[i]->setChecked(false);
    }
    m_cmd[1]->setEnabled(true);
    m_cmd[0]->setEnabled(false);
    m_cmd[9]->setEnabled(false);
    m_text1[0]->setText(QString::number(nextSiteNo(m_ctx.db())));
    m_text1[1]->setFocus();
    m_ctx.db().keepAlive();
}

void SiteWindow::saveSite()
{
    SiteForm f;
    f.number = text1(0);
    f.name = text1(1);
    f.floors = text1(5);
    f.structure = text1(7);
    f.quantity = text1(8);
    f.address = text1(9);
    f.budget = text1(10);
    f.startDate = m_date[0]->text();
    f.endDate = m_date[1]->text();
    f.receiptFlow = m_flow->currentText();
    f.planAudit = m_planAudit->currentText();
    f.unit = m_unit->currentText();
    f.projectName = m_projectName->text();
    for (int i = 0; i < 5; ++i)
        if (m_opt[i]->isChecked()) {
            f.controlIndex = i;
            break;
        }
    for (int i = 0; i < 4; ++i) {
        f.headBudgets[i] = m_txtxm[13 + i]->text();
        f.warnOn[i] = m_warn[i]->isChecked();
        f.warnRatios[i] = m_ratio[i]->text();
    }
    f.province = m_region[0]->currentText();
    f.city = m_region[1]->currentText();
    f.district = m_region[2]->currentText();

    if (const auto problem = checkSite(f)) {
        m_ctx.prompt().message(problem->message, kPromptCaption,
                               problem->informationIcon ? Prompt::Icon::Information : Prompt::Icon::None);
        if (auto* w = findChild<QWidget*>(problem->focus); w && !problem->focus.isEmpty())
            w->setFocus();
        return;
    }
    const QString name = cleanTypedName(f.name);
    setText1(1, name);
    if (m_editState != StateNew && m_editState != StateLoaded) {
        m_ctx.prompt().message(kNothingToSave);
        return;
    }
    const SiteSave saved = sites::saveSite(m_ctx.db(), m_editState, f);
    switch (saved.outcome) {
    case SiteSave::NameTaken:
        m_ctx.prompt().message(QStringLiteral("该工地名称已经存在，请检查！"));
        return;
    case SiteSave::NothingToSave:
        m_ctx.prompt().message(kNothingToSave);
        return;
    case SiteSave::Failed:
        return;
    case SiteSave::Saved:
        break;
    }
    if (m_editState == StateNew) {
        setText1(0, QString::number(saved.number));
        if (m_ctx.prompt().ask(QStringLiteral("是否让当前用户管理该工地？"), kAppTitle))
            handOverSite(m_ctx, name);
    }
    if (m_ctx.prompt().ask(kSaveAndContinue, kAppTitle))
        newSite();
    else
        clearAfterSiteSave();
}

void SiteWindow::clearAfterSiteSave()
{
    m_cmd[0]->setEnabled(true);
    m_cmd[1]->setEnabled(true);
    m_cmd[9]->setEnabled(false);
    clearText1({0, 1});
    m_text1[1]->setEnabled(true);
    clearText1({5, 7, 8, 9, 10});
    m_date[1]->clear();
    clearTxtxm(13, 16);
    m_date[0]->setText(m_ctx.clock().today().toString(QStringLiteral("yyyy-MM-dd")));
    for (QComboBox* c : {m_flow, m_projectCombo, m_planAudit, m_unit, m_company})
        c->clearEditText();
    m_projectName->clear();
    for (int i = 0; i < 4; ++i) {
        m_warn[i]->setChecked(false);
        m_ratio[i]->setText(QStringLiteral("0"));
    }
    reloadTree();
}

void SiteWindow::refreshSite()
{
    clearText1({0, 1, 7, 8, 9, 10});
    m_date[0]->clear();
    m_date[1]->clear();
    m_projectName->clear();
    for (QComboBox* c : {m_flow, m_planAudit, m_unit, m_region[0], m_region[1], m_region[2]})
        c->clearEditText();
    for (int i = 0; i < 4; ++i) {
        m_warn[i]->setChecked(false);
        m_ratio[i]->setText(QStringLiteral("0"));
    }
    m_cmd[0]->setEnabled(true);
    m_cmd[1]->setEnabled(true);
    reloadTree();
}

void SiteWindow::chooseProject()
{
    pickers::PickRequest request;
    request.mode = 39;
    request.caption = QStringLiteral("项目选取");
    const auto chosen = pickers::pickOne(m_ctx, request, this);
    // Closing the picker without a choice empties the box, as the save then asks for a project.
    m_projectName->setText(chosen ? chosen->r1 : QString());
}

void SiteWindow::auditSettings()
{
    if (!m_ctx.session().isSuperUser()) {
        m_ctx.prompt().message(QStringLiteral("只有超级用户kolva有该功能快速设置权限！如果疑问请咨询软件管理员！"));
        return;
    }
    m_ctx.windows().openModal(QStringLiteral("FrmShJb"), m_ctx, {}, this);
}

// ---------------------------------------------------------------- projects

void SiteWindow::newProject()
{
    m_editState = StateNew;
    clearTxtxm(0, 8);
    m_loadedProject.clear();
    m_cmd[2]->setEnabled(false);
    m_cmd[8]->setEnabled(false);
    m_txtxm[0]->setEnabled(true);
    m_txtxm[0]->setFocus();
}

void SiteWindow::saveProject()
{
    ProjectForm f;
    f.number = m_txtxm[0]->text();
    f.name = m_txtxm[1]->text();
    for (int i = 0; i < 7; ++i)
        f.parties[i] = m_txtxm[2 + i]->text();
    for (int i = 0; i < 4; ++i)
        f.budgets[i] = m_txtxm[9 + i]->text();
    f.company = m_company->currentText();
    if (const auto problem = checkProject(f)) {
        m_ctx.prompt().message(problem->message);
        if (auto* w = findChild<QWidget*>(problem->focus); w && !problem->focus.isEmpty())
            w->setFocus();
        return;
    }
    m_txtxm[1]->setText(QString(f.name).remove(QStringLiteral("\r\n")));
    m_txtxm[0]->setText(QString(f.number).remove(QStringLiteral("\r\n")));
    Db& db = m_ctx.db();
    if (m_editState == StateNew) {
        const ProjectSave saved = addProject(db, f);
        if (saved.outcome == ProjectSave::NumberTaken)
            m_ctx.prompt().message(QStringLiteral("工程项目编号已经存在！,请重新输入"));
        if (saved.outcome == ProjectSave::NameTaken)
            m_ctx.prompt().message(kProjectNameTaken);
        if (saved.outcome != ProjectSave::Saved)
            return;
        if (m_ctx.prompt().ask(kSaveAndContinue, kAppTitle)) {
            newProject();
            return;
        }
        m_editState = StateNone;
    } else if (m_editState == StateLoaded && !m_loadedProject.isEmpty()) {
        if (projectNameTaken(db, f.name, m_loadedProject)) {
            m_ctx.prompt().message(kProjectNameTaken);
            return;
        }
        if (!askOperationPassword(m_ctx, op_type::kChangeProject))
            return;
        const ProjectSave saved = updateProject(db, m_loadedProject, f);
        if (saved.outcome == ProjectSave::NameTaken)
            m_ctx.prompt().message(kProjectNameTaken);
        if (saved.outcome == ProjectSave::NothingToSave)
            m_ctx.prompt().message(kNothingToSave);
        if (saved.outcome != ProjectSave::Saved)
            return;
    } else {
        m_ctx.prompt().message(kNothingToSave);
        return;
    }
    m_ctx.prompt().message(QStringLiteral("项目保存成功！"));
    reloadTree();
}

void SiteWindow::refreshProject()
{
    clearTxtxm(0, 12);
    m_company->clearEditText();
    for (int i : {2, 5, 8})
        m_cmd[i]->setEnabled(true);
    reloadTree();
}

// ---------------------------------------------------------------- deleting

void SiteWindow::deleteSite()
{
    if (text1(0).trimmed().isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("请先在左边目录树中选择要删除的工地！"));
        return;
    }
    if (!askOperationPassword(m_ctx, op_type::kDeleteSite))
        return;
    if (!m_ctx.prompt().ask(QStringLiteral("您将删除该工地在本软件上的所有信息，删除后将不可恢复，请慎用，您确定要删除吗？")))
        return;
    PurgeSite(m_ctx, leadingInt(text1(0)));
    resetSiteList();
    showPickerRow();
    loadUnitPickers();
    loadUnitsAndStages();
    reloadTree();
}

void SiteWindow::deleteProject()
{
    if (m_loadedProject.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("请先在左边目录树中选择要删除的工程项目！"));
        return;
    }
    if (!askOperationPassword(m_ctx, op_type::kDeleteProject))
        return;
    if (!m_ctx.prompt().ask(QStringLiteral("您将删除该项目以及该项目下的所有工地在本软件上的所有信息，删除后将不可恢复，请慎用，"
                                           "您确定要删除吗？")))
        return;
    if (DeleteProject(m_ctx, m_loadedProject))
        reloadTree();
}

// ---------------------------------------------------------------- units, pickers, stages

void SiteWindow::loadUnitsAndStages()
{
    clearText1({2, 3});
    m_gdBh = 0;
    m_grids[1]->clearRows();
    clearText1({4, 6});
    m_grids[2]->clearRows();
    clearText1({11, 12});
    m_grids[3]->clearRows();
    Db& db = m_ctx.db();
    db.keepAlive();
    m_gdBh = leadingInt(text1(0));
    fillGrid(*m_grids[1], listEntries(db, unitsKind(), {m_gdBh}));
    fillGrid(*m_grids[3], listEntries(db, stagesKind(), {m_gdBh}));
    for (int i : {0, 1, 9})
        m_cmd[i]->setEnabled(true);
}

void SiteWindow::loadUnitPickers()
{
    m_cbsBh = 0;
    const int row = m_grids[1]->currentRow();
    setText1(2, row > 0 ? m_grids[1]->text(row, 0) : QString());
    setText1(3, row > 0 ? m_grids[1]->text(row, 1) : QString());
    m_grids[2]->clearRows();
    m_cbsBh = leadingInt(text1(2));
    clearText1({6, 4});
    m_ctx.db().keepAlive();
    fillGrid(*m_grids[2], listEntries(m_ctx.db(), pickersKind(), {leadingInt(text1(0)), m_cbsBh}));
}

void SiteWindow::showPickerRow()
{
    const int row = m_grids[2]->currentRow();
    setText1(6, row > 0 ? m_grids[2]->text(row, 0) : QString());
    setText1(4, row > 0 ? m_grids[2]->text(row, 1) : QString());
}

void SiteWindow::showStageRow()
{
    const int row = m_grids[3]->currentRow();
    setText1(11, row > 0 ? m_grids[3]->text(row, 0) : QString());
    setText1(12, row > 0 ? m_grids[3]->text(row, 1) : QString());
}

void SiteWindow::listClicked(int list)
{
    m_editState = StateLoaded;
    if (list == 1) {
        loadUnitPickers();
        for (int i : {3, 4, 10})
            m_cmd[i]->setEnabled(true);
        m_text1[3]->setFocus();
    } else if (list == 2) {
        showPickerRow();
        for (int i : {6, 7, 11})
            m_cmd[i]->setEnabled(true);
        m_text1[4]->setFocus();
    } else {
        showStageRow();
        for (int i : {12, 13, 15})
            m_cmd[i]->setEnabled(true);
        m_text1[12]->setFocus();
    }
}

// The lists belong to the site the tree loaded; a site being added or a
// project shown has none yet.
bool SiteWindow::siteShown()
{
    if (!text1(0).trimmed().isEmpty() && m_gdBh > 0 && leadingInt(text1(0)) == m_gdBh)
        return true;
    m_ctx.prompt().message(kChooseSite);
    return false;
}

void SiteWindow::newEntry(const SitePanel& panel)
{
    if (!siteShown())
        return;
    m_editState = StateNew;
    clearText1({panel.numberBox, panel.nameBox});
    setText1(panel.numberBox, QString::number(nextEntryNo(m_ctx.db(), panel.kind, {m_gdBh})));
    m_text1[panel.nameBox]->setFocus();
}

void SiteWindow::saveEntryOf(const SitePanel& panel)
{
    if (text1(panel.nameBox).trimmed().isEmpty()) {
        m_ctx.prompt().message(panel.emptyName);
        m_text1[panel.nameBox]->setFocus();
        return;
    }
    if (!siteShown())
        return;
    const EntrySave saved = saveEntry(m_ctx.db(), panel.kind, m_editState, {m_gdBh},
                                      leadingInt(text1(panel.numberBox)), text1(panel.nameBox));
    if (saved.outcome == EntrySave::NothingToSave)
        m_ctx.prompt().message(kNothingToSave);
    if (saved.outcome != EntrySave::Saved)
        return;
    loadUnitsAndStages();
    if (m_ctx.prompt().ask(kSaveAndContinue, kAppTitle)) {
        newEntry(panel);
        return;
    }
    m_cmd[panel.buttons[0]]->setEnabled(true);
    m_cmd[panel.buttons[1]]->setEnabled(true);
    m_cmd[panel.buttons[2]]->setEnabled(false);
}

void SiteWindow::deleteUnit()
{
    if (text1(2).trimmed().isEmpty())
        return;
    if (!removeUnit(m_ctx.db(), leadingInt(text1(0)), leadingInt(text1(2))))
        return;
    loadUnitPickers();
    loadUnitsAndStages();
}

void SiteWindow::newPicker()
{
    if (text1(2).trimmed().isEmpty() || text1(3).trimmed().isEmpty() || m_cbsBh <= 0) {
        m_ctx.prompt().message(QStringLiteral("请选择对应的领料单位或部门！"));
        return;
    }
    m_editState = StateNew;
    setText1(6, QString::number(nextEntryNo(m_ctx.db(), pickersKind(), {m_gdBh, m_cbsBh})));
    m_text1[4]->setFocus();
}

void SiteWindow::savePicker()
{
    if (text1(4).trimmed().isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("领料人姓名不能为空！"));
        return;
    }
    if (!siteShown())
        return;
    if (m_cbsBh <= 0) {
        m_ctx.prompt().message(QStringLiteral("请选择对应的领料单位或部门！"));
        return;
    }
    const EntrySave saved =
        saveEntry(m_ctx.db(), pickersKind(), m_editState, {m_gdBh, m_cbsBh}, leadingInt(text1(6)), text1(4));
    if (saved.outcome == EntrySave::Duplicate)
        m_ctx.prompt().message(QStringLiteral("对不起次领料人已经设置，请重新设置！"));
    if (saved.outcome == EntrySave::NothingToSave)
        m_ctx.prompt().message(kNothingToSave);
    if (saved.outcome != EntrySave::Saved)
        return;
    loadUnitPickers();
    if (m_ctx.prompt().ask(kSaveAndContinue)) {
        newPicker();
        return;
    }
    m_cmd[6]->setEnabled(true);
    m_cmd[7]->setEnabled(true);
    m_cmd[11]->setEnabled(false);
}

void SiteWindow::deletePicker()
{
    if (text1(2).trimmed().isEmpty())
        return;
    if (!removeEntry(m_ctx.db(), pickersKind(), {leadingInt(text1(0)), leadingInt(text1(2))}, leadingInt(text1(6))))
        return;
    loadUnitPickers();
}

void SiteWindow::deleteStage()
{
    if (text1(11).trimmed().isEmpty())
        return;
    if (!removeEntry(m_ctx.db(), stagesKind(), {leadingInt(text1(0))}, leadingInt(text1(11))))
        return;
    loadUnitsAndStages();
}

void registerSiteWindows(WindowRegistry& registry)
{
    registry.add(QStringLiteral("gdcs"), [](AppContext& ctx, const WindowArgs&, QWidget* parent) -> QDialog* {
        return new SiteWindow(ctx, parent);
    });
}

} // namespace yq
