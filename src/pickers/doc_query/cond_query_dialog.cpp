#include "pickers/doc_query/cond_query_dialog.h"

#include "lookups/lookups.h"
#include "pickers/doc_query/cond_query_codes.h"
#include "seams/clock.h"
#include "session/app_context.h"
#include "ui/enter_navigation.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace yq::docquery {

namespace {

// Lays out one panel: rows of label, box and an optional key, then its three
// keys 查询, 重置, 退出.
class PanelBuilder {
public:
    PanelBuilder(QWidget* panel) : m_panel(panel), m_grid(new QGridLayout(panel)) {}

    void row(const QString& label, QWidget* box, QWidget* key = nullptr)
    {
        auto* l = new QLabel(label.section(QLatin1Char('='), 1), m_panel);
        l->setObjectName(label.section(QLatin1Char('='), 0, 0));
        m_grid->addWidget(l, m_row, 0);
        m_grid->addWidget(box, m_row, 1);
        if (key)
            m_grid->addWidget(key, m_row, 2);
        ++m_row;
    }

    void keys(int query, int reset, int quit)
    {
        auto* line = new QHBoxLayout;
        const std::pair<int, QString> keys[] = {
            {query, QStringLiteral("查询")}, {reset, QStringLiteral("重置")}, {quit, QStringLiteral("退出")}};
        for (const auto& [index, caption] : keys) {
            auto* k = new QPushButton(caption, m_panel);
            k->setObjectName(QStringLiteral("Cmd1(%1)").arg(index));
            k->setAutoDefault(false);
            line->addWidget(k);
        }
        m_grid->addLayout(line, m_row, 0, 1, 3);
    }

private:
    QWidget* m_panel;
    QGridLayout* m_grid;
    int m_row = 0;
};

} // namespace

CondQueryDialog::CondQueryDialog(AppContext& ctx, int code, QWidget* parent)
    : QueryDialog(ctx, condQueryCode(code), parent)
{
    setObjectName(QStringLiteral("工资表查询"));
    setWindowTitle(QStringLiteral("工资表查询"));
    auto* layout = new QVBoxLayout(this);
    for (QWidget* panel : {general(), parties(), claimItems(), stock()}) {
        layout->addWidget(panel);
        panel->setVisible(false);
    }
    // Every box starts empty; the dates start as today.
    const QString today = m_ctx.clock().today().toString(QStringLiteral("yyyy-MM-dd"));
    m_txt[1]->setText(today);
    m_txt[2]->setText(today);
    applyLayout();
    installEnterNavigation(this);

    const auto key = [this](int i) { return findChild<QPushButton*>(QStringLiteral("Cmd1(%1)").arg(i)); };
    for (int i : {0, 3, 8, 11})
        connect(key(i), &QPushButton::clicked, this, &CondQueryDialog::query);
    for (int i : {2, 5, 6, 9})
        connect(key(i), &QPushButton::clicked, this, &QDialog::reject);
    connect(key(1), &QPushButton::clicked, this, [this] {
        clear({QStringLiteral("Txt(0)"), QStringLiteral("Txt(1)"), QStringLiteral("Txt(2)"), QStringLiteral("Cmb(0)"),
               QStringLiteral("Cmb(1)"), QStringLiteral("Cmb(9)")});
    });
    connect(key(4), &QPushButton::clicked, this,
            [this] { clear({QStringLiteral("Txt(5)"), QStringLiteral("Cmb(3)"), QStringLiteral("Cmb(2)")}); });
    connect(key(7), &QPushButton::clicked, this,
            [this] { clear({QStringLiteral("Txt(3)"), QStringLiteral("Cmb(4)")}); });
    connect(key(10), &QPushButton::clicked, this, [this] {
        clear({QStringLiteral("Cmb(5)"), QStringLiteral("Cmb(6)"), QStringLiteral("Cmb(7)"), QStringLiteral("Cmb(8)")});
    });
}

namespace {

QComboBox* makeCombo(QWidget* panel, int i)
{
    auto* b = new QComboBox(panel);
    b->setObjectName(QStringLiteral("Cmb(%1)").arg(i));
    b->setEditable(true);
    b->setMinimumWidth(220);
    return b;
}

QToolButton* makeKey(QWidget* panel, const QString& name)
{
    auto* k = new QToolButton(panel);
    k->setObjectName(name);
    k->setText(QStringLiteral("…"));
    return k;
}

} // namespace

QWidget* CondQueryDialog::general()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PictQt"));
    PanelBuilder b(panel);
    const auto text = [&](int i) {
        m_txt[i] = new QLineEdit(panel);
        m_txt[i]->setObjectName(QStringLiteral("Txt(%1)").arg(i));
        watchBox(m_txt[i]);
        return m_txt[i];
    };
    const auto combo = [&](int i) {
        QComboBox* c = makeCombo(panel, i);
        watchBox(c);
        return c;
    };
    b.row(QStringLiteral("Label2(1)=编号："), text(0));
    b.row(QStringLiteral("Label1(3)=姓名："), combo(0));
    QComboBox* site = combo(9);
    // Filled only by the site picker, so no site outside the user's own can be named.
    site->setEnabled(false);
    QToolButton* siteKey = makeKey(panel, QStringLiteral("cmdgd"));
    b.row(QStringLiteral("Label1(10)=工地名称："), site, siteKey);
    b.row(QStringLiteral("Label1(1)=部门："), combo(1));
    const QDate today = m_ctx.clock().today();
    for (int i : {1, 2}) {
        auto* box = new QWidget(panel);
        auto* line = new QHBoxLayout(box);
        line->setContentsMargins(0, 0, 0, 0);
        m_dtp[i] = new QDateEdit(today, box);
        m_dtp[i]->setObjectName(QStringLiteral("DTP(%1)").arg(i));
        m_dtp[i]->setCalendarPopup(true);
        m_dtp[i]->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        line->addWidget(text(i));
        line->addWidget(m_dtp[i]);
        connect(m_dtp[i], &QDateEdit::dateChanged, this,
                [this, i](const QDate& d) { m_txt[i]->setText(d.toString(QStringLiteral("yyyy-MM-dd"))); });
        b.row(i == 1 ? QStringLiteral("Label1(0)=开始日期：") : QStringLiteral("Label1(2)=结束日期："), box);
    }
    b.keys(0, 1, 2);
    connect(siteKey, &QToolButton::clicked, this,
            [this] { pickFirstTicked(48, QStringLiteral("Cmb(9)")); });
    return panel;
}

QWidget* CondQueryDialog::parties()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PicFbs"));
    PanelBuilder b(panel);
    m_txt[5] = new QLineEdit(panel);
    m_txt[5]->setObjectName(QStringLiteral("Txt(5)"));
    watchBox(m_txt[5]);
    b.row(QStringLiteral("Label2(0)=分包商编号："), m_txt[5]);
    QComboBox* name = makeCombo(panel, 3);
    QComboBox* legal = makeCombo(panel, 2);
    watchBox(name);
    watchBox(legal);
    QToolButton* pick = makeKey(panel, QStringLiteral("CmdLoad"));
    b.row(QStringLiteral("Label1(7)=分包商名称："), name, pick);
    b.row(QStringLiteral("Label1(6)=法人代表："), legal);
    b.keys(3, 4, 5);
    connect(pick, &QToolButton::clicked, this,
            [this] { pickR1(15, QStringLiteral("分包商选取"), QStringLiteral("Cmb(3)")); });
    return panel;
}

QWidget* CondQueryDialog::claimItems()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PictSpXm"));
    PanelBuilder b(panel);
    m_txt[3] = new QLineEdit(panel);
    m_txt[3]->setObjectName(QStringLiteral("Txt(3)"));
    watchBox(m_txt[3]);
    b.row(QStringLiteral("Label2(2)=项目编号："), m_txt[3]);
    QComboBox* name = makeCombo(panel, 4);
    watchBox(name);
    b.row(QStringLiteral("Label1(4)=项目名称："), name);
    b.keys(8, 7, 6);
    return panel;
}

QWidget* CondQueryDialog::stock()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PicKf"));
    PanelBuilder b(panel);
    QComboBox* kind = makeCombo(panel, 5);
    kind->addItems({QStringLiteral("大材"), QStringLiteral("零星材料"), QStringLiteral("租赁材料")});
    kind->setCurrentIndex(-1);
    QComboBox* name = makeCombo(panel, 6);
    QComboBox* spec = makeCombo(panel, 7);
    QComboBox* warehouse = makeCombo(panel, 8);
    // Filled only by the warehouse picker, within the user's warehouses.
    warehouse->setEnabled(false);
    for (QComboBox* c : {kind, name, spec, warehouse})
        watchBox(c);
    QToolButton* pick = makeKey(panel, QStringLiteral("CmdKf"));
    b.row(QStringLiteral("Label2(3)=类别："), kind);
    b.row(QStringLiteral("Label1(5)=品名："), name);
    b.row(QStringLiteral("Label1(8)=规格："), spec);
    b.row(QStringLiteral("Label1(9)=所属库房："), warehouse, pick);
    b.keys(11, 10, 9);
    connect(pick, &QToolButton::clicked, this,
            [this] { pickFirstTicked(49, QStringLiteral("Cmb(8)")); });
    return panel;
}

void CondQueryDialog::clear(const QStringList& boxes)
{
    for (const QString& name : boxes)
        setTextOf(name, {});
}

void CondQueryDialog::query()
{
    BoxValues values = filledBoxes(false);
    const auto warehouse = values.find(QStringLiteral("Cmb(8)"));
    if (warehouse != values.end()) {
        // The stock rows name their warehouse by number; a name no warehouse
        // has (the lookup says so) finds nothing.
        const auto no = GetNoByName(m_ctx.db(), m_ctx.prompt(), NoByName::Warehouse, warehouse->trimmed());
        *warehouse = no ? *no : QString();
        if (warehouse->isEmpty())
            *warehouse = QStringLiteral("0");
    }
    if (!runQueryFor(values, QStringLiteral("请输入或选择查询条件！")))
        return;
    // A query closes the dialog whatever it found.
    accept();
}

} // namespace yq::docquery
