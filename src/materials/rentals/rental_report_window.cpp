#include "materials/rentals/rental_report_window.h"

#include "pickers/generic/generic_picker.h"
#include "report/show_report.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/enter_navigation.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "ui/screen_fit.h"
#include "ui/window_registry.h"
#include "util/date_text.h"
#include "util/numbers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace yq::rentals {

namespace {

const QString kIso = QStringLiteral("yyyy-MM-dd");
const QString kBadDate = QStringLiteral("日期格式输入不正确，正确格式\r\n应为( ####-##-##)。");

QString windowName(RentalReportWindow::Report r)
{
    switch (r) {
    case RentalReportWindow::Report::Detail: return QStringLiteral("租赁材料明细报表");
    case RentalReportWindow::Report::Statistics: return QStringLiteral("租赁材料统计报表");
    case RentalReportWindow::Report::Balance: break;
    }
    return QStringLiteral("租赁材料结余清单报表");
}

QComboBox* combo(QWidget* parent, const QString& name)
{
    auto* b = new QComboBox(parent);
    b->setObjectName(name);
    b->setEditable(true);
    b->setMinimumWidth(240);
    shadeOnFocus(b);
    return b;
}

QToolButton* key(QWidget* parent, const QString& name)
{
    auto* k = new QToolButton(parent);
    k->setObjectName(name);
    k->setText(QStringLiteral("…"));
    return k;
}

QString isoOrEmpty(const QDate& d)
{
    return d.isValid() ? d.toString(kIso) : QString();
}

} // namespace

RentalReportWindow::RentalReportWindow(AppContext& ctx, Report report, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_report(report)
{
    const QString name = windowName(report);
    setObjectName(name);
    setWindowTitle(report == Report::Detail ? QStringLiteral("租赁材料报表明细") : name);
    auto* grid = new QGridLayout(this);
    int row = 0;
    const auto line = [&](const QString& label, QWidget* field, QWidget* extra = nullptr) {
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(field, row, 1);
        if (extra)
            grid->addWidget(extra, row, 2);
        ++row;
    };

    m_site = combo(this, QStringLiteral("CmbGd"));
    m_project = combo(this, QStringLiteral("Cmbxm"));
    m_lessor = combo(this, QStringLiteral("Combo1"));
    QToolButton* projectKey = key(this, QStringLiteral("Cmdxm"));
    QToolButton* lessorKey = report == Report::Balance ? nullptr : key(this, QStringLiteral("CmdGys"));
    line(QStringLiteral("项目名称"), m_project, projectKey);
    line(QStringLiteral("工地名称"), m_site);
    line(QStringLiteral("租赁商"), m_lessor, lessorKey);
    connect(projectKey, &QToolButton::clicked, this, [this] { pick(39, QStringLiteral("项目选取"), m_project); });
    if (lessorKey)
        connect(lessorKey, &QToolButton::clicked, this, [this] { pick(13, QStringLiteral("供应商选取"), m_lessor); });

    const QDate today = m_ctx.clock().today();
    for (int i = 0; i < 4; ++i) {
        m_txt[i] = new QLineEdit(this);
        m_txt[i]->setObjectName(QStringLiteral("Txt(%1)").arg(i));
        shadeOnFocus(m_txt[i]);
        QLineEdit* t = m_txt[i];
        onFocusIn(t, [t] { t->selectAll(); });
        m_dtp[i] = new QDateEdit(today, this);
        m_dtp[i]->setObjectName(QStringLiteral("DTP(%1)").arg(i));
        m_dtp[i]->setCalendarPopup(true);
        m_dtp[i]->setDisplayFormat(kIso);
        connect(m_dtp[i], &QDateEdit::dateChanged, this, [t](const QDate& d) { t->setText(d.toString(kIso)); });
    }
    // Only the settlement end (the balance list's last day) starts filled.
    m_txt[1]->setText(today.toString(kIso));

    const auto frame = [&](const QString& name, const QString& title, const QList<std::pair<int, QString>>& dates) {
        auto* box = new QGroupBox(title, this);
        box->setObjectName(name);
        auto* inner = new QGridLayout(box);
        int r = 0;
        for (const auto& [i, caption] : dates) {
            inner->addWidget(new QLabel(caption, box), r, 0);
            inner->addWidget(dateBox(i, caption), r, 1);
            ++r;
        }
        grid->addWidget(box, row++, 0, 1, 3);
        return inner;
    };
    switch (report) {
    case Report::Detail:
        frame(QStringLiteral("Frm1(0)"), QStringLiteral("结算时间段"),
              {{0, QStringLiteral("开始日期")}, {1, QStringLiteral("结束日期")}});
        break;
    case Report::Statistics:
        line(QStringLiteral("结算日期"), dateBox(1, {}));
        break;
    case Report::Balance:
        line(QStringLiteral("开始日期"), dateBox(0, {}));
        line(QStringLiteral("结束日期"), dateBox(1, {}));
        break;
    }
    if (report != Report::Balance) {
        QGridLayout* inner = frame(QStringLiteral("Frm1(1)"), QStringLiteral("优惠时间段"),
                                   {{2, QStringLiteral("开始日期")}, {3, QStringLiteral("结束日期")}});
        m_days = new QLineEdit(this);
        m_days->setObjectName(QStringLiteral("Text1"));
        // The discount comes from the period alone: the box shows its days.
        m_days->setReadOnly(true);
        auto* label = new QLabel(QStringLiteral("优惠天数"), this);
        label->setObjectName(QStringLiteral("Label2"));
        inner->addWidget(label, 2, 0);
        inner->addWidget(m_days, 2, 1);
    }
    // Dates this report does not use stay out of the window.
    for (int i = 0; i < 4; ++i)
        if (m_txt[i]->parentWidget() == this) {
            m_txt[i]->hide();
            m_dtp[i]->hide();
        }

    auto* keys = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(report == Report::Statistics ? QStringLiteral("Cmd") : QStringLiteral("cmd"));
    auto* quit = new QPushButton(QStringLiteral("退出"), this);
    quit->setObjectName(QStringLiteral("cmd1"));
    for (QPushButton* b : {ok, quit}) {
        b->setAutoDefault(false);
        keys->addWidget(b);
    }
    grid->addLayout(keys, row, 0, 1, 3);
    connect(ok, &QPushButton::clicked, this, [this] { run(); });
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);

    Db& db = m_ctx.db();
    FillCombo(db, m_lessor, QStringLiteral("select 供应商名称 from 原材料供应商 where 类别 like '__1_'"));
    const SqlClause scope = m_ctx.session().sites.in(QStringLiteral("工地名称"));
    FillCombo(db, m_site, QStringLiteral("select 工地名称 from 工地名称 where") + scope.sql, scope.args);
    m_site->setCurrentIndex(-1);
    m_lessor->setCurrentIndex(-1);
    installEnterNavigation(this);
}

QWidget* RentalReportWindow::dateBox(int i, const QString&)
{
    auto* box = new QWidget(this);
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(m_txt[i], 1);
    line->addWidget(m_dtp[i]);
    m_txt[i]->setParent(box);
    m_dtp[i]->setParent(box);
    return box;
}

void RentalReportWindow::pick(int mode, const QString& caption, QComboBox* box)
{
    // A picker closed without a choice empties the box.
    const auto chosen = pickers::pickOne(m_ctx, {mode, caption, true}, this);
    box->setEditText(chosen ? chosen->r1 : QString());
}

std::optional<QDate> RentalReportWindow::dateOf(int i)
{
    const QString text = m_txt[i]->text().trimmed();
    if (text.isEmpty())
        return QDate();
    const QDate d = QDate::fromString(storedDate(text), kIso);
    if (!d.isValid()) {
        m_ctx.prompt().message(kBadDate, kPromptCaption, Prompt::Icon::None);
        m_txt[i]->setFocus();
        return std::nullopt;
    }
    return d;
}

bool RentalReportWindow::discountPaired()
{
    const bool startSet = !m_txt[2]->text().trimmed().isEmpty();
    const bool endSet = !m_txt[3]->text().trimmed().isEmpty();
    if (startSet == endSet)
        return true;
    m_ctx.prompt().message(
        endSet ? QStringLiteral("优惠的开始日期不能为空，请选择或输入优惠的开始日期,格式为：yyyy-mm-dd")
               : QStringLiteral("优惠的结束日期不能为空，请选择或输入优惠的结束日期,格式为：yyyy-mm-dd"),
        kPromptCaption, Prompt::Icon::None);
    return false;
}

std::optional<std::optional<DiscountWindow>> RentalReportWindow::discount(const QDate& end)
{
    const auto from = dateOf(2);
    const auto to = from ? dateOf(3) : std::nullopt;
    if (!from || !to)
        return std::nullopt;
    if (from->isValid() && to->isValid() && *to < *from) {
        m_ctx.prompt().message(QStringLiteral("优惠时间段中：开始日期不能大于结束日期，请检查！"), kPromptCaption,
                               Prompt::Icon::None);
        return std::nullopt;
    }
    const auto w = discountWindow(*from, *to, end);
    m_days->setText(w ? QString::number(w->days) : QString());
    return std::optional<std::optional<DiscountWindow>>(w);
}

RentSelection RentalReportWindow::selection() const
{
    return {m_site->currentText(), m_project->currentText(), m_lessor->currentText()};
}

bool RentalReportWindow::run()
{
    switch (m_report) {
    case Report::Detail: return runDetail();
    case Report::Statistics: return runStatistics();
    case Report::Balance: return runBalance();
    }
    return false;
}

namespace {

// The messages a computation ends with; true when it is done.
bool told(Prompt& prompt, RentOutcome::Status status)
{
    switch (status) {
    case RentOutcome::Status::Done: return true;
    case RentOutcome::Status::NoEnd: prompt.message(QStringLiteral("日期不能为空！")); break;
    case RentOutcome::Status::NoProjectSite: prompt.message(QStringLiteral("该工程项目没有工地！")); break;
    case RentOutcome::Status::NoRows:
        prompt.message(QStringLiteral("对不起，没有您要查找的记录！"), kPromptCaption, Prompt::Icon::Warning);
        break;
    case RentOutcome::Status::Failed: break;
    }
    return false;
}

QString periodText(const QString& label, const QDate& from, const QDate& to)
{
    return label + isoOrEmpty(from) + QStringLiteral("至") + isoOrEmpty(to);
}

} // namespace

bool RentalReportWindow::runDetail()
{
    const QString lessor = m_lessor->currentText().trimmed();
    if (!discountPaired())
        return false;
    const auto start = dateOf(0);
    const auto end = start ? dateOf(1) : std::nullopt;
    if (!start || !end)
        return false;
    if (!end->isValid()) {
        m_ctx.prompt().message(QStringLiteral("日期不能为空！"));
        return false;
    }
    if (start->isValid() && *end < *start) {
        m_ctx.prompt().message(QStringLiteral("结算时间段中：开始日期不能大于结束日期，请检查！"), kPromptCaption,
                               Prompt::Icon::None);
        return false;
    }
    const auto window = discount(*end);
    if (!window)
        return false;
    Db& db = m_ctx.db();
    const Session& s = m_ctx.session();
    const RentOutcome out = start->isValid() ? CalcRentInPeriod(db, s, selection(), *start, *end, *window)
                                             : CalcRentToEnd(db, s, selection(), *end, *window);
    if (!told(m_ctx.prompt(), out.status))
        return false;
    ReportFormulas f{{QStringLiteral("xm"), lessor},
                     {QStringLiteral("jsrq"), periodText(QStringLiteral("结算日期段："), *start, *end)},
                     {QStringLiteral("jsje"), plainNumber(out.amountDue)},
                     {QStringLiteral("sjd"), periodText(QStringLiteral("优惠日期段："),
                                                        QDate::fromString(storedDate(m_txt[2]->text().trimmed()), kIso),
                                                        QDate::fromString(storedDate(m_txt[3]->text().trimmed()), kIso))}};
    const char* names[RentKindCount][3] = {
        {"zlzl01", "yhsl", "sysl01"}, {"zlzl02", "yhsl02", "sysl02"}, {"djzl", "djyh", "djsy"}, {"zxzl", "zxyh", "zxsy"}};
    for (int k = 0; k < RentKindCount; ++k) {
        f.insert(QString::fromLatin1(names[k][0]), plainNumber(out.totals[k].hired));
        f.insert(QString::fromLatin1(names[k][1]), plainNumber(out.totals[k].returned));
        f.insert(QString::fromLatin1(names[k][2]), plainNumber(out.totals[k].out));
    }
    return ShowReport(m_ctx, s.printTable(), QStringLiteral("zlclmx.rpt"), f);
}

bool RentalReportWindow::runStatistics()
{
    const QString lessor = m_lessor->currentText().trimmed();
    if (!discountPaired())
        return false;
    const auto end = dateOf(1);
    if (!end)
        return false;
    if (!end->isValid()) {
        m_ctx.prompt().message(QStringLiteral("日期不能为空！"));
        return false;
    }
    const auto window = discount(*end);
    if (!window)
        return false;
    const Session& s = m_ctx.session();
    const RentOutcome out = CalcRentStat(m_ctx.db(), s, selection(), *end, *window);
    if (!told(m_ctx.prompt(), out.status))
        return false;
    const ReportFormulas f{
        {QStringLiteral("xm"), lessor},
        {QStringLiteral("jsrq"), end->toString(kIso) + QLatin1Char(' ')},
        {QStringLiteral("jsje"), plainNumber(out.amountDue)},
        {QStringLiteral("yhts"), periodText(QStringLiteral("优惠日期段："),
                                            QDate::fromString(storedDate(m_txt[2]->text().trimmed()), kIso),
                                            QDate::fromString(storedDate(m_txt[3]->text().trimmed()), kIso))}};
    return ShowReport(m_ctx, s.printTable(), QStringLiteral("zlcltj.rpt"), f);
}

bool RentalReportWindow::runBalance()
{
    const auto start = dateOf(0);
    const auto end = start ? dateOf(1) : std::nullopt;
    if (!start || !end)
        return false;
    // An empty last day counts as today.
    const QDate last = end->isValid() ? *end : m_ctx.clock().today();
    const Session& s = m_ctx.session();
    const BalanceOutcome out = CalcBalanceList(m_ctx.db(), s, selection(),
                                               start->isValid() ? std::optional<QDate>(*start) : std::nullopt, last);
    if (out.status == BalanceOutcome::Status::NoProjectSite) {
        m_ctx.prompt().message(QStringLiteral("该工程项目没有工地！"));
        return false;
    }
    if (out.status != BalanceOutcome::Status::Done)
        return false;
    return ShowReport(m_ctx, s.printTable(), QStringLiteral("zljyqd.rpt"),
                      {{QStringLiteral("Tjrq"), periodText(QStringLiteral("统计日期："), *start, *end)}});
}

void RentalReportWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
}

void RentalReportWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isVisible())
        centreOnScreen(this);
}

void registerRentalReportWindows(WindowRegistry& registry)
{
    for (const auto r : {RentalReportWindow::Report::Detail, RentalReportWindow::Report::Statistics,
                         RentalReportWindow::Report::Balance})
        registry.add(windowName(r), [r](AppContext& ctx, const WindowArgs&, QWidget* parent) {
            return new RentalReportWindow(ctx, r, parent);
        });
}

} // namespace yq::rentals
