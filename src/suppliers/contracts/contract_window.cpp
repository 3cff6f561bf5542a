#include "suppliers/contracts/contract_window.h"

#include "db/db.h"
#include "documents/ui/line_grid.h"
#include "documents/ui/list_panel.h"
#include "pickers/batch/batch_open.h"
#include "pickers/batch/batch_targets.h"
#include "pickers/doc_query/query_opener.h"
#include "pickers/generic/generic_picker.h"
#include "pickers/line_import/line_import.h"
#include "pickers/material/stock_picker_open.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "sheets/sheet_reader.h"
#include "suppliers/contracts/contract_query.h"
#include "suppliers/contracts/contract_text.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "ui/named_widgets.h"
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
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace yq::contracts {

namespace {

enum LineCol { ColCategory = 1, ColCategory2, ColName, ColSpec, ColUnit, ColQty, ColPrice, ColAmount };
constexpr int kLineRows = 100;
constexpr int kScanKey = 5;

const QString kLineFormat = QStringLiteral("^序号|^类别|^二级类别|^品名|^规格|^单位|^合同数量|^合同单价(元)|^合同金额(元)");
const QString kListFormat = QStringLiteral(
    "^序号|编号|^日期|^工地名称|^甲方|^甲方地址|^甲方邮编|^甲方电话|^甲方法人|^甲方法人职务|^乙方|^乙方地址|^乙方邮编|"
    "^乙方电话|^乙方法人|^乙方法人职务|^付款限额|^合同金额|^备注|^制单人|^审核状态|^审核意见|^审核日期|^审核人|^结算标志|"
    "^审核状态2|^审核意见2|^审核日期2|^审核人2|^状态|^级别|^价格修改标志|^审核状态3|^审核人3|^审核日期3|^审核意见3|"
    "^审核状态4|^审核人4|^审核日期4|^审核意见4|^审核状态5|^审核人5|^审核日期5|^审核意见5 |^审核状态6|^审核人6|"
    "^审核日期6|^超范围采购标志|^按进度付款标志|^合同类型|");
const QString kScheduleFormat = QStringLiteral(
    "^序号|报警开关|^编号|^工地名称|^进度名称|^计划进度开始日期|^计划进度结束日期|^合同主体|^合同编号|^应付款总额|"
    "^付款比例|^付款金额|^被提醒人|^计划进度填报人|^计划进度填报日期|^实际进度开始日期|^实际进度完成日期|^实际进度填报人|"
    "^实际进度填报日期");

EntryWindowSpec contractSpec()
{
    EntryWindowSpec s;
    s.name = kContractWindow;
    s.caption = kContractWindow;
    s.kind = contractKind();
    s.keys = {{EntryKey::Query, QStringLiteral("查询")},
              {EntryKey::New, QStringLiteral("添加")},
              {EntryKey::Delete, QStringLiteral("删除")},
              {EntryKey::Save, QStringLiteral("保存")},
              {EntryKey::Custom, QStringLiteral("扫描件"), false, kScanKey},
              {EntryKey::Reset, QStringLiteral("重置")},
              {EntryKey::Audit, QStringLiteral("审核"), true},
              {EntryKey::Withdraw, QStringLiteral("反审核"), true},
              {EntryKey::Exit, QStringLiteral("退出")}};
    s.listFormat = kListFormat;
    s.listWidths = {1000, 2000, 2200, 2200, 1500, 1800, 1600, 2200, 1500, 1800, 1600, 2200, 1500, 1800, 1600, 2200,
                    1500, 1800, 1600, 2200, 1500, 1800, 1600, 2200, 1000};
    s.listHint = QStringLiteral("注意：用鼠标双击想要查看的预算单，系统将自动显示该计划单的明细");
    s.attachmentRules.maxBytes = 10 * kMiB;
    s.attachmentRules.fileFilter = QStringLiteral("All files(*.*)");
    s.attachmentRules.tooLargeMessage =
        QStringLiteral("上传文件过大超过5M，如果是图片请用编辑图片软件(如:Picture Manager)，将文件缩小或用gif格式！");
    s.deleteCaption = QStringLiteral("警告");
    s.keepShownKey = true;
    s.takenMessage = kNumberTaken;
    return s;
}

double numberOf(const QString& text)
{
    return leadingNumber(text.trimmed());
}

} // namespace

ContractWindow::ContractWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent)
    : EntryWindowBase(ctx, args, contractSpec(), parent)
{
    auto* layout = new QVBoxLayout(documentPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    buildHeader(documentPanel());
    buildLines(documentPanel());
    buildScheduleTab();
    buildTextMenu();
    listPanel()->grid()->setColWidthTwips(50, 0); // 审核意见6, read by the show only
    finishSetup();
}

void ContractWindow::buildHeader(QWidget* panel)
{
    auto* header = new QWidget(panel);
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i <= 14; ++i)
        m_txt << namedTextBox(QStringLiteral("Txt(%1)").arg(i), header);
    m_txt[13]->setMaxLength(1000); // the check names the limit
    m_txt[14]->setReadOnly(true);
    for (int i = 0; i <= 3; ++i) {
        auto* box = new QComboBox(header);
        box->setObjectName(QStringLiteral("Cmb(%1)").arg(i));
        box->setEditable(true);
        box->lineEdit()->setMaxLength(255);
        shadeOnFocus(box);
        m_cmb << box;
    }
    m_cmb[0]->addItems({QStringLiteral("材料采购合同"), QStringLiteral("材料租赁合同"), QStringLiteral("设备租赁合同"),
                        QStringLiteral("其它合同")});
    m_date = namedTextBox(QStringLiteral("TxtRQ"), header);
    m_picker = new QDateEdit(ctx().clock().today(), header);
    m_picker->setObjectName(QStringLiteral("DTP"));
    m_picker->setCalendarPopup(true);
    m_priceLock = new QCheckBox(QStringLiteral("单价以本合同为准"), header);
    m_priceLock->setObjectName(QStringLiteral("CK"));
    m_overBuy = new QCheckBox(QStringLiteral("允许超清单范围采购"), header);
    m_overBuy->setObjectName(QStringLiteral("CkCc"));
    m_byProgress = new QCheckBox(QStringLiteral("按进度付款"), header);
    m_byProgress->setObjectName(QStringLiteral("CkJd"));
    m_settled = new QLabel(header);
    m_settled->setObjectName(QStringLiteral("LabJS"));
    auto* siteButton = namedButton(QStringLiteral("cmdgd"), QStringLiteral("…"), header);
    auto* partyA = namedButton(QStringLiteral("CmdJF(0)"), QStringLiteral("…"), header);
    auto* partyB = namedButton(QStringLiteral("CmdJF(1)"), QStringLiteral("…"), header);
    for (QPushButton* b : {siteButton, partyA, partyB})
        b->setMaximumWidth(32);

    auto label = [header](const QString& text) { return new QLabel(text, header); };
    auto withButton = [](QWidget* field, QWidget* extra) {
        auto* row = new QHBoxLayout;
        row->addWidget(field, 1);
        row->addWidget(extra);
        return row;
    };
    auto* title = headingLabel(QStringLiteral("供销合同登记"), header);
    grid->addWidget(title, 0, 0, 1, 6);
    grid->addWidget(m_settled, 0, 5, Qt::AlignRight);
    grid->addWidget(label(QStringLiteral("合同编号：")), 1, 0);
    grid->addWidget(m_txt[0], 1, 1);
    grid->addWidget(label(QStringLiteral("签订日期：")), 1, 2);
    grid->addLayout(withButton(m_date, m_picker), 1, 3);
    grid->addWidget(label(QStringLiteral("工地名称：")), 1, 4);
    grid->addLayout(withButton(m_cmb[1], siteButton), 1, 5);
    grid->addWidget(label(QStringLiteral("甲方：")), 2, 0);
    grid->addLayout(withButton(m_cmb[2], partyA), 2, 1);
    grid->addWidget(label(QStringLiteral("甲方地址：")), 2, 2);
    grid->addWidget(m_txt[1], 2, 3);
    grid->addWidget(label(QStringLiteral("甲方邮编：")), 2, 4);
    grid->addWidget(m_txt[2], 2, 5);
    grid->addWidget(label(QStringLiteral("甲方电话：")), 3, 0);
    grid->addWidget(m_txt[3], 3, 1);
    grid->addWidget(label(QStringLiteral("甲方法人：")), 3, 2);
    grid->addWidget(m_txt[4], 3, 3);
    grid->addWidget(label(QStringLiteral("法人职务：")), 3, 4);
    grid->addWidget(m_txt[5], 3, 5);
    grid->addWidget(label(QStringLiteral("乙方：(供应商)")), 4, 0);
    grid->addLayout(withButton(m_cmb[3], partyB), 4, 1);
    grid->addWidget(label(QStringLiteral("乙方地址：")), 4, 2);
    grid->addWidget(m_txt[6], 4, 3);
    grid->addWidget(label(QStringLiteral("乙方邮编：")), 4, 4);
    grid->addWidget(m_txt[7], 4, 5);
    grid->addWidget(label(QStringLiteral("乙方电话：")), 5, 0);
    grid->addWidget(m_txt[8], 5, 1);
    grid->addWidget(label(QStringLiteral("乙方法人：")), 5, 2);
    grid->addWidget(m_txt[9], 5, 3);
    grid->addWidget(label(QStringLiteral("法人职务：")), 5, 4);
    grid->addWidget(m_txt[10], 5, 5);
    grid->addWidget(label(QStringLiteral("付款限额：")), 6, 0);
    auto* limitRow = new QHBoxLayout;
    limitRow->addWidget(m_txt[11], 1);
    limitRow->addWidget(label(QStringLiteral("%（占合同价款的百分比）")));
    grid->addLayout(limitRow, 6, 1);
    grid->addWidget(label(QStringLiteral("合同总金额：")), 6, 2);
    grid->addWidget(m_txt[12], 6, 3);
    grid->addWidget(label(QStringLiteral("合同类型：")), 6, 4);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(m_cmb[0], 1);
    typeRow->addWidget(label(QStringLiteral("可自定义")));
    grid->addLayout(typeRow, 6, 5);
    grid->addWidget(label(QStringLiteral("操作员：")), 7, 0);
    grid->addWidget(m_txt[14], 7, 1);
    auto* flags = new QHBoxLayout;
    flags->addWidget(m_priceLock);
    flags->addWidget(m_overBuy);
    flags->addWidget(m_byProgress);
    flags->addStretch(1);
    grid->addLayout(flags, 7, 2, 1, 4);
    grid->addWidget(label(QStringLiteral("其它约束条款")), 8, 0);
    grid->addWidget(m_txt[13], 8, 1, 1, 5);
    grid->addWidget(label(QStringLiteral("(此处填写，不能超过250个字符，如果确实很多，可以在保存后word合同中填写)")), 9, 1, 1, 5);
    for (int c : {1, 3, 5})
        grid->setColumnStretch(c, 1);
    panel->layout()->addWidget(header);

    connect(siteButton, &QPushButton::clicked, this, &ContractWindow::pickSite);
    connect(partyA, &QPushButton::clicked, this, [this] { pickParty(0); });
    connect(partyB, &QPushButton::clicked, this, [this] { pickParty(1); });
    connect(m_picker, &QDateEdit::userDateChanged, this,
            [this](const QDate& d) { m_date->setText(d.toString(QStringLiteral("yyyy-MM-dd"))); });
    for (QLineEdit* box : m_txt)
        onFocusIn(box, [this] { m_lines->hideEditors(); });
    for (QComboBox* box : m_cmb)
        onFocusIn(box, [this] { m_lines->hideEditors(); });
    onFocusIn(m_txt[12], [this] { sumLines(); });
}

void ContractWindow::buildLines(QWidget* panel)
{
    auto* tools = new QHBoxLayout;
    auto* addRow = namedButton(QStringLiteral("CmdAddRow"), QStringLiteral("增加行"), panel);
    auto* deleteRow = namedButton(QStringLiteral("CmbDeleteRow"), QStringLiteral("删除行"), panel);
    auto* load = namedButton(QStringLiteral("CmdLoad"), QStringLiteral("批量选择"), panel);
    auto* plan = namedButton(QStringLiteral("CmdLadJh"), QStringLiteral("计划导入"), panel);
    auto* budget = namedButton(QStringLiteral("CmdLoadYs"), QStringLiteral("预算导入"), panel);
    for (QPushButton* b : {addRow, deleteRow, load, plan, budget})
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
                            {E::Number, number}},
                           kLineRows, panel);
    m_lines->grid()->setColWidthsTwips({800, 1000, 1500, 1600, 1750, 800, 1500, 1500, 1800});
    m_lines->numberChars = QStringLiteral(".-");
    panel->layout()->addWidget(m_lines);
    wireLineEditors();

    // The grid grows without limit; the last row stays.
    connect(addRow, &QPushButton::clicked, this, [this] {
        m_lines->setDataRows(m_lines->dataRows() + 1);
        m_lines->renumber();
        m_lines->grid()->stripe();
    });
    connect(deleteRow, &QPushButton::clicked, m_lines, &LineGrid::removeCurrentRow);
    connect(load, &QPushButton::clicked, this, &ContractWindow::pickMaterials);
    connect(plan, &QPushButton::clicked, this, [this] { importLines(3); });
    connect(budget, &QPushButton::clicked, this, [this] { importLines(2); });
}

void ContractWindow::wireLineEditors()
{
    m_lines->beforeOpen = [this](int row, int col) {
        if (col == ColCategory || col == ColCategory2)
            return true;
        if (m_lines->cell(row, ColCategory).trimmed().isEmpty() && m_lines->cell(row, ColCategory2).trimmed().isEmpty()) {
            m_lines->hideEditors();
            ctx().prompt().message(QStringLiteral("请选择类别或二级类别！"));
            return false;
        }
        return true;
    };
    m_lines->fillList = [this](int row, int col, QComboBox* box) {
        Db& db = ctx().db();
        const QString category = m_lines->cell(row, ColCategory);
        const QString category2 = m_lines->cell(row, ColCategory2).trimmed();
        const QString name = m_lines->cell(row, ColName).trimmed();
        switch (col) {
        case ColCategory:
            FillCombo(db, box, QStringLiteral("select distinct 类别 from 材料品名表"));
            break;
        case ColCategory2:
            if (category.isEmpty()) {
                ctx().prompt().message(QStringLiteral("请选择材料一级类别"));
                return false;
            }
            FillCombo(db, box, QStringLiteral("select distinct 类别2 from 材料品名表 where 类别 = ?"), {category});
            break;
        case ColName:
            if (category2.isEmpty())
                FillCombo(db, box, QStringLiteral("select 品名 from 材料品名表 where 类别 = ?"), {category.trimmed()});
            else
                FillCombo(db, box, QStringLiteral("select 品名 from 材料品名表 where 类别 = ? and 类别2 = ?"),
                          {category.trimmed(), category2});
            break;
        case ColSpec:
            if (name.isEmpty()) {
                ctx().prompt().message(QStringLiteral("请选择品名"));
                return false;
            }
            FillCombo(db, box,
                      QStringLiteral("select distinct 规格 from 材料信息 where 类别 = ? and 类别2 = ? and 品名 = ? "
                                     "order by 规格"),
                      {category.trimmed(), category2, name});
            break;
        default:
            return true; // the unit keeps the list it last held
        }
        box->setEditText(m_lines->cell(row, col));
        return true;
    };
    m_lines->chosen = [this](int row, int col, const QString&) { lineChosen(row, col); };
    m_lines->committed = [this](int row, int col, const QString&) {
        if (col == ColCategory2 && m_lines->cell(row, ColCategory).isEmpty())
            for (int c = ColCategory; c <= ColAmount; ++c)
                m_lines->setCell(row, c, {});
        if (col >= ColQty)
            numberLeft(row, col);
    };
    m_lines->numberFocus = [this](int row, int col, QLineEdit* box) {
        const double qty = numberOf(m_lines->cell(row, ColQty));
        const double price = numberOf(m_lines->cell(row, ColPrice));
        const QString product = plainNumber(round15(qty * price));
        if (col == ColQty && !m_lines->cell(row, ColPrice).trimmed().isEmpty())
            m_lines->setCell(row, ColAmount, product);
        else if (col == ColPrice && qty != 0 && price != 0)
            m_lines->setCell(row, ColAmount, product);
        else if (col == ColAmount) {
            box->setText(product);
            box->selectAll();
            m_lines->setCell(row, ColAmount, product);
        }
    };
}

// A 规格 chosen from the list brings its unit: from the catalogue
// while a new contract is entered, else from the user's warehouses.
void ContractWindow::lineChosen(int row, int col)
{
    if (col != ColSpec)
        return;
    const QString name = m_lines->cell(row, ColName).trimmed();
    const QString spec = m_lines->cell(row, ColSpec).trimmed();
    QComboBox* units = m_lines->combo(QStringLiteral("CmbIn"));
    if (m_addingNew) {
        if (name.isEmpty() || spec.isEmpty())
            return;
        FillCombo(ctx().db(), units, QStringLiteral("select distinct 单位 from 材料信息 where 品名 = ? and 规格 = ?"),
                  {name, spec});
    } else {
        const SqlClause scope = ctx().session().warehouses.in(QStringLiteral("库房编号"));
        Args args{name, spec};
        args += scope.args;
        FillCombo(ctx().db(), units,
                  QStringLiteral("select distinct 单位 from 材料规格表 where 品名 = ? and 规格 = ? and") + scope.sql, args);
    }
    m_lines->setCell(row, ColUnit, units->count() > 0 ? units->itemText(0) : QString());
}

void ContractWindow::numberLeft(int row, int col)
{
    const double qty = numberOf(m_lines->cell(row, ColQty));
    const double price = numberOf(m_lines->cell(row, ColPrice));
    const QString product = plainNumber(round15(qty * price));
    if (col == ColQty && !m_lines->cell(row, ColPrice).trimmed().isEmpty())
        m_lines->setCell(row, ColAmount, product);
    else if (col == ColPrice && qty != 0 && price != 0)
        m_lines->setCell(row, ColAmount, product);
}

// The contract total: the line amounts down to the first row without a category.
void ContractWindow::sumLines()
{
    qint64 cents = 0;
    bool any = false;
    for (int r = 1; r <= m_lines->dataRows() && !m_lines->cell(r, ColCategory).isEmpty(); ++r) {
        cents += toCents(m_lines->cell(r, ColAmount));
        any = true;
    }
    m_txt[12]->setText(any ? plainNumber(centsToYuan(cents)) : QString());
}

void ContractWindow::buildScheduleTab()
{
    auto* page = new QWidget(tabs());
    auto* layout = new QVBoxLayout(page);
    auto* add = namedButton(QStringLiteral("Cmd(0)"), QStringLiteral("添加"), page);
    m_schedule = new ListGrid(QStringLiteral("MSFJd"), kScheduleFormat, page);
    layout->addWidget(add, 0, Qt::AlignLeft);
    layout->addWidget(m_schedule, 1);
    tabs()->addTab(page, QStringLiteral("付款进度设置"));
    // The schedule window joins when its area registers it.
    tabs()->setTabVisible(2, ctx().windows().has(kScheduleWindow));
    connect(add, &QPushButton::clicked, this, &ContractWindow::addSchedule);
    connect(m_schedule, &ListGrid::rowDoubleClicked, this, &ContractWindow::openScheduleRow);
    fillSchedule();
    auto* note = new QLabel(QStringLiteral("附件保存步骤：先保存合同单，然后导入附件。系统生成扫描件word文本在软件安装文件夹下"
                                           "\\SmPic\\工地名称\\CGContract"),
                            documentPanel());
    documentPanel()->layout()->addWidget(note);
}

void ContractWindow::fillSchedule()
{
    m_schedule->clearRows();
    m_schedule->setColWidthsTwips(
        {600, 1000, 1900, 1500, 1500, 1500, 1500, 0, 0, 0, 1800, 1800, 1500, 1500, 1500, 1500, 1500, 1500, 1500});
    const QString number = m_txt.isEmpty() ? QString() : m_txt[0]->text().trimmed();
    if (!number.isEmpty())
        m_schedule->appendRows(contractMilestones(ctx().db(), number));
}

void ContractWindow::addSchedule()
{
    if (!ctx().windows().has(kScheduleWindow))
        return;
    ctx().windows().openModal(kScheduleWindow, ctx(), {}, this);
    fillSchedule();
}

void ContractWindow::openScheduleRow(int row)
{
    if (row < 1 || row > m_schedule->dataRows() || !ctx().windows().has(kScheduleWindow))
        return;
    ctx().jdMode = 2;
    const QStringList cells = m_schedule->rowTexts(row);
    const QString user = ctx().session().curUserName;
    const QString planner = cells.value(13).trimmed();
    const QString actual = cells.value(17).trimmed();
    WindowArgs args;
    args.values[QStringLiteral("CZ")] = 2;
    args.values[QStringLiteral("row")] = cells;
    // The reminded users go with the row whenever it names any.
    args.values[QStringLiteral("reminded")] = cells.value(12).trimmed();
    const bool mayChange = ctx().session().isSuperUser() || user == planner;
    args.values[QStringLiteral("mayChange")] = mayChange;
    args.values[QStringLiteral("lockStage")] = mayChange && (ctx().session().isSuperUser() || actual.isEmpty());
    ctx().windows().openModal(kScheduleWindow, ctx(), args, this);
}

void ContractWindow::buildTextMenu()
{
    QAction* scan = nullptr;
    for (QAction* a : findChild<QToolBar*>(QStringLiteral("Toolbar1"))->actions())
        if (a->text() == QStringLiteral("扫描件"))
            scan = a;
    m_textMenu = new QMenu(this);
    m_textMenu->setObjectName(QStringLiteral("ScanMenu"));
    QAction* make = m_textMenu->addAction(QStringLiteral("本地合同文本"));
    make->setObjectName(QStringLiteral("cjht"));
    QAction* upload = m_textMenu->addAction(QStringLiteral("上传合同文本"));
    upload->setObjectName(QStringLiteral("scht"));
    m_download = m_textMenu->addAction(QStringLiteral("下载合同文本"));
    m_download->setObjectName(QStringLiteral("xzht"));
    m_download->setVisible(ctx().install.editionMode == 2);
    for (QAction* a : m_textMenu->actions())
        connect(a, &QAction::triggered, this, [this, a] { contractText(a->objectName()); });
    auto* toolbar = findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    if (scan) {
        scan->setMenu(m_textMenu);
        if (auto* b = qobject_cast<QToolButton*>(toolbar->widgetForAction(scan)))
            b->setPopupMode(QToolButton::InstantPopup);
    }
    m_status = new QToolButton(toolbar);
    m_status->setObjectName(QStringLiteral("Cd"));
    QAction* shown = toolbar->addWidget(m_status);
    shown->setVisible(false);
    m_transfer = new ContractTextTransfer(ctx(), this);
    m_transfer->status = [this, shown](const QString& caption) {
        m_status->setText(caption);
        shown->setVisible(!caption.isEmpty());
    };
}

void ContractWindow::contractText(const QString& entry)
{
    const QString number = m_txt[0]->text().trimmed();
    const ContractTextPlace place = contractTextPlace(ctx().paths(), m_cmb[1]->currentText(), number);
    if (entry == QStringLiteral("cjht")) {
        if (number.isEmpty() || isNewDocument()) {
            ctx().prompt().message(kNoContract);
            return;
        }
        makeContractText(ctx(), place);
    } else if (entry == QStringLiteral("scht")) {
        m_transfer->upload(m_txt[14]->text(), isNewDocument() ? ContractTextPlace{} : place);
    } else if (entry == QStringLiteral("xzht")) {
        m_transfer->download(isNewDocument() ? ContractTextPlace{} : place);
    }
}

void ContractWindow::setScanKeyEnabled(bool on)
{
    for (QAction* a : findChild<QToolBar*>(QStringLiteral("Toolbar1"))->actions())
        if (a->text() == QStringLiteral("扫描件"))
            a->setEnabled(on);
}

void ContractWindow::pickSite()
{
    batch::ComboTarget target(m_cmb[1]);
    batch::PersonPickRequest request;
    request.mode = 119;
    request.targets.text = &target;
    batch::openPersonPicker(ctx(), request, this);
}

void ContractWindow::pickParty(int index)
{
    pickers::PickRequest request;
    request.mode = index == 0 ? 20 : 19;
    request.caption = QStringLiteral("供应商选取");
    request.showAdd = true;
    if (const auto chosen = pickers::pickOne(ctx(), request, this))
        pickers::fillCallerFields(*this, request.mode, *chosen);
}

void ContractWindow::pickMaterials()
{
    matpick::StockPickRequest request;
    request.mode = 41;
    request.categoryClass = matpick::CategoryClass::Any;
    request.lines = m_lines;
    matpick::openClSelect(ctx(), request, this);
}

void ContractWindow::importLines(int code)
{
    pickers::LineImportRequest request;
    request.code = code;
    request.site = m_cmb[1]->currentText().trimmed();
    pickers::openLineImport(ctx(), request, *m_lines, this);
    m_lines->grid()->stripe();
}

ContractHeader ContractWindow::header() const
{
    ContractHeader h;
    h.number = m_txt[0]->text();
    h.date = m_date->text();
    h.site = m_cmb[1]->currentText();
    h.partyA = m_cmb[2]->currentText();
    h.partyAAddress = m_txt[1]->text();
    h.partyAPostcode = m_txt[2]->text();
    h.partyAPhone = m_txt[3]->text();
    h.partyALegal = m_txt[4]->text();
    h.partyAPosition = m_txt[5]->text();
    h.supplier = m_cmb[3]->currentText();
    h.supplierAddress = m_txt[6]->text();
    h.supplierPostcode = m_txt[7]->text();
    h.supplierPhone = m_txt[8]->text();
    h.supplierLegal = m_txt[9]->text();
    h.supplierPosition = m_txt[10]->text();
    h.paymentLimit = m_txt[11]->text();
    h.amount = m_txt[12]->text();
    h.remark = m_txt[13]->text();
    h.maker = m_txt[14]->text();
    h.type = m_cmb[0]->currentText();
    h.priceLocked = m_priceLock->isChecked();
    h.overBuy = m_overBuy->isChecked();
    h.byProgress = m_byProgress->isChecked();
    return h;
}

void ContractWindow::clearDocument()
{
    for (QLineEdit* box : m_txt)
        box->clear();
    for (QComboBox* box : m_cmb)
        box->setEditText({});
    for (QCheckBox* box : {m_priceLock, m_overBuy, m_byProgress})
        box->setChecked(false);
    m_lines->hideEditors();
    m_lines->clearLines();
    m_schedule->clearRows();
    m_txt[0]->setEnabled(false);
    m_addingNew = false;
    setScanKeyEnabled(false);
}

void ContractWindow::prepareNew(const QString& shownNumber)
{
    m_addingNew = true;
    m_txt[0]->setText(shownNumber);
    m_txt[0]->setEnabled(true);
    const QDate today = ctx().clock().today();
    m_picker->setDate(today);
    m_date->setText(today.toString(QStringLiteral("yyyy-MM-dd")));
    m_txt[14]->setText(ctx().session().curUserName);
    m_settled->clear();
    setScanKeyEnabled(true);
}

bool ContractWindow::checkInput()
{
    const ContractCheck check = checkContractFields(header(), m_lines->rowsText());
    if (check.ok) {
        m_txt[13]->setText(check.header.remark);
        return true;
    }
    ctx().prompt().message(check.message, kPromptCaption,
                           check.information ? Prompt::Icon::Information : Prompt::Icon::None);
    switch (check.focus) {
    case ContractCheck::Focus::PaymentLimit:
        m_txt[11]->setFocus();
        break;
    case ContractCheck::Focus::Amount:
        m_txt[12]->setFocus();
        break;
    case ContractCheck::Focus::Date:
        m_date->setFocus();
        break;
    case ContractCheck::Focus::Remark:
        m_txt[13]->setFocus();
        break;
    case ContractCheck::Focus::Number:
        m_txt[0]->setFocus();
        break;
    case ContractCheck::Focus::Lines:
        m_lines->grid()->setFocus();
        break;
    case ContractCheck::Focus::None:
        break;
    }
    return false;
}

bool ContractWindow::writeRows(Db& db, const QString& key, const AuditStart& audit)
{
    const ContractCheck check = checkContractFields(header(), m_lines->rowsText());
    m_saved = linesOfRows(m_lines->rowsText());
    return writeContractRows(db, key, check.header, m_saved, audit);
}

DocumentOutcome ContractWindow::runDelete(AuditEngine& engine, const QString& key, const QByteArray& fingerprint)
{
    return deleteContract(engine, key, fingerprint);
}

void ContractWindow::afterSave(const DocumentOutcome& outcome)
{
    m_addingNew = false;
    m_txt[0]->setEnabled(false);
    setScanKeyEnabled(true);
    ctx().prompt().message(outcome.depth == 0 ? QStringLiteral("保存成功！")
                                              : QStringLiteral("保存成功,审核通过后方可生效！"),
                           kPromptCaption, Prompt::Icon::None);
}

bool ContractWindow::loadDocument(const QString& key)
{
    const std::optional<StoredContract> c = loadContract(ctx().db(), key);
    if (!c)
        return false;
    const ContractHeader& h = c->header;
    m_txt[0]->setText(h.number);
    m_date->setText(h.date);
    m_cmb[1]->setEditText(h.site);
    m_cmb[2]->setEditText(h.partyA);
    const QString texts[] = {h.partyAAddress,    h.partyAPostcode, h.partyAPhone,    h.partyALegal,
                             h.partyAPosition,   h.supplierAddress, h.supplierPostcode, h.supplierPhone,
                             h.supplierLegal,    h.supplierPosition, h.paymentLimit,  h.amount,
                             h.remark,           h.maker};
    for (int i = 0; i < 14; ++i)
        m_txt[i + 1]->setText(texts[i]);
    m_cmb[3]->setEditText(h.supplier);
    m_cmb[0]->setEditText(h.type);
    m_priceLock->setChecked(h.priceLocked);
    m_overBuy->setChecked(h.overBuy);
    m_byProgress->setChecked(h.byProgress);
    if (c->lines.size() > m_lines->dataRows())
        m_lines->setDataRows(c->lines.size());
    int row = 1;
    for (const ContractLine& l : c->lines) {
        const QString cells[] = {l.category, l.category2, l.name, l.spec, l.unit, l.qty, l.price, l.amount};
        for (int col = ColCategory; col <= ColAmount; ++col)
            m_lines->setCell(row, col, cells[col - 1]);
        ++row;
    }
    m_lines->grid()->setTopRow(1);
    m_settled->setText(c->settled ? QStringLiteral("已结算") : QStringLiteral("未结算"));
    m_txt[0]->setEnabled(false);
    return true;
}

void ContractWindow::afterLoad()
{
    m_addingNew = false;
    fillSchedule();
    setScanKeyEnabled(true);
}

void ContractWindow::setLocked(bool locked)
{
    m_download->setVisible(!locked && ctx().install.editionMode == 2);
}

void ContractWindow::runQuery()
{
    setScanKeyEnabled(true);
    docquery::applyQueryOutcome(*this, docquery::openDocQuery(ctx(), 21, this));
}

QList<QStringList> ContractWindow::listRowsFor(const QString& key)
{
    return contractListRows(ctx().db(), key);
}

QString ContractWindow::documentKey() const
{
    return m_txt[0]->text().trimmed();
}

void ContractWindow::setDocumentKey(const QString& key)
{
    m_txt[0]->setText(key);
}

QString ContractWindow::documentSite() const
{
    return m_cmb[1]->currentText().trimmed();
}

} // namespace yq::contracts
