#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <array>
#include <optional>

namespace yq {

class Db;

// One of the thirteen button panels of the launcher, one per category of
// rights (the query category 13 has none).
struct LauncherPanel {
    int category;        // 功能类别 of the rights placed on it
    int index;           // the panel's place among PicZcd(0) … PicZcd(12)
    QString buttonArray; // "VsButtonJc" …
    int buttons;         // buttons in the array
    int fillLimit;       // highest index a right may fill
    QString label;       // the category label of the bar
};
const QVector<LauncherPanel>& launcherPanels();
const LauncherPanel* launcherPanelOfCategory(int category);
const LauncherPanel* launcherPanelAt(int index);

// One row of the user's rights as read: the category may be null or a text.
struct RightRow {
    QVariant category;
    QString name; // as stored, blanks kept
};

// What the user's rights make of the launcher: the captions of each panel's
// buttons (from index 0, no gaps), the picture buttons and labels they
// enable, the tab-rights slots and whether he may add stock items. Computed
// from the rows alone; the window then applies it.
struct LauncherPlan {
    std::array<QStringList, 15> panels;  // by category 1 to 14
    QSet<int> enabledPictures;           // PicD 6 to 31 enabled
    bool attachmentCentre = false;       // LabDCd(1)
    bool dataCentre = false;             // LabDCd(3) and LabSjzx
    bool addressBookNumber = false;      // LabSz(3)
    std::array<int, 32> tabRights{};     // slot n holds n when granted
    bool canAddCl = false;

    const QStringList& panel(int category) const { return panels[category]; }
};

// The state of a user without rights: the picture buttons every user has.
LauncherPlan ResetLauncherRights();
// Places every row, in the order given (the rows come ordered by category).
LauncherPlan ApplyLauncherRights(const QVector<RightRow>& rows);

// The user's rows ordered by category; nullopt when the read failed.
std::optional<QVector<RightRow>> readLauncherRights(Db& db, const QString& userId);

// The assessment functions: any of them enables the assessment desk icons.
const QStringList& assessmentFunctions();

} // namespace yq
