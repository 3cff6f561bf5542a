#pragma once

#include "pickers/batch/batch_targets.h"

#include <QHash>
#include <QMetaType>
#include <QString>

#include <functional>

namespace yq {
class LineSink;
}

namespace yq::matpick {

// The category class an opener lets its user browse (ClSelectMode).
enum class CategoryClass { Major = 1, Minor = 2, Rental = 3, Any = 4 };

// How a material document opens a stock picker: its mode (BatchMode, which
// decides the list's columns and what OK writes where), the category class
// and what OK writes into: its line grid, as the document's LineSink, or
// its fields. They must live until the picker has closed; OK writes into
// them and leaves the picker open.
struct StockPickRequest {
    int mode = 0;
    CategoryClass categoryClass = CategoryClass::Any;
    // The opener's line grid (MSH; the usage chart's MSF2).
    LineSink* lines = nullptr;
    // The opener's fields by control name ("Cmb(0)", "Txt(2)" …).
    QHash<QString, batch::TextTarget*> fields;
    // Mode 39: the rental window's 业务类型 text, read for every row handed over.
    std::function<QString()> businessType;
    // Mode 46: the transfer's source warehouse (its Txt(2)), the only
    // warehouse offered; OK writes the chosen one back into fields["Txt(2)"].
    QString sourceWarehouse;
};

} // namespace yq::matpick

Q_DECLARE_METATYPE(yq::matpick::StockPickRequest)
