#include "materials/issues/issue_header_fields.h"

#include "db/db.h"
#include "pickers/generic/generic_picker.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/date_dialog.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace yq::issues {

namespace {

QLabel* required(QWidget* parent, const QString& name)
{
    auto* l = new QLabel(QStringLiteral("*"), parent);
    l->setObjectName(name);
    l->setStyleSheet(QStringLiteral("color: red"));
    return l;
}

} // namespace

QLabel* noteTitle(const QString& text, QWidget* parent)
{
    auto* title = new QLabel(text, parent);
    title->setObjectName(QStringLiteral("LabTitle"));
    title->setAlignment(Qt::AlignCenter);
    QFont f = title->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    title->setFont(f);
    return title;
}

IssueHeaderFields::IssueHeaderFields(AppContext& ctx, Captions captions, QWidget* parent)
    : QWidget(parent), m_ctx(ctx)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        m_txt[i] = new QLineEdit(this);
        m_txt[i]->setObjectName(QStringLiteral("Txt(%1)").arg(i));
        m_txt[i]->setMaxLength(i == 2 ? 255 : 100);
        shadeOnFocus(m_txt[i]);
        onFocusIn(m_txt[i], [this] { emit entered(); });
        m_cmb[i] = new QComboBox(this);
        m_cmb[i]->setObjectName(QStringLiteral("Cmb(%1)").arg(i));
        m_cmb[i]->setEditable(true);
        m_cmb[i]->lineEdit()->setMaxLength(100);
        m_cmb[i]->setMinimumWidth(160);
        shadeOnFocus(m_cmb[i]);
    }
    m_txt[0]->setReadOnly(true);
    m_txt[3]->setReadOnly(true);
    m_picker = new QDateEdit(ctx.clock().today(), this);
    m_picker->setObjectName(QStringLiteral("DTP"));
    m_picker->setCalendarPopup(true);
    auto* dateButton = new QPushButton(QStringLiteral("…"), this);
    dateButton->setObjectName(QStringLiteral("Command1(0)"));
    dateButton->setMaximumWidth(32);
    auto* siteButton = new QPushButton(QStringLiteral("…"), this);
    siteButton->setObjectName(QStringLiteral("cmdgd"));
    siteButton->setMaximumWidth(32);

    auto label = [this](const QString& text) { return new QLabel(text, this); };
    auto pair = [this](QWidget* a, QWidget* b, QWidget* c = nullptr) {
        auto* row = new QHBoxLayout;
        row->addWidget(a, 1);
        row->addWidget(b);
        if (c)
            row->addWidget(c);
        return row;
    };
    grid->addWidget(label(captions.number), 0, 0);
    grid->addWidget(m_txt[0], 0, 1);
    grid->addWidget(label(QStringLiteral("工地名称：")), 0, 2);
    grid->addLayout(pair(m_cmb[0], siteButton, required(this, QStringLiteral("LabX(0)"))), 0, 3);
    grid->addWidget(label(captions.date), 0, 4);
    grid->addLayout(pair(m_txt[1], m_picker, dateButton), 0, 5);
    grid->addWidget(label(captions.unit), 1, 0);
    grid->addLayout(pair(m_cmb[1], required(this, QStringLiteral("LabX(1)"))), 1, 1);
    grid->addWidget(label(captions.stage), 1, 2);
    grid->addWidget(m_cmb[2], 1, 3);
    grid->addWidget(label(captions.picker), 1, 4);
    grid->addLayout(pair(m_cmb[3], required(this, QStringLiteral("LabX(2)"))), 1, 5);
    grid->addWidget(label(QStringLiteral("备注：")), 2, 0);
    grid->addWidget(m_txt[2], 2, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("制单人:")), 2, 4);
    grid->addWidget(m_txt[3], 2, 5);
    for (int c : {1, 3, 5})
        grid->setColumnStretch(c, 1);

    onFocusIn(m_cmb[0], [this] { emit entered(); });
    onFocusIn(m_cmb[1], [this] {
        emit entered();
        fillUnits();
    });
    onFocusIn(m_cmb[2], [this] {
        emit entered();
        fillStages();
    });
    onFocusIn(m_cmb[3], [this] {
        emit entered();
        fillPickers();
    });
    connect(siteButton, &QPushButton::clicked, this, &IssueHeaderFields::pickSite);
    connect(dateButton, &QPushButton::clicked, this, [this] { pickDateInto(m_ctx, m_txt[1]); });
    connect(m_picker, &QDateEdit::userDateChanged, this,
            [this](const QDate& d) { m_txt[1]->setText(d.toString(QStringLiteral("yyyy-MM-dd"))); });
}

IssueHeader IssueHeaderFields::header() const
{
    return {m_txt[0]->text(),        m_txt[1]->text(),        m_cmb[0]->currentText(), m_cmb[1]->currentText(),
            m_cmb[2]->currentText(), m_cmb[3]->currentText(), m_txt[2]->text(),        m_txt[3]->text()};
}

void IssueHeaderFields::setHeader(const IssueHeader& h)
{
    m_txt[0]->setText(h.number);
    m_txt[1]->setText(h.date);
    m_cmb[0]->setEditText(h.site);
    m_cmb[1]->setEditText(h.unit);
    m_cmb[2]->setEditText(h.stage);
    m_cmb[3]->setEditText(h.picker);
    m_txt[2]->setText(h.remark);
    m_txt[3]->setText(h.maker);
}

void IssueHeaderFields::clear()
{
    setHeader({});
}

void IssueHeaderFields::startNew(const QString& number, const QDate& today, const QString& maker)
{
    clear();
    m_txt[0]->setText(number);
    m_picker->setDate(today);
    m_txt[1]->setText(today.toString(QStringLiteral("yyyy-MM-dd")));
    m_txt[3]->setText(maker);
}

void IssueHeaderFields::setNumber(const QString& number)
{
    m_txt[0]->setText(number);
}

void IssueHeaderFields::setDate(const QString& date)
{
    m_txt[1]->setText(date);
}

void IssueHeaderFields::pickSite()
{
    const auto chosen = pickers::pickOne(m_ctx, {4, QStringLiteral("工地项目选取")}, this);
    m_cmb[0]->setEditText(chosen ? chosen->r1 : QString());
}

// The number of the site named in the site box, within the user's sites;
// 0 when there is none.
int IssueHeaderFields::siteNumber() const
{
    const SqlClause scope = m_ctx.session().sites.in(QStringLiteral("工地名称"));
    Args args{m_cmb[0]->currentText().trimmed()};
    args += scope.args;
    return m_ctx.db()
        .lastValue(QStringLiteral("select 工地编号 from 工地名称 where 工地名称 = ? and") + scope.sql, args)
        .toInt();
}

void IssueHeaderFields::fillUnits()
{
    if (m_cmb[0]->currentText().trimmed().isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("请选择工地名称！"));
        return;
    }
    Db& db = m_ctx.db();
    FillCombo(db, m_cmb[1], QStringLiteral("select 承包商名称 from 承包商 where 工地编号 = ?"), {siteNumber()});
    FillComboKeep(db, m_cmb[1], QStringLiteral("select distinct 名称 from 工种"));
}

void IssueHeaderFields::fillStages()
{
    FillCombo(m_ctx.db(), m_cmb[2],
              QStringLiteral("select 进度标志 from 工程进度表 where 工地编号 = (select 工地编号 from 工地名称 where "
                             "工地名称 = ?) order by 进度标志"),
              {m_cmb[0]->currentText().trimmed()});
}

void IssueHeaderFields::fillPickers()
{
    if (m_cmb[0]->currentText().isEmpty() || m_cmb[1]->currentText().isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("请选择工地名称和领料部门"));
        return;
    }
    Db& db = m_ctx.db();
    const int site = siteNumber();
    const QString unit = m_cmb[1]->currentText().trimmed();
    const int unitNo = db.lastValue(QStringLiteral("select 承包商编号 from 承包商 where 工地编号 = ? and 承包商名称 = ?"),
                                    {site, unit})
                           .toInt();
    FillCombo(db, m_cmb[3], QStringLiteral("select 提货人姓名 from 提货人 where 工地编号 = ? and 承包商编号 = ?"),
              {site, unitNo});
    FillComboKeep(db, m_cmb[3],
                  QStringLiteral("select 姓名 from 员工表 where (工种 = ? and 工地名称 = ?) or 工地名称 = '' or "
                                 "工地名称 is null"),
                  {unit, m_cmb[0]->currentText().trimmed()});
}

} // namespace yq::issues
