#pragma once

#include <QString>

#include <optional>

namespace yq::site {

// A typed date ("2023-1-5", "2023/01/05", "2023.1.5", "20230105") as
// "yyyy-mm-dd"; nullopt when it is no date (2023-02-30 neither).
std::optional<QString> dateText(const QString& text);

} // namespace yq::site
