#include "materials/returns/return_store.h"

namespace yq::returns {

const DocumentKind& returnKind()
{
    static const DocumentKind kind = [] {
        DocumentKind k;
        k.table = kReturnTable;
        k.siteColumn = QStringLiteral("工地名称");
        k.makerColumn = QStringLiteral("制单人");
        k.lineColumn = QStringLiteral("行号");
        k.number = {kReturnTable, kReturnPrefix};
        return k;
    }();
    return kind;
}

const issues::LineNoteStore& returnStore()
{
    static const issues::LineNoteStore store{&returnKind, StockOp::Receive, StockOp::Issue};
    return store;
}

const issues::IssueCheckRules& returnCheckRules()
{
    static const issues::IssueCheckRules rules = [] {
        issues::IssueCheckRules r;
        // Cells are taken trimmed: a warehouse of blanks would pass as a line
        // and then be left out of the save, storing a note without lines.
        r.trimCells = true;
        r.positiveQuantity = true;
        return r;
    }();
    return rules;
}

issues::IssueChange saveReturnNote(AuditEngine& engine, const issues::IssueNote& note, bool isNew,
                                   const QByteArray& loadedFingerprint, const QDate& today)
{
    return issues::saveLineNote(engine, returnStore(), note, isNew, loadedFingerprint, today);
}

issues::IssueChange deleteReturnNote(AuditEngine& engine, const QString& key, const QByteArray& loadedFingerprint)
{
    return issues::deleteLineNote(engine, returnStore(), key, loadedFingerprint);
}

std::optional<issues::IssueNote> loadReturnNote(Db& db, const QString& key)
{
    return issues::loadLineNote(db, returnKind(), key);
}

} // namespace yq::returns
