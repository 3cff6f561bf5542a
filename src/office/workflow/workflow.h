#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace yq {
class Db;
struct Session;
}

namespace yq::office {

// The companion mobile application's office-workflow items (qv_oa_yw) with
// their approval steps (qv_oa_examine) and copy recipients (qv_oa_cs).

struct WorkflowItem {
    QString uuid;
    QString site;      // gdmc
    QString process;   // lcmc
    QString reason;    // sy
    QString approver;  // dqspr
    QString next;      // xjspr
    QString initiator; // fqr
    QString date;      // tjrq
};

// The query boxes as typed.
struct WorkflowConditions {
    QString site;
    QString fromDate;
    QString toDate;
    QString process;   // blanks count as a condition (lcmc is then empty text)
    QString initiator;
};

struct WorkflowList {
    bool ran = false;     // the statement ran (false after a refusal or a failure)
    QString message;      // a refusal
    int badDateBox = -1;  // 1 or 2: the date box that holds no date
    QList<WorkflowItem> rows; // by createDate
};
WorkflowList queryWorkflow(Db& db, const WorkflowConditions& c);

// Deletes the items with their approval steps and copy recipients, all in
// one transaction; only kolva may. The number of items deleted, -1 on
// failure or refusal.
int deleteWorkflowItems(Db& db, const Session& session, const QStringList& uuids);

} // namespace yq::office
