#pragma once

// Finding the controls of a window by their names, as the user sees them.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWidget>

namespace yq::test {

template <class T>
T* child(QWidget& window, const QString& name)
{
    return window.findChild<T*>(name);
}

// Key n (1-based) of a toolbar.
inline QAction* key(QWidget& window, const QString& toolbar, int n)
{
    auto* bar = window.findChild<QToolBar*>(toolbar);
    return bar && n >= 1 && n <= bar->actions().size() ? bar->actions()[n - 1] : nullptr;
}

inline void press(QWidget& window, const QString& toolbar, int n)
{
    if (QAction* a = key(window, toolbar, n))
        a->trigger();
}

inline void click(QWidget& window, const QString& button)
{
    if (auto* b = window.findChild<QAbstractButton*>(button))
        b->click();
}

// The entries of a combo box's list, in order.
inline QStringList comboItems(const QComboBox& box)
{
    QStringList out;
    for (int i = 0; i < box.count(); ++i)
        out << box.itemText(i);
    return out;
}

inline QTreeWidgetItem* treeNode(QTreeWidget& tree, const QString& key)
{
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key)
            return *it;
    return nullptr;
}

inline void tick(QListWidget& list, const QString& text, bool on = true)
{
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->text() == text) {
            list.item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
            return;
        }
}

inline QStringList ticked(const QListWidget& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->checkState() == Qt::Checked)
            out << list.item(i)->text();
    return out;
}

} // namespace yq::test
