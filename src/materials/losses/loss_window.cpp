#include "materials/losses/loss_window.h"

#include "db/db.h"
#include "documents/audit_engine.h"
#include "pickers/batch/batch_open.h"
#include "pickers/batch/list_sources.h"
#include "print/work_table.h"
#include "report/paper_dialog.h"
#include "report/show_report.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "session/session.h"
#include "sheets/sheet_reader.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "util/date_text.h"
#include "util/numbers.h"
#include "util/stored_text.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace yq::losses {

namespace {

const QString kWindow = QStringLiteral("材料报损管理");
const QString kListFormat = QStringLiteral(
    "^报损编号|^报损日期|^工地名称|^材料类别|^品名|^规格|^单位|^报损数量|^报损单价|^报损金额|^报损人|^备注|^库房名称");
const QString kNoWarehouse = QStringLiteral("该库房名称不存在,请检查！");

ListGrid* makeList(const QString& name, QWidget* parent)
{
    auto* grid = new ListGrid(name, kListFormat, parent);
    grid->setFixedCols(0);
    grid->setColWidthsTwips({1500, 1500, 1600, 1500, 1500, 2000, 2000, 800, 2000, 1000, 2000, 1000, 1200});
    return grid;
}

QPushButton* pickKey(const QString& name, QWidget* parent)
{
    auto* key = new QPushButton(QStringLiteral("…"), parent);
    key->setObjectName(name);
    key->setFixedWidth(28);
    return key;
}

QList<QStringList> readRows(Db& db, const QString& where, const Args& args)
{
    QList<QStringList> rows;
    db.forEach(QStringLiteral("select %1 from 材料报损表%2").arg(lossListColumns(), where), args, [&](const QSqlQuery& q) {
        QStringList row;
        for (int i = 0; i < 13; ++i)
            row << textOf(q.value(i));
        rows << row;
    });
    return rows;
}

// A focus-filled list: its items replaced, the text typed kept.
void refill(Db& db, QComboBox* box, const QString& sql, const Args& args = {})
{
    const QString keep = box->currentText();
    FillCombo(db, box, sql, args);
    box->setEditText(keep);
}

int warehouseNo(Db& db, const QString& name)
{
    return db.firstValue(QStringLiteral("select 编号 from 库房信息表 where 名称 = ?"), {name.trimmed()}).toInt();
}

} // namespace

LossWindow::LossWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(kWindow);
    setWindowTitle(args.caption.isEmpty() ? kWindow : args.caption);
    auto* top = new QToolBar(this);
    top->setObjectName(QStringLiteral("Toolbar1"));
    for (const QString& caption : {QStringLiteral("查询"), QStringLiteral("退出")})
        connect(top->addAction(caption), &QAction::triggered, this, &QDialog::reject);
    auto* tree = new QTreeWidget(this);
    tree->setObjectName(QStringLiteral("Tree"));
    tree->setHeaderLabel(QStringLiteral("功能选择区"));
    tree->setMaximumWidth(200);
    auto* root = new QTreeWidgetItem(tree, {QStringLiteral("材料报损管理")});
    new QTreeWidgetItem(root, {QStringLiteral("材料报损登记")});
    new QTreeWidgetItem(root, {QStringLiteral("材料报损查询")});
    tree->expandAll();
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->addTab(buildRegister(), QStringLiteral("材料报损登记"));
    m_tabs->addTab(buildQuery(), QStringLiteral("材料报损查询"));
    connect(tree, &QTreeWidget::itemClicked, this, [this, root](QTreeWidgetItem* item) {
        if (item != root)
            m_tabs->setCurrentIndex(root->indexOfChild(item));
    });
    auto* body = new QHBoxLayout;
    body->addWidget(tree);
    body->addWidget(m_tabs, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addLayout(body, 1);
    setKeys("100011");
    loadList();
}

QWidget* LossWindow::buildRegister()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    m_bar = new QToolBar(page);
    m_bar->setObjectName(QStringLiteral("TobarBS"));
    const QStringList captions{"添加", "修改", "删除", "保存", "查询", "刷新"};
    for (int i = 0; i < captions.size(); ++i) {
        QAction* a = m_bar->addAction(captions[i]);
        connect(a, &QAction::triggered, this, [this, i] { pressKey(i + 1); });
        m_keys << a;
    }
    layout->addWidget(m_bar);
    auto* box = new QGroupBox(QStringLiteral("材料报损单"), page);
    auto* grid = new QGridLayout(box);
    for (int i = 0; i < 6; ++i) {
        m_txt[i] = new QLineEdit(box);
        m_txt[i]->setObjectName(QStringLiteral("TxtBs(%1)").arg(i));
        shadeOnFocus(m_txt[i]);
        m_cmb[i] = new QComboBox(box);
        m_cmb[i]->setObjectName(QStringLiteral("CmbBS(%1)").arg(i));
        m_cmb[i]->setEditable(true);
        shadeOnFocus(m_cmb[i]);
    }
    m_txt[0]->setReadOnly(true);
    for (int i : {2, 3, 4})
        acceptNumericKeys(m_txt[i], m_ctx.prompt(), QStringLiteral("必须为数字!"));
    for (int i = 1; i < 6; ++i)
        connect(m_txt[i], &QLineEdit::textEdited, this, [this, i] {
            if (i != 4)
                m_txt[4]->clear();
        });
    onFocusIn(m_txt[4], [this] {
        if (!m_txt[2]->text().isEmpty() && !m_txt[3]->text().isEmpty())
            m_txt[4]->setText(plainNumber(round15(leadingNumber(m_txt[3]->text()) * leadingNumber(m_txt[2]->text()))));
    });
    m_date = new QDateEdit(m_ctx.clock().today(), box);
    m_date->setObjectName(QStringLiteral("DTPBS"));
    m_date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_date->setCalendarPopup(true);
    auto withKey = [box](QWidget* field, QPushButton* key) {
        auto* row = new QHBoxLayout;
        row->addWidget(field, 1);
        row->addWidget(key);
        return row;
    };
    auto* siteKey = pickKey(QStringLiteral("cmdgd(0)"), box);
    auto* warehouseKey = pickKey(QStringLiteral("cmdkf"), box);
    auto* materialKey = pickKey(QStringLiteral("CmdLoad(0)"), box);
    auto label = [box](const char* t) { return new QLabel(QString::fromUtf8(t), box); };
    grid->addWidget(label("报损编号编号："), 0, 0);
    grid->addWidget(m_txt[0], 0, 1);
    grid->addWidget(label("报损日期："), 0, 2);
    grid->addWidget(m_date, 0, 3);
    grid->addWidget(label("工地名称"), 0, 4);
    grid->addLayout(withKey(m_cmb[0], siteKey), 0, 5);
    grid->addWidget(label("库房名称"), 1, 0);
    grid->addLayout(withKey(m_cmb[5], warehouseKey), 1, 1);
    grid->addWidget(label("材料类别："), 1, 2);
    grid->addWidget(m_cmb[1], 1, 3);
    grid->addWidget(label("品名："), 1, 4);
    grid->addLayout(withKey(m_cmb[2], materialKey), 1, 5);
    grid->addWidget(label("规格："), 2, 0);
    grid->addWidget(m_cmb[3], 2, 1);
    grid->addWidget(label("单位："), 2, 2);
    grid->addWidget(m_txt[1], 2, 3);
    grid->addWidget(label("数量："), 2, 4);
    grid->addWidget(m_txt[2], 2, 5);
    grid->addWidget(label("单价："), 3, 0);
    grid->addWidget(m_txt[3], 3, 1);
    grid->addWidget(label("报损金额："), 3, 2);
    grid->addWidget(m_txt[4], 3, 3);
    grid->addWidget(label("报损人："), 3, 4);
    grid->addWidget(m_cmb[4], 3, 5);
    grid->addWidget(label("备注："), 4, 0);
    grid->addWidget(m_txt[5], 4, 1, 1, 5);
    for (int c : {1, 3, 5})
        grid->setColumnStretch(c, 1);
    auto* hint = new QLabel(QStringLiteral("说明:如果报损材料不分摊到工地,则工地名称可以不用填写.2、这里的报损数量针对材料库中的物资，"
                                           "不针对已出库的物资。"),
                            box);
    hint->setWordWrap(true);
    grid->addWidget(hint, 5, 0, 1, 6);
    layout->addWidget(box);
    layout->addWidget(new QLabel(QStringLiteral("材料报损列表:"), page));
    m_list = makeList(QStringLiteral("MSFBS"), page);
    layout->addWidget(m_list, 1);

    Db& db = m_ctx.db();
    FillCombo(db, m_cmb[1], QStringLiteral("select distinct 类别 from 材料品名表"));
    onFocusIn(m_cmb[0], [this] { refill(m_ctx.db(), m_cmb[0], QStringLiteral("select 工地名称 from 工地名称")); });
    onFocusIn(m_cmb[2], [this] {
        if (m_cmb[1]->currentText().trimmed().isEmpty()) {
            m_ctx.prompt().message(QStringLiteral("请选择材料类别！"));
            m_cmb[1]->setFocus();
            return;
        }
        refill(m_ctx.db(), m_cmb[2], QStringLiteral("select 品名 from 材料品名表 where 类别 = ?"),
                      {m_cmb[1]->currentText().trimmed()});
    });
    onFocusIn(m_cmb[3], [this] {
        if (m_cmb[2]->currentText().trimmed().isEmpty()) {
            m_ctx.prompt().message(QStringLiteral("请选择材料名称！"));
            m_cmb[2]->setFocus();
            return;
        }
        refill(m_ctx.db(), m_cmb[3],
                      QStringLiteral("select 规格 from 材料规格表 where 类别 = ? and 品名 = ? and 库房编号 = ?"),
                      {m_cmb[1]->currentText().trimmed(), m_cmb[2]->currentText().trimmed(), m_warehouseNo});
    });
    connect(m_cmb[3], &QComboBox::activated, this, [this](int) { fillSpecStock(); });
    onFocusIn(m_cmb[4], [this] { refill(m_ctx.db(), m_cmb[4], QStringLiteral("select 姓名 from 员工表")); });
    connect(siteKey, &QPushButton::clicked, this, [this] { batch::pickPersonInto(m_ctx, 87, m_cmb[0], this); });
    connect(warehouseKey, &QPushButton::clicked, this, [this] { batch::pickPersonInto(m_ctx, 95, m_cmb[5], this); });
    connect(materialKey, &QPushButton::clicked, this, &LossWindow::pickMaterial);
    connect(m_list, &ListGrid::currentRowChanged, this, [this](int row) { selectRow(m_list, row); });
    return page;
}

QWidget* LossWindow::buildQuery()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* frame = new QGroupBox(QStringLiteral("查询条件"), page);
    auto* grid = new QGridLayout(frame);
    const char* labels[] = {"  工地名称 (或项目名称)：", "报损编号：", "材料大类：", "品名：", "规格：", "报损人："};
    for (int i = 0; i < 6; ++i) {
        m_tj[i] = new QComboBox(frame);
        m_tj[i]->setObjectName(QStringLiteral("CmbTj(%1)").arg(i));
        m_tj[i]->setEditable(true);
        shadeOnFocus(m_tj[i]);
        grid->addWidget(new QLabel(QString::fromUtf8(labels[i]), frame), i / 3, (i % 3) * 2);
        grid->addWidget(m_tj[i], i / 3, (i % 3) * 2 + 1);
    }
    m_tj[2]->addItems({QStringLiteral("大材"), QStringLiteral("零星材料")});
    m_tj[2]->setEditText({});
    for (int i = 0; i < 2; ++i) {
        m_ksrq[i] = new QLineEdit(frame);
        m_ksrq[i]->setObjectName(QStringLiteral("KSRQ(%1)").arg(i));
        shadeOnFocus(m_ksrq[i]);
        grid->addWidget(new QLabel(i == 0 ? QStringLiteral("开始日期：") : QStringLiteral("结束日期："), frame), 2, i * 2);
        grid->addWidget(m_ksrq[i], 2, i * 2 + 1);
    }
    auto* keys = new QHBoxLayout;
    const QStringList names{"CmdTj", "CmdClear", "CmdPrint"};
    const QStringList captions{"查询", "重置", "打印"};
    QList<QPushButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(captions[i], frame);
        b->setObjectName(names[i]);
        keys->addWidget(b);
        buttons << b;
    }
    connect(buttons[0], &QPushButton::clicked, this, &LossWindow::runQuery);
    connect(buttons[1], &QPushButton::clicked, this, &LossWindow::clearQuery);
    connect(buttons[2], &QPushButton::clicked, this, &LossWindow::printList);
    keys->addStretch(1);
    grid->addLayout(keys, 2, 4, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("注：任意选择条件或组合条件查询"), frame), 3, 0, 1, 6);
    layout->addWidget(frame);
    layout->addWidget(new QLabel(QStringLiteral("材料报损查询明细"), page));
    m_found = makeList(QStringLiteral("MSFMX"), page);
    layout->addWidget(m_found, 1);
    layout->addWidget(new QLabel(QStringLiteral("注：鼠标双击要操作的记录，则进入操作界面"), page));
    onFocusIn(m_tj[0], [this] { refill(m_ctx.db(), m_tj[0], QStringLiteral("select 工地名称 from 工地名称")); });
    onFocusIn(m_tj[1], [this] {
        const QString site = m_tj[0]->currentText().trimmed();
        refill(m_ctx.db(), m_tj[1],
                      site.isEmpty() ? QStringLiteral("select 编号 from 材料报损表")
                                     : QStringLiteral("select 编号 from 材料报损表 where 工地名称 = ?"),
                      site.isEmpty() ? Args{} : Args{site});
    });
    onFocusIn(m_tj[5], [this] { refill(m_ctx.db(), m_tj[5], QStringLiteral("select 姓名 from 员工表")); });
    connect(m_found, &ListGrid::rowDoubleClicked, this, [this](int row) { selectRow(m_found, row); });
    return page;
}

void LossWindow::setKeys(const char* states)
{
    for (int i = 0; i < m_keys.size(); ++i)
        m_keys[i]->setEnabled(states[i] == '1');
}

void LossWindow::loadList()
{
    const SqlClause in = m_ctx.session().sites.in(QStringLiteral("工地名称"));
    m_list->clearRows();
    m_list->appendRows(readRows(m_ctx.db(), QStringLiteral(" where") + in.sql + QStringLiteral(" order by 日期"), in.args));
}

void LossWindow::resetEntry()
{
    for (QLineEdit* t : m_txt)
        t->clear();
    for (int i = 0; i < 5; ++i)
        m_cmb[i]->setEditText({});
    if (m_state != State::Idle)
        return;
    loadList();
    setKeys("100011");
}

void LossWindow::pressKey(int key)
{
    m_editMode = false;
    switch (key) {
    case 1:
        add();
        break;
    case 3:
        remove();
        break;
    case 4:
        save();
        break;
    case 5:
        m_tabs->setCurrentIndex(1);
        m_state = State::Changing;
        break;
    case 6:
        m_state = State::Idle;
        resetEntry();
        setKeys("100111");
        break;
    default:
        break; // 修改: a change starts by selecting a list row
    }
}

void LossWindow::add()
{
    m_state = State::Adding;
    resetEntry();
    m_date->setDate(m_ctx.clock().today());
    m_txt[0]->setText(peekDocNo(m_ctx.db(), m_ctx.clock().today(), lossKind().number));
    setKeys("000111");
    m_editMode = true;
    batch::pickPersonInto(m_ctx, 87, m_cmb[0], this);
}

LossNote LossWindow::note() const
{
    return {m_txt[0]->text(),         m_date->date().toString(QStringLiteral("yyyy-MM-dd")),
            m_cmb[0]->currentText(),  m_cmb[1]->currentText(),
            m_cmb[2]->currentText(),  m_cmb[3]->currentText(),
            m_txt[1]->text(),         m_txt[2]->text(),
            m_txt[3]->text(),         m_txt[4]->text(),
            m_cmb[4]->currentText(),  m_txt[5]->text(),
            m_cmb[5]->currentText()};
}

void LossWindow::save()
{
    if (m_state == State::Idle)
        return;
    const LossNote n = note();
    if (const auto refused = checkLoss(n)) {
        m_ctx.prompt().message(refused->message);
        m_txt[refused->box]->setFocus();
        return;
    }
    if (m_state == State::Deleting) {
        remove();
        return;
    }
    if (!prepareLossSave(m_ctx.db(), m_ctx.prompt(), n))
        return;
    AuditEngine engine(m_ctx.db(), m_ctx.session());
    const LossChange c = saveLoss(engine, n, m_state == State::Adding, m_fingerprint, m_ctx.clock().today());
    if (!c.outcome.ok()) {
        if (!c.notes.error.isEmpty()) {
            c.notes.show(m_ctx.prompt(), false);
            m_ctx.prompt().message(kStockFailed);
        } else if (!c.outcome.message.isEmpty()) {
            m_ctx.prompt().message(c.outcome.message);
        }
        return;
    }
    m_txt[0]->setText(c.outcome.key);
    c.notes.show(m_ctx.prompt(), true);
    Db& db = m_ctx.db();
    const QString table = m_ctx.session().printTable();
    if (m_ctx.prompt().ask(QStringLiteral("您已成功保存该数据！是否打印报损单")) && MakeTempTable(db, m_ctx.session(), kLossTable) &&
        db.exec(QStringLiteral("insert into %1 select * from 材料报损表 where 编号 = ?").arg(table), {c.outcome.key}) > 0)
        ShowReport(m_ctx, table, paperTemplate(QStringLiteral("BSD.rpt"), ChoosePaper(m_ctx, this)));
    m_state = State::Idle;
    resetEntry();
}

void LossWindow::remove()
{
    const QString key = m_txt[0]->text().trimmed();
    if (key.isEmpty() || m_state == State::Adding || m_state == State::Idle)
        return;
    m_state = State::Deleting;
    AuditEngine engine(m_ctx.db(), m_ctx.session());
    const LossChange c = deleteLoss(engine, key, m_fingerprint);
    if (!c.outcome.ok()) {
        if (!c.notes.error.isEmpty()) {
            c.notes.show(m_ctx.prompt(), false);
            m_ctx.prompt().message(kStockFailed);
        } else if (!c.outcome.message.isEmpty()) {
            m_ctx.prompt().message(c.outcome.message);
        }
        // The note stays shown for a change; a later "保存" must not delete it.
        m_state = State::Changing;
        return;
    }
    c.notes.show(m_ctx.prompt(), true);
    m_state = State::Idle;
    resetEntry();
}

void LossWindow::fillSpecStock()
{
    Db& db = m_ctx.db();
    const Args key{m_cmb[1]->currentText().trimmed(), m_cmb[2]->currentText().trimmed(),
                   m_cmb[3]->currentText().trimmed(), m_warehouseNo};
    const QString where = QStringLiteral(" from 材料规格表 where 类别 = ? and 品名 = ? and 规格 = ? and 库房编号 = ?");
    m_txt[1]->setText(textOf(db.firstValue(QStringLiteral("select 单位") + where, key)));
    const QVariant qty = db.firstValue(QStringLiteral("select 数量") + where, key);
    const QVariant avg = db.firstValue(QStringLiteral("select 单位平均价格") + where, key);
    m_txt[2]->setText(isNothing(qty) ? QString() : plainNumber(qty.toDouble()));
    m_txt[3]->setText(isNothing(avg) ? QString() : plainNumber(avg.toDouble()));
}

void LossWindow::pickMaterial()
{
    if (m_cmb[1]->currentText().trimmed().isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("请选择材料类别！"));
        m_cmb[1]->setFocus();
        return;
    }
    m_warehouseNo = warehouseNo(m_ctx.db(), m_cmb[5]->currentText());
    if (m_warehouseNo == 0) {
        m_ctx.prompt().message(kNoWarehouse);
        return;
    }
    batch::ComboTarget name(m_cmb[2]);
    batch::ComboTarget spec(m_cmb[3]);
    batch::LineEditTarget unit(m_txt[1]);
    batch::LineEditTarget price(m_txt[3]);
    batch::LineEditTarget qty(m_txt[2]);
    batch::MaterialPickRequest request;
    request.mode = 7;
    request.caption = QStringLiteral("单一选取");
    batch::StockFilter filter;
    filter.category = m_cmb[1]->currentText().trimmed();
    filter.warehouse = m_warehouseNo;
    filter.order = batch::StockFilter::Order::ByName;
    request.source = batch::stockList(m_ctx.session(), filter);
    request.targets.named = {{QStringLiteral("CmbBS(2)"), &name},
                             {QStringLiteral("CmbBS(3)"), &spec},
                             {QStringLiteral("TxtBs(1)"), &unit},
                             {QStringLiteral("TxtBs(3)"), &price},
                             {QStringLiteral("TxtBs(2)"), &qty}};
    batch::openMaterialPicker(m_ctx, request, this);
}

void LossWindow::selectRow(ListGrid* grid, int row)
{
    if (row < 1 || row > grid->dataRows())
        return;
    const QStringList c = grid->rowTexts(row);
    auto cell = [&c, grid](int col) { return c.value(col + grid->fixedCols()).trimmed(); };
    m_txt[0]->setText(cell(0));
    m_date->setDate(QDate::fromString(storedDateText(cell(1)), QStringLiteral("yyyy-MM-dd")));
    const int combos[] = {0, 1, 2, 3};
    for (int i : combos)
        m_cmb[i]->setEditText(cell(i + 2));
    for (int i = 1; i <= 4; ++i)
        m_txt[i]->setText(cell(i + 5));
    m_cmb[4]->setEditText(cell(10));
    m_txt[5]->setText(cell(11));
    m_cmb[5]->setEditText(cell(12));
    m_tabs->setCurrentIndex(0);
    m_warehouseNo = warehouseNo(m_ctx.db(), cell(12));
    if (m_warehouseNo == 0) {
        m_ctx.prompt().message(kNoWarehouse);
        return;
    }
    AuditEngine engine(m_ctx.db(), m_ctx.session());
    m_fingerprint = engine.fingerprint(lossKind(), cell(0));
    setKeys(grid == m_found ? "111011" : "111111");
    m_state = State::Changing;
}

void LossWindow::runQuery()
{
    QStringList tests;
    Args args;
    const QString site = m_tj[0]->currentText().trimmed();
    if (site.isEmpty()) {
        const SqlClause in = m_ctx.session().sites.in(QStringLiteral("工地名称"));
        tests << in.sql;
        args << in.args;
    } else {
        tests << QStringLiteral(" 工地名称 = ?");
        args << site;
    }
    const char* columns[] = {nullptr, "编号", "类别", "品名", "规格", "报损人"};
    for (int i = 1; i < 6; ++i)
        if (!m_tj[i]->currentText().trimmed().isEmpty()) {
            tests << QStringLiteral(" %1 = ?").arg(QString::fromUtf8(columns[i]));
            args << m_tj[i]->currentText().trimmed();
        }
    if (!m_ksrq[0]->text().trimmed().isEmpty()) {
        tests << QStringLiteral(" 日期 >= ?");
        args << storedDateText(m_ksrq[0]->text().trimmed());
    }
    if (!m_ksrq[1]->text().trimmed().isEmpty()) {
        tests << QStringLiteral(" 日期 <= ?");
        args << storedDateText(m_ksrq[1]->text().trimmed());
    }
    m_found->clearRows();
    m_found->appendRows(readRows(m_ctx.db(), QStringLiteral(" where") + tests.join(QStringLiteral(" and")), args));
}

void LossWindow::clearQuery()
{
    for (QComboBox* c : m_tj)
        c->setEditText({});
    for (QLineEdit* t : m_ksrq)
        t->clear();
    m_found->clearRows();
}

// The list as shown, not the table: what the user found is what prints.
void LossWindow::printList()
{
    if (m_found->dataRows() == 0)
        return;
    Db& db = m_ctx.db();
    const QString table = m_ctx.session().printTable();
    if (!MakeTempTable(db, m_ctx.session(), kLossTable))
        return;
    const QString sql = QStringLiteral("insert into %1 (%2) values (?,?,?,?,?,?,?,?,?,?,?,?,?)").arg(table, lossListColumns());
    for (int r = 1; r <= m_found->dataRows(); ++r) {
        Args v;
        for (int c = 0; c < 13; ++c) {
            const QString t = m_found->text(r, c).trimmed();
            if (c >= 7 && c <= 9)
                v << leadingNumber(t);
            else
                v << (c == 1 ? storedDateText(t) : t);
        }
        if (db.exec(sql, v) != 1)
            return;
    }
    ShowReport(m_ctx, table, QStringLiteral("BSMX.rpt"));
}

void LossWindow::closeEvent(QCloseEvent* event)
{
    if (m_editMode && !m_ctx.prompt().ask(QStringLiteral("您添加或修改的数据未保存，确认放弃保存吗?"))) {
        event->ignore();
        return;
    }
    m_editMode = false;
    QDialog::closeEvent(event);
}

void registerLossWindow(WindowRegistry& registry)
{
    registry.add(kWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new LossWindow(ctx, args, parent);
    });
}

} // namespace yq::losses
