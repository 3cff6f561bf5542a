#include "pickers/doc_query/document_rows.h"

#include "pickers/doc_query/doc_query_codes.h"
#include "pickers/doc_query/query_run.h"

namespace yq::docquery {

std::optional<QList<QStringList>> documentRows(Db& db, int code, const QString& number)
{
    const QueryCode* c = docQueryCode(code);
    if (!c || c->isRecord())
        return std::nullopt;
    const SqlStatement statement{c->filter.head + QStringLiteral(" where 编号 = ?") + c->filter.tail,
                                 {number.trimmed()}};
    QueryOutcome out = runQuery(db, *c, statement);
    if (out.status == QueryStatus::Failed || out.status == QueryStatus::NotRun)
        return std::nullopt;
    if (!out.numbered)
        return out.rows;
    QList<QStringList> rows;
    rows.reserve(out.rows.size());
    for (const QStringList& r : out.rows)
        rows << r.mid(1);
    return rows;
}

} // namespace yq::docquery
