#include "app/main_windows/window_opener.h"

#include "app/main_windows/project_dev_rights.h"
#include "seams/modal_runner.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/list_fill.h"
#include "ui/window_registry.h"

#include <QComboBox>
#include <QDialog>
#include <QTabWidget>

#include <memory>

namespace yq {

void ApplyTabRights(QTabWidget& tabs, const Session& session, int fromSlot, int toSlot, int tabFirstSlot)
{
    for (int slot = fromSlot; slot <= toSlot; ++slot) {
        if (slot < 1 || slot > 31)
            continue;
        // The value held in the slot names the tab, as the sign-in wrote it.
        const int value = session.tabRights[slot];
        const int tab = value - tabFirstSlot;
        if (value != 0 && tab >= 0 && tab < tabs.count())
            tabs.setTabVisible(tab, true);
    }
}

WindowOpener::WindowOpener(AppContext& ctx, QWidget* owner, QString appTitle)
    : m_ctx(ctx), m_owner(owner), m_appTitle(std::move(appTitle))
{
}

bool WindowOpener::available(const OpenSpec& spec) const
{
    switch (spec.kind) {
    case OpenSpec::Kind::Nothing:
        return false;
    case OpenSpec::Kind::Window:
        return m_ctx.windows().has(spec.window);
    default:
        return true;
    }
}

void WindowOpener::prepare(QDialog& w, const OpenSpec& spec) const
{
    if (spec.tabs) {
        const TabSetup& t = *spec.tabs;
        if (auto* tabs = w.findChild<QTabWidget*>(t.control)) {
            for (int i : t.hiddenTabs)
                tabs->setTabVisible(i, false);
            for (int i = 0; i < t.tabCount && i < tabs->count(); ++i)
                tabs->setTabVisible(i, false);
            if (t.tabCount > 0)
                ApplyTabRights(*tabs, m_ctx.session(), t.firstSlot, t.lastSlot, t.firstSlot);
            if (t.current >= 0 && t.current < tabs->count()) {
                if (t.forceCurrent)
                    tabs->setTabVisible(t.current, true);
                tabs->setCurrentIndex(t.current);
            }
        }
    }
    if (spec.normalState)
        w.setWindowState(w.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    for (const ControlSetting& c : spec.controls) {
        QObject* target = c.control == w.objectName() ? static_cast<QObject*>(&w)
                                                       : w.findChild<QObject*>(c.control);
        if (target)
            target->setProperty(c.property.constData(), c.value);
    }
    if (!spec.comboControl.isEmpty()) {
        if (auto* combo = w.findChild<QComboBox*>(spec.comboControl)) {
            combo->clear();
            combo->addItems(spec.comboItems);
            FillComboKeep(m_ctx.db(), combo, spec.comboQuery, spec.comboArgs);
        }
    }
    if (spec.projectDevRights)
        applyProjectDevRights(w, readProjectDevRights(m_ctx.db(), m_ctx.session().curUserId));
}

WindowOpener::Result WindowOpener::run(const OpenSpec& spec, bool modeless, const std::function<void(QDialog&)>& more)
{
    if (spec.superUserOnly && !m_ctx.session().isSuperUser()) {
        m_ctx.prompt().message(kSuperUserOnlyText, m_appTitle, Prompt::Icon::None);
        return Result::Refused;
    }
    switch (spec.kind) {
    case OpenSpec::Kind::Nothing:
        return Result::Nothing;
    case OpenSpec::Kind::Message:
        m_ctx.prompt().message(spec.message, spec.messageCaption.isEmpty() ? m_appTitle : spec.messageCaption,
                               Prompt::Icon::None);
        return Result::Told;
    case OpenSpec::Kind::WebApp:
    case OpenSpec::Kind::Dashboard:
        if (openWebLink)
            openWebLink(spec.kind);
        return Result::Told;
    case OpenSpec::Kind::Window:
        break;
    }

    if (modeless) {
        if (QPointer<QDialog> open = m_modeless.value(spec.window)) {
            prepare(*open, spec);
            if (more)
                more(*open);
            if (!spec.caption.isEmpty())
                open->setWindowTitle(spec.caption);
            open->show();
            open->raise();
            open->activateWindow();
            return Result::Shown;
        }
    }

    WindowArgs args;
    args.caption = spec.caption;
    args.values = spec.values;
    args.auditLevel = spec.auditLevel;
    if (spec.tabs) {
        args.tabFrom = spec.tabs->firstSlot;
        args.tabTo = spec.tabs->lastSlot;
    }
    QDialog* w = m_ctx.windows().create(spec.window, m_ctx, args, m_owner);
    if (!w)
        return Result::Nothing;
    prepare(*w, spec);
    if (more)
        more(*w);
    if (modeless) {
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setModal(false);
        m_modeless.insert(spec.window, w);
        w->show();
        return Result::Shown;
    }
    std::unique_ptr<QDialog> owned(w);
    m_ctx.modalRunner().run(*w);
    return Result::Shown;
}

QList<QWidget*> WindowOpener::openModeless() const
{
    QList<QWidget*> out;
    for (const QPointer<QDialog>& p : m_modeless)
        if (p)
            out << p.data();
    return out;
}

} // namespace yq
