#include "ui/named_widgets.h"

#include "ui/field_events.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace yq {

QLineEdit* namedTextBox(const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(255);
    shadeOnFocus(box);
    return box;
}

QPushButton* namedButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QLabel* headingLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    QFont f = label->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    label->setFont(f);
    return label;
}

QDateEdit* namedDatePicker(const QString& name, const QDate& date, QWidget* parent)
{
    auto* picker = new QDateEdit(date, parent);
    picker->setObjectName(name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    picker->setMinimumWidth(picker->fontMetrics().horizontalAdvance(QStringLiteral("2000-00-00")) + 40);
    return picker;
}

QComboBox* namedComboBox(const QString& name, QWidget* parent, bool editable)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(editable);
    if (editable)
        box->lineEdit()->setMaxLength(255);
    shadeOnFocus(box);
    return box;
}

QWidget* labelledField(QWidget* parent, const QString& label, QWidget* field, QWidget* extra, bool required)
{
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(label, box));
    row->addWidget(field, 1);
    if (extra)
        row->addWidget(extra);
    if (required) {
        auto* star = new QLabel(QStringLiteral("*"), box);
        star->setStyleSheet(QStringLiteral("color: red"));
        row->addWidget(star);
    }
    return box;
}

} // namespace yq
