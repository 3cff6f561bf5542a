#include "materials/receipts/receipt_window.h"

#include "budget/site_budget.h"
#include "db/db.h"
#include "documents/ui/attachment_panel.h"
#include "documents/ui/line_grid.h"
#include "lookups/lookups.h"
#include "materials/common/source_lines.h"
#include "materials/receipts/receipt_budget.h"
#include "materials/receipts/receipt_import.h"
#include "materials/receipts/receipt_print.h"
#include "materials/receipts/receipt_scans.h"
#include "pickers/batch/batch_open.h"
#include "pickers/batch/batch_targets.h"
#include "pickers/doc_query/query_opener.h"
#include "pickers/generic/generic_picker.h"
#include "pickers/line_import/line_import.h"
#include "pickers/material/stock_picker_open.h"
#include "report/paper_dialog.h"
#include "report/show_report.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "session/scopes.h"
#include "sheets/sheet_reader.h"
#include "ui/date_dialog.h"
#include "ui/field_events.h"
#include "ui/named_widgets.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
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
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace yq::receipts {

namespace {

const QString kWindow = QStringLiteral("建材入库登记");
const QString kLineFormat = QStringLiteral(
    "^序号|^类别|^二级类别|^品名|^规格|^单位|^数量|^单价(元)|^金额(元)|^入库库房|^车数|^车牌号|^车载量");
constexpr int kLineRows = 100;
constexpr int kScanKey = 1;
const QString kPlanFlow = QStringLiteral("根据采购计划入库");
const QStringList kUnits = {"吨", "公斤", "千克", "块", "平方米", "千块", "㎡", "米", "立方米", "m3",
                            "Kg", "桶",   "只",   "个", "把",     "樘",   "扇", "台", "本",     "瓶"};

EntryWindowSpec receiptSpec()
{
    EntryWindowSpec s;
    s.name = kWindow;
    s.caption = QStringLiteral("大材入库登记");
    s.kind = receiptKind();
    s.keys = {{EntryKey::Query, QStringLiteral("查找")},   {EntryKey::New, QStringLiteral("添加")},
              {EntryKey::Delete, QStringLiteral("删除")},  {EntryKey::Save, QStringLiteral("保存")},
              {EntryKey::Print, QStringLiteral("打印")},   {EntryKey::Reset, QStringLiteral("重置")},
              {EntryKey::Calculator, QStringLiteral("计算器")},
              {EntryKey::Custom, QStringLiteral("扫描件"), false, kScanKey},
              {EntryKey::Exit, QStringLiteral("退出")}};
    s.listFormat = QStringLiteral("^序号|^入库单号|^供应商名称|^入库日期|^付款标志|^工地名称|^采购人|^制单人|备注|^计划编号|"
                                  "^付款方式|^银行|^银行帐号|^合同编号|^结算标志|^原始单号|^进度标志|^冲销标志|^冲销金额|"
                                  "^现付标志");
    s.listWidths = {1000, 1800, 2500, 2000, 1000, 1800, 1800, 1500, 2000, 2000,
                    1200, 2000, 2000, 2000, 800,  1800, 1800, 1000, 1500, 1000};
    s.listHint = QStringLiteral("注意：用鼠标双击想要查看的入库单，系统将自动显示该入库单的明细");
    // Files up to 10 MiB; any user of an unlocked note may delete them.
    s.attachmentRules = {10485760, DeleteRule::AnyUser, AttachmentRules{}.fileFilter};
    s.paperChoice = true;
    return s;
}

QComboBox* comboBox(const QString& name, QWidget* parent, bool editable = true)
{
    return namedComboBox(name, parent, editable);
}

QWidget* labelled(QWidget* parent, const QString& label, QWidget* field, QWidget* extra = nullptr,
                  bool required = false)
{
    return labelledField(parent, label, field, extra, required);
}

} // namespace

// What the line import dialog and the pickers hand the window: lines into
// the grid, the plan or contract number into its box (by the import code),
// the source's price flags.
class ReceiptLineSink : public LineSink {
public:
    ReceiptLineSink(ReceiptWindow& w, int code) : m_w(w), m_code(code) {}
    int lineRowCount() const override { return m_w.m_lines->lineRowCount(); }
    QString lineCell(int row, int col) const override { return m_w.m_lines->lineCell(row, col); }
    void setLineCell(int row, int col, const QString& text) override { m_w.m_lines->setLineCell(row, col, text); }
    int appendLineRow() override { return m_w.m_lines->appendLineRow(); }
    void setSourceNumber(const QString& number) override
    {
        if (m_code == 20) {
            m_w.m_cmb[4]->clear();
            m_w.m_cmb[4]->addItem(number);
            m_w.m_cmb[4]->setCurrentText(number);
        } else {
            m_w.m_plan->setEditText(number);
        }
    }
    void setPriceFlags(const PriceFlags& flags) override
    {
        if (flags.source == PriceFlags::Source::Contract) {
            m_w.m_contractPriceLocked = flags.priceLocked;
            m_w.m_overBuy = flags.overBuy;
        } else {
            m_w.m_planPriceLocked = flags.priceLocked;
        }
    }

private:
    ReceiptWindow& m_w;
    int m_code;
};

ReceiptWindow::ReceiptWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent)
    : EntryWindowBase(ctx, args, receiptSpec(), parent)
{
    auto* layout = new QVBoxLayout(documentPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    buildHeader(documentPanel());
    buildLines(documentPanel());
    buildFooter(documentPanel());
    finishSetup();
    buildScanMenu();
}

void ReceiptWindow::buildHeader(QWidget* panel)
{
    auto* header = new QWidget(panel);
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    const QStringList txtNames = {"Txt(0)", "Txt(1)", "Txt(2)", "Txt(3)", "Txt(4)", "Txt(5)", "Txt(6)"};
    for (int i = 0; i < 7; ++i)
        if (i != 3)
            m_txt[i] = namedTextBox(txtNames[i], panel);
    for (int i = 0; i < 6; ++i)
        m_cmb[i] = comboBox(QStringLiteral("Cmb(%1)").arg(i), header, i != 2 && i != 4);
    m_txt[0]->setEnabled(false);
    m_cmb[0]->setEnabled(false);
    m_cmb[2]->addItems({kUnpaid, kPaid});
    m_cmb[2]->setCurrentIndex(-1);
    m_plan = comboBox(QStringLiteral("CmbJH"), header);
    m_payMode = comboBox(QStringLiteral("CmbFkFs"), header, false);
    m_payMode->addItems({kCash, "支票", "汇票", "网银", "微信", "支付宝"});
    m_payMode->setCurrentIndex(-1);
    m_bank = namedTextBox(QStringLiteral("TxtBank"), header);
    m_bankNo = namedTextBox(QStringLiteral("TxtBankNo"), header);
    m_paidAtOnce = new QCheckBox(QStringLiteral("现付标志"), header);
    m_paidAtOnce->setObjectName(QStringLiteral("CkXfbz"));
    m_paidAtOnce->setEnabled(false);
    m_return = new QCheckBox(QStringLiteral("退货"), header);
    m_return->setObjectName(QStringLiteral("opt"));
    m_picker = namedDatePicker(QStringLiteral("DTP"), ctx().clock().today(), header);
    m_siteButton = namedButton(QStringLiteral("cmdgd"), QStringLiteral("…"), header);
    auto* siteButton = m_siteButton;
    m_planLines = namedButton(QStringLiteral("CmdJhMx"), QStringLiteral("…"), header);
    auto* contractButton = namedButton(QStringLiteral("CmdHt"), QStringLiteral("…"), header);
    m_supplierButton = namedButton(QStringLiteral("CmdGys"), QStringLiteral("…"), header);
    m_bankButton = namedButton(QStringLiteral("CmdFind"), QStringLiteral("…"), header);
    for (QPushButton* b : {siteButton, m_planLines, contractButton, m_supplierButton, m_bankButton})
        b->setMaximumWidth(32);
    m_planLabel = new QLabel(QStringLiteral("计划编号："), header);
    m_planLabel->setObjectName(QStringLiteral("Labjh"));

    auto* title = new QLabel(QStringLiteral("材料入库单"), header);
    title->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: bold"));
    title->setAlignment(Qt::AlignCenter);
    auto* planBox = new QWidget(header);
    auto* planRow = new QHBoxLayout(planBox);
    planRow->setContentsMargins(0, 0, 0, 0);
    planRow->addWidget(m_planLabel);
    planRow->addWidget(m_plan, 1);
    planRow->addWidget(m_planLines);

    grid->addWidget(m_return, 0, 0);
    grid->addWidget(title, 0, 1);
    grid->addWidget(labelled(header, QStringLiteral("入库单号："), m_txt[0]), 0, 2);
    grid->addWidget(labelled(header, QStringLiteral("工地名称："), m_cmb[0], siteButton, true), 1, 0);
    grid->addWidget(labelled(header, QStringLiteral("分部工程或进度(可选)"), m_cmb[5]), 1, 1);
    grid->addWidget(labelled(header, QStringLiteral("原始单号："), m_txt[5]), 1, 2);
    grid->addWidget(planBox, 2, 0);
    grid->addWidget(labelled(header, QStringLiteral("付款标志："), m_cmb[2], nullptr, true), 2, 1);
    grid->addWidget(labelled(header, QStringLiteral("供应商名称："), m_cmb[1], m_supplierButton, true), 2, 2);
    grid->addWidget(labelled(header, QStringLiteral("供销合同："), m_cmb[4], contractButton), 3, 0);
    grid->addWidget(labelled(header, QStringLiteral("入库日期："), m_txt[1], m_picker, true), 3, 1);
    grid->addWidget(labelled(header, QStringLiteral("付款方式:"), m_payMode), 3, 2);
    grid->addWidget(labelled(header, QStringLiteral("银行："), m_bank, m_bankButton), 4, 0);
    grid->addWidget(labelled(header, QStringLiteral("银行帐号："), m_bankNo), 4, 1);
    grid->addWidget(m_paidAtOnce, 4, 2);
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 1);
    panel->layout()->addWidget(header);
    m_plan->setVisible(false);
    m_planLabel->setVisible(false);
    m_planLines->setVisible(false);

    connect(siteButton, &QPushButton::clicked, this, &ReceiptWindow::pickSite);
    connect(m_supplierButton, &QPushButton::clicked, this, &ReceiptWindow::pickSupplier);
    connect(m_bankButton, &QPushButton::clicked, this, &ReceiptWindow::pickBank);
    onFocusIn(m_plan, [this] { planBoxEntered(); });
    onFocusOut(m_plan, [this] { planBoxLeft(); });
    connect(m_plan, &QComboBox::activated, this, &ReceiptWindow::planChosen);
    connect(m_plan, &QComboBox::editTextChanged, this, [this](const QString& text) {
        // A plan's price lock ends with the plan.
        if (text.trimmed().isEmpty())
            m_planPriceLocked = false;
    });
    connect(m_cmb[4], &QComboBox::activated, this, &ReceiptWindow::contractChosen);
    connect(m_cmb[4], &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (text.trimmed().isEmpty()) {
            m_contractPriceLocked = false;
            m_overBuy = 0;
        }
    });
    onFocusOut(m_cmb[4], [this] { contractBoxLeft(); });
    connect(m_planLines, &QPushButton::clicked, this, [this] { importLines(11); });
    connect(contractButton, &QPushButton::clicked, this, [this] { importLines(20); });
    connect(m_picker, &QDateEdit::userDateChanged, this,
            [this](const QDate& d) { m_txt[1]->setText(d.toString(QStringLiteral("yyyy-MM-dd"))); });
    connect(m_cmb[2], &QComboBox::activated, this, &ReceiptWindow::paidFlagChosen);
    connect(m_payMode, &QComboBox::activated, this, &ReceiptWindow::payModeChosen);
    connect(m_return, &QCheckBox::clicked, this, &ReceiptWindow::returnClicked);
    onFocusIn(m_cmb[1], [this] {
        FillComboKeep(ctx().db(), m_cmb[1], QStringLiteral("select 供应商名称 from 原材料供应商 order by 供应商名称"));
    });
    onFocusIn(m_cmb[5], [this] {
        FillComboKeep(ctx().db(), m_cmb[5],
                      QStringLiteral("select 进度标志 from 工程进度表 where 工地编号 = (select 工地编号 from 工地名称 "
                                     "where 工地名称 = ?) order by 进度标志"),
                      {m_cmb[0]->currentText().trimmed()});
    });
    onFocusIn(m_cmb[4], [this] {
        FillComboKeep(ctx().db(), m_cmb[4],
                      QStringLiteral("select 编号 from 供销合同表 where 乙方 = ? and 状态 = 1 and coalesce(结算标志, 0) = 0 "
                                     "order by 编号"),
                      {m_cmb[1]->currentText().trimmed()});
    });
    for (QWidget* w : std::initializer_list<QWidget*>{m_txt[0], m_txt[1], m_txt[5], m_bank, m_bankNo})
        onFocusIn(w, [this] { m_lines->hideEditors(); });
}

void ReceiptWindow::buildLines(QWidget* panel)
{
    auto* tools = new QHBoxLayout;
    m_batch = namedButton(QStringLiteral("cmdpl"), QStringLiteral("批量选择"), panel);
    m_sheetImport = namedButton(QStringLiteral("CmdInport"), QStringLiteral("Excel数据导入"), panel);
    m_budgetImport = namedButton(QStringLiteral("CmdLoadYs"), QStringLiteral("预算导入"), panel);
    auto* import = m_sheetImport;
    auto* budget = m_budgetImport;
    auto* addRow = namedButton(QStringLiteral("CmdAddRow"), QStringLiteral("增加行"), panel);
    m_deleteRow = namedButton(QStringLiteral("CmbDeleteRow"), QStringLiteral("删除行"), panel);
    for (QPushButton* b : {m_batch, import, budget, m_deleteRow, addRow})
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
                            {E::Number, number},
                            {E::Number, number},
                            {E::Number, number},
                            {E::Combo, combo},
                            {E::Number, number},
                            {E::Combo, combo},
                            {E::Number, number}},
                           kLineRows, panel);
    m_lines->numberChars = QStringLiteral(".-");
    m_lines->grid()->setColWidthsTwips({500, 1600, 1400, 1600, 1400, 700, 1400, 1400, 1400, 1600, 1000, 1200, 1200});
    panel->layout()->addWidget(m_lines);
    wireLineEditors();

    connect(m_batch, &QPushButton::clicked, this, &ReceiptWindow::pickMaterials);
    connect(import, &QPushButton::clicked, this, &ReceiptWindow::importSheet);
    connect(budget, &QPushButton::clicked, this, [this] { importLines(13); });
    connect(addRow, &QPushButton::clicked, m_lines, &LineGrid::insertRowBelowCurrent);
    connect(m_deleteRow, &QPushButton::clicked, m_lines, &LineGrid::removeCurrentRow);
}

void ReceiptWindow::buildFooter(QWidget* panel)
{
    auto* footer = new QWidget(panel);
    auto* grid = new QGridLayout(footer);
    grid->setContentsMargins(0, 0, 0, 0);
    m_txt[3] = namedTextBox(QStringLiteral("Txt(3)"), footer);
    m_offset = new QCheckBox(QStringLiteral("冲销"), footer);
    m_offset->setObjectName(QStringLiteral("Ck"));
    m_offset->setEnabled(false);
    m_txt[6]->setEnabled(false);
    m_txt[2]->setAlignment(Qt::AlignRight);
    m_txt[4]->setEnabled(false);
    m_settled = new QLabel(footer);
    m_settled->setObjectName(QStringLiteral("LabSh"));
    m_settled->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    grid->addWidget(labelled(footer, QStringLiteral("采购经办人："), m_cmb[3], nullptr, true), 0, 0);
    grid->addWidget(labelled(footer, QStringLiteral("金额合计："), m_txt[2]), 0, 1);
    grid->addWidget(m_offset, 0, 2);
    grid->addWidget(labelled(footer, QStringLiteral("本次冲销借款金额："), m_txt[6]), 0, 3);
    grid->addWidget(labelled(footer, QStringLiteral("备注："), m_txt[3]), 1, 0, 1, 3);
    grid->addWidget(labelled(footer, QStringLiteral("制单人"), m_txt[4]), 1, 3);
    grid->addWidget(m_settled, 0, 4);
    panel->layout()->addWidget(footer);
    auto* notes = new QLabel(QStringLiteral("1、附件保存步骤：先保存入库单，然后导入附件；材料明细表中的 数量、单价和金额可以通过回车键"
                                            "切换及换行\n2、用户只能修改或删除自己所填写的单据（审核通过或结算的单据不能修改），"
                                            "其它用户只有查看和打印的权限"),
                             panel);
    panel->layout()->addWidget(notes);

    acceptNumericKeys(m_txt[2], ctx().prompt(), QStringLiteral("必须为数字!"), QStringLiteral("-"));
    acceptNumericKeys(m_txt[6], ctx().prompt(), QStringLiteral("必须为数字!"), QStringLiteral("-"));
    connect(m_offset, &QCheckBox::clicked, this, &ReceiptWindow::offsetClicked);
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
}

void ReceiptWindow::wireLineEditors()
{
    m_lines->fillList = [this](int row, int col, QComboBox* box) {
        Db& db = ctx().db();
        auto cellOf = [this, row](int c) { return m_lines->cell(row, c).trimmed(); };
        switch (col) {
        case ColCategory:
            FillCombo(db, box, QStringLiteral("select distinct 类别 from 材料信息"));
            break;
        case ColCategory2:
            FillCombo(db, box, QStringLiteral("select distinct 类别2 from 材料信息 where 类别 = ?"), {cellOf(ColCategory)});
            break;
        case ColName:
            FillCombo(db, box, QStringLiteral("select distinct 品名 from 材料信息 where 类别 = ?"), {cellOf(ColCategory)});
            break;
        case ColSpec:
            FillCombo(db, box, QStringLiteral("select distinct 规格 from 材料信息 where 类别 = ? and 品名 = ? order by 规格"),
                      {cellOf(ColCategory), cellOf(ColName)});
            break;
        case ColUnit: {
            const QSignalBlocker block(box);
            box->clear();
            box->addItems(kUnits);
            break;
        }
        case ColWarehouse: {
            const SqlClause scope = ctx().session().warehouses.in(QStringLiteral("编号"));
            FillCombo(db, box, QStringLiteral("select 名称 from 库房信息表 where") + scope.sql + QStringLiteral(" order by 编号"),
                      scope.args);
            break;
        }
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
        return !(col == ColPrice && (m_planPriceLocked || m_contractPriceLocked));
    };
    m_lines->edited = [this](int row, int col, const QString& text) {
        if (col == ColQty)
            quantityTyped(row, text);
    };
    m_lines->chosen = [this](int row, int col, const QString&) {
        if (col == ColSpec)
            specChosen(row);
    };
    m_lines->committed = [this](int row, int col, const QString& text) {
        QStringList cells;
        for (int c = 0; c < LineColCount; ++c)
            cells << m_lines->cell(row, c);
        QString message;
        switch (col) {
        case ColQty:
            editQuantity(cells, text, m_return->isChecked());
            break;
        case ColPrice:
            editPrice(cells, text);
            break;
        case ColAmount:
            message = editAmount(cells, text);
            break;
        case ColWarehouse:
            if (text.trimmed().isEmpty() && !cells[ColCategory].trimmed().isEmpty())
                message = QStringLiteral("入库库房名称不能为空，请检查！");
            // The warehouse chosen is offered to the lines below that have none.
            for (int r = row + 1; r <= m_lines->dataRows() && !text.trimmed().isEmpty(); ++r) {
                if (m_lines->cell(r, ColCategory).trimmed().isEmpty())
                    break;
                if (m_lines->cell(r, ColWarehouse).trimmed().isEmpty())
                    m_lines->setCell(r, ColWarehouse, text.trimmed());
            }
            break;
        default:
            return;
        }
        for (int c = ColQty; c <= ColAmount; ++c)
            m_lines->setCell(row, c, cells[c]);
        if (!message.isEmpty())
            ctx().prompt().message(message);
        recomputeTotal();
    };
}

void ReceiptWindow::specChosen(int row)
{
    const QString name = m_lines->cell(row, ColName).trimmed();
    const QString spec = m_lines->cell(row, ColSpec).trimmed();
    QString unit;
    QString price;
    ctx().db().readUntil(QStringLiteral("select 单位, 单位平均价格 from 材料规格表 where 品名 = ? and 规格 = ? order by 编号"),
                         {name, spec}, [&](const QSqlQuery& q) {
                             unit = q.value(0).toString();
                             price = q.value(1).isNull() ? QString() : plainNumber(q.value(1).toDouble());
                             return false;
                         });
    QStringList cells;
    for (int c = 0; c < LineColCount; ++c)
        cells << m_lines->cell(row, c);
    setSpecFill(cells, unit, price);
    for (int c = ColUnit; c <= ColAmount; ++c)
        m_lines->setCell(row, c, cells[c]);
    recomputeTotal();
}

void ReceiptWindow::paidFlagChosen()
{
    const bool paid = m_cmb[2]->currentText() == kPaid;
    m_payMode->setEnabled(paid);
    m_paidAtOnce->setChecked(paid);
    m_offset->setEnabled(paid);
    if (!paid) {
        m_payMode->setCurrentIndex(-1);
        m_bank->clear();
        m_bankNo->clear();
        m_bank->setEnabled(false);
        m_bankNo->setEnabled(false);
        m_bankButton->setEnabled(false);
        m_offset->setChecked(false);
        offsetClicked();
    }
}

void ReceiptWindow::payModeChosen()
{
    const bool cash = m_payMode->currentText() == kCash;
    m_bank->setEnabled(!cash);
    m_bankNo->setEnabled(!cash);
    m_bankButton->setEnabled(!cash);
    m_offset->setEnabled(cash);
    if (!cash) {
        m_offset->setChecked(false);
        offsetClicked();
    }
}

void ReceiptWindow::offsetClicked()
{
    if (!m_offset->isChecked()) {
        m_txt[6]->clear();
        m_txt[6]->setEnabled(false);
        return;
    }
    if (m_cmb[2]->currentText().trimmed() != kPaid || m_payMode->currentText().trimmed() != kCash) {
        ctx().prompt().message(QStringLiteral("付款标志为：已付 和  付款方式为：现金 是冲销的必要条件！"));
        m_offset->setChecked(false);
        offsetClicked();
        return;
    }
    m_txt[6]->setEnabled(true);
}

void ReceiptWindow::returnClicked()
{
    if (m_return->isChecked())
        m_txt[3]->setText(QStringLiteral("退货"));
    // Quantities already typed become return quantities at once.
    for (int r = 1; r <= m_lines->dataRows(); ++r) {
        if (m_lines->cell(r, ColCategory).trimmed().isEmpty())
            break;
        QStringList cells;
        for (int c = 0; c < LineColCount; ++c)
            cells << m_lines->cell(r, c);
        if (m_return->isChecked() && !cells[ColQty].trimmed().isEmpty()) {
            editQuantity(cells, cells[ColQty], true);
            for (int c = ColQty; c <= ColAmount; ++c)
                m_lines->setCell(r, c, cells[c]);
        }
    }
    recomputeTotal();
}

void ReceiptWindow::recomputeTotal()
{
    m_txt[2]->setText(plainNumber(centsToYuan(draft().totalCents())));
}

void ReceiptWindow::fillOffset()
{
    m_txt[6]->setText(plainNumber(centsToYuan(largestOffset(ctx().db(), draft()))));
    m_txt[6]->selectAll();
}

void ReceiptWindow::pickSite()
{
    batch::ComboTarget target(m_cmb[0]);
    batch::PersonPickRequest request;
    request.mode = 83;
    request.targets.text = &target;
    batch::openPersonPicker(ctx(), request, this);
    const QString site = m_cmb[0]->currentText();
    setSite(site);
    if (site.trimmed().isEmpty()) {
        ctx().prompt().message(QStringLiteral("请选择工地名称！"));
        return;
    }
    if (m_receiptFlow != kPlanFlow)
        return;
    // A plan-driven site takes its lines from one of its approved plans.
    m_lines->clearLines();
    m_plan->clear();
    m_plan->addItems(materials::approvedPlanNumbers(ctx().db(), ctx().session(), site));
    m_plan->setCurrentIndex(-1);
    m_plan->setEditText({});
    if (m_plan->count() == 0 && !m_return->isChecked()) {
        ctx().prompt().message(
            QStringLiteral("该工地没有采购计划或者采购计划未审核通过，请检查或重新选择工地名称！"), {});
        m_siteButton->setFocus();
    }
}

void ReceiptWindow::setSite(const QString& site)
{
    m_cmb[0]->setEditText(site);
    m_controlFlow = ctx()
                        .db()
                        .firstValue(QStringLiteral("select 材料控制流程 from 工地名称 where 工地名称 = ?"), {site.trimmed()})
                        .toInt();
    m_receiptFlow = GetRkLc(ctx().db(), site).value_or(QString());
    const bool planned = m_receiptFlow == kPlanFlow;
    m_plan->setVisible(planned);
    m_planLabel->setVisible(planned);
    m_planLines->setVisible(planned);
    m_batch->setVisible(!planned || m_return->isChecked());
    m_sheetImport->setEnabled(!planned);
    m_budgetImport->setEnabled(!planned);
}

void ReceiptWindow::pickSupplier()
{
    m_lines->hideEditors();
    pickers::PickRequest request;
    request.mode = 1;
    request.caption = QStringLiteral("供应商选取");
    const auto picked = pickers::pickOne(ctx(), request, this);
    const QString supplier = picked ? picked->r1 : QString();
    m_cmb[1]->setEditText(supplier);
    if (supplier.trimmed().isEmpty())
        return;
    FillCombo(ctx().db(), m_cmb[4],
              QStringLiteral("select 编号 from 供销合同表 where 乙方 = ? and 状态 = 1 and coalesce(结算标志, 0) = 0 "
                             "order by 编号"),
              {supplier.trimmed()});
    m_cmb[4]->setCurrentIndex(-1);
}

void ReceiptWindow::pickBank()
{
    m_lines->hideEditors();
    pickers::PickRequest request;
    request.mode = 0;
    const auto picked = pickers::pickOne(ctx(), request, this);
    m_bank->setText(picked ? picked->r1 : QString());
    m_bankNo->setText(picked ? picked->r2 : QString());
}

void ReceiptWindow::planBoxEntered()
{
    if (m_cmb[0]->currentText().trimmed().isEmpty()) {
        ctx().prompt().message(QStringLiteral("请选择工地名称！"));
        pickSite();
    }
}

void ReceiptWindow::planBoxLeft()
{
    if (m_return->isChecked() || m_receiptFlow != kPlanFlow)
        return;
    if (m_cmb[0]->currentText().trimmed().isEmpty())
        ctx().prompt().message(QStringLiteral("请选择工地名称！"));
    else if (m_plan->currentText().trimmed().isEmpty())
        ctx().prompt().message(QStringLiteral("请选择采购计划！"));
}

void ReceiptWindow::planChosen()
{
    const QString site = m_cmb[0]->currentText().trimmed();
    if (site.isEmpty()) {
        ctx().prompt().message(QStringLiteral("请选择工地名称！"));
        return;
    }
    // A contract chosen before no longer applies.
    m_cmb[4]->clear();
    m_lines->resetRows(kLineRows);
    m_lines->setEnabled(true);
    if (!m_return->isChecked()) {
        QList<QStringList> rows = gridRows();
        const materials::PlanLoad load =
            materials::LoadPlanLines(ctx().db(), ctx().session(), site, m_plan->currentText(), rows);
        setGridRows(rows);
        if (load.ok) {
            m_planPriceLocked = load.flags.priceLocked;
            if (!load.storedSite.isEmpty())
                m_cmb[0]->setEditText(load.storedSite);
            if (load.placed == 0) {
                ctx().prompt().message(QStringLiteral("该采购计划已经入库完毕，请重新选择采购计划！"));
                m_plan->setEditText({});
            }
        }
    }
    recomputeTotal();
}

void ReceiptWindow::contractChosen()
{
    if (m_return->isChecked())
        return;
    const QString contract = m_cmb[4]->currentText().trimmed();
    if (contract.isEmpty()) {
        m_lines->setEnabled(true);
        return;
    }
    m_lines->hideEditors();
    const materials::ContractFlags flags = materials::readContractFlags(ctx().db(), contract);
    if (flags.found)
        m_contractPriceLocked = flags.priceLocked;
    m_overBuy = flags.overBuy;
    QList<QStringList> rows = gridRows();
    if (!m_plan->currentText().trimmed().isEmpty()) {
        const materials::ContractMatch match =
            materials::MatchContractToPlan(ctx().db(), contract, m_planPriceLocked, flags, rows);
        setGridRows(rows);
        if (match.ok && !match.anyLeft) {
            ctx().prompt().message(QStringLiteral("该供应商的该供销合同中的材料不在该采购计划中，请检查！"));
            m_lines->setEnabled(false);
        } else {
            m_lines->setEnabled(true);
        }
    } else {
        m_lines->setEnabled(true);
        materials::LoadContractLines(ctx().db(), contract, rows);
        setGridRows(rows);
    }
    recomputeTotal();
}

void ReceiptWindow::contractBoxLeft()
{
    if (!m_cmb[4]->currentText().trimmed().isEmpty())
        return;
    if (!m_plan->isVisible())
        m_batch->setVisible(true);
    m_lines->setEnabled(true);
}

void ReceiptWindow::quantityTyped(int row, const QString& text)
{
    // A new note's quantity is held against the budget at every key stroke.
    if (!isNewDocument() || (m_controlFlow != 3 && m_controlFlow != 4))
        return;
    double qty = leadingNumber(text);
    if (m_return->isChecked())
        qty = -std::abs(qty);
    const QString name = m_lines->cell(row, ColName);
    const QString spec = m_lines->cell(row, ColSpec);
    const BudgetCheck b = CheckLineBudget(ctx().db(), m_cmb[0]->currentText(), m_lines->cell(row, ColCategory), name,
                                          spec, m_lines->cell(row, ColUnit), qty);
    if (!b.over())
        return;
    ctx().prompt().message(budgetOverMessage(row, name, spec, b.remainder), {});
    if (m_controlFlow == 4) {
        // Refused: the next key replaces the whole figure.
        if (QLineEdit* box = m_lines->numberBox(QStringLiteral("TxtIn"))) {
            box->setFocus();
            box->selectAll();
        }
    }
}

QList<QStringList> ReceiptWindow::gridRows() const
{
    return m_lines->rowsText();
}

void ReceiptWindow::setGridRows(const QList<QStringList>& rows)
{
    m_lines->hideEditors();
    const int count = std::max<int>(1, static_cast<int>(rows.size()));
    if (m_lines->dataRows() != count)
        m_lines->setDataRows(count);
    for (int r = 1; r <= count; ++r) {
        const QStringList cells = r <= rows.size() ? rows[r - 1] : QStringList{QString::number(r)};
        for (int c = 0; c < LineColCount; ++c)
            m_lines->setCell(r, c, cells.value(c));
    }
    m_lines->grid()->stripe();
}

void ReceiptWindow::buildScanMenu()
{
    QAction* scan = keyAction(EntryKey::Custom);
    if (!scan)
        return;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ScanMenu"));
    m_savePic = menu->addAction(QStringLiteral("保存扫描件"));
    m_savePic->setObjectName(QStringLiteral("SavePic"));
    QAction* view = menu->addAction(QStringLiteral("查看扫描件"));
    view->setObjectName(QStringLiteral("FindPic"));
    for (QAction* a : menu->actions())
        connect(a, &QAction::triggered, this, [this, a] { scanEntry(a->objectName()); });
    scan->setMenu(menu);
    if (auto* toolbar = findChild<QToolBar*>(QStringLiteral("Toolbar1")))
        if (auto* b = qobject_cast<QToolButton*>(toolbar->widgetForAction(scan)))
            b->setPopupMode(QToolButton::InstantPopup);
}

void ReceiptWindow::scanEntry(const QString& key)
{
    m_lines->hideEditors();
    ScanNote note;
    note.number = m_txt[0]->text();
    note.site = m_cmb[0]->currentText();
    note.maker = m_txt[4]->text();
    // Only a saved note's number is its own; a new note's may still go to another.
    note.stored = !isNewDocument() && !loadedKey().isEmpty() && loadedKey() == note.number.trimmed();
    if (key == QStringLiteral("SavePic"))
        storeReceiptScan(ctx(), note, this);
    else
        viewReceiptScan(ctx(), note);
}

void ReceiptWindow::pickMaterials()
{
    matpick::StockPickRequest request;
    request.mode = 2;
    request.categoryClass = matpick::CategoryClass::Any;
    request.lines = m_lines;
    matpick::openClSelect(ctx(), request, this);
    recomputeTotal();
}

void ReceiptWindow::importSheet()
{
    const QString path = ChooseImportFile(ctx(), kImportExplanation, this);
    if (!path.isEmpty())
        importSheetFile(path);
}

void ReceiptWindow::importSheetFile(const QString& path)
{
    const ReceiptSheetRead read = ReadReceiptSheet(path);
    if (!read.ok) {
        ctx().prompt().message(read.message);
        return;
    }
    PlaceReceiptLines(*m_lines, read.lines);
    m_lines->grid()->stripe();
    ctx().prompt().message(kImportDone, {});
}

void ReceiptWindow::importLines(int code)
{
    pickers::LineImportRequest request;
    request.code = code;
    request.site = m_cmb[0]->currentText().trimmed();
    request.supplier = m_cmb[1]->currentText().trimmed();
    ReceiptLineSink sink(*this, code);
    pickers::openLineImport(ctx(), request, sink, this);
    recomputeTotal();
}

void ReceiptWindow::resetPriceFlags()
{
    // A lock of the plan or contract of an earlier note never carries over.
    m_planPriceLocked = false;
    m_contractPriceLocked = false;
    m_overBuy = 0;
}

ReceiptDraft ReceiptWindow::draft() const
{
    ReceiptDraft d;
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
    d.contractNo = m_cmb[4]->currentText();
    d.stage = m_cmb[5]->currentText();
    d.planNo = m_plan->currentText();
    d.payMode = m_payMode->currentText();
    d.bank = m_bank->text();
    d.bankAccount = m_bankNo->text();
    d.paidOnDelivery = m_paidAtOnce->isChecked();
    d.offsetWanted = m_offset->isChecked();
    d.returnNote = m_return->isChecked();
    for (int r = 1; r <= m_lines->dataRows(); ++r) {
        QStringList cells;
        for (int c = 0; c < LineColCount; ++c)
            cells << m_lines->cell(r, c);
        d.rows << cells;
    }
    return d;
}

void ReceiptWindow::clearDocument()
{
    for (QLineEdit* box : m_txt)
        box->clear();
    for (QComboBox* box : m_cmb)
        if (box->isEditable())
            box->setEditText({});
    m_cmb[2]->setCurrentIndex(-1);
    m_cmb[4]->clear();
    m_plan->clear();
    m_payMode->setCurrentIndex(-1);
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
    m_deleteRow->setEnabled(true);
    m_lines->setEnabled(true);
    m_controlFlow = 0;
    m_receiptFlow.clear();
    resetPriceFlags();
}

void ReceiptWindow::prepareNew(const QString& shownNumber)
{
    m_txt[0]->setText(shownNumber);
    const QDate today = ctx().clock().today();
    m_picker->setDate(today);
    m_txt[1]->setText(today.toString(QStringLiteral("yyyy-MM-dd")));
    m_txt[4]->setText(ctx().session().curUserName);
    m_cmb[3]->setEditText(ctx().session().curUserName);
    m_cmb[0]->setEnabled(false);
}

void ReceiptWindow::focusField(DraftField field)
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

bool ReceiptWindow::checkInput()
{
    m_lines->hideEditors();
    const ReceiptDraft d = draft();
    const DraftValidation v = ValidateInboundSlip(ctx().db(), d, isNewDocument(), m_controlFlow);
    for (const QString& m : v.budgetMessages)
        ctx().prompt().message(m, {});
    if (!v.ok) {
        ctx().prompt().message(v.failure.message, kPromptCaption,
                               v.failure.info ? Prompt::Icon::Information : Prompt::Icon::None);
        focusField(v.failure.focus);
        return false;
    }
    if (d.paidFlag.trimmed() == kUnpaid) {
        m_offset->setChecked(false);
        offsetClicked();
        m_txt[6]->setText(QStringLiteral("0"));
    }
    recomputeTotal();
    return true;
}

bool ReceiptWindow::beforeSave()
{
    const ReceiptDraft d = draft();
    m_pending = ReceiptSave{};
    m_pending.header = d.header();
    m_pending.lines = d.savedLines();
    if (!prepareReceiptSave(ctx().db(), ctx().session(), ctx().prompt(), m_pending))
        return false;
    if (d.paidOnDelivery) {
        // A new note adds its whole total to the site's spending, an edit its difference.
        double amount = centsToYuan(d.totalCents());
        BudgetMode mode = BudgetMode::NewDocument;
        if (!isNewDocument()) {
            if (const auto stored = LoadReceipt(ctx().db(), loadedKey())) {
                qint64 before = 0;
                for (const ReceiptLine& l : stored->lines)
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

bool ReceiptWindow::writeRows(Db& db, const QString& key, const AuditStart& audit)
{
    return WriteReceiptRows(db, key, m_pending.header, m_pending.lines, audit);
}

DocumentOutcome ReceiptWindow::runSave(AuditEngine& engine, const DocumentSave& save)
{
    m_pending.isNew = save.isNew;
    m_pending.header.number = save.key;
    m_pending.today = save.today;
    m_pending.loadedFingerprint = save.loadedFingerprint;
    m_saved = saveReceipt(engine, m_pending);
    m_saved.stock.show(ctx().prompt(), m_saved.ok());
    DocumentOutcome outcome = m_saved.outcome;
    if (!outcome.ok())
        outcome.message = m_saved.message;
    return outcome;
}

DocumentOutcome ReceiptWindow::runDelete(AuditEngine& engine, const QString& key, const QByteArray& fingerprint)
{
    const ReceiptDeleteResult r = deleteReceipt(engine, key, fingerprint);
    r.stock.show(ctx().prompt(), r.ok());
    return r.outcome;
}

void ReceiptWindow::afterDelete()
{
    // The note is gone: nothing is left to print.
    setKeyEnabled(EntryKey::Print, false);
}

void ReceiptWindow::afterSave(const DocumentOutcome& outcome)
{
    for (const QString& m : m_saved.budgetMessages)
        ctx().prompt().message(m, {});
    recomputeTotal();
    if (outcome.depth == 0) {
        if (!ctx().prompt().ask(QStringLiteral("是否打印入库单")))
            return;
        const QString tpl = printTemplate(kReceiptReport);
        const auto note = LoadReceipt(ctx().db(), outcome.key);
        if (note && FillReceiptPrint(ctx().db(), ctx().session(), *note, {}))
            ShowReport(ctx(), ctx().session().printTable(), tpl);
        return;
    }
    ctx().prompt().message(QStringLiteral("审核通过后方可打印！"));
}

bool ReceiptWindow::loadDocument(const QString& key)
{
    const std::optional<StoredReceipt> note = LoadReceipt(ctx().db(), key);
    if (!note) {
        ctx().prompt().message(kNoSuchNote);
        return false;
    }
    const ReceiptHeader& h = note->header;
    m_txt[0]->setText(h.number);
    setSite(h.site);
    m_cmb[1]->setEditText(h.supplier);
    m_txt[1]->setText(h.date);
    m_cmb[2]->setCurrentText(h.paidFlag);
    paidFlagChosen();
    m_cmb[3]->setEditText(h.buyer);
    m_txt[3]->setText(h.remark);
    m_txt[4]->setText(h.maker);
    m_plan->setEditText(h.planNo);
    // The plan box shows for a note received against a plan, whatever the site's flow now.
    const bool planned = !h.planNo.trimmed().isEmpty();
    m_plan->setVisible(planned);
    m_planLabel->setVisible(planned);
    m_planLines->setVisible(planned);
    m_batch->setVisible(!planned);
    m_payMode->setCurrentText(h.payMode);
    if (!h.payMode.isEmpty())
        payModeChosen();
    m_bank->setText(h.bank);
    m_bankNo->setText(h.bankAccount);
    m_cmb[4]->clear();
    m_cmb[4]->addItem(h.contractNo);
    m_cmb[4]->setCurrentText(h.contractNo);
    m_txt[5]->setText(h.originalNo);
    m_cmb[5]->setEditText(h.stage);
    m_offset->setChecked(h.offsetWanted);
    m_txt[6]->setEnabled(h.offsetWanted);
    m_txt[6]->setText(plainNumber(h.offset));
    m_paidAtOnce->setChecked(h.paidOnDelivery);
    m_return->setChecked(h.returnNote);
    m_return->setEnabled(false);
    if (note->lines.size() > m_lines->dataRows())
        m_lines->setDataRows(static_cast<int>(note->lines.size()));
    int row = 1;
    for (const ReceiptLine& l : note->lines) {
        m_lines->setCell(row, ColCategory, l.category);
        m_lines->setCell(row, ColCategory2, l.category2);
        m_lines->setCell(row, ColName, l.name);
        m_lines->setCell(row, ColSpec, l.spec);
        m_lines->setCell(row, ColUnit, l.unit);
        m_lines->setCell(row, ColQty, plainNumber(l.qty));
        m_lines->setCell(row, ColPrice, plainNumber(l.price));
        m_lines->setCell(row, ColAmount, plainNumber(l.amount));
        m_lines->setCell(row, ColWarehouse, l.warehouse);
        m_lines->setCell(row, ColLoads, plainNumber(l.loads));
        m_lines->setCell(row, ColPlate, l.plate);
        m_lines->setCell(row, ColLoadWeight, l.loadWeight.isNull() ? QString() : plainNumber(l.loadWeight.toDouble()));
        ++row;
    }
    m_lines->grid()->setTopRow(1);
    recomputeTotal();
    if (note->settled.isNull() || note->settled.toString().trimmed().isEmpty())
        m_settled->clear();
    else if (note->isSettled())
        m_settled->setText(QStringLiteral("已结算"));
    else
        m_settled->setText(h.paidFlag.trimmed() == kUnpaid ? QStringLiteral("未结算") : QString());
    resetPriceFlags();
    return true;
}

void ReceiptWindow::setLocked(bool locked)
{
    m_deleteRow->setEnabled(!locked);
    if (m_savePic)
        m_savePic->setEnabled(!locked);
}

void ReceiptWindow::print()
{
    // The note as stored at the click, not as the window shows it.
    const auto note = LoadReceipt(ctx().db(), loadedKey());
    if (!note) {
        ctx().prompt().message(kNoPrintData);
        return;
    }
    const QString tpl = printTemplate(receiptTemplate(note->level));
    if (!FillReceiptPrint(ctx().db(), ctx().session(), *note, engine().trail(*receiptKind().audit, note->header.number))) {
        ctx().prompt().message(kPrintFailed);
        return;
    }
    ShowReport(ctx(), ctx().session().printTable(), tpl);
}

void ReceiptWindow::runQuery()
{
    docquery::applyQueryOutcome(*this, docquery::openDocQuery(ctx(), 2, this));
}

QList<QStringList> ReceiptWindow::listRowsFor(const QString& key)
{
    const auto note = LoadReceipt(ctx().db(), key);
    if (!note)
        return {};
    return {receiptListRow(*note)};
}

QString ReceiptWindow::documentKey() const
{
    return m_txt[0]->text().trimmed();
}

void ReceiptWindow::setDocumentKey(const QString& key)
{
    m_txt[0]->setText(key);
}

QString ReceiptWindow::documentSite() const
{
    return m_cmb[0]->currentText().trimmed();
}

void registerReceiptWindows(WindowRegistry& registry)
{
    registerReceiptRules();
    registry.add(kWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new ReceiptWindow(ctx, args, parent);
    });
    registry.addTrait(kWindow, kReopensRejected);
}

} // namespace yq::receipts
