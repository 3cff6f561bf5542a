#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace yq::docquery {

// The boxes the user filled, by objectName ("Cmb(0)", "Txt(1)", "Ck"), with
// their texts as entered. A box that is not in the map adds no condition; a
// ticked check box holds "1".
using BoxValues = QMap<QString, QString>;

// How one box enters the filter.
enum class Cmp {
    Equal,       // column = the value, leading and trailing blanks removed
    DateFrom,    // column >= the value as "yyyy-mm-dd"
    DateTo,      // column <= the value as "yyyy-mm-dd"
    IsSet,       // column = 1 when the box is ticked
    NumberEqual, // column = the value as a whole number (0 when it is none)
    SiteOrScope, // column = the value; with the box empty, the user's sites
    // column = the value as a whole number, and in any case one of the
    // user's warehouses (added to a statement that has other conditions)
    WarehouseInScope,
};

struct Condition {
    QString box;
    QString column;
    Cmp cmp = Cmp::Equal;
};

// A code's statement: the fixed select head, the conditions in the order
// they are added, the column compared with the user's name when he sees only
// his own documents, and the fixed tail (grouping, ordering).
struct Filter {
    QString head;
    QList<Condition> conditions;
    QString ownColumn;
    QString tail;
};

// One cell of a returned row.
enum class CellKind {
    Position,      // the row's running number, 1 for the first
    Field,         // the column's value as text, unformatted; null gives ""
    LeadingNumber, // the number the value's text begins with, 0 when none (null too)
    PaymentText,   // a paid flag as "已付"/"未付"; null gives ""
    ZeroWhenNull,  // as Field, but null gives "0"
};

struct Cell {
    CellKind kind = CellKind::Field;
    QString field;
};

// A box of the opener that a record code fills: its text, or for a check box
// its tick.
struct RecordControl {
    QString control;
    QString field;
    bool tick = false;
};

// Where the opener shows what a code returns. The opener fills its own
// controls (applyQueryOutcome); the dialog never writes into it.
struct OpenerTarget {
    QString window;                  // the opener's name
    QString grid;                    // its list grid; empty for record codes
    bool clearOnlyWhenFound = false; // keep the earlier list when nothing is found
    QString panel;                   // list panel made visible; empty: none
    bool enablePanel = false;        // the panel is also enabled
    QString toolbar;                 // list toolbar made visible; empty: none
    QString zeroBox;                 // a total box that gets "0"; empty: none
};

// A list a box offers.
struct ListQuery {
    QString sql;            // fixed text; the scope clause goes at its end
    QStringList argBoxes;   // boxes whose trimmed texts are bound, in order
    QString scopeColumn;    // when set, the user's sites on this column end the text
    bool keep = false;      // append without clearing and trimming (FillComboKeep)
};

// A box that must hold a value before a list can be offered.
struct ListNeed {
    QString box;
    QString message;
    bool moveFocus = false; // the focus goes to the missing box
};

struct BoxList {
    QStringList items;        // fixed items, after the box was cleared
    QList<ListQuery> queries; // run in order
    QList<ListNeed> needs;    // checked first, in order
};

// The state of the dialog's controls for one code, applied after the load.
struct Layout {
    QString caption;
    QList<std::pair<QString, QString>> labels; // control → caption
    QStringList shown;
    QStringList hidden;
    QStringList enabled;
    QStringList disabled;
    QString panel; // the condition panel shown (query-conditions dialog)
    QMap<QString, BoxList> loadLists;  // filled once when the dialog opens
    QMap<QString, BoxList> focusLists; // filled again each time the box gets the focus
};

// One code of a query dialog: what it shows, what it asks and what it returns.
struct QueryCode {
    int code = 0;
    Layout layout;
    Filter filter;
    QList<Cell> cells;                 // list codes: the row layout
    QList<RecordControl> record;       // record codes: the controls filled from the first row
    OpenerTarget opener;

    bool isRecord() const { return !record.isEmpty(); }
};

} // namespace yq::docquery
