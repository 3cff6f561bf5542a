#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {
class Db;
struct Session;
}

namespace yq::people {

// The crew list: 序号, then one crew record of 班组考勤表 per row.
inline const QString kCrewListFormat =
    QStringLiteral("^序号|^编号|^分包商名称|^所属班组|^发生日期|^大工人数|^小工人数|^工地名称|^制单人|^备注");
inline const QStringList kCrewNames = {QStringLiteral("瓦工组"),   QStringLiteral("木工组"),
                                       QStringLiteral("架子工组"), QStringLiteral("水电班组"),
                                       QStringLiteral("劳务工组"), QStringLiteral("油漆工组"),
                                       QStringLiteral("防水工组"), QStringLiteral("钢结构工组"),
                                       QStringLiteral("给排水工组")};
constexpr int kCrewRemarkLimit = 100;

// A record's nine cells after 序号: 编号, 分包商名称 (姓名), 所属班组 (工种),
// 发生日期, 大工人数, 小工人数, 工地名称, 制单人, 备注.
using CrewCells = QStringList;
enum CrewCol { No = 0, Party, Crew, Date, Skilled, Unskilled, Site, Maker, Remark, CrewCols };

// The cells as the database holds them after a save (trimmed texts, the day
// "yyyy-mm-dd", head counts as numbers): what a query would list.
CrewCells storedCrewCells(const CrewCells& typed);

// Whether the user may change or delete a record of that maker: its maker
// and the built-in super-user.
bool mayChangeCrew(const Session& session, const QString& maker);

// A row of the list to save: its cells, and for a stored record the cells
// as listed when it was read (nullopt for a record of a new batch).
struct CrewLine {
    CrewCells cells;
    std::optional<CrewCells> listed;
};

enum class CrewStatus { Saved, Stale, NotMaker, NoNumber, Failed };
struct CrewSave {
    CrewStatus status = CrewStatus::Failed;
    QString message;
    QList<CrewCells> saved; // the lines as stored, new ones with their numbers
};

// Saves the lines in one transaction: new records are inserted, each under
// the next "BZ" number of the day taken inside the save; stored records are
// updated by number when they still read as listed and the user may change
// them. Nothing is written unless all is.
CrewSave saveCrewLines(Db& db, const Session& session, const QDate& today, const QList<CrewLine>& lines);

// Deletes a stored record as listed, on the same conditions.
CrewSave deleteCrew(Db& db, const Session& session, const CrewCells& listed);

} // namespace yq::people
