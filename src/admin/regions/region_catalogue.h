#pragma once

#include <QString>
#include <QStringList>

namespace yq {

// The built-in lists of provinces, their cities and each city's districts,
// behind the three region boxes of the site window. Fixed data of the
// program: nothing is read from the database or from files. Names compare
// exactly, character for character.
struct RegionCatalogue {
    // The 34 provinces, in the province box's order.
    static const QStringList& provinces();
    // The cities of a province, in list order; empty for a name that is no province.
    static QStringList cities(const QString& province);
    // The districts of a province's city, in list order; empty when the
    // province or the city is not in the lists, or the city has none.
    static QStringList districts(const QString& province, const QString& city);
};

// Removes leading and trailing U+0020 spaces only (tabs and full-width
// spaces stay), as the province box's text is read.
QString trimSpaces(const QString& text);

} // namespace yq
