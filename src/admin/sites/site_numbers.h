#pragma once

#include <QDate>
#include <QString>

namespace yq::sites {

// The figure a typed box holds: the number its text begins with (the
// shared leading-number rule: "12元" gives 12, "abc" and "" give 0),
// rounded to 15 significant digits as figures are stored.
double typedFigure(const QString& text);
// The number a text begins with as a whole number (the fraction dropped);
// 0 when out of range.
int leadingInt(const QString& text);

// True when the whole text, blanks around it allowed, reads as a number:
// sign, digits, thousands separators, a decimal point, an exponent.
// Project numbers must not ("001", "1.5", "-3", "1e3"), site numbers do.
bool readsAsNumber(const QString& text);

// A typed date: "yyyy-m-d" or "yyyy/m/d" (what the date pickers write, and
// what users type). Invalid QDate when the text is no date.
QDate readDate(const QString& text);

// A typed name with its carriage-return line-feed pairs removed, trimmed.
QString cleanTypedName(const QString& text);

} // namespace yq::sites
