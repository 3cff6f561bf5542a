#include "ui/window_registry.h"

#include "seams/modal_runner.h"
#include "session/app_context.h"
#include "ui/screen_fit.h"

#include <QDialog>

#include <memory>

namespace yq {

void WindowRegistry::add(const QString& name, Factory factory)
{
    m_factories[name] = std::move(factory);
}

bool WindowRegistry::has(const QString& name) const
{
    return m_factories.count(name) > 0;
}

QDialog* WindowRegistry::create(const QString& name, AppContext& ctx, const WindowArgs& args, QWidget* parent) const
{
    const auto it = m_factories.find(name);
    if (it == m_factories.end())
        return nullptr;
    QDialog* w = it->second(ctx, args, parent);
    if (w && !args.caption.isEmpty())
        w->setWindowTitle(args.caption);
    if (w)
        fitToScreen(w);
    return w;
}

int WindowRegistry::openModal(const QString& name, AppContext& ctx, const WindowArgs& args, QWidget* parent) const
{
    std::unique_ptr<QDialog> w(create(name, ctx, args, parent));
    if (!w)
        return -1;
    return ctx.modalRunner().run(*w);
}

void WindowRegistry::addTrait(const QString& name, const QString& trait)
{
    m_traits.insert({name, trait});
}

bool WindowRegistry::hasTrait(const QString& name, const QString& trait) const
{
    return has(name) && m_traits.count({name, trait}) > 0;
}

} // namespace yq

namespace yq {

void WindowRegistry::addMain(const QString& name, MainFactory factory)
{
    m_mains[name] = std::move(factory);
}

bool WindowRegistry::hasMain(const QString& name) const
{
    return m_mains.count(name) > 0;
}

QWidget* WindowRegistry::createMain(const QString& name, AppContext& ctx, const WindowArgs& args) const
{
    const auto it = m_mains.find(name);
    return it == m_mains.end() ? nullptr : it->second(ctx, args);
}

} // namespace yq
