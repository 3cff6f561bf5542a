#pragma once

#include <QString>

namespace yq {
class Db;
}

namespace yq::direct {

// The audit kind of direct deliveries (大材直进直出表, log tag "DC").
constexpr int kDirectKindIndex = 4;

// The audit rules of direct deliveries: the site budget question before a
// decision on a delivery paid on the spot; the funds-flow row of a paid
// delivery when it comes into force; its removal at a withdrawal, an edit or
// a delete. Call once at start-up (the audit window's registration does).
void registerDirectDeliveryRules();

// Replaces the delivery's funds-flow rows by one when it is paid ("已付"),
// every value read from its stored rows: 贷方金额 = Σ金额 − 冲销金额. Runs
// inside the caller's transaction.
bool bookDirectDeliveryFlow(Db& db, const QString& number);

// "一号工地：王五从某建材采购材料(现金1200元 其中冲销200元)".
QString directFlowMemo(const QString& site, const QString& buyer, const QString& supplier, const QString& payMode,
                       qint64 totalCents, double offset);

} // namespace yq::direct
