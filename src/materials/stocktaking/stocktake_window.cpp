#include "materials/stocktaking/stocktake_window.h"

#include "db/db.h"
#include "documents/audit_engine.h"
#include "documents/ui/line_grid.h"
#include "pickers/batch/batch_open.h"
#include "pickers/batch/list_sources.h"
#include "pickers/doc_query/query_opener.h"
#include "print/work_table.h"
#include "report/show_report.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "seams/shell.h"
#include "session/app_context.h"
#include "session/session.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "util/date_text.h"
#include "util/numbers.h"
#include "util/stored_text.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QToolBar>
#include <QVBoxLayout>

namespace yq::stocktaking {

namespace {

const QString kWindow = QStringLiteral("库存盘点管理");
constexpr int kEmptyLines = 25;
constexpr int kQueryCode = 13;
const QString kNoWarehouse = QStringLiteral("该库房名称不存在,请检查！");

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

StocktakeWindow::StocktakeWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(kWindow);
    setWindowTitle(args.caption.isEmpty() ? kWindow : args.caption);
    auto* layout = new QVBoxLayout(this);
    auto* bars = new QHBoxLayout;
    m_bar = new QToolBar(this);
    m_bar->setObjectName(QStringLiteral("Toolbar1"));
    const QStringList captions{"查找", "添加", "保存", "打印", "重置", "计算器", "退出"};
    for (int i = 0; i < captions.size(); ++i) {
        QAction* a = m_bar->addAction(captions[i]);
        connect(a, &QAction::triggered, this, [this, i] { pressKey(i + 1); });
        m_keys << a;
    }
    m_keys[5]->setVisible(!ctx.install.calculator.isEmpty());
    bars->addWidget(m_bar);
    for (int i = 1; i <= 2; ++i) {
        m_step[i - 1] = button(QStringLiteral("Command2(%1)").arg(i), i == 1 ? QStringLiteral("上一条") : QStringLiteral("下一条"), this);
        m_step[i - 1]->hide();
        bars->addWidget(m_step[i - 1]);
        connect(m_step[i - 1], &QPushButton::clicked, this, [this, i] { step(i == 1 ? -1 : 1); });
    }
    m_listBar = new QToolBar(this);
    m_listBar->setObjectName(QStringLiteral("Toolbar2"));
    connect(m_listBar->addAction(QStringLiteral("查看查询结果")), &QAction::triggered, this,
            [this] { m_listPanel->show(); });
    bars->addWidget(m_listBar);
    bars->addStretch(1);
    layout->addLayout(bars);

    // The list panel lies over the entry panel while it shows.
    m_listPanel = new QGroupBox(QStringLiteral("数据显示区"), this);
    m_listPanel->setObjectName(QStringLiteral("Picture2"));
    auto* listLayout = new QVBoxLayout(m_listPanel);
    m_list = new ListGrid(QStringLiteral("MSF"), QStringLiteral("^序号|^盘点编号|^材料类别|^盘点日期|^盘点人|^备注|^制单人|^库房名称"),
                          m_listPanel);
    m_list->setColWidthsTwips({1000, 1800, 2500, 2000, 1000, 1800, 1800, 1500});
    listLayout->addWidget(m_list, 1);
    listLayout->addWidget(new QLabel(QStringLiteral("注意：用鼠标双击想要查看的盘点单，系统将自动显示该计划单的明细"), m_listPanel));
    connect(m_list, &ListGrid::rowDoubleClicked, this, [this](int row) { openListRow(row); });
    layout->addWidget(m_listPanel, 1);

    m_entry = new QGroupBox(QStringLiteral("库存盘点单"), this);
    m_entry->setObjectName(QStringLiteral("Picture1(0)"));
    auto* entry = new QVBoxLayout(m_entry);
    auto* grid = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        m_txt[i] = new QLineEdit(m_entry);
        m_txt[i]->setObjectName(QStringLiteral("Txt(%1)").arg(i));
        shadeOnFocus(m_txt[i]);
        m_cmb[i] = new QComboBox(m_entry);
        m_cmb[i]->setObjectName(QStringLiteral("CmbPD(%1)").arg(i));
        m_cmb[i]->setEditable(true);
        shadeOnFocus(m_cmb[i]);
    }
    m_txt[0]->setReadOnly(true);
    m_txt[2]->setReadOnly(true);
    m_date = new QLineEdit(m_entry);
    m_date->setObjectName(QStringLiteral("TxtRq"));
    m_lb = new QComboBox(m_entry);
    m_lb->setObjectName(QStringLiteral("CmbLb"));
    m_lb->setEditable(true);
    auto* warehouseKey = button(QStringLiteral("Cmdkf"), QStringLiteral("…"), m_entry);
    warehouseKey->setFixedWidth(28);
    auto* warehouseRow = new QHBoxLayout;
    warehouseRow->addWidget(m_cmb[2], 1);
    warehouseRow->addWidget(warehouseKey);
    auto label = [this](const char* t) { return new QLabel(QString::fromUtf8(t), m_entry); };
    grid->addWidget(label("盘点编号："), 0, 0);
    grid->addWidget(m_txt[0], 0, 1);
    grid->addWidget(label("盘点日期"), 0, 2);
    grid->addWidget(m_date, 0, 3);
    grid->addWidget(label("库房名称"), 0, 4);
    grid->addLayout(warehouseRow, 0, 5);
    grid->addWidget(label("材料类别"), 1, 0);
    grid->addWidget(m_cmb[0], 1, 1);
    grid->addWidget(label("二级类别"), 1, 2);
    grid->addWidget(m_lb, 1, 3);
    grid->addWidget(label("盘点人"), 1, 4);
    grid->addWidget(m_cmb[1], 1, 5);
    grid->addWidget(label("制单人"), 2, 0);
    grid->addWidget(m_txt[2], 2, 1);
    grid->addWidget(label("备注："), 2, 2);
    grid->addWidget(m_txt[1], 2, 3, 1, 3);
    for (int c : {1, 3, 5})
        grid->setColumnStretch(c, 1);
    entry->addLayout(grid);
    auto* options = new QHBoxLayout;
    m_opt[0] = new QRadioButton(QStringLiteral("自定义"), m_entry);
    m_opt[0]->setObjectName(QStringLiteral("Opt(0)"));
    m_opt[1] = new QRadioButton(QStringLiteral("所有所选类别"), m_entry);
    m_opt[1]->setObjectName(QStringLiteral("Opt(1)"));
    m_opt[0]->setChecked(true);
    options->addWidget(m_opt[0]);
    options->addWidget(m_opt[1]);
    options->addWidget(new QLabel(QStringLiteral("注：1、自定义为：自己选择要盘的物资 "), m_entry));
    options->addStretch(1);
    m_batch = button(QStringLiteral("CmdPl"), QStringLiteral("批量选择"), m_entry);
    auto* addRow = button(QStringLiteral("CmdAddRow"), QStringLiteral("增加行"), m_entry);
    m_deleteRow = button(QStringLiteral("CmbDeleteRow"), QStringLiteral("删除行"), m_entry);
    auto* zero = button(QStringLiteral("CmdQL"), QStringLiteral("清0"), m_entry);
    for (QPushButton* b : {m_batch, addRow, m_deleteRow, zero})
        options->addWidget(b);
    entry->addLayout(options);

    using E = LineGrid::Editor;
    m_lines = new LineGrid(ctx.prompt(), QStringLiteral("^序号|^品名|^规格|^单位|原数量|^盘点数量"),
                           {{E::None, {}},
                            {E::Combo, QStringLiteral("CmbIn(0)")},
                            {E::Combo, QStringLiteral("CmbIn(1)")},
                            {E::Combo, QStringLiteral("CmbIn(2)")},
                            {E::None, {}},
                            {E::Number, QStringLiteral("TxtIn")}},
                           kEmptyLines, m_entry);
    m_lines->grid()->setColWidthsTwips({1500, 2000, 2000, 1500, 2000, 2000});
    entry->addWidget(m_lines, 1);
    layout->addWidget(m_entry, 1);

    LineGrid* g = m_lines;
    g->fillList = [this, g](int row, int col, QComboBox* box) {
        const QString keep = box->currentText();
        Db& db = m_ctx.db();
        if (col == ColName) {
            FillCombo(db, box, QStringLiteral("select distinct 品名 from 材料规格表 where 类别 = ? and 库房编号 = ?"),
                      {m_cmb[0]->currentText(), warehouseNo()});
        } else if (col == ColSpec) {
            if (g->cell(row, ColName).trimmed().isEmpty()) {
                m_ctx.prompt().message(QStringLiteral("请选择品名"));
                return false;
            }
            FillCombo(db, box,
                      QStringLiteral("select 规格 from 材料规格表 where 品名 = ? and 类别 = ? and 库房编号 = ? order by 规格"),
                      {g->cell(row, ColName).trimmed(), m_cmb[0]->currentText().trimmed(), warehouseNo()});
        }
        box->setEditText(keep);
        return true;
    };
    g->chosen = [this, g](int row, int col, const QString& text) {
        if (col == ColName && text.trimmed().isEmpty()) {
            for (int c = ColSpec; c < CountColumnCount; ++c)
                g->setCell(row, c, {});
            return;
        }
        if (col != ColSpec || g->cell(row, ColName).trimmed().isEmpty() || text.trimmed().isEmpty())
            return;
        const Args key{g->cell(row, ColName).trimmed(), text.trimmed(), m_cmb[0]->currentText().trimmed(), warehouseNo()};
        const QString where = QStringLiteral(" from 材料规格表 where 品名 = ? and 规格 = ? and 类别 = ? and 库房编号 = ?");
        g->setCell(row, ColUnit, textOf(m_ctx.db().firstValue(QStringLiteral("select 单位") + where, key)));
        g->setCell(row, ColBookQty, plainNumber(m_ctx.db().firstValue(QStringLiteral("select 数量") + where, key).toDouble()));
    };
    g->committed = [g](int row, int col, const QString& text) {
        if (col == ColName && text.trimmed().isEmpty())
            for (int c = ColSpec; c < CountColumnCount; ++c)
                g->setCell(row, c, {});
    };
    g->nextCell = [](int, int) { return std::nullopt; };
    for (QLineEdit* t : m_txt)
        onFocusIn(t, [g] { g->hideEditors(); });

    onFocusIn(m_cmb[1], [this] {
        const QString keep = m_cmb[1]->currentText();
        FillCombo(m_ctx.db(), m_cmb[1], QStringLiteral("select 姓名 from 员工表"));
        m_cmb[1]->setEditText(keep);
    });
    onFocusIn(m_lb, [this] {
        const QString keep = m_lb->currentText();
        FillCombo(m_ctx.db(), m_lb, QStringLiteral("select distinct 类别2 from 材料规格表 where 类别 = ? and 库房编号 = ?"),
                  {m_cmb[0]->currentText().trimmed(), warehouseNo()});
        m_lb->setEditText(keep);
    });
    connect(warehouseKey, &QPushButton::clicked, this, &StocktakeWindow::pickWarehouse);
    connect(m_opt[0], &QRadioButton::clicked, this, [this] {
        m_batch->show();
        loadEmptyLines();
    });
    connect(m_opt[1], &QRadioButton::clicked, this, [this] {
        m_batch->hide();
        loadAll();
    });
    connect(m_batch, &QPushButton::clicked, this, &StocktakeWindow::pickMaterials);
    connect(addRow, &QPushButton::clicked, this, [this] { m_lines->insertRowBelowCurrent(); });
    connect(m_deleteRow, &QPushButton::clicked, this, [this] { m_lines->removeCurrentRow(); });
    connect(zero, &QPushButton::clicked, this, [this] {
        for (int r = 1; r <= m_lines->dataRows() && !m_lines->cell(r, ColName).trimmed().isEmpty(); ++r)
            m_lines->setCell(r, ColCounted, QStringLiteral("0"));
    });
    resetWindow();
}

int StocktakeWindow::warehouseNo() const
{
    return m_ctx.db()
        .firstValue(QStringLiteral("select 编号 from 库房信息表 where 名称 = ?"), {m_cmb[2]->currentText().trimmed()})
        .toInt();
}

void StocktakeWindow::setKeys(const char* states)
{
    for (int i = 0; i < 5; ++i)
        if (states[i] != '.')
            m_keys[i]->setEnabled(states[i] == '1');
}

void StocktakeWindow::resetWindow()
{
    clearCount();
    setKeys("11001");
    const SqlClause in = m_ctx.session().warehouses.in(QStringLiteral("库房编号"));
    FillCombo(m_ctx.db(), m_cmb[0], QStringLiteral("select distinct 类别 from 材料规格表 where") + in.sql, in.args);
    m_cmb[0]->setEditText({});
    m_state = State::Idle;
    m_list->clearRows();
    m_listPanel->hide();
    m_listBar->hide();
    m_entry->setEnabled(false);
    m_deleteRow->setEnabled(true);
}

void StocktakeWindow::clearCount()
{
    for (QLineEdit* t : m_txt)
        t->clear();
    m_date->clear();
    for (QComboBox* c : m_cmb)
        c->setEditText({});
    m_lb->setEditText({});
    m_lines->hideEditors();
    m_lines->clearLines();
}

void StocktakeWindow::pressKey(int key)
{
    m_step[0]->hide();
    m_step[1]->hide();
    m_editMode = false;
    m_lines->hideEditors();
    switch (key) {
    case 1:
        setKeys(".1011");
        docquery::applyQueryOutcome(*this, docquery::openDocQuery(m_ctx, kQueryCode, this));
        break;
    case 2:
        add();
        break;
    case 3:
        save();
        break;
    case 4:
        print();
        break;
    case 5:
        resetWindow();
        break;
    case 6:
        if (m_ctx.shell() && !m_ctx.install.calculator.isEmpty())
            m_ctx.shell()->start(m_ctx.install.calculator);
        break;
    case 7:
        close();
        break;
    default:
        break;
    }
}

void StocktakeWindow::add()
{
    m_entry->setEnabled(true);
    m_state = State::New;
    clearCount();
    setKeys("00101");
    m_txt[0]->setText(peekDocNo(m_ctx.db(), m_ctx.clock().today(), countKind().number));
    m_date->setText(m_ctx.clock().today().toString(QStringLiteral("yyyy-MM-dd")));
    m_deleteRow->setEnabled(true);
    m_txt[2]->setText(m_ctx.session().curUserName);
    m_listBar->hide();
    m_listPanel->hide();
    m_editMode = true;
    m_lines->resetRows(kEmptyLines);
    pickWarehouse();
}

void StocktakeWindow::pickWarehouse()
{
    batch::pickPersonInto(m_ctx, 96, m_cmb[2], this);
}

void StocktakeWindow::loadEmptyLines()
{
    m_lines->hideEditors();
    m_lines->resetRows(kEmptyLines);
}

bool StocktakeWindow::loadAll()
{
    m_lines->hideEditors();
    const QList<CountLine> stock = stockOfCategory(m_ctx.db(), warehouseNo(), m_cmb[0]->currentText(), m_lb->currentText());
    m_lines->resetRows(std::max<int>(1, static_cast<int>(stock.size())));
    int row = 1;
    for (const CountLine& l : stock) {
        m_lines->setCell(row, ColName, l.name);
        m_lines->setCell(row, ColSpec, l.spec);
        m_lines->setCell(row, ColUnit, l.unit);
        m_lines->setCell(row, ColBookQty, plainNumber(l.bookQty));
        ++row;
    }
    return true;
}

void StocktakeWindow::pickMaterials()
{
    batch::LineSinkTarget target(m_lines);
    batch::MaterialPickRequest request;
    request.mode = 42;
    batch::StockFilter filter;
    filter.category = m_cmb[0]->currentText().trimmed();
    filter.category2 = m_lb->currentText().trimmed();
    filter.warehouse = warehouseNo();
    filter.order = batch::StockFilter::Order::ByCategory2Name;
    request.source = batch::stockList(m_ctx.session(), filter);
    request.targets.grid = &target;
    batch::openMaterialPicker(m_ctx, request, this);
}

CountNote StocktakeWindow::note() const
{
    CountNote n;
    n.header = {m_txt[0]->text(), m_date->text(), m_cmb[0]->currentText(), m_cmb[1]->currentText(),
                m_txt[2]->text(), m_txt[1]->text(), m_cmb[2]->currentText()};
    n.lines = linesOfGrid(m_lines->rowsText());
    return n;
}

void StocktakeWindow::save()
{
    const CountNote n = note();
    if (const auto refused = validateCount(n.header, m_lines->rowsText())) {
        m_ctx.prompt().message(refused->message);
        if (!refused->focus.isEmpty())
            if (auto* w = findChild<QWidget*>(refused->focus))
                w->setFocus();
        return;
    }
    if (m_state == State::Idle)
        return;
    CountPlan plan;
    if (!prepareCountSave(m_ctx.db(), m_ctx.prompt(), n, plan))
        return;
    AuditEngine engine(m_ctx.db(), m_ctx.session());
    const CountChange c = saveCount(engine, m_ctx.session().curUserName, n, m_state == State::New, m_fingerprint,
                                    m_ctx.clock().today(), plan);
    if (!c.outcome.ok()) {
        if (!c.notes.error.isEmpty()) {
            c.notes.show(m_ctx.prompt(), false);
            m_ctx.prompt().message(kStockFailed, QString());
        } else if (!c.outcome.message.isEmpty()) {
            m_ctx.prompt().message(c.outcome.message);
        }
        return;
    }
    c.notes.show(m_ctx.prompt(), true);
    m_txt[0]->setText(c.outcome.key);
    m_state = State::Idle;
    const bool filled = fillPrint();
    if (m_ctx.prompt().ask(QStringLiteral("是否打印盘点单")) && filled)
        ShowReport(m_ctx, m_ctx.session().printTable(), QStringLiteral("PDD.rpt"));
    setKeys("11111");
    clearCount();
}

// The print rows are the stored note's, never the unsaved grid.
bool StocktakeWindow::fillPrint()
{
    Db& db = m_ctx.db();
    const QString table = m_ctx.session().printTable();
    return MakeTempTable(db, m_ctx.session(), kCountTable) &&
           db.exec(QStringLiteral("insert into %1 select * from 盘点表 where 编号 = ?").arg(table),
                   {m_txt[0]->text().trimmed()}) >= 0;
}

void StocktakeWindow::print()
{
    ShowReport(m_ctx, m_ctx.session().printTable(), QStringLiteral("PDD.rpt"));
}

bool StocktakeWindow::openListRow(int row)
{
    if (row < 1 || row > m_list->dataRows())
        return false;
    const QString key = m_list->text(row, 1).trimmed();
    const std::optional<CountNote> stored = loadCount(m_ctx.db(), key);
    if (!stored) {
        m_ctx.prompt().message(QStringLiteral("对不起，没有您要查询的结果！"));
        return false;
    }
    m_state = State::Opened;
    clearCount();
    const CountHeader& h = stored->header;
    m_cmb[0]->setEditText(h.category);
    m_txt[0]->setText(h.number);
    m_cmb[1]->setEditText(h.counter);
    m_date->setText(h.date);
    m_txt[1]->setText(h.remark);
    m_txt[2]->setText(h.maker);
    m_cmb[2]->setEditText(h.warehouse);
    if (warehouseNo() == 0) {
        m_ctx.prompt().message(kNoWarehouse);
        return false;
    }
    m_lines->resetRows(std::max<int>(kEmptyLines, static_cast<int>(stored->lines.size())));
    int r = 1;
    for (const CountLine& l : stored->lines) {
        m_lines->setCell(r, ColName, l.name);
        m_lines->setCell(r, ColSpec, l.spec);
        m_lines->setCell(r, ColUnit, l.unit);
        m_lines->setCell(r, ColBookQty, plainNumber(l.bookQty));
        m_lines->setCell(r, ColCounted, plainNumber(l.counted));
        ++r;
    }
    AuditEngine engine(m_ctx.db(), m_ctx.session());
    m_fingerprint = engine.fingerprint(countKind(), key);
    m_keys[2]->setEnabled(h.maker.trimmed() == m_ctx.session().curUserName);
    m_keys[3]->setEnabled(true);
    m_deleteRow->setEnabled(false);
    fillPrint();
    m_listPanel->hide();
    m_entry->setEnabled(true);
    m_curRow = row;
    m_step[0]->setVisible(m_list->dataRows() > 1);
    m_step[1]->setVisible(m_list->dataRows() > 1);
    return true;
}

void StocktakeWindow::step(int delta)
{
    const int row = m_curRow + delta;
    if (row < 1) {
        m_ctx.prompt().message(QStringLiteral("已经到了第一条！"));
        return;
    }
    if (row > m_list->dataRows()) {
        m_ctx.prompt().message(QStringLiteral("已经到了最后一条！"));
        return;
    }
    m_list->setCurrentRow(row);
    openListRow(row);
}

void StocktakeWindow::closeEvent(QCloseEvent* event)
{
    if (m_editMode && !m_ctx.prompt().ask(QStringLiteral("您添加或修改的数据未保存，确认放弃保存吗?"))) {
        event->ignore();
        return;
    }
    m_editMode = false;
    QDialog::closeEvent(event);
}

void registerStocktakeWindow(WindowRegistry& registry)
{
    registry.add(kWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new StocktakeWindow(ctx, args, parent);
    });
}

} // namespace yq::stocktaking
