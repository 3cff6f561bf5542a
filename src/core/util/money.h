#pragma once

#include <QString>
#include <QtGlobal>

namespace yq {

// Money is counted in whole fen (0.01 yuan), never by adding doubles. An
// amount is read from its 15-significant-digit decimal text (how amounts are
// written) and rounded to the fen, half away from zero: 2.675 is 268 fen.
qint64 toCents(double yuan);
// The same from a typed or stored text; the number the text begins with
// ("12.5元" is 1250), 0 when it begins with none.
qint64 toCents(const QString& text);
// The amount rounded to the fen, as it is written to the database.
double fenRounded(double yuan);
// "1234.50", "-0.05": the amount display ("##0.00") of a sum in fen.
QString centsText(qint64 cents);
// The sum in fen as a number of yuan, for binding into a statement.
inline double centsToYuan(qint64 cents) { return static_cast<double>(cents) / 100.0; }

} // namespace yq
