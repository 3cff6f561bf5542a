#pragma once

#include "app/main_windows/open_setup.h"

#include <QHash>
#include <QPointer>

#include <functional>

class QDialog;
class QTabWidget;
class QWidget;

namespace yq {

class AppContext;
struct Session;

// Shows the tabs of a window whose tab-rights slots the user holds, slot
// firstSlot + i standing for tab i. It never hides a tab: the opener hides
// the window's tabs first.
void ApplyTabRights(QTabWidget& tabs, const Session& session, int fromSlot, int toSlot, int tabFirstSlot);

// The one generic handler of both main windows: it carries out an entry's
// OpenSpec. Windows come from the window registry, so an entry whose window
// is not built yet is simply not available.
class WindowOpener {
public:
    enum class Result { Nothing, Shown, Refused, Told };

    WindowOpener(AppContext& ctx, QWidget* owner, QString appTitle);

    // Whether the entry can do something here: its window is registered,
    // or it needs none.
    bool available(const OpenSpec& spec) const;

    // Carries out the entry; modal windows return when they closed. A
    // modeless window exists once: opening it again brings it forward.
    // `more` prepares the window further before it is shown.
    Result run(const OpenSpec& spec, bool modeless = false, const std::function<void(QDialog&)>& more = {});

    // The two web-application links are the main window's own.
    std::function<void(OpenSpec::Kind)> openWebLink;

    // Prepares a window made elsewhere as its opener wants (tabs, controls, lists).
    void prepare(QDialog& window, const OpenSpec& spec) const;

    // Modeless windows still open (for the shutdown).
    QList<QWidget*> openModeless() const;

private:
    AppContext& m_ctx;
    QWidget* m_owner;
    QString m_appTitle;
    QHash<QString, QPointer<QDialog>> m_modeless;
};

} // namespace yq
