#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <utility>

namespace yq::pickers {

// How the generic picker lays out a list: a header format string ("^"
// centres, "<" left-aligns, "|" separates), the column count (which wins
// over the header's segments) and the widths in twips from column 0 on.
struct PickLayout {
    QString format;
    int columns = 0;
    QList<int> widths;
};

// The value of the calling window that restricts a list (a site, supplier
// or contract), bound as a parameter.
enum class CallerValue { None, Trimmed, AsGiven };

// One list the picker can show. The statement is `select` followed by the
// `condition`, the session's site scope on `scopeColumn` and, while the user
// filters, the typed keyword matched anywhere in `keywordColumns`.
struct PickList {
    QString name;
    PickLayout layout;
    QString select;
    QString condition;          // "?" stands for conditionArgs, then the caller's value
    CallerValue callerValue = CallerValue::None;
    QString scopeColumn;        // empty: every row, no site scope
    bool numbered = false;      // column 0 is a running number "序号"
    QStringList keywordColumns;
    std::optional<PickLayout> filteredLayout;  // the filtered grid looks different
    bool distinctWhenFiltered = false;
    QVariantList conditionArgs; // the list's own values in `condition`, bound like any other
};

// Where a mode returns a cell of the chosen row.
enum class PickField { R1, R2, R3, Bank, BankNo };

// A mode's master-data window that its add button opens for a user holding
// the right; otherwise the refusal is shown.
struct PickAdd {
    QString right;
    QString window;
    QString refusal;
};

struct PickMode {
    int mode = -1;
    int list = -1;                                   // index into pickLists()
    QList<std::pair<PickField, int>> returns;        // field ← column
    QList<std::pair<QString, int>> fills;            // caller's control (objectName) ← column
    std::optional<PickAdd> add;
    std::optional<PickLayout> filteredLayout;        // this mode's own filtered grid
};

// The 27 lists and the 51 modes (0 to 57) that show them.
const QList<PickList>& pickLists();
const QList<PickMode>& pickModes();
// The mode's row; nullptr for a number without one.
const PickMode* pickMode(int mode);

} // namespace yq::pickers
