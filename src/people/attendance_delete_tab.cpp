#include "people/attendance_delete_tab.h"

#include "people/attendance_summaries.h"
#include "people/people_texts.h"
#include "people/people_widgets.h"
#include "people/typed_values.h"
#include "seams/prompt.h"
#include "seams/clock.h"
#include "session/app_context.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace yq::people {

AttendanceDeleteTab::AttendanceDeleteTab(AppContext& ctx, QWidget* parent) : QWidget(parent), m_ctx(ctx)
{
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(buildDeletion());
    outer->addWidget(buildTotals());
    outer->addStretch();
}

QWidget* AttendanceDeleteTab::buildDeletion()
{
    auto* frame = new QGroupBox(QStringLiteral("删除条件"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* g = new QGridLayout(frame);
    m_cmb[0] = comboBox(QStringLiteral("CmbDel(0)"), frame);
    m_cmb[0]->setEnabled(false);
    QToolButton* siteKey = pickButton(QStringLiteral("cmdgd(2)"), frame, QStringLiteral("选择工地"));
    connect(siteKey, &QToolButton::clicked, this, [this] { pickSiteInto(m_ctx, 37, m_cmb[0]); });
    m_cmb[1] = comboBox(QStringLiteral("CmbDel(1)"), frame);
    refillOnFocus(m_ctx, m_cmb[1], QStringLiteral("select 名称 from 工种"));
    m_cmb[2] = comboBox(QStringLiteral("CmbDel(2)"), frame, yearItems(2008, m_ctx.clock().today()));
    m_cmb[3] = comboBox(QStringLiteral("CmbDel(3)"), frame, monthItems());
    auto* remove = new QPushButton(QStringLiteral("删除"), frame);
    remove->setObjectName(QStringLiteral("CmdDel"));
    connect(remove, &QPushButton::clicked, this, &AttendanceDeleteTab::deleteMonth);
    g->addWidget(label(QStringLiteral("工地名称"), frame), 0, 0);
    g->addWidget(withButtons(m_cmb[0], {siteKey}), 0, 1);
    g->addWidget(label(QStringLiteral("部门"), frame), 0, 2);
    g->addWidget(m_cmb[1], 0, 3);
    g->addWidget(label(QStringLiteral("删除年份"), frame), 1, 0);
    g->addWidget(m_cmb[2], 1, 1);
    g->addWidget(label(QStringLiteral("删除月份"), frame), 1, 2);
    g->addWidget(m_cmb[3], 1, 3);
    g->addWidget(remove, 1, 4);
    auto* note = label(QStringLiteral("说明：考勤删除后将不可恢复，请谨慎操作"), frame);
    note->setStyleSheet(QStringLiteral("color: red"));
    g->addWidget(note, 2, 0, 1, 5);
    g->setColumnStretch(1, 2);
    g->setColumnStretch(3, 2);
    return frame;
}

QWidget* AttendanceDeleteTab::buildTotals()
{
    auto* frame = new QGroupBox(QStringLiteral("考勤综合条件"), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    auto* g = new QGridLayout(frame);
    m_cmb[4] = comboBox(QStringLiteral("CmbDel(4)"), frame);
    m_cmb[4]->setEnabled(false);
    QToolButton* siteKey = pickButton(QStringLiteral("cmdgd(3)"), frame, QStringLiteral("选择工地"));
    connect(siteKey, &QToolButton::clicked, this, [this] { pickSiteInto(m_ctx, 38, m_cmb[4]); });
    m_cmb[5] = comboBox(QStringLiteral("CmbDel(5)"), frame);
    refillOnFocus(m_ctx, m_cmb[5], QStringLiteral("select 名称 from 工种"));
    m_cmb[6] = comboBox(QStringLiteral("CmbDel(6)"), frame);
    whenEntered(m_cmb[6], [this] {
        const QString dept = m_cmb[5]->currentText().trimmed();
        if (dept.isEmpty())
            FillCombo(m_ctx.db(), m_cmb[6], QStringLiteral("select distinct(姓名) from 员工表"));
        else
            FillCombo(m_ctx.db(), m_cmb[6], QStringLiteral("select distinct(姓名) from 员工表 where 工种 = ?"), {dept});
    });
    for (int i = 0; i < 7; ++i)
        m_txt[i] = textBox(QStringLiteral("Txt(%1)").arg(i), frame);
    const QDate today = m_ctx.clock().today();
    for (int i = 0; i < 2; ++i)
        m_picker[i] = linkPicker(new QDateEdit(today, frame), QStringLiteral("DTPfind(%1)").arg(i), m_txt[i]);
    auto* run = new QPushButton(QStringLiteral("查询"), frame);
    run->setObjectName(QStringLiteral("Command1"));
    connect(run, &QPushButton::clicked, this, &AttendanceDeleteTab::totals);
    g->addWidget(label(QStringLiteral("工地名称"), frame), 0, 0);
    g->addWidget(withButtons(m_cmb[4], {siteKey}), 0, 1);
    g->addWidget(label(QStringLiteral("部门"), frame), 1, 0);
    g->addWidget(m_cmb[5], 1, 1);
    g->addWidget(label(QStringLiteral("姓名"), frame), 2, 0);
    g->addWidget(m_cmb[6], 2, 1);
    g->addWidget(label(QStringLiteral("开始日期"), frame), 3, 0);
    g->addWidget(withButtons(m_txt[0], {m_picker[0]}), 3, 1);
    g->addWidget(label(QStringLiteral("结束日期"), frame), 4, 0);
    g->addWidget(withButtons(m_txt[1], {m_picker[1]}), 4, 1);
    g->addWidget(run, 5, 1, Qt::AlignRight);
    g->addWidget(label(QStringLiteral("查询结果"), frame), 0, 3);
    const QStringList results = {QStringLiteral("出勤合计"), QStringLiteral("加班合计"), QStringLiteral("事假合计"),
                                 QStringLiteral("病假合计"), QStringLiteral("统计")};
    for (int i = 0; i < 5; ++i) {
        m_txt[i + 2]->setEnabled(false);
        g->addWidget(label(results[i], frame), i + 1, 2);
        g->addWidget(m_txt[i + 2], i + 1, 3);
    }
    g->addWidget(label(QStringLiteral("统计结果只统计出勤和加班:统计=出勤+加班"), frame), 6, 2, 1, 2);
    g->setColumnStretch(1, 2);
    g->setColumnStretch(3, 1);
    return frame;
}

void AttendanceDeleteTab::init()
{
    for (int i = 0; i < 2; ++i)
        setPickerDate(m_picker[i], m_ctx.clock().today());
    for (QComboBox* b : m_cmb)
        b->setEditText({});
    for (QLineEdit* t : m_txt)
        t->clear();
}

void AttendanceDeleteTab::deleteMonth()
{
    MonthDeletion which;
    which.site = m_cmb[0]->currentText();
    which.dept = m_cmb[1]->currentText();
    if (!m_cmb[2]->currentText().trimmed().isEmpty())
        which.year = typedWhole(m_cmb[2]->currentText());
    if (!m_cmb[3]->currentText().trimmed().isEmpty())
        which.month = typedWhole(m_cmb[3]->currentText());
    if (!m_ctx.prompt().ask(QStringLiteral("删除操作将不可恢复，您确信要删除您选择的符合条件的考勤记录吗?")))
        return;
    if (deleteAttendance(m_ctx.db(), m_ctx.session(), which) >= 0)
        m_ctx.prompt().message(QStringLiteral("删除成功"), kAppTitle);
    else
        m_ctx.prompt().message(kDbFailed);
    for (int i = 0; i < 4; ++i)
        m_cmb[i]->setEditText({});
}

void AttendanceDeleteTab::totals()
{
    PeriodQuery q;
    q.site = m_cmb[4]->currentText();
    q.dept = m_cmb[5]->currentText();
    q.name = m_cmb[6]->currentText();
    for (int i = 0; i < 2; ++i) {
        const QString text = m_txt[i]->text().trimmed();
        if (text.isEmpty())
            continue;
        const QDate d = readTypedDate(text);
        if (!d.isValid()) {
            m_ctx.prompt().message(kBadDate);
            return;
        }
        (i == 0 ? q.from : q.to) = d;
    }
    const std::optional<PeriodTotals> t = periodTotals(m_ctx.db(), m_ctx.session(), q);
    if (!t)
        return;
    m_txt[2]->setText(figureText(t->present));
    m_txt[3]->setText(figureText(t->overtime));
    m_txt[4]->setText(figureText(t->leave));
    m_txt[5]->setText(figureText(t->sick));
    m_txt[6]->setText(figureText(t->counted()));
}

} // namespace yq::people
