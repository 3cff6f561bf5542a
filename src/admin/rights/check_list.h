#pragma once

#include <QString>
#include <QStringList>

class QListWidget;

namespace yq {

// Lists with a tick box per item (the rights lists, the notice recipients):
// a ticked item is a chosen one.

// Replaces the items by the texts, none ticked.
void fillCheckList(QListWidget& list, const QStringList& texts);
// The texts of the ticked items, in list order.
QStringList tickedTexts(const QListWidget& list);
// Ticks the first item whose text equals text exactly; false when none does.
bool tickFirst(QListWidget& list, const QString& text);
void setAllTicked(QListWidget& list, bool ticked);

// The names of a list text in which every name is followed by a comma; a
// last name without its comma does not count.
QStringList splitListNames(const QString& listText);

// Ticks, for every name of the list text, the first item with exactly that
// text. Items ticked before stay ticked; names that match no item are skipped.
void SplitList(const QString& listText, QListWidget& list);

} // namespace yq
