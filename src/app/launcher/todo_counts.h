#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

#include <optional>

namespace yq {

class Db;
struct Session;

// A to-do badge of the launcher's desk: a count of the companion mobile
// application's records for the user and his sites.
struct TodoBadge {
    QString count;    // "zl_num" …
    int label;        // LabDCd element of the badge
    int marker;       // Shap element under it
    QString caption;  // the desk caption of its icon
    int picture;      // the desk icon (PicD) it sits on
    bool showsNumber; // the meeting badge is a bare marker
};
// The thirteen badges, in the order the counts are applied.
const QVector<TodoBadge>& todoBadges();

// The counts by badge; a count whose tables the database lacks, or whose
// query failed, is nullopt and leaves its badge as it was.
QVector<std::optional<int>> countTodos(Db& db, const Session& session, const QDateTime& serverNow);

// What a badge shows for a count: nullopt hides it.
std::optional<QString> badgeText(const TodoBadge& badge, int count);

} // namespace yq
