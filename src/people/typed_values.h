#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace yq::people {

// How the people windows read what users type and what sheets hold.

// A typed date: "2023-1-5", "2023/1/5", "2023.1.5" or "20230105", blanks
// around allowed. Invalid when the text is no calendar date (2023-02-30).
QDate readTypedDate(const QString& text);
// The stored form of a date, "yyyy-mm-dd".
QString dateText(const QDate& date);

// The number a typed text begins with ("12.5.3" → 12.5, "abc" and "" → 0),
// rounded to 15 significant digits as figures are stored.
double typedNumber(const QString& text);
// The whole number a text begins with (the fraction dropped), 0 when none.
int typedWhole(const QString& text);
// The shortest decimal text of a figure ("1", "0.5", "22.5").
QString figureText(double value);

// A sheet cell that holds a plain number and nothing else: blanks around,
// a sign, digits and at most one decimal point. "1,200" and "abc" are none.
std::optional<double> plainCellNumber(const QString& text);
// A figure cell of an import: 0 when it is empty, its value when it holds a
// plain number, nothing otherwise.
std::optional<double> figureCell(const QString& text);

} // namespace yq::people
