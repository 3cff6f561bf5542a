#pragma once

#include "db/db.h"
#include "pickers/doc_query/query_filter_def.h"

#include <QString>

#include <optional>

namespace yq {
struct Session;
}

namespace yq::docquery {

// A statement ready to run: fixed text with "?" markers and their values.
struct SqlStatement {
    QString sql;
    Args args;
};

// The statement of a code for the boxes the user filled: the select head,
// " where ", the conditions joined by " and ", the own-documents condition
// when the user sees only his own documents, then the tail. Every value is
// bound; the site scope comes from the session. Nothing when no condition
// applies at all (the dialogs then ask for one).
std::optional<SqlStatement> buildStatement(const Filter& filter, const BoxValues& values, const Session& session);

} // namespace yq::docquery
