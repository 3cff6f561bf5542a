#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>
#include <map>
#include <set>

class QDialog;
class QWidget;

namespace yq {

class AppContext;

// What an opener hands to the window it opens: the values the original
// passed through shared globals between two windows.
struct WindowArgs {
    QString caption;      // a caption other than the window's own, when given
    int tabFrom = 0;      // tab-rights slot range the window may show (0: all)
    int tabTo = 0;
    int auditLevel = 0;   // audit windows: the level to audit
    QVariantMap values;   // anything else a window documents it reads
};

// What a registered window can do beyond opening plainly, for openers that
// only offer work a window can take ("reopen": an entry window lists a
// rejected document from WindowArgs::values "reopenKey").
inline const QString kReopensRejected = QStringLiteral("reopen");

// Maps a window's name ("用户管理", "FrmDcRkSh" …) to the function that makes
// it. Menus, the work centre and pickers open windows only through here, so a
// window that is not built yet is simply absent.
class WindowRegistry {
public:
    using Factory = std::function<QDialog*(AppContext& ctx, const WindowArgs& args, QWidget* parent)>;

    void add(const QString& name, Factory factory);
    bool has(const QString& name) const;
    // Makes the window (nullptr when none is registered under the name).
    QDialog* create(const QString& name, AppContext& ctx, const WindowArgs& args = {}, QWidget* parent = nullptr) const;
    // Makes the window and shows it modally through the context's ModalRunner;
    // -1 when none is registered. The window is deleted afterwards.
    int openModal(const QString& name, AppContext& ctx, const WindowArgs& args = {}, QWidget* parent = nullptr) const;

    // Marks a registered window as able to do `trait` (kReopensRejected …).
    void addTrait(const QString& name, const QString& trait);
    bool hasTrait(const QString& name, const QString& trait) const;

    // The main windows ("FrmMain", "vevivuru") live for the run, not modally.
    using MainFactory = std::function<QWidget*(AppContext& ctx, const WindowArgs& args)>;
    void addMain(const QString& name, MainFactory factory);
    bool hasMain(const QString& name) const;
    QWidget* createMain(const QString& name, AppContext& ctx, const WindowArgs& args = {}) const;

private:
    std::map<QString, Factory> m_factories;
    std::map<QString, MainFactory> m_mains;
    std::set<std::pair<QString, QString>> m_traits;
};

} // namespace yq
