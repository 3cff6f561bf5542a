#include "admin/rights/check_list.h"

#include <QListWidget>

namespace yq {

void fillCheckList(QListWidget& list, const QStringList& texts)
{
    const bool blocked = list.blockSignals(true);
    list.clear();
    for (const QString& text : texts) {
        auto* item = new QListWidgetItem(text, &list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    list.blockSignals(blocked);
}

QStringList tickedTexts(const QListWidget& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->checkState() == Qt::Checked)
            out << list.item(i)->text();
    return out;
}

bool tickFirst(QListWidget& list, const QString& text)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->text() == text) {
            list.item(i)->setCheckState(Qt::Checked);
            return true;
        }
    }
    return false;
}

void setAllTicked(QListWidget& list, bool ticked)
{
    for (int i = 0; i < list.count(); ++i)
        list.item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

QStringList splitListNames(const QString& listText)
{
    QStringList names = listText.split(QLatin1Char(','));
    names.removeLast(); // the text after the last comma is no complete name
    return names;
}

void SplitList(const QString& listText, QListWidget& list)
{
    for (const QString& name : splitListNames(listText))
        tickFirst(list, name);
}

} // namespace yq
