#include "people/people_widgets.h"

#include "pickers/batch/batch_open.h"
#include "pickers/batch/batch_targets.h"
#include "people/employees.h"
#include "people/people_texts.h"
#include "ui/list_grid.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"

#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>

namespace yq::people {

QToolBar* keyBar(const QString& name, const QStringList& captions, QWidget* parent)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(name);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const QString& caption : captions) {
        QAction* a = bar->addAction(caption);
        a->setVisible(!caption.isEmpty());
    }
    return bar;
}

QAction* key(QToolBar* bar, int n)
{
    const QList<QAction*> keys = bar->actions();
    return n >= 1 && n <= keys.size() ? keys[n - 1] : nullptr;
}

QLineEdit* textBox(const QString& name, QWidget* parent, int maxLength)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

QComboBox* comboBox(const QString& name, QWidget* parent, const QStringList& items)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setEditText({});
    return box;
}

QLabel* label(const QString& text, QWidget* parent, const QString& name)
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

QLabel* titleLabel(const QString& text, QWidget* parent, const QString& name, int grow)
{
    QLabel* l = label(text, parent, name);
    QFont big = l->font();
    big.setPointSize(big.pointSize() + grow);
    big.setBold(true);
    l->setFont(big);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QToolButton* pickButton(const QString& name, QWidget* parent, const QString& tip)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(QStringLiteral("…"));
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QWidget* withButtons(QWidget* field, std::initializer_list<QWidget*> buttons)
{
    auto* box = new QWidget;
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    h->addWidget(field, 1);
    for (QWidget* b : buttons)
        h->addWidget(b);
    return box;
}

QDateEdit* linkPicker(QDateEdit* picker, const QString& name, QLineEdit* box)
{
    picker->setObjectName(name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // Only its drop-down button shows beside the box.
    picker->setFixedWidth(24);
    const auto write = [box](const QDate& d) { box->setText(d.toString(QStringLiteral("yyyy-MM-dd"))); };
    QObject::connect(picker, &QDateEdit::dateChanged, box, write);
    // A click on the day already held is a choice too.
    QObject::connect(picker->calendarWidget(), &QCalendarWidget::clicked, box, write);
    return picker;
}

void setPickerDate(QDateEdit* picker, const QDate& date)
{
    const QSignalBlocker quiet(picker);
    picker->setDate(date);
}

void whenEntered(QComboBox* box, std::function<void()> handler)
{
    onFocusIn(box, handler);
    // The box that has the focus when its window opens is filled too; the
    // focus coming back from a message box refills nothing.
    new EventHook(box, [box, handler](QEvent* e) {
        if (e->type() == QEvent::FocusIn && box->count() == 0 &&
            static_cast<QFocusEvent*>(e)->reason() == Qt::ActiveWindowFocusReason)
            handler();
        return false;
    });
}

void refillOnFocus(AppContext& ctx, QComboBox* box, const QString& sql, std::function<QVariantList()> args)
{
    whenEntered(box, [&ctx, box, sql, args = std::move(args)] { FillCombo(ctx.db(), box, sql, args ? args() : Args{}); });
}

void shadeFields(QWidget* window)
{
    for (QWidget* field : window->findChildren<QWidget*>()) {
        const bool inner = qobject_cast<QComboBox*>(field->parentWidget()) ||
                           qobject_cast<QAbstractSpinBox*>(field->parentWidget());
        if ((qobject_cast<QLineEdit*>(field) && !inner) || qobject_cast<QComboBox*>(field) ||
            qobject_cast<QPlainTextEdit*>(field))
            shadeOnFocus(field);
    }
    for (QPushButton* b : window->findChildren<QPushButton*>())
        b->setAutoDefault(false), b->setDefault(false);
}

void pickSiteInto(AppContext& ctx, int mode, QLineEdit* box)
{
    batch::LineEditTarget target(box);
    batch::PersonPickRequest r{mode};
    r.targets.text = &target;
    batch::openPersonPicker(ctx, r, box->window());
}

void pickSiteInto(AppContext& ctx, int mode, QComboBox* box)
{
    batch::ComboTarget target(box);
    batch::PersonPickRequest r{mode};
    r.targets.text = &target;
    batch::openPersonPicker(ctx, r, box->window());
}

void quietFocus(ListGrid* list)
{
    new EventHook(list, [list](QEvent* e) {
        // The view makes its first row current on such a focus; made current
        // quietly here first, it selects nothing.
        if (e->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(e)->reason() != Qt::MouseFocusReason &&
            !list->currentIndex().isValid() && list->dataRows() > 0) {
            const QSignalBlocker quiet(list);
            list->setCurrentIndex(list->gridModel()->index(0, 0));
        }
        return false;
    });
}

void setEmployeeListLayout(ListGrid* list)
{
    list->setFormat(kEmployeeListFormat);
    list->setColWidthsTwips({1500, 1500, 2300, 1800, 1500, 1800, 1800, 1200, 1500, 1800, 2000, 2000, 2000, 2000});
}

GuardedDialog::GuardedDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx) {}

void GuardedDialog::done(int result)
{
    if (m_editMode && !m_ctx.prompt().ask(kUnsaved))
        return;
    m_editMode = false;
    QDialog::done(result);
}

} // namespace yq::people
