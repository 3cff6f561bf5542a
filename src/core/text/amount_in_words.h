#pragma once

#include <QString>

namespace yq {

// An amount in Chinese capital numerals as payment vouchers write it
// ("壹拾贰元叁角肆分", "壹万元整"). Any input gives some text: empty or
// unreadable input gives "零元整", a negative amount "负" and the text of its
// absolute value.
QString AmountInWords(const QString& amount);
QString AmountInWords(double amount);

} // namespace yq
