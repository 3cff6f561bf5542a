#pragma once

#include <QString>

namespace yq {

// A date as users type it ("2023-1-5", "2023/01/05", "2023.1.5", "20230105",
// "2023年1月5日") in the stored form "yyyy-mm-dd"; empty when the text is no
// date (2023-02-30 neither).
QString storedDate(const QString& text);

// The stored form of a typed date; a text that is no date is kept as it is,
// so a query on it finds nothing rather than everything.
QString storedDateText(const QString& text);

} // namespace yq
