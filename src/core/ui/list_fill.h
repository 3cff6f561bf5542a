#pragma once

#include "db/db.h"

#include <QString>

class QComboBox;
class QListWidget;

namespace yq {

class ListGrid;

// Fill combo and list boxes from a query's first column, in the order the
// query returns its rows; rows whose first column is null add nothing.
// Each checks the connection first. A query that fails leaves the control
// as it was (the clearing members clear only once the query has run).
// Filling changes the list without firing the box's own signals, and a box
// that had no choice keeps none.
//
//                     clears first  trims spaces  item
//   FillCombo         yes           yes           first column
//   AddCombo          no            yes           first column
//   AddComboDistinct  no            yes           first column, unless the value as read is already an item
//   FillComboKeep     no            no            first column
//   FillComboTwoCols  yes           no            first column, two spaces, second column
//   FillComboFound    yes           no            first column; true when the query gave a row
//   FillList          no            no            first column (list box)
void FillCombo(Db& db, QComboBox* box, const QString& sql, const Args& args = {});
void AddCombo(Db& db, QComboBox* box, const QString& sql, const Args& args = {});
void AddComboDistinct(Db& db, QComboBox* box, const QString& sql, const Args& args = {});
void FillComboKeep(Db& db, QComboBox* box, const QString& sql, const Args& args = {});
void FillComboTwoCols(Db& db, QComboBox* box, const QString& sql, const Args& args = {});
bool FillComboFound(Db& db, QComboBox* box, const QString& sql, const Args& args = {});
void FillList(Db& db, QListWidget* list, const QString& sql, const Args& args = {});

// Appends one grid row per query row, the query's columns in order (after
// the row-number column when the grid has one). Returns the rows added, or
// -1 when the query failed (the grid then keeps what it had).
int FillGrid(Db& db, ListGrid& grid, const QString& sql, const Args& args = {});

} // namespace yq
