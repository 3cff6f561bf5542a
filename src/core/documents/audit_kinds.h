#pragma once

#include <QString>
#include <QVector>

namespace yq {

// One audited document type (32 in all): how the audit menus, the work
// centre and the audit windows name it. Later document kinds add their
// table, key and posting details here, so that nothing is written twice.
struct AuditKind {
    int index;              // 1..32, the order of the audit menus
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

    QString entryText(int level) const;  // "材料入库一级审核"
    QString rightName(int level) const;  // the function that shows the entry
    QString entryKey(int level) const;   // "rk1"
    QString caption(int level) const;    // the audit window's caption
    QString launcherCaption(int level) const;
    bool resetsIdle(int level) const;
};

const QVector<AuditKind>& auditKinds();
const AuditKind* auditKindByKey(const QString& entryKey, int* level = nullptr);
const AuditKind* auditKindByWindow(const QString& window);

} // namespace yq
