#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace yq {

class AppContext;
class Db;

// Which log rows of 审核日志表 belong to one document. Every selection is by
// 编号; the windows restrict it further by site, audit tag and machine number
// as their kind of document needs.
struct AuditHistoryKey {
    QString number;
    std::optional<QString> site;
    std::optional<QString> tag;
    std::optional<int> machineNo;

    // Most documents: number and site.
    static AuditHistoryKey ofSiteDocument(const QString& number, const QString& site);
    // Documents of no site (bank transfers, deposits, transport audits).
    static AuditHistoryKey ofNumber(const QString& number);
    // Engineering contracts ("HT") and their settlements ("HS").
    static AuditHistoryKey ofContract(const QString& number, const QString& site, const QString& tag);
    // Claims "HP", rewards "HJ", changes "HB" and payments "HF" under a contract.
    static AuditHistoryKey ofContractPart(const QString& number, int machineNo, const QString& tag,
                                          const QString& site);

    // The key as window arguments, and back.
    QVariantMap toValues() const;
    static AuditHistoryKey fromValues(const QVariantMap& values);
};

struct AuditHistoryRow {
    QString date;      // "yyyy-MM-dd hh:mm:ss"
    QString state;     // "通过", "未通过", "反审核"
    QString auditor;
    QString opinion;
    QString level;
};

// The document's log rows, oldest first.
QList<AuditHistoryRow> readAuditHistory(Db& db, const AuditHistoryKey& key);

// Shows the history window FrmShLs for the document, modally.
void showAuditHistory(AppContext& ctx, const AuditHistoryKey& key);

} // namespace yq
