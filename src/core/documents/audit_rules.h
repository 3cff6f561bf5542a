#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace yq {

class Db;
class Prompt;
struct AuditKind;
struct Session;

// One stored document of a kind: its key (and sub-key for the parts of a
// contract) and its site as stored.
struct DocRef {
    const AuditKind* kind = nullptr;
    QString key;
    std::optional<int> subKey;
    QString site;
};

// What an auditor decided at one level.
struct AuditDecision {
    int level = 0;
    QString state;   // "通过" or "未通过"
    QString opinion;
    bool approved() const;
    // The decision put the document in force (the last level approved).
    bool cameIntoForce = false;
};

// A kind's own rules around its audit, registered by its business area when
// the program starts (the core never includes a business area). Every hook
// but beforeDecide runs inside the caller's transaction, reads the stored
// rows (never a window's controls) and never asks the user anything; a hook
// answering false rolls the whole change back.
struct AuditRules {
    // Questions before a decision (the site budget warning …), asked before
    // any transaction; false cancels the decision.
    std::function<bool(Db&, const Session&, Prompt&, const DocRef&, const AuditDecision&)> beforeDecide;
    // SettledRule::Type::Rule kinds: whether the document counts as settled.
    std::function<bool(Db&, const DocRef&)> isSettled;
    // Kind-specific refusals of a withdrawal; an empty text lets it go on.
    std::function<QString(Db&, const DocRef&, int level)> mayWithdraw;
    // Writes of every decision (approval or rejection), after the level's update.
    std::function<bool(Db&, const DocRef&, const AuditDecision&)> onDecision;
    // What the user is told when onDecision refuses (the generic database
    // message when empty).
    QString onDecisionFailure;
    // Postings at the effective moment: the last approval, or a save at depth 0.
    std::function<bool(Db&, const DocRef&)> onEffective;
    // Removes what the document posted, by its number: at a withdrawal, and
    // before an edit or a delete rewrites its rows. wasInForce: 状态 was 1.
    std::function<bool(Db&, const DocRef&, bool wasInForce)> onWithdrawn;
};

// The rules of a kind by its index; the kinds without rules get empty ones.
void registerAuditRules(int kindIndex, AuditRules rules);
void unregisterAuditRules(int kindIndex);
const AuditRules& auditRulesFor(const AuditKind& kind);

} // namespace yq
