#include "planning/common/form_widgets.h"

#include "ui/field_events.h"

#include <QLineEdit>
#include <QPushButton>

namespace yq::planning {

QLineEdit* textBox(const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(255);
    shadeOnFocus(box);
    return box;
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace yq::planning
