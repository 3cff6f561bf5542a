#include "materials/direct/direct_window.h"

#include "budget/site_budget.h"
#include "db/db.h"
#include "debts/staff_debts.h"
#include "documents/ui/line_grid.h"
#include "lookups/lookups.h"
#include "materials/direct/direct_lines.h"
#include "materials/direct/direct_print.h"
#include "pickers/batch/batch_open.h"
#include "pickers/batch/batch_targets.h"
#include "pickers/doc_query/query_opener.h"
#include "pickers/generic/generic_picker.h"
#include "pickers/line_import/line_import.h"
#include "pickers/material/stock_picker_open.h"
#include "report/show_report.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "session/scopes.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "ui/named_widgets.h"
#include "ui/sheet_file_picker.h"
#include "util/money.h"
#include "util/numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace yq::direct {

namespace {

const QString kWindow = QStringLiteral("大材直进直出管理");
const QString kLineFormat =
    QStringLiteral("^序号|^库房名称|^一级类别|^二级类别|^品名|^规格|^单位|^数量|^单价(元)|^金额(元)|^车数|^车牌号|^车载量");
constexpr int kLineRows = 100;
const QString kPlanFlow = QStringLiteral("根据采购计划入库");
const QString kNoSite = QStringLiteral("请选择工地名称！");
const QStringList kUnits = {"吨", "公斤", "千克", "块", "平方米", "千块", "㎡", "米", "立方米", "m3",
                            "Kg", "桶",   "只",   "个", "把",     "樘",   "扇", "台", "本",     "瓶"};

EntryWindowSpec directSpec()
{
    EntryWindowSpec s;
    s.name = kWindow;
    s.caption = QStringLiteral("材料直进直出管理");
    s.kind = directKind();
    s.keys = {{EntryKey::Query, QStringLiteral("查找")},   {EntryKey::New, QStringLiteral("添加")},
              {EntryKey::Delete, QStringLiteral("删除")},  {EntryKey::Save, QStringLiteral("保存")},
              {EntryKey::Print, QStringLiteral("打印")},   {EntryKey::Reset, QStringLiteral("重置")},
              {EntryKey::Calculator, QStringLiteral("计算器")}, {EntryKey::Exit, QStringLiteral("退出")}};
    s.listFormat = QStringLiteral("^序号|^单据编号|^供应商名称|^入库日期|^付款标志|^工地名称|^采购人|^制单人|备注|^计划编号|"
                                  "^付款方式|^银行|^银行帐号|^领料部门|^领料人|^进度标志|^合同编号|^结算标志|^原始单号|"
                                  "^冲销标志|^冲销金额|^现付标志");
    s.listWidths = {1000, 1800, 2500, 1500, 1000, 1800, 1500, 1500, 2000, 1800, 1200,
                    1800, 2000, 1500, 1200, 1800, 1800, 800,  1500, 1000, 1200, 1000};
    s.listHint = QStringLiteral("注意：用鼠标双击想要查看的单据，系统将自动显示该单据的明细");
    // Files up to 10 MiB; any user who may change the document deletes them.
    s.attachmentRules = {10485760, DeleteRule::AnyUser, AttachmentRules{}.fileFilter};
    s.paperChoice = true;
    s.deleteCaption = QStringLiteral("警告");
    return s;
}

QStringList rowCells(LineGrid* grid, int row)
{
    QStringList cells;
    for (int c = 0; c < LineColCount; ++c)
        cells << grid->cell(row, c);
    return cells;
}

} // namespace

// What the line import dialog and the material picker hand the window:
// lines into the grid, the plan or contract number into its box, the
// source's price flags.
class DirectLineSink : public LineSink {
public:
    DirectLineSink(DirectWindow& w, int code) : m_w(w), m_code(code) {}
    int lineRowCount() const override { return m_w.m_lines->lineRowCount(); }
    QString lineCell(int row, int col) const override { return m_w.m_lines->lineCell(row, col); }
    void setLineCell(int row, int col, const QString& text) override { m_w.m_lines->setLineCell(row, col, text); }
    int appendLineRow() override { return m_w.m_lines->appendLineRow(); }
    void setSourceNumber(const QString& number) override
    {
        if (m_code == 19)
            m_w.m_cmb[7]->setEditText(number);
        else
            m_w.m_plan->setEditText(number);
    }
    void setPriceFlags(const PriceFlags& flags) override
    {
        if (flags.source == PriceFlags::Source::Contract)
            m_w.m_contract = flags;
        else
            m_w.m_planPriceLocked = flags.priceLocked;
    }

private:
    DirectWindow& m_w;
    int m_code;
};

DirectWindow::DirectWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent)
    : EntryWindowBase(ctx, args, directSpec(), parent)
{
    auto* layout = new QVBoxLayout(documentPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    buildHeader(documentPanel());
    buildLines(documentPanel());
    buildFooter(documentPanel());
    finishSetup();
}

void DirectWindow::buildHeader(QWidget* panel)
{
    auto* header = new QWidget(panel);
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 7; ++i)
        m_txt[i] = namedTextBox(QStringLiteral("Txt(%1)").arg(i), panel);
    for (int i = 0; i < 8; ++i)
        m_cmb[i] = namedComboBox(QStringLiteral("Cmb(%1)").arg(i), header, i != 2);
    m_txt[0]->setEnabled(false);
    m_cmb[0]->setEnabled(false);
    m_cmb[2]->addItems({receipts::kUnpaid, receipts::kPaid});
    m_cmb[2]->setCurrentIndex(-1);
    m_plan = namedComboBox(QStringLiteral("CmbJH"), header);
    m_payMode = namedComboBox(QStringLiteral("CmbFkFs"), header, false);
    m_payMode->addItems({receipts::kCash, "支票", "汇票", "网银", "微信", "支付宝"});
    m_payMode->setCurrentIndex(-1);
    m_payMode->setEnabled(false);
    m_bank = namedTextBox(QStringLiteral("TxtBank"), header);
    m_bankNo = namedTextBox(QStringLiteral("TxtBankNo"), header);
    m_paidAtOnce = new QCheckBox(QStringLiteral("现付"), header);
    m_paidAtOnce->setObjectName(QStringLiteral("CkXfbz"));
    m_paidAtOnce->setEnabled(false);
    m_return = new QCheckBox(QStringLiteral("退货"), header);
    m_return->setObjectName(QStringLiteral("Opt"));
    m_picker = namedDatePicker(QStringLiteral("DTP"), ctx().clock().today(), header);
    auto* siteButton = namedButton(QStringLiteral("Cmbgd"), QStringLiteral("…"), header);
    auto* supplierButton = namedButton(QStringLiteral("CmdGys"), QStringLiteral("…"), header);
    auto* bankButton = namedButton(QStringLiteral("CmdBank"), QStringLiteral("…"), header);
    m_planLines = namedButton(QStringLiteral("CmdJhMx"), QStringLiteral("…"), header);
    auto* contractButton = namedButton(QStringLiteral("CmdHt"), QStringLiteral("…"), header);
    for (QPushButton* b : {siteButton, supplierButton, bankButton, m_planLines, contractButton})
        b->setMaximumWidth(32);
    m_planLabel = new QLabel(QStringLiteral("采购计划："), header);
    m_planLabel->setObjectName(QStringLiteral("Labjh"));
    auto* planBox = new QWidget(header);
    auto* planRow = new QHBoxLayout(planBox);
    planRow->setContentsMargins(0, 0, 0, 0);
    planRow->addWidget(m_planLabel);
    planRow->addWidget(m_plan, 1);
    planRow->addWidget(m_planLines);

    grid->addWidget(m_return, 0, 0);
    grid->addWidget(headingLabel(QStringLiteral("材料直进直出单"), header), 0, 1);
    grid->addWidget(labelledField(header, QStringLiteral("单据编号："), m_txt[0]), 0, 2);
    grid->addWidget(labelledField(header, QStringLiteral("工地名称："), m_cmb[0], siteButton, true), 1, 0);
    grid->addWidget(labelledField(header, QStringLiteral("供应商名称："), m_cmb[1], supplierButton, true), 1, 1);
    grid->addWidget(labelledField(header, QStringLiteral("原始单号："), m_txt[5]), 1, 2);
    grid->addWidget(planBox, 2, 0);
    grid->addWidget(labelledField(header, QStringLiteral("供销合同："), m_cmb[7], contractButton), 2, 1);
    grid->addWidget(labelledField(header, QStringLiteral("入库日期："), m_txt[1], m_picker, true), 2, 2);
    grid->addWidget(labelledField(header, QStringLiteral("付款标志："), m_cmb[2], nullptr, true), 3, 0);
    grid->addWidget(labelledField(header, QStringLiteral("付款方式："), m_payMode), 3, 1);
    grid->addWidget(m_paidAtOnce, 3, 2);
    grid->addWidget(labelledField(header, QStringLiteral("银行："), m_bank, bankButton), 4, 0);
    grid->addWidget(labelledField(header, QStringLiteral("银行帐号："), m_bankNo), 4, 1);
    grid->addWidget(labelledField(header, QStringLiteral("分部工程或工程进度："), m_cmb[6]), 4, 2);
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 1);
    panel->layout()->addWidget(header);
    m_plan->setVisible(false);
    m_planLabel->setVisible(false);
    m_planLines->setVisible(false);

    connect(siteButton, &QPushButton::clicked, this, &DirectWindow::pickSite);
    connect(supplierButton, &QPushButton::clicked, this, &DirectWindow::pickSupplier);
    connect(bankButton, &QPushButton::clicked, this, &DirectWindow::pickBank);
    connect(m_planLines, &QPushButton::clicked, this, [this] { importLines(12); });
    connect(contractButton, &QPushButton::clicked, this, [this] { importLines(19); });
    connect(m_picker, &QDateEdit::userDateChanged, this,
            [this](const QDate& d) { m_txt[1]->setText(d.toString(QStringLiteral("yyyy-MM-dd"))); });
    connect(m_cmb[2], &QComboBox::activated, this, &DirectWindow::paidFlagChosen);
    connect(m_payMode, &QComboBox::activated, this, &DirectWindow::payModeChosen);
    connect(m_return, &QCheckBox::clicked, this, &DirectWindow::returnClicked);
    connect(m_plan, &QComboBox::activated, this, &DirectWindow::planChosen);
    connect(m_cmb[7], &QComboBox::activated, this, &DirectWindow::contractChosen);
    onFocusIn(m_plan, [this] {
        FillCombo(ctx().db(), m_plan,
                  QStringLiteral("select distinct 编号 from 采购计划表 where 工地名称 = ? and 编号 in (select 计划编号 from "
                                 "采购计划审核表 where 状态 = 1) order by 编号"),
                  {m_cmb[0]->currentText().trimmed()});
    });
    onFocusIn(m_cmb[1], [this] {
        FillComboKeep(ctx().db(), m_cmb[1], QStringLiteral("select 供应商名称 from 原材料供应商 order by 供应商名称"));
    });
    onFocusIn(m_cmb[6], [this] {
        FillComboKeep(ctx().db(), m_cmb[6],
                      QStringLiteral("select 进度标志 from 工程进度表 where 工地编号 = (select 工地编号 from 工地名称 "
                                     "where 工地名称 = ?) order by 进度标志"),
                      {m_cmb[0]->currentText().trimmed()});
    });
    onFocusIn(m_cmb[7], [this] {
        const QString text = m_cmb[7]->currentText();
        FillCombo(ctx().db(), m_cmb[7],
                  QStringLiteral("select 编号 from 供销合同表 where 乙方 = ? and 状态 = 1 and coalesce(结算标志, 0) = 0 "
                                 "order by 编号"),
                  {m_cmb[1]->currentText().trimmed()});
        m_cmb[7]->setEditText(text);
    });
    for (QWidget* w : std::initializer_list<QWidget*>{m_txt[0], m_txt[1], m_txt[5], m_bank, m_bankNo})
        onFocusIn(w, [this] { m_lines->hideEditors(); });
}

void DirectWindow::buildLines(QWidget* panel)
{
    auto* tools = new QHBoxLayout;
    auto* batch = namedButton(QStringLiteral("CmdPl"), QStringLiteral("批量选择"), panel);
    m_import = namedButton(QStringLiteral("CmdInport"), QStringLiteral("Excel数据导入"), panel);
    m_budget = namedButton(QStringLiteral("CmdLoadYs"), QStringLiteral("预算导入"), panel);
    auto* addRow = namedButton(QStringLiteral("CmdAddRow"), QStringLiteral("增加行"), panel);
    m_deleteRow = namedButton(QStringLiteral("CmbDeleteRow"), QStringLiteral("删除行"), panel);
    for (QPushButton* b : {batch, m_import, m_budget, addRow, m_deleteRow})
        tools->addWidget(b);
    tools->addStretch(1);
    static_cast<QVBoxLayout*>(panel->layout())->addLayout(tools);

    using E = LineGrid::Editor;
    const QString combo = QStringLiteral("CmbIn");
    const QString number = QStringLiteral("TxtIn");
    m_lines = new LineGrid(ctx().prompt(), kLineFormat,
                           {{E::None, {}},
                            {E::Combo, combo},
                            {E::Combo, combo},
                            {E::Combo, combo},
                            {E::Combo, combo},
                            {E::Combo, combo},
                            {E::Combo, combo},
                            {E::Number, number},
                            {E::Number, number},
                            {E::Number, number},
                            {E::Number, number},
                            {E::Combo, combo},
                            {E::Number, number}},
                           kLineRows, panel);
    m_lines->setObjectName(QStringLiteral("MSH"));
    m_lines->numberChars = QStringLiteral(".-");
    m_lines->grid()->setColWidthsTwips({500, 1500, 1300, 1400, 1600, 1400, 700, 1200, 1200, 1400, 800, 1200, 1000});
    panel->layout()->addWidget(m_lines);
    wireLineEditors();

    connect(batch, &QPushButton::clicked, this, &DirectWindow::pickMaterials);
    connect(m_import, &QPushButton::clicked, this, &DirectWindow::importSheet);
    connect(m_budget, &QPushButton::clicked, this, [this] { importLines(14); });
    connect(addRow, &QPushButton::clicked, m_lines, &LineGrid::insertRowBelowCurrent);
    connect(m_deleteRow, &QPushButton::clicked, m_lines, &LineGrid::removeCurrentRow);
}

void DirectWindow::buildFooter(QWidget* panel)
{
    auto* footer = new QWidget(panel);
    auto* grid = new QGridLayout(footer);
    grid->setContentsMargins(0, 0, 0, 0);
    m_offset = new QCheckBox(QStringLiteral("冲销"), footer);
    m_offset->setObjectName(QStringLiteral("Ck"));
    m_offset->setEnabled(false);
    m_txt[6]->setEnabled(false);
    m_txt[2]->setAlignment(Qt::AlignRight);
    m_txt[4]->setEnabled(false);
    m_settled = new QLabel(footer);
    m_settled->setObjectName(QStringLiteral("LabSh"));
    m_settled->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    grid->addWidget(labelledField(footer, QStringLiteral("采购经办人："), m_cmb[3], nullptr, true), 0, 0);
    grid->addWidget(labelledField(footer, QStringLiteral("领料部门："), m_cmb[4], nullptr, true), 0, 1);
    grid->addWidget(labelledField(footer, QStringLiteral("领料人："), m_cmb[5], nullptr, true), 0, 2);
    grid->addWidget(m_settled, 0, 3);
    grid->addWidget(labelledField(footer, QStringLiteral("金额合计："), m_txt[2]), 1, 0);
    grid->addWidget(labelledField(footer, QStringLiteral("本次冲销金额："), m_txt[6], m_offset), 1, 1);
    grid->addWidget(labelledField(footer, QStringLiteral("制单人："), m_txt[4]), 1, 2);
    grid->addWidget(labelledField(footer, QStringLiteral("备注："), m_txt[3]), 2, 0, 1, 3);
    panel->layout()->addWidget(footer);
    auto* notes = new QLabel(QStringLiteral("1、附件保存步骤：先保存单据，然后导入附件；材料明细表中的 数量、单价和金额可以通过回车键"
                                            "切换及换行\n2、用户只能修改或删除自己所填写的单据（审核通过或结算的单据不能修改），"
                                            "其它用户只有查看和打印的权限"),
                             panel);
    panel->layout()->addWidget(notes);

    acceptNumericKeys(m_txt[2], ctx().prompt(), QStringLiteral("必须为数字!"));
    acceptNumericKeys(m_txt[6], ctx().prompt(), QStringLiteral("必须为数字!"));
    connect(m_offset, &QCheckBox::clicked, this, &DirectWindow::offsetClicked);
    onFocusIn(m_txt[2], [this] {
        m_lines->hideEditors();
        recomputeTotal();
    });
    onFocusIn(m_txt[6], [this] {
        m_lines->hideEditors();
        fillOffset();
    });
    onFocusIn(m_txt[3], [this] { m_lines->hideEditors(); });
    onFocusIn(m_cmb[3], [this] {
        m_lines->hideEditors();
        FillComboKeep(ctx().db(), m_cmb[3], QStringLiteral("select 姓名 from 员工表 where 工地名称 = ? order by 姓名"),
                      {m_cmb[0]->currentText().trimmed()});
    });
    onFocusIn(m_cmb[4], [this] {
        m_lines->hideEditors();
        const QString text = m_cmb[4]->currentText();
        FillCombo(ctx().db(), m_cmb[4],
                  QStringLiteral("select 承包商名称 from 承包商 where 工地编号 = (select 工地编号 from 工地名称 where 工地名称 = ?) "
                                 "union select 名称 from 工种"),
                  {m_cmb[0]->currentText().trimmed()});
        m_cmb[4]->setEditText(text);
    });
    onFocusIn(m_cmb[5], [this] {
        m_lines->hideEditors();
        const QString text = m_cmb[5]->currentText();
        FillCombo(ctx().db(), m_cmb[5],
                  QStringLiteral("select 提货人姓名 from 提货人 where 工地编号 = (select 工地编号 from 工地名称 where 工地名称 = ?)"),
                  {m_cmb[0]->currentText().trimmed()});
        m_cmb[5]->setEditText(text);
    });
}

void DirectWindow::wireLineEditors()
{
    m_lines->fillList = [this](int row, int col, QComboBox* box) {
        Db& db = ctx().db();
        auto cellOf = [this, row](int c) { return m_lines->cell(row, c).trimmed(); };
        const QString byWarehouse = QStringLiteral(" from 材料规格表 where 库房编号 = (select 编号 from 库房信息表 where 名称 = ?)");
        switch (col) {
        case ColWarehouse: {
            for (int r = 1; r < row; ++r)
                if (m_lines->cell(r, ColWarehouse).trimmed().isEmpty()) {
                    ctx().prompt().message(QStringLiteral("此行以上存在空行的情况，请检查！"));
                    return false;
                }
            const SqlClause scope = ctx().session().warehouses.in(QStringLiteral("编号"));
            FillCombo(db, box, QStringLiteral("select 名称 from 库房信息表 where") + scope.sql + QStringLiteral(" order by 编号"),
                      scope.args);
            break;
        }
        case ColCategory:
            if (cellOf(ColWarehouse).isEmpty()) {
                ctx().prompt().message(QStringLiteral("请选择入库库房名称！"));
                return true;
            }
            FillCombo(db, box, QStringLiteral("select distinct 类别") + byWarehouse, {cellOf(ColWarehouse)});
            break;
        case ColCategory2:
            FillCombo(db, box, QStringLiteral("select distinct 类别2") + byWarehouse + QStringLiteral(" and 类别 = ?"),
                      {cellOf(ColWarehouse), cellOf(ColCategory)});
            break;
        case ColName:
            if (!m_cmb[7]->currentText().trimmed().isEmpty())
                FillCombo(db, box, QStringLiteral("select distinct 品名 from 供销合同明细表 where 合同编号 = ?"),
                          {m_cmb[7]->currentText().trimmed()});
            else
                FillCombo(db, box, QStringLiteral("select distinct 品名") + byWarehouse + QStringLiteral(" and 类别 = ?"),
                          {cellOf(ColWarehouse), cellOf(ColCategory)});
            break;
        case ColSpec:
            if (cellOf(ColName).isEmpty()) {
                ctx().prompt().message(QStringLiteral("请选择品名"));
                return false;
            }
            if (!m_cmb[7]->currentText().trimmed().isEmpty())
                FillCombo(db, box,
                          QStringLiteral("select distinct 规格 from 供销合同明细表 where 合同编号 = ? and 品名 = ? order by 规格"),
                          {m_cmb[7]->currentText().trimmed(), cellOf(ColName)});
            else
                FillCombo(db, box,
                          QStringLiteral("select distinct 规格") + byWarehouse +
                              QStringLiteral(" and 品名 = ? and 类别 = ? order by 规格"),
                          {cellOf(ColWarehouse), cellOf(ColName), cellOf(ColCategory)});
            break;
        case ColUnit: {
            const QSignalBlocker block(box);
            box->clear();
            box->addItems(kUnits);
            break;
        }
        case ColPlate:
            FillCombo(db, box,
                      QStringLiteral("select 车牌号 from 运输工具表 where 供应商编号 = (select 编号 from 原材料供应商 where "
                                     "供应商名称 = ?)"),
                      {m_cmb[1]->currentText().trimmed()});
            break;
        default: {
            const QSignalBlocker block(box);
            box->clear();
            break;
        }
        }
        box->setEditText(m_lines->cell(row, col));
        return true;
    };
    m_lines->beforeOpen = [this](int, int col) {
        // Prices taken from a plan or contract that locks them stay as they are.
        return !(col == ColPrice && (m_planPriceLocked || m_contract.priceLocked));
    };
    m_lines->chosen = [this](int row, int col, const QString& text) {
        if (col == ColSpec)
            specChosen(row);
        if (col == ColWarehouse && isNewDocument())
            for (int r = row + 1; r <= m_lines->dataRows(); ++r)
                if (!m_lines->cell(r, ColName).trimmed().isEmpty())
                    m_lines->setCell(r, ColWarehouse, text.trimmed());
        if (col == ColPlate) {
            const QVariant load = ctx().db().firstValue(
                QStringLiteral("select 标准货载 from 运输工具表 where 车牌号 = ? and 供应商编号 = (select 编号 from "
                               "原材料供应商 where 供应商名称 = ?)"),
                {text.trimmed(), m_cmb[1]->currentText().trimmed()});
            if (load.isValid() && !load.isNull())
                m_lines->setCell(row, ColLoadWeight, plainNumber(load.toDouble()));
        }
    };
    m_lines->committed = [this](int row, int col, const QString& text) {
        if (col != ColQty && col != ColPrice && col != ColAmount)
            return;
        QStringList cells = rowCells(m_lines, row);
        const QString message = editLineCell(cells, col, text, m_return->isChecked());
        for (int c = ColQty; c <= ColAmount; ++c)
            m_lines->setCell(row, c, cells[c]);
        if (!message.isEmpty())
            ctx().prompt().message(message);
        recomputeTotal();
    };
}

void DirectWindow::specChosen(int row)
{
    QStringList cells = rowCells(m_lines, row);
    if (cells[ColWarehouse].trimmed().isEmpty() || cells[ColCategory].trimmed().isEmpty())
        return;
    const SpecFill fill = specFill(ctx().db(), m_cmb[1]->currentText(), cells[ColWarehouse], cells[ColCategory],
                                   cells[ColName], cells[ColSpec]);
    fillSpec(cells, fill.unit, fill.price);
    for (int c = ColUnit; c <= ColAmount; ++c)
        m_lines->setCell(row, c, cells[c]);
    recomputeTotal();
}

void DirectWindow::paidFlagChosen()
{
    const bool paid = m_cmb[2]->currentText() == receipts::kPaid;
    m_payMode->setEnabled(paid);
    m_paidAtOnce->setChecked(paid);
    if (!paid) {
        m_payMode->setCurrentIndex(-1);
        m_bank->clear();
        m_bankNo->clear();
        m_offset->setChecked(false);
        m_offset->setEnabled(false);
        offsetClicked();
    }
}

void DirectWindow::payModeChosen()
{
    const bool cash = m_payMode->currentText() == receipts::kCash;
    m_bank->setEnabled(!cash);
    m_bankNo->setEnabled(!cash);
    m_offset->setEnabled(cash);
    if (cash) {
        m_bank->clear();
        m_bankNo->clear();
    } else {
        m_offset->setChecked(false);
        offsetClicked();
    }
}

void DirectWindow::offsetClicked()
{
    if (!m_offset->isChecked()) {
        m_txt[6]->setText(QStringLiteral("0"));
        m_txt[6]->setEnabled(false);
        return;
    }
    if (m_cmb[2]->currentText().trimmed() != receipts::kPaid || m_payMode->currentText().trimmed() != receipts::kCash) {
        ctx().prompt().message(QStringLiteral("付款标志为：已付 和  付款方式为：现金 是冲销的必要条件！"));
        m_offset->setChecked(false);
        offsetClicked();
        return;
    }
    m_txt[6]->setEnabled(true);
    fillOffset();
}

void DirectWindow::returnClicked()
{
    if (m_return->isChecked())
        m_txt[3]->setText(QStringLiteral("退货"));
    for (int r = 1; r <= m_lines->dataRows(); ++r) {
        QStringList cells = rowCells(m_lines, r);
        if (!m_return->isChecked() || cells[ColQty].trimmed().isEmpty())
            continue;
        editLineCell(cells, ColQty, cells[ColQty], true);
        for (int c = ColQty; c <= ColAmount; ++c)
            m_lines->setCell(r, c, cells[c]);
    }
    recomputeTotal();
}

void DirectWindow::recomputeTotal()
{
    m_txt[2]->setText(plainNumber(centsToYuan(draft().totalCents())));
}

void DirectWindow::fillOffset()
{
    // The buyer's open advance, this document's own write-off counted back.
    const DirectDraft d = draft();
    m_txt[6]->setText(
        plainNumber(centsToYuan(purchaseOffsetLeftCents(ctx().db(), kDirectTable, d.site, d.buyer, d.number))));
    m_txt[6]->selectAll();
}

void DirectWindow::pickSite()
{
    batch::ComboTarget target(m_cmb[0]);
    batch::PersonPickRequest request;
    request.mode = 43;
    request.targets.text = &target;
    batch::openPersonPicker(ctx(), request, this);
    setSite(m_cmb[0]->currentText());
}

void DirectWindow::pickSupplier()
{
    pickers::PickRequest request;
    request.mode = 1;
    request.caption = QStringLiteral("供应商选取");
    const auto chosen = pickers::pickOne(ctx(), request, this);
    if (!chosen)
        return;
    m_cmb[1]->setEditText(chosen->r1);
    m_cmb[7]->clear();
    FillCombo(ctx().db(), m_cmb[7],
              QStringLiteral("select 编号 from 供销合同表 where 乙方 = ? and 状态 = 1 and coalesce(结算标志, 0) = 0 order by 编号"),
              {chosen->r1.trimmed()});
    m_cmb[7]->setEditText({});
}

void DirectWindow::pickBank()
{
    const auto chosen = pickers::pickOne(ctx(), {0, QString()}, this);
    if (!chosen)
        return;
    m_bank->setText(chosen->r1);
    m_bankNo->setText(chosen->r2);
}

void DirectWindow::setSite(const QString& site)
{
    m_cmb[0]->setEditText(site);
    m_controlFlow = ctx()
                        .db()
                        .firstValue(QStringLiteral("select 材料控制流程 from 工地名称 where 工地名称 = ?"), {site.trimmed()})
                        .toInt();
    const bool planned = GetRkLc(ctx().db(), site).value_or(QString()) == kPlanFlow;
    m_plan->setVisible(planned);
    m_planLabel->setVisible(planned);
    m_planLines->setVisible(planned);
    m_budget->setEnabled(!planned);
    m_import->setEnabled(!planned);
}

void DirectWindow::pickMaterials()
{
    matpick::StockPickRequest request;
    request.mode = 4;
    request.categoryClass = matpick::CategoryClass::Major;
    DirectLineSink sink(*this, 0);
    request.lines = &sink;
    matpick::openClSelect(ctx(), request, this);
    recomputeTotal();
}

void DirectWindow::putRows(const QList<QStringList>& rows)
{
    m_lines->clearLines();
    if (rows.size() > m_lines->dataRows())
        m_lines->setDataRows(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i)
        for (int c = ColWarehouse; c < LineColCount; ++c)
            m_lines->setCell(i + 1, c, rows[i].value(c));
    recomputeTotal();
}

void DirectWindow::planChosen()
{
    if (m_cmb[0]->currentText().trimmed().isEmpty()) {
        ctx().prompt().message(kNoSite);
        return;
    }
    m_cmb[7]->setEditText({});
    m_contract = {};
    m_lines->clearLines();
    recomputeTotal();
    if (m_return->isChecked())
        return;
    const PlanLoad load = loadPlanLines(ctx().db(), ctx().session(), m_cmb[0]->currentText(), m_plan->currentText());
    if (!load.ok)
        return;
    if (load.rows.isEmpty()) {
        ctx().prompt().message(kPlanUsedUp);
        m_plan->setEditText({});
        return;
    }
    m_planPriceLocked = load.flags.priceLocked;
    putRows(load.rows);
}

void DirectWindow::contractChosen()
{
    if (m_return->isChecked())
        return;
    const QString contract = m_cmb[7]->currentText().trimmed();
    m_lines->setEnabled(true);
    if (contract.isEmpty())
        return;
    m_contract = contractFlags(ctx().db(), contract);
    if (m_plan->currentText().trimmed().isEmpty()) {
        const ContractLoad load = loadContractLines(ctx().db(), contract);
        if (load.ok)
            putRows(load.rows);
        return;
    }
    QList<QStringList> rows;
    for (int r = 1; r <= m_lines->dataRows(); ++r)
        rows << rowCells(m_lines, r);
    const ContractCheck check =
        checkLinesAgainstContract(ctx().db(), contract, rows, m_planPriceLocked, m_contract);
    if (!check.ok)
        return;
    putRows(check.rows);
    if (check.noneLeft()) {
        ctx().prompt().message(kContractNotInPlan);
        m_lines->setEnabled(false);
    }
}

void DirectWindow::importSheet()
{
    const QString path = ChooseImportFile(ctx(), kImportExplanation, this);
    if (!path.isEmpty())
        importSheetFile(path);
}

void DirectWindow::importSheetFile(const QString& path)
{
    const auto read = importSheetLines(path);
    if (!read.ok) {
        ctx().prompt().message(read.message, {});
        return;
    }
    placeLines(*m_lines, read.lines);
    m_lines->grid()->stripe();
    recomputeTotal();
    ctx().prompt().message(receipts::kImportDone, {});
}

void DirectWindow::importLines(int code)
{
    pickers::LineImportRequest request;
    request.code = code;
    request.site = m_cmb[0]->currentText().trimmed();
    request.supplier = m_cmb[1]->currentText().trimmed();
    DirectLineSink sink(*this, code);
    pickers::openLineImport(ctx(), request, sink, this);
    recomputeTotal();
}

DirectDraft DirectWindow::draft() const
{
    DirectDraft d;
    d.number = m_txt[0]->text();
    d.date = m_txt[1]->text();
    d.remark = m_txt[3]->text();
    d.maker = m_txt[4]->text();
    d.originalNo = m_txt[5]->text();
    d.offset = m_txt[6]->text();
    d.site = m_cmb[0]->currentText();
    d.supplier = m_cmb[1]->currentText();
    d.paidFlag = m_cmb[2]->currentText();
    d.buyer = m_cmb[3]->currentText();
    d.department = m_cmb[4]->currentText();
    d.collector = m_cmb[5]->currentText();
    d.stage = m_cmb[6]->currentText();
    d.contractNo = m_cmb[7]->currentText();
    d.planNo = m_plan->currentText();
    d.payMode = m_payMode->currentText();
    d.bank = m_bank->text();
    d.bankAccount = m_bankNo->text();
    d.paidOnDelivery = m_paidAtOnce->isChecked();
    d.offsetWanted = m_offset->isChecked();
    d.returnNote = m_return->isChecked();
    for (int r = 1; r <= m_lines->dataRows(); ++r)
        d.rows << rowCells(m_lines, r);
    return d;
}

void DirectWindow::clearDocument()
{
    for (QLineEdit* box : m_txt)
        box->clear();
    for (QComboBox* box : m_cmb)
        if (box->isEditable())
            box->setEditText({});
    m_cmb[2]->setCurrentIndex(-1);
    m_plan->setEditText({});
    m_payMode->setCurrentIndex(-1);
    m_payMode->setEnabled(false);
    m_bank->clear();
    m_bankNo->clear();
    m_paidAtOnce->setChecked(false);
    m_offset->setChecked(false);
    m_offset->setEnabled(false);
    m_txt[6]->setEnabled(false);
    m_return->setChecked(false);
    m_return->setEnabled(true);
    m_settled->clear();
    m_lines->clearLines();
    m_lines->setEnabled(true);
    m_deleteRow->setEnabled(true);
    m_controlFlow = 0;
    m_planPriceLocked = false;
    m_contract = {};
}

void DirectWindow::prepareNew(const QString& shownNumber)
{
    m_txt[0]->setText(shownNumber);
    const QDate today = ctx().clock().today();
    m_picker->setDate(today);
    m_txt[1]->setText(today.toString(QStringLiteral("yyyy-MM-dd")));
    m_txt[4]->setText(ctx().session().curUserName);
    m_cmb[3]->setEditText(ctx().session().curUserName);
    m_txt[6]->setText(QStringLiteral("0"));
}

void DirectWindow::focusField(DraftField field)
{
    switch (field) {
    case DraftField::Site:
        pickSite();
        break;
    case DraftField::Supplier:
        m_cmb[1]->setFocus();
        break;
    case DraftField::PaidFlag:
        m_cmb[2]->setFocus();
        break;
    case DraftField::PayMode:
        m_payMode->setFocus();
        break;
    case DraftField::Buyer:
        m_cmb[3]->setFocus();
        break;
    case DraftField::Date:
        m_txt[1]->setFocus();
        break;
    case DraftField::Department:
        m_cmb[4]->setFocus();
        break;
    case DraftField::Collector:
        m_cmb[5]->setFocus();
        break;
    case DraftField::Offset:
        m_txt[6]->setFocus();
        break;
    case DraftField::Remark:
        m_txt[3]->setFocus();
        break;
    case DraftField::None:
        break;
    }
}

bool DirectWindow::checkInput()
{
    m_lines->hideEditors();
    recomputeTotal();
    const DirectDraft d = draft();
    // The control flow of the document's own site.
    m_controlFlow = ctx()
                        .db()
                        .firstValue(QStringLiteral("select 材料控制流程 from 工地名称 where 工地名称 = ?"), {d.site.trimmed()})
                        .toInt();
    const DirectCheck c = checkDirectDoc(ctx().db(), d, m_controlFlow);
    for (const QString& m : c.budgetMessages)
        ctx().prompt().message(m, {});
    if (!c.ok) {
        ctx().prompt().message(c.message, kPromptCaption, c.info ? Prompt::Icon::Information : Prompt::Icon::None);
        focusField(c.focus);
        return false;
    }
    if (d.paidFlag.trimmed() == receipts::kUnpaid) {
        m_offset->setChecked(false);
        m_txt[6]->setText(QStringLiteral("0"));
    }
    return true;
}

bool DirectWindow::beforeSave()
{
    const DirectDraft d = draft();
    m_pending = DirectSave{};
    m_pending.header = d.header();
    m_pending.lines = d.savedLines();
    if (!prepareDirectSave(ctx().db(), ctx().prompt(), m_pending))
        return false;
    if (d.paidOnDelivery) {
        // A new document adds its whole total to the site's spending, an edit its difference.
        double amount = centsToYuan(d.totalCents());
        BudgetMode mode = BudgetMode::NewDocument;
        if (!isNewDocument()) {
            if (const auto stored = loadDirectDoc(ctx().db(), loadedKey())) {
                qint64 before = 0;
                for (const DirectLine& l : stored->lines)
                    before += toCents(l.amount);
                amount = centsToYuan(d.totalCents() - before);
                mode = BudgetMode::EditedDocument;
            }
        }
        if (!ConfirmSiteBudget(ctx().db(), ctx().prompt(), CostHead::Material, amount, d.site, mode))
            return false;
    }
    return true;
}

bool DirectWindow::writeRows(Db& db, const QString& key, const AuditStart& audit)
{
    return writeDirectRows(db, key, m_pending.header, m_pending.lines, audit);
}

DocumentOutcome DirectWindow::runSave(AuditEngine& engine, const DocumentSave& save)
{
    m_pending.isNew = save.isNew;
    m_pending.header.number = save.key;
    m_pending.today = save.today;
    m_pending.loadedFingerprint = save.loadedFingerprint;
    m_saved = saveDirectDoc(engine, m_pending);
    DocumentOutcome outcome = m_saved.outcome;
    if (!outcome.ok())
        outcome.message = m_saved.message;
    return outcome;
}

DocumentOutcome DirectWindow::runDelete(AuditEngine& engine, const QString& key, const QByteArray& fingerprint)
{
    return deleteDirectDoc(engine, key, fingerprint);
}

void DirectWindow::afterDelete()
{
    // The document is gone: nothing is left to print.
    setKeyEnabled(EntryKey::Print, false);
}

void DirectWindow::afterSave(const DocumentOutcome& outcome)
{
    for (const QString& m : m_saved.budgetMessages)
        ctx().prompt().message(m, {});
    recomputeTotal();
    if (outcome.depth == 0) {
        if (!ctx().prompt().ask(QStringLiteral("是否打印直进直出单据")))
            return;
        const QString tpl = printTemplate(kDirectReport);
        if (fillDirectPrint(ctx().db(), ctx().session(), outcome.key))
            ShowReport(ctx(), ctx().session().printTable(), tpl);
        return;
    }
    ctx().prompt().message(QStringLiteral("审核通过后方可以打印！"));
}

bool DirectWindow::loadDocument(const QString& key)
{
    const std::optional<StoredDirect> doc = loadDirectDoc(ctx().db(), key);
    if (!doc) {
        ctx().prompt().message(QStringLiteral("对不起，没有您要查询的结果！"));
        return false;
    }
    const DirectHeader& h = doc->header;
    m_txt[0]->setText(h.number);
    setSite(h.site);
    m_cmb[1]->setEditText(h.supplier);
    m_txt[1]->setText(h.date);
    m_cmb[2]->setCurrentText(h.paidFlag);
    paidFlagChosen();
    m_payMode->setCurrentText(h.payMode);
    if (!h.payMode.isEmpty())
        payModeChosen();
    m_bank->setText(h.bank);
    m_bankNo->setText(h.bankAccount);
    m_cmb[3]->setEditText(h.buyer);
    m_cmb[4]->setEditText(h.department);
    m_cmb[5]->setEditText(h.collector);
    m_cmb[6]->setEditText(h.stage);
    m_cmb[7]->setEditText(h.contractNo);
    m_plan->setEditText(h.planNo);
    m_txt[3]->setText(h.remark);
    m_txt[4]->setText(h.maker);
    m_txt[5]->setText(h.originalNo);
    m_offset->setChecked(h.offsetWanted);
    m_txt[6]->setEnabled(h.offsetWanted);
    m_txt[6]->setText(plainNumber(h.offset));
    m_paidAtOnce->setChecked(h.paidOnDelivery);
    m_return->setChecked(h.returnNote);
    m_return->setEnabled(false);
    QList<QStringList> rows;
    for (const DirectLine& l : doc->lines) {
        QStringList r(LineColCount);
        r[ColWarehouse] = l.warehouse;
        r[ColCategory] = l.category;
        r[ColCategory2] = l.category2;
        r[ColName] = l.name;
        r[ColSpec] = l.spec;
        r[ColUnit] = l.unit;
        r[ColQty] = plainNumber(l.qty);
        r[ColPrice] = plainNumber(l.price);
        r[ColAmount] = plainNumber(l.amount);
        r[ColLoads] = plainNumber(l.loads);
        r[ColPlate] = l.plate;
        r[ColLoadWeight] = l.loadWeight.isNull() ? QString() : plainNumber(l.loadWeight.toDouble());
        rows << r;
    }
    putRows(rows);
    m_lines->grid()->setTopRow(1);
    m_settled->setText(doc->settled ? QStringLiteral("已结算") : QString());
    m_planPriceLocked = false;
    m_contract = {};
    return true;
}

void DirectWindow::setLocked(bool locked)
{
    m_deleteRow->setEnabled(!locked);
}

void DirectWindow::print()
{
    // The document as stored at the click, not as the window shows it.
    const QString tpl = printTemplate(kDirectReport);
    if (!fillDirectPrint(ctx().db(), ctx().session(), loadedKey())) {
        ctx().prompt().message(QStringLiteral("没有查询的数据系统无法打印！"));
        return;
    }
    ShowReport(ctx(), ctx().session().printTable(), tpl);
}

void DirectWindow::runQuery()
{
    docquery::applyQueryOutcome(*this, docquery::openDocQuery(ctx(), 14, this));
}

QList<QStringList> DirectWindow::listRowsFor(const QString& key)
{
    const auto doc = loadDirectDoc(ctx().db(), key);
    if (!doc)
        return {};
    return {directListRow(*doc)};
}

QString DirectWindow::documentKey() const
{
    return m_txt[0]->text().trimmed();
}

void DirectWindow::setDocumentKey(const QString& key)
{
    m_txt[0]->setText(key);
}

QString DirectWindow::documentSite() const
{
    return m_cmb[0]->currentText().trimmed();
}

void registerDirectWindows(WindowRegistry& registry)
{
    registry.add(kWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new DirectWindow(ctx, args, parent);
    });
    registry.addTrait(kWindow, kReopensRejected);
}

} // namespace yq::direct
