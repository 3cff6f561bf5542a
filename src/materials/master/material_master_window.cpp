#include "materials/master/material_master_window.h"

#include "materials/master/master_window_texts.h"

#include "seams/modal_runner.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "sheets/sheet_reader.h"
#include "ui/enter_navigation.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "ui/symbol_dialog.h"
#include "ui/window_registry.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace yq {

using namespace master_texts;

int master_texts::wholeOf(const QString& text)
{
    return wholeNumber(leadingNumber(text)).value_or(0);
}

namespace {

const QString kKfFormat = QStringLiteral("^库房编号|^库房名称");
const QString kPmFormat = QStringLiteral("^编号|^类别|^二级类|^品名");
const QString kSlFormat = QStringLiteral("^编号|^类别|^二级类|^品名|^规格|^数量|^单位|^所属库房|^单位平均价格|^金额");

// A toolbar whose keys sit at the positions the handlers number them by;
// positions without a caption hold a hidden key.
QToolBar* toolbar(const QString& name, const QStringList& captions, std::array<QAction*, 9>& keys, QWidget* parent)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(name);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (int i = 0; i < captions.size() && i + 1 < int(keys.size()); ++i) {
        QAction* a = bar->addAction(captions[i]);
        a->setVisible(!captions[i].isEmpty());
        keys[i + 1] = a;
    }
    return bar;
}

} // namespace

MaterialMasterWindow::MaterialMasterWindow(AppContext& ctx, MaterialMasterHooks hooks, int tab, bool showNamePick,
                                           QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("原材料参数设置"));
    setWindowTitle(QStringLiteral("原材料参数设置"));

    auto* outer = new QVBoxLayout(this);
    std::array<QAction*, 9> windowKeys{};
    QToolBar* toolbar1 = toolbar(QStringLiteral("Toolbar1"), {QString(), QStringLiteral("退出")}, windowKeys, this);
    connect(toolbar1, &QToolBar::actionTriggered, this, &QDialog::reject);
    outer->addWidget(toolbar1);

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    body->addWidget(buildLeftPanel());
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->addTab(buildWarehouseTab(), QStringLiteral("库房设置"));
    m_tabs->addTab(buildNamesTab(), QStringLiteral("材料品名设置"));
    m_tabs->addTab(buildStockTab(), QStringLiteral("材料库信息维护"));
    body->addWidget(m_tabs, 1);
    resize(1180, 680);

    installEnterNavigation(this);

    // The load: the user's warehouses in the box (only here), then the reset.
    m_op.fill(OpState::Idle);
    m_tabTag.clear();
    const SqlClause mine = m_ctx.session().warehouses.in(QStringLiteral("编号"));
    FillCombo(m_ctx.db(), m_cmb, QStringLiteral("select 名称 from 库房信息表 where") + mine.sql, mine.args);
    ResetWindow();
    m_tabs->setCurrentIndex(tab >= Warehouses && tab <= Stock ? tab : Stock);
    // A picker of another area that is not there leaves its button out.
    m_cmdLoad->setVisible(showNamePick && m_hooks.pickMaterialName &&
                          ctx.windows().has(QStringLiteral("批量选取")));
}

QLineEdit* MaterialMasterWindow::field(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->installEventFilter(this);
    return edit;
}

QComboBox* MaterialMasterWindow::combo(const QString& name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->installEventFilter(this);
    box->lineEdit()->installEventFilter(this);
    return box;
}

// Every key of a tab's toolbar first makes that tab the one saved and checked.
void MaterialMasterWindow::onKey(QAction* key, const QString& tag, const std::function<void()>& handler)
{
    connect(key, &QAction::triggered, this, [this, tag, handler] {
        m_tabTag = tag;
        handler();
    });
}

// A grid row is chosen by the keyboard (the current row moves) or by a press
// on a row, also the row already current.
void MaterialMasterWindow::chooseRowOn(ListGrid* grid, const std::function<void(int)>& choose)
{
    connect(grid, &ListGrid::currentRowChanged, this, [choose](int row) {
        if (QApplication::mouseButtons() == Qt::NoButton)
            choose(row);
    });
    connect(grid, &QAbstractItemView::pressed, this, [grid, choose](const QModelIndex&) { choose(grid->currentRow()); });
}

QWidget* MaterialMasterWindow::buildLeftPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Pic1(2)"));
    auto* v = new QVBoxLayout(panel);
    v->addWidget(new QLabel(QStringLiteral("库房选择："), panel));
    m_cmb = new QComboBox(panel);
    m_cmb->setObjectName(QStringLiteral("Cmb"));
    v->addWidget(m_cmb);
    connect(m_cmb, &QComboBox::activated, this, [this] {
        if (!m_cmb->currentText().trimmed().isEmpty())
            LoadCategoryTree();
    });
    auto* picture4 = new QWidget(panel);
    picture4->setObjectName(QStringLiteral("Picture4"));
    auto* pv = new QVBoxLayout(picture4);
    pv->setContentsMargins(0, 0, 0, 0);
    m_tree = new QTreeWidget(picture4);
    m_tree->setObjectName(QStringLiteral("Tree"));
    m_tree->setHeaderHidden(true);
    pv->addWidget(m_tree);
    v->addWidget(picture4, 1);
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { nodeClicked(node); });
    panel->setFixedWidth(220);
    return panel;
}

QWidget* MaterialMasterWindow::buildWarehouseTab()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("Picture1(1)"));
    auto* v = new QVBoxLayout(page);
    v->addWidget(new QLabel(QStringLiteral("库房设置"), page));
    auto* grid = new QGridLayout;
    m_txtKF[0] = field(QStringLiteral("TxtKF(0)"), page);
    m_txtKF[0]->setReadOnly(true);
    m_txtKF[1] = field(QStringLiteral("TxtKF(1)"), page);
    grid->addWidget(new QLabel(QStringLiteral("编号："), page), 0, 0);
    grid->addWidget(m_txtKF[0], 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("库房名称：*"), page), 1, 0);
    grid->addWidget(m_txtKF[1], 1, 1);
    v->addLayout(grid);
    auto* note = new QLabel(QStringLiteral("说明：库房一旦设置，请不要轻易改动，特别是已经有该库房进出物资的情况下一定不能更改或删除库房"),
                            page);
    note->setWordWrap(true);
    v->addWidget(note);
    m_msfKF = new ListGrid(QStringLiteral("MSFKF"), kKfFormat, page);
    m_msfKF->setColWidthsTwips({900, 6000});
    m_msfKF->setFixedCols(0);
    m_msfKF->horizontalHeader()->setSectionsClickable(false); // not sortable
    m_msfKF->installEventFilter(this);
    v->addWidget(m_msfKF, 1);
    chooseRowOn(m_msfKF, [this](int row) { chooseWarehouseRow(row); });
    QToolBar* bar = toolbar(QStringLiteral("TobarKF"),
                            {QStringLiteral("添加"), QString(), QStringLiteral("删除"), QStringLiteral("保存"),
                             QStringLiteral("刷新")},
                            m_keysKF, page);
    onKey(m_keysKF[1], QStringLiteral("KF"), [this] { addWarehouseKey(); });
    onKey(m_keysKF[3], QStringLiteral("KF"), [this] { deleteWarehouseKey(); });
    onKey(m_keysKF[4], QStringLiteral("KF"), [this] { saveWarehouseKey(); });
    onKey(m_keysKF[5], QStringLiteral("KF"), [this] { ResetWindow(); });
    v->addWidget(bar);
    return page;
}

QWidget* MaterialMasterWindow::buildNamesTab()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("Picture1(0)"));
    auto* v = new QVBoxLayout(page);
    v->addWidget(new QLabel(QStringLiteral("原材料品名登记"), page));
    v->addWidget(new QLabel(QStringLiteral("这里也可不用登记，直接在才库信息维护里登记"), page));
    auto* grid = new QGridLayout;
    m_txtPM[0] = field(QStringLiteral("TxtPM(0)"), page);
    m_txtPM[0]->setReadOnly(true);
    m_cmbPM[0] = combo(QStringLiteral("CmbPM(0)"), page);
    m_cmbPM[0]->addItems({QStringLiteral("大材"), QStringLiteral("零星材料"), QStringLiteral("租赁材料")});
    m_cmbPM[0]->setCurrentIndex(-1);
    m_cmbPM[1] = combo(QStringLiteral("CmbPM(1)"), page);
    m_txtPM[1] = field(QStringLiteral("TxtPM(1)"), page);
    grid->addWidget(new QLabel(QStringLiteral("编号："), page), 0, 0);
    grid->addWidget(m_txtPM[0], 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("类别："), page), 1, 0);
    grid->addWidget(m_cmbPM[0], 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("可自定义手工输入"), page), 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("二级类别："), page), 2, 0);
    grid->addWidget(m_cmbPM[1], 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("品名："), page), 3, 0);
    grid->addWidget(m_txtPM[1], 3, 1);
    v->addLayout(grid);
    v->addWidget(new QLabel(QStringLiteral("二级类别说明：如果该材料没有二级类别，可以不用输入"), page));
    m_msfPM = new ListGrid(QStringLiteral("MSFPM"), kPmFormat, page);
    m_msfPM->setColWidthsTwips({900, 1400, 1400, 1000});
    m_msfPM->setFixedCols(0);
    m_msfPM->installEventFilter(this);
    v->addWidget(m_msfPM, 1);
    chooseRowOn(m_msfPM, [this](int row) { chooseNameRow(row); });
    QToolBar* bar = toolbar(QStringLiteral("TobarPM"),
                            {QStringLiteral("添加"), QString(), QStringLiteral("删除"), QStringLiteral("保存"), QString(),
                             QStringLiteral("刷新")},
                            m_keysPM, page);
    onKey(m_keysPM[1], QStringLiteral("PM"), [this] { addNameKey(); });
    onKey(m_keysPM[3], QStringLiteral("PM"), [this] { deleteNameKey(); });
    onKey(m_keysPM[4], QStringLiteral("PM"), [this] { saveNameKey(); });
    onKey(m_keysPM[6], QStringLiteral("PM"), [this] { RefreshNames(); });
    v->addWidget(bar);
    return page;
}

QWidget* MaterialMasterWindow::buildStockTab()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("Picture1(4)"));
    auto* v = new QVBoxLayout(page);
    v->addWidget(new QLabel(QStringLiteral("材料库信息维护"), page));
    for (int i = 0; i < 5; ++i) {
        m_txtSL[i] = field(QStringLiteral("TxtSL(%1)").arg(i), page);
        m_cmbSL[i] = combo(QStringLiteral("CmbSL(%1)").arg(i), page);
    }
    const auto button = [&](const QString& name, const QString& tip) {
        auto* b = new QToolButton(page);
        b->setObjectName(name);
        b->setText(QStringLiteral("…"));
        b->setToolTip(tip);
        return b;
    };
    m_cmdLoad = button(QStringLiteral("CmdLoad"), QStringLiteral("从材料品名中选取"));
    QToolButton* symbols = button(QStringLiteral("Command1"), QStringLiteral("特殊符号"));
    QToolButton* cmdkf = button(QStringLiteral("cmdkf"), QStringLiteral("选择库房"));
    cmdkf->setVisible(m_hooks.pickWarehouse && m_ctx.windows().has(QStringLiteral("批量选取Person")));

    auto* grid = new QGridLayout;
    const auto place = [&](int row, int col, const QString& label, QWidget* w, QWidget* extra = nullptr) {
        grid->addWidget(new QLabel(label, page), row, col * 3);
        grid->addWidget(w, row, col * 3 + 1);
        if (extra)
            grid->addWidget(extra, row, col * 3 + 2);
    };
    place(0, 0, QStringLiteral("编号："), m_txtSL[0]);
    place(0, 1, QStringLiteral("类别："), m_cmbSL[0], m_cmdLoad);
    place(1, 0, QStringLiteral("二级类"), m_cmbSL[3]);
    place(1, 1, QStringLiteral("品名："), m_cmbSL[1]);
    place(2, 0, QStringLiteral("规格"), m_txtSL[1], symbols);
    place(2, 1, QStringLiteral("初始数量"), m_txtSL[2]);
    place(3, 0, QStringLiteral("单位"), m_cmbSL[4]);
    place(3, 1, QStringLiteral("所属库房"), m_cmbSL[2], cmdkf);
    place(4, 0, QStringLiteral("平均单价"), m_txtSL[4]);
    place(4, 1, QStringLiteral("金额"), m_txtSL[3]);
    v->addLayout(grid);
    auto* note = new QLabel(
        QStringLiteral("注：您还可以在材料入库时直接在入库单中填写，系统会自动保存到物资库中,但最好在此功能中设置"), page);
    note->setWordWrap(true);
    v->addWidget(note);
    v->addWidget(new QLabel(QStringLiteral("库房物资信息列表："), page));
    m_msfSL = new ListGrid(QStringLiteral("MSFSL"), kSlFormat, page);
    m_msfSL->setColWidthsTwips({1000, 1200, 1600, 1600, 1500, 1000, 1600, 1600, 1600, 1600});
    m_msfSL->setFixedCols(0);
    m_msfSL->installEventFilter(this);
    v->addWidget(m_msfSL, 1);
    chooseRowOn(m_msfSL, [this](int row) { chooseStockRow(row); });

    QToolBar* bar = toolbar(QStringLiteral("TobarSL"),
                            {QStringLiteral("添加"), QStringLiteral("导入"), QStringLiteral("删除"), QStringLiteral("保存"),
                             QStringLiteral("查询"), QStringLiteral("复制"), QStringLiteral("刷新"),
                             QStringLiteral("清空")},
                            m_keysSL, page);
    m_keysSL[5]->setVisible(bool(m_hooks.queryStock));
    const QString sl = QStringLiteral("SL");
    onKey(m_keysSL[1], sl, [this] { addStockKey(); });
    onKey(m_keysSL[2], sl, [this] { importKey(); });
    onKey(m_keysSL[3], sl, [this] { deleteStockKey(); });
    onKey(m_keysSL[4], sl, [this] { saveStockKey(); });
    onKey(m_keysSL[5], sl, [this] { queryKey(); });
    onKey(m_keysSL[6], sl, [this] { m_ctx.windows().openModal(QStringLiteral("复制"), m_ctx, {}, this); });
    onKey(m_keysSL[7], sl, [this] { ResetWindow(); });
    onKey(m_keysSL[8], sl, [this] {
        WindowArgs args;
        args.values.insert(QStringLiteral("panel"), 1); // clearing a warehouse
        m_ctx.windows().openModal(QStringLiteral("复制"), m_ctx, args, this);
    });
    v->addWidget(bar);

    connect(m_cmdLoad, &QToolButton::clicked, this,
            [this] { m_hooks.pickMaterialName(m_ctx, m_cmbSL[0], m_cmbSL[3], m_cmbSL[1]); });
    connect(cmdkf, &QToolButton::clicked, this, [this] {
        if (m_hooks.pickWarehouse)
            m_hooks.pickWarehouse(m_ctx, m_cmbSL[2]);
    });
    connect(symbols, &QToolButton::clicked, this, [this] {
        SymbolDialog dialog(m_txtSL[1], this);
        m_ctx.modalRunner().run(dialog);
    });
    connect(m_txtSL[2], &QLineEdit::textChanged, this, &MaterialMasterWindow::updateAmount);
    connect(m_txtSL[4], &QLineEdit::textChanged, this, &MaterialMasterWindow::updateAmount);
    return page;
}

bool MaterialMasterWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        auto* w = qobject_cast<QWidget*>(watched);
        // The combo boxes colour as a whole; their editors follow.
        if (auto* box = qobject_cast<QComboBox*>(w ? w->parentWidget() : nullptr); box && box->lineEdit() == w)
            w = box;
        if (w && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))) {
            QPalette p = w->palette();
            p.setColor(QPalette::Base, type == QEvent::FocusIn ? kFocusShade : QColor(Qt::white));
            w->setPalette(p);
        }
        // Only the user's own moves: a message box or a list closing gives the
        // focus back without asking for the list again.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        const bool entered = type == QEvent::FocusIn && reason != Qt::ActiveWindowFocusReason &&
                             reason != Qt::PopupFocusReason;
        if (entered) {
            if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && !qobject_cast<QComboBox*>(edit->parentWidget()))
                QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
            if (watched == m_txtSL[3])
                updateAmount();
            if (watched == m_cmbPM[1])
                FillCombo(m_ctx.db(), m_cmbPM[1], QStringLiteral("select distinct 类别2 from 材料品名表 where 类别 = ?"),
                          {bound(m_cmbPM[0]->currentText().trimmed())});
            for (int i = 0; i < 5; ++i) {
                if (watched == m_cmbSL[i])
                    fillStockCombo(i);
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool MaterialMasterWindow::refuse(QWidget* w, const QString& message)
{
    m_ctx.prompt().message(message);
    w->setFocus();
    return false;
}

void MaterialMasterWindow::setKeys(const std::array<QAction*, 9>& keys, std::initializer_list<int> on,
                                   std::initializer_list<int> off)
{
    for (int k : on)
        keys[k]->setEnabled(true);
    for (int k : off)
        keys[k]->setEnabled(false);
}

void MaterialMasterWindow::ResetWindow()
{
    setKeys(m_keysKF, {1, 5}, {3, 4});
    setKeys(m_keysPM, {1, 6}, {3, 4});
    setKeys(m_keysSL, {1, 2, 5, 6, 7}, {3, 4});
    LoadNameGrid();
    m_msfSL->clearRows();
    LoadWarehouseGrid();
    fillWarehouseChoices();
    for (QLineEdit* e : {m_txtPM[0], m_txtPM[1], m_txtKF[0], m_txtKF[1]})
        e->clear();
    for (QComboBox* b : m_cmbPM)
        b->setEditText(QString());
    clearStockFields();
    if (m_tree->topLevelItemCount() > 0)
        m_tree->topLevelItem(0)->setExpanded(true);
}

void MaterialMasterWindow::clearStockFields()
{
    for (QLineEdit* e : m_txtSL)
        e->clear();
    for (QComboBox* b : m_cmbSL)
        b->setEditText(QString());
}

bool MaterialMasterWindow::ValidateCurrentTab()
{
    if (m_tabTag == QStringLiteral("KF")) {
        if (m_txtKF[1]->text().isEmpty())
            return refuse(m_txtKF[1], QStringLiteral("库房名称不能为空！"));
    } else if (m_tabTag == QStringLiteral("PM")) {
        if (m_cmbPM[0]->currentText().isEmpty())
            return refuse(m_cmbPM[0], QStringLiteral("类别名称不能为空！"));
        if (m_txtPM[1]->text().isEmpty())
            return refuse(m_txtPM[1], QStringLiteral("品名不能为空！"));
    } else if (m_tabTag == QStringLiteral("SL")) {
        for (QLineEdit* e : {m_txtSL[0], m_txtSL[1], m_txtSL[2]}) {
            if (e->text().isEmpty())
                return refuse(e, kIncomplete);
        }
        for (QComboBox* b : {m_cmbSL[0], m_cmbSL[1], m_cmbSL[2]}) {
            if (b->currentText().isEmpty())
                return refuse(b, kIncomplete);
        }
        if (m_cmbSL[4]->currentText().isEmpty())
            return refuse(m_cmbSL[4], QStringLiteral("单位不能为空！"));
    }
    return true;
}

bool MaterialMasterWindow::SaveCurrentTab()
{
    if (m_tabTag == QStringLiteral("KF"))
        return saveWarehouse();
    if (m_tabTag == QStringLiteral("PM"))
        return saveName();
    if (m_tabTag == QStringLiteral("SL"))
        return saveStock();
    return false;
}

} // namespace yq
