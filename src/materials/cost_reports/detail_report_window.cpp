#include "materials/cost_reports/detail_report_window.h"

#include "db/db.h"
#include "pickers/batch/batch_open.h"
#include "pickers/generic/generic_picker.h"
#include "report/show_report.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "session/scopes.h"
#include "session/session.h"
#include "ui/enter_navigation.h"
#include "ui/field_events.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>

namespace yq::costreports {

namespace {

DetailReportSpec machinerySpec()
{
    DetailReportSpec s;
    s.name = QStringLiteral("租赁设备明细报表");
    s.template_ = QStringLiteral("zlsbmx.rpt");
    s.source = {QStringLiteral("设备租赁表"), QStringLiteral("供应商名称"), QStringLiteral("付款标志 = '已付'"),
                QStringLiteral("付款标志 = '未付'"), false, QStringLiteral("日期, 编号, 行号")};
    s.siteBox = QStringLiteral("CmbGd");
    s.siteButton = QStringLiteral("cmdgd");
    s.partyBox = QStringLiteral("Combo1");
    s.partyButton = QStringLiteral("Cmdgys");
    s.handlerBox = QStringLiteral("CmbJbr");
    s.partyLabel = QStringLiteral("租赁商");
    s.partyPickMode = 13;
    s.siteBatchMode = 109;
    s.options = {QStringLiteral("全部"), QStringLiteral("已付款"), QStringLiteral("未付款")};
    s.optionPaid = {DetailFilter::Paid::All, DetailFilter::Paid::Paid, DetailFilter::Paid::Unpaid};
    return s;
}

DetailReportSpec transportSpec()
{
    DetailReportSpec s;
    s.name = QStringLiteral("运力明细报表");
    s.template_ = QStringLiteral("ylmx.rpt");
    // A settlement may leave −1: any non-zero flag is paid.
    s.source = {QStringLiteral("运力明细表"), QStringLiteral("姓名"), QStringLiteral("coalesce(付款标志, 0) <> 0"),
                QStringLiteral("coalesce(付款标志, 0) = 0"), true, QStringLiteral("工地名称, 姓名, 日期")};
    s.siteBox = QStringLiteral("cmb(0)");
    s.siteButton = QStringLiteral("cmd(0)");
    s.partyBox = QStringLiteral("cmb(1)");
    s.partyButton = QStringLiteral("cmd(1)");
    s.handlerBox = QStringLiteral("cmb(2)");
    s.partyLabel = QStringLiteral("运输商");
    s.partyPickMode = 16;
    s.siteBatchMode = 111;
    s.options = {QStringLiteral("全部"), QStringLiteral("未付"), QStringLiteral("已付")};
    s.optionPaid = {DetailFilter::Paid::All, DetailFilter::Paid::Unpaid, DetailFilter::Paid::Paid};
    s.startToday = true;
    return s;
}

QComboBox* combo(const QString& name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    shadeOnFocus(box);
    return box;
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// Refills a box's list on entering it, keeping what it shows.
void listOnFocus(QComboBox* box, std::function<QStringList()> items)
{
    new EventHook(box, [box, items](QEvent* e) {
        if (e->type() == QEvent::FocusIn) {
            const QString text = box->currentText();
            box->clear();
            box->addItems(items());
            box->setEditText(text);
        }
        return false;
    });
}

QStringList firstColumn(Db& db, const QString& sql, const Args& args = {})
{
    QStringList out;
    db.forEach(sql, args, [&](const QSqlQuery& q) {
        if (!q.value(0).isNull())
            out << q.value(0).toString().trimmed();
    });
    return out;
}

} // namespace

DetailReportWindow::DetailReportWindow(AppContext& ctx, DetailReportSpec spec, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_spec(std::move(spec))
{
    setObjectName(m_spec.name);
    setWindowTitle(m_spec.name);
    auto* grid = new QGridLayout(this);
    const QDate today = ctx.clock().today();
    const QString todayText = today.toString(QStringLiteral("yyyy-MM-dd"));
    m_start = new QLineEdit(m_spec.startToday ? todayText : QString(), this);
    m_start->setObjectName(QStringLiteral("Txt(0)"));
    m_end = new QLineEdit(todayText, this);
    m_end->setObjectName(QStringLiteral("Txt(1)"));
    QDateEdit* pickers[2];
    for (int i = 0; i < 2; ++i) {
        pickers[i] = new QDateEdit(today, this);
        pickers[i]->setObjectName(QStringLiteral("DTP(%1)").arg(i));
        pickers[i]->setCalendarPopup(true);
        QLineEdit* box = i == 0 ? m_start : m_end;
        shadeOnFocus(box);
        connect(pickers[i], &QDateEdit::userDateChanged, box,
                [box](const QDate& d) { box->setText(d.toString(QStringLiteral("yyyy-MM-dd"))); });
    }
    m_project = combo(QStringLiteral("Cmbxm"), this);
    m_site = combo(m_spec.siteBox, this);
    m_party = combo(m_spec.partyBox, this);
    m_handler = combo(m_spec.handlerBox, this);
    auto* projectPick = button(QStringLiteral("Cmdxm"), QStringLiteral("..."), this);
    auto* sitePick = button(m_spec.siteButton, QStringLiteral("..."), this);
    auto* partyPick = button(m_spec.partyButton, QStringLiteral("..."), this);

    auto row = [this, grid](int r, const QString& label, QWidget* box, QWidget* extra = nullptr) {
        grid->addWidget(new QLabel(label, this), r, 0);
        grid->addWidget(box, r, 1);
        if (extra)
            grid->addWidget(extra, r, 2);
    };
    row(0, QStringLiteral("项目名称"), m_project, projectPick);
    row(1, QStringLiteral("工地名称"), m_site, sitePick);
    row(2, m_spec.partyLabel, m_party, partyPick);
    row(3, QStringLiteral("经办人"), m_handler);
    row(4, QStringLiteral("开始日期"), m_start, pickers[0]);
    row(5, QStringLiteral("结束日期"), m_end, pickers[1]);
    auto* options = new QWidget(this);
    auto* optionRow = new QHBoxLayout(options);
    optionRow->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < m_spec.options.size(); ++i) {
        auto* o = new QRadioButton(m_spec.options[i], options);
        o->setObjectName(QStringLiteral("Opt(%1)").arg(i));
        optionRow->addWidget(o);
        m_options << o;
    }
    if (m_spec.startToday)
        m_options.first()->setChecked(true);
    row(6, QStringLiteral("付款状态"), options);
    auto* ok = button(m_spec.startToday ? QStringLiteral("cmd1(1)") : QStringLiteral("cmd"), QStringLiteral("确定"), this);
    auto* close = button(m_spec.startToday ? QStringLiteral("cmd1(0)") : QStringLiteral("cmd1"), QStringLiteral("退出"), this);
    auto* keys = new QHBoxLayout;
    keys->addStretch(1);
    keys->addWidget(ok);
    keys->addWidget(close);
    grid->addLayout(keys, 7, 0, 1, 3);
    grid->setColumnMinimumWidth(1, 260);

    Db& db = ctx.db();
    listOnFocus(m_site, [this, &db] {
        const SqlClause in = m_ctx.session().sites.in(QStringLiteral("工地名称"));
        return firstColumn(db, QStringLiteral("select 工地名称 from 工地名称 where") + in.sql, in.args);
    });
    listOnFocus(m_handler, [&db] { return firstColumn(db, QStringLiteral("select distinct 姓名 from 员工表")); });
    if (m_spec.partyPickMode == 13)
        listOnFocus(m_party, [&db] {
            return firstColumn(db, QStringLiteral("select 供应商名称 from 原材料供应商 where 类别 like '__1_'"));
        });
    connect(projectPick, &QPushButton::clicked, this, [this] {
        const auto chosen = pickers::pickOne(m_ctx, {39, QStringLiteral("项目选取")}, this);
        m_project->setEditText(chosen ? chosen->r1 : QString());
    });
    connect(partyPick, &QPushButton::clicked, this, [this] {
        const auto chosen = pickers::pickOne(m_ctx, {m_spec.partyPickMode, QStringLiteral("供应商选取")}, this);
        m_party->setEditText(chosen ? chosen->r1 : QString());
    });
    connect(sitePick, &QPushButton::clicked, this,
            [this] { batch::pickPersonInto(m_ctx, m_spec.siteBatchMode, m_site, this); });
    connect(ok, &QPushButton::clicked, this, [this] { run(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    installEnterNavigation(this);
}

DetailFilter DetailReportWindow::filter() const
{
    DetailFilter f;
    f.project = m_project->currentText();
    f.site = m_site->currentText();
    f.party = m_party->currentText();
    f.handler = m_handler->currentText();
    f.start = m_start->text();
    f.end = m_end->text();
    for (int i = 0; i < m_options.size(); ++i)
        if (m_options[i]->isChecked())
            f.paid = m_spec.optionPaid.value(i);
    return f;
}

bool DetailReportWindow::run()
{
    const DetailFilter f = filter();
    switch (fillDetailTable(m_ctx.db(), m_ctx.session(), m_spec.source, f)) {
    case DetailOutcome::NoProjectSites:
        m_ctx.prompt().message(QStringLiteral("该工程项目没有工地！"));
        return false;
    case DetailOutcome::Empty:
        m_ctx.prompt().message(QStringLiteral("对不起，没有您要查找的记录！"), kPromptCaption, Prompt::Icon::Warning);
        return false;
    case DetailOutcome::BadDate:
        m_ctx.prompt().message(QStringLiteral("日期格式输入不正确，正确格式\r\n应为( ####-##-##)。"));
        return false;
    case DetailOutcome::Failed:
        m_ctx.prompt().message(QStringLiteral("建立查询表失败，请稍后再试！"));
        return false;
    case DetailOutcome::Filled:
        break;
    }
    return ShowReport(m_ctx, m_ctx.session().printTable(), m_spec.template_,
                      {{QStringLiteral("Tjrq"), detailPeriod(f)},
                       {QStringLiteral("CreatePerson"), m_ctx.session().curUserName}});
}

void registerDetailReportWindows(WindowRegistry& registry)
{
    for (const DetailReportSpec& spec : {machinerySpec(), transportSpec()})
        registry.add(spec.name, [spec](AppContext& ctx, const WindowArgs&, QWidget* parent) {
            return new DetailReportWindow(ctx, spec, parent);
        });
}

} // namespace yq::costreports
