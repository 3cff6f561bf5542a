#pragma once

#include <QString>

namespace yq {
class Db;
struct Session;
}

namespace yq::costreports {

// The conditions of a cost detail report as typed; empty ones do not limit.
struct DetailFilter {
    enum class Paid { All, Paid, Unpaid };
    QString project;
    QString site;
    QString party; // the lessor or carrier
    QString handler;
    Paid paid = Paid::All;
    QString start; // dates as typed
    QString end;
};

// What a report copies: a document table and how its columns read, all
// from the program's own code.
struct DetailSource {
    QString table;
    QString partyColumn;
    QString paidTest;   // 付款标志 = '已付' …
    QString unpaidTest;
    bool inForceOnly = false;
    QString orderBy;
};

enum class DetailOutcome { Filled, NoProjectSites, BadDate, Empty, Failed };

// Makes the user's work table anew from the source table and copies into it
// the rows that meet the filter, always within the user's sites (a typed
// site as well); both dates bound as "yyyy-mm-dd".
DetailOutcome fillDetailTable(Db& db, const Session& session, const DetailSource& source, const DetailFilter& filter);

// The period formula Tjrq of this run: "统计日期：" start "至" end, each
// "yyyy-mm-dd" (empty where its box was empty).
QString detailPeriod(const DetailFilter& filter);

} // namespace yq::costreports
