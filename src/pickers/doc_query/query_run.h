#pragma once

#include "db/db.h"
#include "pickers/doc_query/query_filter.h"
#include "pickers/doc_query/query_filter_def.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace yq::docquery {

// The first record of a record code, as the opener's boxes take it: texts
// for text and combo boxes, ticks for check boxes. A flag that reads neither
// true nor false (a null included) has no tick: the box stays as it was.
struct RecordFill {
    QList<std::pair<QString, QString>> texts;
    QList<std::pair<QString, bool>> ticks;
};

enum class QueryStatus {
    NotRun, // the dialog was closed without a query
    Found,
    Empty,
    Failed, // the statement failed; nothing was returned
};

// What a query dialog hands back to its opener.
struct QueryOutcome {
    QueryStatus status = QueryStatus::NotRun;
    QList<QStringList> rows; // list codes: every row found, cells in the code's layout
    RecordFill record;       // record codes: the first row found
    bool numbered = false;   // cell 0 of each row is its running number
    OpenerTarget opener;     // where the opener shows it
};

// Runs the statement and reads every row (record codes: the first) before
// returning, so a failure part way returns nothing and the opener's list
// stays as it was. A cell naming a column the result lacks is a failure.
QueryOutcome runQuery(Db& db, const QueryCode& code, const SqlStatement& statement);

// The tick a stored flag gives: true/false for a boolean, a number or the
// texts "True"/"False"; nothing for a null or any other text.
std::optional<bool> flagTick(const QVariant& value);

} // namespace yq::docquery
