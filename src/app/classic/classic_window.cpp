#include "app/classic/classic_window.h"

#include "app/classic/classic_menus.h"
#include "app/main_windows/alerts.h"
#include "app/main_windows/drawn_icons.h"
#include "app/main_windows/main_services.h"
#include "db/db.h"
#include "seams/clock.h"
#include "session/app_context.h"
#include "ui/list_grid.h"
#include "ui/window_registry.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace yq {

namespace {

const char* const kStartCaptions[] = {"网络拓扑图", "如何开始", "预算计划流程", "采购流程",
                                      "材料流程",   "合同流程", "其他财务流程", "固定资产流程"};

QString classicStyle()
{
    return QStringLiteral(
        "#vevivuru { background: #eef2f7; }"
        "#Toolbar1 { background: #f7f9fc; border-bottom: 1px solid #d5dde6; spacing: 2px; }"
        "#Toolbar1 QToolButton { padding: 2px 6px; color: #1f2d3d; }"
        "#Toolbar1 QToolButton[alertFrame=\"true\"] { border: 2px solid #f5a623; border-radius: 4px; }"
        "#Tree { background: #fbfcfe; border: none; border-right: 1px solid #d5dde6; font-size: 14px; }"
        "#StartPage { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #f4f8fd, stop:1 #dfe9f5); }"
        "#StartPage QPushButton[start=\"true\"] { background: rgb(192,192,255); color: white; border: none;"
        " border-radius: 6px; padding: 10px 18px; font-size: 15px; font-weight: bold; min-width: 150px; }"
        "#StartPage QPushButton[marked=\"true\"] { color: rgb(255,0,0); }"
        "#StartPage QToolButton { color: #2a6bbf; border: none; font-size: 14px; }"
        "#ImgLoad { background: white; border: 1px solid #d5dde6; border-radius: 6px; }"
        "#FrmFind { background: white; }");
}

} // namespace

ClassicWindow::ClassicWindow(AppContext& ctx, MainWindowServices& services, int displayDp)
    : MainWindowBase(ctx, services, QStringLiteral("vevivuru"))
{
    m_opener.openWebLink = [this](OpenSpec::Kind kind) { openWebLink(kind == OpenSpec::Kind::Dashboard); };
    queryNodeHandled = [](const QString& node) { return node == QStringLiteral("原材料价格查询"); };

    buildMenus();
    buildToolbar();
    buildStatusBar();
    setCentralWidget(buildWorkArea());
    setStyleSheet(classicStyle());

    createAlerts(m_sound);

    // Load: the query panel empty and hidden, the idle count running.
    resetQueryPanel();
    startIdleTimer();

    applySignIn(displayDp);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size());
}

ClassicWindow::~ClassicWindow() = default;

void ClassicWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    QHash<QString, QMenu*> submenus;
    for (const ClassicMenu& m : classicMenus()) {
        QMenu* menu = bar->addMenu(m.caption);
        menu->setObjectName(m.name);
        menu->menuAction()->setObjectName(m.name);
        m_menus.insert(m.name, menu);
        m_menuActions.insert(m.name, menu->menuAction());
    }
    for (const ClassicItem& item : classicItems()) {
        QMenu* menu = m_menus.value(item.menu);
        if (!item.submenu.isEmpty()) {
            const QString key = item.menu + QLatin1Char('/') + item.submenu;
            if (!submenus.contains(key))
                submenus.insert(key, menu->addMenu(item.submenu));
            menu = submenus.value(key);
        }
        QAction* a = menu->addAction(item.caption);
        a->setObjectName(item.name);
        a->setVisible(false);
        m_items.insert(item.name, a);
        connect(a, &QAction::triggered, this, [this, name = item.name] { runItem(name); });
    }
    m_myWork = bar->addAction(QStringLiteral("我的代办"));
    m_myWork->setObjectName(QStringLiteral("mnu_DJSH"));
    connect(m_myWork, &QAction::triggered, this, &ClassicWindow::openWorkList);

    QMenu* help = bar->addMenu(QStringLiteral("帮助"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    auto helpItem = [&](const char* name, const QString& caption, bool shown) {
        QAction* a = help->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setVisible(shown);
        connect(a, &QAction::triggered, this, [this, n = QString::fromLatin1(name)] { runHelp(n); });
    };
    const HostedConfig& h = m_services.hosted;
    helpItem("mnu_Help", QStringLiteral("联机帮助"), true);
    for (int i = 0; i < 2; ++i) {
        const QString number = h.supportChats.value(i);
        helpItem(i == 0 ? "zxjl01" : "zxjl02", QStringLiteral("在线交流0%1:(QQ:%2)").arg(i + 1).arg(number),
                 !number.isEmpty() && !h.chatLink.isEmpty());
    }
    helpItem("mnu_NewVision", QStringLiteral("最新版升级包下载"),
             !h.upgradeUrl.isEmpty() || !h.upgradeUrlSingleUser.isEmpty());
}

void ClassicWindow::buildToolbar()
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(28, 28));
    addToolBar(bar);
    QHash<int, QMenu*> dropDowns;
    for (const ClassicKey& k : classicKeys()) {
        QAction* a = bar->addAction(tileIcon(k.caption.left(1), colourFor(k.caption), 48), k.caption);
        a->setObjectName(QStringLiteral("Toolbar1(%1)").arg(k.index));
        if (!k.tooltip.isEmpty())
            a->setToolTip(k.tooltip);
        m_keys.insert(k.index, a);
        connect(a, &QAction::triggered, this, [this, i = k.index] { clickKey(i); });
        if (k.dropDown) {
            auto* menu = new QMenu(this);
            menu->setObjectName(QStringLiteral("Toolbar1(%1).menu").arg(k.index));
            a->setMenu(menu);
            dropDowns.insert(k.index, menu);
            if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a)))
                b->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }
    for (const ClassicEntry& e : classicEntries()) {
        QMenu* menu = dropDowns.value(e.toolKey);
        if (!e.group.isEmpty()) {
            // The audit centre lists its 192 entries by document type.
            if (!m_auditGroups.contains(e.group)) {
                QMenu* group = menu->addMenu(e.group);
                group->setObjectName(QStringLiteral("audit.") + e.key.left(e.key.size() - 1));
                m_auditGroups.insert(e.group, group);
            }
            menu = m_auditGroups.value(e.group);
        }
        QAction* a = menu->addAction(e.text);
        a->setObjectName(e.key.isEmpty() ? QStringLiteral("entry.") + e.text : e.key);
        a->setVisible(false);
        if (!e.key.isEmpty())
            m_entries.insert(e.key, a);
        connect(a, &QAction::triggered, this, [this, key = e.key] { chooseEntry(key); });
    }

    auto* spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    // The two pictures sit in a box of their own, so that the sound picture
    // can come and go by itself.
    auto* pictures = new QWidget(bar);
    auto* row = new QHBoxLayout(pictures);
    row->setContentsMargins(0, 0, 8, 0);
    auto* news = new QToolButton(pictures);
    news->setObjectName(QStringLiteral("PicMynews"));
    news->setToolTip(QStringLiteral("我的消息"));
    news->setIcon(tileIcon(QStringLiteral("信"), QColor(0x2d, 0x9c, 0xdb), 48));
    news->setIconSize(QSize(28, 28));
    news->setAutoRaise(true);
    connect(news, &QToolButton::clicked, this, &ClassicWindow::clickMyNews);
    row->addWidget(news);
    m_sound = new QToolButton(pictures);
    m_sound->setObjectName(QStringLiteral("PicSound"));
    m_sound->setToolTip(QStringLiteral("新消息"));
    m_sound->setIcon(tileIcon(QStringLiteral("铃"), QColor(0xf5, 0xa6, 0x23), 48));
    m_sound->setIconSize(QSize(28, 28));
    m_sound->setAutoRaise(true);
    connect(m_sound, &QToolButton::clicked, this, &ClassicWindow::clickSound);
    row->addWidget(m_sound);
    m_sound->hide();
    bar->addWidget(pictures);
}

void ClassicWindow::buildStatusBar()
{
    QStatusBar* status = statusBar();
    status->setObjectName(QStringLiteral("StatusBar1"));
    m_statusUser = new QLabel(status);
    m_statusUser->setObjectName(QStringLiteral("StatusBar1(1)"));
    m_statusDate = new QLabel(status);
    m_statusDate->setObjectName(QStringLiteral("StatusBar1(3)"));
    m_statusTime = new QLabel(status);
    m_statusTime->setObjectName(QStringLiteral("StatusBar1(4)"));
    status->addWidget(m_statusUser, 1);
    status->addPermanentWidget(m_statusDate);
    status->addPermanentWidget(m_statusTime);
}

QWidget* ClassicWindow::buildWorkArea()
{
    auto* picture1 = new QWidget(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    auto* v = new QVBoxLayout(picture1);
    v->setContentsMargins(0, 0, 0, 0);
    m_frame1 = new QFrame(picture1);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    auto* h = new QHBoxLayout(m_frame1);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    m_tree = new QTreeWidget(m_frame1);
    m_tree->setObjectName(QStringLiteral("Tree"));
    m_tree->setHeaderHidden(true);
    m_tree->setFixedWidth(250);
    connect(m_tree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { clickQueryNode(item->text(0)); });
    h->addWidget(m_tree);
    m_pages = new QStackedWidget(m_frame1);
    m_pages->addWidget(buildStartPage());
    m_queryFrame = buildQueryFrame();
    m_pages->addWidget(m_queryFrame);
    h->addWidget(m_pages, 1);
    v->addWidget(m_frame1);
    return picture1;
}

QWidget* ClassicWindow::buildStartPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("StartPage"));
    page->setAttribute(Qt::WA_StyledBackground);
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(40, 20, 40, 30);
    auto* links = new QHBoxLayout;
    links->addStretch();
    const HostedConfig& hc = m_services.hosted;
    const std::pair<const char*, QString> kLinks[] = {
        {"帮助", QStringLiteral("help")}, {"官方网站", hc.webSite}, {"视频教程下载", hc.videoPage}, {"购买", hc.purchasePage}};
    for (int i = 0; i < 4; ++i) {
        auto* link = new QToolButton(page);
        link->setObjectName(QStringLiteral("Lab(%1)").arg(i));
        link->setText(QString::fromUtf8(kLinks[i].first));
        link->setCursor(Qt::PointingHandCursor);
        link->setVisible(!kLinks[i].second.isEmpty());
        connect(link, &QToolButton::clicked, this, [this, i] { clickStartLink(i); });
        links->addWidget(link);
    }
    outer->addLayout(links);
    auto* body = new QHBoxLayout;
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(14);
    for (int i = 0; i < 8; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(kStartCaptions[i]), page);
        b->setObjectName(QStringLiteral("Pc(%1)").arg(i));
        b->setProperty("start", true);
        b->setProperty("marked", false);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, [this, i] { clickStartButton(i); });
        buttons->addWidget(b);
        m_startButtons << b;
    }
    buttons->addStretch();
    body->addLayout(buttons);
    body->addSpacing(40);
    m_picture = new QLabel(page);
    m_picture->setObjectName(QStringLiteral("ImgLoad"));
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setMinimumSize(489, 465);
    m_picture->setText(QStringLiteral("砚桥云工程项目数字化管理平台\n\n点击左侧按钮查看业务流程"));
    body->addWidget(m_picture, 1);
    outer->addLayout(body, 1);
    return page;
}

QWidget* ClassicWindow::buildQueryFrame()
{
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("FrmFind"));
    frame->setAttribute(Qt::WA_StyledBackground);
    auto* v = new QVBoxLayout(frame);

    // The main strip of conditions.
    m_conditions = new QWidget(frame);
    m_conditions->setObjectName(QStringLiteral("ConditionStrip"));
    auto* grid = new QGridLayout(m_conditions);
    auto combo = [&](const QString& name, const QString& labelName, const QString& label, int row, int col) {
        auto* l = new QLabel(label, m_conditions);
        l->setObjectName(labelName);
        auto* c = new QComboBox(m_conditions);
        c->setObjectName(name);
        c->setEditable(true);
        c->setMinimumWidth(140);
        c->installEventFilter(this);
        m_combos.insert(name, c);
        grid->addWidget(l, row, col * 2);
        grid->addWidget(c, row, col * 2 + 1);
    };
    combo(QStringLiteral("Combo1(0)"), QStringLiteral("Label2(1)"), QStringLiteral("姓名"), 0, 0);
    combo(QStringLiteral("Combo1(1)"), QStringLiteral("Label2(2)"), QStringLiteral("部门"), 0, 1);
    combo(QStringLiteral("Combo1(2)"), QStringLiteral("Label2(5)"), QStringLiteral("品名"), 0, 2);
    combo(QStringLiteral("Combo2"), QStringLiteral("Label4"), QStringLiteral("规格"), 0, 3);
    combo(QStringLiteral("Combo1(3)"), QStringLiteral("Label2(8)"), QStringLiteral("工地名称"), 1, 0);
    combo(QStringLiteral("CmbGD"), QStringLiteral("LabGd"), QStringLiteral("工地名称"), 1, 1);
    combo(QStringLiteral("CmbFk"), QStringLiteral("LabFK"), QStringLiteral("付款标志"), 1, 2);
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(i == 0 ? QStringLiteral("开始日期") : QStringLiteral("结束日期"), m_conditions);
        l->setObjectName(i == 0 ? QStringLiteral("Label2(3)") : QStringLiteral("Label2(0)"));
        auto* t = new QLineEdit(m_conditions);
        t->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        grid->addWidget(l, 2, i * 2);
        grid->addWidget(t, 2, i * 2 + 1);
    }
    v->addWidget(m_conditions);

    // The price lookup's conditions.
    m_priceFrame = new QWidget(frame);
    m_priceFrame->setObjectName(QStringLiteral("Frm2"));
    auto* pg = new QGridLayout(m_priceFrame);
    const char* const comboLabels[] = {"供应商名称", "一级类别", "二级类别"};
    for (int i = 0; i < 3; ++i) {
        auto* c = new QComboBox(m_priceFrame);
        c->setObjectName(QStringLiteral("CmbJg(%1)").arg(i));
        c->setEditable(true);
        c->setMinimumWidth(160);
        c->installEventFilter(this);
        m_combos.insert(c->objectName(), c);
        pg->addWidget(new QLabel(QString::fromUtf8(comboLabels[i]), m_priceFrame), 0, i * 3);
        pg->addWidget(c, 0, i * 3 + 1);
        if (i == 0) {
            auto* pick = new QToolButton(m_priceFrame);
            pick->setObjectName(QStringLiteral("CmdGys"));
            pick->setText(QStringLiteral("…"));
            connect(pick, &QToolButton::clicked, this, &ClassicWindow::pickSupplier);
            pg->addWidget(pick, 0, 2);
        }
    }
    const char* const textLabels[] = {"品名", "规格"};
    for (int i = 0; i < 2; ++i) {
        auto* t = new QLineEdit(m_priceFrame);
        t->setObjectName(QStringLiteral("TxtJg(%1)").arg(i));
        m_priceTexts << t;
        connect(t, &QLineEdit::textChanged, this, &ClassicWindow::runPriceLookup);
        pg->addWidget(new QLabel(QString::fromUtf8(textLabels[i]), m_priceFrame), 1, i * 3);
        pg->addWidget(t, 1, i * 3 + 1);
    }
    m_priceFrame->hide();
    v->addWidget(m_priceFrame);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* exportKey = new QPushButton(QStringLiteral("导出"), frame);
    exportKey->setObjectName(QStringLiteral("Command4"));
    connect(exportKey, &QPushButton::clicked, this, &ClassicWindow::exportGrid);
    buttons->addWidget(exportKey);
    auto* close = new QPushButton(QStringLiteral("关闭"), frame);
    close->setObjectName(QStringLiteral("VsNetBut1"));
    connect(close, &QPushButton::clicked, this, &ClassicWindow::hideQueryPanel);
    buttons->addWidget(close);
    v->addLayout(buttons);

    auto* pic = new QWidget(frame);
    pic->setObjectName(QStringLiteral("Pic"));
    auto* pv = new QVBoxLayout(pic);
    pv->setContentsMargins(0, 0, 0, 0);
    m_grid = new ListGrid(QStringLiteral("MSH"), QString(), pic);
    connect(m_grid, &ListGrid::currentRowChanged, this, &ClassicWindow::highlightRow);
    pv->addWidget(m_grid);
    m_busy = new QPushButton(pic);
    m_busy->setObjectName(QStringLiteral("Cmd"));
    m_busy->setFlat(true);
    m_busy->hide();
    pv->addWidget(m_busy);
    v->addWidget(pic, 1);
    return frame;
}

void ClassicWindow::applySignIn(int displayDp)
{
    m_displayDp = displayDp;
    Db& db = m_ctx.db();
    db.keepAlive();
    QStringList rows;
    db.forEach(QStringLiteral("select 功能名称 from 用户权限明细表 where 用户编号 = ?"), {m_ctx.session().curUserId},
               [&](const QSqlQuery& q) { rows << q.value(0).toString(); });
    m_plan = ApplyClassicRights(rows, displayDp, [this](const OpenSpec& s) { return m_opener.available(s); });
    // No right shows the FTP server settings; kolva sets them, or nobody could.
    if (m_ctx.session().isSuperUser() && m_opener.available(OpenSpec::open(QStringLiteral("FrmFTP")))) {
        m_plan.items.insert(QStringLiteral("ftpsz"));
        HideEmptyMenus(m_plan);
    }
    Session session = m_ctx.session();
    session.tabRights = m_plan.tabRights;
    session.canAddCl = m_plan.canAddCl;
    m_ctx.setSession(session);

    setBusinessEnabled(true);
    m_locked = false;
    applyPlan();
    m_alerts->resetIdle();
    m_statusUser->setText(QStringLiteral("操作员：") + m_ctx.session().curUserName);
    setWindowTitle(QStringLiteral("砚桥云工程项目数字化管理平台软件") + AppContext::kProgVersion);
    writeClock();
}

void ClassicWindow::applyPlan()
{
    for (auto it = m_items.begin(); it != m_items.end(); ++it)
        it.value()->setVisible(m_plan.items.contains(it.key()));
    for (const ClassicMenu& m : classicMenus())
        m_menuActions.value(m.name)->setVisible(m_plan.menus.contains(m.name));
    // Sub-menus without a shown item disappear with them.
    for (QMenu* menu : std::as_const(m_menus)) {
        for (QAction* a : menu->actions()) {
            if (!a->menu())
                continue;
            bool any = false;
            for (QAction* inner : a->menu()->actions())
                any = any || inner->isVisible();
            a->setVisible(any);
        }
    }
    for (auto it = m_keys.begin(); it != m_keys.end(); ++it)
        it.value()->setVisible(m_plan.keys.contains(it.key()));
    if (m_services.hosted.docLibraryProgram.isEmpty())
        m_keys.value(17)->setVisible(false);
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        it.value()->setVisible(m_plan.entries.contains(it.key()));
    m_myWork->setVisible(m_plan.workList);
    for (QMenu* group : std::as_const(m_auditGroups)) {
        bool any = false;
        for (QAction* a : group->actions())
            any = any || a->isVisible();
        group->menuAction()->setVisible(any);
    }
    fillTree();
}

void ClassicWindow::fillTree()
{
    QVector<QueryTreeNode> nodes;
    for (const QueryTreeNode& n : m_plan.tree)
        if (n.parentKey.isEmpty() || (queryNodeHandled && queryNodeHandled(n.text.trimmed())))
            nodes << n;
    fillQueryTree(*m_tree, nodes);
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* root = m_tree->topLevelItem(i);
        const QIcon icon = tileIcon(root->text(0).left(1), colourFor(root->text(0)), 32);
        root->setIcon(0, icon);
        for (int c = 0; c < root->childCount(); ++c)
            root->child(c)->setIcon(0, icon);
    }
}

void ClassicWindow::setBusinessEnabled(bool on)
{
    for (const ClassicMenu& m : classicMenus())
        m_menuActions.value(m.name)->setEnabled(on);
    m_frame1->setEnabled(on);
    for (int i = 4; i <= 20; ++i)
        m_keys.value(i)->setEnabled(on);
    m_myWork->setEnabled(on);
}

void ClassicWindow::writeClock()
{
    const QDateTime now = m_ctx.clock().now();
    m_statusDate->setText(now.toString(QStringLiteral("yyyy-MM-dd")));
    m_statusTime->setText(now.toString(QStringLiteral("HH:mm:ss")));
}

} // namespace yq
