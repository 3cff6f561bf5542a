#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace yq {

// Where a kind keeps its six audit levels: on every row of the document
// (the 26 audit columns), or in one row of 采购计划审核表 (plans, budgets).
enum class AuditStore { Inline, SideTable };

// The pairs of kinds that share one table are told apart by the contract
// number: payments and settlements outside contracts have none.
enum class ExtraCondition { None, ContractEmpty, ContractSet };

// When a document counts as settled: never; by a flag of its own rows
// (non-zero = settled); by its contract in 合同表 (settled when that
// contract's 结算标志 is 0 — there 1 means open — or the contract is gone);
// or by a rule its business area registers (AuditRules::isSettled).
struct SettledRule {
    enum class Type { None, OwnFlag, Contract, Rule };
    Type type = Type::None;
    QString column; // OwnFlag: the flag; Contract: the column naming the contract
};

// The refusal a withdrawal at `level` meets while the next level has passed,
// for documents whose depth lies in [depthFrom, depthTo]. Texts are the
// system's own, typos included.
struct LevelRefusal {
    int level = 1;
    int depthFrom = 0;
    int depthTo = 6;
    QString text;
};

// One audited document type (32 in all): how the audit menus, the work
// centre, the audit windows and the document kit know it. Business areas
// add their rules (postings, settlement tests) through AuditRules.
struct AuditKind {
    int index;              // 1..32, the order of the audit menus (tests use others)
    QString menuWord;       // entry text stem: "材料入库" → "材料入库一级审核"
    QString rightWord;      // right name stem; differs from menuWord for "其它支出"
    QString keyStem;        // entry key stem: "rk" → "rk1" … "rk6"
    QString window;         // audit window name; empty when the entries do nothing
    QString captionWord;    // caption stem: "总(分)包合同" → "总(分)包合同一级审核"
    // The main window's idle count is reset after the window closes, except
    // for levels above one of a few kinds.
    bool keepsIdleAboveLevel1 = false;
    // The launcher's audit centre names one kind otherwise ("奖惩" for "罚款").
    QString launcherCaptionWord;

    // --- the documents ---
    QString table;          // 材料入库表
    QString keyColumn;      // 编号, 工资编号 or 合同编号
    QString subKeyColumn;   // 机器编号 for the parts of a contract; else empty
    QString siteColumn;     // 工地名称, 工程名称, 调出工地名称; empty: no site
    AuditStore auditStore = AuditStore::Inline;
    ExtraCondition extraCondition = ExtraCondition::None;
    QString dateColumn;     // orders the decided list, latest first
    QString makerColumn;    // the edit lock's maker
    QString ownerColumn;    // whose work list offers a rejected document
    QString logTag;         // 审核日志表.标识: "RK", "YS" …
    // The history windows show only the log rows of this tag (kinds whose
    // numbers another table also uses).
    bool historyByTag = false;
    // Deleting a document keeps its log rows (kinds whose history outlives it).
    bool keepsLogOnDelete = false;
    QString depthFunction;  // 功能名称 of its depth in 功能审核级别表
    QString priceHideFunction; // level switch hiding prices; empty: none

    // --- the work centre ---
    QString entryRight;       // right whose holder sees his rejected documents
    QString rejectedItemText; // "材料预算审核未通过"
    QString entryWindow;      // the entry window that reopens such a document
    QString reopenMessage;    // when the reopened document is gone

    // --- withdrawal and settlement ---
    SettledRule settled;
    bool settledBlocksWithdrawal = false;
    // The settled test comes before the next-level test (its refusal wins
    // when both hold).
    bool settledCheckedFirst = false;
    QString settledRefusal;
    QVector<LevelRefusal> nextLevelRefusals;
    // A withdrawal sets back levels 1 up to its own level, and at least this
    // many (supply contracts: a level-1 withdrawal clears level 2 as well).
    int minLevelsWithdrawn = 0;
    QString withdrawQuestion; // asked with the caption "警告"
    QString noDocumentMessage; // the audit key with no document shown

    // --- lists ---
    // The columns a list's search box matches (LIKE); key and site when empty.
    QStringList searchColumns;
    // The columns a caller may filter lists on by equality (values bound).
    QStringList filterColumns;
    // The columns an auditor sets with his decision (payment mode, bank …),
    // written by the decision's own conditional update.
    QStringList decisionColumns;

    QString entryText(int level) const;  // "材料入库一级审核"
    QString rightName(int level) const;  // the function that shows the entry
    QString entryKey(int level) const;   // "rk1"
    QString caption(int level) const;    // the audit window's caption
    QString launcherCaption(int level) const;
    bool resetsIdle(int level) const;

    bool hasSubKey() const { return !subKeyColumn.isEmpty(); }
    bool hasSite() const { return !siteColumn.isEmpty(); }
    bool isSideTable() const { return auditStore == AuditStore::SideTable; }
    // The refusal of a withdrawal at `level` whose next level has passed;
    // a generic text when the kind names none.
    QString nextLevelRefusal(int level, int depth) const;
};

const QVector<AuditKind>& auditKinds();
const AuditKind* auditKindByKey(const QString& entryKey, int* level = nullptr);
const AuditKind* auditKindByWindow(const QString& window);
const AuditKind* auditKindByTag(const QString& logTag, const QString& table = {});
const AuditKind* auditKindByRejectedText(const QString& itemText);
const AuditKind* auditKindByIndex(int index);

// The side table of plans and budgets and its key.
inline const QString kSideAuditTable = QStringLiteral("采购计划审核表");
inline const QString kSideAuditKey = QStringLiteral("计划编号");

} // namespace yq
