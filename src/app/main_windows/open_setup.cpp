#include "app/main_windows/open_setup.h"

namespace yq {

OpenSpec OpenSpec::open(const QString& window)
{
    OpenSpec s;
    s.kind = Kind::Window;
    s.window = window;
    return s;
}

OpenSpec OpenSpec::say(const QString& text, const QString& caption)
{
    OpenSpec s;
    s.kind = Kind::Message;
    s.message = text;
    s.messageCaption = caption;
    return s;
}

OpenSpec OpenSpec::webApp()
{
    OpenSpec s;
    s.kind = Kind::WebApp;
    return s;
}

OpenSpec OpenSpec::dashboard()
{
    OpenSpec s;
    s.kind = Kind::Dashboard;
    return s;
}

OpenSpec OpenSpec::nothing()
{
    return OpenSpec();
}

OpenSpec& OpenSpec::withCaption(const QString& text)
{
    caption = text;
    return *this;
}

OpenSpec& OpenSpec::withValue(const QString& key, const QVariant& value)
{
    values.insert(key, value);
    return *this;
}

OpenSpec& OpenSpec::set(const QString& control, const char* property, const QVariant& value)
{
    controls.append({control, QByteArray(property), value});
    return *this;
}

OpenSpec& OpenSpec::withTabs(const QString& control, int tabCount, int firstSlot, int lastSlot, int current,
                             bool forceCurrent)
{
    TabSetup t;
    t.control = control;
    t.tabCount = tabCount;
    t.firstSlot = firstSlot;
    t.lastSlot = lastSlot;
    t.current = current;
    t.forceCurrent = forceCurrent;
    tabs = t;
    return *this;
}

OpenSpec& OpenSpec::normal()
{
    normalState = true;
    return *this;
}

OpenSpec& OpenSpec::kolvaOnly()
{
    superUserOnly = true;
    return *this;
}

OpenSpec& OpenSpec::withProjectDevRights()
{
    projectDevRights = true;
    return *this;
}

OpenSpec& OpenSpec::withCombo(const QString& control, const QStringList& items, const QString& query,
                              const QVariantList& args)
{
    comboArgs = args;
    comboControl = control;
    comboItems = items;
    comboQuery = query;
    return *this;
}

} // namespace yq
