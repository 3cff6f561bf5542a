#pragma once

#include "documents/document_store.h"
#include "planning/saving/saving_compute.h"

#include <QList>
#include <QString>

#include <optional>

namespace yq {
class Db;
struct Session;
}

namespace yq::saving {

inline const QString kSlipTable = QStringLiteral("节材确认表");
inline const QString kShareTable = QStringLiteral("节材分配表");
inline const QString kSlipPrefix = QStringLiteral("JC");
inline const QString kSlipReport = QStringLiteral("JcQrd.rpt");
constexpr int kSavingKindIndex = 32;

inline const QString kNoSlipLines = QStringLiteral("请先确认计算，节材确认单没有明细！");
inline const QString kNoSlipOpen = QStringLiteral("请先添加或查询节材确认单！");

// The kit's description of saving slips: "JC" numbers, the audit on every
// line row, made and owned by 经办人.
const DocumentKind& slipKind();
// The slips' audit rules: the shares come into force with the slip and go
// out of force with a withdrawal.
void registerSavingRules();

struct SlipHeader {
    QString number;     // 编号
    QString site;       // 工地名称
    QString budgetNo;   // 预算编号, empty for the whole site
    QString budgetName; // 预算名称
    QString handler;    // 经办人
    QString date;       // 日期, "yyyy-mm-dd"
};

// A save of the slip window. `rules` and `requiredLines` come from the
// computation (or from the load): the save frees the slip's own budget
// lines, then refuses when fewer lines qualify than the slip counted.
struct SlipSave {
    bool isNew = true;
    SlipHeader header;
    QList<SlipLine> lines;
    QList<SlipShare> shares;
    double total = 0; // 节约总金额
    budget_audit::BudgetLineRules rules;
    int requiredLines = 0;
    QDate today;
    QByteArray loadedFingerprint;
};
// Inside a save (the kit's writeRows): the eligibility checked again, the
// lines and shares written, the budget lines flagged. False with
// `nothingEligible` set when another save counted the lines meanwhile.
bool writeSlipRows(Db& db, const QString& key, const AuditStart& audit, const SlipSave& save, bool& nothingEligible);
// Before an edit or a delete rewrites the rows: the slip's own budget lines
// freed, its shares dropped.
bool freeSlip(Db& db, const DocRef& ref);

// One transaction: numbered (new) or freed and rewritten (edited), lines
// and shares written with the audit the site's depth gives, the budget
// lines of the site (and budget) still free flagged with the slip number.
DocumentOutcome SaveSlip(AuditEngine& engine, const SlipSave& save);

struct StoredSlip {
    SlipHeader header;
    QList<SlipLine> lines;
    QList<SlipShare> shares;
    double total = 0;
    int depth = 0;
    int state = 0;
    int flaggedLines = 0; // budget lines that carry the slip's number
    QByteArray fingerprint;
};
std::optional<StoredSlip> LoadSlip(AuditEngine& engine, const QString& number);

// Deletes the slip (kit contract), its shares, and frees its own budget lines.
DocumentOutcome DeleteSlip(AuditEngine& engine, const QString& number, const QByteArray& loadedFingerprint);

enum class SlipPrint { Done, NoShares, Failed };
// The print work table: 节材分配表's columns, then 审核人 … 审核人6; one row
// per stored share with the slip's stored auditors.
SlipPrint FillSlipPrint(Db& db, const Session& session, const QString& number);

// The slips of the user's sites for the window's list: 编号, 工地名称,
// 预算编号, 预算名称, 经办人, 日期, oldest first; conditions bound; only
// the user's own slips when his lists show only his documents.
struct SlipQuery {
    QString site;
    QString budgetNo;
    QString number;
    QString dateFrom;
    QString dateTo;
};
QList<QStringList> SlipListRows(Db& db, const Session& session, const SlipQuery& query);

} // namespace yq::saving
