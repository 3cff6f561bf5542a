#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

namespace yq {
class Db;
} // namespace yq

namespace yq::suppliers {

// What a tab of the supplier window is doing with the record in its fields.
enum class EditState { Idle = 0, Adding = 1, Modifying = 2, Deleting = 3 };

// An entry the check refused: the message for the user and the control
// (its objectName) that gets the focus; an empty focus leaves it where it is.
struct InputProblem {
    QString message;
    QString focus;
};
using CheckResult = std::optional<InputProblem>;

// The outcome of a save. A failed save has written nothing; its message, when
// there is one, is for the user (most failures are silent, as the windows
// stop without a word when the database refuses).
struct SaveResult {
    bool ok = false;
    QString message;

    static SaveResult done() { return {true, {}}; }
    static SaveResult failed(const QString& message = {}) { return {false, message}; }
};

// Rows for a list grid, cells in the grid's column order.
using GridRows = QList<QStringList>;

// Reads a statement's rows into grid cells: the named columns in the given
// order, each shown as the lists show values (null as an empty cell) unless
// the column has a shape of its own. A failed statement gives the rows read
// before it failed.
using CellShape = std::function<std::optional<QString>(const QString& column, const QVariant& value)>;
GridRows readGridRows(Db& db, const QString& sql, const QVariantList& args, const QStringList& columns,
                      const CellShape& shape = {});

// How the tabs read a field as a number: the number its text begins with
// (blanks before it skipped), 0 when it begins with none; written rounded to
// 15 significant digits.
double numberOf(const QString& text);
// The same as a whole number (编号 fields).
int wholeNumberOf(const QString& text);

} // namespace yq::suppliers
