#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace yq::movement {

// Rented materials (类别 exactly "租赁材料") have a listing of their own.
enum class Layout { Ordinary, Rented };

inline const QString kRentedCategory = QStringLiteral("租赁材料");

// One section of the movement listing: where its rows come from and how
// they are shown. A kind of document that moves stock joins the listing
// with one row of this table.
struct MovementSource {
    Layout layout = Layout::Ordinary;
    QString title;       // after the material's name in the section's title row
    QString table;       // one of the movement tables (a fixed identifier)
    QStringList fields;  // shown from column 1 on
    QStringList titles;  // the column-title row from column 0 on; empty: the grid's header carries them
    QString summed;      // the field whose values the totals row adds up
    QString warehouseColumn; // matched with the warehouse; empty: not listed by warehouse
    QString siteColumn;      // matched with the site; empty: not listed by site
    bool siteScopeByWarehouse = true; // the user's sites bound the warehouse listing
    QList<QPair<QString, QString>> fixed; // further conditions: column = value
};

// The registry, in listing order (numerals follow the position among the
// sections that apply).
const QList<MovementSource>& movementSources();

// The header format string of a layout's grid and its column count.
QString layoutFormat(Layout layout);
int layoutColumns(Layout layout);

} // namespace yq::movement
