#pragma once

#include "session/scopes.h"

#include <QList>
#include <QString>
#include <utility>

namespace yq::analysis {

// " where a = ? and b >= ? …" from the terms whose value is not blank, the
// values trimmed and bound; empty when every value is blank.
inline SqlClause filledTerms(const QList<std::pair<QString, QString>>& terms)
{
    SqlClause out;
    QStringList used;
    for (const auto& [term, value] : terms) {
        if (value.trimmed().isEmpty())
            continue;
        used << term;
        out.args << value.trimmed();
    }
    if (!used.isEmpty())
        out.sql = QStringLiteral(" where ") + used.join(QStringLiteral(" and "));
    return out;
}

} // namespace yq::analysis
