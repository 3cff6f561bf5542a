#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace yq {
class Db;
}

namespace yq::workcentre {

// The due records of a user, as the reminder windows list them (the cells
// after the running number, as stored, null as empty). A certificate or
// bill is due from its date less its days ahead on, a payment stage from
// its actual completion on while unpaid with its alarm on; the stage's
// recipients hold the name anywhere.
QList<QStringList> dueCertificates(Db& db, const QString& userName, const QDate& today);
QList<QStringList> dueBills(Db& db, const QString& userName, const QDate& today);
QList<QStringList> duePaymentStages(Db& db, const QString& userName, const QDate& today);
// The column of a payment stage's row: 编号, 进度名称, 合同主体.
enum PaymentStageCell { StageNumber = 1, StageName = 3, StageParty = 6 };

} // namespace yq::workcentre
