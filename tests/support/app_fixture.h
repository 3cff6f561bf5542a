#pragma once

#include "seams/modal_runner.h"
#include "session/app_context.h"
#include "support/fakes.h"
#include "support/test_db.h"
#include "ui/window_registry.h"

#include <QDialog>
#include <QList>

#include <functional>

namespace yq::test {

// Drives modal dialogs in tests: each dialog shown takes the next scripted
// step, which may work its controls and returns the dialog's result. A
// dialog shown with no step left is unexpected and is rejected.
class ScriptedModalRunner : public ModalRunner {
public:
    using Step = std::function<int(QDialog&)>;

    int run(QDialog& dialog) override
    {
        shownNames << dialog.objectName();
        if (steps.isEmpty()) {
            ++unexpected;
            return QDialog::Rejected;
        }
        return steps.takeFirst()(dialog);
    }

    QList<Step> steps;
    QStringList shownNames;
    int unexpected = 0;
};

// A database, the seams, an empty window registry and a context signed in
// as the superuser: what most logic and window tests start from.
struct AppFixture {
    TestDb t;
    ScriptedPrompt prompt;
    FixedClock clock{QDateTime(QDate(2023, 1, 5), QTime(9, 30))};
    ScriptedModalRunner modal;
    RecordingShell shell;
    WindowRegistry windows;
    AppContext ctx;

    AppFixture();
    bool ok() const { return t.ok(); }
    QString error() const { return t.error(); }
    Db& db() { return t.db(); }
    // Signs in as the given user of 用户表 with the ticked sites.
    void signIn(const QString& personId, const QStringList& sites = {});
};

} // namespace yq::test
