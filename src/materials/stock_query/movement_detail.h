#pragma once

#include "materials/stock_query/movement_sources.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {
class Db;
struct Session;
}

namespace yq::movement {

// Whose movements: one material in one warehouse (bounded by the user's
// sites where the section says so) or at one site (the site is the whole
// scope). Texts are matched exactly as given.
struct MovementKey {
    QString category; // chooses the layout only
    QString name;
    QString spec;
    std::optional<QString> warehouse; // exactly one of warehouse and site
    std::optional<QString> site;
};

struct MovementSection {
    QString numeral;       // 一, 二, …
    QString title;         // the source's title
    QStringList columnTitles; // empty: the header carries them
    QList<QStringList> rows;  // the fields of each record as text
    int summedColumn = 0;     // the grid column of the summed field
    double total = 0;         // a null value counts 0
};

struct MovementDetail {
    bool ok = false;
    Layout layout = Layout::Ordinary;
    QList<MovementSection> sections; // every applying section, with rows or not
};

// One bound query per applying section.
MovementDetail movementDetail(Db& db, const Session& session, const MovementKey& key);

// A grid row of the listing: the section title rows are shaded.
struct DetailGridRow {
    QStringList cells;
    bool title = false;
};

// The listing as the grid shows it below its header: the first section's
// title row always; each section with rows its title row, column titles,
// data rows numbered by their grid row, and the totals row when the total
// is not zero.
QList<DetailGridRow> detailGridRows(const QString& name, const MovementDetail& detail);

} // namespace yq::movement
