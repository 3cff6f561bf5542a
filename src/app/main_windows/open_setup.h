#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace yq {

// One control of a target window set before the window is shown; the
// control is found by its name ("Cmd(1)", "Label1(0)", "Option2").
struct ControlSetting {
    QString control;
    QByteArray property; // "visible", "enabled", "checked", "text", "currentIndex"
    QVariant value;
};

// The tab strip of a multi-tab window and the tab-rights slots of its tabs:
// slot firstSlot + i stands for tab i.
struct TabSetup {
    QString control;           // "SSTab1" or "SSTab"
    int tabCount = 0;
    int firstSlot = 0;
    int lastSlot = 0;
    int current = -1;          // the tab made current; -1 chooses none
    bool forceCurrent = false; // the current tab is shown whatever the rights say
    QList<int> hiddenTabs;     // tabs hidden without applying rights (the attendance view)
};

// What an entry of a main window (a menu item, a toolbar key, a panel
// button, a picture button) does: open a window prepared in a fixed way,
// show a message, or open a page of the web application.
struct OpenSpec {
    enum class Kind { Nothing, Window, Message, WebApp, Dashboard };

    Kind kind = Kind::Nothing;
    QString window;             // the target's name in the window registry
    QString caption;            // a caption other than the window's own
    QVariantMap values;         // context values the window reads when it loads (XmLb, QueryMode …)
    QList<ControlSetting> controls;
    std::optional<TabSetup> tabs;
    bool normalState = false;   // neither minimised nor maximised
    bool superUserOnly = false; // anyone but kolva gets the refusal instead
    bool projectDevRights = false; // the project-development rights are applied first
    int auditLevel = 0;
    // A combo box of the window refilled after it loaded: fixed items, then
    // the first column of a query's rows.
    QString comboControl;
    QStringList comboItems;
    QString comboQuery;
    QVariantList comboArgs;
    // Kind::Message
    QString message;
    QString messageCaption;

    // The builders the tables use.
    static OpenSpec open(const QString& window);
    static OpenSpec say(const QString& text, const QString& caption);
    static OpenSpec webApp();
    static OpenSpec dashboard();
    static OpenSpec nothing();

    OpenSpec& withCaption(const QString& text);
    OpenSpec& withValue(const QString& key, const QVariant& value);
    OpenSpec& set(const QString& control, const char* property, const QVariant& value);
    OpenSpec& withTabs(const QString& control, int tabCount, int firstSlot, int lastSlot, int current,
                       bool forceCurrent = false);
    OpenSpec& normal();
    OpenSpec& kolvaOnly();
    OpenSpec& withProjectDevRights();
    OpenSpec& withCombo(const QString& control, const QStringList& items, const QString& query,
                        const QVariantList& args = {});

    bool opensWindow() const { return kind == Kind::Window; }
};

// The refusal of the entries kept for the built-in super-user.
inline const QString kSuperUserOnlyText = QStringLiteral("只有超级用户kolva才有权限使用该功能！");

} // namespace yq
