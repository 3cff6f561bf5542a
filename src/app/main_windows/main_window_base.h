#pragma once

#include "app/main_windows/window_opener.h"

#include <QMainWindow>
#include <QTimer>

namespace yq {

class AlertController;
class AppContext;
struct MainWindowServices;

// What the two main windows share: the generic opener of their entries, the
// one-second timer with the clock and the idle checks, the alerts of the
// first activation and the end of the run when the window closes.
class MainWindowBase : public QMainWindow {
    Q_OBJECT
public:
    AlertController& alerts() { return *m_alerts; }
    // One second: the clock, then the idle count and its checks.
    void tick();
    // The window was activated: the first time after loading both checks run.
    void activated();

protected:
    MainWindowBase(AppContext& ctx, MainWindowServices& services, const QString& name);
    ~MainWindowBase() override;

    // The alert picture blinks; the sound and the waits come from the services.
    void createAlerts(QWidget* picture);
    // The load's start: the timer runs, the idle count is 1, and the next
    // activation runs the checks.
    void startIdleTimer();
    virtual void writeClock() = 0;

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    AppContext& m_ctx;
    MainWindowServices& m_services;
    WindowOpener m_opener;
    AlertController* m_alerts = nullptr;
    QTimer m_timer1;
    bool m_shutDown = false;
};

} // namespace yq
