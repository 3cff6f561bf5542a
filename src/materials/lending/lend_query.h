#pragma once

#include "session/scopes.h"

#include <QString>

namespace yq {
struct Session;
}

namespace yq::lending {

// The filters of the lending query; empty texts take no part. Without a
// site the user's sites stand in.
struct LendFilter {
    QString site, department, number, name, spec, borrower, returner, flag;
    QString lendDate;   // "yyyy-mm-dd": 日期
    QString returnDate; // "yyyy-mm-dd": 归还日期
};

// " where …" with its bound values.
SqlClause lendCondition(const Session& session, const LendFilter& filter);

} // namespace yq::lending
