#include "app/launcher/launcher_layout.h"

#include "app/launcher/launcher_window.h"
#include "app/launcher/todo_counts.h"
#include "app/main_windows/drawn_icons.h"
#include "ui/list_grid.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace yq {

const QVector<CategoryLabel>& categoryLabels()
{
    static const QVector<CategoryLabel> labels = {
        {"Labcs", "基础设置", "基础设置", 0},   {"Labkt", "项目开拓", "项目开拓", 1},
        {"Labht", "合同管理", "合同管理", 2},   {"Labry", "人员管理", "人员管理", 3},
        {"Labys", "预算管理", "预算管理", 4},   {"Labjh", "计划管理", "计划管理", 5},
        {"Labcl", "材料管理", "材料管理", 6},   {"Labjx", "机械管理", "机械管理", 7},
        {"Labzj", "资金管理", "资金管理", 8},   {"Labbg", "办公管控", "办公管理", 9},
        {"Labxc", "现场管控", "现场管理", 10},  {"LabSh", "审核中心", "审核中心", 11},
        {"Labbb", "报表中心", "报表中心", 12},  {"Labcx", "查询中心", "查询中心", -1},
        {"LabSjzx", "数据中心", "数据中心", -1}, {"Labkb", "工程岫环", "项目看板", -1},
    };
    return labels;
}

const CategoryLabel* categoryLabel(const QString& name)
{
    for (const CategoryLabel& l : categoryLabels())
        if (l.name == name)
            return &l;
    return nullptr;
}

QString markedCaption(const CategoryLabel& label)
{
    if (label.name == QLatin1String("LabSjzx"))
        return label.normal;
    return label.normal + QStringLiteral("    >");
}

const QVector<DeskIcon>& deskIcons()
{
    static const QVector<DeskIcon> icons = {
        {9, "我的代办", 20, 0},     {10, "我的报销", 31, 0},    {11, "我的文件", 32, 0},
        {12, "我的资料", 33, 0},    {13, "我的考勤", 34, 0},    {14, "我的考核", 27, 0},
        {15, "待我审批", 4, 1},     {16, "已审批", 5, 1},       {17, "抄送给我", 6, 1},
        {18, "我发起的", 7, 1},     {28, "待我考核", 3, 1},     {29, "已考核", 8, 1},
        {30, "待我评分确认", 9, 1}, {31, "我的评分确认", 10, 1},
        {19, "安全", 22, 2},        {20, "质量", 23, 2},        {21, "会议", 24, 2},
        {22, "任务", 25, 2},        {23, "施工日志", 35, 2},
    };
    return icons;
}

namespace {

QString launcherStyle()
{
    return QStringLiteral(
        "#FrmMain { background: #eef2f7; }"
        "QFrame[launcherBar=\"true\"] { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #15396b, stop:1 #2a6bbf); }"
        "#LabName { color: white; font-size: 20px; font-weight: bold; }"
        "QFrame[launcherBar=\"true\"] QToolButton { color: white; border: none; padding: 4px 8px; font-size: 14px; }"
        "QFrame[launcherBar=\"true\"] QToolButton:hover { background: rgba(255,255,255,40); border-radius: 4px; }"
        "QFrame[launcherBar=\"true\"] QToolButton:disabled { color: rgba(255,255,255,90); }"
        "QFrame[launcherBar=\"true\"] QToolButton[alertFrame=\"true\"] { border: 2px solid #ffd54f; border-radius: 4px; }"
        "#FrmZDh { background: #1e2b3a; }"
        "#FrmZDh QPushButton { color: white; background: transparent; border: none; text-align: left;"
        " padding: 9px 22px; font-size: 15px; }"
        "#FrmZDh QPushButton:hover { background: #2c3e52; }"
        "#FrmZDh QPushButton[marked=\"true\"] { color: #ff5a5a; background: #2c3e52; }"
        "#FrmZDh QPushButton:disabled { color: #5d6d7e; }"
        "#LabVersion { color: #8596a8; padding: 8px 22px; }"
        "QFrame[card=\"true\"] { background: white; border: 1px solid #dbe2ea; border-radius: 8px; }"
        "QLabel[heading=\"true\"] { color: #1f3b5c; font-size: 15px; font-weight: bold; }"
        "#labSj { color: #34495e; font-size: 14px; }"
        "#LabDCd\\(4\\) { color: #1f3b5c; font-size: 15px; font-weight: bold; }"
        "QToolButton[desk=\"true\"] { border: none; border-radius: 8px; padding: 4px; color: #2c3e50; }"
        "QToolButton[desk=\"true\"]:hover { background: #eaf2fc; }"
        "QToolButton[desk=\"true\"]:disabled { color: #a0aab4; }"
        "QFrame[badge=\"true\"] { background: #e53935; border-radius: 9px; }"
        "QFrame[badge=\"true\"] QLabel { color: white; font-size: 11px; font-weight: bold; }"
        "QToolButton[panelButton=\"true\"] { background: white; border: 1px solid #d5dde6; border-radius: 8px;"
        " padding: 6px 10px; color: #1f2d3d; font-size: 14px; text-align: left; }"
        "QToolButton[panelButton=\"true\"]:hover { border-color: #2a6bbf; background: #f2f7fd; }"
        "QLabel[panelTitle=\"true\"] { color: #1f3b5c; font-size: 18px; font-weight: bold; }"
        "#PicHelp { background: #dfe6ee; }"
        "#PicHelp QLabel { color: #5b6b7c; }");
}

QFrame* card(QWidget* parent, const QString& name = QString())
{
    auto* f = new QFrame(parent);
    if (!name.isEmpty())
        f->setObjectName(name);
    f->setProperty("card", true);
    return f;
}

QLabel* heading(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setProperty("heading", true);
    return l;
}

QString glyphOf(const QString& caption)
{
    QString c = caption;
    for (const char* stem : {"我的", "员工", "材料", "原材料", "总分包合同", "供销(采购)合同", "供应商"})
        if (c.startsWith(QString::fromUtf8(stem)) && c.size() > QString::fromUtf8(stem).size() + 1)
            c = c.mid(QString::fromUtf8(stem).size());
    return c.left(1);
}

// The tooltips of the top bar's picture buttons and their glyphs.
struct TopPicture {
    int index;
    const char* tip;
    const char* glyph;
};

const TopPicture kTopPictures[] = {{0, "消息", "信"},      {1, "帮助", "?"},      {2, "升级包下载", "↓"},
                                   {3, "修改密码", "密"},  {24, "切换项目", "换"}, {27, "关于我们", "i"},
                                   {4, "最小化", "—"},     {5, "退出", "×"}};

} // namespace

QToolButton* LauncherWindow::pictureButton(int index)
{
    auto* b = new QToolButton(this);
    b->setObjectName(QStringLiteral("PicD(%1)").arg(index));
    m_pictures.insert(index, b);
    connect(b, &QToolButton::clicked, this, [this, index] { clickPicture(index); });
    return b;
}

QToolButton* LauncherWindow::deskIcon(int index, const QString& caption, int captionLabel)
{
    // A picture button with its caption label under it, the pair shown or hidden together.
    auto* item = new QWidget(this);
    item->setObjectName(QStringLiteral("DeskItem(%1)").arg(index));
    auto* v = new QVBoxLayout(item);
    v->setContentsMargins(4, 2, 4, 2);
    v->setSpacing(2);
    QToolButton* b = pictureButton(index);
    b->setProperty("desk", true);
    b->setIcon(tileIcon(glyphOf(caption), colourFor(caption)));
    b->setIconSize(QSize(48, 48));
    b->setFixedSize(64, 60);
    b->setToolTip(caption);
    auto* label = new QLabel(caption, item);
    label->setObjectName(QStringLiteral("Lab(%1)").arg(captionLabel));
    label->setAlignment(Qt::AlignHCenter);
    v->addWidget(b, 0, Qt::AlignHCenter);
    v->addWidget(label, 0, Qt::AlignHCenter);
    item->setFixedWidth(80);
    m_deskItems.insert(index, item);
    return b;
}

QWidget* LauncherWindow::buildTopBar()
{
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("Picture2"));
    // Styled by this property, not by its name: dialogs have panels named Picture2 too.
    bar->setProperty("launcherBar", true);
    bar->setFixedHeight(64);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(18, 0, 10, 0);
    m_company = new QLabel(bar);
    m_company->setObjectName(QStringLiteral("LabName"));
    row->addWidget(m_company);
    row->addSpacing(40);

    auto* links = new QWidget(bar);
    links->setObjectName(QStringLiteral("PicCent(0)"));
    auto* linkRow = new QHBoxLayout(links);
    linkRow->setContentsMargins(0, 0, 0, 0);
    const std::pair<int, const char*> kLinks[] = {
        {0, "工作台"}, {2, "审核中心"}, {1, "附件中心"}, {3, "数据中心"}, {14, "工程岫环"}};
    for (const auto& [index, text] : kLinks) {
        auto* link = new QToolButton(links);
        link->setObjectName(QStringLiteral("LabDCd(%1)").arg(index));
        link->setText(QString::fromUtf8(text));
        link->setCursor(Qt::PointingHandCursor);
        m_links.insert(index, link);
        connect(link, &QToolButton::clicked, this, [this, index = index] { clickLink(index); });
        linkRow->addWidget(link);
    }
    row->addWidget(links);
    row->addStretch();

    auto* right = new QWidget(bar);
    right->setObjectName(QStringLiteral("PicRight"));
    auto* rightRow = new QHBoxLayout(right);
    rightRow->setContentsMargins(0, 0, 0, 0);
    rightRow->setSpacing(2);
    for (const TopPicture& p : kTopPictures) {
        QToolButton* b = pictureButton(p.index);
        b->setToolTip(QString::fromUtf8(p.tip));
        b->setText(QString::fromUtf8(p.tip));
        b->setIcon(tileIcon(QString::fromUtf8(p.glyph), p.index == 0 ? QColor(0xf5, 0xa6, 0x23) : QColor(0x3d, 0x7f, 0xd6),
                            40));
        b->setIconSize(QSize(26, 26));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        rightRow->addWidget(b);
    }
    row->addWidget(right);
    return bar;
}

QWidget* LauncherWindow::buildCategoryBar()
{
    auto* nav = new QFrame(this);
    nav->setObjectName(QStringLiteral("FrmZDh"));
    nav->setFixedWidth(190);
    auto* column = new QVBoxLayout(nav);
    column->setContentsMargins(0, 12, 0, 0);
    column->setSpacing(0);
    for (const CategoryLabel& l : categoryLabels()) {
        auto* b = new QPushButton(l.start, nav);
        b->setObjectName(l.name);
        b->setCursor(Qt::PointingHandCursor);
        b->setProperty("marked", false);
        m_categories.insert(l.name, b);
        connect(b, &QPushButton::clicked, this, [this, name = l.name] { clickCategory(name); });
        column->addWidget(b);
    }
    column->addStretch();
    auto* version = new QLabel(nav);
    version->setObjectName(QStringLiteral("LabVersion"));
    column->addWidget(version);
    return nav;
}

QWidget* LauncherWindow::buildDesk()
{
    auto* desk = new QWidget(this);
    desk->setObjectName(QStringLiteral("PicDesk"));
    auto* outer = new QVBoxLayout(desk);
    outer->setContentsMargins(18, 14, 18, 0);
    outer->setSpacing(12);

    auto* top = new QHBoxLayout;
    m_clock = new QLabel(desk);
    m_clock->setObjectName(QStringLiteral("labSj"));
    top->addWidget(m_clock);
    top->addStretch();
    top->addWidget(new QLabel(QStringLiteral("欢迎您，"), desk));
    m_userName = new QLabel(desk);
    m_userName->setObjectName(QStringLiteral("LabDCd(4)"));
    top->addWidget(m_userName);
    outer->addLayout(top);

    // Two rows of cards, the notices below them across the whole width.
    auto* cards = new QGridLayout;
    cards->setSpacing(12);
    const std::pair<int, const char*> kGroups[] = {{0, "我的工作单"}, {2, "OA"}, {15, "施工现场(互动)"}};
    const QPoint kPlaces[] = {{0, 0}, {0, 1}, {1, 0}}; // column, row
    for (int group = 0; group < 3; ++group) {
        QFrame* box = card(desk);
        auto* v = new QVBoxLayout(box);
        v->addWidget(heading(box, QStringLiteral("Lab(%1)").arg(kGroups[group].first),
                             QString::fromUtf8(kGroups[group].second)));
        auto* grid = new QGridLayout;
        grid->setSpacing(4);
        grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        v->addLayout(grid);
        v->addStretch();
        m_deskGroups.insert(group, grid);
        cards->addWidget(box, kPlaces[group].y(), kPlaces[group].x());
    }
    for (const DeskIcon& icon : deskIcons()) {
        deskIcon(icon.picture, icon.caption, icon.captionLabel);
        m_deskGroupIcons[icon.group].append(m_deskItems.value(icon.picture));
    }
    // The badges lie at the upper right of their icons.
    auto addBadge = [this](int picture, int label, int marker) {
        QToolButton* icon = m_pictures.value(picture);
        auto* shape = new QFrame(icon);
        shape->setObjectName(QStringLiteral("Shap(%1)").arg(marker));
        shape->setProperty("badge", true);
        shape->setGeometry(icon->width() - 22, 0, 22, 18);
        auto* text = new QLabel(shape);
        text->setObjectName(QStringLiteral("LabDCd(%1)").arg(label));
        text->setAlignment(Qt::AlignCenter);
        text->setGeometry(0, 0, 22, 18);
        shape->hide();
        m_badges.insert(label, text);
        m_markers.insert(marker, shape);
    };
    addBadge(9, 5, 0);
    for (const TodoBadge& b : todoBadges())
        addBadge(b.picture, b.label, b.marker);

    QFrame* boxes = card(desk);
    auto* boxRow = new QHBoxLayout(boxes);
    const std::tuple<int, const char*, int, int> kBoxes[] = {
        {6, "我的项目", 1, 0}, {7, "我的通讯录", 2, 3}, {8, "我的考勤", 5, 4}};
    for (const auto& [picture, caption, captionLabel, numberLabel] : kBoxes) {
        QToolButton* b = pictureButton(picture);
        b->setProperty("desk", true);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIcon(tileIcon(glyphOf(QString::fromUtf8(caption)), colourFor(QString::fromUtf8(caption))));
        b->setIconSize(QSize(40, 40));
        b->setText(QString::fromUtf8(caption));
        b->setFixedSize(110, 80);
        auto* cap = new QLabel(QString::fromUtf8(caption), b);
        cap->setObjectName(QStringLiteral("LabSz(%1)").arg(captionLabel));
        cap->hide();
        auto* number = new QLabel(b);
        number->setObjectName(QStringLiteral("LabSz(%1)").arg(numberLabel));
        number->hide();
        number->setEnabled(numberLabel == 4);
        boxRow->addWidget(b);
    }
    boxRow->addStretch();
    cards->addWidget(boxes, 1, 1);
    cards->setColumnStretch(0, 3);
    cards->setColumnStretch(1, 2);
    outer->addLayout(cards);

    QFrame* notices = card(desk, QStringLiteral("NoticeBox"));
    auto* nv = new QVBoxLayout(notices);
    auto* head = new QHBoxLayout;
    head->addWidget(heading(notices, QStringLiteral("Lab(1)"), QStringLiteral("通知公告")));
    head->addStretch();
    for (const auto& [picture, tip] : {std::pair<int, const char*>{25, "发布信息"}, {26, "我的消息"}}) {
        QToolButton* b = pictureButton(picture);
        b->setToolTip(QString::fromUtf8(tip));
        b->setText(QString::fromUtf8(tip));
        b->setAutoRaise(true);
        head->addWidget(b);
    }
    nv->addLayout(head);
    m_noticeGrid = new ListGrid(QStringLiteral("MSF"), QStringLiteral("^|^|<|>|>"), notices);
    m_noticeGrid->setColWidthsTwips({600, 2000, 6100, 1500, 1200});
    // A double click anywhere, on a row or not, opens the user's messages.
    m_noticeGrid->viewport()->installEventFilter(this);
    nv->addWidget(m_noticeGrid, 1);
    m_noticeBox = notices;
    outer->addWidget(notices, 1);

    auto* help = new QFrame(desk);
    help->setObjectName(QStringLiteral("PicHelp"));
    auto* helpRow = new QHBoxLayout(help);
    helpRow->setContentsMargins(12, 4, 12, 4);
    helpRow->addWidget(new QLabel(QStringLiteral("砚桥云 · 工程项目数字化管理平台"), help));
    helpRow->addStretch();
    auto* help2 = new QWidget(help);
    help2->setObjectName(QStringLiteral("PicHelp2"));
    auto* help2Row = new QHBoxLayout(help2);
    help2Row->setContentsMargins(0, 0, 0, 0);
    help2Row->addWidget(new QLabel(QStringLiteral("移动端请在“关于我们”中下载"), help2));
    helpRow->addWidget(help2);
    outer->addWidget(help);
    return desk;
}

QWidget* LauncherWindow::buildPanel(int index)
{
    const LauncherPanel* panel = launcherPanelAt(index);
    const CategoryLabel* label = categoryLabel(panel->label);
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("PicZcd(%1)").arg(index));
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(22, 14, 22, 14);
    auto* head = new QHBoxLayout;
    auto* title = new QLabel(label ? label->normal : QString(), page);
    title->setProperty("panelTitle", true);
    head->addWidget(title);
    head->addStretch();
    auto* empty = new QLabel(QStringLiteral("您在本类别下暂无可用的功能。"), page);
    empty->setObjectName(QStringLiteral("PanelEmpty(%1)").arg(index));
    empty->setStyleSheet(QStringLiteral("color: #7b8794; font-size: 14px; padding: 20px;"));
    QVector<QToolButton*> buttons;
    for (int k = 0; k < panel->buttons; ++k) {
        auto* b = new QToolButton(page);
        b->setObjectName(QStringLiteral("%1(%2)").arg(panel->buttonArray).arg(k));
        b->setProperty("panelButton", true);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setIconSize(QSize(30, 30));
        b->setFixedSize(240, 54); // four to a row fit a 1280-pixel screen
        b->setCursor(Qt::PointingHandCursor);
        b->hide();
        connect(b, &QToolButton::clicked, this, [this, index, k] { clickPanelButton(index, k); });
        buttons << b;
    }
    m_panelButtons[index] = buttons;

    auto makeGrid = [&](QWidget* host) {
        auto* scroll = new QScrollArea(host);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* inner = new QWidget(scroll);
        auto* grid = new QGridLayout(inner);
        grid->setSpacing(12);
        grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        scroll->setWidget(inner);
        return std::pair{scroll, grid};
    };
    if (index == 11) {
        // The audit centre holds three pages of buttons.
        for (int i = 0; i < 3; ++i) {
            auto* key = new QPushButton(QString::fromUtf8(i == 0 ? "首页" : i == 1 ? "第二页" : "第三页"), page);
            key->setObjectName(QStringLiteral("Command2(%1)").arg(i));
            connect(key, &QPushButton::clicked, this, [this, i] { showAuditPage(i); });
            head->addWidget(key);
        }
        m_auditPages = new QStackedWidget(page);
        for (int i = 0; i < 3; ++i) {
            auto* holder = new QWidget(m_auditPages);
            holder->setObjectName(i == 0 ? QStringLiteral("PicBb_1") : QStringLiteral("PicBb_%1").arg(i + 1));
            auto* hv = new QVBoxLayout(holder);
            hv->setContentsMargins(0, 0, 0, 0);
            auto [scroll, grid] = makeGrid(holder);
            hv->addWidget(scroll);
            m_panelGrids << grid;
            m_auditPages->addWidget(holder);
        }
    } else {
        auto [scroll, grid] = makeGrid(page);
        m_panelGrids[index] = grid;
        v->addLayout(head);
        v->addWidget(empty);
        v->addWidget(scroll, 1);
    }
    auto* close = new QPushButton(QStringLiteral("关闭"), page);
    close->setObjectName(QStringLiteral("ButExit(%1)").arg(index));
    connect(close, &QPushButton::clicked, this, [this, index] { closePanel(index); });
    head->addWidget(close);
    if (index == 11) {
        v->addLayout(head);
        v->addWidget(empty);
        v->addWidget(m_auditPages, 1);
    }
    return page;
}

void LauncherWindow::buildPanels()
{
    m_panels.resize(13);
    m_panelButtons.resize(13);
    m_panelGrids.resize(13);
    for (int i = 0; i < 13; ++i) {
        m_panels[i] = buildPanel(i);
        m_work->addWidget(m_panels[i]);
    }
}

namespace {

void placeInGrid(QGridLayout* grid, const QList<QWidget*>& widgets, int columns)
{
    while (grid->count() > 0)
        delete grid->takeAt(0);
    int n = 0;
    for (QWidget* w : widgets)
        if (!w->isHidden())
            grid->addWidget(w, n / columns, n % columns), ++n;
}

} // namespace

void LauncherWindow::relayoutPanel(int index)
{
    const QVector<QToolButton*>& buttons = m_panelButtons[index];
    if (index == 11) {
        // The buttons shown fill the pages in their order, 70 to a page.
        QList<QWidget*> pages[3];
        int shown = 0;
        for (QToolButton* b : buttons)
            if (!b->isHidden())
                pages[std::min(shown++ / 70, 2)] << b;
        for (int page = 0; page < 3; ++page)
            placeInGrid(m_panelGrids[13 + page], pages[page], 4);
        return;
    }
    QList<QWidget*> list;
    for (QToolButton* b : buttons)
        list << b;
    placeInGrid(m_panelGrids[index], list, 4);
}

void LauncherWindow::relayoutDesk()
{
    for (int group = 0; group < 3; ++group)
        placeInGrid(m_deskGroups.value(group), m_deskGroupIcons.value(group), 8);
}

void LauncherWindow::buildWindow()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("LauncherRoot"));
    setCentralWidget(central);
    auto* v = new QVBoxLayout(central);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    m_topBar = buildTopBar();
    v->addWidget(m_topBar);
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(buildCategoryBar());
    m_work = new QStackedWidget(central);
    m_work->setObjectName(QStringLiteral("PicCDh"));
    m_desk = buildDesk();
    m_work->addWidget(m_desk);
    buildPanels();
    body->addWidget(m_work, 1);
    v->addLayout(body, 1);
    setStyleSheet(launcherStyle());
    relayoutDesk();
    if (QScreen* s = QGuiApplication::primaryScreen())
        resize(s->availableGeometry().size());
}

} // namespace yq
