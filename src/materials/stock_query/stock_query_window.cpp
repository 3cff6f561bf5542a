#include "materials/stock_query/stock_query_window.h"

#include "db/db.h"
#include "pickers/batch/batch_open.h"
#include "pickers/material/stock_picker_open.h"
#include "report/show_report.h"
#include "materials/stock_query/export_path.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/field_events.h"
#include "ui/grid_export.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "ui/named_widgets.h"
#include "util/numbers.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolBar>
#include <QVBoxLayout>

namespace yq::stockquery {

namespace {

const QString kFormat =
    QStringLiteral("^序号|^编号|^材料类别|>材料名称|>材料规格|>库存数量|^单位|>所属库房|>单位平均价格|>库存金额");
const QString kFillFailed = QStringLiteral("显示明细表出错，请稍后在试！");

} // namespace

StockQueryWindow::StockQueryWindow(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(kStockQueryWindow);
    setWindowTitle(QStringLiteral("原材料查询"));
    auto* outer = new QVBoxLayout(this);
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const QStringList keys{"查询", "清空", "数据导出", "明细", "打印", "退出"};
    for (int i = 0; i < keys.size(); ++i)
        connect(m_toolbar->addAction(keys[i]), &QAction::triggered, this, [this, i] { pressKey(i + 1); });
    outer->addWidget(m_toolbar);

    auto* boxes = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        m_cmb[i] = new QComboBox(this);
        m_cmb[i]->setObjectName(QStringLiteral("Cmb(%1)").arg(i));
        m_cmb[i]->setEditable(true);
        m_cmb[i]->setMinimumWidth(150);
        shadeOnFocus(m_cmb[i]);
    }
    m_cmb[5]->addItems({kInStock, kOutOfStock});
    auto place = [&](const QString& text, QWidget* w, int row, int col) {
        auto* l = new QLabel(text, this);
        l->setBuddy(w);
        boxes->addWidget(l, row, col);
        boxes->addWidget(w, row, col + 1);
    };
    auto* pickMaterialButton = namedButton(QStringLiteral("CmdLoad(0)"), QStringLiteral("…"), this);
    auto* pickWarehouseButton = namedButton(QStringLiteral("cmdgd"), QStringLiteral("…"), this);
    for (QPushButton* b : {pickMaterialButton, pickWarehouseButton})
        b->setFixedWidth(28);
    auto* categoryRow = new QHBoxLayout;
    categoryRow->addWidget(m_cmb[0], 1);
    categoryRow->addWidget(pickMaterialButton);
    auto* warehouseRow = new QHBoxLayout;
    warehouseRow->addWidget(m_cmb[4], 1);
    warehouseRow->addWidget(pickWarehouseButton);
    auto* categoryBox = new QWidget(this);
    categoryBox->setLayout(categoryRow);
    categoryRow->setContentsMargins(0, 0, 0, 0);
    auto* warehouseBox = new QWidget(this);
    warehouseBox->setLayout(warehouseRow);
    warehouseRow->setContentsMargins(0, 0, 0, 0);
    place(QStringLiteral("材料类别"), categoryBox, 0, 0);
    place(QStringLiteral("二级类别"), m_cmb[3], 0, 2);
    place(QStringLiteral("材料名称"), m_cmb[1], 0, 4);
    place(QStringLiteral("规格型号"), m_cmb[2], 1, 0);
    place(QStringLiteral("库房"), warehouseBox, 1, 2);
    place(QStringLiteral("库存项"), m_cmb[5], 1, 4);
    m_keyword = namedTextBox(QStringLiteral("Text"), this);
    m_total = namedTextBox(QStringLiteral("Txt"), this);
    m_total->setReadOnly(true);
    place(QStringLiteral("材料名称或规格模糊查询"), m_keyword, 2, 0);
    place(QStringLiteral("查询金额合计："), m_total, 2, 2);
    for (int c : {1, 3, 5})
        boxes->setColumnStretch(c, 1);
    outer->addLayout(boxes);

    m_grid = new ListGrid(QStringLiteral("MSF"), kFormat, this);
    outer->addWidget(m_grid, 1);
    auto* hint = new QLabel(
        QStringLiteral("如果要查看某一物资的进出明细，请在查询结果栏选种要查看的物资，然后点击主菜单上的明细安纽"), this);
    hint->setObjectName(QStringLiteral("Label2"));
    outer->addWidget(hint);

    m_ctx.db().forEach(QStringLiteral("select distinct 类别 from 材料品名表 where 类别 is not null order by 类别"), {},
                       [this](const QSqlQuery& q) { m_cmb[0]->addItem(q.value(0).toString().trimmed()); });
    onFocusIn(m_cmb[1], [this] { fillNames(); });
    onFocusIn(m_cmb[2], [this] { fillSpecs(); });
    onFocusIn(m_cmb[3], [this] { fillCategories2(); });
    onFocusIn(m_cmb[4], [this] { fillWarehouses(); });
    connect(pickWarehouseButton, &QPushButton::clicked, this,
            [this] { batch::pickPersonInto(m_ctx, 80, m_cmb[4], this); });
    connect(pickMaterialButton, &QPushButton::clicked, this, &StockQueryWindow::pickMaterial);
    // Every change of the keyword runs its search at once, so the list
    // always holds the rows of the last keystroke.
    connect(m_keyword, &QLineEdit::textChanged, this, [this] {
        initGrid();
        const QString keyword = m_keyword->text().trimmed();
        if (keyword.isEmpty())
            return;
        StockFilter f = filter();
        f.keyword = keyword;
        runQuery(f);
    });
    initGrid();
    clearFilters();
}

StockFilter StockQueryWindow::filter() const
{
    StockFilter f;
    f.category = m_cmb[0]->currentText();
    f.category2 = m_cmb[3]->currentText();
    f.name = m_cmb[1]->currentText();
    f.spec = m_cmb[2]->currentText();
    f.warehouse = m_cmb[4]->currentText();
    f.state = m_cmb[5]->currentText();
    return f;
}

void StockQueryWindow::initGrid()
{
    m_grid->clearRows();
    m_grid->setFormat(kFormat);
    m_grid->setColWidthsTwips({900, 1500, 1200, 2000, 2500, 1200, 800, 2000, 1500, 1700});
}

void StockQueryWindow::clearFilters()
{
    for (QComboBox* b : m_cmb)
        b->setEditText({});
}

void StockQueryWindow::runQuery(const StockFilter& f)
{
    const StockList list = queryStock(m_ctx.db(), m_ctx.session(), f);
    QList<QStringList> rows;
    rows.reserve(list.rows.size());
    for (const StockRow& r : list.rows)
        rows << stockCells(r);
    m_grid->appendRows(rows);
    m_grid->stripe();
    if (!list.ok) {
        m_ctx.prompt().message(kFillFailed);
        return;
    }
    m_total->setText(plainNumber(list.total));
}

void StockQueryWindow::fillNames()
{
    const QString category = m_cmb[0]->currentText();
    const QString category2 = m_cmb[3]->currentText();
    m_cmb[1]->clear();
    m_cmb[2]->clear();
    if (category.isEmpty())
        return;
    if (category2.isEmpty())
        FillCombo(m_ctx.db(), m_cmb[1], QStringLiteral("select 品名 from 材料品名表 where 类别 = ?"), {category});
    else
        FillCombo(m_ctx.db(), m_cmb[1], QStringLiteral("select 品名 from 材料品名表 where 类别 = ? and 类别2 = ?"),
                  {category, category2});
}

void StockQueryWindow::fillSpecs()
{
    const QString category = m_cmb[0]->currentText();
    const QString category2 = m_cmb[3]->currentText();
    const QString name = m_cmb[1]->currentText().trimmed();
    m_cmb[2]->clear();
    if (category.isEmpty() || name.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("请选择材料类别和材料名称！"));
        return;
    }
    if (category2.isEmpty())
        FillCombo(m_ctx.db(), m_cmb[2], QStringLiteral("select 规格 from 材料规格表 where 类别 = ? and 品名 = ?"),
                  {category, name});
    else
        FillCombo(m_ctx.db(), m_cmb[2],
                  QStringLiteral("select 规格 from 材料规格表 where 类别 = ? and 品名 = ? and 类别2 = ?"),
                  {category, name, category2});
}

void StockQueryWindow::fillCategories2()
{
    const QString category = m_cmb[0]->currentText();
    if (category.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("请选择材料类别"));
        m_cmb[0]->setFocus();
        return;
    }
    FillCombo(m_ctx.db(), m_cmb[3], QStringLiteral("select distinct 类别2 from 材料品名表 where 类别 = ?"), {category});
}

void StockQueryWindow::fillWarehouses()
{
    const SqlClause scope = m_ctx.session().warehouses.in(QStringLiteral("编号"));
    FillCombo(m_ctx.db(), m_cmb[4], QStringLiteral("select 名称 from 库房信息表 where") + scope.sql, scope.args);
}

void StockQueryWindow::pickMaterial()
{
    if (m_cmb[0]->currentText().isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("请选择材料类别！"), QStringLiteral("砚桥云"));
        m_cmb[0]->setFocus();
        return;
    }
    batch::ComboTarget t0(m_cmb[0]), t1(m_cmb[1]), t2(m_cmb[2]), t3(m_cmb[3]), t4(m_cmb[4]);
    matpick::StockPickRequest request;
    request.mode = 30;
    request.categoryClass = matpick::CategoryClass::Any;
    request.fields = {{QStringLiteral("Cmb(0)"), &t0}, {QStringLiteral("Cmb(1)"), &t1}, {QStringLiteral("Cmb(2)"), &t2},
                      {QStringLiteral("Cmb(3)"), &t3}, {QStringLiteral("Cmb(4)"), &t4}};
    matpick::openClSelect(m_ctx, request, this);
}

void StockQueryWindow::pressKey(int index)
{
    switch (index) {
    case 1:
        initGrid();
        runQuery(filter());
        break;
    case 2:
        clearFilters();
        initGrid();
        break;
    case 3:
        exportList();
        break;
    case 4:
        openDetail();
        break;
    case 5:
        if (m_grid->dataRows() == 0)
            m_ctx.prompt().message(QStringLiteral("列表中没有符合的打印数据，请先查询，再打印！"));
        else
            printList();
        break;
    case 6:
        accept();
        break;
    default:
        break;
    }
}

void StockQueryWindow::exportList()
{
    const QString path = stockquery::chooseExportPath(m_ctx, this);
    if (path.isEmpty())
        return;
    m_ctx.prompt().message(GridToExcel(*m_grid, path) ? QStringLiteral("数据导出成功！")
                                                      : QStringLiteral("由于某种原因，导出数据失败，请梢后在试！"));
}

void StockQueryWindow::printList()
{
    QList<QStringList> rows;
    for (int r = 1; r <= m_grid->dataRows(); ++r)
        rows << m_grid->rowTexts(r);
    if (!fillStockPrint(m_ctx.db(), m_ctx.session(), rows)) {
        m_ctx.prompt().message(QStringLiteral("打印数据出错！"));
        return;
    }
    ShowReport(m_ctx, m_ctx.session().printTable(), QStringLiteral("ClKcFind.rpt"));
}

void StockQueryWindow::openDetail()
{
    const int row = m_grid->currentRow();
    if (row < 1)
        return;
    WindowArgs args;
    args.values = {{QStringLiteral("类别"), m_grid->text(row, 2)},
                   {QStringLiteral("品名"), m_grid->text(row, 3)},
                   {QStringLiteral("规格"), m_grid->text(row, 4)},
                   {QStringLiteral("库房名称"), m_grid->text(row, 7)}};
    m_ctx.windows().openModal(QStringLiteral("原材料库存明细"), m_ctx, args, this);
}

void registerStockQueryWindow(WindowRegistry& registry)
{
    registry.add(kStockQueryWindow,
                 [](AppContext& ctx, const WindowArgs&, QWidget* parent) { return new StockQueryWindow(ctx, parent); });
}

} // namespace yq::stockquery
