#pragma once

#include "documents/line_sink.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace yq {
class Db;
struct Session;
}

namespace yq::materials {

// Where a material line's cells stand in a document's line grid; the
// receipt grid's columns by default.
struct MaterialColumns {
    int category = 1;
    int category2 = 2;
    int name = 3;
    int spec = 4;
    int unit = 5;
    int qty = 6;
    int price = 7;
    int amount = 8;
    int count = 13; // cells per row, column 0 the row number
};

// A line grid as text: grid row i (from 1) is rows[i - 1], each row
// `count` cells with the row's number in cell 0.
using GridRows = QList<QStringList>;

// Every cell but the row number emptied.
void clearLineCells(GridRows& rows);

// The plans a site receives against: approved at their last level and not
// rental plans, by number.
QStringList approvedPlanNumbers(Db& db, const Session& session, const QString& site);

struct PlanLoad {
    bool ok = false;    // false: a statement failed (rows placed so far stay)
    int placed = 0;     // lines written, from row 1 without gaps
    QString storedSite; // the plan's site as stored
    PriceFlags flags;   // the plan's price lock and hidden prices
};

// Writes what is still to be received of each plan line into rows 1… (rows
// appended, numbered, past the last one): the plan quantity less every
// stored receipt and direct delivery against the plan with that 品名 and
// 规格, its amount that remainder × 计划单价, price and amount left empty
// while the plan hides its prices. Covered lines take no row. The remainder
// comes from one grouped query whatever the number of lines.
PlanLoad LoadPlanLines(Db& db, const Session& session, const QString& site, const QString& planNo, GridRows& rows,
                       const MaterialColumns& cols = {});

// The contract's 价格修改标志 and 超采标志; found false when it has no row.
struct ContractFlags {
    bool found = false;
    bool priceLocked = false;
    int overBuy = 0;
};
ContractFlags readContractFlags(Db& db, const QString& contractNo);

// Empties every line cell, then writes the contract's lines into rows 1…
// with the whole contract quantity, price and amount (rows appended past the
// last one). False when a statement failed.
bool LoadContractLines(Db& db, const QString& contractNo, GridRows& rows, const MaterialColumns& cols = {});

// Holds the plan lines in the grid (down to the first row without 品名)
// against the contract: a line the contract does not hold is removed while
// the contract allows nothing beyond its lines (overBuy 0), the rows below
// moving up with their numbers; a line it holds takes the contract's price,
// and its amount quantity × price, unless the plan fixes its price and the
// contract does not. The first contract line of a material gives the price.
struct ContractMatch {
    bool ok = false;      // false: the contract's lines could not be read
    bool anyLeft = false; // the first row still holds a material
};
ContractMatch MatchContractToPlan(Db& db, const QString& contractNo, bool planPriceLocked, const ContractFlags& contract,
                                  GridRows& rows, const MaterialColumns& cols = {});

} // namespace yq::materials
