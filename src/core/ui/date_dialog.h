#pragma once

#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QLineEdit;

namespace yq {

class AppContext;

// The date dialog (日期): a month calendar that opens on today; a click on a
// date picks it and closes the dialog.
class DateDialog : public QDialog {
    Q_OBJECT
public:
    explicit DateDialog(const QDate& today, QWidget* parent = nullptr);
    // The date clicked; invalid when the dialog was closed without a click.
    QDate pickedDate() const { return m_picked; }
    // Writes the picked date ("yyyy-mm-dd") into the field; a dialog closed
    // without a click leaves the field as it was.
    void CatchDate(QLineEdit* field) const;

private:
    QCalendarWidget* m_calendar;
    QDate m_picked;
};

// Shows 日期 just below the field and fills the field with the date the user
// clicks; true when a date was picked.
bool pickDateInto(AppContext& ctx, QLineEdit* field);

} // namespace yq
