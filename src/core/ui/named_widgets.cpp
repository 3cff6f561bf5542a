#include "ui/named_widgets.h"

#include "ui/field_events.h"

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

} // namespace yq
