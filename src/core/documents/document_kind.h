#pragma once

#include "documents/audit_kinds.h"
#include "numbering/doc_numbers.h"

#include <QString>

namespace yq {

// How the document kit stores one kind of document, audited or not: a
// document is all rows of its table with one key (and sub-key); line
// documents repeat the header on every row and keep their save order in a
// line column. Kinds without an audit (returns, write-offs, registers …)
// post at save and are locked by their maker (or not at all) and, where
// they have one, by an archive flag.
struct DocumentKind {
    QString table;
    QString keyColumn = QStringLiteral("编号");
    QString subKeyColumn;  // 机器编号 for the parts of a contract
    QString siteColumn;    // empty: the kind belongs to no site
    QString makerColumn;   // empty: anyone may change a document
    QString lineColumn;    // 序号 or 行号, written 1..n at save; empty: one row
    DocNumberKind number;  // prefix empty: the caller supplies the key
    const AuditKind* audit = nullptr; // nullptr: no audit, postings at save
    SettledRule settled;   // kinds without an audit; audited kinds use audit->settled
    // A flag that locks the document as a passed level 1 does ("已归档").
    QString archiveColumn;
    QString archivedValue;

    bool audited() const { return audit != nullptr; }
    const SettledRule& settledRule() const { return audit ? audit->settled : settled; }

    // The document side of an audited kind, numbered with the letters.
    static DocumentKind of(const AuditKind& audit, const QString& prefix, const QString& lineColumn);
};

// Messages of the save and delete contract every kind shares.
namespace doc_msg {
inline const QString kChanged = QStringLiteral("该记录已被他人修改或删除，请刷新后再操作！");
inline const QString kLocked = QStringLiteral("该单据已审核通过或已结算，不能修改或删除！");
inline const QString kNotMaker = QStringLiteral("用户只能修改或删除自己所填写的单据！");
inline const QString kNoNumber = QStringLiteral("今天的单据编号已经用完，单据没有保存！");
inline const QString kAlreadyDecided = QStringLiteral("该单据已经被他人审核完成，不能重复审核！");
inline const QString kDbFailed = QStringLiteral("操作数据库失败或网络中断,请稍后再试！");
} // namespace doc_msg

} // namespace yq
