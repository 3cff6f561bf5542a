#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

namespace yq {

class Db;

// Which operations of the project-development window FrmXmKt a user may
// use. The window does not test rights itself; both main windows read the
// rights again at every opening, so a change by an administrator shows at
// the next opening.
struct ProjectDevPlan {
    QSet<int> toolbar1; // VsToolBar1 buttons switched on (1 to 6)
    QSet<int> toolbar2; // VsToolBar2 buttons switched on (1 to 7; 8 "退出" is never touched)
    QSet<int> cmd;      // Cmd(1) to Cmd(3) shown (project files)
    QSet<int> vsBut;    // VsBut(0) to VsBut(9) shown (VsBut(10) "打印" is never touched)
    bool query = false; // VsNetBut2 "查询" shown

    bool operator==(const ProjectDevPlan&) const = default;
};

// The twelve functions that govern the window, two of them from the funds area.
const QStringList& projectDevFunctions();
// The ten of them that show the window's entry in the main windows.
bool isProjectDevEntryFunction(const QString& name);

// The union of what the names grant; names are compared exactly.
ProjectDevPlan planProjectDevRights(const QStringList& functionNames);
// The user's rows of the twelve functions, read now; a failing read grants nothing.
ProjectDevPlan readProjectDevRights(Db& db, const QString& userId);
// Switches the window's controls, found by their names, to the plan.
void applyProjectDevRights(QWidget& window, const ProjectDevPlan& plan);

} // namespace yq
