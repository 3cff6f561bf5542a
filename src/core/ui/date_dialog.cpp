#include "ui/date_dialog.h"

#include "seams/clock.h"
#include "seams/modal_runner.h"
#include "session/app_context.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QVBoxLayout>

namespace yq {

DateDialog::DateDialog(const QDate& today, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("日期"));
    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("MonthView1"));
    m_calendar->setSelectedDate(today);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_calendar);
    const auto pick = [this](QDate d) {
        m_picked = d;
        accept();
    };
    connect(m_calendar, &QCalendarWidget::clicked, this, pick);
    connect(m_calendar, &QCalendarWidget::activated, this, pick); // Enter on a date
}

void DateDialog::CatchDate(QLineEdit* field) const
{
    if (field && m_picked.isValid())
        field->setText(m_picked.toString(QStringLiteral("yyyy-MM-dd")));
}

bool pickDateInto(AppContext& ctx, QLineEdit* field)
{
    DateDialog dialog(ctx.clock().today(), field ? field->window() : nullptr);
    if (field)
        dialog.move(field->mapToGlobal(QPoint(0, field->height())));
    ctx.modalRunner().run(dialog);
    dialog.CatchDate(field);
    return dialog.pickedDate().isValid();
}

} // namespace yq
