#include "people/employee_window.h"

#include "people/employee_import.h"
#include "people/people_texts.h"
#include "people/people_windows.h"
#include "people/typed_values.h"
#include "numbering/doc_numbers.h"
#include "seams/prompt.h"
#include "seams/clock.h"
#include "session/app_context.h"
#include "ui/blank_date_edit.h"
#include "ui/enter_navigation.h"
#include "ui/field_events.h"
#include "ui/list_grid.h"
#include "ui/screen_fit.h"
#include "ui/sheet_file_picker.h"
#include "ui/window_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace yq::people {

namespace {

const QStringList kWageTypes = {QStringLiteral("月工资"), QStringLiteral("年工资"), QStringLiteral("日工资")};

// A label with the red mark of a required field.
QLabel* required(const QString& text, QWidget* parent)
{
    return label(text + QStringLiteral("<span style='color:red'>*</span>"), parent);
}

} // namespace

EmployeeWindow::EmployeeWindow(AppContext& ctx, QWidget* parent) : GuardedDialog(ctx, parent)
{
    setObjectName(QStringLiteral("员工登记"));
    setWindowTitle(QStringLiteral(" 员工登记"));
    auto* outer = new QVBoxLayout(this);
    m_bar = keyBar(QStringLiteral("TobarYG"),
                   {QStringLiteral("添加"), QStringLiteral("导入"), QStringLiteral("删除"), QStringLiteral("保存"),
                    QStringLiteral("查询"), QStringLiteral("刷新"), QStringLiteral("退出"), QStringLiteral("打印")},
                   this);
    outer->addWidget(m_bar);
    auto* title = titleLabel(QStringLiteral("员工信息登记"), this, QStringLiteral("Label1"));
    outer->addWidget(title);
    auto* area = new QWidget(this);
    buildFields(area);
    outer->addWidget(area);
    outer->addWidget(label(QStringLiteral("员工列表："), this));
    m_list = new ListGrid(QStringLiteral("MSF"), kEmployeeListFormat, this);
    m_list->setFixedCols(0);
    m_list->setMinimumSize(1060, 300);
    quietFocus(m_list);
    outer->addWidget(m_list, 1);
    // The order Tab (and Enter) walks the fields in.
    QWidget* order[] = {m_txt[1], m_txt[2], m_trade, m_txt[3], m_txt[4], m_txt[5], m_wageType, m_txt[6],
                        m_remark, m_list,   m_txt[0], m_picker, m_txt[10], m_txt[11], m_outOfRange};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        if (order[i] && order[i + 1])
            setTabOrder(order[i], order[i + 1]);

    for (int n = 1; n <= 8; ++n)
        connect(key(m_bar, n), &QAction::triggered, this, [this, n] { keyPressed(n); });
    connect(m_list, &ListGrid::currentRowChanged, this, &EmployeeWindow::selectRow);
    connect(m_list, &ListGrid::clicked, this, [this] { selectRow(m_list->currentRow()); });

    shadeFields(this);
    installEnterNavigation(this);
    ResetRegister();
    m_recordMode = 0;
    centreOnScreen(this);
}

void EmployeeWindow::buildFields(QWidget* area)
{
    auto* g = new QGridLayout(area);
    g->setContentsMargins(0, 0, 0, 0);
    const int lengths[12] = {0, 30, 25, 30, 100, 0, 0, 0, 0, 0, 0, 0};
    // TxtYG(8), the remark, is a box of several lines (m_remark).
    for (int i = 0; i < 12; ++i)
        if (i != 8)
            m_txt[i] = textBox(QStringLiteral("TxtYG(%1)").arg(i), area, lengths[i]);
    m_txt[0]->setAlignment(Qt::AlignCenter);
    m_txt[6]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int i : {6, 7})
        acceptNumericKeys(m_txt[i], m_ctx.prompt());
    m_txt[9]->setEnabled(false);
    m_remark = new QPlainTextEdit(area);
    m_remark->setObjectName(QStringLiteral("TxtYG(8)"));
    m_remark->setMaximumHeight(52);
    m_remark->setTabChangesFocus(true);
    m_trade = comboBox(QStringLiteral("Cmb(0)"), area);
    refillOnFocus(m_ctx, m_trade, QStringLiteral("select distinct(名称) from 工种 "));
    m_wageType = comboBox(QStringLiteral("Cmb(1)"), area, kWageTypes);
    m_picker = linkPicker(new BlankDateEdit(area), QStringLiteral("DTP"), m_txt[5]);
    m_outOfRange = new QCheckBox(QStringLiteral("范围外打卡"), area);
    m_outOfRange->setObjectName(QStringLiteral("Ck"));
    QToolButton* siteKey = pickButton(QStringLiteral("CmdLoad2"), area, QStringLiteral("选择工地"));
    QToolButton* clearKey = pickButton(QStringLiteral("VsNetBut1"), area, QStringLiteral("清除工地"));
    clearKey->setText(QStringLiteral("×"));
    connect(siteKey, &QToolButton::clicked, this, [this] { pickSiteInto(m_ctx, 129, m_txt[9]); });
    connect(clearKey, &QToolButton::clicked, m_txt[9], &QLineEdit::clear);

    QWidget* siteBox = withButtons(m_txt[9], {siteKey, clearKey});
    g->addWidget(required(QStringLiteral("员工编号"), area), 0, 0);
    g->addWidget(m_txt[0], 0, 1);
    g->addWidget(required(QStringLiteral("姓名"), area), 0, 2);
    g->addWidget(m_txt[1], 0, 3);
    g->addWidget(label(QStringLiteral("身份证号码"), area), 0, 4);
    g->addWidget(m_txt[2], 0, 5);
    g->addWidget(required(QStringLiteral("部门："), area), 1, 0);
    g->addWidget(m_trade, 1, 1);
    g->addWidget(label(QStringLiteral("电话"), area), 1, 2);
    g->addWidget(m_txt[3], 1, 3);
    g->addWidget(label(QStringLiteral("住址"), area), 1, 4);
    g->addWidget(m_txt[4], 1, 5);
    g->addWidget(label(QStringLiteral("到岗日期"), area), 2, 0);
    g->addWidget(withButtons(m_txt[5], {m_picker}), 2, 1);
    g->addWidget(required(QStringLiteral("工资类型"), area), 2, 2);
    g->addWidget(m_wageType, 2, 3);
    g->addWidget(label(QStringLiteral("基本工资"), area), 2, 4);
    g->addWidget(m_txt[6], 2, 5);
    g->addWidget(label(QStringLiteral("工地名称"), area), 3, 0);
    g->addWidget(siteBox, 3, 1);
    g->addWidget(label(QStringLiteral("银行"), area), 3, 2);
    g->addWidget(m_txt[10], 3, 3);
    g->addWidget(label(QStringLiteral("银行账号"), area), 3, 4);
    g->addWidget(m_txt[11], 3, 5);
    g->addWidget(label(QStringLiteral("备注："), area), 4, 0);
    g->addWidget(m_remark, 4, 1, 1, 3);
    g->addWidget(m_outOfRange, 4, 4, 1, 2);
    // The debt shows only in the list.
    auto* debtLabel = label(QStringLiteral("欠款金额"), area);
    debtLabel->hide();
    m_txt[7]->hide();
    m_txt[7]->setEnabled(false);
    for (int c : {1, 3, 5})
        g->setColumnStretch(c, 1);

}

void EmployeeWindow::setKeys(std::initializer_list<bool> on)
{
    int n = Add;
    for (bool b : on)
        key(m_bar, n++)->setEnabled(b);
}

void EmployeeWindow::ResetRegister()
{
    for (QLineEdit* t : m_txt)
        if (t)
            t->clear();
    m_remark->clear();
    m_trade->setEditText({});
    m_wageType->setCurrentIndex(-1);
    m_wageType->setEditText({});
    m_txt[0]->setEnabled(false);
    {
        const QSignalBlocker quiet(m_picker);
        m_picker->setDate(m_ctx.clock().today());
        static_cast<BlankDateEdit*>(m_picker)->setBlank(true);
    }
    setKeys({true, true, false, false, true, true});
    LoadRegisterList();
    m_outOfRange->setChecked(false);
    m_listed.clear();
}

void EmployeeWindow::LoadRegisterList()
{
    const QSignalBlocker quiet(m_list);
    m_list->clearRows();
    setEmployeeListLayout(m_list);
    m_list->appendRows(registerList(m_ctx.db(), m_ctx.session()));
}

void EmployeeWindow::selectRow(int row)
{
    if (row < 1 || row > m_list->dataRows())
        return;
    m_listed = m_list->rowTexts(row);
    // The list's columns 0 to 13 in the fields, by position.
    const int boxOf[14] = {0, 1, 2, -1, 3, 4, 5, -1, 6, 7, -1, 9, 10, 11};
    for (int c = 0; c < 14; ++c) {
        const QString text = m_listed.value(c).trimmed();
        if (c == 3)
            m_trade->setEditText(text);
        else if (c == 7)
            m_wageType->setEditText(text);
        else if (c == 10)
            m_remark->setPlainText(text);
        else
            m_txt[boxOf[c]]->setText(text);
    }
    const QString flag = m_listed.value(14).trimmed();
    m_outOfRange->setChecked(flag.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 || typedNumber(flag) != 0);
    setKeys({true, true, true, true, true, true});
    m_recordMode = 2;
    m_txt[0]->setEnabled(false);
}

EmployeeForm EmployeeWindow::form() const
{
    EmployeeForm f;
    f.number = m_txt[0]->text();
    f.name = m_txt[1]->text();
    f.idCard = m_txt[2]->text();
    f.trade = m_trade->currentText();
    f.phone = m_txt[3]->text();
    f.address = m_txt[4]->text();
    f.startDate = m_txt[5]->text();
    f.wageType = m_wageType->currentText();
    f.baseWage = m_txt[6]->text();
    f.remark = m_remark->toPlainText();
    f.site = m_txt[9]->text();
    f.bank = m_txt[10]->text();
    f.account = m_txt[11]->text();
    f.outOfRange = m_outOfRange->isChecked();
    return f;
}

void EmployeeWindow::keyPressed(int n)
{
    m_editMode = false;
    switch (n) {
    case Add: add(); break;
    case Import: import(); break;
    case Delete: remove(); break;
    case Save: save(); break;
    case Query: openQuery(1); break;
    case Refresh:
        m_recordMode = 0;
        ResetRegister();
        setKeys({true, true, false, true, true, true});
        break;
    case Quit: reject(); break;
    case Print: openQuery(2); break;
    default: break;
    }
}

void EmployeeWindow::add()
{
    m_recordMode = 1;
    ResetRegister();
    static_cast<BlankDateEdit*>(m_picker)->setBlank(false);
    m_proposal = NewMasterNo(m_ctx.db(), QStringLiteral("员工表"), QStringLiteral("YG"));
    m_txt[0]->setText(m_proposal);
    setKeys({false, false, false, true, true, true});
    m_txt[0]->setEnabled(true);
    m_txt[1]->setFocus();
    m_editMode = true;
}

void EmployeeWindow::tell(SaveStatus status)
{
    switch (status) {
    case SaveStatus::Saved: break;
    case SaveStatus::NumberTaken:
        m_ctx.prompt().message(QStringLiteral("员工编号已经存在，请重新输入！"));
        m_txt[0]->setFocus();
        break;
    case SaveStatus::NoNumber:
        // The proposed number went to another copy and none is left.
        m_txt[0]->clear();
        m_proposal.clear();
        m_ctx.prompt().message(QStringLiteral("员工编号不能为空！"));
        m_txt[0]->setFocus();
        break;
    case SaveStatus::Stale: m_ctx.prompt().message(kStale); break;
    case SaveStatus::Failed: m_ctx.prompt().message(kDbFailed); break;
    }
}

void EmployeeWindow::save()
{
    EmployeeForm f = form();
    if (const auto problem = checkEmployee(f)) {
        m_ctx.prompt().message(problem->message);
        if (auto* w = findChild<QWidget*>(problem->focus))
            w->setFocus();
        return;
    }
    SaveStatus status = SaveStatus::Failed;
    if (m_recordMode == 1)
        status = addEmployee(m_ctx.db(), f, m_proposal);
    else if (m_recordMode == 2)
        status = changeEmployee(m_ctx.db(), f, m_listed);
    else
        return; // nothing is being entered: nothing to write
    if (status != SaveStatus::Saved) {
        tell(status);
        return;
    }
    m_recordMode = 0;
    ResetRegister();
    if (m_ctx.prompt().ask(kSaved))
        keyPressed(Add);
}

void EmployeeWindow::remove()
{
    const int before = m_recordMode;
    m_recordMode = 3;
    const SaveStatus status = deleteEmployee(m_ctx.db(), m_listed);
    if (status != SaveStatus::Saved) {
        m_recordMode = before;
        tell(status);
        return;
    }
    m_recordMode = 0;
    m_outOfRange->setChecked(false);
    const int row = m_list->currentRow();
    if (row >= 1) {
        const QSignalBlocker quiet(m_list);
        m_list->removeRow(row);
    }
    // The employee that moved into the deleted row's place is shown next.
    if (m_list->dataRows() > 0) {
        const int next = std::min(std::max(row, 1), m_list->dataRows());
        const QSignalBlocker quiet(m_list);
        m_list->setCurrentRow(next);
        selectRow(next);
    } else {
        setKeys({true, true, true, true, true, true});
    }
}

void EmployeeWindow::import()
{
    const QString file = ChooseImportFile(m_ctx, kImportExplanation, this);
    if (file.isEmpty())
        return;
    const ImportOutcome r = importEmployees(m_ctx.db(), file);
    m_ctx.prompt().message(r.message, r.ok ? kAppTitle : kPromptCaption);
    keyPressed(Refresh);
    ResetRegister();
}

void EmployeeWindow::openQuery(int mode)
{
    WindowArgs args;
    args.values.insert(kEmpQueryMode, mode);
    args.values.insert(kEmployeeList, QVariant::fromValue<QObject*>(m_list));
    m_ctx.windows().openModal(kEmployeeQueryWindow, m_ctx, args, this);
}

} // namespace yq::people
