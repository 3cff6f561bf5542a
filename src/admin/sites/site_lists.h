#pragma once

#include "db/db.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace yq::sites {

// The three small lists each site keeps: receiving units (承包商), their
// pickers (提货人) and progress stages (工程进度表). Each entry has a number
// within its scope (the site, and for pickers the unit) and a name.
struct SiteListKind {
    QString table;
    QStringList scope;    // columns fixing the scope, bound in this order
    QString numberColumn;
    QString nameColumn;
    bool uniqueNames;     // a name may appear once per scope
};

const SiteListKind& unitsKind();    // scope: site number
const SiteListKind& pickersKind();  // scope: site number, unit number
const SiteListKind& stagesKind();   // scope: site number

struct NumberedName {
    int number = 0;
    QString name;
};

QList<NumberedName> listEntries(Db& db, const SiteListKind& kind, const Args& scope);
// One more than the highest number in the scope; 1 when there is none.
int nextEntryNo(Db& db, const SiteListKind& kind, const Args& scope);

struct EntrySave {
    enum Outcome { Saved, NothingToSave, Duplicate, Failed };
    Outcome outcome = Failed;
    int number = 0;  // the number the entry has
};

// editState 1 adds the entry (the shown number, or the next one when it is
// blank or was taken meanwhile), 2 renames the entry of that number; names
// are stored trimmed. Kinds with unique names refuse a name in use in the
// scope, also the entry's own unchanged name.
EntrySave saveEntry(Db& db, const SiteListKind& kind, int editState, const Args& scope, int number,
                    const QString& name);

// Removes one entry; false on a failure.
bool removeEntry(Db& db, const SiteListKind& kind, const Args& scope, int number);
// Removes a receiving unit with all its pickers, in one transaction.
bool removeUnit(Db& db, int site, int unit);

} // namespace yq::sites
