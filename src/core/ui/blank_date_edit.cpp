#include "ui/blank_date_edit.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace yq {

BlankDateEdit::BlankDateEdit(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setCalendarPopup(true);
    // A day picked in the calendar is a choice, even the day already held.
    connect(calendarWidget(), &QCalendarWidget::clicked, this, [this] { setBlank(false); });
    connect(this, &QDateEdit::dateChanged, this, [this] { setBlank(false); });
}

void BlankDateEdit::setBlank(bool blank)
{
    if (m_blank == blank)
        return;
    m_blank = blank;
    const QSignalBlocker block(this);
    lineEdit()->setText(textFromDateTime(dateTime()));
}

QString BlankDateEdit::textFromDateTime(const QDateTime& dt) const
{
    return m_blank ? QStringLiteral(" ") : QDateEdit::textFromDateTime(dt);
}

QDateTime BlankDateEdit::dateTimeFromText(const QString& text) const
{
    // The blank display stands for the date held.
    if (m_blank && text == QLatin1String(" "))
        return dateTime();
    return QDateEdit::dateTimeFromText(text);
}

QValidator::State BlankDateEdit::validate(QString& text, int& pos) const
{
    if (m_blank && text == QLatin1String(" "))
        return QValidator::Acceptable;
    return QDateEdit::validate(text, pos);
}

void BlankDateEdit::keyPressEvent(QKeyEvent* event)
{
    // Typing starts from the date held, shown again.
    if (m_blank && !event->text().isEmpty() && event->text()[0].isPrint())
        setBlank(false);
    QDateEdit::keyPressEvent(event);
}

} // namespace yq
