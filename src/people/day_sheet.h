#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {
class Db;
}

namespace yq::people {

// The day sheet: one site's attendance on one day, a grid row per person.
inline const QString kDaySheetFormat =
    QStringLiteral("^部门名称|^姓名|^出勤|^事假|^病假|^加班|^签到时间|^签到地址|^签退时间|^签退地址");
enum SheetCol { Dept = 0, Name, Present, Leave, Sick, Overtime, SignIn, SignInPlace, SignOut, SignOutPlace, SheetCols };
constexpr int kFirstFigureCol = Present;
constexpr int kLastFigureCol = Overtime;

struct DayKey {
    QString site;
    QDate day;
};

// A row read from the table: its department and name as stored, and what
// the table held for that person-day when it was read, so that a save or a
// row delete can tell whether someone changed it since.
struct StoredPerson {
    QString dept;
    QString name;
    QString print;
};

struct SheetLine {
    QStringList cells;                  // the ten cells as the grid holds them
    std::optional<StoredPerson> stored; // set for rows read from the table
};

struct LoadedDay {
    bool ok = false;
    QList<SheetLine> lines;
    QString title; // site, day and "员工考勤表" run together
};

// The stored rows of a site and day, narrowed to a department and a person
// when given (a person alone: his rows at the site under any department).
LoadedDay loadDay(Db& db, const DayKey& key, const QString& dept, const QString& name);

// What a figure cell holds once its editor is left: the shortest decimal
// text of the number the typed text begins with (".5" → "0.5", "007" → "7",
// "1.2.3" → "1.2", "" and "." → "0").
QString committedFigure(const QString& typed);

// Where Enter moves the cell editor from (row, col): the next figure of the
// row, then the first figure of the next row, from the last row to row 1.
std::pair<int, int> nextFigureCell(int row, int col, int lastRow);

enum class SheetStatus { Saved, Empty, Exists, Stale, Failed };
struct SheetSave {
    SheetStatus status = SheetStatus::Failed;
    QString message;
};

// Saves the sheet in one transaction that holds the site and day against
// other writers. A row read from the table replaces that person's stored
// day, when it still reads as it did; any other row is new, and a person
// who already has that day stored, or who stands twice on the sheet, stops
// the save with a message naming him. Nothing is written unless all is.
SheetSave saveDay(Db& db, const DayKey& key, const QList<SheetLine>& lines);

// Deletes a person's stored day (a row read from the table), when it still
// reads as it did.
SheetSave deletePersonDay(Db& db, const DayKey& key, const StoredPerson& person);

} // namespace yq::people
